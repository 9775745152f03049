// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The on-screen keypad in the main window, through real mouse events that
// pass the window system's path (enter and leave, the implicit grab of a
// pressed button, double-clicks): the keys, their pictures, clicks and
// double-clicks on the input line, and the View menu's Keypad item. And the
// keypad controller on its own: pictures painted only when shown, sharp at
// every pixel ratio.
#include "app/keypad/Keypad.h"
#include "app/keypad/KeypadPictures.h"
#include "app/window/MainWindow.h"
#include "controls/Edit.h"
#include "controls/Image.h"
#include "controls/Memo.h"
#include "controls/Panels.h"

#include "WindowTest.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace sw {
namespace {

// Tests the keypad first inside a started main window and then as bare parts. The fixture starts
// the window, and its helpers send mouse events to the native window at mapped points, so that Qt
// itself picks the key that gets them; the tests then read the key's picture name and Tag, the
// input line and the results. The plain tests build TKeypad or TKeypadPictures without a main
// window and measure the painted pixels with the small functions between them. Two of those,
// Contrast and LowestSignRow, work on Luminance.
class KeypadTest : public test::TWindowTest {
protected:
    void SetUp() override {
        TWindowTest::SetUp();
        Start();
        // Events queued by the start are handled before the focus is set, so that none of them
        // comes in between the test's own steps.
        QApplication::processEvents();
        Input()->setFocus();
    }

    TQelImage* Key(const char* name) const { return Find<TQelImage>(name); }
    // Asked for anew at each call, so it is also right after a Stop and Start. A widget has no
    // window handle before its native window exists, so this needs a started window.
    QWindow* Window() const { return FWindow->windowHandle(); }
    // A point of `control` in the window's coordinates, its centre by default.
    QPoint At(QWidget* control, QPoint local = {-1, -1}) const {
        // The point (-1, -1) stands for "no point given", because (0, 0) is a real corner. For a
        // key of 25 by 25 the centre is (12, 12).
        return control->mapTo(FWindow.get(), local == QPoint(-1, -1) ? control->rect().center() : local);
    }
    void Click(const char* name) { QTest::mouseClick(Window(), Qt::LeftButton, {}, At(Key(name))); }
    void DoubleClick(const char* name) { QTest::mouseDClick(Window(), Qt::LeftButton, {}, At(Key(name))); }
    void SetInput(const QString& text, int caret) {
        Input()->setText(text);
        // The caret comes second, because setText moves it to the end of the new text.
        Input()->setCursorPosition(caret);
    }
};

TEST_F(KeypadTest, SeventeenKeysWithTheirNamesPlacesAndHints) {
    // The panel is a grid of 25-pixel cells, 4 across and 5 down. Of its 20 cells kpA, kpE and kp0
    // take two each, which leaves the 17 keys counted at the end.
    auto* keys = Find<TQelPanelS>("pnlKeys");
    EXPECT_EQ(keys->geometry(), QRect(1, 1, 100, 125)) << "inside the right-hand panel's bevel";
    const struct {
        const char* name;
        const char* tag;
        QRect place;
        const char* hint;
    } rows[] = {
        {"kpB", "KPB", {0, 0, 25, 25}, "Backspace, Clear All"},
        {"kpS", "KPS", {75, 0, 25, 25}, "Subtract, Left Sep."},
        {"kpA", "KPA", {75, 25, 25, 50}, "Add, Right Sep."},
        {"kpE", "KPE", {75, 75, 25, 50}, "Calculate"},
        {"kp0", "KP0", {0, 100, 50, 25}, ""},
        {"kpP", "KPP", {50, 100, 25, 25}, ""},
        {"kp5", "KP5", {25, 50, 25, 25}, ""},
    };
    for (const auto& row : rows) {
        TQelImage* key = Key(row.name);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->parentWidget(), keys) << row.name;
        EXPECT_EQ(key->TagText(), row.tag);
        EXPECT_EQ(key->geometry(), row.place) << row.name;
        EXPECT_EQ(key->toolTip(), row.hint);
        EXPECT_EQ(key->cursor().shape(), Qt::PointingHandCursor) << row.name;
        // A picture's name is the key's tag text and a letter for its state: U for up, O for over,
        // D for down. Here "KPB" gives "KPBU".
        EXPECT_EQ(key->PictureName(), QString(row.tag) + "U") << "ResetKeypadImages at start-up";
        // Tag is 1 while the left button holds the key down and 0 otherwise.
        EXPECT_EQ(key->Tag(), 0);
    }
    EXPECT_EQ(keys->findChildren<TQelImage*>().size(), 17);
}

