// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finds a control's property by name without regard to case and reads and
// writes it as the state storage needs. The class's own declared property of
// exactly that name comes first; then the widget's visibility flag and
// geometry (Visible, Left, Top, Width, Height); a menu item's Checked; a font
// dialog's Font (its current font); any declared property ignoring case; a
// list widget's Items; dynamic properties; and finally "Tag", which every
// control has (0 until set).

#include <QMetaProperty>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace sw {

// The value kinds the settings file knows.
enum class StoredKind { Boolean, Integer, Enumeration, String, StringList, Font, Unsupported };

class StoredProperty {
public:
    static std::optional<StoredProperty> Find(QObject& control, const QString& name);

    StoredKind Kind() const;
    QVariant Read() const;
    void Write(const QVariant& value);
    // Names of an enumeration's values; valid only for Enumeration.
    QMetaEnum Enumerator() const { return FMeta.enumerator(); }

private:
    enum class Access { Meta, Visible, Left, Top, Width, Height, ActionChecked, ListItems, Dynamic };

    StoredProperty(QObject& control, Access access) : FControl(&control), FAccess(access) {}

    QObject* FControl;
    Access FAccess;
    QMetaProperty FMeta;
    QByteArray FDynamicName;
};

// The child of `window` whose objectName is `name`, ignoring case; null when none.
QObject* FindChildNoCase(QObject& window, const QString& name);

}  // namespace sw
