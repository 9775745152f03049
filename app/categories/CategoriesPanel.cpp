// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/categories/CategoriesPanel.h"

#include "app/categories/CategoryPages.h"
#include "app/input/InputRules.h"
#include "controls/ComboBox.h"
#include "controls/ErrorReport.h"
#include "controls/IniFileStore.h"
#include "controls/Label.h"
#include "controls/NoteBook.h"
#include "units/UnitConversion.h"
#include "units/UnitErrors.h"

#include <QAction>
#include <QEvent>
#include <QMessageBox>
#include <QStringList>

#include <algorithm>
#include <exception>

namespace sw {
namespace {

// Creates a label and combo row for every unit category on the notebook's pages and keeps three
// things in step: the combo's selection, its tag and the catalogue's selected unit.
// BuildCategoryPanel has to run first, since it sets the catalogue pointer and creates the combos;
// once the stored tags are back, RestoreSelections turns them into selections. After that a change
// in a combo goes through cbxCatChange, which finds the category by the combo's object name.
QRect ToQRect(const TRect& rect) { return QRect(rect.Left, rect.Top, rect.Width, rect.Height); }

QString FromText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TCategoriesPanel::TCategoriesPanel(TQelNoteBook& nbk, QAction& pmoCatPage, QObject* parent)
    : QObject(parent), nbk(nbk), pmoCatPage(pmoCatPage) {
    // Page 0 must exist before the event filter goes on it and before AddCategoryRow places the
    // first row; a notebook that already has pages keeps them.
    if (nbk.count() == 0) nbk.AddPage(FromText(CategoryPageName(0)));
    nbk.widget(0)->installEventFilter(this);
    connect(&pmoCatPage, &QAction::triggered, this, &TCategoriesPanel::pmoCatPageClick);
}

int TCategoriesPanel::BuildCategoryPanel(TQelUnitCategories& categories, int categoriesPerPage,
                                         const std::string& customUnitsFile, const std::string& programDirectory,
                                         const TQelColors& focusColors) {
    FCategories = &categories;
    FFocusColors = &focusColors;
    FCategoriesPerPage = std::max(categoriesPerPage, 1);
    // Loaded before the count is taken, so that categories the file adds get rows too.
    LoadCustomCategories(CustomUnitsPath(customUnitsFile, programDirectory));
    FCategoryCount = FCategories->CategoryCount();
    for (int c = 0; c < FCategoryCount; ++c) AddCategoryRow(c);
    pmoCatPage.setEnabled(NextPageEnabled(nbk.count()));
    return FCategoryCount;
}

void TCategoriesPanel::LoadCustomCategories(const std::string& fileName) {
    try {
        FCategories->LoadCustomCategories(fileName);
    } catch (const EQelUnitName& report) {
        // Caught here, so that a file with rejected lines still lets the rows be built.
        ShowReport(report.Message());
    } catch (const std::exception& error) {
        // A file the loader cannot cope with must not keep the calculator
        // from starting: the built-in categories and what was read stay.
        ReportApplicationError("Cannot read the custom units file " + FromText(fileName) + ": " +
                               QString::fromUtf8(error.what()));
    }
}

void TCategoriesPanel::ShowReport(const std::string& report) {
    QMessageBox box(QMessageBox::Warning, kReportTitle, FromText(CustomUnitsReportText(report, kReportLines)),
                    QMessageBox::Ok);
    box.setObjectName("dlgCustomUnitsReport");
    // The default text format guesses, and could take a report containing tags for rich text and
    // hide them.
    box.setTextFormat(Qt::PlainText);
    // Over the splash, which stays on top while the window is built.
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Blocks until the box is closed; the rows are created only afterwards.
    box.exec();
}

void TCategoriesPanel::AddCategoryRow(int c) {
    // Categories come in ascending order, so at most one page is missing and one AddPage is
    // enough. With 10 rows to a page, category 10 belongs on page 1 while the last page is 0, so
    // "Cat1" is added; category 11 then finds it there.
    const int last = nbk.LastPageIndex();
    if (last < PageOfCategory(c, FCategoriesPerPage))
        nbk.AddPage(FromText(CategoryPageName(last + 1)))->installEventFilter(this);
    QWidget* page = nbk.widget(nbk.LastPageIndex());
    const TCategoryRowGeometry geometry = CategoryRowGeometry(RowOfCategory(c, FCategoriesPerPage), page->width());

    auto* combo = new TQelComboBox(page);
    combo->setObjectName(FromText(CategoryComboName(c)));
    combo->setGeometry(ToQRect(geometry.Combo));
    combo->SetArrowsHandling(ahNone);
    combo->ColorFocused()->Assign(*FFocusColors);
    connect(combo, &TQelComboBox::OnChange, this, &TCategoriesPanel::cbxCatChange);
    combo->OnKeyDown().Add(this, [this, combo](int& key, ShiftState shift) { cbxCatKeyDown(combo, key, shift); });
    // Built from the object name set above, so category 3 is stored as "cbxCat3.Tag".
    FStoredProperties.append(combo->objectName() + ".Tag");

    auto* label = new TQelLabel(page);
    label->setGeometry(ToQRect(geometry.Label));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(combo);
    FillCategoryCombo(c, *combo, *label);
}

void TCategoriesPanel::FillCategoryCombo(int c, TQelComboBox& combo, TQelLabel& label) {
    const TQelUnitCategory& category = FCategories->GetCategory(c);
    label.SetCaption(FromText(CategoryLabelText(category.Caption())));
    QStringList items;
    items.reserve(category.UnitCount());
    for (int u = 0; u < category.UnitCount(); ++u) {
        const TQelUnit& unit = category.GetUnit(u);
        items << FromText(UnitItemText(unit.Symbol(), unit.Name()));
    }
    combo.SetItems(items);
    combo.SelectItem(category.SelectedIndex());
    // The tag starts as the catalogue's own selection, so a row whose tag is not restored keeps
    // that unit in RestoreSelections.
    combo.SetTag(combo.currentIndex());
    combo.setMaxVisibleItems(category.UnitCount());
}

void TCategoriesPanel::RestoreSelections() {
    for (int p = 0; p < nbk.count(); ++p) {
        for (TQelComboBox* combo : nbk.widget(p)->findChildren<TQelComboBox*>(Qt::FindDirectChildrenOnly)) {
            // A stored tag may no longer fit the list: tag 7 in a combo of 5 units selects unit 0.
            combo->SelectItem(UnitIndexOfTag(combo->Tag(), combo->count()));
            // Called outright and not left to the combo's signal, so that the catalogue and a
            // corrected tag are written even when the index was already right.
            cbxCatChange(combo);
        }
    }
}

void TCategoriesPanel::cbxCatChange(TQelComboBox* combo) {
    const int c = CategoryOfComboName(combo->objectName().toStdString());
    // Does nothing before BuildCategoryPanel has set the catalogue, or for a combo whose name
    // gives no existing category.
    if (!FCategories || c < 0 || c >= FCategories->CategoryCount()) return;
    FCategories->GetCategory(c).SelectUnit(combo->currentIndex());
    combo->SetTag(combo->currentIndex());
    // Emitted after the catalogue and the tag hold the new unit, so that a listener evaluating
    // again already gets it.
    emit UnitsChanged();
    // From the open list Orca reads the combo again as the focus comes back.
    if (combo->ChangingByKey()) emit Announcement(combo->currentText());
}

void TCategoriesPanel::cbxCatKeyDown(TQelComboBox* combo, int& key, ShiftState shift) {
    // In a closed combo Up and Down open the list instead of changing the unit; in an open one the
    // keys are left to the list. Setting key to 0 marks it as used.
    if ((key == kVkUp || key == kVkDown) && !combo->DropDownVisible()) {
        combo->showPopup();
        key = 0;
        return;
    }
    if (ReturnsToInput(key, shift)) {
        emit InputFocusRequested();
        key = 0;
    }
}

void TCategoriesPanel::pmoCatPageClick() {
    nbk.setCurrentIndex(NextCategoryPage(nbk.currentIndex(), nbk.LastPageIndex()));
}

void TCategoriesPanel::pumMainPopup(QWidget* control) {
    pmoCatPage.setVisible(control == &nbk || nbk.isAncestorOf(control));
    pmoCatPage.setEnabled(NextPageEnabled(nbk.count()));
}

bool TCategoriesPanel::eventFilter(QObject* watched, QEvent* event) {
    // The combos are anchored to their page's right edge.
    if (event->type() == QEvent::Resize) LayOutPage(*static_cast<QWidget*>(watched));
    // The resize is only observed, not consumed, so the page still handles it.
    return QObject::eventFilter(watched, event);
}

void TCategoriesPanel::LayOutPage(QWidget& page) {
    // Row 0 stands for all rows, as the width depends on the page alone: a page 303 wide gives
    // every combo 303 - 103 = 200.
    for (TQelComboBox* combo : page.findChildren<TQelComboBox*>(Qt::FindDirectChildrenOnly))
        combo->resize(CategoryRowGeometry(0, page.width()).Combo.Width, combo->height());
}

}  // namespace sw
