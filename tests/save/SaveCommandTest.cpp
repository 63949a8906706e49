/*
 * Drives the main window's Save and Open commands end to end. It uses real sample saves, either
 * the real checksum tool or a scripted one made by standIn, and a fake platform that records
 * messages, questions, file answers and tool runs. Each window test sets a value through the
 * window's boxes, clicks a command, then checks the confirmation text, the count of tool runs,
 * which bytes of which save changed, the work folder and the backup folder. Failure cases first
 * break the tool, the file or a folder, then require one message and an unchanged save. The last
 * tests call loadWithIdentity and BackupStore directly, with no window.
 */
#include "Bytes.h"
#include "StandInTool.h"
#include "ToolRunner.h"
#include "WindowFixture.h"
#include "core/legend/Baza_BL.h"
#include "save/SaveIdentity.h"
#include "save/backups/BackupStore.h"
#include "save/common/TextCodec.h"
#include "tool/Stamp.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

namespace velmora::test {
namespace {

class SaveCommandTest : public WindowFixture {
protected:
    // storeSampleLocations runs before start, so the window starts with the sample locations
    // already stored.
    void SetUp() override {
        storeSampleLocations();
        start();
    }
    // QPushButton::click emits clicked directly, so the handler has returned before the next line;
    // the busy-window test shows a Save's tool runs finish inside this call.
    void click(const char* button) { window->control<QPushButton>(button)->click(); }
    QString work(const char* name) const { return window->saves().locations().workFolder + "/" + name; }
    // Reads the current locations, swaps in the tool path and timeout, and writes them back whole.
    // Only the hanging fault passes a short timeout (300 ms), so that it is cut off quickly.
    void setTool(const QString& path, int timeoutMs = 30000) {
        auto locations = window->saves().locations();
        locations.toolPath = path;
        locations.toolTimeoutMs = timeoutMs;
        window->saves().setLocations(locations);
    }
    // A stand-in for the checksum tool, run in the work folder with the tool's arguments.
    QString standIn(const std::string& name, const QByteArray& steps, const QByteArray& trailer = {}) {
        return standInTool(dir.path(), name, steps, trailer);
    }
    // What makes a tool this project's own: the line it prints for --scheme, somewhere in its file.
    static QByteArray ownToolMark() {
        // The length comes from schemeMark.size(), not from a terminator. Appended as a trailer,
        // the mark makes isOwnChecksumTool accept a scripted tool, so its stamps get checked.
        return QByteArray(checksum::schemeMark.data(), static_cast<qsizetype>(checksum::schemeMark.size()));
    }
    // Bytes that differ between two files of equal size.
    static std::vector<std::size_t> differences(const Bytes& a, const Bytes& b) {
        // Compares only the common prefix: for sizes 5 and 3, only indices 0 to 2 are checked.
        // Bytes past the shorter end are never reported, so callers must check the sizes first, as
        // the first test does.
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i])
                at.push_back(i);
        return at;
    }
};

