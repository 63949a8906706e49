#include "Bytes.h"
#include "Person.h"
#include "ProcessEnd.h"
#include "QtPrinters.h"
#include "SampleSaves.h"
#include "TempDir.h"
#include "gui/QtPlatform.h"
#include "gui/shell/MainWindow.h"
#include "save/SaveFolders.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <gtest/gtest.h>
#include <memory>
#ifndef _WIN32
#include "ActingAsNobody.h"

#include <sys/stat.h>
#endif

namespace velmora::test {
namespace {

QString qPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The real settings store, pointed at a fresh folder for each case.
class SettingsStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    QtPlatform platform;
    std::filesystem::path folder;

    void useFile(const char* name, const QByteArray& contents) {
        folder = dir / name;
        std::filesystem::create_directories(folder);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qPath(folder));
        if (!contents.isNull()) {
            QFile file(qPath(folder / "Kordavin.conf"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
    }
    [[nodiscard]] QString file() const { return qPath(folder / "Kordavin.conf"); }
    // What the settings file holds under `key` in the program's section, read as any program reads it.
    [[nodiscard]] QString stored(const char* key) const {
        const QSettings settings(file(), QSettings::IniFormat);
        return settings.value(QStringLiteral("Opcje/") + key).toString();
    }
};

#ifndef _WIN32 // a settings file; Windows keeps them in the registry
// Every setting is stored under the name earlier versions of the program used, in section "Opcje", so that a
// player's settings carry over; each comes back exactly as it was written, and writing one keeps the others.
TEST_F(SettingsStoreTest, EachSettingIsStoredUnderItsOldNameAndComesBackAsItWasWritten) {
    useFile("plain", QByteArray());
    const std::pair<Setting, const char*> names[] = {{Setting::SaveFolder, "Velmora"},
                                                     {Setting::LeagueSave, "VelmoraML"},
                                                     {Setting::LegendSave, "VelmoraBL"},
                                                     {Setting::Language, "Language"},
                                                     {Setting::AddedFolders, "AddedFolders"}};
    ASSERT_EQ(std::size(names), settingRows.size());
    for (const auto& [setting, name] : names)
        EXPECT_EQ(platform.readSetting(setting),
                  setting == Setting::Language || setting == Setting::AddedFolders ? QString() : QString("Change..."))
            << name;
    for (const auto& [setting, name] : names) {
        const QString awkward = QString::fromUtf8("/home/p\u00e9 & \"q\"/saves, old/") + name;
        const auto kept = platform.writeSetting(setting, awkward);
        ASSERT_TRUE(kept) << kept.problem().reason.toStdString();
        EXPECT_EQ(platform.readSetting(setting), awkward);
    }
    for (const auto& [setting, name] : names)
        EXPECT_EQ(stored(name), QString::fromUtf8("/home/p\u00e9 & \"q\"/saves, old/") + name);
    ASSERT_TRUE(platform.writeSetting(Setting::LeagueSave, ""));
    EXPECT_EQ(platform.readSetting(Setting::LeagueSave), "") << "an empty value is a value";
}
#endif

#ifndef _WIN32 // a settings file; Windows keeps them in the registry
TEST_F(SettingsStoreTest, AHandEditedOrDamagedFileNeverBreaksStartUpAndStillTakesChanges) {
    useFile("edited", "[Other]\nVelmora=/elsewhere, not this\n[Opcje]\nVelmora = /home/me/saves,  old\n"
                      "VelmoraML=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5junk)\n"
                      "\x01\x02 junk line\nVelmoraBL=@ByteArray(/x/BL01.bin)\nLanguage=/saves/a,b/ML01.bin\n");
    EXPECT_EQ(platform.readSetting(Setting::SaveFolder), "/home/me/saves,  old") << "commas and blanks as written";
    EXPECT_EQ(platform.readSetting(Setting::Language), "/saves/a,b/ML01.bin");
    EXPECT_EQ(platform.readSetting(Setting::LeagueSave), "Change...");
    EXPECT_EQ(platform.readSetting(Setting::LegendSave), "/x/BL01.bin");
    // Qt reports the lines it cannot read as a format error after a write, which it made all the same.
    const auto kept = platform.writeSetting(Setting::LeagueSave, "/y/ML01.bin");
    EXPECT_TRUE(kept) << kept.problem().reason.toStdString();
    EXPECT_EQ(platform.readSetting(Setting::LeagueSave), "/y/ML01.bin");
    EXPECT_EQ(platform.readSetting(Setting::LegendSave), "/x/BL01.bin");

    useFile("garbage", QByteArray("\xff\xfe\x00\x01[[[=\n\x80\x81", 12));
    EXPECT_EQ(platform.readSetting(Setting::SaveFolder), "Change...");
    EXPECT_EQ(platform.readSetting(Setting::LegendSave), "Change...");
}
#endif

#ifndef _WIN32 // a settings file; Windows keeps them in the registry
// Qt reads a settings file again only when its size or its time of last change (to the millisecond) differ from
// what it read: a version of one size written within one tick of the file system's clock after another is given a
// later time all the same, so that a window that read the one reads the other.
TEST_F(SettingsStoreTest, EachVersionOfTheFileIsGivenALaterTimeThanTheOneItReplaces) {
    useFile("times", QByteArray());
    ASSERT_TRUE(platform.writeSetting(Setting::Language, "de"));
    const QDateTime sameTick = QDateTime::currentDateTimeUtc().addSecs(3);
    {
        QFile written(file());
        ASSERT_TRUE(written.open(QIODevice::ReadWrite));
        ASSERT_TRUE(written.setFileTime(sameTick, QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(platform.readSetting(Setting::Language), "de");
    const auto size = QFileInfo(file()).size();
    ASSERT_TRUE(platform.writeSetting(Setting::Language, "it"));
    ASSERT_EQ(QFileInfo(file()).size(), size);
    EXPECT_GT(QFileInfo(file()).lastModified(), sameTick);
    EXPECT_EQ(platform.readSetting(Setting::Language), "it");
}
#endif

#ifndef _WIN32 // pipes, devices and other users are POSIX
// QSettings reads its file whole the moment it is made: a pipe there would hold the start for ever, a huge file
// would fill the memory. Such a file is never read or written, the window opens and says why.
TEST_F(SettingsStoreTest, ASettingsFileThatIsAPipeOrHugeIsNeitherReadNorWrittenAndTheWindowStillOpens) {
    useFile("pipe", QByteArray());
    const std::string pipe = (dir / "pipe" / "Kordavin.conf").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    EXPECT_EQ(platform.settingsProblem(), QString::fromStdString(pipe) + ": it is not a regular file");
    EXPECT_EQ(platform.readSetting(Setting::SaveFolder), "Change...");
    const auto refused = platform.writeSetting(Setting::SaveFolder, "/somewhere");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.problem().file, QString::fromStdString(pipe));
    EXPECT_EQ(refused.problem().reason, "it is not a regular file");
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));

    Person person(std::chrono::milliseconds(100));
    const MainWindow window(platform);
    ASSERT_FALSE(person.read.isEmpty());
    EXPECT_TRUE(person.read.first().startsWith("Cannot use the settings file " + QString::fromStdString(pipe) +
                                               ": it is not a regular file.\nThe stored locations are not read"))
        << person.read.first().toStdString();
    EXPECT_TRUE(person.stuck.isEmpty()) << person.stuck.join(QChar(10)).toStdString();

    useFile("huge", QByteArray());
    const auto huge = dir / "huge" / "Kordavin.conf";
    writeBytes(huge, Bytes{'['});
    std::filesystem::resize_file(huge, 100u << 20);
    EXPECT_EQ(platform.settingsProblem(),
              QString::fromStdString(huge.string()) + ": it holds 104857600 bytes, far more than settings ever do");
    EXPECT_EQ(platform.readSetting(Setting::SaveFolder), "Change...");
    EXPECT_FALSE(platform.writeSetting(Setting::SaveFolder, "/somewhere"));
    EXPECT_EQ(std::filesystem::file_size(huge), 100u << 20);
}
#endif

#ifndef _WIN32 // pipes, devices and other users are POSIX
// A change the settings cannot keep is refused at once with the file and the reason, and the store keeps what it
// held. A lock file beside the settings that cannot be a lock is never opened, so never waited on.
TEST_F(SettingsStoreTest, AChangeThatCannotBeKeptNamesTheFileAndTheReasonAndChangesNothing) {
    const QString notALock = "it is not a regular file of yours, so it cannot be the settings' lock; remove it";
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& folder)> spoil;
        const char* named; // the file the problem names
        QString reason;
    };
    const std::vector<Case> cases = {
        {"a folder for the file",
         [](const auto& folder) {
             std::filesystem::remove(folder / "Kordavin.conf");
             std::filesystem::create_directory(folder / "Kordavin.conf");
         },
         "Kordavin.conf", "it is not a regular file"},
        {"a pipe for the lock", [](const auto& folder) { ::mkfifo((folder / "Kordavin.lock").c_str(), 0600); },
         "Kordavin.lock", notALock},
        {"a link to a device for the lock",
         [](const auto& folder) { std::filesystem::create_symlink("/dev/zero", folder / "Kordavin.lock"); },
         "Kordavin.lock", notALock},
        {"a folder for the lock",
         [](const auto& folder) { std::filesystem::create_directory(folder / "Kordavin.lock"); }, "Kordavin.lock",
         notALock},
    };
    for (const Case& spoilt : cases) {
        useFile(spoilt.name, QByteArray());
        ASSERT_TRUE(platform.writeSetting(Setting::SaveFolder, "/before"));
        std::filesystem::remove(folder / "Kordavin.lock");
        spoilt.spoil(folder);
        const auto refused = platform.writeSetting(Setting::SaveFolder, "/after");
        ASSERT_FALSE(refused) << spoilt.name;
        EXPECT_EQ(refused.problem().file, qPath(folder / spoilt.named)) << spoilt.name;
        EXPECT_EQ(refused.problem().reason, spoilt.reason) << spoilt.name;
        if (std::filesystem::is_regular_file(folder / "Kordavin.conf")) {
            EXPECT_EQ(stored("Velmora"), "/before") << spoilt.name;
        }
    }

