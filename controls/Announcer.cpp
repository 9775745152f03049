// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Announcer.h"

#include "platform/Logging.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace sw {
namespace {

constexpr const char* kBarName = "sw_announcer";
constexpr const char* kNoteName = "sw_announcement";

QAccessibleInterface* AnnouncerInterface(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (widget->objectName() == QLatin1String(kBarName) && qobject_cast<TQelAnnouncer*>(widget))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (widget->objectName() == QLatin1String(kNoteName) && qobject_cast<TQelAnnouncer*>(widget->parentWidget()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

}  // namespace

TQelAnnouncer::TQelAnnouncer(QWidget* parent) : QWidget(parent), FNote(new QWidget(this)) {
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerInterface);
        return true;
    }();
    (void)installed;
    setObjectName(kBarName);
    // Nothing to see: the two take no room and no focus.
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    FNote->setObjectName(kNoteName);
    FNote->setGeometry(0, 0, 0, 0);
    FNote->setFocusPolicy(Qt::NoFocus);
    FNote->hide();
}

void TQelAnnouncer::Announce(const QString& text) {
    if (text.isEmpty()) return;
    // A hidden window's notification cannot appear: nothing is said.
    if (!isVisible()) {
        qCDebug(lcAccessibility) << "not announced, the window is hidden:" << text;
        return;
    }
    qCDebug(lcAccessibility) << "announced:" << text;
    FNote->setAccessibleName(text);
    // Only an appearing notification is read: hidden first, shown again.
    FNote->hide();
    FNote->show();
}

QString TQelAnnouncer::LastAnnouncement() const { return FNote->accessibleName(); }

}  // namespace sw
