// The main of every widget and window test program: the offscreen platform, a
// fixed application font, and QSettings (the program's "registry") in a
// temporary directory, so that no display and no real settings are touched.
#include <QApplication>
#include <QFont>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setFont(QFont("DejaVu Sans", 9));
    QTemporaryDir registry;
    if (!registry.isValid()) return 2;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, registry.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