// One Save gives one confirmation with no icon, after the first of six tool runs. The save differs
// only in its first four bytes and at 0x3082, and a second Save goes into the stamped file.
// Exactly one backup exists, and it holds the original bytes.
TEST_F(SaveCommandTest, SaveBallWritesTheEditStampsTheSaveAndConfirmsAfterTheFirstRun) {
    const auto original = readBytes(files.bl);
    const auto otherSaves = std::make_pair(readBytes(files.ml), readBytes(files.option));
    qsizetype runsAtConfirmation = -1;
    // Records how many tool runs had happened when the message arrived; it stays -1 if no message
    // is shown.
    platform.onMessage = [&](const FakePlatform::Message&) { runsAtConfirmation = platform.toolRuns.size(); };

    window->boxes().set(27, "12"); // Attack, at 0x3082
    click("cmd_SaveBL");

    ASSERT_EQ(platform.messageTexts(), QStringList{"Save BL.bin"});
    EXPECT_EQ(platform.messages.first().icon, MessageIcon::None);
    // Exactly one run before the confirmation: the user is told after the first stamping, while
    // the other five still follow.
    EXPECT_EQ(runsAtConfirmation, 1);
    ASSERT_EQ(platform.toolRuns.size(), 6);
    // mid(1) drops the first recorded element, so only the arguments after it are compared.
    EXPECT_EQ(platform.toolRuns.first().mid(1), (QStringList{"&", "Checksum.txt"}));

    const auto saved = readBytes(files.bl);
    ASSERT_EQ(saved.size(), original.size());
    // Offsets 0 to 3 are where a stamp goes (the replaced-tool test reads its stamp from these
    // four bytes); any other changed byte except the edited 0x3082 fails the test.
    for (const auto at : differences(original, saved))
        EXPECT_TRUE(at < 4 || at == 0x3082) << "byte " << at << " changed";
    EXPECT_EQ(saved[0x3082], 12);
    EXPECT_EQ(runChecksumTool({"--verify", qPath(files.bl)}).exitCode, 0);

    // The hand-over file names the save by its path in the local 8-bit encoding, ended by CRLF.
    QFile handOver(work("Checksum.txt"));
    ASSERT_TRUE(handOver.open(QIODevice::ReadOnly));
    EXPECT_EQ(handOver.readAll(), qPath(files.bl).toLocal8Bit() + "\r\n");
    // Only this kind's work file is made; the ML and option work files must not appear, and those
    // saves must be unchanged.
    EXPECT_TRUE(QFile::exists(work("BL.bin")));
    EXPECT_FALSE(QFile::exists(work("ML.bin")));
    EXPECT_FALSE(QFile::exists(work("Data.bin")));
    EXPECT_EQ(readBytes(files.ml), otherSaves.first);
    EXPECT_EQ(readBytes(files.option), otherSaves.second);

    // The stamped file is now the one the tab holds: a second Save goes into it.
    platform.messages.clear();
    window->boxes().set(27, "13");
    click("cmd_SaveBL");
    EXPECT_EQ(platform.messageTexts(), QStringList{"Save BL.bin"});
    EXPECT_EQ(readBytes(files.bl)[0x3082], 13);
    EXPECT_EQ(runChecksumTool({"--verify", qPath(files.bl)}).exitCode, 0);

    // The folder is derived from the canonical path of the save folder plus the configured backup
    // root, matching how BackupStore files each backup.
    const QString backupFolder =
        BackupStore::folderFor(QDir(qPath(dir / "saves")).canonicalPath(), window->saves().locations().backupFolder);
    const auto backups = QDir(backupFolder).entryList({"*.bak"}, QDir::Files);
    // Two Saves but one backup: BackupStore backs a save up once per run, so the file holds the
    // bytes from before the first Save.
    ASSERT_EQ(backups.size(), 1);
    // Name form: save name, 8 digits, a dash, 6 digits, then .bak, for example
    // BL01.bin.20990112-000000.bak.
    EXPECT_TRUE(QRegularExpression("^BL01\\.bin\\.\\d{8}-\\d{6}\\.bak$").match(backups.first()).hasMatch());
    EXPECT_EQ(readBytes(toPath(backupFolder + "/" + backups.first())), original);
    QFile origin(backupFolder + "/save-folder.txt");
    ASSERT_TRUE(origin.open(QIODevice::ReadOnly));
    // save-folder.txt holds the save's folder in UTF-8 with a trailing newline.
    EXPECT_EQ(origin.readAll(), qPath(dir / "saves").toUtf8() + "\n") << "the backup says which save it is of";
}

// An unedited Save still stamps and verifies. The legend save must never change, and of ML and
// option only the one being saved may differ.
TEST_F(SaveCommandTest, EachSaveCommandTouchesOnlyItsOwnSaveAndWorkFile) {
    struct Kind {
        const char* button;
        std::filesystem::path save;
        const char* workFile;
        const char* confirmation;
    };
    const Kind kinds[] = {{"Zapisz_and_CRC", files.option, "Data.bin", "Save OPTION.bin"},
                          {"cmd_SaveML", files.ml, "ML.bin", "Save ML.bin"}};
    for (const auto& kind : kinds) {
        // Snapshot of all three saves, in the order option, ml, bl, which std::get<0..2> below
        // relies on.
        const auto before = std::make_tuple(readBytes(files.option), readBytes(files.ml), readBytes(files.bl));
        platform.messages.clear();
        click(kind.button);
        EXPECT_EQ(platform.messageTexts(), QStringList{kind.confirmation});
        EXPECT_EQ(runChecksumTool({"--verify", qPath(kind.save)}).exitCode, 0) << kind.button;
        EXPECT_TRUE(QFile::exists(work(kind.workFile)));
        const auto after = std::make_tuple(readBytes(files.option), readBytes(files.ml), readBytes(files.bl));
        EXPECT_EQ(std::get<2>(before), std::get<2>(after)) << "the legend save is untouched";
        // Skips the comparison for the save this command writes, since stamping may change it.
        if (kind.save != files.ml) {
            EXPECT_EQ(std::get<1>(before), std::get<1>(after));
        }
        if (kind.save != files.option) {
            EXPECT_EQ(std::get<0>(before), std::get<0>(after));
        }
    }
}

