// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/MenuAccessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPointer>

namespace sw {
namespace {

// A caption as read: without its accelerator marks.
QString ReadCaption(QString caption) {
    // The doubled mark is parked as a control character first, or the next line would strip it
    // along with the single ones. "Cu&t && Paste" becomes "Cut \x01 Paste", then "Cut & Paste".
    caption.replace(QLatin1String("&&"), QLatin1String("\x01"));
    caption.remove(u'&');
    caption.replace(u'\x01', u'&');
    return caption;
}

// The menu an item belongs to (an item sits in one menu here; the window
// holds some too, for their shortcuts).
QMenu* OwnerMenu(const QAction& item) {
    // The menuAction() test keeps a submenu from counting as the owner of the item that opens it.
    // An item held only by widgets that are not menus gets null.
    for (QObject* owner : item.associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner); menu && menu->menuAction() != &item) return menu;
    return nullptr;
}

// Presents a menu with its actions as children, in the order of actions(), separators and hidden
// items included. Children come from Qt's interface lookup, which reaches MenuInterface below, so
// both classes depend on that factory being installed.
class TMenuAccessible : public QAccessibleWidget {
public:
    explicit TMenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    int childCount() const override { return int(Menu().actions().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAction*> items = Menu().actions();
        return index >= 0 && index < items.size() ? QAccessible::queryAccessibleInterface(items[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // An object that is not an action casts to null, which the list does not hold, so the
        // result is -1.
        return child ? int(Menu().actions().indexOf(qobject_cast<QAction*>(child->object()))) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Accessibility passes screen coordinates, while actionAt() expects the menu's own.
        QAction* item = Menu().actionAt(Menu().mapFromGlobal(QPoint(x, y)));
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }
    QAccessibleInterface* parent() const override {
        // A submenu's parent is the item that opens it.
        if (QAction* opener = Menu().menuAction(); opener && OwnerMenu(*opener))
            return QAccessible::queryAccessibleInterface(opener);
        // A menu that no other menu's item opens, such as a context menu, keeps its place under
        // its widget parent.
        return QAccessibleWidget::parent();
    }
    QString text(QAccessible::Text t) const override {
        // An accessible name set on the menu wins over its title.
        if (t == QAccessible::Name && Menu().accessibleName().isEmpty()) return ReadCaption(Menu().title());
        return QAccessibleWidget::text(t);
    }

private:
    // The cast holds because the constructor takes nothing but a QMenu.
    QMenu& Menu() const { return *static_cast<QMenu*>(widget()); }
};

// An action is no widget, so its place, state and parent are worked out from the menu that shows
// it. The tree runs menu, item, submenu: an item has at most one child, the menu it opens. Both
// pointers clear themselves when their object is deleted; most methods dereference them unchecked
// and so need isValid() to hold.
class TMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TMenuItemAccessible(QMenu* owner, QAction* item) : FOwner(owner), FItem(item) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast must name the action base: it lies at another address than the first base, and
        // void* loses the type.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    bool isValid() const override { return FOwner && FItem; }
    QObject* object() const override { return FItem; }
    QWindow* window() const override { return FOwner ? FOwner->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FOwner.data()); }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && FItem->menu() ? QAccessible::queryAccessibleInterface(FItem->menu()) : nullptr;
    }
    int childCount() const override { return FItem->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && FItem->menu() && child->object() == FItem->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QRect rect() const override {
        QRect place = FOwner->actionGeometry(FItem);
        // Only the corner is mapped to the screen; the size stays.
        place.moveTopLeft(FOwner->mapToGlobal(place.topLeft()));
        return place;
    }

    QAccessible::Role role() const override {
        if (FItem->isSeparator()) return QAccessible::Separator;
        // An item with a submenu stays a menu item even when checkable.
        if (!FItem->menu() && FItem->isCheckable()) {
            const QActionGroup* group = FItem->actionGroup();
            return group && group->isExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
        }
        return QAccessible::MenuItem;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!FOwner->isVisible() || !FItem->isVisible()) state.invisible = true;
        if (FOwner->activeAction() == FItem) state.focused = true;
        state.focusable = true;
        if (FItem->isSeparator() || !FItem->isEnabled()) state.disabled = true;
        state.checkable = FItem->isCheckable();
        state.checked = FItem->isChecked();
        if (FItem->menu()) {
            state.hasPopup = true;
            state.expandable = true;
            state.expanded = FItem->menu()->isVisible();
        }
        return state;
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name: return ReadCaption(FItem->text());
            case QAccessible::Accelerator: return ShortcutText();
            default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QStringList actionNames() const override {
        // Exactly one action is offered: opening for a submenu, pressing otherwise.
        if (FItem->isSeparator() || !FItem->isEnabled()) return {};
        return {FItem->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& action) override {
        // Checked again, since the item may have been disabled after its actions were listed.
        if (!FItem->isEnabled()) return;
        if (action == pressAction()) {
            FItem->trigger();
        } else if (action == showMenuAction()) {
            FOwner->setActiveAction(FItem);
        }
    }
    // Orca reads "mnemonic;path;accelerator" and speaks the accelerator.
    QStringList keyBindingsForAction(const QString&) const override {
        const QString shortcut = ShortcutText();
        if (shortcut.isEmpty()) return {};
        return {QString(), QString(), shortcut};
    }

private:
    QString ShortcutText() const { return FItem->shortcut().toString(QKeySequence::NativeText); }

    QPointer<QMenu> FOwner;
    QPointer<QAction> FItem;
};

// Null tells Qt that this factory does not serve the object, which includes actions in no menu. Qt
// owns and caches the interfaces returned.
QAccessibleInterface* MenuInterface(const QString&, QObject* object) {
    if (auto* menu = qobject_cast<QMenu*>(object)) return new TMenuAccessible(menu);
    if (auto* item = qobject_cast<QAction*>(object))
        if (QMenu* owner = OwnerMenu(*item)) return new TMenuItemAccessible(owner, item);
    return nullptr;
}

}  // namespace

void MakeMenusAccessible() {
    // The static's initialiser runs on the first call only, so repeated calls install the factory
    // once.
    static const bool installed = [] {
        QAccessible::installFactory(MenuInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace sw
