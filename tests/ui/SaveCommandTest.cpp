/*
 * Drives the main window's save buttons over the sample saves, using a fake platform that records
 * messages and tool runs. A save backs up the file once, changes only the edited bytes, and hands
 * the save's path to the checksum tool through Checksum.txt in the work folder. It confirms after
 * the tool's first run. Other tests cover tool faults, write and set-up faults that stop the save,
 * an unusable backup folder, and BackupStore's pruning and naming on its own.
 */
#include "Bytes.h"
#include "ToolRunner.h"
#include "WindowFixture.h"
#include "checksum/BackupStore.h"
#include "shell/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

namespace velmora::test {
namespace {

class SaveCommandTest : public WindowFixture {
protected:
    void SetUp() override {
        storeSampleLocations();
        start();
    }
    void click(const char* button) { window->control<QPushButton>(button)->click(); }
    QString work(const char* name) const { return window->saveLocations().workFolder + "/" + name; }
    // Edits a copy of the window's save locations and sets it back. timeoutMs is in milliseconds.
    void setTool(const QString& path, int timeoutMs = 30000) {
        auto locations = window->saveLocations();
        locations.toolPath = path;
        locations.toolTimeoutMs = timeoutMs;
        window->setSaveLocations(locations);
    }
    // Bytes that differ between two files of equal size.
    static std::vector<std::size_t> differences(const Bytes& a, const Bytes& b) {
        // Compares only up to the shorter length, so extra bytes at the end of either file are
        // never reported.
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i])
                at.push_back(i);
        return at;
    }
};