// Each fault must produce one critical message that names the save, says it was not changed and
// gives the reason, and the edit (33) must not reach the file.
TEST_F(SaveCommandTest, AToolThatFailsOrLeavesAWrongResultChangesNothingAndSaysWhy) {
    const auto original = readBytes(files.bl);
    window->boxes().set(27, "33");
    // realTool holds script steps that run the real tool. Faults add steps after it, so the file
    // is first stamped correctly and then damaged.
    const QByteArray realTool = runTheRealTool();
    struct Fault {
        const char* what;
        std::function<void()> arrange;
        const char* reason;
    };
    // Each reason is a substring of the message. Extending the 1847216-byte work file by "xx"
    // gives 1847218; truncating gives 100 or 0. The idle tool leaves the file unstamped, and the
    // last fault overwrites a real stamp with XXXX in a tool that carries the mark.
    const Fault faults[] = {
        {"tool absent", [&] { setTool(qPath(dir / "CRC" / "Checksum")); }, "missing"},
        {"tool exits non-zero", [&] { setTool(standIn("failing", "say broken\nexit 3\n")); },
         "(exit status 3): broken"},
        {"tool hangs", [&] { setTool(standIn("hanging", "sleep 30000\n"), 300); }, "did not finish"},
        {"tool crashes", [&] { setTool(standIn("crashing", "crash\n")); }, "crashed"},
        {"tool truncates the work file", [&] { setTool(standIn("truncating", realTool + "truncate BL.bin 100\n")); },
         "with 100 bytes instead of 1847216"},
        {"tool empties the work file", [&] { setTool(standIn("emptying", "truncate BL.bin 0\n")); },
         "with 0 bytes instead of"},
        {"tool extends the work file", [&] { setTool(standIn("extending", realTool + "append BL.bin xx\n")); },
         "with 1847218 bytes instead of"},
        {"tool exits 0 and stamps nothing", [&] { setTool(standIn("idle", "exit 0\n")); },
         "the checksum tool stamped nothing"},
        {"the project's own tool writes a wrong stamp",
         [&] { setTool(standIn("own-but-wrong", realTool + "put BL.bin 0 XXXX\n", "\n# " + ownToolMark() + "\n")); },
         "wrote a wrong stamp into the work file"},
    };
    // One window serves all the faults; only the tool changes between rounds. The file must match
    // the original after each one.
    for (const auto& fault : faults) {
        fault.arrange();
        platform.messages.clear();
        click("cmd_SaveBL");
        ASSERT_EQ(platform.messages.size(), 1) << fault.what;
        const auto& message = platform.messages.first();
        EXPECT_EQ(message.icon, MessageIcon::Critical) << fault.what;
        EXPECT_TRUE(message.text.contains(qPath(files.bl))) << fault.what;
        EXPECT_TRUE(message.text.contains("was not changed")) << fault.what;
        EXPECT_TRUE(message.text.contains(fault.reason)) << message.text.toStdString();
        EXPECT_EQ(readBytes(files.bl), original) << fault.what << ": not even the edit";
    }
    // With the real tool back, the pending edit 33 saves normally. No failure left state behind
    // that blocks a later Save, and the edit survived every refusal.
    setTool(checksumToolPath());
    platform.messages.clear();
    click("cmd_SaveBL");
    EXPECT_EQ(platform.messageTexts(), QStringList{"Save BL.bin"}) << "the failures left nothing behind";
    EXPECT_EQ(readBytes(files.bl)[0x3082], 33);
}

