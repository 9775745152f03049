// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// sumwright-hotkey-bench: how long the global hotkey takes, from the key
// press reaching the program to the result owned on the clipboard. The real
// window runs with the hotkey Ctrl+Alt+E; for each of 100 presses another
// program (xclip) owns the clipboard with a fresh expression, xdotool presses
// the key at the X server, and the time runs from the moment the key event
// reaches the grab's filter to the moment the program owns the result.
// Needs an X display (for instance xvfb-run -a), xclip and xdotool.

#include "app/startup/SettingsPlace.h"
#include "app/window/MainWindow.h"
#include "platform/GlobalHotkey.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPresses = 100;
constexpr int kWaitMs = 5000;

bool WaitUntil(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > kWaitMs) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Another program owns the clipboard with `text` once this returns true.
bool CopyElsewhere(const QString& text) {
    QProcess xclip;
    xclip.setStandardOutputFile(QProcess::nullDevice());
    xclip.setStandardErrorFile(QProcess::nullDevice());
    xclip.start("xclip", {"-selection", "clipboard"});
    xclip.write(text.toUtf8());
    xclip.closeWriteChannel();
    if (!xclip.waitForFinished(kWaitMs) || xclip.exitCode() != 0) return false;
    return WaitUntil([] { return !QApplication::clipboard()->ownsClipboard(); });
}

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

}  // namespace

int main(int argc, char* argv[]) {
    // The window records the program's path in the user's configuration at
    // its close; a bench run leaves the real one alone.
    QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", configuration.path().toUtf8());
    QApplication application(argc, argv);
    if (QApplication::platformName() != "xcb") {
        std::fprintf(stderr, "sumwright-hotkey-bench: needs an X display (try xvfb-run -a)\n");
        return 1;
    }
    QTemporaryDir directory;
    QFile settings(directory.filePath(sw::TSettingsPlace::kFileName));
    if (!settings.open(QIODevice::WriteOnly) || settings.write("[MainFormControls]\npmoShortcut.Tag=49221\n") < 0)
        return 1;
    settings.close();
    const std::string place = directory.path().toStdString() + "/";
    sw::TfrmMain window({place, place});
    window.show();
    auto* grab = window.findChild<sw::TGlobalHotkey*>();
    if (!grab || grab->RegisteredCode() == 0) {
        std::fprintf(stderr, "sumwright-hotkey-bench: Ctrl+Alt+E could not be grabbed\n");
        return 1;
    }

    Clock::time_point owned;
    QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, [&owned] {
        if (QApplication::clipboard()->ownsClipboard()) owned = Clock::now();
    });
    std::vector<double> times;
    for (int i = 0; i < kPresses; ++i) {
        const QString expected = QString::number(i + 3);
        if (!CopyElsewhere(QString::number(i) + "+3")) {
            std::fprintf(stderr, "sumwright-hotkey-bench: xclip did not take the clipboard\n");
            return 1;
        }
        owned = {};
        QProcess::execute("xdotool", {"key", "ctrl+alt+e"});
        if (!WaitUntil([&] { return owned != Clock::time_point{} && QApplication::clipboard()->text() == expected; })) {
            std::fprintf(stderr, "sumwright-hotkey-bench: press %d gave '%s'\n", i,
                         qPrintable(QApplication::clipboard()->text()));
            return 1;
        }
        times.push_back(Milliseconds(owned - grab->LastPressTime()));
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "hotkey press to result owned on the clipboard, %d presses: median %.2f ms, worst %.2f ms, "
        "best %.2f ms\n",
        kPresses, times[times.size() / 2], times.back(), times.front());
    return times[times.size() / 2] <= 10.0 ? 0 : 2;
}
