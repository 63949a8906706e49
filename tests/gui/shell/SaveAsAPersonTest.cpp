// The Save as a person meets it: the real message boxes and the project's own checksum tool, every message read
// for a while and answered through the window system, which ignores input to a window that another blocks.
#include "Bytes.h"
#include "Person.h"
#include "ProcessEnd.h"
#include "StandInTool.h"
#include "ToolRunner.h"
#include "WindowFixture.h"
#include "gui/restore/BackupListModel.h"
#include "gui/restore/RestoreWindow.h"
#include "gui/widgets/Accessibility.h"
#include "save/WorkFolderLock.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <optional>

namespace velmora::test {
namespace {

struct TabSave {
    int tab;
    int txt;
    const char* value;
    const char* saveButton;
    const char* confirmation;
    std::filesystem::path samples::SampleFolder::*file;
};

void PrintTo(const TabSave& save, std::ostream* out) {
    *out << save.saveButton;
}

const TabSave tabSaves[] = {
    {0, txtOf(RecordKind::Option, "GP"), "4321", "Zapisz_and_CRC", "Save OPTION.bin", &samples::SampleFolder::option},
    {1, txtOf(RecordKind::ML, "Money"), "12.34567", "cmd_SaveML", "Save ML.bin", &samples::SampleFolder::ml},
    {2, txtOf(RecordKind::Legend, "Atack"), "12", "cmd_SaveBL", "Save BL.bin", &samples::SampleFolder::bl},
};

class SaveAsAPersonTest : public ::testing::TestWithParam<TabSave> {
protected:
    TempDir dir;
    samples::SampleFolder files = samples::writeSampleSaves(dir / "saves");
    DesktopPlatform platform;
    std::unique_ptr<MainWindow> window;
    Person person;

