// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the splash and the About box on the screen and saves what the X
// server shows of each as PNG, at device pixels: how they look at a
// QT_SCALE_FACTOR. sw_picture_sheet <splash.png> <about.png>
#include "app/startup/About.h"
#include "app/startup/Loading.h"
#include "app/startup/Pictures.h"
#include "util/Version.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

bool SaveWindowArea(const QWidget& window, const QString& file) {
    // grabWindow takes logical coordinates and returns device pixels.
    const QRect area = window.frameGeometry();
    return window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(file, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: sw_picture_sheet <splash.png> <about.png>\n");
        return 2;
    }
    sw::ShowLoading("Sumwright", sw::kProgramVersion, sw::CalculatorPicture(), true);
    sw::LoadingWindow()->move(10, 250);  // apart, also on a small scaled screen
    sw::TfrmAbout about("Sumwright", sw::kProgramVersion, sw::CalculatorPicture());
    about.move(10, 10);
    about.show();
    int status = 0;
    QTimer::singleShot(700, [&] {
        if (!SaveWindowArea(*sw::LoadingWindow(), QString::fromLocal8Bit(argv[1])) ||
            !SaveWindowArea(about, QString::fromLocal8Bit(argv[2])))
            status = 1;
        QApplication::exit(status);
    });
    return QApplication::exec();
}
