#include "controls/AppColors.h"

#include <QEvent>
#include <QMetaProperty>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace sw {

namespace {

const char kAppNameProperty[] = "AppName";

// Where a scheme lives: organisation = the application, application =
// "System", group "Colors", as the key path Software\<app>\System\Colors.
TSchemeValues ReadSchemeValues(const std::string& appName) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(appName),
                       QStringLiteral("System"));
    // Per user only: no system-wide or organisation-wide files.
    settings.setFallbacksEnabled(false);
    settings.beginGroup(QStringLiteral("Colors"));
    TSchemeValues values;
    for (const QString& key : settings.childKeys())
        values.emplace(key.toStdString(), settings.value(key).toString().toStdString());
    return values;
}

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
    : QObject(parent), font_(font), background_(background) {}

void TQelColors::SetFont(TColor font) {
    if (font == font_)
        return;
    font_ = font;
    emit OnChange(this);
}

void TQelColors::SetBackground(TColor background) {
    if (background == background_)
        return;
    background_ = background;
    emit OnChange(this);
}

void TQelColors::Assign(const TQelColors& source) {
    if (source.font_ == font_ && source.background_ == background_)
        return;
    font_ = source.font_;
    background_ = source.background_;
    emit OnChange(this);
}

void TQelColors::AssignScheme(const TSchemeColors& scheme) {
    const TColor font = scheme.Font.value_or(font_);
    const TColor background = scheme.Background.value_or(background_);
    if (font == font_ && background == background_)
        return;
    font_ = font;
    background_ = background;
    emit OnChange(this);
}

TQelComponentColors::TQelComponentColors(QWidget& control) : QObject(&control), control_(control) {
    control.installEventFilter(this);
}

void TQelComponentColors::SetAutoLoadColors(bool autoLoad) {
    autoLoadColors_ = autoLoad;
    emit OnChange(&control_);
}

QString TQelComponentColors::AppName() const {
    const std::optional<std::string> windowName =
        autoLoadColors_ ? WindowAppName(*control_.window()) : std::nullopt;
    return QString::fromStdString(ResolveAppName(autoLoadColors_, appName_.toStdString(), windowName));
}

void TQelComponentColors::SetAppName(const QString& name) {
    if (name == appName_)
        return;
    appName_ = name;
    autoLoadColors_ = false;
    emit OnChange(&control_);
}

void TQelComponentColors::Assign(const TQelComponentColors& source) {
    SetAutoLoadColors(source.AutoLoadColors());
    SetAppName(source.AppName());
}

bool TQelComponentColors::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &control_ && event->type() == QEvent::Show && !shown_) {
        shown_ = true;
        if (autoLoadColors_)
            emit OnChange(&control_);
    }
    return QObject::eventFilter(watched, event);
}

std::optional<std::string> WindowAppName(const QObject& window) {
    const std::optional<QVariant> value = PropertyByName(window, kAppNameProperty);
    if (!value || value->typeId() != QMetaType::QString)
        return std::nullopt;
    return value->toString().toStdString();
}

TSchemeColors TQelAppColors::GetColors(const QString& appName, const QString& role) {
    const TColorScheme& scheme = Scheme(appName.toStdString());
    const auto found = scheme.find(role.toStdString());
    return found == scheme.end() ? TSchemeColors{} : found->second;
}

const TColorScheme& TQelAppColors::Scheme(const std::string& appName) {
    if (const auto cached = schemes_.find(appName); cached != schemes_.end())
        return cached->second;
    TColorScheme scheme = IsSchemeAppName(appName) ? SchemeFromValues(ReadSchemeValues(appName)) : TColorScheme{};
    return schemes_.emplace(appName, std::move(scheme)).first->second;
}

TQelAppColors& AppColors() {
    static TQelAppColors store;
    return store;
}

void LoadSchemeColors(const TQelComponentColors& link, TQelColors& focused, TQelColors* selected) {
    const QString appName = link.AppName();
    if (appName.isEmpty())
        return;
    focused.AssignScheme(AppColors().GetColors(appName, QStringLiteral("Focused")));
    if (selected)
        selected->AssignScheme(AppColors().GetColors(appName, QStringLiteral("Selected")));
}

}  // namespace sw
