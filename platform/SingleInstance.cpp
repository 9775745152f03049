#include "platform/SingleInstance.h"

#include "util/Exception.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace sw {
namespace {

constexpr int kConnectWaitMs = 1000;

QString InstanceDirectory(const QString& directory)
{
    if (!directory.isEmpty())
        return directory;
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

// The socket address of `path`; false when the path does not fit.
bool SocketAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || static_cast<std::size_t>(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    return true;
}

// A plain Unix domain socket, where QLocalServer would bring the whole
// network library (and Kerberos and proxy support) into every start.
int ListeningSocket(const QString& path, std::string& error)
{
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
      FServerName(QDir(InstanceDirectory(directory)).filePath("Sumwright.instance")),
      FLock(FLockPath)
{
}

SingleInstance::~SingleInstance()
{
    if (FServerFd < 0)
        return;
    FServerNotifier.reset();
    ::close(FServerFd);
    QFile::remove(FServerName);
}

bool SingleInstance::Claim(std::chrono::milliseconds wait)
{
    if (!FLock.tryLock(static_cast<int>(wait.count())))
        return false;
    if (InstanceRunning()) {
        FLock.unlock();
        return false;
    }
    return true;
}

void SingleInstance::Announce()
{
    // A socket file left by an instance that crashed would make listening
    // fail; nobody answers on it (Claim asked), so it can go.
    QFile::remove(FServerName);
    std::string error;
    FServerFd = ListeningSocket(FServerName, error);
    FLock.unlock();
    if (FServerFd < 0)
        throw Exception("Cannot listen on " + FServerName.toStdString() + ": " + error);
    // A later start only needs to connect; the running instance stays as it is.
    FServerNotifier = std::make_unique<QSocketNotifier>(FServerFd, QSocketNotifier::Read);
    QObject::connect(FServerNotifier.get(), &QSocketNotifier::activated, FServerNotifier.get(),
                     [this] { AnswerStarts(); });
}

void SingleInstance::AnswerStarts()
{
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
        if (!request.empty() && FOnRequest)
            FOnRequest(request);
    }
}

int SingleInstance::Connect() const
{
    sockaddr_un address;
    if (!SocketAddress(FServerName, address))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // Connecting waits only while the instance's queue of starts is full.
    const timeval wait{kConnectWaitMs / 1000, (kConnectWaitMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool SingleInstance::InstanceRunning() const
{
    const int fd = Connect();
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool SingleInstance::SendRequest(const std::string& request) const
{
    const int fd = Connect();
    if (fd < 0)
        return false;
    const std::string line = request.substr(0, kMaxRequest - 1) + "\n";
    const bool sent = ::send(fd, line.data(), line.size(), MSG_NOSIGNAL) == ssize_t(line.size());
    ::close(fd);
    return sent;
}

}  // namespace sw
