#include "Bytes.h"
#include "ProcessEnd.h"
#include "QtPrinters.h"
#include "TempDir.h"
#include "ToolRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <random>

namespace velmora::test {
namespace {

QString qPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Another program (the game, a cloud sync) writes the save while a Save of the editor or of velmora-cli runs: as
// the Save's temporary file appears beside the save, and at random moments. Whoever comes last, the other
// program's write is never erased: the save ends holding its version, and a Save that did not get its own
// version in says so.
class RivalWriteTest : public ::testing::Test {
protected:
    static constexpr std::size_t attackAt = 0x3082;
    static constexpr std::size_t defenceAt = 0x3083;
    static constexpr std::uint8_t rivalsDefence = 11;

    TempDir dir;
    samples::SampleFolder files = samples::writeSampleSaves(dir / "saves");
    Bytes original = readBytes(files.bl);

    // The other program's version: the save as it found it, with its own Defence.
    [[nodiscard]] Bytes rivalsVersion() const {
        Bytes version = original;
        version[defenceAt] = rivalsDefence;
        return version;
    }

    std::unique_ptr<QProcess> startRival(const QString& moment) {
        auto rival = std::make_unique<QProcess>();
        startProgram(*rival, QCoreApplication::applicationDirPath() + "/velmora_rival_writer",
                     {qPath(files.bl), QString::number(defenceAt), QString::number(rivalsDefence), moment});
        while (rival->state() != QProcess::NotRunning && !rival->canReadLine())
            rival->waitForReadyRead(10000);
        EXPECT_EQ(rival->readLine().trimmed(), "ready"); // "ready\r\n" on Windows
        return rival;
    }

    std::unique_ptr<QProcess> startCliSave() {
        auto save = std::make_unique<QProcess>();
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", qPath(dir / "data"));
        save->setProcessEnvironment(environment);
        startProgram(*save, QCoreApplication::applicationDirPath() + "/velmora-cli",
                     {"set", qPath(files.bl), "Attack=77"});
        return save;
    }

    std::unique_ptr<QProcess> startWindowSave() {
        auto save = std::make_unique<QProcess>();
        startProgram(
            *save, QCoreApplication::applicationDirPath() + "/velmora_save_child",
            {qPath(dir / "saves"), qPath(files.bl), qPath(dir / "work"), qPath(dir / "backups"), checksumToolPath()});
        return save;
    }

    struct Round {
        bool saved = false; // the Save said it saved
        QString said;       // what it said besides
    };

    // One Save beside one write of the other program; checks what the save holds afterwards.
    Round race(bool window, const QString& moment, const std::string& label) {
        writeBytes(files.bl, original);
        const auto rival = startRival(moment);
        const auto save = window ? startWindowSave() : startCliSave();
        const ProcessEnd saveEnd = waitForEnd(*save, 60000);
        const ProcessEnd rivalEnd = waitForEnd(*rival, 30000);
        Round round{saveEnd.exitCode == 0,
                    QString::fromUtf8(save->readAllStandardOutput() + save->readAllStandardError()) + saveEnd.problem};
        EXPECT_EQ(rivalEnd.exitCode, 0) << label
                                        << ": the other program did not write: " << rivalEnd.problem.toStdString();
        // Whoever came first, the other program's Defence is in the save: alone when the Save did not get its
        // version in (or got it in before the other write), with the Save's Attack when the Save read it first.
        const Bytes now = readBytes(files.bl);
        const std::string said = label + "; the Save said: " + round.said.toStdString();
        EXPECT_EQ(now.size(), original.size()) << said;
        EXPECT_EQ(now.at(defenceAt), rivalsDefence) << "the other program's write was erased: " << said;
        if (now != rivalsVersion()) {
            EXPECT_TRUE(round.saved) << said;
            EXPECT_EQ(now.at(attackAt), 77) << said;
        }
        if (!round.saved) {
            EXPECT_TRUE(now == rivalsVersion()) << said;
            // The window may instead have asked, before its Save, to apply the edits to the file as it is now.
            if (!window) {
                EXPECT_TRUE(round.said.contains("another program")) << said;
            }
        }
        EXPECT_EQ(QDir(qPath(dir / "saves")).entryList(QDir::Files | QDir::Hidden).size(), 4)
            << label << ": the Save left files beside the save: "
            << QDir(qPath(dir / "saves")).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
        return round;
    }

    void raceMany(bool window, int randomUpToMs) {
        int refused = 0;
        for (int round = 0; round < 8; ++round)
            refused +=
                race(window, "temporary", "as the temporary appears, round " + std::to_string(round)).saved ? 0 : 1;
        // How often the other program lands first depends on the machine's load; the count shows that the rounds
        // reach the refusal at all (on Linux the other program hears of the temporary at once, through inotify).
        std::cout << "[          ] refused " << refused << " of 8 Saves with a write as the temporary appeared\n";
        std::mt19937 random(std::random_device{}());
        for (int round = 0; round < 20; ++round) {
            const int ms = std::uniform_int_distribution(0, randomUpToMs)(random);
            race(window, QString::number(ms), "at " + std::to_string(ms) + " ms");
        }
    }
};

TEST_F(RivalWriteTest, AWriteDuringACommandLineSaveIsNeverErased) {
    raceMany(false, 150);
}

TEST_F(RivalWriteTest, AWriteDuringTheWindowsSaveIsNeverErased) {
    raceMany(true, 400);
}

} // namespace
} // namespace velmora::test
