// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every window and dialog rendered in a light and a dark palette (the Fusion
// style): for every control that shows text, the contrast of its text against
// its background, read from the rendered pixels, is at least 4.5:1. Colours
// the layout fixes (the black status line, the cyan of the focused control,
// the light cyan of the unfocused list) must come with their own text colour;
// colours taken from the system must follow the system palette.
// With SW_CONTRAST_SHOTS set to a folder, the renderings are saved there.
#include "app/startup/About.h"
#include "app/startup/Loading.h"
#include "app/startup/Pictures.h"
#include "app/variables/AddVar.h"
#include "app/variables/Vars.h"
#include "controls/Edit.h"
#include "controls/ListBox.h"

#include "WindowTest.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace sw {
namespace {

// Renders windows with one palette at a time and judges each piece of text from the picture alone.
// CheckWindow grabs a window, TextAreas tells where each child control shows text, ReadColours
// picks the two colours out of those pixels, and Contrast turns them into a ratio. CheckDialog
// wraps the same steps for a dialog that has to be closed before its opener goes on. CheckWindow
// skips hidden and empty controls without a word, so the tests also check the returned names or
// their number. Style and palette belong to the whole application, so the fixture sets them before
// the window exists and puts them back afterwards.
constexpr double kMinimumContrast = 4.5;

// Gives the lists something to draw, since an empty list yields no areas to check. A clipboard
// item starts with its three-digit number: "00140" is number 001 with the text "40", and "0072*3"
// is number 007 with "2*3". The two variables are the two rows that VariablesWindowFocusedAndNot
// counts.
const QByteArray kSettings =
    "[MainFormControls]\npmoBank.Checked=True\nlbxClipBrd.Visible=True\n"
    "[MainFormControls.lbxClipBrd.Items]\nCount=2\nItem0=00140\nItem1=0072*3\n"
    "[CustomVariables.lbxVars.Items]\nCount=2\nItem0=rate=0.2\nItem1=tax=rate*100\n";

QPalette LightPalette() {
    // The factory hands over a new style that the caller owns. The palette is returned by value,
    // so it outlives the style deleted here.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    return fusion->standardPalette();
}

QPalette DarkPalette() {
    QPalette dark;
    // Text on window gives a ratio of about 9.8 and text on base about 12.5, so a control that
    // simply follows this palette passes with room to spare.
    const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230), disabled(127, 127, 127);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, disabled);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, Qt::red);
    dark.setColor(QPalette::Link, QColor(80, 160, 255));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Light, QColor(90, 90, 90));
    dark.setColor(QPalette::Midlight, QColor(70, 70, 70));
    dark.setColor(QPalette::Mid, QColor(40, 40, 40));
    dark.setColor(QPalette::Dark, QColor(25, 25, 25));
    dark.setColor(QPalette::Shadow, Qt::black);
    // Has to come after the calls above: setColor without a group sets the role for every group,
    // so it would overwrite the disabled colours if it ran later.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, disabled);
    return dark;
}

// The WCAG relative luminance and contrast ratio.
double Luminance(QRgb rgb) {
    // Undoes the sRGB curve for one channel from 0 to 255. Channels up to 10 take the straight
    // part (10 / 255 = 0.039), the others the power. For 118: 118 / 255 = 0.463, which becomes
    // about 0.181.
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}
double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    // Sorting the two makes the order of the arguments irrelevant and the result at least 1. The
    // 0.05 keeps black from dividing by zero and sets the upper end: 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ContrastRatio, MatchesTheWcagFigures) {
    EXPECT_NEAR(Contrast(qRgb(0, 0, 0), qRgb(255, 255, 255)), 21.0, 0.01);
    // Pure red has the luminance 0.2126, hence 0.2626 / 0.05 = 5.25.
    EXPECT_NEAR(Contrast(qRgb(255, 0, 0), qRgb(0, 0, 0)), 5.25, 0.01);
    EXPECT_NEAR(Contrast(qRgb(255, 255, 255), qRgb(0, 255, 255)), 1.25, 0.01);
    // A grey just past the limit used here: 1.05 / (0.181 + 0.05) = 4.54. A small slip in the
    // formula would move it to the wrong side of 4.5.
    EXPECT_NEAR(Contrast(qRgb(118, 118, 118), qRgb(255, 255, 255)), 4.54, 0.01);
}