TEST_F(KeypadTest, RightClickShowsNoMenu) {
    auto* pumNothing = Find<QMenu>("pumNothing");
    ASSERT_NE(pumNothing, nullptr);
    EXPECT_TRUE(pumNothing->isEmpty());
    for (QWidget* control : {Control("pnlKeys"), Control("kp7"), Control("kpE")}) {
        // Under this policy Qt emits customContextMenuRequested and ends the request there, so it
        // does not go on to a menu of the parent.
        EXPECT_EQ(control->contextMenuPolicy(), Qt::CustomContextMenu) << control->objectName().toStdString();
        QTest::mouseClick(Window(), Qt::RightButton, {}, At(control, {3, 3}));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << control->objectName().toStdString();
    }
    EXPECT_EQ(Key("kp7")->Tag(), 0) << "the right button presses no key";
}

TEST_F(KeypadTest, SevenTimesSixAndCalculateTwice) {
    Click("kp7");
    Click("kpM");
    Click("kp6");
    EXPECT_EQ(Input()->text(), "7*6");
    EXPECT_EQ(Input()->cursorPosition(), 3);
    Click("kpE");
    EXPECT_EQ(Results(), QStringList({"42"}));
    // The first evaluation leaves the expression in the line, which is what lets a second one
    // follow on the same text.
    EXPECT_EQ(Input()->text(), "7*6");
    EXPECT_EQ(Input()->cursorPosition(), 3);
    EXPECT_FALSE(Input()->hasSelectedText()) << "the caret at the end, nothing selected";
    Click("kpE");
    EXPECT_EQ(Input()->text(), "42");
    // The second evaluation puts the result in the line but adds no entry, so 7*6 is listed once.
    EXPECT_EQ(Entries(), QStringList({"7*6"}));
}

// Calculate has no double-click meaning of its own: both halves evaluate, with the same outcome as
// two single clicks. The first lists 5 as the result of 2+3, the second puts 5 in the line.
TEST_F(KeypadTest, DoubleClickOnCalculateEvaluatesTwice) {
    SetInput("2+3", 3);
    DoubleClick("kpE");
    EXPECT_EQ(Results(), QStringList({"5"}));
    EXPECT_EQ(Entries(), QStringList({"2+3"}));
    EXPECT_EQ(Input()->text(), "5") << "the second evaluation shows the result";
    EXPECT_FALSE(Input()->hasSelectedText());
    EXPECT_EQ(Input()->cursorPosition(), 1);
}

// A double-click reaches the key as a click and then a double-click, and each row gives the text
// after both. On kp7 they add up, so "1" becomes "177". On the other keys only the double-click's
// own effect is left: kpM turns "2" into "2^" with no multiplication sign remaining.
TEST_F(KeypadTest, DoubleClicksEditTheInputAtTheCaret) {
    const struct {
        const char* key;
        const char* text;
        int caret;
        const char* expected;
        int expectedCaret;
    } rows[] = {
        {"kpA", "12", 2, "(12)", 4}, {"kpA", "12", 1, "1)2", 2}, {"kpS", "12", 1, "1(2", 2}, {"kpM", "2", 1, "2^", 2},
        {"kpD", "7", 1, "7%", 2},    {"kp7", "1", 1, "177", 3},  {"kpP", "1", 1, "1.", 2},   {"kpB", "123", 2, "", 0},
    };
    for (const auto& row : rows) {
        SetInput(row.text, row.caret);
        DoubleClick(row.key);
        EXPECT_EQ(Input()->text(), row.expected) << row.key << " on " << row.text;
        EXPECT_EQ(Input()->cursorPosition(), row.expectedCaret) << row.key << " on " << row.text;
    }
}

TEST_F(KeypadTest, BackspaceDeletesTheSelectionOrTheCharacterBeforeTheCaret) {
    SetInput("12345", 5);
    // setSelection takes a start and a length, so this selects "23". Deleting it leaves "145" with
    // the caret at 1, where the selection began, and the next click then removes the "1".
    Input()->setSelection(1, 2);
    Click("kpB");
    EXPECT_EQ(Input()->text(), "145");
    EXPECT_EQ(Input()->cursorPosition(), 1);
    Click("kpB");
    EXPECT_EQ(Input()->text(), "45");
    Click("kpB");
    EXPECT_EQ(Input()->text(), "45") << "at caret 0 nothing changes";
    EXPECT_EQ(Input()->cursorPosition(), 0);
}

