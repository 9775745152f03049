/*
 * Binds one global hotkey over the session bus in two asynchronous steps. Bind drops any earlier
 * session, registers the application and calls CreateSession; the Response to that stores the
 * session handle and calls BindShortcuts, whose Response yields the text of the bound trigger.
 * FPendingRequest holds the path of the request being waited for and is empty otherwise, while
 * FSessionHandle is filled once the first step succeeds. Both serve as filters: signals for
 * another request or session are ignored. Failures along the way are reported through Failed.
 */
#include "platform/GlobalShortcutsPortal.h"

#include "util/KeySyms.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QVariantMap>

#include <xkbcommon/xkbcommon.h>

namespace sw::portal {

// One entry of the portal's shortcut lists, a(sa{sv}): the id and its properties.
struct TShortcut {
    QString Id;
    QVariantMap Properties;
};

// Field order must match a(sa{sv}) and the reading operator below; the structure calls supply the
// parentheses, so each entry goes out as (sa{sv}).
QDBusArgument& operator<<(QDBusArgument& argument, const TShortcut& shortcut) {
    argument.beginStructure();
    argument << shortcut.Id << shortcut.Properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, TShortcut& shortcut) {
    argument.beginStructure();
    argument >> shortcut.Id >> shortcut.Properties;
    argument.endStructure();
    return argument;
}

}  // namespace sw::portal

Q_DECLARE_METATYPE(sw::portal::TShortcut)

namespace sw {
namespace {

using portal::TShortcut;

// The names are fixed by the portal's D-Bus interface, so changing one breaks the calls or leaves
// a signal unheard.
const QString kService = "org.freedesktop.portal.Desktop";
const QString kPath = "/org/freedesktop/portal/desktop";
const QString kInterface = "org.freedesktop.portal.GlobalShortcuts";
const QString kRegistryInterface = "org.freedesktop.host.portal.Registry";
const QString kRequestInterface = "org.freedesktop.portal.Request";
const QString kSessionInterface = "org.freedesktop.portal.Session";
// The portal answers its calls at once (the user's answer comes later as a
// Response); a portal that is started by the call needs a moment more.
constexpr int kCallTimeoutMs = 5000;

QDBusConnection Bus() { return QDBusConnection::sessionBus(); }

// QtDBus can marshal the struct and its list only after both are registered. The static
// initializer runs once however many portals are constructed.
void RegisterTypes() {
    static const bool registered = [] {
        qDBusRegisterMetaType<TShortcut>();
        qDBusRegisterMetaType<QList<TShortcut>>();
        return true;
    }();
    Q_UNUSED(registered);
}

// Handles may arrive as a D-Bus object path or as a string; reducing both to text lets them be
// compared with the stored FPendingRequest and FSessionHandle.
QString PathText(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>()) return value.value<QDBusObjectPath>().path();
    return value.toString();
}

// The request object a call with `token` answers on, as the portal names it.
QString RequestPath(const QString& token) {
    // The unique bus name loses its colon and its dots become underscores, since neither may stand
    // in an object path: ":1.42" with token "sumwright1" gives ".../request/1_42/sumwright1".
    QString sender = Bus().baseService().mid(1);
    sender.replace('.', '_');
    return kPath + "/request/" + sender + "/" + token;
}

// A Response signal's code (0 success, 1 cancelled by the user, 2 other) and results.
struct TResponse {
    // Starts as a failure, so a Response with fewer than two arguments, for which ResponseOf
    // returns the defaults, is never taken for success.
    uint Code = 2;
    QVariantMap Results;
};
TResponse ResponseOf(const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2) return {};
    return {arguments[0].toUInt(), qdbus_cast<QVariantMap>(arguments[1])};
}

QString RefusalText(uint code) {
    return code == 1 ? QString("The desktop's hotkey request was cancelled.")
                     : QString("The desktop did not bind the hotkey.");
}

}  // namespace