// The colours of a piece of the rendering: the background is its commonest
// colour; the text is the colour, clearly unlike the background, that stands
// out most from it (the solid cores of the glyphs rather than their smoothed
// edges).
struct TTextColours {
    QRgb Background = 0;
    QRgb Text = 0;
    // While this is false, Text is only its initial 0 and must not be compared with anything.
    bool HasText = false;
};
// `area` is in pixels of `image`. An area that is empty or lies outside the image counts no pixels
// and comes back with HasText false.
TTextColours ReadColours(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    // The bottom and right of a QRect are its last row and column, hence `<=`. Setting the alpha
    // bits makes pixels that differ only in alpha count as one colour.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
    TTextColours colours;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            colours.Background = it.key();
        }
    // A ratio is never below 1, so the first colour that gets past the distance filter always
    // replaces this 0.
    double best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QRgb c = it.key(), b = colours.Background;
        // The sum of the three channel differences, from 0 to 765. On a background of grey 53,
        // grey 68 is 45 away and is passed over, while grey 70 is 51 away and may be the text. The
        // background itself has distance 0 and drops out here too.
        const int distance =
            std::abs(qRed(c) - qRed(b)) + std::abs(qGreen(c) - qGreen(b)) + std::abs(qBlue(c) - qBlue(b));
        if (distance < 48) continue;
        const double ratio = Contrast(c, b);
        if (ratio > best) {
            best = ratio;
            colours.Text = c;
            colours.HasText = true;
        }
    }
    return colours;
}

