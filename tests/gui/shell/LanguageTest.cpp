// The windows in each language they speak: the choice of language, the translated window with its lists still
// writing the same codes, Qt's own buttons, and every caption fitting its place.
#include "gui/desktop/Language.h"

#include "InFace.h"
#include "ShownText.h"
#include "Speaking.h"
#include "WindowFixture.h"
#include "gui/QtPlatform.h"
#include "gui/changes/ChangesWindow.h"
#include "gui/relink/RelinkWindow.h"
#include "gui/restore/RestoreWindow.h"
#include "gui/widgets/FolderOfferDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace velmora::test {
namespace {

TEST(LanguageTest, ThePickedLanguageWinsThenTheSystemsFirstSpokenOneThenEnglish) {
    struct Case {
        const char* chosen;
        QStringList system;
        const char* shown;
    };
    const Case cases[] = {
        {"de", {"pl-PL"}, "de"}, {"", {"pl-PL", "en-US"}, "pl"}, {"", {"fr-FR", "it-IT"}, "it"},
        {"", {"es_ES"}, "es"},   {"", {"fr-FR"}, "en"},          {"", {}, "en"},
        {"xx", {"de-AT"}, "de"}, {"en", {"pl-PL"}, "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(languageToShow(c.chosen, c.system), c.shown) << c.chosen << " " << c.system.join(',').toStdString();
}

class LanguageMenuTest : public WindowFixture {};

// The menu keeps the choice for the next start, says so, and shows it checked; the system's language is the
// choice until one is picked.
TEST_F(LanguageMenuTest, APickedLanguageIsStoredForTheNextStart) {
    start();
    const auto checked = [this] {
        QStringList names;
        for (const QAction* action : window->findChild<QMenu*>("mnu_Language")->actions())
            if (action->isChecked())
                names << action->objectName();
        return names;
    };
    EXPECT_EQ(checked(), QStringList{"mnu_Language_system"});
    platform.messages.clear();
    window->findChild<QAction*>("mnu_Language_de")->trigger();
    EXPECT_EQ(platform.settings.value("Language"), "de");
    EXPECT_EQ(platform.messageTexts(), QStringList{"Velmora shows the new language from its next start."});
    EXPECT_EQ(languageToShow(platform.settings.value("Language"), {"pl-PL"}), "de");

    window.reset();
    start();
    EXPECT_EQ(checked(), QStringList{"mnu_Language_de"});
    window->findChild<QAction*>("mnu_Language_system")->trigger();
    EXPECT_EQ(platform.settings.value("Language"), "");
}

// The save question's Save button in the program's own word for saving (Qt's Polish says "Zachowaj").
struct Spoken {
    const char* language;
    const char* qtSave;
};

void PrintTo(const Spoken& spoken, std::ostream* out) {
    *out << spoken.language;
}

class TranslatedWindowTest : public WindowFixture, public ::testing::WithParamInterface<Spoken> {};

TEST_P(TranslatedWindowTest, TheWindowSpeaksTheLanguageAndItsListsWriteTheSameCodes) {
    const Speaking speaking(QString::fromLatin1(GetParam().language));
    ASSERT_TRUE(speaking.complete());
    storeSampleLocations();
    start();

    const QString save = QCoreApplication::translate("velmora::MainWindow", "Save");
    EXPECT_NE(save, "Save");
    EXPECT_EQ(window->control<QPushButton>("Zapisz_and_CRC")->text(), save);
    EXPECT_EQ(window->control<QTabWidget>("SSTab")->tabText(2),
              QCoreApplication::translate("velmora::MainWindow", "Become a Legend"));

    // The sample's match level is Professional, code 3: the list shows its translation, and another entry
    // writes its own position as the code.
    auto* level = window->control<QComboBox>("Combo2");
    EXPECT_EQ(level->currentText(), QCoreApplication::translate("velmora::CodeList", "Professional"));
    EXPECT_NE(level->currentText(), "Professional");
    EXPECT_EQ(text(12), "3");
    level->setCurrentIndex(1);
    EXPECT_EQ(text(12), "1");
    EXPECT_EQ(window->optionRecord().Level(), 1);
    auto* negotiation = window->control<QComboBox>("Combo6");
    negotiation->setCurrentIndex(1);
    EXPECT_EQ(text(17), "1");

    // Qt's own buttons speak it too.
    const auto question = saveQuestionBox(window.get(), QStringLiteral("?"));
    EXPECT_EQ(question->button(QMessageBox::Save)->text().remove('&'), QString::fromUtf8(GetParam().qtSave));
}

INSTANTIATE_TEST_SUITE_P(EveryTranslation, TranslatedWindowTest,
                         ::testing::Values(Spoken{"pl", "Zapisz"}, Spoken{"de", "Speichern"}, Spoken{"es", "Guardar"},
                                           Spoken{"it", "Salva"}));

// Dates follow the language the windows speak, in its own short format; numbers in the boxes keep the system's.
// When a backup was made shows to the second, in the same format: two backups of one minute are told apart.
TEST(LanguageTest, DatesFollowTheChosenLanguage) {
    const QDateTime made(QDate(2026, 12, 3), QTime(9, 5, 7));
    EXPECT_EQ(shownDateTime(made), QLocale(QLocale::English).toString(made, QLocale::ShortFormat));
    struct Shown {
        const char* language;
        const char* toTheMinute;
        const char* toTheSecond;
    };
    for (const auto& shown :
         {Shown{"en", "12/3/26 9:05 AM", "12/3/26 9:05:07 AM"}, Shown{"pl", "3.12.2026 09:05", "3.12.2026 09:05:07"},
          Shown{"de", "03.12.26 09:05", "03.12.26 09:05:07"}, Shown{"es", "3/12/26 9:05", "3/12/26 9:05:07"},
          Shown{"it", "03/12/26 09:05", "03/12/26 09:05:07"}}) {
        const Speaking speaking(QString::fromLatin1(shown.language));
        EXPECT_EQ(shownDateTime(made), shown.toTheMinute) << shown.language;
        EXPECT_EQ(shownDateTimeToTheSecond(made), shown.toTheSecond) << shown.language;
        EXPECT_NE(shownDateTimeToTheSecond(made), shownDateTimeToTheSecond(made.addSecs(1))) << shown.language;
    }
    EXPECT_EQ(QLocale().name(), QLocale::c().name()) << "the default locale, which the boxes' numbers use, stays";
}

// Every text of every window reads whole where the layout puts it, in every language, in the face the program
// meets: Arial, or where it is missing (Linux, Wine) the metric-compatible Liberation Sans the program asks for in
// its place. Each text keeps 2 px clear of its box, its frame and its neighbours.
class CaptionsFitTest : public WindowFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(CaptionsFitTest, EveryTextReadsWholeAndClearOfItsNeighbours) {
    const Speaking speaking(QString::fromLatin1(GetParam()));
    const InFace face(QStringLiteral("Liberation Sans"));
    storeSampleLocations();
    start();
    window->show();
    ASSERT_EQ(QFontInfo(window->font()).family(), "Liberation Sans");
    QStringList found;
    auto* tabs = window->control<QTabWidget>("SSTab");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        for (const QString& line : unreadableTexts(window.get()))
            found << tabs->tabText(tab) + ": " + line;
    }
    if (tabs->tabBar()->sizeHint().width() > tabs->width())
        found << "the tab titles are wider than the tabs";

    window->legendTab().cmd_Relink_Click();
    found << unreadableTexts(window->legendTab().relinkWindow());
    window->RestoreBackup_Click();
    found << unreadableTexts(window->restoreWindow());
    window->ui().tabs->setCurrentIndex(2);
    window->txt(txtOf(RecordKind::Legend, "Atack"))->setText("12"); // a row in the changes view
    window->ShowChanges_Click();
    found << unreadableTexts(window->changesWindow());
    // A folder the player added that is gone: its row says so, and Remove Folder is at hand.
    platform.settings.insert("AddedFolders", storedAddedFolders({qPath(dir / "gone")}));
    FolderOfferDialog offer({qPath(dir.path()), {qPath(dir.path())}, {}, {}}, platform, window.get());
    offer.show();
    QTRY_VERIFY_WITH_TIMEOUT(!offer.searching(), 20000);
    found << unreadableTexts(&offer);
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, CaptionsFitTest, ::testing::ValuesIn(spokenLanguages()));

} // namespace
} // namespace velmora::test
