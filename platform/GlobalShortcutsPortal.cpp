// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GlobalShortcutsPortal.h"

#include "platform/Logging.h"
#include "util/KeySyms.h"

// Made by qdbusxml2cpp in the build folder.
#include "PortalProxyGlobalShortcuts.h"
#include "PortalProxyRequest.h"
#include "PortalProxySession.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>

#include <utility>
#include <xkbcommon/xkbcommon.h>

namespace sw {
namespace {

const QString kService = "org.freedesktop.portal.Desktop";
const QString kPath = "/org/freedesktop/portal/desktop";
// A portal that is started by the first call needs a moment; one that never
// answers a call costs no more than this, and the hotkey goes another way.
constexpr int kCallTimeoutMs = 5000;
// A desktop that closes each new session at once is not asked forever.
constexpr int kMostReopens = 3;
constexpr int kReopenDelayMs = 1000;

QDBusConnection Bus() { return QDBusConnection::sessionBus(); }

// The request object a call with `token` answers on, as the portal names it.
QString RequestPath(const QString& token) {
    // The unique bus name loses its colon and its dots become underscores, since neither may stand
    // in an object path: ":1.42" with token "sumwright1" gives ".../request/1_42/sumwright1".
    QString sender = Bus().baseService().mid(1);
    sender.replace('.', '_');
    return kPath + "/request/" + sender + "/" + token;
}

QString RefusalText(uint code) {
    return code == 1 ? QString("the desktop's hotkey request was cancelled")
                     : QString("the desktop refused the hotkey (answer %1)").arg(code);
}

// The portal's session handle comes as a text in the results; some portals send an object path.
QString PathText(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>()) return value.value<QDBusObjectPath>().path();
    return value.toString();
}

TPortalShortcuts ShortcutsOf(const QVariantMap& results) {
    const QVariant value = results.value("shortcuts");
    if (!value.isValid()) return {};
    return qdbus_cast<TPortalShortcuts>(value);
}

}  // namespace

TGlobalShortcutsPortal::TGlobalShortcutsPortal(const QString& applicationId, QObject* parent)
    : QObject(parent), FApplicationId(applicationId) {
    static const bool registered = [] {
        qDBusRegisterMetaType<TPortalShortcuts::value_type>();
        qDBusRegisterMetaType<TPortalShortcuts>();
        return true;
    }();
    Q_UNUSED(registered);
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

// Counting up keeps tokens distinct within this object: a first Bind uses sumwright1 for the
// request and sumwright2 for the session, and BindShortcuts then uses sumwright3.
QString TGlobalShortcutsPortal::NextToken() { return QString("sumwright%1").arg(++FTokenCount); }

void TGlobalShortcutsPortal::Bind(const QString& trigger, const QString& description) {
    Unbind();
    FTrigger = trigger;
    FDescription = description;
    FReopenCount = 0;
    if (FPortal)
        CreateSession();
    else
        FindPortal();
}

void TGlobalShortcutsPortal::FindPortal() {
    if (!Bus().isConnected()) {
        Lose("there is no session bus");
        return;
    }
    AskForOwner(false);
}

void TGlobalShortcutsPortal::AskForOwner(bool started) {
    // The proxies name the portal by its unique name, which the bus gives
    // at once, so that making them asks the bus nothing; a portal that is
    // not running yet is started by the bus first.
    auto* owner = new QDBusPendingCallWatcher(Bus().interface()->asyncCall("GetNameOwner", kService), this);
    connect(owner, &QDBusPendingCallWatcher::finished, this, [this, started](QDBusPendingCallWatcher* answer) {
        answer->deleteLater();
        const QDBusPendingReply<QString> reply = *answer;
        if (FTrigger.isEmpty()) return;  // unbound meanwhile
        if (reply.isError() && !started) {
            StartPortal();
            return;
        }
        if (reply.isError()) {
            Lose("the desktop portal did not start: " + reply.error().message());
            return;
        }
        FOwner = reply.value();
        FPortal = std::make_unique<TPortalGlobalShortcutsProxy>(FOwner, kPath, Bus());
        FPortal->setTimeout(kCallTimeoutMs);
        CreateSession();
    });
}

void TGlobalShortcutsPortal::StartPortal() {
    auto* started = new QDBusPendingCallWatcher(Bus().interface()->asyncCall("StartServiceByName", kService, 0u), this);
    connect(started, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        if (FTrigger.isEmpty()) return;
        if (call->isError()) {
            Lose("there is no desktop portal: " + call->error().message());
            return;
        }
        AskForOwner(true);
    });
}

