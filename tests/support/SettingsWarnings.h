// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A warning of the settings log fails the test that causes it: a stored key
// whose control or property is missing, or a value that did not go back
// into its control, must not pass unnoticed. A test that provokes one on
// purpose holds a TExpectedSettingsWarnings, which collects them instead.

#include <QString>
#include <QStringList>

namespace sw::test {

// Installed once by the tests' main.
void FailOnSettingsWarnings();

class TExpectedSettingsWarnings {
public:
    TExpectedSettingsWarnings();
    ~TExpectedSettingsWarnings();
    TExpectedSettingsWarnings(const TExpectedSettingsWarnings&) = delete;
    TExpectedSettingsWarnings& operator=(const TExpectedSettingsWarnings&) = delete;

    // The warnings' texts, in order, since this object was made.
    const QStringList& Messages() const { return FMessages; }
    void Add(const QString& message) { FMessages.append(message); }

private:
    TExpectedSettingsWarnings* FOuter;
    QStringList FMessages;
};

}  // namespace sw::test
