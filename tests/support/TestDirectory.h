// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A temporary program directory for one test: the settings file is written
// there and nowhere else.

#include "app/startup/SettingsPlace.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace sw::test {

class TestDirectory {
public:
    TestDirectory() { EXPECT_TRUE(FDir.isValid()); }

    QString Path() const { return FDir.path() + "/"; }
    QString SettingsPath() const { return Path() + TSettingsPlace::kFileName; }
    // Both directories of the place are the same one, so there is no second location to fall back
    // on.
    TSettingsPlace Place() const { return {Path().toStdString(), Path().toStdString()}; }
    void WriteSettings(const QByteArray& content) const {
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }
    QByteArray ReadSettings() const {
        QFile file(SettingsPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << SettingsPath().toStdString();
        return file.readAll();
    }

private:
    QTemporaryDir FDir;
};

// A file that cannot be opened fails the test but still returns, with empty content.
inline QByteArray ReadDataFile(const QString& name) {
    QFile file(QString(SW_APP_TEST_DATA) + "/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

}  // namespace sw::test
