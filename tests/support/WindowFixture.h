#pragma once

#include "FakePlatform.h"
#include "QtPrinters.h"
#include "SampleSaves.h"
#include "TempDir.h"
#include "gui/legend/LegendTab.h"
#include "gui/masterleague/MLTab.h"
#include "gui/option/OptionTab.h"
#include "gui/shell/MainWindow.h"
#include "gui/widgets/TxtBoxes.h"
#include "save/common/TextCodec.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace velmora::test {

inline QString qPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// A window's title as the desktop shows it: Qt's "[*]" marker resolved.
inline QString shownTitle(QWidget& window) {
    window.winId();
    return window.windowHandle()->title();
}

// A sample save folder, a scripted platform and a main window over them.
class WindowFixture : public ::testing::Test {
protected:
    TempDir dir;
    samples::SampleFolder files = samples::writeSampleSaves(dir / "saves");
    FakePlatform platform;
    std::unique_ptr<MainWindow> window;

    // Stored locations for the next start: the sample folder and its two saves.
    void storeSampleLocations() {
        platform.settings.insert(QStringLiteral("Velmora"), qPath(dir / "saves"));
        platform.settings.insert(QStringLiteral("VelmoraML"), qPath(files.ml));
        platform.settings.insert(QStringLiteral("VelmoraBL"), qPath(files.bl));
    }

    MainWindow& start() {
        window = std::make_unique<MainWindow>(platform);
        SaveLocations locations = SaveLocations::defaults();
        locations.workFolder = qPath(dir / "work");
        locations.backupFolder = qPath(dir / "backups");
        window->saves().setLocations(locations);
        window->saves().setToolRunner(platform);
        return *window;
    }

    [[nodiscard]] QString text(int index) const { return window->txt(index)->text(); }
    [[nodiscard]] QString boxText(const char* name) const { return window->control<QLineEdit>(name)->text(); }
    [[nodiscard]] QString comboText(const char* name) const { return window->control<QComboBox>(name)->currentText(); }
};

// The main window shown and active over the sample saves, so that keys reach it as a person's do: through the
// window system, into the active window.
class ActiveWindowFixture : public WindowFixture {
protected:
    void SetUp() override {
        storeSampleLocations();
        start();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    static void press(QWidget* target, const QKeySequence& key) {
        const QKeyCombination combination = key[0];
        QTest::keyClick(target->windowHandle(), combination.key(), combination.keyboardModifiers());
        QCoreApplication::processEvents();
    }
    [[nodiscard]] QAction* action(const char* name) const { return window->findChild<QAction*>(name); }
};

} // namespace velmora::test
