#pragma once
// Lookups of the component machinery: an integer stored in a list of
// objects, and a control's published property by name.

#include <QMetaProperty>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>

namespace sw {

// The integer at `index` (from 0) of `list`. An index outside the list, or an
// item that is no integer, is reported in the application's error report and
// gives -1.
int ObjectAtIndex(const QVariantList& list, int index);
// The property of that name (without regard to case) that the component's
// class publishes; none when it has no such property.
std::optional<QMetaProperty> PropInfoByName(const QObject& component, const QString& name);

}  // namespace sw
