// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ContextMenuKey.h"

#include "controls/Announcer.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace sw {
namespace {

bool IsContextMenuKey(const QKeyEvent& key) { return key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier; }

// A menu of the window's own, or an edit control's standard one. A window
// that takes every key (the hotkey dialog) keeps Shift+F10 for itself.
bool HasContextMenu(const QWidget& control) {
    switch (control.contextMenuPolicy()) {
        case Qt::CustomContextMenu:
        case Qt::ActionsContextMenu: return true;
        case Qt::DefaultContextMenu:
            return qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QAbstractScrollArea*>(&control);
        default: return false;
    }
}

// Where a keyboard menu opens: at the caret of a text control, else at the
// control's middle.
QPoint MenuPlace(QWidget& control) {
    const QVariant caret = control.inputMethodQuery(Qt::ImCursorRectangle);
    const QRect rect = caret.toRect();
    return rect.isValid() && control.rect().contains(rect.center()) ? rect.center() : control.rect().center();
}

class TContextMenuKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        if (!key || !IsContextMenuKey(*static_cast<QKeyEvent*>(event))) return false;
        QWidget* control = QApplication::focusWidget();
        if (!control || watched != control || !HasContextMenu(*control)) return false;
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, MenuPlace(*control),
                               control->mapToGlobal(MenuPlace(*control)));
        QApplication::sendEvent(control, &menu);
        return true;
    }
};

// A menu asked for with no mouse button down came from a key (the Menu key,
// Shift+F10); on X11 the mouse asks while its button is down.
bool AskedByKeyboard() { return QApplication::mouseButtons() == Qt::NoButton; }

// Closing a submenu puts the focus back on the item that opened it, but Qt
// reports nothing, so a screen reader is silent: the item's focus is told.
void ReportOpenerWhenSubmenusClose(QMenu& menu) {
    if (menu.property("sw_reportsOpener").toBool()) return;
    menu.setProperty("sw_reportsOpener", true);
    for (QAction* item : menu.actions()) {
        QMenu* submenu = item->menu();
        if (!submenu) continue;
        ReportOpenerWhenSubmenusClose(*submenu);
        QObject::connect(submenu, &QMenu::aboutToHide, &menu, [&menu, item] {
            QTimer::singleShot(0, &menu, [&menu, item] {
                if (!menu.isVisible() || menu.activeAction() != item || !QAccessible::isActive()) return;
                QAccessibleEvent focus(&menu, QAccessible::Focus);
                focus.setChild(int(menu.actions().indexOf(item)));
                QAccessible::updateAccessibility(&focus);
            });
        });
    }
}

}  // namespace

void InstallContextMenuKey() {
    static const bool installed = [] {
        qApp->installEventFilter(new TContextMenuKey(qApp));
        return true;
    }();
    (void)installed;
}

void ExecContextMenu(QMenu& menu, QWidget& control, const QPoint& position) {
    ReportOpenerWhenSubmenusClose(menu);
    // Said before its first item, wherever the menu was asked for.
    if (auto* announcer = control.window()->findChild<TQelAnnouncer*>()) announcer->Announce("Menu");
    if (AskedByKeyboard()) {
        // Once the menu shows, its first enabled item is the current one.
        QTimer::singleShot(0, &menu, [&menu] {
            for (QAction* item : menu.actions()) {
                if (item->isVisible() && item->isEnabled() && !item->isSeparator()) {
                    menu.setActiveAction(item);
                    return;
                }
            }
        });
    }
    menu.exec(control.mapToGlobal(position));
}

}  // namespace sw
