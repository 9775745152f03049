// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TQelPanelS: the bevelled panel that holds the main window's parts. A QFrame
// with the geometry, Tag and TagText properties the window and the state
// storage reach by name; its caption is drawn centred.

#include "controls/PublishedProperties.h"

#include <QFrame>
#include <QString>

namespace sw {

class TQelPanelS : public QFrame, public TPublishedProperties<TQelPanelS> {
    Q_OBJECT
    SW_PUBLISHED_PROPERTIES
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TQelPanelS(QWidget* parent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A single space, as new panels carry, so nothing shows until set.
    QString FCaption = QStringLiteral(" ");
};

}  // namespace sw