TEST_F(SaveCommandTest, SaveBallWritesTheEditStampsTheSaveAndConfirmsAfterTheFirstRun) {
    const auto original = readBytes(files.bl);
    const auto otherSaves = std::make_pair(readBytes(files.ml), readBytes(files.option));
    qsizetype runsAtConfirmation = -1;
    // Records how many tool runs had happened when the confirmation appeared, which shows it comes
    // right after the first run.
    platform.onMessage = [&](const FakePlatform::Message&) { runsAtConfirmation = platform.toolRuns.size(); };

    window->setTxt(27, "12"); // Attack, at 0x3082
    click("cmd_SaveBL");

    ASSERT_EQ(platform.messageTexts(), QStringList{"Save BL.bin"});
    EXPECT_EQ(platform.messages.first().icon, MessageIcon::None);
    EXPECT_EQ(runsAtConfirmation, 1);
    // One save makes six tool runs in all. The first run gets "&" and "Checksum.txt" after its
    // first element.
    ASSERT_EQ(platform.toolRuns.size(), 6);
    EXPECT_EQ(platform.toolRuns.first().mid(1), (QStringList{"&", "Checksum.txt"}));

    const auto saved = readBytes(files.bl);
    ASSERT_EQ(saved.size(), original.size());
    for (const auto at : differences(original, saved))
        EXPECT_TRUE(at < 4 || at == 0x3082) << "byte " << at << " changed";
    EXPECT_EQ(saved[0x3082], 12);
    EXPECT_EQ(runChecksumTool({"--verify", qPath(files.bl)}).exitCode, 0);

    QFile handOver(work("Checksum.txt"));
    ASSERT_TRUE(handOver.open(QIODevice::ReadOnly));
    // The hand-over line is the save's path in the local 8-bit encoding, ending in CR LF.
    EXPECT_EQ(handOver.readAll(), qPath(files.bl).toLocal8Bit() + "\r\n");
    EXPECT_TRUE(QFile::exists(work("BL.bin")));
    // Only the BL work file is created; the other saves and their work files stay untouched.
    EXPECT_FALSE(QFile::exists(work("ML.bin")));
    EXPECT_FALSE(QFile::exists(work("Data.bin")));
    EXPECT_EQ(readBytes(files.ml), otherSaves.first);
    EXPECT_EQ(readBytes(files.option), otherSaves.second);

    const auto backups = QDir(window->saveLocations().backupFolder).entryList(QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    // The single backup is named after the save plus an eight-digit date and a six-digit time, and
    // it holds the bytes from before the edit.
    EXPECT_TRUE(QRegularExpression("^BL01\\.bin\\.\\d{8}-\\d{6}\\.bak$").match(backups.first()).hasMatch());
    EXPECT_EQ(readBytes(toPath(window->saveLocations().backupFolder + "/" + backups.first())), original);
}

TEST_F(SaveCommandTest, EachSaveCommandTouchesOnlyItsOwnSaveAndWorkFile) {
    struct Kind {
        const char* button;
        std::filesystem::path save;
        const char* workFile;
        const char* confirmation;
    };
    // Each entry gives the button, the save it writes, the work file it should create and the text
    // of its confirmation.
    const Kind kinds[] = {{"Zapisz_and_CRC", files.option, "Data.bin", "Save OPTION.bin"},
                          {"cmd_SaveML", files.ml, "ML.bin", "Save ML.bin"}};
    // The work folder is not cleared between kinds, so each pass only checks that its own work
    // file exists.
    for (const auto& kind : kinds) {
        const auto before = std::make_tuple(readBytes(files.option), readBytes(files.ml), readBytes(files.bl));
        platform.messages.clear();
        click(kind.button);
        EXPECT_EQ(platform.messageTexts(), QStringList{kind.confirmation});
        EXPECT_EQ(runChecksumTool({"--verify", qPath(kind.save)}).exitCode, 0) << kind.button;
        EXPECT_TRUE(QFile::exists(work(kind.workFile)));
        const auto after = std::make_tuple(readBytes(files.option), readBytes(files.ml), readBytes(files.bl));
        EXPECT_EQ(std::get<2>(before), std::get<2>(after)) << "the legend save is untouched";
        // A save is compared with its earlier bytes only when it is not the one this button
        // writes.
        if (kind.save != files.ml) {
            EXPECT_EQ(std::get<1>(before), std::get<1>(after));
        }
        if (kind.save != files.option) {
            EXPECT_EQ(std::get<0>(before), std::get<0>(after));
        }
    }
}

TEST_F(SaveCommandTest, ToolFaultsLeaveTheSaveAsWrittenAndSaySoWithoutConfirming) {
    const auto original = readBytes(files.bl);
    window->setTxt(27, "33");
    struct Fault {
        const char* what;
        std::function<void()> arrange;
        const char* reason;
    };
    const QString hanging = qPath(dir / "hanging-tool.sh");
    const QString failing = qPath(dir / "failing-tool.sh");
    const auto script = [](const QString& path, const QByteArray& body) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body + "\n");
    };
    // One script sleeps well past the 300 ms timeout set below; the other writes to standard error
    // and exits 3.
    script(hanging, "sleep 30");
    script(failing, "echo broken >&2; exit 3");
    // Owner execute permission lets the scripts be started directly through their #! line.
    QFile::setPermissions(hanging, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(failing, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const Fault faults[] = {
        {"tool absent", [&] { setTool(qPath(dir / "CRC" / "Checksum")); }, "missing"},
        {"tool exits non-zero", [&] { setTool(failing); }, "exit status 3"},
        {"tool hangs", [&] { setTool(hanging, 300); }, "did not finish"},
    };
    // The edit to 33 is set once above and stays in the window, so every fault run saves the same
    // bytes.
    for (const auto& fault : faults) {
        fault.arrange();
        platform.messages.clear();
        click("cmd_SaveBL");
        ASSERT_EQ(platform.messages.size(), 1) << fault.what;
        const auto& message = platform.messages.first();
        EXPECT_EQ(message.icon, MessageIcon::Critical) << fault.what;
        EXPECT_TRUE(message.text.contains(qPath(files.bl))) << fault.what;
        EXPECT_TRUE(message.text.contains("not stamped")) << fault.what;
        EXPECT_TRUE(message.text.contains(fault.reason)) << message.text.toStdString();
        const auto saved = readBytes(files.bl);
        EXPECT_EQ(saved[0x3082], 33) << fault.what;
        // The comparison is against the bytes read before any save. Matching first four bytes show
        // that none of the three runs wrote a stamp.
        for (const auto at : differences(original, saved))
            EXPECT_EQ(at, 0x3082u) << fault.what << ": only the edit, not even the stamp";
    }
}

TEST_F(SaveCommandTest, WriteAndSetUpFaultsWriteNothingAndNameTheFile) {
    // Nothing loaded: nothing is written, copied or stamped.
    FakePlatform fresh;
    // A window with no save loaded, on its own fake platform, must refuse the ML save without
    // writing a file.
    MainWindow empty(fresh);
    empty.lineEdit("Lokalizacja_ML")->setText(qPath(dir / "new.bin"));
    fresh.messages.clear();
    empty.control<QPushButton>("cmd_SaveML")->click();
    ASSERT_EQ(fresh.messages.size(), 1);
    EXPECT_TRUE(fresh.messages.first().text.contains("Nothing to save"));
    EXPECT_FALSE(std::filesystem::exists(dir / "new.bin"));
    EXPECT_TRUE(fresh.toolRuns.isEmpty());

    // The disk refuses the write: the system's reason is shown.
    const QString nowhere = qPath(dir / "no-such-folder" / "BL01.bin");
    // The folder does not exist, so the write fails and the message carries the system's error
    // text.
    window->lineEdit("Lokalizacja_BL")->setText(nowhere);
    click("cmd_SaveBL");
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages.first().text.contains(nowhere));
    EXPECT_TRUE(platform.messages.first().text.contains("No such file or directory"));
    // The failed write stops the save before any tool run.
    EXPECT_TRUE(platform.toolRuns.isEmpty());

    // A save path that is a folder cannot be backed up, so nothing is written.
    window->lineEdit("Lokalizacja_BL")->setText(qPath(dir / "saves"));
    platform.messages.clear();
    click("cmd_SaveBL");
    ASSERT_EQ(platform.messages.size(), 1);
    // A folder as the save path fails at the backup step with a message starting "Cannot", and the
    // tool never runs.
    EXPECT_TRUE(platform.messages.first().text.startsWith("Cannot"));
    EXPECT_TRUE(platform.toolRuns.isEmpty());
}