// isOwnChecksumTool is true for the real tool and false for a script without the mark and for an
// absent path. A replaced tool's stamp is not checked: its ABCD at offset 0 is kept as written.
TEST_F(SaveCommandTest, OnlyTheProjectsOwnToolHasItsStampsCheckedAReplacedOneIsTrusted) {
    EXPECT_TRUE(isOwnChecksumTool(checksumToolPath()));
    const QString replaced = standIn("own-scheme", "put BL.bin 0 ABCD\n");
    EXPECT_FALSE(isOwnChecksumTool(replaced));
    EXPECT_FALSE(isOwnChecksumTool(qPath(dir / "absent")));

    setTool(replaced);
    window->boxes().set(27, "33");
    click("cmd_SaveBL");

    EXPECT_EQ(platform.messageTexts(), QStringList{"Save BL.bin"});
    const auto saved = readBytes(files.bl);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(saved.data()), 4), "ABCD") << "its stamp, as it wrote it";
    EXPECT_EQ(saved[0x3082], 33);
}

// A file another program changed since it was opened: one that is still a save of its kind gets the question
// whether to carry the edits over (answered Cancel here); any other is refused, naming why. Either way nothing is
// written or created.
TEST_F(SaveCommandTest, ASaveThatIsNotTheFileAsOpenedIsRefusedAndNeitherWrittenNorCreated) {
    window->boxes().set(27, "33");
    struct Change {
        const char* what;
        std::function<void()> byAnotherProgram;
        const char* reason; // of the refusal; null where the question is asked
    };
    // A null reason means the file still passes as a save of its kind (one byte flipped, or
    // replaced by the ML save), so the question is asked. Cut to 4096 bytes or deleted, it is
    // refused outright.
    const Change changes[] = {
        {"one byte written",
         [&] {
             auto bytes = readBytes(files.bl);
             bytes[100] ^= 0xFF;
             writeBytes(files.bl, bytes);
         },
         nullptr},
        {"cut short", [&] { std::filesystem::resize_file(files.bl, 4096); },
         "holds 4096 bytes, but a Become a Legend save holds at least"},
        {"deleted", [&] { std::filesystem::remove(files.bl); }, "does not exist"},
        {"replaced by another save", [&] { writeBytes(files.bl, readBytes(files.ml)); }, nullptr},
    };
    const auto loaded = readBytes(files.bl);
    // Each round restores the original bytes and answers the file dialog with the save's path. It
    // reopens the file so the tab holds it, makes the edit again, and only then lets the other
    // program change the file.
    for (const auto& change : changes) {
        writeBytes(files.bl, loaded);
        platform.fileAnswers << qPath(files.bl);
        click("cmd_OpenBall");
        window->boxes().set(27, "33");
        change.byAnotherProgram();
        // Existence and content are captured after the change, so the checks show the Save neither
        // wrote nor recreated the file.
        const bool existed = std::filesystem::exists(files.bl);
        const auto before = existed ? readBytes(files.bl) : Bytes{};
        platform.messages.clear();
        platform.questions.clear();
        click("cmd_SaveBL");
        if (change.reason) {
            ASSERT_EQ(platform.messages.size(), 1) << change.what;
            EXPECT_TRUE(platform.messages.first().text.contains(change.reason))
                << platform.messages.first().text.toStdString();
            EXPECT_TRUE(platform.messages.first().text.contains("Nothing was written")) << change.what;
        } else {
            EXPECT_TRUE(platform.messages.isEmpty()) << change.what;
            ASSERT_EQ(platform.questions.size(), 1) << change.what;
            EXPECT_TRUE(platform.questions.first().contains("Apply your changes to the file as it is now"))
                << platform.questions.first().toStdString();
            EXPECT_TRUE(window->isWindowModified()) << "the edit stays, unsaved";
        }
        EXPECT_EQ(std::filesystem::exists(files.bl), existed) << change.what;
        if (existed) {
            EXPECT_EQ(readBytes(files.bl), before) << change.what;
        }
        // toolRuns is never cleared in this test, so this also holds across all earlier rounds:
        // every refusal comes before any tool run.
        EXPECT_TRUE(platform.toolRuns.isEmpty()) << change.what;
    }

    // A location typed by hand that names another file is not what the tab holds.
    writeBytes(files.bl, loaded);
    // The copy has the same bytes, yet the typed path differs from the opened one, so it is
    // refused and the copy stays as loaded.
    const auto other = dir / "saves" / "BL02.bin";
    std::filesystem::copy_file(files.bl, other);
    window->control<QLineEdit>("Lokalizacja_BL")->setText(qPath(other));
    platform.messages.clear();
    click("cmd_SaveBL");
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages.first().text.contains("not the file that was opened on this tab"));
    EXPECT_EQ(readBytes(other), loaded);
}