// Runs each test once per palette; the parameter is "light" or "dark". It also becomes part of the
// screenshot names and the failure messages.
class ContrastTest : public test::TWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // The name is kept rather than the pointer, because QApplication owns its style and
        // deletes it when another one is set.
        FPreviousStyle = QApplication::style()->name();
        FPreviousPalette = QApplication::palette();
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        // Set after the style and before Start(), so that the window is built with these colours
        // from the beginning.
        QApplication::setPalette(Dark() ? DarkPalette() : LightPalette());
        TWindowTest::SetUp();
        // Must be on disk before Start(), which takes the visible lists and their items from it.
        FDir.WriteSettings(kSettings);
        Start();
    }
    void TearDown() override {
        TWindowTest::TearDown();
        // The former style object is gone by now, so a new one is made from its name. The palette
        // follows the style, as in SetUp.
        QApplication::setStyle(QStyleFactory::create(FPreviousStyle));
        QApplication::setPalette(FPreviousPalette);
    }

    // The QString makes this compare characters; `==` on two `const char*` would compare
    // addresses.
    bool Dark() const { return QString(GetParam()) == "dark"; }
    TQelEdit* Input() const { return Find<TQelEdit>("edtInput"); }

    // Renders `window` and checks every control in it that shows text;
    // returns the names of the controls checked.
    QStringList CheckWindow(QWidget& window, const QString& shot) {
        // Lets pending layout, focus and paint events run first, so that the grab shows the state
        // the test has just set up.
        QApplication::processEvents();
        const QImage image = window.grab().toImage();
        const QString folder = qEnvironmentVariable("SW_CONTRAST_SHOTS");
        // Named after the shot and the palette, for example "main-result-dark.png". If the folder
        // can't be made, only the saving is skipped.
        if (!folder.isEmpty() && QDir().mkpath(folder)) image.save(folder + "/" + shot + "-" + GetParam() + ".png");
        QStringList checked;
        // Searches all levels, so controls inside panels are found too. It also finds windows
        // owned by this one, such as frmVars under the main window; the isWindow test drops those,
        // as they aren't part of the grabbed picture.
        for (QWidget* control : window.findChildren<QWidget*>()) {
            if (!control->isVisibleTo(&window) || control->isWindow()) continue;
            // Only what shows of the control: a parent may cut it off.
            const QRect shown = control->visibleRegion().boundingRect();
            for (const auto& [name, area] : TextAreas(*control)) {
                // Both rectangles are in the control's own coordinates. A list item scrolled
                // completely out of the control leaves an empty rectangle, which is then reported
                // as having no text.
                const QRect visible = area.intersected(shown);
                // Moves the place into the window's coordinates, which the picture uses. Mapping
                // one corner is enough, since the size stays the same.
                const QRect place(control->mapTo(&window, visible.topLeft()), visible.size());
                const TTextColours colours = ReadColours(image, place);
                const QString where = shot + " " + name;
                // Noted before the verdict, so the returned list tells what was looked at, not
                // what passed.
                checked << name;
                if (!colours.HasText) {
                    // Like the EXPECT_GE below, this doesn't end the test, so one run reports
                    // every poor control of the window.
                    ADD_FAILURE() << where.toStdString() << ": no text to be seen in " << GetParam();
                    continue;
                }
                const double ratio = Contrast(colours.Text, colours.Background);
                EXPECT_GE(ratio, kMinimumContrast) << where.toStdString() << " in the " << GetParam()
                                                   << " palette: text " << QColor(colours.Text).name().toStdString()
                                                   << " on " << QColor(colours.Background).name().toStdString();
            }
        }
        return checked;
    }

    // The places of `control` where it shows text, within the control, by name.
    static std::vector<std::pair<QString, QRect>> TextAreas(QWidget& control) {
        // Unnamed controls go by their class name, so several of them may share one name in the
        // result.
        const QString name = control.objectName().isEmpty() ? control.metaObject()->className() : control.objectName();
        std::vector<std::pair<QString, QRect>> areas;
        if (auto* label = qobject_cast<QLabel*>(&control)) {
            // Inside the bevel of a panel that the label may lie over.
            if (!label->text().isEmpty()) areas.emplace_back(name, label->contentsRect().adjusted(2, 2, -2, -2));
        } else if (auto* line = qobject_cast<QLineEdit*>(&control)) {
            // The inset keeps the frame out of the reading: a border that contrasts more than the
            // text would otherwise be taken for it.
            if (!line->text().isEmpty()) areas.emplace_back(name, line->rect().adjusted(3, 3, -3, -3));
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(&control)) {
            if (!memo->toPlainText().isEmpty())
                areas.emplace_back(name, memo->viewport()->geometry().adjusted(2, 2, -2, -2));
        } else if (auto* list = qobject_cast<QListWidget*>(&control)) {
            for (int i = 0; i < list->count(); ++i) {
                // visualItemRect answers in the viewport's coordinates, while areas are given in
                // those of the list, so the corner is mapped below.
                const QRect item = list->visualItemRect(list->item(i));
                areas.emplace_back(
                    name + "[" + QString::number(i) + "]",
                    QRect(list->viewport()->mapTo(list, item.topLeft()), item.size()).adjusted(1, 1, -1, -1));
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(&control)) {
            // The wide margin on the right leaves out the drop-down arrow, whose pixels could pass
            // for text.
            if (!combo->currentText().isEmpty()) areas.emplace_back(name, combo->rect().adjusted(3, 3, -22, -3));
        } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
            // A button that shows only an icon has no text and is left out.
            if (!button->text().isEmpty()) areas.emplace_back(name, button->rect().adjusted(4, 4, -4, -4));
        }
        return areas;
    }

    // Opens the dialog that `open` opens and checks it while it is up.
    QStringList CheckDialog(const std::function<void()>& open, const QString& shot,
                            const std::function<void(QWidget&)>& fill = {}) {
        QStringList checked;
        // The handler has to be in place before open() runs. It fills `checked` through a
        // reference, so the dialog must come up and be dealt with inside open(); if none comes up,
        // the list stays empty and the callers' name checks fail.
        ExpectDialog([&](QWidget* dialog) {
            if (fill) fill(*dialog);
            checked = CheckWindow(*dialog, shot);
            dialog->close();
        });
        open();
        return checked;
    }

    QString FPreviousStyle;
    QPalette FPreviousPalette;
};

// Selected text shows in the system's own highlight colours, whatever the
// control's: the poses leave nothing selected, so that the text is read in
// the control's colours.
void Deselect(QPlainTextEdit& pane) {
    // textCursor() returns a copy, so clearing its selection changes nothing in the pane until it
    // is set back.
    QTextCursor cursor = pane.textCursor();
    cursor.clearSelection();
    pane.setTextCursor(cursor);
}

TEST_P(ContrastTest, MainWindowAfterAResult) {
    Input()->setFocus();
    Input()->SetText("7+2");
    QTest::keyClick(Input(), Qt::Key_Return);
    ASSERT_EQ(Find<QLabel>("lblResult")->text(), "9");
    // Moves the caret to the end without selecting, for the same reason that Deselect is used on
    // the panes.
    Input()->end(false);
    Deselect(*Find<QPlainTextEdit>("memRes"));
    // One row selected and one not, while the input has the focus: this reads the unfocused list
    // in both states.
    Find<TQelListBox>("lbxClipBrd")->SetSelected(0, true);
    const QStringList checked = CheckWindow(*FWindow, "main-result");
    for (const char* name : {"edtInput", "memRes", "lblResult", "lbxClipBrd[0]", "lbxClipBrd[1]", "cbxCat0"})
        EXPECT_TRUE(checked.contains(name)) << name << " was not checked: " << checked.join(", ").toStdString();
}