    // A settings folder this user may not write.
    useFile("read-only", QByteArray());
    ASSERT_TRUE(platform.writeSetting(Setting::SaveFolder, "/before"));
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    std::unique_ptr<ActingAsNobody> nobody;
    if (runningAsRoot()) {
        if (!ActingAsNobody::nobody())
            GTEST_SKIP() << "needs a user nobody to act as another user";
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        nobody = std::make_unique<ActingAsNobody>();
    }
    const auto refused = platform.writeSetting(Setting::SaveFolder, "/after");
    nobody.reset();
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.problem().file, file());
    EXPECT_EQ(refused.problem().reason, "Permission denied");
    EXPECT_EQ(stored("Velmora"), "/before");
}
#endif

#ifndef _WIN32 // another user is POSIX
// A choice the settings cannot keep is told to the player, with the file and the reason.
TEST_F(SettingsStoreTest, TheWindowTellsThePlayerAChoiceIsNotKeptAndWhy) {
    useFile("read-only", QByteArray());
    const auto files = samples::writeSampleSaves(dir / "saves");
    ASSERT_TRUE(platform.writeSetting(Setting::SaveFolder, qPath(dir / "saves")));
    ASSERT_TRUE(platform.writeSetting(Setting::LeagueSave, qPath(files.ml)));
    ASSERT_TRUE(platform.writeSetting(Setting::LegendSave, qPath(files.bl)));
    Person person(std::chrono::milliseconds(150));
    MainWindow window(platform);
    ASSERT_TRUE(person.read.isEmpty()) << person.read.join('\n').toStdString();
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    std::unique_ptr<ActingAsNobody> nobody;
    if (runningAsRoot()) {
        if (!ActingAsNobody::nobody())
            GTEST_SKIP() << "needs a user nobody to act as another user";
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        nobody = std::make_unique<ActingAsNobody>();
    }
    window.findChild<QAction*>("mnu_Language_de")->trigger();
    nobody.reset();
    EXPECT_EQ(person.read, QStringList{"This choice is not kept for the next start: the settings cannot be stored.\n" +
                                       file() + ": Permission denied."});
    EXPECT_TRUE(person.stuck.isEmpty()) << person.stuck.join(QChar(10)).toStdString();
    EXPECT_EQ(platform.readSetting(Setting::Language), "");
}
#endif

