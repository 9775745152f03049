// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every label, button and check box of every window shows its whole text:
// the text, laid out with the widget's font (word wrap included), lies inside
// the widget, no ancestor clips it and no other text overlaps it. Each window
// is checked at application fonts of 8 to 16 points; ctest runs the program
// once per scale factor (QT_SCALE_FACTOR 1, 1.5 and 2).
#include "app/evaluation/Evaluation.h"
#include "app/hotkey/HotkeyDialog.h"
#include "app/hotkey/HotkeyRules.h"
#include "app/startup/About.h"
#include "app/startup/Loading.h"
#include "app/startup/Pictures.h"
#include "app/variables/AddVar.h"
#include "app/variables/CustomVariables.h"
#include "app/variables/VariableList.h"
#include "app/variables/Vars.h"
#include "controls/ErrorReport.h"
#include "platform/FontDialog.h"
#include "util/Keys.h"

#include "WindowTest.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace sw::test {
namespace {

// Opens the program's windows at a range of font sizes and measures their texts. A test sets the
// application font through ForEachFontSize, builds its window and hands it to ExpectTextsFit,
// where TextProblems walks the widgets, asks TextPlace for the area of a text, and compares it
// with VisiblePart and with the areas placed before it. Rectangles are compared in window
// coordinates. Message boxes block their caller, so their check runs inside an answer that must be
// queued before the box opens.
constexpr int kSmallestPoints = 8;
constexpr int kLargestPoints = 16;

// The part of `widget` that its ancestors leave visible, in its window's coordinates.
QRect VisiblePart(const QWidget& widget) {
    // The rectangle is moved into the parent's coordinates and cut to the parent's area, one level
    // at a time. A widget 100 wide at x 90 in a panel 150 wide keeps 60. The walk stops at the
    // window, whose own position is relative to the screen.
    QRect place = widget.rect();
    for (const QWidget* child = &widget; !child->isWindow(); child = child->parentWidget())
        place = place.translated(child->pos()) & child->parentWidget()->rect();
    return place;
}

// Where the widget draws its text, in its window's coordinates; empty when it draws none.
QRect TextPlace(const QWidget& widget, QString& problem) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        // An empty rectangle tells TextProblems that there is no text to judge, as for a label
        // that shows a picture.
        if (label->text().isEmpty() || !label->pixmap().isNull()) return {};
        const QRect room =
            label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        // With TextShowMnemonic an ampersand counts as an accelerator mark and adds no width of
        // its own.
        int flags = int(label->alignment()) | Qt::TextShowMnemonic;
        if (label->wordWrap()) flags |= Qt::TextWordWrap;
        // The bounding rectangle is not cut to the room, so it can come out larger, and that is
        // how a cut text is found. With word wrap a text that is too long mostly shows up as too
        // high.
        const QRect text = label->fontMetrics().boundingRect(room, flags, label->text());
        if (text.width() > room.width() || text.height() > room.height())
            problem = QString("needs %1x%2, has %3x%4")
                          .arg(text.width())
                          .arg(text.height())
                          .arg(room.width())
                          .arg(room.height());
        // The place is that of the text and not of the label, so two labels may overlap as long as
        // their texts stay apart.
        return QRect(label->mapTo(label->window(), text.topLeft()), text.size());
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        if (button->text().isEmpty()) return {};
        // The size hint includes what the style adds around the text, so a button smaller than its
        // hint counts as cutting it. The whole button is returned as the place, and a text that
        // reaches into its border is an overlap.
        const QSize hint = button->sizeHint();
        if (button->width() < hint.width() || button->height() < hint.height())
            problem = QString("needs %1x%2, has %3x%4")
                          .arg(hint.width())
                          .arg(hint.height())
                          .arg(button->width())
                          .arg(button->height());
        return QRect(button->mapTo(button->window(), QPoint(0, 0)), button->size());
    }
    // Fields and combo boxes: a line of their font fits the room the style
    // gives their text, and a combo box's current text is whole in it.
    QRect room;
    // Stays empty for a line edit, whose content may scroll: the width needed is then 0 and just
    // the height of a line is checked.
    QString shown;
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        // initFrom copies the general widget state but nothing particular to a combo box, so the
        // members the style may use to place the edit field are filled in by hand.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.currentText = shown = combo->currentText();
        room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    } else if (const auto* field = qobject_cast<const QLineEdit*>(&widget)) {
        QStyleOptionFrame option;
        // A field without a frame gets line width 0, so that the style takes no border off its
        // room. The text margins belong to the field and not to the style option, and are removed
        // afterwards.
        option.initFrom(field);
        option.lineWidth =
            field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
        room = field->style()
                   ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                   .marginsRemoved(field->textMargins());
    } else {
        // Other widgets count as having no text, so a new kind of widget that draws text needs a
        // branch here to be checked at all.
        return {};
    }
    const QFontMetrics metrics = widget.fontMetrics();
    const int needed = shown.isEmpty() ? 0 : metrics.horizontalAdvance(shown);
    if (metrics.height() > room.height() || needed > room.width())
        problem = QString("its text needs %1x%2, has %3x%4")
                      .arg(needed)
                      .arg(metrics.height())
                      .arg(room.width())
                      .arg(room.height());
    return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

