// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hotkey through the desktop's portal (org.freedesktop.portal.
// GlobalShortcuts) on Wayland desktops, where no program may grab a key:
// the desktop binds the key for us and tells us when it is pressed.
// Bind opens a session that names the shortcut at once (the form Plasma
// 5.27 binds), then asks for it again with BindShortcuts (the form later
// hosts bind). A binding counts only when one of the portal's answers lists
// our shortcut with a trigger: then Bound carries the desktop's text for
// it. An answer without it, an error, or a session the desktop closes is
// Lost. Every call is asynchronous, through proxies that qdbusxml2cpp makes
// from the portal's own interface files; nothing here waits for the bus.

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <string>

class QDBusObjectPath;
class QDBusPendingCall;
class TPortalGlobalShortcutsProxy;
class TPortalRequestProxy;
class TPortalSessionProxy;

namespace sw {
// The portal's shortcut lists, a(sa{sv}): each shortcut's id and its
// properties ("description", "preferred_trigger" when asked for,
// "trigger_description" when the desktop answers), as the interface files
// name the type.
using TPortalShortcuts = QList<QPair<QString, QVariantMap>>;

class TGlobalShortcutsPortal : public QObject {
    Q_OBJECT

public:
    // The id under which the desktop lists our shortcut.
    static constexpr const char* kShortcutId = "evaluate-clipboard";

    // `applicationId` is the installed desktop file's id, which portals
    // from 1.21 on require before a session: it is registered first where
    // the host Registry interface exists.
    explicit TGlobalShortcutsPortal(const QString& applicationId, QObject* parent = nullptr);
    ~TGlobalShortcutsPortal() override;

    // The xkb keysym name of a virtual key ("e", "F5", "Return"), "" for none.
    static std::string KeyName(int virtualKey);
    // Binds `trigger` (the portal's trigger form, "CTRL+ALT+E") in a new
    // session, in place of any binding so far. When the desktop closes that
    // session, a new one is asked for.
    void Bind(const QString& trigger, const QString& description);
    // Closes the session, and the binding with it; nothing when none is open.
    void Unbind();
    // The desktop's text for the trigger it confirmed, "" while none is.
    QString BoundTrigger() const { return FBoundTrigger; }

signals:
    void Activated();
    // The desktop confirmed the shortcut, or changed its trigger.
    void Bound(const QString& trigger);
    // No binding (any more): `message` says why, for the log.
    void Lost(const QString& message);

private:
    void FindPortal();
    void AskForOwner(bool started);
    void StartPortal();
    void ForgetPortal();
    void CreateSession();
    void BindShortcuts();
    void ListShortcuts();
    // Sends a call that answers through a Request object (the one its
    // `token` names, listened to before the call so no answer is missed);
    // `onResponse` gets the answer's code and results.
    using TResponseHandler = void (TGlobalShortcutsPortal::*)(uint code, const QVariantMap& results);
    void CallWithRequest(const QString& token, const QDBusPendingCall& call, TResponseHandler onResponse);
    void OnRequestResponse(uint code, const QVariantMap& results);
    void OnCreateSessionResponse(uint code, const QVariantMap& results);
    void OnBindResponse(uint code, const QVariantMap& results);
    void OnListResponse(uint code, const QVariantMap& results);
    void OnActivated(const QDBusObjectPath& session, const QString& shortcutId, qulonglong timestamp,
                     const QVariantMap& options);
    void OnShortcutsChanged(const QDBusObjectPath& session, const TPortalShortcuts& shortcuts);
    void OnSessionClosed();
    // Takes the trigger the answer's list gives our shortcut; true when it has one.
    bool TakeShortcuts(const TPortalShortcuts& shortcuts);
    void Lose(const QString& message);
    void CloseSession();
    QString NextToken();

    QString FApplicationId;
    QString FOwner;  // the portal's unique name on the bus
    QString FTrigger;
    QString FDescription;
    QString FSessionHandle;
    QString FBoundTrigger;
    std::unique_ptr<TPortalGlobalShortcutsProxy> FPortal;
    std::unique_ptr<TPortalRequestProxy> FRequest;
    std::unique_ptr<TPortalSessionProxy> FSession;
    TResponseHandler FOnResponse = nullptr;
    int FTokenCount = 0;
    int FReopenCount = 0;
    bool FRegistered = false;
};

}  // namespace sw