void TGlobalShortcutsPortal::CreateSession() {
    if (!FRegistered) {
        // Portals from 1.21 on know the program only once it is registered;
        // older ones have no Registry, and their error is only logged. The
        // call goes first, and the portal answers calls in order. Debian's
        // interface files have no Registry, so its message is made here.
        FRegistered = true;
        QDBusMessage call =
            QDBusMessage::createMethodCall(FOwner, kPath, "org.freedesktop.host.portal.Registry", "Register");
        call << FApplicationId << QVariantMap();
        auto* watcher = new QDBusPendingCallWatcher(Bus().asyncCall(call, kCallTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            if (finished->isError())
                qCDebug(lcPortal) << "no Registry:" << finished->error().name() << finished->error().message();
        });
    }
    const QString token = NextToken();
    // Plasma 5.27 binds only the shortcuts named here; BindShortcuts follows for later hosts.
    const TPortalShortcuts shortcuts{{kShortcutId, {{"description", FDescription}, {"preferred_trigger", FTrigger}}}};
    const QVariantMap options{
        {"handle_token", token}, {"session_handle_token", NextToken()}, {"shortcuts", QVariant::fromValue(shortcuts)}};
    CallWithRequest(token, FPortal->CreateSession(options), &TGlobalShortcutsPortal::OnCreateSessionResponse);
}

void TGlobalShortcutsPortal::CallWithRequest(const QString& token, const QDBusPendingCall& call,
                                             TResponseHandler onResponse) {
    // The Request proxy is made with the path the portal will use, before
    // the call returns, so that a quick Response is heard.
    FOnResponse = onResponse;
    FRequest = std::make_unique<TPortalRequestProxy>(FOwner, RequestPath(token), Bus());
    connect(FRequest.get(), &TPortalRequestProxy::Response, this, &TGlobalShortcutsPortal::OnRequestResponse);
    auto* watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, expected = FRequest.get()](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                if (FRequest.get() != expected) return;  // a later call replaced this one
                const QDBusPendingReply<QDBusObjectPath> reply = *finished;
                if (reply.isError()) {
                    FRequest.reset();
                    if (reply.error().type() == QDBusError::ServiceUnknown) ForgetPortal();
                    Lose("the portal failed: " + reply.error().message());
                    return;
                }
                const QString answered = reply.value().path();
                if (answered.isEmpty() || answered == FRequest->path()) return;
                // A portal that names its requests otherwise answers there.
                FRequest = std::make_unique<TPortalRequestProxy>(FOwner, answered, Bus());
                connect(FRequest.get(), &TPortalRequestProxy::Response, this,
                        &TGlobalShortcutsPortal::OnRequestResponse);
            });
}

void TGlobalShortcutsPortal::OnRequestResponse(uint code, const QVariantMap& results) {
    // Only the request that is current answers; the proxy goes after the slot returns.
    if (!FRequest || sender() != FRequest.get()) return;
    FRequest.release()->deleteLater();
    const TResponseHandler handler = std::exchange(FOnResponse, nullptr);
    if (handler) (this->*handler)(code, results);
}

void TGlobalShortcutsPortal::OnCreateSessionResponse(uint code, const QVariantMap& results) {
    if (code != 0) {
        Lose(RefusalText(code));
        return;
    }
    FSessionHandle = PathText(results.value("session_handle"));
    if (FSessionHandle.isEmpty()) {
        Lose("the portal opened no session");
        return;
    }
    // The portal's signals are listened to once a session exists: connected
    // while the program was still starting (before its event loop ran),
    // Qt's relay of the proxy's signals stayed silent.
    connect(FPortal.get(), &TPortalGlobalShortcutsProxy::Activated, this, &TGlobalShortcutsPortal::OnActivated,
            Qt::UniqueConnection);
    connect(FPortal.get(), &TPortalGlobalShortcutsProxy::ShortcutsChanged, this,
            &TGlobalShortcutsPortal::OnShortcutsChanged, Qt::UniqueConnection);
    FSession = std::make_unique<TPortalSessionProxy>(FOwner, FSessionHandle, Bus());
    connect(FSession.get(), &TPortalSessionProxy::Closed, this, &TGlobalShortcutsPortal::OnSessionClosed);
    TakeShortcuts(ShortcutsOf(results));
    BindShortcuts();
}