TEST_P(ContrastTest, MainWindowWithAnErrorAndTheClipboardFocused) {
    Input()->setFocus();
    // An unfinished expression, which puts a message into lblError; an empty label would be
    // skipped.
    Input()->SetText("2*");
    QTest::keyClick(Input(), Qt::Key_Return);
    ASSERT_FALSE(Find<QLabel>("lblError")->text().isEmpty());
    Input()->end(false);
    Item("pmoEnt")->trigger();
    Deselect(*Find<QPlainTextEdit>("memEnt"));
    auto* clipboard = Find<TQelListBox>("lbxClipBrd");
    // Focus comes last, after the menu item and the pane, so that the selected row is drawn in the
    // colours of a focused list.
    clipboard->setFocus();
    clipboard->SetSelected(1, true);
    const QStringList checked = CheckWindow(*FWindow, "main-error");
    for (const char* name : {"lblError", "memEnt", "lbxClipBrd[1]"})
        EXPECT_TRUE(checked.contains(name)) << name << " was not checked: " << checked.join(", ").toStdString();
}

TEST_P(ContrastTest, VariablesWindowFocusedAndNot) {
    QTest::keyClick(Input(), Qt::Key_F2);
    auto* vars = FWindow->findChild<TfrmVars*>("frmVars");
    ASSERT_NE(vars, nullptr);
    auto* list = Find<TQelListBox>("lbxVars");
    list->SetSelected(0, true);
    // The window has to be active first, because a control only holds the keyboard focus within
    // the active window.
    QApplication::setActiveWindow(vars);
    list->setFocus();
    EXPECT_EQ(CheckWindow(*vars, "variables-focused").size(), 2);
    // Takes the focus away from the list while its window stays open, so the same two rows are
    // read again in their unfocused colours.
    QApplication::setActiveWindow(FWindow.get());
    Input()->setFocus();
    EXPECT_EQ(CheckWindow(*vars, "variables-unfocused").size(), 2);
}

TEST_P(ContrastTest, VariableDialog) {
    QTest::keyClick(Input(), Qt::Key_F2);
    const QStringList checked = CheckDialog([this] { Item("pmoAdd")->trigger(); }, "variable-dialog",
                                            [](QWidget& dialog) {
                                                // Empty fields would be skipped, so both get a text.
                                                // With the focus on edtName, one field is read
                                                // focused and the other unfocused.
                                                dialog.findChild<QLineEdit*>("edtName")->setText("width");
                                                dialog.findChild<QLineEdit*>("edtValue")->setText("12.5");
                                                dialog.findChild<QLineEdit*>("edtName")->setFocus();
                                            });
    for (const char* name : {"lblName", "edtName", "lblValue", "edtValue"})
        EXPECT_TRUE(checked.contains(name)) << name << " was not checked: " << checked.join(", ").toStdString();
}

TEST_P(ContrastTest, HotkeyDialog) {
    const QStringList checked = CheckDialog([this] { Item("pmoShortcut")->trigger(); }, "hotkey-dialog");
    for (const char* name : {"QelLabel1", "QelLabel2", "lblCur"})
        EXPECT_TRUE(checked.contains(name)) << name << " was not checked: " << checked.join(", ").toStdString();
}

TEST_P(ContrastTest, AboutBoxAndSplash) {
    // Shown without blocking, so it can be checked directly instead of through CheckDialog.
    TfrmAbout about("Sumwright", "2.3b", CalculatorPicture());
    about.show();
    EXPECT_GE(CheckWindow(about, "about").size(), 3);
    ShowLoading("Sumwright", "2.3b", CalculatorPicture(), false);
    ASSERT_NE(LoadingWindow(), nullptr);
    EXPECT_GE(CheckWindow(*LoadingWindow(), "splash").size(), 2);
    HideLoading();
}

// The names end in the palette, as in "Palettes/ContrastTest.HotkeyDialog/dark", so a single
// palette can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Palettes, ContrastTest, ::testing::Values("light", "dark"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace sw