TEST_F(SaveCommandTest, AWriteByAnotherProgramWhileTheToolRunsStopsTheCopyBack) {
    // The stand-in stamps the work file for real, but first writes into the save named in Checksum.txt.
    setTool(standIn("meddling", "put <save> 200 Z\n" + runTheRealTool()));
    window->boxes().set(27, "33");
    click("cmd_SaveBL");
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages.first().text.contains("changed it while it was being saved"));
    EXPECT_TRUE(platform.messages.first().text.contains("was not changed"));
    const auto saved = readBytes(files.bl);
    // The refusal leaves the other program's byte at offset 200, and the edit at 0x3082 is not
    // applied.
    EXPECT_EQ(saved[200], 'Z') << "the other program's write stands";
    EXPECT_NE(saved[0x3082], 33);
}

TEST_F(SaveCommandTest, AShortFileIsReportedWhenOpenedAndNeverGrown) {
    // Sizes 0 and 0x3000 (12288) give names BL00.bin and BL03.bin, since 12288 % 7 = 3. Both are
    // far below the 1847216 bytes a legend save needs.
    for (const std::size_t size : {std::size_t{0}, std::size_t{0x3000}}) {
        const auto shortSave = dir / "saves" / ("BL0" + std::to_string(size % 7) + ".bin");
        writeBytes(shortSave, fillerBytes(size, 3));
        platform.messages.clear();
        platform.fileAnswers << qPath(shortSave);
        click("cmd_OpenBall");
        ASSERT_EQ(platform.messages.size(), 1);
        // Opening such a file succeeds with a warning; %2 becomes the actual size, 0 or 12288.
        EXPECT_EQ(platform.messages.first().text,
                  QStringLiteral("%1 is shorter than a Become a Legend save: it holds %2 bytes, a Become a Legend save "
                                 "holds at least 1847216 bytes.\nThe values past its end show as 0, and it cannot be "
                                 "saved.")
                      .arg(qPath(shortSave))
                      .arg(size));
        platform.messages.clear();
        click("cmd_SaveBL");
        ASSERT_EQ(platform.messages.size(), 1);
        EXPECT_TRUE(platform.messages.first().text.startsWith("Cannot save " + qPath(shortSave)));
        // The refused Save must not pad the file up to full length.
        EXPECT_EQ(readBytes(shortSave).size(), size);
    }
}

TEST_F(SaveCommandTest, SetUpFaultsWriteNothingAndNameTheFile) {
    // Nothing loaded: nothing is written, copied or stamped.
    FakePlatform fresh;
    MainWindow empty(fresh);
    empty.control<QLineEdit>("Lokalizacja_ML")->setText(qPath(dir / "new.bin"));
    fresh.messages.clear();
    empty.control<QPushButton>("cmd_SaveML")->click();
    ASSERT_EQ(fresh.messages.size(), 1);
    EXPECT_TRUE(fresh.messages.first().text.contains("Nothing to save"));
    EXPECT_FALSE(std::filesystem::exists(dir / "new.bin"));
    EXPECT_TRUE(fresh.toolRuns.isEmpty());

    // A save path that is a folder.
    window->control<QLineEdit>("Lokalizacja_BL")->setText(qPath(dir / "saves"));
    platform.messages.clear();
    click("cmd_SaveBL");
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages.first().text.startsWith("Cannot save " + qPath(dir / "saves")));
    EXPECT_TRUE(platform.toolRuns.isEmpty());

    // A work folder that cannot be made.
    window->control<QLineEdit>("Lokalizacja_BL")->setText(qPath(files.bl));
    // A regular file where a folder should be makes the work folder impossible to create. The
    // message must give that folder with native separators, followed by the system's reason in
    // parentheses.
    writeBytes(dir / "plain-file", Bytes{1});
    auto locations = window->saves().locations();
    locations.workFolder = qPath(dir / "plain-file" / "work");
    window->saves().setLocations(locations);
    const auto original = readBytes(files.bl);
    window->boxes().set(27, "33");
    platform.messages.clear();
    click("cmd_SaveBL");
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages.first().text.contains(
        "the work folder " + QDir::toNativeSeparators(locations.workFolder) + " cannot be made ("))
        << platform.messages.first().text.toStdString() << ": the folder and the system's reason";
    EXPECT_EQ(readBytes(files.bl), original);
}

