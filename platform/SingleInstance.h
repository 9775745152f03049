// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running instance per user. A start takes a lock file while it decides,
// then asks whether an instance already listens on the per-user local server;
// the instance that goes on running starts listening before it lets go of the
// lock, so two starts racing each other cannot both run. A start may also
// hand the running instance a one-line request (`sumwright
// --evaluate-clipboard`), which arrives through OnRequest. The lock is flock()
// on the lock file: the kernel lets go of it however the process ends, and
// taking it writes nothing (QLockFile writes its owner into the file and waits
// for the disk, up to 20 ms on a busy one, in every start).

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

namespace sw {

class SingleInstance {
public:
    static constexpr std::chrono::milliseconds kLockWait{10000};
    // The longest request a start may send, and how long the running
    // instance waits for it once the start has connected.
    static constexpr std::size_t kMaxRequest = 64;
    static constexpr std::chrono::milliseconds kRequestWait{200};
    using RequestHandler = std::function<void(const std::string& request)>;

    // `directory` holds the lock file and the server's socket; empty means the
    // user's runtime directory, which makes both per user.
    explicit SingleInstance(const QString& directory = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process may run: the lock came within `wait` and no
    // instance answered. The lock is then held until Announce; otherwise it is
    // already released.
    bool Claim(std::chrono::milliseconds wait = kLockWait);
    // Starts listening so that later starts find this instance, then releases
    // the lock. Raises sw::Exception when the server cannot listen.
    void Announce();
    // True when an instance listens on the server (this one included).
    bool InstanceRunning() const;
    // Sends `request` (one line, at most kMaxRequest bytes) to the running
    // instance; false when none listens.
    bool SendRequest(const std::string& request) const;
    // Where the requests of later starts go, on the GUI thread.
    void SetOnRequest(RequestHandler handler) { FOnRequest = std::move(handler); }

    QString LockPath() const { return FLockPath; }
    QString ServerName() const { return FServerName; }

private:
    // Takes every waiting connection, reads its request if it sends one
    // and closes it.
    void AnswerStarts();
    // A connected socket to the running instance, -1 when none listens.
    int Connect() const;
    // Takes the lock, trying until `wait` has passed; false when it did not come.
    bool TakeLock(std::chrono::milliseconds wait);
    void ReleaseLock();

    QString FLockPath;
    QString FServerName;
    // The open lock file while this process holds the lock, -1 otherwise.
    int FLockFd = -1;
    // The listening Unix domain socket at FServerName, -1 before Announce.
    int FServerFd = -1;
    std::unique_ptr<QSocketNotifier> FServerNotifier;
    RequestHandler FOnRequest;
};

}  // namespace sw
