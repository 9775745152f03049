// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of the X screen as PNG: sw_screen_grab <file> [x y width height].
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    // The program name counts too: 2 means a file alone, 6 a file and four numbers. Wrong usage
    // exits with 2, later failures with 1.
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "usage: sw_screen_grab <file.png> [x y width height]\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "sw_screen_grab: no screen\n");
        return 1;
    }
    // Window 0 stands for the whole desktop. atoi turns text that is no number into 0.
    const QPixmap picture = argc == 6 ? screen->grabWindow(0, std::atoi(argv[2]), std::atoi(argv[3]),
                                                           std::atoi(argv[4]), std::atoi(argv[5]))
                                      : screen->grabWindow(0);
    // The format is fixed, so the file is PNG whatever its extension.
    if (!picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "sw_screen_grab: cannot save %s\n", argv[1]);
        return 1;
    }
    return 0;
}