    void SetUp() override {
        platform.settings = {
            {"Velmora", qPath(dir / "saves")}, {"VelmoraML", qPath(files.ml)}, {"VelmoraBL", qPath(files.bl)}};
        window = std::make_unique<MainWindow>(platform);
        SaveLocations locations = SaveLocations::defaults(); // the project's own tool, beside the program
        locations.workFolder = qPath(dir / "work");
        locations.backupFolder = qPath(dir / "backups");
        window->saves().setLocations(locations);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Types `value` into the tab's box and clicks the tab's Save; returns once the Save is over.
    void editAndSave(const TabSave& save) {
        window->ui().tabs->setCurrentIndex(save.tab);
        window->boxes().set(save.txt, save.value);
        ASSERT_TRUE(window->isWindowModified());
        clickAsAPerson(window->control<QPushButton>(save.saveButton));
    }

    // A stand-in for the checksum tool doing `steps`.
    void useStandInTool(const QByteArray& steps) {
        SaveLocations locations = window->saves().locations();
        locations.toolPath = standInTool(dir.path(), "tool", steps);
        window->saves().setLocations(locations);
    }

    // Watches for the progress to be up before any message was read.
    bool progressBeforeAMessage = false;
    QTimer watch;
    void watchProgress() {
        QObject::connect(&watch, &QTimer::timeout, &watch, [this] {
            const auto* progress = window->findChild<QWidget*>("SaveProgress");
            if (person.read.isEmpty() && progress && progress->isVisible())
                progressBeforeAMessage = true;
        });
        watch.start(50);
    }

    // The save holds the edit (it differs from `before`), carries a right stamp, and the window knows it saved.
    void expectSaved(const std::filesystem::path& save, const Bytes& before) {
        EXPECT_NE(readBytes(save), before);
        EXPECT_EQ(runChecksumTool({"--verify", qPath(save)}).exitCode, 0) << "the save's stamp";
        EXPECT_FALSE(window->isWindowModified());
        EXPECT_TRUE(window->ui().tabs->isEnabled()) << "the controls are available again";
    }
};

TEST_P(SaveAsAPersonTest, TheConfirmationCanBeAnsweredAndTheSaveEnds) {
    const TabSave& save = GetParam();
    const auto before = readBytes(files.*save.file);
    person.willAnswer(save.confirmation, "OK");

    editAndSave(save);

    EXPECT_EQ(person.stuck, QStringList());
    EXPECT_EQ(person.read, QStringList{save.confirmation});
    expectSaved(files.*save.file, before);
    // Heard as well as seen: the confirmation names the file in full, and the end of the last stamping run is said.
    const QFileInfo saved(qPath(files.*save.file));
    EXPECT_EQ(person.heard, QStringList{"Saved to " + QDir::toNativeSeparators(saved.absoluteFilePath())});
    QCoreApplication::processEvents();
    EXPECT_EQ(lastAnnouncement(window.get()), saved.fileName() + " was saved.");
}

INSTANTIATE_TEST_SUITE_P(EveryTab, SaveAsAPersonTest, ::testing::ValuesIn(tabSaves),
                         [](const auto& info) { return std::string(info.param.saveButton); });

using SaveAsAPersonFlowTest = SaveAsAPersonTest;

TEST_F(SaveAsAPersonFlowTest, SavingFromTheCloseQuestionEndsTheSaveAndCloses) {
    const auto before = readBytes(files.bl);
    window->boxes().set(txtOf(RecordKind::Legend, "Atack"), "12");
    person.willAnswer("Unsaved changes", "Save");
    person.willAnswer("Save BL.bin", "OK");

    window->close();

    EXPECT_EQ(person.stuck, QStringList());
    ASSERT_EQ(person.read.size(), 2);
    EXPECT_EQ(person.read.at(1), "Save BL.bin");
    expectSaved(files.bl, before);
    EXPECT_FALSE(window->isVisible()) << "the window closes once the Save is done";
}

TEST_F(SaveAsAPersonFlowTest, AConfirmationThatOpensAboveTheShownProgressCanBeAnswered) {
    // A tool slow enough that the progress is up before the first run ends.
    useStandInTool("sleep 800\n" + runTheRealTool());
    watchProgress();
    const auto before = readBytes(files.bl);
    person.willAnswer("Save BL.bin", "OK");

    editAndSave(tabSaves[2]);

    EXPECT_TRUE(progressBeforeAMessage);
    EXPECT_EQ(person.stuck, QStringList());
    EXPECT_EQ(person.read, QStringList{"Save BL.bin"});
    expectSaved(files.bl, before);
}

// A failure the Save reports while its progress stands is answered as the confirmation is: here the first run
// stamps the save and the second fails.
TEST_F(SaveAsAPersonFlowTest, AFailureDuringTheSaveCanBeAnsweredAndTheSaveEnds) {
    useStandInTool("count runs\n"
                   "sleep 800\n"
                   "on 2: say broken\n"
                   "on 2: exit 2\n" +
                   runTheRealTool());
    watchProgress();
    const auto before = readBytes(files.bl);
    person.willAnswer("Save BL.bin", "OK");
    person.willAnswer("a later stamping run failed", "OK");

    editAndSave(tabSaves[2]);

    EXPECT_TRUE(progressBeforeAMessage);
    EXPECT_EQ(person.stuck, QStringList());
    EXPECT_EQ(
        person.read,
        (QStringList{"Save BL.bin", qPath(files.bl) + ": a later stamping run failed: the checksum tool failed "
                                                      "(exit status 2): broken.\nThe save keeps its earlier stamp."}));
    expectSaved(files.bl, before);
}

TEST_F(SaveAsAPersonFlowTest, ASaveAfterARestoreEnds) {
    const auto original = readBytes(files.bl);
    person.willAnswer("Save BL.bin", "OK");
    editAndSave(tabSaves[2]);
    ASSERT_EQ(person.stuck, QStringList());

    window->RestoreBackup_Click();
    RestoreWindow& restore = *window->restoreWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&restore));
    ASSERT_GE(restore.model()->rowCount(), 1);
    restore.list()->selectionModel()->select(restore.model()->index(0, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    person.willAnswer("Put the backup", "Restore");
    person.willAnswer("was restored", "OK");
    clickAsAPerson(restore.findChild<QPushButton*>("cmd_Restore"));
    ASSERT_EQ(person.stuck, QStringList());
    ASSERT_EQ(readBytes(files.bl), original) << "the backup is back in place";

    person.willAnswer("Save BL.bin", "OK");
    editAndSave({2, txtOf(RecordKind::Legend, "Atack"), "13", "cmd_SaveBL", "Save BL.bin", &samples::SampleFolder::bl});

    EXPECT_EQ(person.stuck, QStringList());
    EXPECT_EQ(person.read.size(), 4);
    EXPECT_EQ(person.read.value(3), "Save BL.bin");
    expectSaved(files.bl, original);
}

// Revert to Saved asks only whether to drop the edits. Return keeps them, the Revert button drops them, and
// neither writes anything.
TEST_F(SaveAsAPersonFlowTest, RevertToSavedOnlyAsksToDropTheEditsAndNeverWrites) {
    const auto before = readBytes(files.bl);
    const int attack = txtOf(RecordKind::Legend, "Atack");
    window->ui().tabs->setCurrentIndex(2);
    window->boxes().set(attack, "12");
    auto* revert = window->findChild<QAction*>("mnu_Revert");
    ASSERT_NE(revert, nullptr);

    person.willPress("unsaved changes", Qt::Key_Return);
    revert->trigger();
    ASSERT_EQ(person.stuck, QStringList());
    ASSERT_EQ(person.read.size(), 1);
    EXPECT_TRUE(person.read.at(0).endsWith("Drop them and revert to the saved file?"))
        << person.read.at(0).toStdString();
    EXPECT_EQ(person.offered.at(0), "Revert|Cancel");
    EXPECT_EQ(readBytes(files.bl), before) << "Return writes nothing";
    EXPECT_EQ(window->txt(attack)->text(), "12") << "and keeps the edit";
    EXPECT_TRUE(window->isWindowModified());

    person.willAnswer("unsaved changes", "Revert");
    revert->trigger();
    ASSERT_EQ(person.stuck, QStringList());
    EXPECT_EQ(readBytes(files.bl), before) << "a revert writes nothing";
    EXPECT_EQ(window->txt(attack)->text(), "55") << "the saved value is back";
    EXPECT_FALSE(window->isWindowModified());
}

// The focus starts on the first box of the tab in front, and comes back there after a Save's confirmation: a
// screen reader always has a named control to read, and typing goes into a box.
TEST_F(SaveAsAPersonFlowTest, TheFocusStartsOnTheTabsFirstBoxAndReturnsThereAfterASave) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const auto expectFocusIn = [&](int tab) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "tab " << tab;
        EXPECT_TRUE(window->ui().tabs->widget(tab)->isAncestorOf(focus)) << focus->objectName().toStdString();
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name).isEmpty())
            << focus->objectName().toStdString();
    };
    expectFocusIn(0);
    person.willAnswer("Save BL.bin", "OK");
    editAndSave(tabSaves[2]);
    ASSERT_EQ(person.stuck, QStringList());
    // The desktop hands the window the keys back once the confirmation closes; the offscreen platform does not.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    expectFocusIn(2);
}

