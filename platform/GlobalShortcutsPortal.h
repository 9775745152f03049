#pragma once
// The hotkey through the desktop's portal (org.freedesktop.portal.
// GlobalShortcuts) on Wayland desktops, where no program may grab a key:
// the desktop binds the key for us and tells us when it is pressed. Bind
// opens a session and binds the one shortcut with the chosen combination as
// its preferred trigger; the desktop may bind another key, which arrives
// through TriggerChanged. Every call answers later, through the portal's
// Request objects, so nothing here waits for the user to confirm.

#include <QDBusMessage>
#include <QObject>
#include <QString>

#include <string>

namespace sw {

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

    // True when the session bus has a desktop portal with GlobalShortcuts.
    static bool Available();
    // The xkb keysym name of a virtual key ("e", "F5", "Return"), "" for none.
    static std::string KeyName(int virtualKey);
    // Binds `trigger` (the portal's trigger form, "CTRL+ALT+E") in
    // a new session, in place of any binding so far.
    void Bind(const QString& trigger, const QString& description);
    // Closes the session, and the binding with it; nothing when none is open.
    void Unbind();
    // The desktop's text for the trigger it bound, "" until it says.
    QString BoundTrigger() const { return FBoundTrigger; }

signals:
    void Activated();
    void TriggerChanged(const QString& trigger);
    // The portal refused or failed; `message` says what for the user.
    void Failed(const QString& message);

private slots:
    void OnCreateSessionResponse(const QDBusMessage& message);
    void OnBindResponse(const QDBusMessage& message);
    void OnActivated(const QDBusMessage& message);
    void OnShortcutsChanged(const QDBusMessage& message);

private:
    void RegisterApplication();
    // Calls `method` of the GlobalShortcuts interface, whose answer comes as
    // a Response on the request named by `token`, to `slot`.
    bool CallWithResponse(const QString& method, const QList<QVariant>& arguments, const QString& token,
                          const char* slot);
    QString NextToken();
    void TakeShortcuts(const QVariant& shortcuts);

    QString FApplicationId;
    QString FTrigger;
    QString FDescription;
    QString FSessionHandle;
    QString FBoundTrigger;
    QString FPendingRequest;
    int FTokenCount = 0;
    bool FRegistered = false;
};

}  // namespace sw
