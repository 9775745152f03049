// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small window with named controls of every kind the state storage keeps,
// and a fixture that stores it in a settings file in a temporary directory.

#include "controls/ErrorReport.h"
#include "controls/IniFileStore.h"
#include "controls/NoteBook.h"
#include "controls/OVCCompState.h"
#include "controls/Panels.h"

#include "ReportSwap.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFont>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace sw::test {

// Stands for the font dialog: the chosen font is its Font property.
class FontHolder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QFont Font READ Font WRITE SetFont)

public:
    explicit FontHolder(QObject* parent) : QObject(parent) {}
    QFont Font() const { return font_; }
    void SetFont(const QFont& font) { font_ = font; }

private:
    QFont font_{QStringLiteral("Sans Serif"), 8};
};

// The controls are raw pointers because Qt's parent tree owns them: pmoTop or edtInput goes when
// the window goes, so tests must not delete them or use them afterwards.
class StateWindow : public QWidget {
    Q_OBJECT

public:
    StateWindow() {
        resize(406, 389);
        move(854, 553);
        pnlKeypad = Named(new TQelPanelS(this), "pnlKeypad");
        pnlKeypad->SetWidth(102);
        // An action that is not checkable does not count as checked, so setCheckable has to come
        // before setChecked.
        pmoTop = Named(new QAction(this), "pmoTop");
        pmoTop->setCheckable(true);
        pmoTop->setChecked(true);
        pmoShortcut = Named(new QAction(this), "pmoShortcut");
        chkBox = Named(new QCheckBox(this), "chkBox");
        edtInput = Named(new QLineEdit(this), "edtInput");
        dlgFont = Named(new FontHolder(this), "dlgFont");
        // The list sits inside pnlKeypad rather than directly in the window, yet its stored entry
        // below names it without the panel.
        lbxClipBrd = Named(new QListWidget(pnlKeypad), "lbxClipBrd");
        nbk = Named(new TQelNoteBook(this), "nbk");
        nbk->AddPage(QStringLiteral("Page0"));
        nbk->AddPage(QStringLiteral("Page1"));
        compState = new TQelOvcCompState(this);
        compState->SetSection(QStringLiteral("MainFormControls"));
        // Each entry is an object name, a dot and a property name. The part before the dot must
        // match the text given to Named above, so a control is renamed in both places.
        compState->SetStoredProperties({"pnlKeypad.Visible", "pmoTop.Checked", "dlgFont.Font", "edtInput.Text",
                                        "lbxClipBrd.Items", "pmoShortcut.Tag", "pnlKeypad.Width", "nbk.ActivePage",
                                        "chkBox.Checked"});
        compState->SetStoreFormPosition(true);
        compState->SetStoreFormSize(true);
    }

    TQelPanelS* pnlKeypad;
    QAction* pmoTop;
    QAction* pmoShortcut;
    QCheckBox* chkBox;
    QLineEdit* edtInput;
    FontHolder* dlgFont;
    QListWidget* lbxClipBrd;
    TQelNoteBook* nbk;
    TQelOvcCompState* compState;

private:
    // Returns the pointer with its own type, so a control can be created, named and assigned in
    // one expression.
    template <typename T>
    static T* Named(T* object, const char* name) {
        object->setObjectName(QString::fromLatin1(name));
        return object;
    }
};

class StateStorage : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without a usable
    // directory.
    void SetUp() override {
        ASSERT_TRUE(directory.isValid());
        store.SetIniFileName(QStringLiteral("Sumwright"));
        store.SetUseExeDir(true);
        // QTemporaryDir::path() has no slash at its end, so one is added to make it a directory
        // prefix.
        store.SetExeDirectory(directory.path() + u'/');
    }

    // The window is given the address of the fixture's store, so it must be destroyed before the
    // fixture. Windows made one after another in a test share that store, which lets a later one
    // read what an earlier one saved.
    std::unique_ptr<StateWindow> NewWindow() {
        auto window = std::make_unique<StateWindow>();
        window->compState->SetStorage(&store);
        return window;
    }

    // The marker text keeps a missing file apart from an empty one, which gives an empty string.
    QString FileText() const {
        QFile file(store.FilePath());
        if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<no file>");
        return QString::fromUtf8(file.readAll());
    }

    // Replaces the whole content. A failed open marks the test as failed but returns from this
    // helper alone; the caller carries on. The file is closed, and so flushed, when `file` leaves
    // scope.
    void WriteFile(const QString& text) const {
        QFile file(store.FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    QTemporaryDir directory;
    TQelIniFileStore store;
    QStringList errors;
    // Declared after `errors` because the callback appends to it: members are destroyed in reverse
    // order, so the swap ends while the list still exists.
    test::TReportSwap reportSwap{[this](const QString& message) { errors.append(message); }};
};

}  // namespace sw::test
