// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/Accessibility.h"

#include "controls/ContextMenuKey.h"
#include "controls/MenuAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace sw {
namespace {

QWidget& Control(QWidget& window, const char* name) {
    auto* control = window.findChild<QWidget*>(name);
    if (!control) throw std::logic_error(std::string("the main window has no control ") + name);
    return *control;
}

// A plain widget reads as a filler and a frame as a frame, which screen
// readers take for a window: the main window is a window, its panels panels.
QAccessibleInterface* WindowAndPanels(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String("sw::TfrmMain")) return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("sw::TQelPanelS")) return new QAccessibleWidget(widget, QAccessible::Grouping);
    return nullptr;
}

}  // namespace

void MakeMainWindowAccessible(QWidget& window) {
    static const bool installed = [] {
        QAccessible::installFactory(WindowAndPanels);
        return true;
    }();
    (void)installed;
    MakeMenusAccessible();
    InstallContextMenuKey();
    for (const TAccessibleControl& row : kMainWindowAccessibility) {
        QWidget& control = Control(window, row.ObjectName);
        control.setAccessibleName(row.Name);
        control.setAccessibleDescription(row.Description);
    }
    // The input line first, then what it fills, then what feeds it; the
    // category combos follow in the order they were made.
    QWidget* previous = &Control(window, "edtInput");
    for (const char* next : {"memRes", "memEnt", "lbxClipBrd"}) {
        QWidget* control = &Control(window, next);
        QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

}  // namespace sw
