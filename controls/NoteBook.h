#pragma once
// TQelNoteBook: a stack of named pages of which one is shown. Each page
// carries its name as objectName; ActivePage is the shown page's name, and
// naming a page that does not exist leaves the shown page as it is.

#include "controls/PublishedGeometry.h"

#include <QStackedWidget>
#include <QString>

namespace sw {

class TQelNoteBook : public QStackedWidget, public TPublishedGeometry<TQelNoteBook> {
    Q_OBJECT
    Q_PROPERTY(QString ActivePage READ ActivePage WRITE SetActivePage)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(int Bottom READ Bottom WRITE SetBottom)
    Q_PROPERTY(int Right READ Right WRITE SetRight)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)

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

    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

private:
    int FTag = 0;
};

}  // namespace sw
