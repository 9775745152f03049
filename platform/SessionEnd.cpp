// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SessionEnd.h"

#include "util/Exception.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace sw {
namespace {

// Carries termination signals from the signal handler to the Qt event loop through a pipe whose
// ends both sides share in pipeFds. OnSignal writes the signal's number, the notifier wakes the
// event loop, and ReadPipe emits Ended for each byte it finds. The pipe must exist before the
// handlers go in.
constexpr std::array kSessionSignals{SIGTERM, SIGHUP, SIGINT};

// Read end and write end of the self-pipe; -1 while no SessionEnd exists.
int pipeFds[2] = {-1, -1};

void OnSignal(int signalNumber) {
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a pending end; losing this byte loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(pipeFds[1], &number, 1);
    // The handler may interrupt code that has yet to look at its own errno, which write can
    // change.
    errno = savedErrno;
}

void SetHandler(int signalNumber, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(signalNumber, &action, nullptr) != 0)
        throw Exception(std::string("Cannot handle signal ") + strsignal(signalNumber));
}

}  // namespace

SessionEnd::SessionEnd(QObject* parent) : QObject(parent) {
    if (pipeFds[0] != -1) throw Exception("Session end signals are already handled");
    if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        throw Exception(std::string("Cannot create the signal pipe: ") + std::strerror(errno));
    FNotifier = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &SessionEnd::ReadPipe);
    for (int signalNumber : kSessionSignals) SetHandler(signalNumber, OnSignal);
}

SessionEnd::~SessionEnd() {
    // Handlers go first, so that none writes to a descriptor already closed below.
    for (int signalNumber : kSessionSignals) ::signal(signalNumber, SIG_DFL);
    // Deleted here rather than by QObject's child cleanup, which would come only after its
    // descriptor is closed.
    delete FNotifier;
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    pipeFds[0] = pipeFds[1] = -1;
}

void SessionEnd::ReadPipe() {
    // The read end does not block: an empty pipe gives -1 and ends the loop.
    unsigned char number = 0;
    while (::read(pipeFds[0], &number, 1) == 1) emit Ended(number);
}

}  // namespace sw
