/*
 * Reads integers out of a variant list and finds properties through the meta-object of the
 * component's actual class.
 */
#include "controls/ComponentLookup.h"

#include "controls/ErrorReport.h"

#include <QMetaObject>

namespace sw {

int ObjectAtIndex(const QVariantList& list, int index) {
    if (index < 0 || index >= list.size()) {
        ReportApplicationError(QString::number(index) + " is an invalid index on the list of objects.");
        return -1;
    }
    bool isInteger = false;
    // Texts such as "12" convert too. A stored -1 looks the same to the caller as a failure.
    const int value = list.at(index).toInt(&isInteger);
    if (!isInteger) {
        ReportApplicationError("The object at position " + QString::number(index) +
                               " cannot be converted to an integer.");
        return -1;
    }
    return value;
}

std::optional<QMetaProperty> PropInfoByName(const QObject& component, const QString& name) {
    const QMetaObject& meta = *component.metaObject();
    // The count includes inherited properties, base classes first, so among names differing only
    // in case the base's wins.
    for (int i = 0; i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (QString::fromLatin1(property.name()).compare(name, Qt::CaseInsensitive) == 0) return property;
    }
    return std::nullopt;
}

}  // namespace sw