// Once the confirmation is answered the window takes input again while the later stamping runs go (each takes a
// while under Wine); Save and Open stay off until the Save ends. An edit typed then is not in the file, and stays
// unsaved.
TEST_F(SaveAsAPersonFlowTest, TheWindowTakesInputWhileTheLaterRunsGoAndKeepsThatEditUnsaved) {
    useStandInTool("sleep 400\n" + runTheRealTool());
    const int defence = txtOf(RecordKind::Legend, "Defence");
    person.willAnswer("Save BL.bin", "OK");
    bool typedWhileSaving = false, saveWasOff = false, openWasOff = false;
    QTimer typist;
    QObject::connect(&typist, &QTimer::timeout, &typist, [&] {
        if (person.read.isEmpty() || QApplication::activeModalWidget() || typedWhileSaving)
            return;
        typedWhileSaving = window->saves().saving();
        saveWasOff = !window->control<QPushButton>("cmd_SaveBL")->isEnabled();
        openWasOff = !window->control<QPushButton>("cmd_OpenBall")->isEnabled();
        clickAsAPerson(window->txt(defence));
        QTest::keyClick(window->windowHandle(), Qt::Key_End);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(window->windowHandle(), Qt::Key_Backspace);
        QTest::keyClick(window->windowHandle(), '3');
        QTest::keyClick(window->windowHandle(), '3');
    });
    typist.start(300); // a person's pause after the confirmation
    const auto before = readBytes(files.bl);

    editAndSave(tabSaves[2]);

    EXPECT_EQ(person.stuck, QStringList());
    ASSERT_TRUE(typedWhileSaving) << "the window took the keys while the later runs went";
    EXPECT_TRUE(saveWasOff);
    EXPECT_TRUE(openWasOff);
    EXPECT_EQ(window->txt(defence)->text(), "33");
    EXPECT_NE(readBytes(files.bl), before);
    EXPECT_EQ(readBytes(files.bl)[0x3082], 12) << "the Save's own edit";
    EXPECT_TRUE(window->isWindowModified()) << "the edit typed during the later runs is not in the file";
    EXPECT_TRUE(window->control<QPushButton>("cmd_SaveBL")->isEnabled());
    EXPECT_TRUE(window->control<QPushButton>("cmd_OpenBall")->isEnabled());
}