TEST_F(SaveCommandTest, AnUnwritableBackupFolderStopsTheSaveBeforeAnyWrite) {
    const auto original = readBytes(files.ml);
    writeBytes(dir / "plain-file", Bytes{1});
    auto locations = window->saves().locations();
    // The backup root lies under a plain file, so making the backup fails. The backup comes before
    // any write, so the ML save stays as it was.
    locations.backupFolder = qPath(dir / "plain-file" / "backups");
    window->saves().setLocations(locations);
    window->boxes().set(14, "5");
    click("cmd_SaveML");
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages.first().text.contains("Cannot back up"));
    EXPECT_TRUE(platform.messages.first().text.contains("Nothing was written"));
    EXPECT_EQ(readBytes(files.ml), original);
}

TEST_F(SaveCommandTest, TheWindowStaysAliveDuringASaveButStartsNothingElseAndClosesWhenItIsDone) {
    // The added sleep step keeps the tool busy, so the sampler sees the window while the Save
    // runs.
    setTool(standIn("slow", "sleep 250\n" + runTheRealTool()));
    window->show();
    window->boxes().set(27, "33");

    int ticks = 0;
    QStringList progressShown;
    bool controlsWereOff = true; // until the confirmation
    bool commandsWereOff = true; // after it, while the later runs go and the window takes input
    int ticksAfterConfirmation = 0;
    bool closeWasRefused = false;
    QTimer sampler;
    // Every 50 ms tick checks the phase. Before the confirmation, the central widget and the menu
    // bar are both off. After it, while saving() is true, the central widget is back on, but Save,
    // Open and the Save menu action stay off.
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        ++ticks;
        if (platform.messages.isEmpty()) {
            controlsWereOff =
                controlsWereOff && !window->centralWidget()->isEnabled() && !window->menuBar()->isEnabled();
        } else if (window->saves().saving()) {
            ++ticksAfterConfirmation;
            commandsWereOff = commandsWereOff && window->centralWidget()->isEnabled() &&
                              !window->control<QPushButton>("cmd_SaveBL")->isEnabled() &&
                              !window->control<QPushButton>("cmd_OpenBall")->isEnabled() &&
                              !window->findChild<QAction*>("mnu_Save")->isEnabled();
        }
        // Records every visible label of the progress dialog found by its object name.
        if (auto* progress = window->findChild<QProgressDialog*>("SaveProgress"); progress && progress->isVisible())
            progressShown << progress->labelText();
        // About 600 ms in (12 ticks of 50 ms), the handlers are called directly, bypassing the
        // disabled buttons. Refusing them must therefore come from the window's own saving state,
        // and close must return false.
        if (ticks == 12) {
            window->legendTab().cmd_SaveBL_Click(); // a second Save
            window->legendTab().cmd_OpenBall_Click();
            window->chooseSaveFolder(qPath(dir.path()));
            closeWasRefused = !window->close();
        }
    });
    sampler.start(50);
    click("cmd_SaveBL");
    sampler.stop();

    // 20 ticks at 50 ms means the event loop ran for at least about a second while click had not
    // yet returned.
    EXPECT_GE(ticks, 20) << "the event loop ran during the tool's runs";
    EXPECT_TRUE(controlsWereOff);
    EXPECT_GE(ticksAfterConfirmation, 5);
    EXPECT_TRUE(commandsWereOff) << "the window takes input after the confirmation, Save and Open stay off";
    ASSERT_FALSE(progressShown.isEmpty());
    EXPECT_TRUE(progressShown.first().startsWith("Saving BL01.bin: stamping run "))
        << progressShown.first().toStdString();
    EXPECT_TRUE(
        progressShown.contains("Saving BL01.bin: stamping run 6 of 6...\nThe window closes when the Save is done."));
    EXPECT_TRUE(closeWasRefused);
    // Six runs in total: the second Save called at tick 12 added none.
    EXPECT_EQ(platform.toolRuns.size(), 6) << "no second Save started";
    EXPECT_TRUE(platform.dialogTitles.isEmpty()) << "no open started";
    EXPECT_EQ(boxText("Lokalizacja_Save"), qPath(dir / "saves")) << "no folder chosen";
    EXPECT_EQ(platform.messageTexts(), QStringList{"Save BL.bin"});
    EXPECT_EQ(readBytes(files.bl)[0x3082], 33);
    // The refused close was remembered and carried out once the Save finished, and the central
    // widget is enabled again.
    EXPECT_FALSE(window->isVisible()) << "the close asked for during the Save followed it";
    EXPECT_TRUE(window->centralWidget()->isEnabled());
}