TEST_F(KeypadTest, PicturesFollowTheMouse) {
    TQelImage* key = Key("kp5");
    int enters = 0;
    QObject::connect(key, &TQelImage::OnMouseEnter, [&] { ++enters; });
    // The pointer comes in from outside the key, which makes this the one entry counted below.
    QTest::mouseMove(Window(), At(key, {3, 3}));
    EXPECT_EQ(key->PictureName(), "KP5O");
    QTest::mouseMove(Window(), At(key, {12, 12}));
    QTest::mouseMove(Window(), At(key, {20, 20}));
    EXPECT_EQ(enters, 1) << "once, however often the mouse moves inside";
    QTest::mousePress(Window(), Qt::LeftButton, {}, At(key, {20, 20}));
    EXPECT_EQ(key->PictureName(), "KP5D");
    EXPECT_EQ(key->Tag(), 1);
    // Released inside the key, the press becomes a click and types 5. The key goes to the up
    // picture, not the over one, although the pointer still rests on it, and MouseIn is false
    // until the mouse moves again.
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, At(key, {20, 20}));
    EXPECT_EQ(key->PictureName(), "KP5U");
    EXPECT_EQ(key->Tag(), 0);
    EXPECT_FALSE(key->MouseIn());
    EXPECT_EQ(Input()->text(), "5");
    QTest::mouseMove(Window(), At(key, {12, 12}));
    EXPECT_EQ(key->PictureName(), "KP5O") << "the next movement brings the over picture back";
    QTest::mouseMove(Window(), At(Control("memRes")));
    EXPECT_EQ(key->PictureName(), "KP5U");
    EXPECT_FALSE(key->MouseIn());
}

TEST_F(KeypadTest, PressMoveOffAndReleaseElsewhereLeavesTheKeyUp) {
    TQelImage* key = Key("kp8");
    QTest::mouseMove(Window(), At(key));
    QTest::mousePress(Window(), Qt::LeftButton, {}, At(key));
    // Checked with ASSERT, since all that follows is about a key that is held down.
    ASSERT_EQ(key->PictureName(), "KP8D");
    QTest::mouseMove(Window(), At(Key("kp9")));
    EXPECT_EQ(key->PictureName(), "KP8D") << "held down, the key stays pressed";
    EXPECT_EQ(Key("kp9")->PictureName(), "KP9U") << "the pressed key keeps the mouse";
    QTest::mouseMove(Window(), At(Control("memRes")));
    // The grab sends this release to kp8 although the pointer is over memRes. That brings the key
    // back up, and because the point lies outside the key no click follows.
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, At(Control("memRes")));
    EXPECT_EQ(key->PictureName(), "KP8U");
    EXPECT_EQ(key->Tag(), 0);
    EXPECT_EQ(Input()->text(), "") << "released elsewhere: no click";
}