QString Name(const QWidget& widget) {
    const QString text = qobject_cast<const QLabel*>(&widget) ? qobject_cast<const QLabel*>(&widget)->text()
                         : qobject_cast<const QAbstractButton*>(&widget)
                             ? qobject_cast<const QAbstractButton*>(&widget)->text()
                             : QString();
    // The text is cut to 40 characters to keep a report line short; a combo box or a field is told
    // by its class and object name.
    return QString("%1 %2 \"%3\"").arg(widget.metaObject()->className(), widget.objectName(), text.left(40));
}

// Every text of `window` that is cut or overlaps another, one line each.
QStringList TextProblems(const QWidget& window) {
    QStringList problems;
    struct TPlaced {
        const QWidget* Widget;
        QRect Place;
    };
    std::vector<TPlaced> placed;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // findChildren also returns what lies inside dialogs owned by this window. Those have
        // coordinates of their own and are skipped, as are widgets that would stay hidden when the
        // window shows.
        if (!widget->isVisibleTo(&window) || widget->window() != &window) continue;
        QString problem;
        const QRect place = TextPlace(*widget, problem);
        if (place.isEmpty()) continue;
        if (!problem.isEmpty()) problems << Name(*widget) + ": " + problem;
        const QRect visible = VisiblePart(*widget);
        // A label's text may be larger than the label itself, so one text can be reported both as
        // too large and as clipped.
        if (!visible.contains(place))
            problems << Name(*widget) + QString(": clipped by the window or a panel, %1,%2 %3x%4 of %5,%6 %7x%8 shows")
                                            .arg(place.x())
                                            .arg(place.y())
                                            .arg(place.width())
                                            .arg(place.height())
                                            .arg(visible.x())
                                            .arg(visible.y())
                                            .arg(visible.width())
                                            .arg(visible.height());
        // Comparing with the earlier places alone reports a pair once. A widget and its ancestor
        // are exempt, since an editable combo box, for instance, holds its own line edit inside
        // its area.
        for (const TPlaced& other : placed)
            if (other.Place.intersects(place) && !other.Widget->isAncestorOf(widget) &&
                !widget->isAncestorOf(other.Widget))
                problems << Name(*widget) + " overlaps " + Name(*other.Widget);
        placed.push_back({widget, place});
    }
    return problems;
}

class TextFitTest : public TWindowTest {
protected:
    void TearDown() override {
        // The application font outlives the test, and the next fixture reads its FDesignedFont
        // from it.
        QApplication::setFont(FDesignedFont);
        TWindowTest::TearDown();
    }
    // Runs `check` at every font size, with the application's font set to it.
    void ForEachFontSize(const std::function<void(int points)>& check) {
        // Nine sizes, 8 to 16, both ends included. A failed ASSERT inside `check` leaves that call
        // alone, and the loop goes on with the next size.
        for (int points = kSmallestPoints; points <= kLargestPoints; ++points) {
            QFont font = FDesignedFont;
            font.setPointSize(points);
            QApplication::setFont(font);
            check(points);
        }
    }
    void ExpectTextsFit(QWidget& window, int points) {
        // Pending layout and font changes must be carried out before measuring, or the rectangles
        // would be out of date.
        QApplication::processEvents();
        const QStringList problems = TextProblems(window);
        EXPECT_TRUE(problems.isEmpty()) << window.objectName().toStdString() << " at " << points << " pt, scale "
                                        << qgetenv("QT_SCALE_FACTOR").toStdString() << ":\n"
                                        << problems.join('\n').toStdString();
    }
    // The next message box is checked, then closed.
    void CheckNextMessageBox(int points) {
        // The answer runs while the box is open. It notes the object name, so that the caller can
        // test afterwards which box it was.
        ExpectDialog([this, points](QWidget* dialog) {
            ExpectTextsFit(*dialog, points);
            FDialogName = dialog->objectName();
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr) << TDialogWatchdog::Describe(dialog).toStdString();
            // OK where there is one: the report opens no mail link here.
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        });
    }

    // Read when the fixture is built, before a loop changes the application font.
    const QFont FDesignedFont = QApplication::font();
};

