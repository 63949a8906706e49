/*
 * Starts the built editor as a separate process on sample saves and checks that it comes up,
 * paints once and leaves the three saves byte for byte as they were. The test redirects the
 * editor's config and data folders into a temporary folder through XDG variables and writes a
 * settings file there that names the saves. It then runs the editor offscreen with a flag that
 * makes it quit after its first paint, and compares the saves' bytes before and after.
 */
#include "Bytes.h"
#include "TempDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

QString qPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The editor as users start it, a process of its own: it finds its stored locations, loads the three saves,
// paints its window, and writes nothing to them.
TEST(EditorProcessTest, StartsWithTheStoredSavesPaintsAndWritesNothing) {
#ifdef _WIN32
    GTEST_SKIP() << "on Windows the stored locations are the user's own registry, which a test leaves alone";
#endif
    TempDir dir;
    const auto files = samples::writeSampleSaves(dir / "saves");
    const std::vector<Bytes> before{readBytes(files.option), readBytes(files.ml), readBytes(files.bl)};
    std::filesystem::create_directories(dir / "config");
    QFile settings(qPath(dir / "config" / "Kordavin.conf"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(("[Opcje]\nVelmora=" + qPath(dir / "saves") + "\nVelmoraML=" + qPath(files.ml) +
                    "\nVelmoraBL=" + qPath(files.bl) + "\n")
                       .toUtf8());
    settings.close();

    QProcess editor;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", qPath(dir / "config"));
    environment.insert("XDG_DATA_HOME", qPath(dir / "data"));
    // Offscreen lets the window be created and painted without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    editor.setProcessEnvironment(environment);
    // The editor binary is expected beside this test binary.
    editor.start(QCoreApplication::applicationDirPath() + "/velmora", {"--quit-after-first-paint"});
    ASSERT_TRUE(editor.waitForFinished(60000)) << "the start waits for something: a message box?";
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(editor.exitCode(), 0);
    // The only output wanted is the one line the quit flag prints after the first paint.
    EXPECT_EQ(editor.readAllStandardOutput(), "first paint\n");
    EXPECT_EQ((std::vector<Bytes>{readBytes(files.option), readBytes(files.ml), readBytes(files.bl)}), before);
}

} // namespace
} // namespace velmora::test
