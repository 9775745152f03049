// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixture of every main-window test: a temporary program directory whose
// settings file the window reads and writes, the application's error report
// and beeps recorded, and the answers to the dialogs the test expects (the
// tests' main watches over every other dialog).

#include "app/window/MainWindow.h"
#include "controls/Edit.h"
#include "controls/Label.h"
#include "controls/Memo.h"

#include "DialogWatchdog.h"
#include "ReportSwap.h"
#include "TestDirectory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace sw::test {

class TWindowTest : public ::testing::Test {
protected:
    void TearDown() override {
        FWindow.reset();
        EXPECT_TRUE(FErrors.isEmpty()) << FErrors.join("\n").toStdString();
    }

    // Creates the window on the test's program directory and shows it.
    TfrmMain& Start() {
        FWindow = std::make_unique<TfrmMain>(FDir.Place());
        FWindow->show();
        QApplication::setActiveWindow(FWindow.get());
        return *FWindow;
    }
    // Closes the window as the user does, so that it saves its state.
    void Stop() {
        FWindow->close();
        FWindow.reset();
    }

    template <typename T = QObject>
    T* Find(const char* name) const {
        T* child = FWindow->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QAction* Item(const char* name) const { return Find<QAction>(name); }
    // The window's controller of a feature (TEvaluation, THotkey, ...).
    template <typename TFeature>
    TFeature& Feature() const {
        auto* feature = FWindow->findChild<TFeature*>();
        if (!feature) throw std::logic_error("the window has no such feature");
        return *feature;
    }
    QWidget* Control(const char* name) const { return Find<QWidget>(name); }

    // The input line, the status line's result and error, and the two panes.
    TQelEdit* Input() const { return Find<TQelEdit>("edtInput"); }
    QString Shown() const { return Find<TQelLabel>("lblResult")->Caption(); }
    QString Error() const { return Find<TQelLabel>("lblError")->Caption(); }
    QStringList Entries() const { return Find<TQelMemo>("memEnt")->Lines(); }
    QStringList Results() const { return Find<TQelMemo>("memRes")->Lines(); }
    // Puts `text` into the focused input line and presses Enter.
    void Evaluate(const QString& text) {
        Input()->setFocus();
        Input()->SetText(text);
        QTest::keyClick(Input(), Qt::Key_Return);
    }

    // The next modal dialog is answered by `answer`, which must close it.
    void ExpectDialog(TDialogWatchdog::Answer answer) { TDialogWatchdog::Instance().Expect(std::move(answer)); }
    // Answers the next message box with `button`, noting its name, text and buttons.
    void AnswerNextMessageBox(QMessageBox::StandardButton button) {
        ExpectDialog([this, button](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr) << "not a message box: " << TDialogWatchdog::Describe(dialog).toStdString();
            FDialogName = box->objectName();
            FDialogText = box->text();
            FDialogButtons = box->standardButtons();
            FDialogDefault = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
            box->button(button)->click();
        });
    }

    TestDirectory FDir;
    std::unique_ptr<TfrmMain> FWindow;
    QStringList FErrors;
    int FBeeps = 0;
    std::vector<TBeep> FBeepKinds;  // every beep, in order
    QString FDialogName;
    QString FDialogText;
    QMessageBox::StandardButtons FDialogButtons;
    QMessageBox::StandardButton FDialogDefault = QMessageBox::NoButton;

private:
    TReportSwap FReportSwap{[this](const QString& message) { FErrors << message; },
                            [this](TBeep beep) {
                                ++FBeeps;
                                FBeepKinds.push_back(beep);
                            }};
};

}  // namespace sw::test
