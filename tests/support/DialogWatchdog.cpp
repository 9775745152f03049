#include "DialogWatchdog.h"

#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

namespace sw::test {
namespace {

constexpr int kCheckIntervalMs = 20;

void CloseDialog(QWidget* dialog) {
    if (auto* box = qobject_cast<QDialog*>(dialog))
        box->reject();
    else
        dialog->close();
}

}  // namespace

TDialogWatchdog::TDialogWatchdog() {
    FTimer.setInterval(kCheckIntervalMs);
    connect(&FTimer, &QTimer::timeout, this, &TDialogWatchdog::Check);
    FTimer.start();
}

TDialogWatchdog::~TDialogWatchdog() {
    EXPECT_TRUE(FAnswers.empty()) << FAnswers.size() << " expected dialog(s) never opened";
}

void TDialogWatchdog::Expect(Answer answer) { FAnswers.push_back(std::move(answer)); }

QString TDialogWatchdog::Describe(const QWidget* dialog) {
    return QString("%1 \"%2\" (%3)")
        .arg(dialog->objectName().isEmpty() ? QString("<no name>") : dialog->objectName(), dialog->windowTitle(),
             dialog->metaObject()->className());
}

void TDialogWatchdog::Check() {
    QWidget* dialog = QApplication::activeModalWidget();
    // A dialog being answered may stay modal for a moment while it closes.
    if (!dialog || dialog == FAnswered) return;
    FAnswered = dialog;
    if (FAnswers.empty()) {
        ADD_FAILURE() << "An unexpected dialog opened: " << Describe(dialog).toStdString();
        CloseDialog(dialog);
        return;
    }
    Answer answer = std::move(FAnswers.front());
    FAnswers.pop_front();
    answer(dialog);
}

}  // namespace sw::test
