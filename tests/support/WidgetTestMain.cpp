// Widget tests run on Qt's offscreen platform: no display is needed.
#include "RunGuard.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    velmora::test::installRunGuard();
    return velmora::test::endTestProgram(RUN_ALL_TESTS());
}
