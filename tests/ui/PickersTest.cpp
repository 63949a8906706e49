/*
 * Checks the file and folder pickers against a fake platform. It covers how filter strings of
 * "|"-separated pairs become Qt filters, and what OpenFileName, TitleName and BrowseFolder return
 * on a choice and on a cancel.
 */
#include "shell/Pickers.h"

#include "FakePlatform.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

TEST(PickersTest, FilterPairsBecomeQtFiltersWithTheFirstPairFirst) {
    // Pairs split at '|' and are joined by ";;". Surrounding spaces are trimmed, and a description
    // that already shows its patterns is kept as it is.
    EXPECT_EQ(qtFileFilter("ML0x.bin (*.bin)|*.bin| All Files (*.*)|*.*"), "ML0x.bin (*.bin);;All Files (*.*)");
    // A description without its patterns gets them appended in parentheses, with the ';'
    // separators turned into spaces.
    EXPECT_EQ(qtFileFilter("Saves|*.bin;*.sav"), "Saves (*.bin *.sav)");
    EXPECT_EQ(qtFileFilter(""), "");
}

TEST(PickersTest, OpenFileNameReturnsThePathOrMinusOneAndTitleNameFollowsTheLastChoice) {
    FakePlatform platform;
    Scn_Common_Dialog dialog(platform);
    EXPECT_EQ(dialog.TitleName(), "");

    platform.fileAnswers << "/saves/BL01.bin";
    EXPECT_EQ(dialog.OpenFileName(nullptr, "Open BL", "", "BL0x.bin (*.bin)|*.bin| All Files (*.*)|*.*"),
              "/saves/BL01.bin");
    EXPECT_EQ(platform.dialogTitles.last(), "Open BL");
    EXPECT_EQ(platform.dialogFilters.last(), "BL0x.bin (*.bin);;All Files (*.*)");
    EXPECT_EQ(dialog.TitleName(), "BL01.bin");

    platform.fileAnswers << "";
    // An empty answer from the fake picker is a cancel, which OpenFileName returns as the text
    // "-1".
    EXPECT_EQ(dialog.OpenFileName(nullptr, "Open BL", "", ""), "-1");
    EXPECT_EQ(dialog.TitleName(), "BL01.bin") << "a cancel keeps the last choice";

    const QString longPath = "/saves/" + QString(300, 'x') + "/not yet there.bin";
    platform.fileAnswers << longPath;
    // The chosen path need not exist and may run past 300 characters.
    EXPECT_EQ(dialog.OpenFileName(nullptr, "Open BL", "", ""), longPath);
    EXPECT_EQ(dialog.TitleName(), "not yet there.bin");
}

TEST(PickersTest, BrowseFolderGivesEmptyTextOnCancel) {
    FakePlatform platform;
    platform.folderAnswers << "/games/save"
                           << "";
    EXPECT_EQ(BrowseFolder(platform, nullptr, ""), "/games/save");
    EXPECT_EQ(BrowseFolder(platform, nullptr, ""), "");
}

} // namespace
} // namespace velmora::test