// The window and velmora-cli of one user share one work folder.
class SaveBesideAnotherTest : public SaveAsAPersonTest {
protected:
    std::filesystem::path data = dir / "data"; // velmora-cli's XDG_DATA_HOME
#ifdef _WIN32
    QString workFolder = SaveLocations::defaults().workFolder; // the user's local application data: no other
#else
    QString workFolder = qPath(data / "Velmora" / "CRC");
#endif

    void SetUp() override {
        SaveAsAPersonTest::SetUp();
        SaveLocations locations = window->saves().locations();
        locations.workFolder = workFolder;
        window->saves().setLocations(locations);
    }
    void startCli(QProcess& process, const QStringList& arguments) {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", qPath(data));
        process.setProcessEnvironment(environment);
        startProgram(process, QCoreApplication::applicationDirPath() + "/velmora-cli", arguments);
    }
    QString shownName(const std::filesystem::path& save) {
        QProcess show;
        startCli(show, {"show", qPath(save)});
        show.waitForFinished(30000);
        for (const QString& line : QString::fromUtf8(show.readAllStandardOutput()).split('\n'))
            if (line.startsWith("Name="))
                return line.mid(5).trimmed();
        return {};
    }
};

// velmora-cli saves another save while the window's Save runs: it waits for the window's Save and says so, and
// each save keeps its own player with its own edit.
TEST_F(SaveBesideAnotherTest, ACommandLineSaveDuringTheWindowsSaveWaitsAndEachSaveKeepsItsPlayer) {
    const auto other = dir / "saves" / "BL02.bin";
    std::filesystem::copy_file(files.bl, other);
    QProcess rename;
    startCli(rename, {"set", qPath(other), "Name=Oskar Veldtmann"});
    ASSERT_TRUE(rename.waitForFinished(30000) && rename.exitCode() == 0);
    useStandInTool("sleep 400\n" + runTheRealTool()); // the window's Save lasts a few seconds
    QProcess cli;
    QTimer::singleShot(600, &cli, [&] { startCli(cli, {"set", qPath(other), "Defence=11"}); });
    const auto before = readBytes(files.bl);
    person.willAnswer("Save BL.bin", "OK");

    editAndSave(tabSaves[2]);
    cli.waitForFinished(60000); // unless it is over already
    ASSERT_EQ(cli.state(), QProcess::NotRunning);

    EXPECT_EQ(person.stuck, QStringList());
    EXPECT_EQ(person.read, QStringList{"Save BL.bin"}) << "the window says it saved, and it did";
    expectSaved(files.bl, before);
    EXPECT_EQ(readBytes(files.bl)[0x3082], 12) << "the window's edit";
    EXPECT_EQ(shownName(files.bl), "Tarvo Lindqvest");
    const QString cliSaid = QString::fromUtf8(cli.readAllStandardError());
    EXPECT_EQ(cli.exitCode(), 0) << cliSaid.toStdString();
    EXPECT_TRUE(cliSaid.contains("waiting for another Save")) << cliSaid.toStdString();
    EXPECT_EQ(shownName(other), "Oskar Veldtmann");
}

// Another Save holds the work folder when the window's Save starts: the progress says what it waits for, and the
// Save goes on once the other is over.
TEST_F(SaveBesideAnotherTest, TheWindowsSaveWaitsForAnotherAndSaysSo) {
    auto taken = WorkFolderLock::take(workFolder, 0);
    ASSERT_TRUE(taken) << taken.problem().reason.toStdString();
    std::optional<WorkFolderLock> another(std::move(*taken)); // another Save, in this test program
    QStringList progressTexts;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &look, [&] {
        auto* progress = window->findChild<QProgressDialog*>("SaveProgress");
        if (progress && progress->isVisible() && !progressTexts.contains(progress->labelText()))
            progressTexts << progress->labelText();
    });
    look.start(50);
    QTimer::singleShot(2000, &look, [&] { another.reset(); });
    const auto before = readBytes(files.bl);
    person.willAnswer("Save BL.bin", "OK");

    editAndSave(tabSaves[2]);

    ASSERT_FALSE(progressTexts.isEmpty());
    EXPECT_TRUE(progressTexts.first().startsWith("Saving BL01.bin: waiting for another Save ("))
        << progressTexts.join('|').toStdString();
    EXPECT_TRUE(progressTexts.last().startsWith("Saving BL01.bin: stamping run")) << "then it saves";
    EXPECT_EQ(person.stuck, QStringList());
    EXPECT_EQ(person.read, QStringList{"Save BL.bin"});
    expectSaved(files.bl, before);
}

} // namespace
} // namespace velmora::test
