// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TDesktopOpener: opens local files (the manual) with the desktop's opener,
// xdg-open, and says when that failed: xdg-open not installed, or ended with
// an error because no program takes the file (no browser). Qt's own way
// starts xdg-open and forgets it, so such a failure reached only standard
// error. Registered as the application's handler of file URLs
// (QDesktopServices::setUrlHandler with the slot Open).

#include <QObject>
#include <QString>
#include <QUrl>

namespace sw {

class TDesktopOpener : public QObject {
    Q_OBJECT

public:
    explicit TDesktopOpener(QObject* parent = nullptr);
    // The opener run for each file: "xdg-open" from PATH unless told otherwise.
    void SetProgram(const QString& program) { FProgram = program; }

public slots:
    void Open(const QUrl& url);

signals:
    // `url` could not be opened; `reason` says why, for the user.
    void OpenFailed(const QUrl& url, const QString& reason);

private:
    QString FProgram = QStringLiteral("xdg-open");
};

}  // namespace sw
