// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/StoredProperty.h"

#include "controls/Defs.h"
#include "util/Exception.h"

#include <QAction>
#include <QFont>
#include <QFontDialog>
#include <QListWidget>
#include <QStringList>
#include <QWidget>

namespace sw {

namespace {

// Resolves a control and a property name to one route of access, chosen once in Find; Kind, Read
// and Write then switch on that route, so they agree on which value is meant. A name that no route
// matches yields no StoredProperty. The control is held by plain pointer and not owned, so it must
// outlive the StoredProperty. FindChildNoCase supplies the lookup of a control by its name.
bool Same(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// Walks the inherited properties too, lowest index first, so of two names that differ only in case
// the base class's one wins. Find therefore tries the exact spelling before it comes here.
int IndexOfPropertyNoCase(const QMetaObject& meta, const QString& name) {
    for (int i = 0; i < meta.propertyCount(); ++i) {
        if (Same(name, meta.property(i).name())) return i;
    }
    return -1;
}

// Returns the name as the control spells it, because property() and setProperty() heed case:
// writing under the caller's spelling would add a second property beside the first. Empty when
// none matches.
QByteArray DynamicNameNoCase(const QObject& control, const QString& name) {
    const QList<QByteArray> names = control.dynamicPropertyNames();
    for (const QByteArray& dynamicName : names) {
        if (Same(name, dynamicName.constData())) return dynamicName;
    }
    return {};
}

// Integer types of several widths share one kind; a type not listed, such as double, is
// Unsupported.
StoredKind KindOfType(QMetaType type) {
    switch (type.id()) {
        case QMetaType::Bool: return StoredKind::Boolean;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short: return StoredKind::Integer;
        case QMetaType::QString: return StoredKind::String;
        case QMetaType::QStringList: return StoredKind::StringList;
        case QMetaType::QFont: return StoredKind::Font;
        default: return StoredKind::Unsupported;
    }
}

}  // namespace

// The order of the tests decides which property is meant. On a TQelPanelS, "Left" stops at the
// exact lookup of the declared property, while "left" misses it and goes on to Access::Left; both
// end in x() and SetWidgetLeft.
std::optional<StoredProperty> StoredProperty::Find(QObject& control, const QString& name) {
    const QMetaObject& meta = *control.metaObject();
    const QByteArray exactName = name.toLatin1();
    if (const int exact = meta.indexOfProperty(exactName.constData()); exact >= 0) {
        StoredProperty property(control, Access::Meta);
        property.FMeta = meta.property(exact);
        return property;
    }
    if (control.isWidgetType()) {
        // Qt's own "visible" tells whether the widget is on screen and its
        // geometry properties are read-only; the stored ones are the flag and
        // the place as set.
        if (Same(name, "Visible")) return StoredProperty(control, Access::Visible);
        if (Same(name, "Left")) return StoredProperty(control, Access::Left);
        if (Same(name, "Top")) return StoredProperty(control, Access::Top);
        if (Same(name, "Width")) return StoredProperty(control, Access::Width);
        if (Same(name, "Height")) return StoredProperty(control, Access::Height);
    }
    // Has to precede the case-blind search, which would find QAction's own "checked" and so bypass
    // the setCheckable() step in Write.
    if (qobject_cast<QAction*>(&control) && Same(name, "Checked"))
        return StoredProperty(control, Access::ActionChecked);
    // A font dialog's own "font" is how the dialog draws; the chosen font is currentFont.
    if (qobject_cast<QFontDialog*>(&control) && Same(name, "Font")) {
        StoredProperty property(control, Access::Meta);
        property.FMeta = meta.property(meta.indexOfProperty("currentFont"));
        return property;
    }
    if (const int index = IndexOfPropertyNoCase(meta, name); index >= 0) {
        StoredProperty property(control, Access::Meta);
        property.FMeta = meta.property(index);
        return property;
    }
    if (qobject_cast<QListWidget*>(&control) && Same(name, "Items")) return StoredProperty(control, Access::ListItems);
    QByteArray dynamicName = DynamicNameNoCase(control, name);
    // A control without a Tag still gets this route: Read gives 0 and Kind gives Integer until the
    // first Write creates the property.
    if (dynamicName.isEmpty() && Same(name, "Tag")) dynamicName = "Tag";
    if (dynamicName.isEmpty()) return std::nullopt;
    StoredProperty property(control, Access::Dynamic);
    property.FDynamicName = dynamicName;
    return property;
}

StoredKind StoredProperty::Kind() const {
    switch (FAccess) {
        case Access::Visible:
        case Access::ActionChecked: return StoredKind::Boolean;
        case Access::Left:
        case Access::Top:
        case Access::Width:
        case Access::Height: return StoredKind::Integer;
        case Access::ListItems: return StoredKind::StringList;
        case Access::Dynamic: {
            const QVariant value = FControl->property(FDynamicName.constData());
            // A property not yet set has no type to go by; Integer matches the 0 that Read returns
            // for it.
            return value.isValid() ? KindOfType(value.metaType()) : StoredKind::Integer;
        }
        case Access::Meta:
            // Must come before KindOfType, which knows no enumeration types. Flag types are kept
            // out, since a combination of flags need not be one of the enumeration's named values.
            if (FMeta.isEnumType() && !FMeta.isFlagType()) return StoredKind::Enumeration;
            return KindOfType(FMeta.metaType());
    }
    return StoredKind::Unsupported;
}

QVariant StoredProperty::Read() const {
    // Null for a menu item, for example; the cases that dereference it are those Find hands out
    // only after isWidgetType().
    auto* widget = qobject_cast<QWidget*>(FControl);
    switch (FAccess) {
        case Access::Meta: return FMeta.read(FControl);
        case Access::Visible: return VisibleFlag(*widget);
        case Access::Left: return widget->x();
        case Access::Top: return widget->y();
        case Access::Width: return widget->width();
        case Access::Height: return widget->height();
        case Access::ActionChecked: return qobject_cast<QAction*>(FControl)->isChecked();
        case Access::ListItems: {
            auto* list = qobject_cast<QListWidget*>(FControl);
            QStringList lines;
            for (int i = 0; i < list->count(); ++i) lines.append(list->item(i)->text());
            return lines;
        }
        case Access::Dynamic: {
            const QVariant value = FControl->property(FDynamicName.constData());
            return value.isValid() ? value : QVariant(0);
        }
    }
    return {};
}

// Only a declared property reports failure, by throwing when Qt refuses the value, as for a
// read-only property. The geometry cases convert with toInt(), which turns an unconvertible value
// into 0.
void StoredProperty::Write(const QVariant& value) {
    auto* widget = qobject_cast<QWidget*>(FControl);
    switch (FAccess) {
        case Access::Meta:
            if (!FMeta.write(FControl, value))
                throw Exception("Property " + std::string(FMeta.name()) + " cannot be set");
            return;
        case Access::Visible: widget->setVisible(value.toBool()); return;
        case Access::Left: SetWidgetLeft(*widget, value.toInt()); return;
        case Access::Top: SetWidgetTop(*widget, value.toInt()); return;
        case Access::Width: SetWidgetWidth(*widget, value.toInt()); return;
        case Access::Height: SetWidgetHeight(*widget, value.toInt()); return;
        case Access::ActionChecked: {
            // A menu item shows a check mark only when it is checkable.
            auto* action = qobject_cast<QAction*>(FControl);
            // Writing false leaves the action as checkable as it was, so a plain menu item does
            // not become a check item.
            if (value.toBool()) action->setCheckable(true);
            action->setChecked(value.toBool());
            return;
        }
        case Access::ListItems: {
            auto* list = qobject_cast<QListWidget*>(FControl);
            // Clearing deletes the old items, and the new ones carry text only: icons, check marks
            // and the selection do not survive a write.
            list->clear();
            list->addItems(value.toStringList());
            return;
        }
        // Creates the property if it is not there yet; an invalid QVariant would remove it
        // instead.
        case Access::Dynamic: FControl->setProperty(FDynamicName.constData(), value); return;
    }
}

QObject* FindChildNoCase(QObject& window, const QString& name) {
    // Unnamed children have an empty objectName, so an empty name would otherwise match the first
    // of them.
    if (name.isEmpty()) return nullptr;
    // Covers children at every depth but not the window itself. The full list is built on each
    // call, so looking up many names this way costs names times objects.
    const QList<QObject*> children = window.findChildren<QObject*>();
    for (QObject* child : children) {
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0) return child;
    }
    return nullptr;
}

}  // namespace sw
