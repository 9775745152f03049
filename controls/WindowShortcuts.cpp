// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/WindowShortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace sw {
namespace {

bool HasShortcut(const QWidget& window, const QKeySequence& pressed) {
    const QList<QAction*> actions = window.actions();
    for (const QAction* action : actions)
        for (const QKeySequence& shortcut : action->shortcuts())
            if (shortcut == pressed) return true;
    return false;
}

}  // namespace

bool IsStandardEditKey(const QKeyEvent& key) {
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Cut) || key.matches(QKeySequence::Copy) ||
           key.matches(QKeySequence::Paste) || key.matches(QKeySequence::SelectAll);
}

bool IsWindowShortcut(const QWidget& control, const QKeyEvent& key) {
    if (IsStandardEditKey(key)) return false;
    // The keypad flag is no part of a shortcut: the pad's Enter is Enter.
    const QKeySequence pressed(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    // A tool window hands the keys it does not use to the window it belongs to.
    const QWidget* window = control.window();
    while (!HasShortcut(*window, pressed)) {
        if (window->windowType() != Qt::Tool || !window->parentWidget()) return false;
        window = window->parentWidget()->window();
    }
    return true;
}

}  // namespace sw
