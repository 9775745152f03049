// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The menus' icons: none before a menu first opens, then the desktop theme's
// icon or, on a desktop whose theme lacks it, a picture painted in code at
// the pixel ratio it is shown at.
#include "app/window/MainWindow.h"
#include "controls/MenuIcons.h"
#include "controls/MenuPictures.h"

#include "WindowTest.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace sw {
namespace {

// The items with an icon, and the freedesktop name each asks the theme for.
const struct {
    const char* menu;
    const char* item;
    const char* themeName;
} kIconItems[] = {
    {"pumMain", "pmoFont", "preferences-desktop-font"},
    {"pumMain", "pmoEdtUndo", "edit-undo"},
    {"pumMain", "pmoEdtCut", "edit-cut"},
    {"pumMain", "pmoEdtCopy", "edit-copy"},
    {"pumMain", "pmoEdtPaste", "edit-paste"},
    {"pumMain", "pmoEdtSelectAll", "edit-select-all"},
    {"pumMain", "pmoCBPaste", "insert-text"},
    {"pumMain", "pmoCBAdd", "list-add"},
    {"pumMain", "pmoCBDelete", "list-remove"},
    {"pumMain", "pmoShortcut", "preferences-desktop-keyboard-shortcuts"},
    {"pumMain", "pmoVars", "document-properties"},
    {"pumMain", "pmoHelp", "help-contents"},
    {"pumMain", "pmoAbout", "help-about"},
    {"pumTray", "mniEvalClip", "accessories-calculator"},
    {"pumTray", "mniClose", "application-exit"},
    {"pumTray", "mniRestore", "view-restore"},
    {"pumVars", "pmoAdd", "list-add"},
    {"pumVars", "pmoEdit", "document-properties"},
    {"pumVars", "pmoDelete", "list-remove"},
};

// Pixels that are not fully transparent.
int InkedPixels(const QImage& image) {
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 0;
    return inked;
}

// An icon theme with no icons at all, so that every icon is a painted one.
class MenuIconsTest : public test::TWindowTest {
protected:
    void SetUp() override {
        TWindowTest::SetUp();
        FPreviousTheme = QIcon::themeName();
        FPreviousPaths = QIcon::themeSearchPaths();
        QIcon::setThemeSearchPaths({FEmptyThemes.path()});
        QIcon::setThemeName("no-such-theme");
        Start();
        QTest::keyClick(Find<QWidget>("edtInput"), Qt::Key_F2);  // makes pumVars
    }
    void TearDown() override {
        QIcon::setThemeSearchPaths(FPreviousPaths);
        QIcon::setThemeName(FPreviousTheme);
        TWindowTest::TearDown();
    }

    QTemporaryDir FEmptyThemes;
    QString FPreviousTheme;
    QStringList FPreviousPaths;
};

TEST_F(MenuIconsTest, IconsComeWithTheFirstOpeningOfEachMenu) {
    for (const auto& row : kIconItems) EXPECT_TRUE(Item(row.item)->icon().isNull()) << row.item << " before opening";
    for (const char* menu : {"pumMain", "pumTray", "pumVars"}) emit Find<QMenu>(menu)->aboutToShow();
    for (const auto& row : kIconItems) {
        const QIcon icon = Item(row.item)->icon();
        ASSERT_FALSE(icon.isNull()) << row.item;
        const QImage expected = PaintMenuPicture(row.themeName, 16, 2.0).toImage();
        ASSERT_FALSE(expected.isNull()) << row.themeName << " has no painted picture";
        const QImage shown = icon.pixmap(QSize(16, 16), 2.0).toImage();
        EXPECT_EQ(shown.size(), QSize(32, 32)) << row.item << ": painted for scale 2, not enlarged";
        EXPECT_EQ(shown.convertToFormat(expected.format()), expected) << row.item << " shows " << row.themeName;
    }
    for (const char* plain : {"pmoCatPage", "pmoDecimal", "mniDec", "pmoTop"})
        EXPECT_TRUE(Item(plain)->icon().isNull()) << plain << " has no icon";
}

TEST(MenuPictures, EveryPictureIsInkedAndCrispAtScaleTwo) {
    for (const auto& row : kIconItems) {
        const QPixmap single = PaintMenuPicture(row.themeName, 16, 1.0);
        const QPixmap twice = PaintMenuPicture(row.themeName, 16, 2.0);
        ASSERT_EQ(single.size(), QSize(16, 16)) << row.themeName;
        ASSERT_EQ(twice.size(), QSize(32, 32)) << row.themeName;
        EXPECT_EQ(twice.devicePixelRatio(), 2.0);
        EXPECT_GT(InkedPixels(single.toImage()), 10) << row.themeName;
        // Painted afresh at 32 pixels, not the 16-pixel picture enlarged.
        const QImage enlarged = single.toImage().scaled(32, 32);
        EXPECT_NE(twice.toImage().convertToFormat(enlarged.format()), enlarged) << row.themeName;
    }
    EXPECT_TRUE(PaintMenuPicture("no-such-icon", 16, 1.0).isNull());
}

}  // namespace
}  // namespace sw