TEST_F(SaveCommandTest, AnUnwritableBackupFolderStopsTheSaveBeforeAnyWrite) {
    const auto original = readBytes(files.ml);
    writeBytes(dir / "plain-file", Bytes{1});
    auto locations = window->saveLocations();
    // A folder cannot be created below a regular file, so the backup cannot be made.
    locations.backupFolder = qPath(dir / "plain-file" / "backups");
    window->setSaveLocations(locations);
    window->setTxt(14, "5");
    click("cmd_SaveML");
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages.first().text.contains("Cannot back up"));
    EXPECT_TRUE(platform.messages.first().text.contains("Nothing was written"));
    // The ML save keeps its original bytes even though field 14 was edited.
    EXPECT_EQ(readBytes(files.ml), original);
}

TEST(BackupStoreTest, KeepsTheTenNewestPerFileNameAndNeverOverwrites) {
    TempDir dir;
    const QString folder = qPath(dir / "backups");
    QDir().mkpath(folder);
    // Twelve older BL01 backups, one for each day numbered 01 to 12, so their names sort by age.
    for (int day = 1; day <= 12; ++day)
        writeBytes(toPath(folder + QStringLiteral("/BL01.bin.202001%1-000000.bak").arg(day, 2, 10, QChar('0'))),
                   Bytes{0});
    // A backup of another save and an unrelated file, both of which the pruning must leave alone.
    writeBytes(toPath(folder + "/ML01.bin.20200101-000000.bak"), Bytes{0});
    writeBytes(toPath(folder + "/notes.txt"), Bytes{0});
    writeBytes(dir / "BL01.bin", Bytes{7, 7});

    BackupStore store;
    // An empty result means the backup was made.
    EXPECT_EQ(store.backUpOnce(qPath(dir / "BL01.bin"), folder), "");
    writeBytes(dir / "BL01.bin", Bytes{8});
    // The same store backs up a path only once, so the changed content is not copied.
    EXPECT_EQ(store.backUpOnce(qPath(dir / "BL01.bin"), folder), "") << "once per run";
    BackupStore nextRun;
    // A new store counts as a new run and backs up again. The name check below allows a "-2"
    // suffix, so the two backups from one second do not collide.
    EXPECT_EQ(nextRun.backUpOnce(qPath(dir / "BL01.bin"), folder), "");

    const auto names = QDir(folder).entryList(QDir::Files, QDir::Name);
    // Fourteen BL01 backups existed and ten stay: the two new ones plus days 05 to 12, so days 01
    // to 04 are gone.
    EXPECT_EQ(names.filter(QRegularExpression("^BL01\\.bin\\.")).size(), 10);
    EXPECT_FALSE(names.contains("BL01.bin.20200102-000000.bak")) << "the oldest go";
    EXPECT_TRUE(names.contains("BL01.bin.20200112-000000.bak"));
    EXPECT_TRUE(names.contains("ML01.bin.20200101-000000.bak"));
    EXPECT_TRUE(names.contains("notes.txt"));
    const auto today = names.filter(QRegularExpression("^BL01\\.bin\\.2\\d{7}-\\d{6}(-2)?\\.bak$"))
                           .filter(QDate::currentDate().toString("yyyyMMdd"));
    ASSERT_EQ(today.size(), 2) << "two runs, two backups, neither overwritten";
    std::vector<Bytes> contents;
    for (const auto& name : today)
        contents.push_back(readBytes(toPath(folder + "/" + name)));
    // The first run copied {7, 7} and the second {8}, so the two backups must differ.
    EXPECT_NE(contents[0], contents[1]);
}

} // namespace
} // namespace velmora::test