TEST_F(KeypadTest, OtherButtonsChangeNothing) {
    TQelImage* key = Key("kp4");
    QTest::mouseMove(Window(), At(key));
    // The over picture is the starting state of both rounds, so the first button must also leave
    // it in place for the second.
    ASSERT_EQ(key->PictureName(), "KP4O");
    for (Qt::MouseButton button : {Qt::MiddleButton, Qt::RightButton}) {
        QTest::mousePress(Window(), button, {}, At(key));
        EXPECT_EQ(key->PictureName(), "KP4O");
        EXPECT_EQ(key->Tag(), 0);
        QTest::mouseRelease(Window(), button, {}, At(key));
        // A left release would have put the key to its up picture; other buttons leave it at over.
        EXPECT_EQ(key->PictureName(), "KP4O");
        QTest::mouseDClick(Window(), button, {}, At(key));
    }
    EXPECT_EQ(Input()->text(), "");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(KeypadTest, ViewMenuHidesAndShowsTheKeypadAndTheChoiceIsSaved) {
    QAction* item = Item("pmoKeypad");
    item->trigger();
    EXPECT_FALSE(item->isChecked());
    // isVisible also counts the parents, so a key reads as hidden when the panel around it is.
    EXPECT_FALSE(Key("kp7")->isVisible());
    Stop();
    // The settings are read after Stop, so this is what the ended run left for the next one.
    EXPECT_TRUE(FDir.ReadSettings().contains("pnlKeys.Visible=False")) << FDir.ReadSettings().toStdString();

    Start();
    // The menu item is looked up again, because the pointer taken above belongs to the window of
    // the first run.
    EXPECT_FALSE(Item("pmoKeypad")->isChecked());
    EXPECT_FALSE(Key("kp7")->isVisible());
    Item("pmoKeypad")->trigger();
    EXPECT_TRUE(Key("kp7")->isVisible());
    Click("kp7");
    EXPECT_EQ(Input()->text(), "7") << "keys work after the keypad comes back";
    Stop();
    EXPECT_TRUE(FDir.ReadSettings().contains("pnlKeys.Visible=True"));
}

// ---- The controller and its pictures on their own ----

TEST(KeypadPictures, PaintedOnlyWhenShownAndKeptPerRatio) {
    TQelPanelS keys;
    QLineEdit input;
    TKeypad keypad(keys, input);
    // This gives the keys the names of their up pictures, and painting waits until a key is drawn.
    keypad.ResetKeypadImages();
    EXPECT_EQ(keypad.Pictures().PaintedCount(), 0) << "nothing painted before the keypad is drawn";
    // A grab draws only what lies within the widget, so the panel must be large enough for all 17
    // keys.
    keys.resize(100, 125);
    (void)keys.grab();
    EXPECT_EQ(keypad.Pictures().PaintedCount(), 17) << "the up pictures";
    (void)keys.grab();
    EXPECT_EQ(keypad.Pictures().PaintedCount(), 17) << "kept";
    keypad.KPMouseEnter(keypad.Key("kp3"));
    (void)keys.grab();
    // Only the over picture of kp3 is new; the other 16 keys draw the pictures they already have.
    EXPECT_EQ(keypad.Pictures().PaintedCount(), 18);
}

TEST(KeypadPictures, FiftyOnePicturesAtEveryRatio) {
    TKeypadPictures pictures;
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        // A set for each ratio holds a hash of each picture's pixels. Two equal pictures would
        // share one entry, so 17 keys in 3 states must give 51.
        std::set<std::size_t> distinct;
        for (const TKeypadKey& key : kKeypadKeys) {
            for (TKeyPicture state : {TKeyPicture::Up, TKeyPicture::Over, TKeyPicture::Down}) {
                const QString name = QString::fromStdString(PictureName(key, state));
                const QPixmap picture = pictures.Picture(name, ratio);
                ASSERT_FALSE(picture.isNull()) << name.toStdString();
                EXPECT_EQ(picture.devicePixelRatio(), ratio);
                // As many pixels as the device shows, each painted for it.
                EXPECT_EQ(picture.width(), int(std::ceil(PictureWidth(key) * ratio))) << name.toStdString();
                // Sizes are rounded up: a side of 25 at ratio 1.5 is 37.5 and needs 38 pixels.
                EXPECT_EQ(picture.height(), int(std::ceil(PictureHeight(key) * ratio))) << name.toStdString();
                const QImage image = picture.toImage();
                distinct.insert(qHashBits(image.constBits(), std::size_t(image.sizeInBytes())));
            }
        }
        EXPECT_EQ(distinct.size(), 51u) << ratio;
        // An unknown key (X) and an unknown state (Q) both give a null pixmap.
        EXPECT_TRUE(pictures.Picture("KPXU", ratio).isNull());
        EXPECT_TRUE(pictures.Picture("KP7Q", ratio).isNull());
    }
    // 51 pictures at 3 ratios make 153, so each ratio is painted separately and the failed
    // requests do not count.
    EXPECT_EQ(pictures.PaintedCount(), 153);
}