// The values a tab shows and the identity its Save checks come from the same content, even when another program
// writes the save while it is being read.
TEST(LoadWithIdentityTest, TheRecordAndTheIdentityComeFromTheSameContent) {
    TempDir dir;
    const auto path = dir / "BL01.bin";
    Baza_BL legend;
    // The extra 300000 bytes make the identity pass read the file in more than one piece.
    const auto original = fillerBytes(legend.fileSizeNeeded() + 300000, 5); // more than one piece of the pass
    auto rewritten = original;
    rewritten[0x3082] ^= 0x10;               // Attack: a place the record reads
    rewritten[rewritten.size() - 1] ^= 0xFF; // and a byte it does not read
    const auto identityOf = [&](const Bytes& bytes) {
        return SaveIdentity::of(qPath(path), QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    };

    struct Case {
        const char* what;
        int writesDuringReads; // how many of the record's reads another program follows with its own write
        bool read;
    };
    for (const Case& c :
         {Case{"nobody writes", 0, true}, Case{"a write between the record's read and the pass is read again", 1, true},
          Case{"a program that never stops writing", 100, false}}) {
        SCOPED_TRACE(c.what);
        writeBytes(path, original);
        int reads = 0;
        // The callback parses the store, then may overwrite the file. With writesDuringReads 1,
        // the first call has reads going 0 to 1, and since 1 is odd it writes the rewritten bytes;
        // later calls do not write. With 100, each call flips the file between the two contents,
        // so no two reads ever agree.
        const auto identity = loadWithIdentity(qPath(path), [&](const ByteStore& store) {
            const bool loaded = legend.Wczytaj(store);
            if (reads++ < c.writesDuringReads)
                writeBytes(path, reads % 2 ? rewritten : original);
            return loaded;
        });
        if (!c.read) {
            ASSERT_FALSE(identity) << "no identity a Save could trust";
            EXPECT_EQ(identity.problem().reason, "another program kept changing it while it was read");
            continue;
        }
        ASSERT_TRUE(identity) << identity.problem().reason.toStdString();
        // Any write leaves rewritten as the last content, so both the parsed values and the
        // identity must describe it.
        auto content = c.writesDuringReads ? rewritten : original;
        Baza_BL fromContent;
        ASSERT_TRUE(fromContent.Wczytaj(MemoryStore(content)));
        EXPECT_TRUE(legend.values() == fromContent.values());
        // The identity must equal SaveIdentity::of over the same bytes, in both size and digest.
        const auto expected = identityOf(content);
        EXPECT_EQ(identity->size, expected.size);
        EXPECT_EQ(identity->digest, expected.digest);
    }

    // For a missing file the problem reason is the system's text, and the callback never runs.
    const auto missing = loadWithIdentity(qPath(dir / "missing.bin"), [](const ByteStore&) { return true; });
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.problem().reason, "No such file or directory");
}