void TGlobalShortcutsPortal::BindShortcuts() {
    const QString token = NextToken();
    const TPortalShortcuts shortcuts{{kShortcutId, {{"description", FDescription}, {"preferred_trigger", FTrigger}}}};
    CallWithRequest(token,
                    FPortal->BindShortcuts(QDBusObjectPath(FSessionHandle), shortcuts, QString(),
                                           QVariantMap{{"handle_token", token}}),
                    &TGlobalShortcutsPortal::OnBindResponse);
}

void TGlobalShortcutsPortal::OnBindResponse(uint code, const QVariantMap& results) {
    if (code != 0) {
        if (FBoundTrigger.isEmpty()) Lose(RefusalText(code));
        return;
    }
    if (TakeShortcuts(ShortcutsOf(results)) || !FBoundTrigger.isEmpty()) return;
    // Plasma 5.27 answers BindShortcuts with an empty list, though the
    // session's shortcuts are bound: the list says for sure.
    ListShortcuts();
}

void TGlobalShortcutsPortal::ListShortcuts() {
    const QString token = NextToken();
    CallWithRequest(token,
                    FPortal->ListShortcuts(QDBusObjectPath(FSessionHandle), QVariantMap{{"handle_token", token}}),
                    &TGlobalShortcutsPortal::OnListResponse);
}

void TGlobalShortcutsPortal::OnListResponse(uint code, const QVariantMap& results) {
    if (code != 0) {
        if (FBoundTrigger.isEmpty()) Lose(RefusalText(code));
        return;
    }
    if (!TakeShortcuts(ShortcutsOf(results)) && FBoundTrigger.isEmpty())
        Lose("the desktop's answers list no trigger for the hotkey");
}

bool TGlobalShortcutsPortal::TakeShortcuts(const TPortalShortcuts& shortcuts) {
    for (const auto& [id, properties] : shortcuts) {
        if (id != kShortcutId) continue;
        const QString trigger = properties.value("trigger_description").toString();
        if (trigger.isEmpty()) return false;
        FReopenCount = 0;
        if (trigger != FBoundTrigger) {
            FBoundTrigger = trigger;
            qCInfo(lcPortal) << "bound by the desktop:" << trigger;
            emit Bound(trigger);
        }
        return true;
    }
    return false;
}

void TGlobalShortcutsPortal::OnActivated(const QDBusObjectPath& session, const QString& shortcutId, qulonglong,
                                         const QVariantMap&) {
    if (!FSessionHandle.isEmpty() && session.path() == FSessionHandle && shortcutId == kShortcutId) emit Activated();
}

void TGlobalShortcutsPortal::OnShortcutsChanged(const QDBusObjectPath& session, const TPortalShortcuts& shortcuts) {
    if (FSessionHandle.isEmpty() || session.path() != FSessionHandle) return;
    if (!TakeShortcuts(shortcuts) && !FBoundTrigger.isEmpty()) Lose("the desktop let go of the hotkey");
}

void TGlobalShortcutsPortal::OnSessionClosed() {
    FSession.release()->deleteLater();
    FSessionHandle.clear();
    Lose("the desktop closed the hotkey's session");
    if (++FReopenCount > kMostReopens) return;
    QTimer::singleShot(kReopenDelayMs, this, [this] {
        if (FSessionHandle.isEmpty() && !FRequest && !FTrigger.isEmpty()) FindPortal();
    });
}

void TGlobalShortcutsPortal::ForgetPortal() {
    FPortal.reset();
    FOwner.clear();
}

void TGlobalShortcutsPortal::Lose(const QString& message) {
    qCWarning(lcPortal).noquote() << message;
    FBoundTrigger.clear();
    emit Lost(message);
}

void TGlobalShortcutsPortal::CloseSession() {
    if (FSession) FSession->Close();  // answered or not, the session is gone for us
    FSession.reset();
    FSessionHandle.clear();
}

void TGlobalShortcutsPortal::Unbind() {
    if (FRequest) FRequest->Close();
    FRequest.reset();
    FOnResponse = nullptr;
    CloseSession();
    FTrigger.clear();
    FBoundTrigger.clear();
}

}  // namespace sw
