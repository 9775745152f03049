// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/NoteBook.h"

#include "controls/Defs.h"

namespace sw {

TQelNoteBook::TQelNoteBook(QWidget* parent) : QStackedWidget(parent) {}

// The notebook is the page's parent and deletes it. QStackedWidget makes the first page added the
// current one, so ActivePage names it at once.
QWidget* TQelNoteBook::AddPage(const QString& name) {
    auto* page = new QWidget(this);
    page->setObjectName(name);
    addWidget(page);
    return page;
}

QString TQelNoteBook::ActivePage() const {
    const QWidget* page = currentWidget();
    return page ? page->objectName() : QString();
}

void TQelNoteBook::SetActivePage(const QString& name) {
    // When two pages share a name, the one added first is shown.
    for (int i = 0; i < count(); ++i) {
        if (widget(i)->objectName().compare(name, Qt::CaseInsensitive) == 0) {
            setCurrentIndex(i);
            return;
        }
    }
}

QString TQelNoteBook::FirstPage() {
    if (count() == 0) return {};
    setCurrentIndex(0);
    return ActivePage();
}

QString TQelNoteBook::NextPage() {
    // With no pages currentIndex() is -1 and so is count() - 1, so nothing moves and the name
    // returned is empty.
    if (currentIndex() < count() - 1) setCurrentIndex(currentIndex() + 1);
    return ActivePage();
}

// A notebook with one page gives 0 as well, so 0 does not tell whether a page exists.
int TQelNoteBook::LastPageIndex() const { return count() > 0 ? count() - 1 : 0; }

}  // namespace sw
