#pragma once
// Keeps a window test from hanging on a modal dialog: every modal dialog that
// opens is either answered by the next expected answer, or closed and
// reported as a failure of the running test, with its name and title.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

namespace sw::test {

class TDialogWatchdog : public QObject {
public:
    using Answer = std::function<void(QWidget* dialog)>;

    TDialogWatchdog();
    // Answers still waiting for their dialog fail the test.
    ~TDialogWatchdog() override;

    // The next modal dialog is given to `answer`, which must close it.
    void Expect(Answer answer);
    int PendingAnswers() const { return int(FAnswers.size()); }

    // "dlgName "Title" (QMessageBox)": how a failure names a dialog.
    static QString Describe(const QWidget* dialog);

private:
    void Check();

    QTimer FTimer;
    std::deque<Answer> FAnswers;
    QPointer<QWidget> FAnswered;
};

}  // namespace sw::test
