// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/AppColors.h"

#include <QEvent>
#include <QMetaProperty>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace sw {

namespace {

// Holds the font and background colours of controls and fills them from colour schemes kept per
// application in the user's settings. TQelComponentColors works out which application name a
// control goes by, its own or its window's, and emits OnChange when that may have changed.
// LoadSchemeColors takes the name, asks the shared AppColors() store for the roles "Focused" and
// "Selected" and assigns them to TQelColors objects, which signal only real changes. The store
// caches each scheme under its name.
const char kAppNameProperty[] = "AppName";

// Where a scheme lives: organisation = the application, application =
// "System", group "Colors", as the key path Software\<app>\System\Colors.
TSchemeValues ReadSchemeValues(const std::string& appName) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(appName),
                       QStringLiteral("System"));
    // Per user only: no system-wide or organisation-wide files.
    settings.setFallbacksEnabled(false);
    // Inside the group childKeys gives the bare key names, without "Colors/" and without keys of
    // deeper groups. Where nothing is stored the list, and so the result, is empty.
    settings.beginGroup(QStringLiteral("Colors"));
    TSchemeValues values;
    for (const QString& key : settings.childKeys())
        values.emplace(key.toStdString(), settings.value(key).toString().toStdString());
    return values;
}

// QObject::property matches names exactly, so both lists are searched by hand to ignore letter
// case. A declared property, inherited ones included, wins over a dynamic one of the same name.
std::optional<QVariant> PropertyByName(const QObject& object, const char* name) {
    const QMetaObject& meta = *object.metaObject();
    for (int i = 0; i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (QString::fromLatin1(property.name()).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return property.read(&object);
    }
    for (const QByteArray& dynamic : object.dynamicPropertyNames()) {
        if (QString::fromLatin1(dynamic).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return object.property(dynamic.constData());
    }
    return std::nullopt;
}

}  // namespace

TQelColors::TQelColors(QObject* parent) : QObject(parent) {}

TQelColors::TQelColors(TColor font, TColor background, QObject* parent)
    : QObject(parent), FFont(font), FBackground(background) {}

void TQelColors::SetFont(TColor font) {
    // An equal colour emits nothing, so a handler that sets the same colour again does not start a
    // loop.
    if (font == FFont) return;
    FFont = font;
    emit OnChange(this);
}

void TQelColors::SetBackground(TColor background) {
    if (background == FBackground) return;
    FBackground = background;
    emit OnChange(this);
}

void TQelColors::Assign(const TQelColors& source) {
    // Compares both colours first, so that a change of the pair gives one signal, sent when both
    // are in place.
    if (source.FFont == FFont && source.FBackground == FBackground) return;
    FFont = source.FFont;
    FBackground = source.FBackground;
    emit OnChange(this);
}

void TQelColors::AssignScheme(const TSchemeColors& scheme) {
    // A colour the scheme lacks keeps its present value: a scheme with only a font changes the
    // font, and an empty one changes and signals nothing.
    const TColor font = scheme.Font.value_or(FFont);
    const TColor background = scheme.Background.value_or(FBackground);
    if (font == FFont && background == FBackground) return;
    FFont = font;
    FBackground = background;
    emit OnChange(this);
}

// The control is also the parent, so this object does not outlive the reference it holds.
TQelComponentColors::TQelComponentColors(QWidget& control) : QObject(&control), FControl(control) {
    control.installEventFilter(this);
}

// Signals even if the flag stays the same, so a repeated call makes listeners look up the colours
// again.
void TQelComponentColors::SetAutoLoadColors(bool autoLoad) {
    FAutoLoadColors = autoLoad;
    emit OnChange(&FControl);
}

QString TQelComponentColors::AppName() const {
    // Asks the window on each call, so the answer follows a control moved to another window or a
    // changed window property.
    const std::optional<std::string> windowName = FAutoLoadColors ? WindowAppName(*FControl.window()) : std::nullopt;
    return QString::fromStdString(ResolveAppName(FAutoLoadColors, FAppName.toStdString(), windowName));
}

void TQelComponentColors::SetAppName(const QString& name) {
    if (name == FAppName) return;
    FAppName = name;
    // Cleared before the signal, so a handler that calls AppName() already sees the explicit name
    // in force.
    FAutoLoadColors = false;
    emit OnChange(&FControl);
}

void TQelComponentColors::Assign(const TQelComponentColors& source) {
    SetAutoLoadColors(source.AutoLoadColors());
    SetAppName(source.AppName());
}

bool TQelComponentColors::eventFilter(QObject* watched, QEvent* event) {
    // Only the first Show counts. The flag is set even with automatic loading off; turning that on
    // later signals through SetAutoLoadColors.
    if (watched == &FControl && event->type() == QEvent::Show && !FShown) {
        FShown = true;
        if (FAutoLoadColors) emit OnChange(&FControl);
    }
    return QObject::eventFilter(watched, event);
}

std::optional<std::string> WindowAppName(const QObject& window) {
    const std::optional<QVariant> value = PropertyByName(window, kAppNameProperty);
    // A property of another type is ignored, not converted to text; an empty string is returned as
    // a name, unlike a missing property.
    if (!value || value->typeId() != QMetaType::QString) return std::nullopt;
    return value->toString().toStdString();
}

TSchemeColors TQelAppColors::GetColors(const QString& appName, const QString& role) {
    const TColorScheme& scheme = Scheme(appName.toStdString());
    const auto found = scheme.find(role.toStdString());
    return found == scheme.end() ? TSchemeColors{} : found->second;
}

const TColorScheme& TQelAppColors::Scheme(const std::string& appName) {
    // A cached name is answered without reading the settings again, so a scheme edited in the
    // meantime keeps its earlier colours here.
    if (const auto cached = FSchemes.find(appName); cached != FSchemes.end()) return cached->second;
    // The name is tested before it reaches QSettings, where it becomes part of the storage path. A
    // refused name is cached as an empty scheme.
    TColorScheme scheme = IsSchemeAppName(appName) ? SchemeFromValues(ReadSchemeValues(appName)) : TColorScheme{};
    return FSchemes.emplace(appName, std::move(scheme)).first->second;
}

TQelAppColors& AppColors() {
    static TQelAppColors store;
    return store;
}

void LoadSchemeColors(const TQelComponentColors& link, TQelColors& focused, TQelColors* selected) {
    const QString appName = link.AppName();
    // Without a name the present colours stay as they are.
    if (appName.isEmpty()) return;
    focused.AssignScheme(AppColors().GetColors(appName, QStringLiteral("Focused")));
    // `selected` may be null for a control that has no such pair.
    if (selected) selected->AssignScheme(AppColors().GetColors(appName, QStringLiteral("Selected")));
}

}  // namespace sw
