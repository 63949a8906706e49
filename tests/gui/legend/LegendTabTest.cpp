/*
 * Drives the Become a Legend tab of MainWindow through the platform object. Each test queues the
 * answer a file dialog will give, clicks a command, then compares the numbered text boxes with
 * Baza_BL values read straight from the file. Loading goes through the same box rules as typing.
 * So a value beyond a box's range is shown as stored, but is clamped or refused when it is written
 * back into the record. Cancel, a missing file and a folder in place of a file each leave the
 * previously loaded record untouched.
 */
#include "SaveBuilders.h"
#include "WindowFixture.h"

#include <QPushButton>

namespace velmora::test {
namespace {

class LegendTabTest : public WindowFixture {
protected:
    // The queued answer is what the next file dialog returns; an empty string is a cancelled
    // dialog, as the cancel test shows.
    void open(const QString& answer) {
        platform.fileAnswers << answer;
        window->control<QPushButton>("cmd_OpenBall")->click();
    }
};

TEST_F(LegendTabTest, OpeningShowsIdentityNameAndAbilities) {
    start();
    open(qPath(files.bl));
    EXPECT_EQ(platform.dialogTitles.last(), "Open BL");
    EXPECT_EQ(platform.dialogFilters.last(), "BL0x.bin (*.bin);;All Files (*.*)");
    EXPECT_EQ(platform.settings.value("VelmoraBL"), qPath(files.bl));
    EXPECT_EQ(text(23), "1234");
    EXPECT_EQ(text(24), "42");
    EXPECT_EQ(text(25), "567");
    EXPECT_EQ(text(26), "Tarvo Lindqvest");

    Baza_BL file;
    ASSERT_TRUE(file.Wczytaj(files.bl));
    for (int i = 27; i <= 52; ++i) {
        const auto& binding = fieldOfBox(i);
        const auto stored = binding.read({window->optionRecord(), window->mlRecord(), file});
        // Boxes with the OffsetAbility rule show the stored byte minus 128, so a stored 150
        // appears as 22; the others show it unchanged.
        const auto shown = binding.rule == EditRule::OffsetAbility ? stored - 128 : stored;
        EXPECT_EQ(text(i), QString::number(shown)) << "txt " << i << " " << binding.name;
    }
    // Box 49 carries TW and box 48 Tech, so both are pinned by name here beside the loop's generic
    // check.
    EXPECT_EQ(text(49), QString::number(file.TW() - 128)) << "the box labelled Technique shows TW";
    EXPECT_EQ(text(48), QString::number(file.Tech() - 128));
    EXPECT_EQ(window->legendRecord().Keeper(), file.Keeper());
}

TEST_F(LegendTabTest, TheRecordFollowsTheBoxRulesRightAfterALoad) {
    start();
    const auto path = dir / "BL02.bin";
    writeSave<Baza_BL>(path, samples::blFileSize, [](Baza_BL& bl) {
        bl.setAtack(150);
        bl.setDefence(240);
        bl.setBalance(5);
        bl.setFace(-1);
        bl.setID(255);
        bl.setName(std::string("Jos\xE9") + std::string(42, '\0'));
    });
    open(qPath(path));
    EXPECT_EQ(text(27), "150");
    // Defence is an offset ability: 240 - 128 = 112 is shown, but writing 112 back is capped,
    // giving the 227 = 99 + 128 checked below.
    EXPECT_EQ(text(28), "112");
    EXPECT_EQ(text(29), "-123");
    EXPECT_EQ(text(23), "-1");
    EXPECT_EQ(text(24), "255");
    EXPECT_EQ(text(26), QString::fromUtf8("Jos\u00e9"));
    const auto& bl = window->legendRecord();
    // Atack 150 is shown unchanged in box 27, yet the record holds 99, the box's cap.
    EXPECT_EQ(bl.Atack(), 99);
    EXPECT_EQ(bl.Defence(), 227);
    EXPECT_EQ(bl.Balance(), 5) << "a shown -123 is refused, the loaded byte stays";
    EXPECT_EQ(bl.Face(), -1);

    // A second save after the first: exactly its values.
    open(qPath(files.bl));
    EXPECT_EQ(text(24), "42");
    EXPECT_EQ(text(26), "Tarvo Lindqvest");
    Baza_BL file;
    ASSERT_TRUE(file.Wczytaj(files.bl));
    EXPECT_EQ(bl.Atack(), file.Atack());
    EXPECT_EQ(bl.Defence(), file.Defence());
    EXPECT_EQ(bl.Name(), file.Name());
}

TEST_F(LegendTabTest, CancelKeepsTheLocationAndAMissingFileIsReported) {
    storeSampleLocations();
    start();
    open("");
    EXPECT_EQ(boxText("Lokalizacja_BL"), qPath(files.bl));
    EXPECT_TRUE(platform.messages.isEmpty());

    const QString missing = qPath(dir / "BL09.bin");
    open(missing);
    EXPECT_EQ(platform.messageTexts(), QStringList{"Not File BL.bin"});
    EXPECT_EQ(platform.messages.first().icon, MessageIcon::Critical);
    EXPECT_EQ(platform.settings.value("VelmoraBL"), missing);
    EXPECT_EQ(boxText("Lokalizacja_BL"), missing);
    EXPECT_EQ(text(24), "42");
}

// A name that exists but cannot be read as a file (here a folder) changes nothing: the record and the boxes keep
// the save they showed, and no Save can go into the new name.
TEST_F(LegendTabTest, AnUnreadableFileChangesNothingAndCannotBeSavedInto) {
    storeSampleLocations();
    start();
    const auto before = window->legendRecord().values();
    std::filesystem::create_directories(dir / "BL02.bin");
    open(qPath(dir / "BL02.bin"));
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_TRUE(window->legendRecord().values() == before);
    EXPECT_EQ(text(24), "42");
    // The failed open left the tab on the folder's name, so Save must refuse with one Critical
    // message and leave the folder in place.
    window->control<QPushButton>("cmd_SaveBL")->click();
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages.first().icon, MessageIcon::Critical) << "the Save is refused";
    EXPECT_TRUE(std::filesystem::is_directory(dir / "BL02.bin"));
}

TEST_F(LegendTabTest, AcceptNameStoresTheBoxThroughTheWriteAccessor) {
    storeSampleLocations();
    start();
    // The Name box is disabled, yet setText still changes it; the record only takes the text when
    // Accept Name is clicked.
    EXPECT_FALSE(window->txt(txtOf(RecordKind::Legend, "Name"))->isEnabled());
    window->txt(txtOf(RecordKind::Legend, "Name"))->setText(QString::fromUtf8("Zo\u00eb"));
    EXPECT_EQ(window->legendRecord().Name().substr(0, 3), "Tar") << "the name is not swept";
    window->legendTab().cmd_AcceptName_Click();
    // The name field is 46 bytes: "Zoë" becomes three code-page bytes plus 43 spaces, while the
    // loaded "José" earlier carried 42 NULs after its four bytes.
    EXPECT_EQ(window->legendRecord().Name(), std::string("Zo\xEB") + std::string(43, ' '));
}

TEST_F(LegendTabTest, TypingIntoAbilityBoxesFollowsTheirRules) {
    storeSampleLocations();
    start();
    auto& bl = window->legendRecord();
    window->boxes().set(28, "150");
    EXPECT_EQ(bl.Defence(), 227);
    window->boxes().set(28, "20");
    EXPECT_EQ(bl.Defence(), 148);
    window->boxes().set(28, "-1");
    // "-1" is below the box's range, so it is refused and the 148 from "20" (20 + 128) stays.
    EXPECT_EQ(bl.Defence(), 148);
    window->boxes().set(23, "7.9");
    // Face truncates "7.9" to 7 rather than rounding it.
    EXPECT_EQ(bl.Face(), 7);
    window->boxes().set(49, "10");
    // Box 49 is an offset box too: 10 + 128 = 138 in TW.
    EXPECT_EQ(bl.TW(), 138);
}

} // namespace
} // namespace velmora::test
