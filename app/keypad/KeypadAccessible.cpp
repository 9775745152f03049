// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keypad/KeypadAccessible.h"

#include "app/keypad/Keypad.h"
#include "controls/Image.h"
#include "platform/Logging.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QVariant>

namespace sw {
namespace {

// The keypad that owns a key, kept on the key itself.
constexpr const char* kKeypadProperty = "sw.keypad";

// Presents a keypad key image to assistive tools as a push button. MakeAccessibleKey registers one
// factory for the whole process and stores the keypad on the key as a property. When Qt asks
// KeyInterface for an object's interface, that property is read back and decides whether a button
// interface is built. Its press action then goes straight to the keypad's KPClick, without a mouse
// event.
class TKeyAccessible : public QAccessibleWidget {
public:
    TKeyAccessible(TQelImage* key, TKeypad* keypad)
        : QAccessibleWidget(key, QAccessible::Button), FKey(key), FKeypad(keypad) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction() && FKey && FKeypad) FKeypad->KPClick(FKey);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Qt caches interfaces, so both pointers are guarded: they turn null when their widget is
    // destroyed, and doAction then does nothing.
    QPointer<TQelImage> FKey;
    QPointer<TKeypad> FKeypad;
};

QAccessibleInterface* KeyInterface(const QString&, QObject* object) {
    auto* key = qobject_cast<TQelImage*>(object);
    if (!key) return nullptr;
    // An object without the property gives an invalid QVariant, hence null here, and returning
    // null lets Qt ask its other factories.
    auto* keypad = qobject_cast<TKeypad*>(key->property(kKeypadProperty).value<QObject*>());
    return keypad ? new TKeyAccessible(key, keypad) : nullptr;
}

}  // namespace

void MakeAccessibleKey(TQelImage& key, TKeypad& keypad) {
    // Installed once, before any key is asked for: interfaces are cached.
    static const bool installed = [] {
        QAccessible::installFactory(KeyInterface);
        return true;
    }();
    (void)installed;
    // Stored as QObject* because KeyInterface reads exactly that type; another type could come
    // back as null. It is set before the table lookup, so an unknown key is still a button, only
    // unnamed.
    key.setProperty(kKeypadProperty, QVariant::fromValue<QObject*>(&keypad));
    const TKeypadKey* row = FindKeypadKey(key.TagText().toStdString());
    if (!row) {
        qCWarning(lcAccessibility).noquote()
            << "keypad key" << key.objectName() << "is not in the key table: it has no spoken name";
        return;
    }
    key.setAccessibleName(QString::fromStdString(KeySpokenName(*row)));
    key.setAccessibleDescription(QString::fromUtf8(row->Hint));
}

}  // namespace sw
