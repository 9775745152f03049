// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Controls and their stored colour schemes: a window that names an
// application gives its controls that scheme's colours; a window that does
// not, as the program's own windows, leaves them with their layout's.
#include "controls/AppColors.h"
#include "controls/Edit.h"
#include "controls/ListBox.h"
#include "controls/Memo.h"

#include "ActiveWindow.h"

#include <QFileInfo>
#include <QSettings>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace sw {
namespace {

// A window that offers its application's name, as a published property.
class NamedWindow : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString AppName READ AppName)

public:
    explicit NamedWindow(QString name) : name_(std::move(name)) {}
    // Reachable through the property system by the name AppName, which is how WindowAppName finds
    // it without knowing this class.
    QString AppName() const { return name_; }

private:
    QString name_;
};

using SchemeValues = std::vector<std::pair<QString, QString>>;

// Writes the values under the Colors group of the user's "System" settings, with the application's
// name in the place of the organization. Keys stored earlier and not named in `values` stay as
// they are.
void StoreScheme(const QString& appName, const SchemeValues& values) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, appName, "System");
    settings.beginGroup("Colors");
    for (const auto& [name, value] : values) settings.setValue(name, value);
    settings.endGroup();
    // Writes the values out now, so that a control reading the scheme next finds them and status()
    // reports any failure to write.
    settings.sync();
    ASSERT_EQ(settings.status(), QSettings::NoError);
}

// Only asks for the path; constructing a QSettings object and reading its file name does not
// create the file.
QString SchemeFile(const QString& appName) {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, appName, "System").fileName();
}

// Every control that follows a scheme, in one window.
struct SchemeControls {
    // The controls are members, not heap objects, yet get `window` as their parent. The window
    // must therefore be declared before this struct: the controls are then destroyed first and
    // take themselves off the parent, which would otherwise try to delete them.
    explicit SchemeControls(QWidget& window) {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* control : std::initializer_list<QWidget*>{&edit, &memo, &list}) {
            control->setParent(&window);
            layout->addWidget(control);
        }
    }
    TQelEdit edit;
    TQelMemo memo;
    TQelCustomListBox list;
};

// `what` names the control in the failure message, since the line reported is the one in here
// whichever caller failed. The font comes before the background, the reverse of the order in which
// the stored values are listed.
void ExpectColors(const TQelColors& colors, TColor font, TColor background, const char* what) {
    EXPECT_EQ(colors.Font(), font) << what;
    EXPECT_EQ(colors.Background(), background) << what;
}

TEST(AppColors, WindowWithoutAnAppNameKeepsTheLayoutColoursAndReadsNoScheme) {
    QWidget window;
    SchemeControls controls(window);
    // Differs from the clWindowText that the memo keeps, so the check below shows that a colour
    // set by the layout survives the showing of the window.
    controls.edit.ColorFocused()->SetFont(clBlack);
    ShowActive(window);
    EXPECT_FALSE(WindowAppName(window));
    EXPECT_TRUE(controls.edit.QelColors()->AutoLoadColors());
    // Loading automatically is on, but without a name from the window there is no scheme to load.
    EXPECT_EQ(controls.edit.QelColors()->AppName(), "");
    ExpectColors(*controls.edit.ColorFocused(), clBlack, clAqua, "edit");
    ExpectColors(*controls.memo.ColorFocused(), clWindowText, clAqua, "memo");
    ExpectColors(*controls.list.ColorFocused(), clWindowText, clAqua, "list focused");
    ExpectColors(*controls.list.ColorSelected(), clInfoText, clInfoBk, "list selected");
}

TEST(AppColors, WindowThatNamesAnApplicationGivesItsControlsTheStoredScheme) {
    // A plain key such as Focused is the background and its Text partner the font. The values mix
    // names, $ hexadecimal and decimal, so each notation is followed through to a control. Schemes
    // are read once per run and name, so each test that stores one uses a name of its own.
    StoreScheme(
        "SwSchemeNamed",
        {{"Focused", "clRed"}, {"FocusedText", "clWhite"}, {"Selected", "$C0DCC0"}, {"SelectedText", "8421376"}});
    NamedWindow window("SwSchemeNamed");
    SchemeControls controls(window);
    ShowActive(window);
    ExpectColors(*controls.edit.ColorFocused(), clWhite, clRed, "edit");
    ExpectColors(*controls.memo.ColorFocused(), clWhite, clRed, "memo");
    ExpectColors(*controls.list.ColorFocused(), clWhite, clRed, "list focused");
    ExpectColors(*controls.list.ColorSelected(), 8421376, 0xC0DCC0, "list selected");
    // The focused edit shows them.
    controls.edit.setFocus();
    ASSERT_TRUE(controls.edit.hasFocus());
    // Colour values have red in the lowest byte, so clRed must come out as Qt's red in the palette
    // and not as blue.
    EXPECT_EQ(controls.edit.palette().color(QPalette::Active, QPalette::Base), QColor(Qt::red));
}

