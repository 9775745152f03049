// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SingleInstance.h"

#include "platform/Trace.h"
#include "util/Exception.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace sw {
namespace {

constexpr int kConnectWaitMs = 1000;
constexpr std::chrono::milliseconds kLockRetry{10};

QString InstanceDirectory(const QString& directory) {
    if (!directory.isEmpty()) return directory;
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

// The socket address of `path`; false when the path does not fit.
bool SocketAddress(const QString& path, sockaddr_un& address) {
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    return true;
}

// A plain Unix domain socket, where QLocalServer would bring the whole
// network library (and Kerberos and proxy support) into every start.
int ListeningSocket(const QString& path, std::string& error) {
    sockaddr_un address;
    if (!SocketAddress(path, address)) {
        error = "the socket path is too long";
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        error = std::strerror(errno);
        return -1;
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(address.sun_path, S_IRWXU) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

SingleInstance::SingleInstance(const QString& directory)
    : FLockPath(QDir(InstanceDirectory(directory)).filePath("SIM_Sumwright:Sumwright.lock")),
      FServerName(QDir(InstanceDirectory(directory)).filePath("Sumwright.instance")) {}

SingleInstance::~SingleInstance() {
    ReleaseLock();
    if (FServerFd < 0) return;
    FServerNotifier.reset();
    ::close(FServerFd);
    QFile::remove(FServerName);
}

bool SingleInstance::Claim(std::chrono::milliseconds wait) {
    if (!TakeLock(wait)) return false;
    if (InstanceRunning()) {
        ReleaseLock();
        return false;
    }
    return true;
}

void SingleInstance::Announce() {
    // A socket file left by an instance that crashed would make listening
    // fail; nobody answers on it (Claim asked), so it can go.
    QFile::remove(FServerName);
    std::string error;
    FServerFd = ListeningSocket(FServerName, error);
    ReleaseLock();
    if (FServerFd < 0) throw Exception("Cannot listen on " + FServerName.toStdString() + ": " + error);
    // A later start only needs to connect; the running instance stays as it is.
    FServerNotifier = std::make_unique<QSocketNotifier>(FServerFd, QSocketNotifier::Read);
    QObject::connect(FServerNotifier.get(), &QSocketNotifier::activated, FServerNotifier.get(),
                     [this] { AnswerStarts(); });
}

bool SingleInstance::TakeLock(std::chrono::milliseconds wait) {
    // The file stays: removing it while another start waits on it would let a
    // third start lock a new file beside them.
    const int fd = ::open(QFile::encodeName(FLockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    const auto giveUp = std::chrono::steady_clock::now() + wait;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= giveUp) {
            ::close(fd);
            return false;
        }
        std::this_thread::sleep_for(kLockRetry);
    }
    FLockFd = fd;
    return true;
}

void SingleInstance::ReleaseLock() {
    if (FLockFd < 0) return;
    ::close(FLockFd);  // closing the file releases the lock
    FLockFd = -1;
}

void SingleInstance::AnswerStarts() {
    int connection = -1;
    while ((connection = ::accept4(FServerFd, nullptr, nullptr, SOCK_CLOEXEC)) >= 0) {
        // A start that only asks whether we run closes without a word; one
        // with a request writes it at once. A start that writes nothing
        // cannot hold the window for longer than the wait.
        const timeval wait{0, int(kRequestWait.count()) * 1000};
        ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        std::string request(kMaxRequest, '\0');
        const ssize_t size = ::recv(connection, request.data(), request.size(), MSG_WAITALL);
        ::close(connection);
        request.resize(size > 0 ? std::size_t(size) : 0);
        request = request.substr(0, request.find('\n'));
        Trace("start answered: ", request.empty() ? "no request" : request);
        if (!request.empty() && FOnRequest) FOnRequest(request);
    }
}

int SingleInstance::Connect() const {
    sockaddr_un address;
    if (!SocketAddress(FServerName, address)) return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // Connecting waits only while the instance's queue of starts is full.
    const timeval wait{kConnectWaitMs / 1000, (kConnectWaitMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool SingleInstance::InstanceRunning() const {
    const int fd = Connect();
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool SingleInstance::SendRequest(const std::string& request) const {
    const int fd = Connect();
    if (fd < 0) return false;
    const std::string line = request.substr(0, kMaxRequest - 1) + "\n";
    const bool sent = ::send(fd, line.data(), line.size(), MSG_NOSIGNAL) == ssize_t(line.size());
    ::close(fd);
    return sent;
}

}  // namespace sw
