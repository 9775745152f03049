// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TQelNoteBook: a stack of named pages of which one is shown. Each page
// carries its name as objectName; ActivePage is the shown page's name, and
// naming a page that does not exist leaves the shown page as it is.

#include "controls/PublishedProperties.h"

#include <QStackedWidget>
#include <QString>

namespace sw {

class TQelNoteBook : public QStackedWidget, public TPublishedProperties<TQelNoteBook> {
    Q_OBJECT
    Q_PROPERTY(QString ActivePage READ ActivePage WRITE SetActivePage)
    SW_PUBLISHED_GEOMETRY_AND_TAG

public:
    explicit TQelNoteBook(QWidget* parent = nullptr);

    // Appends an empty page named `name` and returns it for the caller to fill.
    QWidget* AddPage(const QString& name);

    QString ActivePage() const;
    // Names are compared without regard to case; an unknown name changes nothing.
    void SetActivePage(const QString& name);
    // Shows the first page and returns its name; empty when there are no pages.
    QString FirstPage();
    // Shows the page after the current one and returns its name; on the last
    // page nothing changes and the current name is returned.
    QString NextPage();
    // Index of the last page, 0 when there are none.
    int LastPageIndex() const;
};

}  // namespace sw