// A bar of the minus sign ends sharply at every ratio: down its middle column
// each pixel is face or sign, none a blend of the two, as a picture scaled up
// from fewer pixels would have.
TEST(KeypadPictures, EdgesLandOnWholeDevicePixels) {
    TKeypadPictures pictures;
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        const QImage minus = pictures.Picture("KPSU", ratio).toImage();
        int sign = 0;
        int blended = 0;
        // Only the middle half of the height is read, which keeps the key's border out of the
        // count.
        for (int y = minus.height() / 4; y < minus.height() * 3 / 4; ++y) {
            const int green = QColor(minus.pixel(minus.width() / 2, y)).green();
            sign += green > 150;
            // Green alone tells the two apart: above 150 is sign, up to 95 is face, and what lies
            // between is a blend.
            blended += green > 95 && green <= 150;
        }
        // The bar is two units thick, which makes 2, 3 and 4 rows at the ratios 1, 1.5 and 2.
        EXPECT_EQ(sign, std::lround(2 * ratio)) << ratio;
        EXPECT_EQ(blended, 0) << ratio;
    }
}

// The share of pixels in which two pictures differ clearly.
double Difference(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            // The channel differences are added up, so a pixel off by 20 in each channel gives 60
            // and does not count yet, while 61 does. Both pictures must have the same size, since
            // b is read at the places of a.
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 60)
                ++differing;
        }
    return double(differing) / (a.width() * a.height());
}

// The relative luminance of an sRGB colour, from 0 (black) to 1 (white).
double Luminance(QRgb pixel) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        // The sRGB curve is straight near black and a power above it: channel 10 (0.039) takes the
        // first branch, 11 (0.043) the second.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white comes out as 1.
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

// The contrast ratio of the brightest and the darkest pixel in the middle of
// the picture, the sign against its face: 4.5 is the usual least for text.
double Contrast(const QImage& image) {
    // The limits start at the opposite ends of the range, so the first pixel sets both.
    double low = 1;
    double high = 0;
    for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y)
        for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x) {
            low = std::min(low, Luminance(image.pixel(x, y)));
            high = std::max(high, Luminance(image.pixel(x, y)));
        }
    // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21, and a picture
    // of one colour gives 1.
    return (high + 0.05) / (low + 0.05);
}

TEST(KeypadPictures, UpOverAndPressedToldApartAndSignsStandOut) {
    TKeypadPictures pictures;
    for (const TKeypadKey& key : kKeypadKeys) {
        const QString tag = key.TagText;
        const QImage up = pictures.Picture(tag + "U", 1).toImage();
        const QImage over = pictures.Picture(tag + "O", 1).toImage();
        const QImage down = pictures.Picture(tag + "D", 1).toImage();
        // More than half of the pixels must change, so a different sign or border alone would not
        // do: the face has to change too.
        EXPECT_GT(Difference(up, over), 0.5) << key.Name;
        EXPECT_GT(Difference(up, down), 0.5) << key.Name;
        EXPECT_GT(Difference(over, down), 0.5) << key.Name;
        for (const QString& name : {tag + "U", tag + "O", tag + "D"})
            for (const qreal ratio : {1.0, 2.0})
                EXPECT_GT(Contrast(pictures.Picture(name, ratio).toImage()), 4.5)
                    << name.toStdString() << " at " << ratio << ": the sign against its face";
    }
}

// The lowest row of the picture where the sign's light ink is.
int LowestSignRow(const QImage& image) {
    // The search runs upwards from the bottom, so the first light pixel met decides. A picture
    // without any gives -1.
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (Luminance(image.pixel(x, y)) > 0.6) return y;
    return -1;
}

TEST_F(KeypadTest, PointKeyShowsTheDecimalCommaItTypes) {
    const QImage point = Key("kpP")->grab().toImage();
    // Without this check a point with no ink (-1) would let a comma ending in row 1 pass the
    // comparison below.
    ASSERT_GE(LowestSignRow(point), 0);
    Item("pmoDecimalComma")->trigger();
    const QImage comma = Key("kpP")->grab().toImage();
    EXPECT_GE(LowestSignRow(comma), LowestSignRow(point) + 2) << "the comma's tail reaches below the point";
    EXPECT_EQ(Key("kpP")->accessibleName(), "Comma") << "a screen reader hears what the key types";
    SetInput("2", 1);
    Click("kpP");
    EXPECT_EQ(Input()->text(), "2,");
    Item("pmoDecimalComma")->trigger();
    // The whole picture is compared, pixel by pixel, so nothing of the comma may remain.
    EXPECT_EQ(Key("kpP")->grab().toImage(), point) << "the point again";
    EXPECT_EQ(Key("kpP")->accessibleName(), "Point");
}

}  // namespace
}  // namespace sw
