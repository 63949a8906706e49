#include "Bytes.h"
#include "CliProcess.h"
#include "ProcessEnd.h"
#include "QtPrinters.h"
#include "StandInTool.h"
#include "TempDir.h"
#include "ToolRunner.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

#ifndef _WIN32
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora::test {
namespace {

QString qPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// A Save here takes a second or two. One that waited on its lock would take 30 s, one that read a pipe for ever:
// past this, the process is killed and the test fails rather than hangs.
constexpr int hangGuardMs = 20000;

struct SaveRun {
    int exitCode = -1;
    QString said; // what the user is told: the window's messages, or velmora-cli's output
};

// Saves through real processes that share one work folder: velmora-cli (its work folder under the XDG_DATA_HOME it
// is given) and the window's "Save Ball" in a process of its own (velmora_save_child), given the same folder.
class WorkFolderLockTest : public ::testing::Test {
protected:
    TempDir dir;
    samples::SampleFolder files = samples::writeSampleSaves(dir / "saves");
    std::filesystem::path data = dir / "data";
    std::filesystem::path workFolder = data / "Velmora" / "CRC";
    std::filesystem::path lockFile = workFolder / "Save.lock";

    // A save of its own for one more process, so that Saves at once do not refuse each other's changes.
    std::filesystem::path saveCopy(const std::string& name) {
        const auto copy = dir / name / "BL01.bin";
        std::filesystem::create_directories(copy.parent_path());
        std::filesystem::copy_file(files.bl, copy, std::filesystem::copy_options::overwrite_existing);
        return copy;
    }
    std::unique_ptr<QProcess> startWindowSave(const std::filesystem::path& save, const QString& tool) {
        auto editor = std::make_unique<QProcess>();
        editor->setProgram(QCoreApplication::applicationDirPath() + "/velmora_save_child");
        editor->setArguments({qPath(dir / "saves"), qPath(save), qPath(workFolder), qPath(dir / "backups"), tool});
        startProgram(*editor);
        return editor;
    }
    static SaveRun finish(QProcess& editor) {
        const ProcessEnd end = waitForEnd(editor, hangGuardMs);
        return {end.exitCode, QString::fromUtf8(editor.readAllStandardOutput()) + end.problem};
    }
    SaveRun windowSave(const std::filesystem::path& save, const QString& tool = checksumToolPath()) {
        return finish(*startWindowSave(save, tool));
    }
    SaveRun cliSave(const std::filesystem::path& save, const QString& edit) {
        const CliResult run = runCli({"set", qPath(save), edit}, qPath(data), hangGuardMs);
        return {run.exitCode, run.out + run.err};
    }
    // The window's edit (77 in the ability at 0x3082), stamped.
    static void expectWindowsEdit(const std::filesystem::path& save, const std::string& when) {
        EXPECT_EQ(readBytes(save)[0x3082], 77) << when;
        EXPECT_EQ(runChecksumTool({"--verify", qPath(save)}).exitCode, 0) << when;
    }
};

// Whatever lies at the lock's name, no Save waits on it: what may be an old lock (empty, junk, a name) is taken over
// at once, and what cannot be one is refused at once, with its name and what to do, and left as it is. Neither the
// window nor velmora-cli opens a pipe, follows a link or writes into a file that has another name.
TEST_F(WorkFolderLockTest, WhateverLiesAtTheLocksNameIsTakenOverOrRefusedAtOnce) {
    struct Case {
        const char* what;
        std::function<bool(const std::filesystem::path& lock)> make; // false when it cannot be made here
        bool takenOver;
    };
    const std::filesystem::path otherFile = dir / "notes.txt";
    const std::string otherText = "the user's own notes\n";
    const Case cases[] = {
        {"an empty file",
         [](const auto& lock) {
             writeTextFile(lock, "");
             return true;
         },
         true},
        {"junk",
         [](const auto& lock) {
             std::string junk;
             for (int i = 0; i < 100000; ++i)
                 junk += static_cast<char>((i * 37) % 256);
             writeTextFile(lock, junk);
             return true;
         },
         true},
        {"the name of a process that is gone",
         [](const auto& lock) {
             writeTextFile(lock, "2147483646\nvelmora-cli\nsomewhere\n");
             return true;
         },
         true},
        {"a folder", [](const auto& lock) { return std::filesystem::create_directories(lock / "inside"); }, false},
#ifndef _WIN32 // pipes, devices, links and other users are POSIX
        {"a named pipe", [](const auto& lock) { return ::mkfifo(lock.c_str(), 0600) == 0; }, false},
        {"a link to /dev/zero",
         [](const auto& lock) {
             std::filesystem::create_symlink("/dev/zero", lock);
             return true;
         },
         false},
        {"a dangling link",
         [&](const auto& lock) {
             std::filesystem::create_symlink(dir / "nowhere", lock);
             return true;
         },
         false},
        {"another name of the user's file",
         [&](const auto& lock) {
             writeTextFile(otherFile, otherText);
             std::filesystem::create_hard_link(otherFile, lock);
             return true;
         },
         false},
        {"another user's file",
         [](const auto& lock) {
             const passwd* nobody = ::getpwnam("nobody");
             if (::geteuid() != 0 || !nobody)
                 return false; // only root can give a file away
             writeTextFile(lock, "");
             return ::chown(lock.c_str(), nobody->pw_uid, nobody->pw_gid) == 0;
         },
         false},
#endif
    };
    const QString lockName = QDir::toNativeSeparators(qPath(lockFile));
    [[maybe_unused]] int attack = 0;
    for (const auto& [what, make, takenOver] : cases) {
        std::filesystem::create_directories(workFolder);
        if (!make(lockFile)) {
            std::cout << "[          ] not tried here: " << what << "\n";
            continue;
        }
        const auto kind = std::filesystem::symlink_status(lockFile).type();
        const auto expectAnswered = [&](const std::string& who, const SaveRun& run) {
            const std::string when = who + ", with " + what + " as the lock";
            if (takenOver) {
                EXPECT_EQ(run.exitCode, 0) << when << ": " << run.said.toStdString();
                EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(lockFile))) << when;
            } else {
                EXPECT_NE(run.exitCode, 0) << when;
                EXPECT_TRUE(run.said.contains(lockName + " is ")) << when << ": " << run.said.toStdString();
                EXPECT_TRUE(run.said.contains("remove it and save again")) << when << ": " << run.said.toStdString();
                EXPECT_EQ(std::filesystem::symlink_status(lockFile).type(), kind) << when << ": left as it was";
            }
        };
        expectAnswered("the window", windowSave(files.bl));
#ifndef _WIN32 // there velmora-cli's work folder is the user's own, which other test programs use meanwhile
        expectAnswered("velmora-cli", cliSave(files.bl, "Atack=" + QString::number(60 + ++attack))); // a new edit
#endif
        if (std::filesystem::exists(otherFile)) {
            EXPECT_EQ(samples::readBytes(otherFile), Bytes(otherText.begin(), otherText.end())) << what;
        }
        // On Windows a process that has just ended may hold its files a moment longer.
        const QDeadlineTimer patience(5000);
        std::error_code notYet;
        while (std::filesystem::remove_all(workFolder, notYet) == static_cast<std::uintmax_t>(-1) &&
               !patience.hasExpired())
            QThread::msleep(50);
        ASSERT_FALSE(std::filesystem::exists(workFolder)) << what << ": " << notYet.message();
    }
}