TEST(BackupStoreTest, TheBackupJustMadeSurvivesBackupsDatedInTheFuture) {
    TempDir dir;
    std::filesystem::create_directories(dir / "saves");
    writeBytes(dir / "saves" / "BL01.bin", Bytes{7, 7});
    const QString save = qPath(dir / "saves" / "BL01.bin");
    const QString root = qPath(dir / "backups");
    const QString folder = BackupStore::folderFor(QDir(qPath(dir / "saves")).canonicalPath(), root);
    QDir().mkpath(folder);
    // Twelve backups named for 1 to 12 January 2099, each with a matching modification time. All
    // are newer than the backup made now, yet that backup must survive the pruning.
    for (int day = 1; day <= 12; ++day) {
        // arg(day, 2, 10, '0') pads the day to two digits: day 3 gives
        // BL01.bin.20990103-000000.bak.
        const QString name = folder + QStringLiteral("/BL01.bin.209901%1-000000.bak").arg(day, 2, 10, QChar('0'));
        writeBytes(toPath(name), Bytes{0});
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime(QDate(2099, 1, day), QTime(0, 0)), QFileDevice::FileModificationTime);
    }
    // A backup of another save in the same folder, which pruning must not count or remove.
    writeBytes(toPath(folder + "/ML01.bin.20200101-000000.bak"), Bytes{0});

    BackupStore store;
    const auto first = store.backUpOnce(save, QByteArray("\x07\x07", 2), root);
    ASSERT_TRUE(first) << first.problem().reason.toStdString();
    EXPECT_TRUE(first->madeNow);
    EXPECT_EQ(readBytes(toPath(first->path)), (Bytes{7, 7})) << "the copy of the original is kept";
    // The save changes, but a second backUpOnce in the same store makes no new copy and returns
    // the first path.
    writeBytes(dir / "saves" / "BL01.bin", Bytes{8});
    const auto again = store.backUpOnce(save, QByteArray("\x08", 1), root);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->madeNow) << "once per run";
    EXPECT_EQ(again->path, first->path);

    const auto names = QDir(folder).entryList({"BL01.bin.*"}, QDir::Files);
    // After pruning, exactly BackupStore::kept files of this save remain: the new one plus the
    // newest future-dated ones, while day 03 and older go.
    EXPECT_EQ(names.size(), BackupStore::kept);
    EXPECT_TRUE(names.contains("BL01.bin.20990112-000000.bak"));
    EXPECT_FALSE(names.contains("BL01.bin.20990103-000000.bak")) << "the oldest by time go";
    EXPECT_TRUE(QFile::exists(folder + "/ML01.bin.20200101-000000.bak")) << "other saves are not counted";
}

TEST(BackupStoreTest, SavesOfOneNameFromTwoFoldersAreKeptApartAndSayWhereTheyCameFrom) {
    TempDir dir;
    const QString root = qPath(dir / "backups");
    BackupStore store;
    std::vector<QString> backups;
    for (const char* folder : {"install-a", "install-b"}) {
        std::filesystem::create_directories(dir / folder / "saves");
        // folder[8] is the last letter of install-a or install-b, so the two saves hold 'a' and
        // 'b'.
        writeBytes(dir / folder / "saves" / "BL01.bin", Bytes{static_cast<std::uint8_t>(folder[8])});
        const auto made = store.backUpOnce(qPath(dir / folder / "saves" / "BL01.bin"), QByteArray(1, folder[8]), root);
        ASSERT_TRUE(made) << made.problem().reason.toStdString();
        backups.push_back(made->path);
        QFile origin(QFileInfo(made->path).absolutePath() + "/save-folder.txt");
        ASSERT_TRUE(origin.open(QIODevice::ReadOnly));
        EXPECT_EQ(origin.readAll(), qPath(dir / folder / "saves").toUtf8() + "\n");
    }
    // Same file name, different source folders: each gets its own backup folder with its own
    // save-folder.txt.
    EXPECT_NE(QFileInfo(backups[0]).absolutePath(), QFileInfo(backups[1]).absolutePath());
    EXPECT_EQ(readBytes(toPath(backups[0])), Bytes{'a'});
    EXPECT_EQ(readBytes(toPath(backups[1])), Bytes{'b'});
}

} // namespace
} // namespace velmora::test
