// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program: one instance per user, the main window, and a clean close
// when the session ends. `sumwright --evaluate-clipboard` hands the running
// instance a press of its hotkey, for desktops where the program cannot grab
// the key itself (Wayland): their own shortcut settings run the command.
// On a Wayland session the window goes through XWayland when it can.

#include "app/startup/ApplicationTitle.h"
#include "app/startup/SettingsPlace.h"
#include "app/window/MainWindow.h"
#include "controls/ErrorReport.h"
#include "platform/ClipboardHandover.h"
#include "platform/DesktopOpener.h"
#include "platform/DisplayLoss.h"
#include "platform/Logging.h"
#include "platform/SessionEnd.h"
#include "platform/SessionPlatform.h"
#include "platform/SingleInstance.h"
#include "platform/Trace.h"
#include "util/Exception.h"
#include "util/StringUtils.h"
#include "util/Version.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

sw::TSettingsPlace SettingsPlace() {
    const sw::TSettingsPlace place = sw::ChooseSettingsPlace(
        sw::ExeDirectory(), sw::UserConfigDirectory(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
    // The configuration folder may not exist yet; a failure here shows up as
    // the store's error naming the file when it is written.
    QDir().mkpath(QString::fromStdString(place.SettingsDirectory));
    return place;
}

// Closes what is open, modal dialogs first, as the close box would. Nobody
// is there to answer a message box now: errors go to standard error.
void CloseForSessionEnd(sw::TfrmMain& window) {
    sw::Trace("session end: closing");
    sw::SetSessionEnding();
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (!modal->close()) break;
    }
    window.close();
}

constexpr const char* kEvaluateClipboard = "evaluate-clipboard";
// A clipboard manager fetches a result in a few milliseconds; one that is
// stuck must not keep the closed program alive.
constexpr std::chrono::milliseconds kClipboardHandoverLimit{300};

bool HasOption(int argc, char* argv[], const char* name) {
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] == '-' && argv[i][1] == '-' && std::strcmp(argv[i] + 2, name) == 0) return true;
    return false;
}

// A desktop's shortcut runs this with whatever display its session has, or
// none: the press only travels over the socket, so no GUI is made.
int HandToRunningInstance(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const sw::SingleInstance instance;
    if (instance.SendRequest(kEvaluateClipboard)) return 0;
    std::fprintf(stderr, "sumwright: no running instance to evaluate the clipboard\n");
    return 1;
}

// Qt reads QT_QPA_PLATFORM when the application is made.
void ChooseQtPlatform() {
    const std::string platform = sw::ChosenQtPlatform(sw::CurrentSessionEnvironment());
    if (!platform.empty()) ::setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Answered before any GUI is made, so that it needs no display.
    if (HasOption(argc, argv, "version")) {
        std::printf("sumwright %s\n%s", sw::kProgramVersion, sw::kLicenceNotice);
        return 0;
    }
    sw::InstallLogging();
    if (HasOption(argc, argv, kEvaluateClipboard)) return HandToRunningInstance(argc, argv);
    ChooseQtPlatform();
    QApplication application(argc, argv);
    QApplication::setApplicationName("Sumwright");
    // The menu entry's name: Wayland's app id and the X11 window class
    // ("Sumwright", the application name) tie the window to its icon.
    QApplication::setDesktopFileName("example.sumwright.Sumwright");

    sw::SingleInstance instance;
    if (!instance.Claim()) return 0;
    try {
        instance.Announce();
    } catch (const sw::Exception& error) {
        // Still usable; only a second start would no longer be refused.
        std::fprintf(stderr, "sumwright: %s\n", error.what());
    }

    try {
        sw::SetApplicationTitle(sw::kLoadingTitle);
        sw::TfrmMain frmMain(SettingsPlace());
        sw::SetApplicationTitle(sw::kRunningTitle);
        // The manual and other local files open through the window's opener,
        // which reports a failure in the status line.
        QDesktopServices::setUrlHandler("file", &frmMain.FileOpener(), "Open");
        instance.SetOnRequest([&frmMain](const std::string& request) {
            if (request == kEvaluateClipboard)
                QMetaObject::invokeMethod(&frmMain, &sw::TfrmMain::WMHotKey, Qt::QueuedConnection);
        });
        sw::OnDisplayLost([&frmMain] {
            sw::SetSessionEnding();
            frmMain.SaveStateNow();
        });
        sw::SessionEnd sessionEnd;
        QObject::connect(&sessionEnd, &sw::SessionEnd::Ended, &frmMain, [&frmMain] { CloseForSessionEnd(frmMain); });
        frmMain.show();
        const int status = QApplication::exec();
        QDesktopServices::unsetUrlHandler("file");
        sw::OnDisplayLost({});
        sw::HandClipboardOver(kClipboardHandoverLimit);
        return status;
    } catch (const sw::Exception& error) {
        sw::ReportApplicationError(QString::fromStdString(error.Message()));
        return 1;
    }
}
