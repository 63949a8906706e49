// Tests that start processes through QProcess need Qt Core's application object, nothing more.
#include "RunGuard.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    velmora::test::installRunGuard();
    return velmora::test::endTestProgram(RUN_ALL_TESTS());
}
