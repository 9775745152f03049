// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The splash and the About box: shaped windows of our own pictures.
#include "app/startup/About.h"
#include "app/startup/ApplicationTitle.h"
#include "app/startup/Loading.h"
#include "app/startup/Pictures.h"
#include "controls/HyperLink.h"
#include "util/StringUtils.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace sw {
namespace {

// Drives the real splash and About windows and reads back their labels, masks and state. The
// splash is a single shared window: ShowLoading creates it or refills the one that is up,
// LoadingWindow gives it or null, and HideLoading takes it down. It would outlast a test, so each
// test that shows it must hide it again. The application title is shared in the same way and
// reaches a splash already on screen. The About box is an ordinary local object that closes by
// rejecting.
TEST(LoadingTest, ShowAndHide) {
    // A splash left over from another test would make the checks below look at the wrong window.
    ASSERT_EQ(LoadingWindow(), nullptr);
    ShowLoading("Sumwright", "2.3b", CalculatorPicture(), false);
    TfrmLoading* splash = LoadingWindow();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), QSize(240, 80));
    EXPECT_EQ(splash->Title(), "Sumwright 2.3b");
    EXPECT_EQ(splash->findChild<QLabel*>("lblLoading")->text(), "Loading...");
    EXPECT_EQ(splash->geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));

    ShowLoading("Other", "1", CalculatorPicture(), true);
    EXPECT_EQ(LoadingWindow(), splash) << "at most one splash";
    EXPECT_EQ(splash->Title(), "Other 1");

    HideLoading();
    EXPECT_EQ(LoadingWindow(), nullptr);
    // Hiding without a splash must do nothing, so callers need not know whether one is up.
    HideLoading();
    EXPECT_EQ(LoadingWindow(), nullptr);
}

// A title set before the splash exists is picked up when it is shown; one set later is passed on
// to the open window.
TEST(LoadingTest, ApplicationTitleWhileLoadingAndAfter) {
    SetApplicationTitle(kLoadingTitle);
    ShowLoading("Sumwright", "2.3b", CalculatorPicture(), false);
    EXPECT_EQ(LoadingWindow()->windowTitle(), "Sumwright Loading...");
    SetApplicationTitle(kRunningTitle);
    EXPECT_EQ(LoadingWindow()->windowTitle(), "Sumwright") << "a splash still up is retitled";
    EXPECT_EQ(ApplicationTitle(), "Sumwright");
    HideLoading();
}

// The last pixel of the 240x80 window is (239, 79). The middle of the top edge is still inside, so
// the mask takes away the corners and not a whole border.
TEST(LoadingTest, CornersAreCutOut) {
    ShowLoading("Sumwright", "2.3b", CalculatorPicture(), false);
    const QRegion mask = LoadingWindow()->mask();
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_FALSE(mask.contains(QPoint(239, 79)));
    EXPECT_TRUE(mask.contains(QPoint(120, 40)));
    EXPECT_TRUE(mask.contains(QPoint(120, 0)));
    HideLoading();
}

TEST(LoadingTest, OpaquePictureFillsItsSquare) {
    const QPixmap picture = CalculatorPicture();
    // Without a transparent corner in the source, the alpha of 255 below would prove nothing about
    // the filling.
    ASSERT_EQ(picture.toImage().pixelColor(0, 0).alpha(), 0) << "the picture itself is transparent around";
    TfrmLoading splash;
    splash.SetPicture(picture, false);
    EXPECT_EQ(splash.findChild<QLabel*>("imgPicture")->pixmap().toImage().pixelColor(0, 0).alpha(), 255);
    // The same label is set again, so the flag must take effect on every call and not just the
    // first.
    splash.SetPicture(picture, true);
    EXPECT_EQ(splash.findChild<QLabel*>("imgPicture")->pixmap().toImage().pixelColor(0, 0).alpha(), 0);
}

TEST(AboutTest, ShowsNameVersionPictureAndCredits) {
    TfrmAbout about("Sumwright", "2.3b", CalculatorPicture());
    EXPECT_EQ(about.ProductText(), "Sumwright Version 2.3b");
    EXPECT_FALSE(about.findChild<QLabel*>("imgPicture")->pixmap().isNull());
    EXPECT_FALSE(about.findChild<QLabel*>("lblCredits")->text().isEmpty());
    EXPECT_EQ(about.findChild<QLabel*>("lblLicence")->text(), "Free software under the licence GPL-3.0-or-later.");
    // The build puts the manual beside this test program, as beside the calculator.
    const QString manual = QString::fromStdString(ExeDirectory()) + "manual.html";
    // ExeDirectory ends with its separator, which is why the file name can be appended directly.
    EXPECT_EQ(about.HelpLink()->URL(), QUrl::fromLocalFile(manual).toString());
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(about.size(), QSize(TfrmAbout::kWidth, TfrmAbout::kHeight));
    EXPECT_FALSE(about.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(about.mask().contains(QPoint(TfrmAbout::kWidth / 2, TfrmAbout::kHeight / 2)));
}

TEST(AboutTest, EscapeCloses) {
    TfrmAbout about("Sumwright", "2.3b", CalculatorPicture());
    // The box has to be visible first, or the last check would hold without anything having
    // closed.
    about.show();
    QSignalSpy rejected(&about, &QDialog::rejected);
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_FALSE(about.isVisible());
}

TEST(AboutTest, ClosePictureCloses) {
    TfrmAbout about("Sumwright", "2.3b", CalculatorPicture());
    about.show();
    QSignalSpy rejected(&about, &QDialog::rejected);
    auto* closePicture = about.findChild<QLabel*>("imgClose");
    ASSERT_NE(closePicture, nullptr);
    // The click below is sent straight to the label and would succeed even under a cut-away part,
    // so the mask needs a check of its own.
    EXPECT_TRUE(about.mask().contains(closePicture->geometry().center())) << "the close picture is not cut away";
    // Only the left button closes; the spy shows that the right one was ignored.
    QTest::mouseClick(closePicture, Qt::RightButton);
    EXPECT_EQ(rejected.count(), 0);
    QTest::mouseClick(closePicture, Qt::LeftButton);
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_FALSE(about.isVisible());
}

}  // namespace
}  // namespace sw
