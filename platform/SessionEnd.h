// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of the user's session as Linux tells it: SIGTERM, SIGHUP or SIGINT.
// The signal handler only writes the signal's number into a pipe; a socket
// notifier reads it on the GUI thread and emits Ended there, where closing
// windows and saving files is safe.

#include <QObject>

class QSocketNotifier;

namespace sw {

class SessionEnd : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; at most one SessionEnd may exist at a time.
    explicit SessionEnd(QObject* parent = nullptr);
    // Puts the default handlers back.
    ~SessionEnd() override;

signals:
    void Ended(int signalNumber);

private:
    void ReadPipe();

    QSocketNotifier* FNotifier = nullptr;
};

}  // namespace sw