#ifndef _WIN32 // a settings file that velmora-cli shares through XDG_CONFIG_HOME
// The window and command lines adding and removing folders at the same moment all keep their changes: each
// changes the list as the settings hold it then, and the window reads again what the command lines wrote, however
// close together they wrote it.
TEST_F(SettingsStoreTest, TheWindowAndCommandLinesChangingTheAddedFoldersAtOnceAllKeepTheirChanges) {
    useFile("shared", QByteArray());
    QStringList folders;
    for (const char* name : {"Cli 1", "Cli 2", "Cli 3", "Window 1", "Window 2", "Gone"}) {
        std::filesystem::create_directories(dir / "added" / name);
        folders << QDir::toNativeSeparators(qPath(dir / "added" / name));
    }
    const auto add = [this](const QString& added) {
        return platform.changeSetting(Setting::AddedFolders, [&added](const QString& stored) {
            return std::optional(storedAddedFolders(addedFoldersFrom(stored) << added));
        });
    };
    for (int round = 0; round < 6; ++round) {
        ASSERT_TRUE(platform.writeSetting(Setting::AddedFolders, storedAddedFolders({folders[5]})));
        std::vector<std::unique_ptr<QProcess>> runs;
        for (int i = 0; i < 4; ++i) {
            auto run = std::make_unique<QProcess>();
            auto environment = QProcessEnvironment::systemEnvironment();
            environment.insert("XDG_CONFIG_HOME", qPath(folder));
            run->setProcessEnvironment(environment);
            startProgram(*run, QCoreApplication::applicationDirPath() + "/velmora-cli",
                         {"folders", i < 3 ? "--add" : "--remove", i < 3 ? folders[i] : folders[5]});
            runs.push_back(std::move(run));
        }
        for (const QString& mine : {folders[3], folders[4]}) {
            QTest::qWait(round * 10);
            const auto kept = add(mine);
            EXPECT_TRUE(kept) << kept.problem().reason.toStdString();
        }
        for (auto& run : runs) {
            const ProcessEnd end = waitForEnd(*run, 60000);
            EXPECT_EQ(end.exitCode, 0) << run->readAllStandardError().toStdString() << end.problem.toStdString();
        }
        QStringList kept = addedFoldersFrom(platform.readSetting(Setting::AddedFolders));
        kept.sort();
        EXPECT_EQ(kept, folders.mid(0, 5)) << "round " << round;
    }
}
#endif

#ifdef _WIN32
// The stored locations live where the program has always kept them, so that they carry over in both directions.
TEST(SettingsRegistryTest, StoredLocationsLiveWhereTheOldProgramKeptThem) {
    QtPlatform platform;
    QSettings raw("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Kordavin\\Opcje", QSettings::NativeFormat);
    const QString before = raw.value("VelmoraML").toString();
    const bool had = raw.contains("VelmoraML");
    const QString written = QString::fromUtf8("C:\\Zapisy gier, stare\\\u0141\u00f3d\u017a");
    ASSERT_TRUE(platform.writeSetting(Setting::LeagueSave, written));
    raw.sync();
    EXPECT_EQ(raw.value("VelmoraML").toString(), written);
    raw.setValue("VelmoraML", "D:\\saves");
    raw.sync();
    EXPECT_EQ(platform.readSetting(Setting::LeagueSave), "D:\\saves");
    if (had)
        raw.setValue("VelmoraML", before);
    else
        raw.remove("VelmoraML");
}
#endif

} // namespace
} // namespace velmora::test
