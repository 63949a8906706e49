/*
 * Tests dropping files and folders on the main window through synthetic drag-enter and drop
 * events. A folder dropped on the save location box becomes the save folder and loads OPTION.bin.
 * A file dropped on the Master League or legend tab opens as that tab's Open command would,
 * including its missing-file message and its question about unsaved edits. The OPTION tab refuses
 * dropped files.
 */
#include "WindowFixture.h"

#include <QComboBox>
#include <QDropEvent>
#include <QMimeData>
#include <QTabWidget>
#include <QUrl>

namespace velmora::test {
namespace {

class FileDropTest : public WindowFixture {
protected:
    // Drags `path` over `target` and drops it there; true when the window took the drop.
    static bool drop(QWidget* target, const std::filesystem::path& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(qPath(path))});
        const QPointF at(2, 2);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        // Qt delivers no drop after a refused enter, so the drop is not sent either.
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &dropped);
        return dropped.isAccepted();
    }
};

TEST_F(FileDropTest, AFolderDroppedAnywhereBecomesTheSaveFolder) {
    // An empty save folder keeps the tabs disabled until something sets one.
    platform.settings.insert("Velmora", "");
    auto& main = start();
    ASSERT_FALSE(main.control<QWidget>("SSTab")->isEnabled());
    EXPECT_TRUE(drop(main.control<QLineEdit>("Lokalizacja_Save"), dir / "saves"));
    EXPECT_EQ(boxText("Lokalizacja_Save"), qPath(dir / "saves"));
    EXPECT_EQ(platform.settings.value("Velmora"), qPath(dir / "saves"));
    EXPECT_TRUE(main.control<QWidget>("SSTab")->isEnabled());
    // Box 11 shows the sample's 123456, so the folder was loaded, not only stored.
    EXPECT_EQ(text(11), "123456");
}

TEST_F(FileDropTest, ASaveDroppedOnItsTabOpensAsTheOpenCommandWould) {
    storeSampleLocations();
    auto& main = start();
    const auto otherMl = dir / "copy" / "ML02.bin";
    std::filesystem::create_directories(otherMl.parent_path());
    std::filesystem::copy_file(files.ml, otherMl);
    auto* tabs = main.control<QTabWidget>("SSTab");
    tabs->setCurrentIndex(1);
    // The target is a list so that the drop must open the file rather than become text in the
    // list's editor.
    EXPECT_TRUE(drop(main.control<QComboBox>("Combo9"), otherMl));
    EXPECT_EQ(boxText("Lokalizacja_ML"), qPath(otherMl));
    EXPECT_EQ(platform.settings.value("VelmoraML"), qPath(otherMl));
    EXPECT_EQ(comboText("Combo9"), "Euro") << "a drop does not type the path into the list";

    tabs->setCurrentIndex(2);
    EXPECT_TRUE(drop(main.txt(27), dir / "saves" / "missing.bin"));
    EXPECT_EQ(platform.messageTexts(), QStringList{"Not File BL.bin"});
    EXPECT_EQ(boxText("Lokalizacja_BL"), qPath(dir / "saves" / "missing.bin"));
    // The drop is accepted and reported missing, and the box under it receives no text.
    EXPECT_EQ(text(27).contains("missing"), false);

    tabs->setCurrentIndex(0);
    EXPECT_FALSE(drop(main.txt(11), files.ml)) << "the OPTION tab opens no dropped file";
    EXPECT_EQ(text(11), "123456");
}

TEST_F(FileDropTest, ADroppedSaveAsksBeforeItReplacesUnsavedEdits) {
    storeSampleLocations();
    auto& main = start();
    const auto otherBl = dir / "copy" / "BL02.bin";
    std::filesystem::create_directories(otherBl.parent_path());
    std::filesystem::copy_file(files.bl, otherBl);
    main.control<QTabWidget>("SSTab")->setCurrentIndex(2);
    main.txt(txtOf(RecordKind::Legend, "Atack"))->setText("12");
    // Cancel in answer to the save question keeps the current save and its edit.
    platform.saveAnswers = {SaveAnswer::Cancel};
    EXPECT_TRUE(drop(main.txt(txtOf(RecordKind::Legend, "Defence")), otherBl));
    ASSERT_EQ(platform.questions.size(), 1);
    EXPECT_TRUE(platform.questions.first().startsWith("The Become a Legend tab has unsaved changes"));
    EXPECT_EQ(boxText("Lokalizacja_BL"), qPath(files.bl));
    EXPECT_EQ(main.legendRecord().Atack(), 12);
}

} // namespace
} // namespace velmora::test
