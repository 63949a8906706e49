// The Save as a person meets it: the real message boxes and the project's own checksum tool, every message read
// for a while and answered through the window system, which ignores input to a window that another blocks.
#include "Bytes.h"
#include "Person.h"
#include "StandInTool.h"
#include "ToolRunner.h"
#include "WindowFixture.h"
#include "gui/restore/BackupListModel.h"
#include "gui/restore/RestoreWindow.h"

#include <QFile>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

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

} // namespace
} // namespace velmora::test