TEST_F(TextFitTest, MainWindowWithEveryPanelAndItsOwnFont) {
    ForEachFontSize([this](int points) {
        TfrmMain& window = Start();
        // The window has a font of its own, set through dlgFont and ApplyFont, and it gets the
        // same size as the application font.
        Find<TFontDialog>("dlgFont")->SetFont(QFont(FDesignedFont.family(), points));
        window.ApplyFont();
        Item("pmoBank")->trigger();
        Find<QListWidget>("lbxClipBrd")->addItems({"001 5", "002 12.5'km'"});
        ExpectTextsFit(window, points);
        Item("pmoShrunk")->trigger();
        ExpectTextsFit(window, points);
        Stop();
    });
}

TEST_F(TextFitTest, SplashAndAboutBox) {
    ForEachFontSize([this](int points) {
        // The splash window is checked and hidden before the about box is built. Both are shown
        // without blocking, so their checks run in line and need no queued answer.
        ShowLoading(TfrmMain::kProductName, TfrmMain::kVersion, CalculatorPicture(), false);
        ASSERT_NE(LoadingWindow(), nullptr);
        ExpectTextsFit(*LoadingWindow(), points);
        HideLoading();
        TfrmAbout about(TfrmMain::kProductName, TfrmMain::kVersion, CalculatorPicture());
        about.show();
        ExpectTextsFit(about, points);
    });
}

TEST_F(TextFitTest, HotkeyDialogWithTheLongestCombination) {
    ForEachFontSize([this](int points) {
        // F11 with every modifier: the longest text a combination has.
        const int longest = kVkF1 + 10;
        TfrmHotkey dialog(ShortcutCode(longest, ssCtrl | ssAlt | ssShift), nullptr);
        dialog.show();
        ExpectTextsFit(dialog, points);
        // The same combination is also entered through the key handler, so the text is checked as
        // first shown and again after a key press.
        dialog.FormKeyDown(longest, ssCtrl | ssAlt | ssShift);
        ExpectTextsFit(dialog, points);
    });
}

TEST_F(TextFitTest, VariablesWindowAndTheirDialog) {
    ForEachFontSize([this](int points) {
        // Written anew for each size, because Stop lets the window save its state to this same
        // file.
        FDir.WriteSettings("[CustomVariables.lbxVars.Items]\nCount=2\nItem0=rate=0.07\nItem1=tax=rate*100+1\n");
        TfrmMain& window = Start();
        Item("pmoVars")->trigger();
        auto* vars = window.findChild<TfrmVars*>();
        ASSERT_NE(vars, nullptr);
        ExpectTextsFit(*vars, points);
        // Declared before the dialog that is given it, so the list is destroyed after the dialog.
        TVariableList variables;
        TfrmAddVar adding(variables, nullptr, nullptr);
        adding.show();
        ExpectTextsFit(adding, points);
        Stop();
    });
}

TEST_F(TextFitTest, WarningsAndTheErrorReport) {
    ForEachFontSize([this](int points) {
        QFile units(FDir.Path() + "SmwCustomUnits.Ini");
        ASSERT_TRUE(units.open(QIODevice::WriteOnly));
        units.write("[&Speed]\nkn:knots=0.514444\n-kn:knots=1\n[Bad]\n/x=2\n");
        units.close();
        // The report on the units file opens inside Start, so the file must be complete and the
        // answer queued by then.
        CheckNextMessageBox(points);
        Start();
        EXPECT_EQ(FDialogName, "dlgCustomUnitsReport");

        // Stands in for the real opener and just reports success, so no mail program is started.
        Feature<TEvaluation>().SetUrlOpener([](const QUrl&) { return true; });
        // Only a fault of the program itself, a failing variables lookup,
        // reaches the report.
        Feature<TEvaluation>().SetOperandSources(
            [](std::string_view) -> std::optional<std::string> {
                throw std::logic_error("the variables list is gone");
            },
            [] { return std::vector<std::string>(); });
        CheckNextMessageBox(points);
        auto* input = Find<QLineEdit>("edtInput");
        input->setFocus();
        // `broken` is not a number, so the evaluation asks the operand source above, which throws.
        // The box opens and closes within keyClick, and its name is known on return.
        input->setText("1/broken");
        QTest::keyClick(input, Qt::Key_Return);
        EXPECT_EQ(FDialogName, "dlgUnrecognizedError");

        // The application's own report, as a user sees it.
        const ErrorReporter recorder = SetApplicationErrorReporter({});
        CheckNextMessageBox(points);
        ReportApplicationError("Cannot write the settings file /home/user/.config/Sumwright/Sumwright.INI");
        // The recorder goes back before Stop, so an error reported while the window closes lands
        // in FErrors and fails the test in TearDown.
        SetApplicationErrorReporter(recorder);
        Stop();
        QFile::remove(FDir.Path() + "SmwCustomUnits.Ini");
    });
}

}  // namespace
}  // namespace sw::test