TGlobalShortcutsPortal::TGlobalShortcutsPortal(const QString& applicationId, QObject* parent)
    : QObject(parent), FApplicationId(applicationId) {
    RegisterTypes();
    // Both subscriptions last as long as the object and are independent of any session, so the
    // slots compare the session handle themselves.
    Bus().connect(kService, kPath, kInterface, "Activated", this, SLOT(OnActivated(QDBusMessage)));
    Bus().connect(kService, kPath, kInterface, "ShortcutsChanged", this, SLOT(OnShortcutsChanged(QDBusMessage)));
}

TGlobalShortcutsPortal::~TGlobalShortcutsPortal() { Unbind(); }

std::string TGlobalShortcutsPortal::KeyName(int virtualKey) {
    const unsigned keysym = VirtualKeyToKeysym(virtualKey);
    // Zero means the virtual key has no keysym, which is reported as an empty name, as is a keysym
    // that xkbcommon cannot name.
    if (keysym == 0) return {};
    char name[64];
    return xkb_keysym_get_name(keysym, name, sizeof name) > 0 ? std::string(name) : std::string();
}

// Reads the interface's version property merely to see whether a normal reply comes; the number
// itself is not used. The call blocks, for up to kCallTimeoutMs if the portal is slow to start.
bool TGlobalShortcutsPortal::Available() {
    if (!Bus().isConnected()) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, "org.freedesktop.DBus.Properties", "Get");
    call << kInterface << QString("version");
    return Bus().call(call, QDBus::Block, kCallTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

void TGlobalShortcutsPortal::RegisterApplication() {
    if (FRegistered) return;
    // Set before the outcome is known, so each object tries the registration once, even if it
    // fails. Bind goes on to CreateSession either way.
    FRegistered = true;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kRegistryInterface, "Register");
    call << FApplicationId << QVariantMap();
    const QDBusMessage reply = Bus().call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ErrorMessage) return;
    // Portals before 1.21 have no Registry; they take the session without it.
    if (reply.errorName() == "org.freedesktop.DBus.Error.UnknownMethod" ||
        reply.errorName() == "org.freedesktop.DBus.Error.UnknownInterface")
        return;
    emit Failed("The desktop did not register the program: " + reply.errorMessage());
}

// Counting up keeps tokens distinct within this object: a first Bind uses sumwright1 for the
// request and sumwright2 for the session, and BindShortcuts then uses sumwright3.
QString TGlobalShortcutsPortal::NextToken() { return QString("sumwright%1").arg(++FTokenCount); }

// Returns true when the portal accepted the call, which says nothing yet about the user's answer.
// On an error reply no Response will follow, so the subscription is removed, FPendingRequest
// cleared and Failed emitted.
bool TGlobalShortcutsPortal::CallWithResponse(const QString& method, const QList<QVariant>& arguments,
                                              const QString& token, const char* slot) {
    // Listening starts before the call, so that a quick answer is not missed.
    FPendingRequest = RequestPath(token);
    Bus().connect(kService, FPendingRequest, kRequestInterface, "Response", this, slot);
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    call.setArguments(arguments);
    const QDBusMessage reply = Bus().call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        Bus().disconnect(kService, FPendingRequest, kRequestInterface, "Response", this, slot);
        FPendingRequest.clear();
        emit Failed("The desktop did not bind the hotkey: " + reply.errorMessage());
        return false;
    }
    const QString answered = reply.arguments().isEmpty() ? QString() : PathText(reply.arguments().first());
    if (!answered.isEmpty() && answered != FPendingRequest) {
        // A portal that names its requests otherwise answers there.
        Bus().disconnect(kService, FPendingRequest, kRequestInterface, "Response", this, slot);
        FPendingRequest = answered;
        Bus().connect(kService, FPendingRequest, kRequestInterface, "Response", this, slot);
    }
    return true;
}

void TGlobalShortcutsPortal::Bind(const QString& trigger, const QString& description) {
    // Must come first: it closes the old session and clears FPendingRequest, so a late answer to
    // an earlier Bind no longer matches.
    Unbind();
    FTrigger = trigger;
    FDescription = description;
    RegisterApplication();
    // The same token must go into the options and to CallWithResponse, because the portal builds
    // the request path from handle_token and the listener is connected to that path.
    const QString token = NextToken();
    const QVariantMap options{{"handle_token", token}, {"session_handle_token", NextToken()}};
    CallWithResponse("CreateSession", {options}, token, SLOT(OnCreateSessionResponse(QDBusMessage)));
}

