#include "platform/SingleInstance.h"

#include "util/Exception.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace sw {
namespace {

constexpr int kConnectWaitMs = 1000;

QString InstanceDirectory(const QString& directory)
{
    if (!directory.isEmpty())
        return directory;
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

}  // namespace

SingleInstance::SingleInstance(const QString& directory)
    : lockPath_(QDir(InstanceDirectory(directory)).filePath("SIM_Sumwright:Sumwright.lock")),
      serverName_(QDir(InstanceDirectory(directory)).filePath("Sumwright.instance")),
      lock_(lockPath_)
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::Claim(std::chrono::milliseconds wait)
{
    if (!lock_.tryLock(static_cast<int>(wait.count())))
        return false;
    if (InstanceRunning()) {
        lock_.unlock();
        return false;
    }
    return true;
}

void SingleInstance::Announce()
{
    // A socket file left by an instance that crashed would make listen fail;
    // nobody answers on it (Claim asked), so it can go.
    QLocalServer::removeServer(serverName_);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const bool listening = server_->listen(serverName_);
    const QString error = server_->errorString();
    lock_.unlock();
    if (!listening)
        throw Exception("Cannot listen on " + serverName_.toStdString() + ": " + error.toStdString());
    // A later start only needs to connect; the running instance stays as it is.
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [server = server_.get()] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromServer();
        }
    });
}

bool SingleInstance::InstanceRunning() const
{
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    return socket.waitForConnected(kConnectWaitMs);
}

}  // namespace sw
