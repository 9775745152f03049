// The program: one instance per user, the main window, and a clean close
// when the session ends. `sumwright --evaluate-clipboard` hands the running
// instance a press of its hotkey, for desktops where the program cannot grab
// the key itself (Wayland): their own shortcut settings run the command.

#include "app/window/MainWindow.h"

#include "app/startup/ApplicationTitle.h"
#include "app/startup/SettingsPlace.h"
#include "controls/ErrorReport.h"
#include "platform/SessionEnd.h"
#include "platform/SingleInstance.h"
#include "util/Exception.h"
#include "util/StringUtils.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace {

sw::TSettingsPlace SettingsPlace() {
    const sw::TSettingsPlace place = sw::ChooseSettingsPlace(
        sw::ExeDirectory(), sw::UserConfigDirectory(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
    // The configuration folder may not exist yet; a failure here shows up as
    // the store's error naming the file when it is written.
    QDir().mkpath(QString::fromStdString(place.SettingsDirectory));
    return place;
}

// Closes what is open, modal dialogs first, as the close box would.
void CloseForSessionEnd(sw::TfrmMain& window) {
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (!modal->close()) break;
    }
    window.close();
}

constexpr const char* kEvaluateClipboard = "evaluate-clipboard";

int HandToRunningInstance(const sw::SingleInstance& instance) {
    if (instance.SendRequest(kEvaluateClipboard)) return 0;
    std::fprintf(stderr, "sumwright: no running instance to evaluate the clipboard\n");
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Sumwright");
    // The menu entry's name: Wayland's app id and the X11 window class
    // ("Sumwright", the application name) tie the window to its icon.
    QApplication::setDesktopFileName("example.sumwright.Sumwright");

    sw::SingleInstance instance;
    if (QApplication::arguments().contains(QString("--") + kEvaluateClipboard)) return HandToRunningInstance(instance);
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
        instance.SetOnRequest([&frmMain](const std::string& request) {
            if (request == kEvaluateClipboard)
                QMetaObject::invokeMethod(&frmMain, &sw::TfrmMain::WMHotKey, Qt::QueuedConnection);
        });
        sw::SessionEnd sessionEnd;
        QObject::connect(&sessionEnd, &sw::SessionEnd::Ended, &frmMain, [&frmMain] { CloseForSessionEnd(frmMain); });
        frmMain.show();
        return QApplication::exec();
    } catch (const sw::Exception& error) {
        sw::ReportApplicationError(QString::fromStdString(error.Message()));
        return 1;
    }
}
