#pragma once
// The fixture of every main-window test: a temporary program directory whose
// settings file the window reads and writes, the application's error report
// and beeps recorded, and the dialog watchdog, so that a dialog the test did
// not expect fails the test instead of hanging it.

#include "app/Main.h"
#include "controls/Beep.h"
#include "controls/ErrorReport.h"

#include "DialogWatchdog.h"
#include "TestDirectory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <memory>

namespace sw::test {

class TWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FPreviousReporter = SetApplicationErrorReporter([this](const QString& message) { errors_ << message; });
        FPreviousBeeper = SetBeeper([this] { ++beeps_; });
    }
    void TearDown() override
    {
        window_.reset();
        SetBeeper(FPreviousBeeper);
        SetApplicationErrorReporter(FPreviousReporter);
        EXPECT_TRUE(errors_.isEmpty()) << errors_.join("\n").toStdString();
    }

    // Creates the window on the test's program directory and shows it.
    TfrmMain& Start()
    {
        window_ = std::make_unique<TfrmMain>(dir_.Place());
        window_->show();
        QApplication::setActiveWindow(window_.get());
        return *window_;
    }
    // Closes the window as the user does, so that it saves its state.
    void Stop()
    {
        window_->close();
        window_.reset();
    }

    template <typename T = QObject>
    T* Find(const char* name) const
    {
        T* child = window_->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QAction* Item(const char* name) const { return Find<QAction>(name); }
    QWidget* Control(const char* name) const { return Find<QWidget>(name); }

    // The next modal dialog is answered by `answer`, which must close it.
    void ExpectDialog(TDialogWatchdog::Answer answer) { watchdog_.Expect(std::move(answer)); }
    // Answers the next message box with `button`, noting its name, text and buttons.
    void AnswerNextMessageBox(QMessageBox::StandardButton button)
    {
        ExpectDialog([this, button](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr) << "not a message box: " << TDialogWatchdog::Describe(dialog).toStdString();
            dialogName_ = box->objectName();
            dialogText_ = box->text();
            dialogButtons_ = box->standardButtons();
            box->button(button)->click();
        });
    }

    TestDirectory dir_;
    std::unique_ptr<TfrmMain> window_;
    TDialogWatchdog watchdog_;
    QStringList errors_;
    int beeps_ = 0;
    QString dialogName_;
    QString dialogText_;
    QMessageBox::StandardButtons dialogButtons_;

private:
    ErrorReporter FPreviousReporter;
    Beeper FPreviousBeeper;
};

}  // namespace sw::test
