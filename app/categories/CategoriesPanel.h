// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TCategoriesPanel: the unit categories panel's rows on the notebook nbk.
// At start-up BuildCategoryPanel loads the custom units file into the
// engine's catalogue and gives every category a row (a label whose
// accelerator focuses the row's combo, and the combo cbxCat<c> of its
// units), FCategoriesPerPage rows to a page "Cat0", "Cat1", ...; each
// combo's tag, the index of its unit, is one of StoredProperties(), which the
// window gives its state storage. Once the tags are restored, RestoreSelections passes
// them to the catalogue. A unit chosen later is passed on at once and
// announced with UnitsChanged, so that the window evaluates its last
// expression again. The page arithmetic and the row texts are in
// CategoryPages.h.

#include "util/Keys.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <string>

class QAction;
class QWidget;

namespace sw {

class TQelColors;
class TQelComboBox;
class TQelLabel;
class TQelNoteBook;
class TQelUnitCategories;

class TCategoriesPanel : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kReportTitle = "Warning";
    // Lines of the rejected-lines report the warning box shows at most.
    static constexpr int kReportLines = 30;

    // `nbk` holds its first page "Cat0"; `pmoCatPage` is the Next Page item.
    TCategoriesPanel(TQelNoteBook& nbk, QAction& pmoCatPage, QObject* parent);

    // Loads the custom units file `customUnitsFile` (a relative name is in
    // `programDirectory`) into `categories`, showing its report of rejected
    // lines in a warning box, and creates one row per category,
    // `categoriesPerPage` to a page (at least 1). The combos take their focus
    // colours from `focusColors`. Returns the number of categories.
    int BuildCategoryPanel(TQelUnitCategories& categories, int categoriesPerPage, const std::string& customUnitsFile,
                           const std::string& programDirectory, const TQelColors& focusColors);
    int CategoryCount() const { return FCategoryCount; }
    // The rows' entries for the state storage, "cbxCat0.Tag", ..., once built.
    const QStringList& StoredProperties() const { return FStoredProperties; }

    // Selects in every row the unit its restored tag names (the first when
    // the tag names none) and passes it to the catalogue.
    void RestoreSelections();
    // Next Page: the page after the shown one, or the first after the last.
    void pmoCatPageClick();
    // The context menu opens on `control`: Next Page is there only on the
    // notebook, and does something only with more than one page.
    void pumMainPopup(QWidget* control);

    // The row handlers, public for tests.
    void cbxCatChange(TQelComboBox* combo);
    void cbxCatKeyDown(TQelComboBox* combo, int& key, ShiftState shift);

signals:
    // A category's selected unit changed.
    void UnitsChanged();
    // Ctrl+Enter in a combo: the input line is to take the focus.
    void InputFocusRequested();
    // A unit chosen by a key in a closed combo, to be read out: its item text.
    void Announcement(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadCustomCategories(const std::string& fileName);
    void ShowReport(const std::string& report);
    void AddCategoryRow(int c);
    void FillCategoryCombo(int c, TQelComboBox& combo, TQelLabel& label);
    void LayOutPage(QWidget& page);

    TQelNoteBook& nbk;
    QAction& pmoCatPage;
    QStringList FStoredProperties;
    TQelUnitCategories* FCategories = nullptr;
    const TQelColors* FFocusColors = nullptr;
    int FCategoriesPerPage = 1;
    int FCategoryCount = 0;
};

}  // namespace sw