TEST(AppColors, BadOrMissingStoredColoursLeaveTheLayoutColours) {
    StoreScheme("SwSchemeBad", {{"Focused", "banana"}, {"FocusedText", "-5"}, {"SelectedText", "clNavy"}});
    NamedWindow window("SwSchemeBad");
    SchemeControls controls(window);
    // Lime instead of the usual aqua shows that the fallback is the control's own current colour,
    // not a fixed default.
    controls.edit.ColorFocused()->SetBackground(clLime);
    ShowActive(window);
    ExpectColors(*controls.edit.ColorFocused(), clWindowText, clLime, "edit");
    // Each colour falls back on its own: the stored clNavy (0x800000) is taken as the font
    // although no Selected background is stored.
    ExpectColors(*controls.list.ColorSelected(), 0x800000, clInfoBk, "list selected");
}

TEST(AppColors, SettingAnAppNameSwitchesAutoLoadOffAndLoadsThatScheme) {
    StoreScheme("SwSchemeSet", {{"Focused", "clYellow"}, {"FocusedText", "clNavy"}});
    QWidget window;
    SchemeControls controls(window);
    ShowActive(window);
    // The window is already on screen, so the name has to load its scheme at once, and for this
    // one control only.
    controls.edit.QelColors()->SetAppName("SwSchemeSet");
    EXPECT_FALSE(controls.edit.QelColors()->AutoLoadColors());
    EXPECT_EQ(controls.edit.QelColors()->AppName(), "SwSchemeSet");
    ExpectColors(*controls.edit.ColorFocused(), 0x800000, 0x00FFFF, "edit");
    // The memo beside it still has no name.
    ExpectColors(*controls.memo.ColorFocused(), clWindowText, clAqua, "memo");
}

TEST(AppColors, SchemeIsReadOncePerRunAndName) {
    StoreScheme("SwSchemeOnce", {{"Focused", "clRed"}});
    QWidget window;
    SchemeControls controls(window);
    controls.edit.QelColors()->SetAppName("SwSchemeOnce");
    // A later change of the store takes effect only at the next start; the
    // name's case does not make another scheme.
    StoreScheme("SwSchemeOnce", {{"Focused", "clLime"}});
    controls.memo.QelColors()->SetAppName("swschemeonce");
    // A second read would show up in the memo: clLime if the changed store were found, or clAqua
    // if the lower-case name led to no file. Red can only come from the scheme kept after the
    // first read.
    EXPECT_EQ(controls.edit.ColorFocused()->Background(), clRed);
    EXPECT_EQ(controls.memo.ColorFocused()->Background(), clRed);
}

TEST(AppColors, ReadingASchemeWritesNothing) {
    QWidget window;
    SchemeControls controls(window);
    controls.edit.QelColors()->SetAppName("SwSchemeAbsent");
    // Looking for a scheme that was never stored must not leave an empty file behind.
    EXPECT_FALSE(QFileInfo::exists(SchemeFile("SwSchemeAbsent")));
    ExpectColors(*controls.edit.ColorFocused(), clWindowText, clAqua, "edit");
}

TEST(AppColors, NameOfMoreThanOneKeyLevelReadsNothing) {
    StoreScheme("SwScheme/Nested", {{"Focused", "clRed"}});
    // Makes sure that a scheme really exists under this name, so the aqua below comes from the
    // refused name and not from a missing file.
    ASSERT_TRUE(QFileInfo::exists(SchemeFile("SwScheme/Nested")));
    QWidget window;
    SchemeControls controls(window);
    controls.edit.QelColors()->SetAppName("SwScheme/Nested");
    EXPECT_EQ(controls.edit.ColorFocused()->Background(), clAqua);
}

TEST(AppColors, WindowAppNameIsATextPropertyFoundWithoutRegardToCase) {
    QObject byDynamicName;
    byDynamicName.setProperty("appname", QString("Dyn"));
    QObject byNumber;
    byNumber.setProperty("AppName", 5);
    NamedWindow published("Pub");
    EXPECT_EQ(WindowAppName(byDynamicName), std::optional<std::string>("Dyn"));
    // A number is not converted to text; the property counts as absent.
    EXPECT_EQ(WindowAppName(byNumber), std::nullopt);
    EXPECT_EQ(WindowAppName(published), std::optional<std::string>("Pub"));
    EXPECT_EQ(WindowAppName(QObject()), std::nullopt);
}

TEST(AppColors, AutoLoadColorsAnnouncesEverySetting) {
    QWidget control;
    TQelComponentColors link(control);
    int changes = 0;
    QObject::connect(&link, &TQelComponentColors::OnChange, [&](QWidget* sender) {
        EXPECT_EQ(sender, &control);
        ++changes;
    });
    link.SetAutoLoadColors(true);
    link.SetAutoLoadColors(true);
    link.SetAppName("");
    link.SetAppName("A");
    link.SetAppName("A");
    // Both calls of SetAutoLoadColors count, even the one that repeats the value, and so does the
    // first SetAppName("A"). The empty name and the second "A" equal what is already set and stay
    // silent.
    EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace sw

#include "AppColorsTest.moc"
