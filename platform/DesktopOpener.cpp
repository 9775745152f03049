// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopOpener.h"

#include <QProcess>

namespace sw {

TDesktopOpener::TDesktopOpener(QObject* parent) : QObject(parent) {}

void TDesktopOpener::Open(const QUrl& url) {
    auto* process = new QProcess(this);
    // Through a shell that waits for the opener in the background: xdg-open
    // may run the browser in the foreground until it is closed, and ending
    // this program ends the shell (QProcess kills its child) but not them.
    process->setProgram(QStringLiteral("/bin/sh"));
    process->setArguments({QStringLiteral("-c"), QStringLiteral("\"$0\" \"$1\" & wait $!"), FProgram,
                           url.isLocalFile() ? url.toLocalFile() : url.toString()});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this, [this, process, url](int exitCode, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status != QProcess::NormalExit)
            emit OpenFailed(url, FProgram + " ended abnormally");
        else if (exitCode == 127)
            emit OpenFailed(url, FProgram + " is not installed");
        else if (exitCode != 0)
            emit OpenFailed(
                url, "no program opens it (" + FProgram + " ended with status " + QString::number(exitCode) + ")");
    });
    connect(process, &QProcess::errorOccurred, this, [this, process, url](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        process->deleteLater();
        emit OpenFailed(url, "/bin/sh cannot be started");
    });
    process->start();
}

}  // namespace sw
