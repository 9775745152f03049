// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsWarnings.h"
#include "StateWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontDialog>

#include <algorithm>

namespace sw::test {
namespace {

// The exact text SaveState writes for a window nobody has changed. It is compared as a whole, so
// key order, spelling and line ends all count. The empty list leaves no trace in it: a section for
// lbxClipBrd appears once the list has items. The font height goes with the size as size * 96 /
// 72, rounded and negated: 8 gives -11, and 12 in the changed file gives -16.
const QString kInitialFile = QStringLiteral(
    "[MainFormControls]\n"
    "pnlKeypad.Visible=True\n"
    "pmoTop.Checked=True\n"
    "dlgFont.FontCharset=1\n"
    "dlgFont.FontColor=-2147483640\n"
    "dlgFont.FontHeight=-11\n"
    "dlgFont.FontName=Sans Serif\n"
    "dlgFont.FontPitch=fpDefault\n"
    "dlgFont.FontSize=8\n"
    "dlgFont.FontStyle=[]\n"
    "edtInput.Text=\n"
    "pmoShortcut.Tag=0\n"
    "pnlKeypad.Width=102\n"
    "nbk.ActivePage=Page0\n"
    "chkBox.Checked=False\n"
    "FormHeight=389\n"
    "FormWidth=406\n"
    "FormTop=553\n"
    "FormLeft=854\n");

// The counterpart of ChangeEverything: a value changed there must be changed here too. Character
// set and font colour stay as in kInitialFile because ChangeEverything leaves them alone. The list
// follows in its own section after a blank line, with Count first and the items numbered from 0.
const QString kChangedFile = QStringLiteral(
    "[MainFormControls]\n"
    "pnlKeypad.Visible=False\n"
    "pmoTop.Checked=False\n"
    "dlgFont.FontCharset=1\n"
    "dlgFont.FontColor=-2147483640\n"
    "dlgFont.FontHeight=-16\n"
    "dlgFont.FontName=Courier\n"
    "dlgFont.FontPitch=fpFixed\n"
    "dlgFont.FontSize=12\n"
    "dlgFont.FontStyle=[fsBold,fsItalic]\n"
    "edtInput.Text=12+3\n"
    "pmoShortcut.Tag=24645\n"
    "pnlKeypad.Width=140\n"
    "nbk.ActivePage=Page1\n"
    "chkBox.Checked=True\n"
    "FormHeight=300\n"
    "FormWidth=500\n"
    "FormTop=40\n"
    "FormLeft=60\n"
    "\n"
    "[MainFormControls.lbxClipBrd.Items]\n"
    "Count=2\n"
    "Item0=001 5\n"
    "Item1=002 a=7\n");

// Moves the stored values away from their initial ones, so that a value which is not saved, or not
// restored, shows up as a difference. Qt takes width before height and left before top, while the
// file has them the other way round: resize(500, 300) becomes FormHeight=300 and FormWidth=500,
// move(60, 40) becomes FormTop=40 and FormLeft=60.
void ChangeEverything(StateWindow& window) {
    window.pnlKeypad->hide();
    window.pmoTop->setChecked(false);
    QFont font(QStringLiteral("Courier"), 12);
    font.setBold(true);
    font.setItalic(true);
    font.setFixedPitch(true);
    window.dlgFont->SetFont(font);
    window.edtInput->setText(QStringLiteral("12+3"));
    window.lbxClipBrd->addItems({QStringLiteral("001 5"), QStringLiteral("002 a=7")});
    window.pmoShortcut->setProperty("Tag", 24645);
    window.pnlKeypad->SetWidth(140);
    window.nbk->SetActivePage(QStringLiteral("Page1"));
    window.chkBox->setChecked(true);
    window.resize(500, 300);
    window.move(60, 40);
}

// RestoreState comes first even though there is nothing to read, because SaveState does nothing
// until a restore has run.
TEST_F(StateStorage, FirstRunLeavesTheInitialValuesAndCloseWritesThemAll) {
    auto window = NewWindow();
    window->compState->RestoreState();
    // Restoring must not create the file; FileText answers with this marker as long as there is
    // none.
    EXPECT_EQ(FileText(), QStringLiteral("<no file>"));
    EXPECT_TRUE(window->pmoTop->isChecked());
    EXPECT_EQ(window->pnlKeypad->width(), 102);

    window->compState->SaveState();
    EXPECT_EQ(FileText(), kInitialFile);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(StateStorage, ChangedValuesAreWrittenInTheFileLayout) {
    auto window = NewWindow();
    window->compState->RestoreState();
    ChangeEverything(*window);
    window->compState->SaveState();
    EXPECT_EQ(FileText(), kChangedFile);
}

// The inner scope destroys the first window before the second one is made, so the changed values
// can reach the second window through the file alone.
TEST_F(StateStorage, EveryKindComesBackInANewWindow) {
    {
        auto window = NewWindow();
        window->compState->RestoreState();
        ChangeEverything(*window);
        window->compState->SaveState();
    }
    auto window = NewWindow();
    window->compState->RestoreState();
    // Visible() is asked and not isVisible(): this window is never shown, so isVisible() would be
    // false for the panel whatever had been restored.
    EXPECT_FALSE(window->pnlKeypad->Visible());
    EXPECT_FALSE(window->pmoTop->isChecked());
    const QFont font = window->dlgFont->Font();
    EXPECT_EQ(font.family(), QStringLiteral("Courier"));
    EXPECT_EQ(font.pointSize(), 12);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    // Underline was not set, so this catches a restore that turns on more styles than the set
    // [fsBold,fsItalic] names.
    EXPECT_FALSE(font.underline());
    EXPECT_TRUE(font.fixedPitch());
    EXPECT_EQ(window->edtInput->text(), QStringLiteral("12+3"));
    ASSERT_EQ(window->lbxClipBrd->count(), 2);
    EXPECT_EQ(window->lbxClipBrd->item(1)->text(), QStringLiteral("002 a=7"));
    EXPECT_EQ(window->pmoShortcut->property("Tag").toInt(), 24645);
    EXPECT_EQ(window->pnlKeypad->width(), 140);
    EXPECT_EQ(window->nbk->ActivePage(), QStringLiteral("Page1"));
    EXPECT_TRUE(window->chkBox->isChecked());
    EXPECT_EQ(window->frameGeometry(), QRect(60, 40, 500, 300));
    EXPECT_TRUE(window->compState->Restored());
}

// What a bad value does depends on the kind of entry. A number that cannot be read turns the
// panel's width into 0, not back into 102, whereas an unreadable FormWidth leaves the window at
// 406. A page name that does not exist leaves the current page. In a font style set the unknown
// name is passed over and the known one still counts, and an unknown pitch gives a font without
// fixed pitch.
TEST_F(StateStorage, HandEditedValuesFallBackAsTheirKindSays) {
    WriteFile(
        QStringLiteral("[MainFormControls]\n"
                       "pmoTop.Checked=yes\n"
                       "chkBox.Checked=tRUE\n"
                       "pnlKeypad.Width=abc\n"
                       "pmoShortcut.Tag=$1E\n"
                       "nbk.ActivePage=Gone\n"
                       "dlgFont.FontStyle=[fsUnderline, fsShadow]\n"
                       "dlgFont.FontPitch=fpWide\n"
                       "FormHeight=0x12C\n"
                       "FormWidth=wide\n"));
    auto window = NewWindow();
    // Page1 is not the page a new window starts on, so staying on the current page can be told
    // apart from going back to the initial Page0.
    window->nbk->SetActivePage(QStringLiteral("Page1"));
    window->compState->RestoreState();
    EXPECT_TRUE(window->pmoTop->isChecked());
    // The box starts unchecked, so this shows that True is read whatever its case.
    EXPECT_TRUE(window->chkBox->isChecked());
    EXPECT_EQ(window->pnlKeypad->width(), 0);
    // Both hexadecimal spellings are read: $1E is 1 * 16 + 14 = 30, and 0x12C for the height below
    // is 256 + 2 * 16 + 12 = 300.
    EXPECT_EQ(window->pmoShortcut->property("Tag").toInt(), 30);
    EXPECT_EQ(window->nbk->ActivePage(), QStringLiteral("Page1"));
    EXPECT_TRUE(window->dlgFont->Font().underline());
    EXPECT_FALSE(window->dlgFont->Font().bold());
    EXPECT_FALSE(window->dlgFont->Font().fixedPitch());
    EXPECT_EQ(window->frameGeometry().height(), 300);
    EXPECT_EQ(window->frameGeometry().width(), 406);
}

// The blanks, tab included, are already gone from the file, so the trimming happens on saving.
// List items are treated differently and keep their blanks.
TEST_F(StateStorage, InputLineComesBackWithoutSurroundingBlanks) {
    {
        auto window = NewWindow();
        window->compState->RestoreState();
        window->edtInput->setText(QStringLiteral("  7*6 \t"));
        window->compState->SaveState();
    }
    // The line breaks on both sides pin the whole line; without the last one a value with trailing
    // blanks would match as well.
    EXPECT_TRUE(FileText().contains(QStringLiteral("\nedtInput.Text=7*6\n")));
    auto window = NewWindow();
    window->compState->RestoreState();
    EXPECT_EQ(window->edtInput->text(), QStringLiteral("7*6"));
}

// The first function turns the shown text into the stored one and is used on saving, the second
// turns it back on restoring. With them 2,5*4 is kept as 2.5*4 and comes back as 2,5*4. The two
// must undo each other, or the text would change with each round of save and restore.
TEST_F(StateStorage, TextKeptInAnotherFormIsConvertedBothWays) {
    const auto withForm = [this] {
        auto window = NewWindow();
        // The entry is matched ignoring case, so this name means the one the file calls
        // edtInput.Text.
        window->compState->SetStoredTextForm(
            "EDTINPUT.text", [](const QString& shown) { return QString(shown).replace(u',', u'.'); },
            [](const QString& stored) { return QString(stored).replace(u'.', u','); });
        return window;
    };
    {
        auto window = withForm();
        window->compState->RestoreState();
        window->edtInput->setText(QStringLiteral("2,5*4"));
        window->compState->SaveState();
    }
    EXPECT_TRUE(FileText().contains(QStringLiteral("\nedtInput.Text=2.5*4\n")));
    // A window without the conversion shows the text just as the file holds it, which proves that
    // the dot is in the file and that the comma comes from the second function.
    auto plain = NewWindow();
    plain->compState->RestoreState();
    EXPECT_EQ(plain->edtInput->text(), QStringLiteral("2.5*4"));
    auto window = withForm();
    window->compState->RestoreState();
    EXPECT_EQ(window->edtInput->text(), QStringLiteral("2,5*4"));
}

TEST_F(StateStorage, LargerCountGivesEmptyLinesForMissingItems) {
    // A hand-edited Count of two thousand million must neither loop nor
    // allocate: the list gets no more empty lines than the section holds items.
    const struct {
        const char* name;
        const char* items;
        QStringList lines;
    } cases[] = {
        {"a few missing", "Count=4\nItem0=001 5\nItem2=003 9\n", {"001 5", "", "003 9", ""}},
        {"two thousand million", "Count=2000000000\nItem0=001 5\nItem2=003 9\n", {"001 5", "", "003 9", ""}},
        {"two thousand million, no items", "Count=2000000000\n", {}},
    };
    // With Count=4 and two items present, Item1 and Item3 become empty lines, which makes four
    // lines. With Count=2000000000 the two items again allow two empty lines, so the result is the
    // same four. Without items no empty line is allowed and the list ends up empty.
    for (const auto& c : cases) {
        WriteFile(QStringLiteral("[MainFormControls.lbxClipBrd.Items]\n") + QLatin1String(c.items));
        auto window = NewWindow();
        // This line must be gone afterwards: a readable Count replaces the list's contents, even
        // when nothing takes their place.
        window->lbxClipBrd->addItem(QStringLiteral("initial"));
        window->compState->RestoreState();
        QStringList lines;
        for (int i = 0; i < window->lbxClipBrd->count(); ++i) lines.append(window->lbxClipBrd->item(i)->text());
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

// Unlike a Count that is too large, one that is not a number makes the whole section be ignored:
// Item0 is not read and the line already in the list stays.
TEST_F(StateStorage, ListCountThatIsNoNumberKeepsTheLines) {
    WriteFile(QStringLiteral("[MainFormControls.lbxClipBrd.Items]\nCount=many\nItem0=001 5\n"));
    auto window = NewWindow();
    window->lbxClipBrd->addItem(QStringLiteral("initial"));
    window->compState->RestoreState();
    ASSERT_EQ(window->lbxClipBrd->count(), 1);
    EXPECT_EQ(window->lbxClipBrd->item(0)->text(), QStringLiteral("initial"));
}

// Saving an empty list has to remove the section written earlier. If it stayed, the next restore
// would bring back the two lines the user had cleared.
TEST_F(StateStorage, EmptiedListErasesItsSectionAndStaysEmpty) {
    {
        auto window = NewWindow();
        window->compState->RestoreState();
        window->lbxClipBrd->addItems({QStringLiteral("001 5"), QStringLiteral("002 6")});
        window->compState->SaveState();
    }
    // Makes sure there is a section to erase; otherwise the check after the second save would pass
    // without proving anything.
    ASSERT_TRUE(FileText().contains(QStringLiteral("[MainFormControls.lbxClipBrd.Items]")));
    {
        auto window = NewWindow();
        window->compState->RestoreState();
        window->lbxClipBrd->clear();
        window->compState->SaveState();
    }
    EXPECT_FALSE(FileText().contains(QStringLiteral("lbxClipBrd.Items]")));
    auto window = NewWindow();
    window->compState->RestoreState();
    EXPECT_EQ(window->lbxClipBrd->count(), 0);
}

TEST_F(StateStorage, ListItemsAreWrittenUntrimmed) {
    auto window = NewWindow();
    window->compState->RestoreState();
    window->lbxClipBrd->addItem(QStringLiteral("001 5  "));
    window->compState->SaveState();
    EXPECT_TRUE(FileText().contains(QStringLiteral("\nItem0=001 5  \n")));
}

// 3000 characters go in and 2047 come back, with no error asked for or checked. Only the restored
// text is looked at, so the test does not settle whether the cut is made on writing or on reading.
TEST_F(StateStorage, LongValueComesBackCutTo2047Characters) {
    auto window = NewWindow();
    window->compState->RestoreState();
    window->edtInput->setText(QString(3000, u'7'));
    window->compState->SaveState();
    auto restored = NewWindow();
    restored->compState->RestoreState();
    EXPECT_EQ(restored->edtInput->text(), QString(2047, u'7'));
}

// Saving takes the window out of its maximised state first and then stores the bounds it had
// before. Storing the maximised ones would make the next start open a normal window of full-screen
// size.
TEST_F(StateStorage, MaximisedWindowStoresItsNormalBounds) {
    auto window = NewWindow();
    window->compState->RestoreState();
    window->show();
    // The inner size, and the frame's place.
    const QRect normal = window->geometry();
    // pos() includes the window frame while geometry() does not, so the file mixes the two: height
    // and width are those of the inner area, top and left those of the frame.
    const QPoint normalPlace = window->pos();
    window->showMaximized();
    // The window system may report the new state and size through events, so these are handled
    // before the asserts look at them.
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->isMaximized());
    // If the maximised bounds equalled the normal ones, the comparison at the end could not tell
    // which had been stored.
    ASSERT_NE(window->geometry(), normal);
    window->compState->SaveState();
    EXPECT_FALSE(window->isMaximized());
    EXPECT_TRUE(FileText().endsWith(QStringLiteral("FormHeight=%1\nFormWidth=%2\nFormTop=%3\nFormLeft=%4\n")
                                        .arg(normal.height())
                                        .arg(normal.width())
                                        .arg(normalPlace.y())
                                        .arg(normalPlace.x())))
        << FileText().toStdString();
}

// The panel is off the screen because its window is hidden, not because it was hidden itself.
// Storing isVisible() would write False here and the keypad would be missing at the next start.
TEST_F(StateStorage, ShownChildOfAHiddenWindowSavesVisible) {
    auto window = NewWindow();
    window->compState->RestoreState();
    window->show();
    window->hide();
    ASSERT_FALSE(window->pnlKeypad->isVisible());
    window->compState->SaveState();
    EXPECT_TRUE(FileText().contains(QStringLiteral("\npnlKeypad.Visible=True\n")));
}

// A window that has not read its state must not write it, or its initial values would replace what
// an earlier run had stored.
TEST_F(StateStorage, SaveIsSkippedUntilRestored) {
    auto window = NewWindow();
    window->compState->SaveState();
    EXPECT_EQ(FileText(), QStringLiteral("<no file>"));
    EXPECT_FALSE(window->compState->Saved());
}

// The file holds the opposite of the initial value, so a restore would uncheck pmoTop and a save
// would add the other keys. Neither happens.
TEST_F(StateStorage, InactiveComponentNeitherRestoresNorSaves) {
    WriteFile(QStringLiteral("[MainFormControls]\npmoTop.Checked=False\n"));
    auto window = NewWindow();
    window->compState->SetActive(false);
    window->compState->RestoreState();
    window->compState->SaveState();
    EXPECT_TRUE(window->pmoTop->isChecked());
    EXPECT_EQ(FileText(), QStringLiteral("[MainFormControls]\npmoTop.Checked=False\n"));
}

// Handlers may rely on the order: Restored() is already true when OnRestoreState arrives, and the
// file is complete when OnSaveState does. FormLeft stands for the whole section because it is the
// last key in it.
TEST_F(StateStorage, NotificationsFollowRestoreAndSave) {
    auto window = NewWindow();
    QStringList events;
    QObject::connect(window->compState, &TQelOvcCompState::OnRestoreState, [&] {
        events.append(QStringLiteral("restore ") + (window->compState->Restored() ? "marked" : "unmarked"));
    });
    QObject::connect(window->compState, &TQelOvcCompState::OnSaveState, [&] {
        events.append(QStringLiteral("save, file ") + (FileText().contains("FormLeft") ? "written" : "missing"));
    });
    window->compState->RestoreState();
    window->compState->SaveState();
    EXPECT_EQ(events, QStringList({"restore marked", "save, file written"}));
}

// Refuses to close until allowClose is set, and changes a stored control in its handler so that
// the file tells whether the save ran before or after it.
class RefusingWindow : public StateWindow {
public:
    bool allowClose = false;

protected:
    // The base class's handler is not called, so the save on closing cannot depend on a window
    // passing the event on.
    void closeEvent(QCloseEvent* event) override {
        edtInput->setText(QStringLiteral("set by the close handler"));
        event->setAccepted(allowClose);
    }
};

// A refused close leaves no file and does not count as saved, since the user goes on working in
// the window. The accepted one stores the text set inside the handler, so the save comes after it.
TEST_F(StateStorage, CloseSavesAfterTheWindowsHandlerAcceptsIt) {
    RefusingWindow window;
    window.compState->SetStorage(&store);
    window.compState->RestoreState();
    window.show();
    EXPECT_FALSE(window.close());
    EXPECT_EQ(FileText(), QStringLiteral("<no file>"));
    EXPECT_FALSE(window.compState->Saved());

    window.allowClose = true;
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(FileText().contains(QStringLiteral("\nedtInput.Text=set by the close handler\n")));
    EXPECT_TRUE(window.compState->Saved());
}

// After a close has saved, WindowDestroying writes nothing more, so the text set in between does
// not reach the file. A further close does save again, although Saved() is already set. A window
// that was never closed is saved by WindowDestroying itself, which is called directly here while
// the controls still exist.
TEST_F(StateStorage, EveryCloseSavesAndDestructionSavesOnlyWhenNoCloseDid) {
    auto window = NewWindow();
    window->compState->RestoreState();
    window->show();
    window->close();
    window->edtInput->setText(QStringLiteral("after the close"));
    window->compState->WindowDestroying();
    EXPECT_TRUE(FileText().contains(QStringLiteral("\nedtInput.Text=\n")));

    window->show();
    window->close();
    EXPECT_TRUE(FileText().contains(QStringLiteral("\nedtInput.Text=after the close\n")));

    auto unclosed = NewWindow();
    unclosed->compState->RestoreState();
    unclosed->edtInput->setText(QStringLiteral("destroyed"));
    unclosed->compState->WindowDestroying();
    EXPECT_TRUE(FileText().contains(QStringLiteral("\nedtInput.Text=destroyed\n")));
}

// Blanks around the names are dropped, so " chkBox . Tag " is a valid entry. MissingEntries merely
// reports, in the order of adding; LookupControls removes the entries and warns once for each.
TEST_F(StateStorage, EntriesWithoutTheirControlOrPropertyAreDroppedWithAWarning) {
    auto window = NewWindow();
    window->compState->AppendStoredProperty(QStringLiteral("cbxCat0.Tag"));
    window->compState->AppendStoredProperty(QStringLiteral(" chkBox . Tag "));
    window->compState->AppendStoredProperty(QStringLiteral("edtInput.Colour"));
    EXPECT_EQ(window->compState->MissingEntries(), QStringList({"cbxCat0.Tag", "edtInput.Colour"}));
    {
        test::TExpectedSettingsWarnings warnings;
        window->compState->LookupControls();
        EXPECT_EQ(
            warnings.Messages(),
            QStringList({"[MainFormControls] cbxCat0.Tag is not kept: the window has no control cbxCat0",
                         "[MainFormControls] edtInput.Colour is not kept: control edtInput has no property Colour"}));
    }
    // Three entries were added and two of them dropped, so the window's own nine and chkBox.Tag
    // remain.
    EXPECT_EQ(window->compState->StoredProperties().size(), 10);
    EXPECT_FALSE(window->compState->StoredProperties().contains(QStringLiteral("cbxCat0.Tag")));
    EXPECT_TRUE(window->compState->MissingEntries().isEmpty());

    window->compState->RestoreState();
    window->compState->SaveState();
    EXPECT_TRUE(FileText().contains(QStringLiteral("\nchkBox.Checked=False\nchkBox.Tag=0\nFormHeight=")));
}

// The order matters: the control needs its object name before LookupControls runs, or the entry
// would be dropped as having no control. The lookup goes by name and property, so a panel can
// stand under a name that suggests another kind.
TEST_F(StateStorage, EntriesAddedByCodeAreRestoredAndSaved) {
    WriteFile(QStringLiteral("[MainFormControls]\ncbxCat0.Tag=3\n"));
    auto window = NewWindow();
    auto* combo = new TQelPanelS(window.get());
    combo->setObjectName(QStringLiteral("cbxCat0"));
    window->compState->AppendStoredProperty(QStringLiteral("cbxCat0.Tag"));
    window->compState->LookupControls();
    window->compState->RestoreState();
    EXPECT_EQ(combo->Tag(), 3);
    combo->SetTag(5);
    window->compState->SaveState();
    // The key that was in the file keeps its place.
    EXPECT_TRUE(FileText().startsWith(QStringLiteral("[MainFormControls]\ncbxCat0.Tag=5\npnlKeypad.Visible=")));
}

TEST_F(StateStorage, ControlsAndPropertiesAreFoundIgnoringCase) {
    WriteFile(QStringLiteral("[mainformcontrols]\nEDTINPUT.text=found\n"));
    auto window = NewWindow();
    window->compState->SetStoredProperties({QStringLiteral("EDTINPUT.text")});
    window->compState->RestoreState();
    EXPECT_EQ(window->edtInput->text(), QStringLiteral("found"));
}

// LookupControls is not called, so the unknown property is still listed when restoring. There it
// costs a warning and the next entry is restored all the same; on saving it goes to the error list
// instead.
TEST_F(StateStorage, UnknownPropertyIsAWarningOnRestoreAndReportedOnSave) {
    WriteFile(QStringLiteral("[MainFormControls]\nedtInput.Colour=1\nedtInput.Text=kept\n"));
    auto window = NewWindow();
    window->compState->SetStoredProperties({QStringLiteral("edtInput.Colour"), QStringLiteral("edtInput.Text")});
    {
        test::TExpectedSettingsWarnings warnings;
        window->compState->RestoreState();
        EXPECT_EQ(warnings.Messages(),
                  QStringList({"[MainFormControls] edtInput.Colour is not restored: Property Colour not found"}));
    }
    EXPECT_EQ(window->edtInput->text(), QStringLiteral("kept"));
    EXPECT_TRUE(errors.isEmpty());
    window->compState->SaveState();
    EXPECT_EQ(errors, QStringList({"Property Colour not found"}));
}

// The missing folder is no error for the restore, which takes it like a first run; the single
// error comes from the save. It must name the file and must not keep the window open.
TEST_F(StateStorage, FileThatCannotBeWrittenIsReportedAndTheWindowStillCloses) {
    store.SetExeDirectory(directory.path() + QStringLiteral("/missing/"));
    auto window = NewWindow();
    window->compState->RestoreState();
    window->show();
    EXPECT_TRUE(window->close());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains(QStringLiteral("Sumwright.INI"))) << errors.front().toStdString();
}

// A real QFontDialog takes the place of the window's own dlgFont under the same object name. The
// stored font belongs in currentFont(), the user's choice; font() is what the dialog draws its own
// text with and must not change.
TEST_F(StateStorage, FontDialogKeepsItsChosenFont) {
    auto window = NewWindow();
    delete window->dlgFont;
    auto* dialog = new QFontDialog(window.get());
    dialog->setObjectName(QStringLiteral("dlgFont"));
    const QFont widgetFont = dialog->font();
    const QStringList families = QFontDatabase::families();
    // The family must differ from the current one, or the check would pass without anything having
    // been restored.
    const auto other = std::find_if(families.begin(), families.end(),
                                    [&](const QString& family) { return family != dialog->currentFont().family(); });
    ASSERT_NE(other, families.end()) << "the test needs two font families";
    WriteFile(QStringLiteral("[MainFormControls]\ndlgFont.FontName=%1\ndlgFont.FontSize=14\n").arg(*other));
    window->compState->RestoreState();
    EXPECT_EQ(dialog->currentFont().family(), *other);
    EXPECT_EQ(dialog->currentFont().pointSize(), 14);
    EXPECT_EQ(dialog->font(), widgetFont);
}

// The component does not own its store. When the store goes first, the component has to forget it,
// so that a later save does not reach for a deleted object.
TEST_F(StateStorage, DestroyedStoreClearsStorageAndSwitchesOff) {
    auto window = NewWindow();
    auto* other = new TQelIniFileStore;
    window->compState->SetStorage(other);
    delete other;
    EXPECT_EQ(window->compState->Storage(), nullptr);
    EXPECT_FALSE(window->compState->Active());
}

}  // namespace
}  // namespace sw::test