// A Save killed while it holds the lock leaves the file behind, naming it; the next Save takes it over at once,
// although the killed Save's checksum tool still runs a while: the lock is not handed down to the tool.
TEST_F(WorkFolderLockTest, ALockLeftByAKilledSaveIsTakenOverAtOnce) {
    const QString tool = standInTool(dir.path(), "killed-after-a-run",
                                     "count runs\n" + runTheRealTool() + "on 1: kill-parent\non 1: sleep 3000\n");
    const auto killed = startWindowSave(saveCopy("killed"), tool);
    const qint64 killedPid = killed->processId();
    const SaveRun run = finish(*killed);
#ifdef _WIN32
    EXPECT_EQ(run.exitCode, 137) << run.said.toStdString(); // the stand-in's code for a kill
#else
    EXPECT_EQ(killed->exitStatus(), QProcess::CrashExit) << run.said.toStdString();
#endif
    QFile left(qPath(lockFile));
    ASSERT_TRUE(left.open(QIODevice::ReadOnly));
    EXPECT_TRUE(left.readAll().startsWith(QByteArray::number(killedPid) + '\n')) << "it named the killed Save";

#ifndef _WIN32
    const SaveRun cli = cliSave(saveCopy("cli"), "Atack=71");
    EXPECT_EQ(cli.exitCode, 0) << cli.said.toStdString();
    EXPECT_FALSE(cli.said.contains("waiting")) << cli.said.toStdString();
#endif
    const SaveRun next = windowSave(files.bl);
    EXPECT_EQ(next.exitCode, 0) << next.said.toStdString();
    expectWindowsEdit(files.bl, "the window's Save after the kill");
}