void TGlobalShortcutsPortal::OnCreateSessionResponse(const QDBusMessage& message) {
    // A Response already queued when its request was replaced or closed still arrives here; its
    // path differs from FPendingRequest and it is dropped.
    if (message.path() != FPendingRequest) return;
    Bus().disconnect(kService, FPendingRequest, kRequestInterface, "Response", this,
                     SLOT(OnCreateSessionResponse(QDBusMessage)));
    // Cleared before the next call, which sets its own pending request; a request answers once, so
    // its subscription has just been removed too.
    FPendingRequest.clear();
    const TResponse response = ResponseOf(message);
    if (response.Code != 0) {
        emit Failed(RefusalText(response.Code));
        return;
    }
    FSessionHandle = PathText(response.Results.value("session_handle"));
    const QList<TShortcut> shortcuts{{kShortcutId, {{"description", FDescription}, {"preferred_trigger", FTrigger}}}};
    const QString token = NextToken();
    CallWithResponse("BindShortcuts",
                     {QVariant::fromValue(QDBusObjectPath(FSessionHandle)), QVariant::fromValue(shortcuts), QString(),
                      QVariantMap{{"handle_token", token}}},
                     token, SLOT(OnBindResponse(QDBusMessage)));
}

void TGlobalShortcutsPortal::OnBindResponse(const QDBusMessage& message) {
    if (message.path() != FPendingRequest) return;
    Bus().disconnect(kService, FPendingRequest, kRequestInterface, "Response", this,
                     SLOT(OnBindResponse(QDBusMessage)));
    FPendingRequest.clear();
    const TResponse response = ResponseOf(message);
    if (response.Code != 0) {
        emit Failed(RefusalText(response.Code));
        return;
    }
    TakeShortcuts(response.Results.value("shortcuts"));
}

// Serves both the bind answer and later changes. A trigger text equal to FBoundTrigger emits
// nothing, so a ShortcutsChanged repeating what the Response said causes no second TriggerChanged.
// A list without kShortcutId changes nothing.
void TGlobalShortcutsPortal::TakeShortcuts(const QVariant& shortcuts) {
    for (const TShortcut& shortcut : qdbus_cast<QList<TShortcut>>(shortcuts)) {
        if (shortcut.Id != kShortcutId) continue;
        const QString trigger = shortcut.Properties.value("trigger_description").toString();
        if (trigger == FBoundTrigger) return;
        FBoundTrigger = trigger;
        emit TriggerChanged(trigger);
        return;
    }
}

void TGlobalShortcutsPortal::OnActivated(const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    // With no session open FSessionHandle is empty, and no press can belong to us.
    if (arguments.size() < 2 || FSessionHandle.isEmpty()) return;
    if (PathText(arguments[0]) == FSessionHandle && arguments[1].toString() == kShortcutId) emit Activated();
}

void TGlobalShortcutsPortal::OnShortcutsChanged(const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2 || PathText(arguments[0]) != FSessionHandle) return;
    TakeShortcuts(arguments[1]);
}

void TGlobalShortcutsPortal::Unbind() {
    if (!FPendingRequest.isEmpty()) {
        // Either step may be the one waiting, so both slots are disconnected; removing a
        // connection that was not made does no harm.
        Bus().disconnect(kService, FPendingRequest, kRequestInterface, "Response", this,
                         SLOT(OnCreateSessionResponse(QDBusMessage)));
        Bus().disconnect(kService, FPendingRequest, kRequestInterface, "Response", this,
                         SLOT(OnBindResponse(QDBusMessage)));
        Bus().send(QDBusMessage::createMethodCall(kService, FPendingRequest, kRequestInterface, "Close"));
        FPendingRequest.clear();
    }
    if (FSessionHandle.isEmpty()) return;
    // Sent without waiting for a reply, so neither rebinding nor the destructor blocks here.
    Bus().send(QDBusMessage::createMethodCall(kService, FSessionHandle, kSessionInterface, "Close"));
    FSessionHandle.clear();
    FBoundTrigger.clear();
}

}  // namespace sw
