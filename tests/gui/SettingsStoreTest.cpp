#include "Bytes.h"
#include "Person.h"
#include "QtPrinters.h"
#include "TempDir.h"
#include "gui/QtPlatform.h"
#include "gui/shell/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace velmora::test {
namespace {

// The real settings store, pointed at a fresh folder for each case.
class SettingsStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    QtPlatform platform;
    void useFile(const char* folder, const QByteArray& contents) {
        const QString path = QString::fromStdString((dir / folder).string());
        QDir().mkpath(path);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
        if (!contents.isNull()) {
            QFile file(path + "/Kordavin.conf");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
    }
};

#ifndef _WIN32 // a settings file; Windows keeps them in the registry
TEST_F(SettingsStoreTest, StoredTextComesBackAsItWasWritten) {
    useFile("plain", QByteArray());
    EXPECT_EQ(platform.readSetting("Velmora", "Change..."), "Change...");
    const QString awkward = QString::fromUtf8("/home/p\u00e9 & \"q\"/saves, old/");
    platform.writeSetting("Velmora", awkward);
    platform.writeSetting("VelmoraML", "");
    EXPECT_EQ(platform.readSetting("Velmora", "Change..."), awkward);
    EXPECT_EQ(platform.readSetting("VelmoraML", "Change..."), "") << "an empty value is a value";
}
#endif

#ifndef _WIN32 // a settings file; Windows keeps them in the registry
TEST_F(SettingsStoreTest, AHandEditedOrDamagedFileNeverBreaksStartUp) {
    useFile("edited", "[Other]\nVelmora=/elsewhere, not this\n[Opcje]\nVelmora = /home/me/saves,  old\n"
                      "VelmoraML=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5junk)\n"
                      "\x01\x02 junk line\nVelmoraBL=@ByteArray(/x/BL01.bin)\nVelmoraPath=/saves/a,b/ML01.bin\n");
    EXPECT_EQ(platform.readSetting("Velmora", "Change..."), "/home/me/saves,  old") << "commas and blanks as written";
    EXPECT_EQ(platform.readSetting("VelmoraPath", "Change..."), "/saves/a,b/ML01.bin");
    EXPECT_EQ(platform.readSetting("VelmoraML", "Change..."), "Change...");
    EXPECT_EQ(platform.readSetting("VelmoraBL", "Change..."), "/x/BL01.bin");

    useFile("garbage", QByteArray("\xff\xfe\x00\x01[[[=\n\x80\x81", 12));
    EXPECT_EQ(platform.readSetting("Velmora", "Change..."), "Change...");
    EXPECT_EQ(platform.readSetting("VelmoraBL", "Change..."), "Change...");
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
    EXPECT_EQ(platform.readSetting("Velmora", "Change..."), "Change...");
    platform.writeSetting("Velmora", "/somewhere");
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
    EXPECT_EQ(platform.readSetting("Velmora", "Change..."), "Change...");
    platform.writeSetting("Velmora", "/somewhere");
    EXPECT_EQ(std::filesystem::file_size(huge), 100u << 20);
}
#endif

#ifdef _WIN32
// The stored locations live where the program has always kept them, so that they carry over in both directions.
TEST(SettingsRegistryTest, StoredLocationsLiveWhereTheOldProgramKeptThem) {
    QtPlatform platform;
    QSettings raw("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Kordavin\\Opcje", QSettings::NativeFormat);
    const QString written = QString::fromUtf8("C:\\Zapisy gier, stare\\\u0141\u00f3d\u017a");
    platform.writeSetting("VelmoraRegistryTest", written);
    raw.sync();
    EXPECT_EQ(raw.value("VelmoraRegistryTest").toString(), written);
    raw.setValue("VelmoraRegistryTest2", "D:\\saves");
    raw.sync();
    EXPECT_EQ(platform.readSetting("VelmoraRegistryTest2", "Change..."), "D:\\saves");
    raw.remove("VelmoraRegistryTest");
    raw.remove("VelmoraRegistryTest2");
}
#endif

} // namespace
} // namespace velmora::test