// Saves of several processes at once take turns: the checksum tool of one never runs while another's does (each
// run of the window's tool marks that it is inside), and each save ends with its own edit, stamped. One that has to
// wait says for which process.
TEST_F(WorkFolderLockTest, SavesOfSeveralProcessesAtOnceTakeTurns) {
    const QString tool =
        standInTool(dir.path(), "one-at-a-time", "enter inside\nsleep 40\n" + runTheRealTool() + "leave inside\n");
#ifndef _WIN32
    // The window's Save holds the work folder for a while; velmora-cli, started meanwhile, waits and names it.
    const QString slow = standInTool(dir.path(), "slow", "sleep 300\n" + runTheRealTool());
    const auto holder = startWindowSave(saveCopy("holder"), slow);
    const QByteArray named = QByteArray::number(holder->processId()) + "\nvelmora_save_child\n";
    const QDeadlineTimer deadline(hangGuardMs);
    QFile lock(qPath(lockFile));
    while (!deadline.hasExpired() && !(lock.open(QIODevice::ReadOnly) && lock.readAll().startsWith(named))) {
        lock.close();
        QThread::msleep(20);
    }
    const SaveRun waited = cliSave(files.bl, "Atack=71");
    EXPECT_EQ(waited.exitCode, 0) << waited.said.toStdString();
    EXPECT_TRUE(waited.said.contains(
        QString("waiting for another Save (velmora_save_child, process %1) to finish").arg(holder->processId())))
        << waited.said.toStdString();
    const SaveRun held = finish(*holder);
    EXPECT_EQ(held.exitCode, 0) << held.said.toStdString();
#endif

    for (int round = 0; round < 3; ++round) {
        std::vector<std::filesystem::path> saves;
        std::vector<std::unique_ptr<QProcess>> windows;
        for (int i = 0; i < 3; ++i) {
            saves.push_back(saveCopy("window-" + std::to_string(round) + "-" + std::to_string(i)));
            windows.push_back(startWindowSave(saves.back(), tool));
        }
#ifndef _WIN32
        const auto cliCopy = saveCopy("cli-" + std::to_string(round));
        const QString attack = QString::number(60 + round);
        const SaveRun cli = cliSave(cliCopy, "Atack=" + attack);
        EXPECT_EQ(cli.exitCode, 0) << cli.said.toStdString();
        EXPECT_EQ(readBytes(cliCopy)[0x3082], 60 + round);
        EXPECT_EQ(runChecksumTool({"--verify", qPath(cliCopy)}).exitCode, 0);
#endif
        for (std::size_t i = 0; i < windows.size(); ++i) {
            const std::string when = "round " + std::to_string(round) + ", window " + std::to_string(i);
            const SaveRun run = finish(*windows[i]);
            EXPECT_EQ(run.exitCode, 0) << when << ": " << run.said.toStdString();
            expectWindowsEdit(saves[i], when);
        }
    }
}

} // namespace
} // namespace velmora::test
