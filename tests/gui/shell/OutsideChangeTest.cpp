// Another program writes an open save, as the game or a cloud sync does: the window tells in a line across the
// tab, without a dialog and without taking the focus, and keeps both programs' changes where the
// player asks for that. The other program is velmora-cli, a process of its own that stamps what it writes.
#include "Bytes.h"
#include "CliProcess.h"
#include "Person.h"
#include "ToolRunner.h"
#include "WindowFixture.h"
#include "WineServerProcess.h"
#include "gui/legend/LegendTab.h"
#include "gui/widgets/Accessibility.h"
#include "gui/widgets/OutsideChangeBar.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace velmora::test {
namespace {

// How long the tests wait for the line: generous, for a loaded machine. How soon it comes (within two seconds) is
// measured by make bench.
constexpr int toldWithinMs = 10000;
constexpr int attackBox = txtOf(RecordKind::Legend, "Atack");
constexpr int defenceBox = txtOf(RecordKind::Legend, "Defence");

class OutsideChangeTest : public ::testing::Test {
protected:
    TempDir dir;
    samples::SampleFolder files = samples::writeSampleSaves(dir / "saves");
    DesktopPlatform platform;
    std::unique_ptr<MainWindow> window;
    Person person;

    void SetUp() override { start(files.bl); }
    void start(const std::filesystem::path& legendSave) {
        platform.settings = {
            {"Velmora", qPath(dir / "saves")}, {"VelmoraML", qPath(files.ml)}, {"VelmoraBL", qPath(legendSave)}};
        window = std::make_unique<MainWindow>(platform);
        SaveLocations locations = SaveLocations::defaults(); // the project's own tool, beside the program
        locations.workFolder = qPath(dir / "work");
        locations.backupFolder = qPath(dir / "backups");
        window->saves().setLocations(locations);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->ui().tabs->setCurrentIndex(2);
    }

    // velmora-cli, as another program: its own backups and work files.
    CliResult cli(const QStringList& arguments) { return runCli(arguments, qPath(dir / "other")); }
    QHash<QString, QString> shown(const std::filesystem::path& save) {
        QHash<QString, QString> values;
        for (const QString& line : cli({"show", qPath(save)}).out.split('\n', Qt::SkipEmptyParts))
            values.insert(line.section('=', 0, 0), line.section('=', 1).trimmed());
        return values;
    }

    RecordTab& legendTab() { return window->legendTab(); }
    [[nodiscard]] QString saveName() const { return QString::fromStdString(files.bl.filename().string()); }
    QLineEdit* box(int index) { return window->txt(index); }
    // Types into the box as a person does: the box has the focus, the keys come through the window system.
    void type(int index, const QString& text) {
        QLineEdit* target = box(index);
        target->setFocus();
        target->selectAll();
        for (const QChar key : text)
            QTest::keyClick(target->window()->windowHandle(), key.toLatin1());
        QCoreApplication::processEvents();
    }
    QPushButton* barButton(const char* name) {
        for (auto* button : window->findChildren<QPushButton*>(name))
            if (button->isVisible())
                return button;
        return nullptr;
    }
};

TEST_F(OutsideChangeTest, ARewriteIsToldAndATabWithoutEditsShowsTheFileAsItIsNow) {
    box(attackBox)->setFocus();
    ASSERT_EQ(cli({"set", qPath(files.bl), "Defence=33"}).exitCode, 0);

    QTRY_VERIFY_WITH_TIMEOUT(!legendTab().outsideChangeLine().isEmpty(), toldWithinMs);
    const QString line = legendTab().outsideChangeLine();
    EXPECT_TRUE(line.contains(saveName() + " at ")) << line.toStdString();
    EXPECT_TRUE(line.contains("The tab shows it as it is now")) << line.toStdString();
    EXPECT_EQ(box(defenceBox)->text(), "33");
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(QApplication::focusWidget(), box(attackBox)) << "the line takes no focus";
    EXPECT_EQ(person.read, QStringList()) << "no dialog";
}

// The line moves the tab's controls down instead of covering them, and the window grows by as much; its text wraps
// whole and its buttons are of a button's height, first in the Tab order; a screen reader hears it while the focus
// stays in the box. A Save answers it: the line goes, and the window is as it was.
TEST_F(OutsideChangeTest, TheLineCoversNothingIsHeardAndGoesWithTheSaveThatAnswersIt) {
    QWidget* page = window->ui().tabs->currentWidget();
    // Where the page's controls stand, and what stands below the tabs (the save folder's box).
    const auto controlsOf = [&] {
        QHash<QString, QRect> placed;
        for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!qobject_cast<OutsideChangeBar*>(control) && control->isVisible())
                placed.insert(control->objectName(), control->geometry());
        placed.insert("Lokalizacja_Save", window->ui().saveFolder->geometry());
        return placed;
    };
    const QHash<QString, QRect> before = controlsOf();
    const QSize windowBefore = window->size();
    type(attackBox, "12");
    ASSERT_EQ(cli({"set", qPath(files.bl), "Attack=50", "Defence=33"}).exitCode, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!legendTab().outsideChangeLine().isEmpty(), toldWithinMs);

    auto* bar = page->findChild<OutsideChangeBar*>();
    ASSERT_NE(bar, nullptr);
    const int shift = bar->geometry().bottom() + 1; // the line and the gap above it
    EXPECT_EQ(window->size(), windowBefore + QSize(0, shift)) << "the window grows by the line";
    const QHash<QString, QRect> during = controlsOf();
    for (auto placed = before.cbegin(); placed != before.cend(); ++placed) {
        EXPECT_EQ(during.value(placed.key()), placed.value().translated(0, shift)) << placed.key().toStdString();
        EXPECT_FALSE(during.value(placed.key()).intersects(bar->geometry())) << placed.key().toStdString();
    }
    const auto* text = bar->findChild<QLabel*>("lblOutsideChange");
    EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "wrapped whole";
    const QList<QPushButton*> buttons = bar->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 3);
    for (const QPushButton* button : buttons)
        EXPECT_GE(button->height(), button->sizeHint().height()) << button->objectName().toStdString();
    EXPECT_EQ(lastAnnouncement(window.get()), legendTab().outsideChangeLine());
    EXPECT_EQ(QApplication::focusWidget(), box(attackBox));
    window->ui().saveFolder->setFocus(); // the stop just before the tab's controls
    QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), barButton("cmdReload"))
        << "the tab's first stop is the line's, not " << QApplication::focusWidget()->objectName().toStdString();

    person.willAnswer("Another program changed", "Apply my changes to the file as it is now");
    person.willAnswer("Save BL.bin", "OK");
    clickAsAPerson(window->control<QPushButton>("cmd_SaveBL"));
    EXPECT_EQ(person.stuck, QStringList());
    EXPECT_EQ(legendTab().outsideChangeLine(), QString()) << "nothing said of edits the Save wrote";
    EXPECT_EQ(controlsOf(), before);
    EXPECT_EQ(window->size(), windowBefore);
}

// The other program changed Attack and Defence; the player typed Attack and saves: the question names Attack,
// and the file holds the other program's Defence with the player's Attack, stamped.
TEST_F(OutsideChangeTest, ASaveAnsweredApplyMyChangesWritesAFileHoldingBoth) {
    type(attackBox, "12");
    ASSERT_TRUE(window->isWindowModified());
    ASSERT_EQ(cli({"set", qPath(files.bl), "Attack=50", "Defence=33"}).exitCode, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!legendTab().outsideChangeLine().isEmpty(), toldWithinMs);
    EXPECT_TRUE(legendTab().outsideChangeLine().contains("Your unsaved changes are not in it"));
    EXPECT_EQ(QApplication::focusWidget(), box(attackBox)) << "typing goes on in its box";
    EXPECT_EQ(box(attackBox)->text(), "12") << "nothing is reloaded over an edit";

    person.willAnswer("Another program changed", "Apply my changes to the file as it is now");
    person.willAnswer("Save BL.bin", "OK");
    clickAsAPerson(window->control<QPushButton>("cmd_SaveBL"));

    EXPECT_EQ(person.stuck, QStringList());
    ASSERT_EQ(person.read.size(), 2);
    EXPECT_TRUE(person.read.at(0).contains("The other program changed Attack too: your values are kept"))
        << person.read.at(0).toStdString();
    const auto held = shown(files.bl);
    EXPECT_EQ(held.value("Atack"), "12");
    EXPECT_EQ(held.value("Defence"), "33");
    EXPECT_EQ(runChecksumTool({"--verify", qPath(files.bl)}).exitCode, 0);
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(OutsideChangeTest, ACancelledQuestionWritesNothingAndKeepsTheEdit) {
    type(attackBox, "12");
    ASSERT_EQ(cli({"set", qPath(files.bl), "Defence=33"}).exitCode, 0);
    const auto theirs = readBytes(files.bl);
    person.willAnswer("Another program changed", "Cancel");
    clickAsAPerson(window->control<QPushButton>("cmd_SaveBL"));
    EXPECT_EQ(person.stuck, QStringList());
    EXPECT_EQ(readBytes(files.bl), theirs);
    EXPECT_EQ(box(attackBox)->text(), "12");
    EXPECT_TRUE(window->isWindowModified());
}

// "Keep My Changes" in the line: the file's new values come in, the typed one stays, unsaved.
TEST_F(OutsideChangeTest, KeepMyChangesCarriesTheEditOverToTheNewFile) {
    type(attackBox, "12");
    ASSERT_EQ(cli({"set", qPath(files.bl), "Defence=33"}).exitCode, 0);
    QTRY_VERIFY_WITH_TIMEOUT(barButton("cmdKeepMyChanges") != nullptr, toldWithinMs);
    clickAsAPerson(barButton("cmdKeepMyChanges"));
    EXPECT_EQ(box(attackBox)->text(), "12");
    EXPECT_EQ(box(defenceBox)->text(), "33");
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(legendTab().outsideChangeLine().contains("They are not saved yet"));
}

// "Reload" in the line drops the edits only after the usual question: Return keeps them, "Reload" drops them and
// shows the file as the other program left it.
TEST_F(OutsideChangeTest, ReloadAsksFirstAndReturnKeepsTheEdits) {
    type(attackBox, "12");
    ASSERT_EQ(cli({"set", qPath(files.bl), "Defence=33"}).exitCode, 0);
    QTRY_VERIFY_WITH_TIMEOUT(barButton("cmdReload") != nullptr, toldWithinMs);
    const auto theirs = readBytes(files.bl);

    person.willPress("Drop them and load the file as the other program left it?", Qt::Key_Return);
    clickAsAPerson(barButton("cmdReload"));
    EXPECT_EQ(box(attackBox)->text(), "12");
    EXPECT_TRUE(window->isWindowModified());

    person.willAnswer("Drop them and load the file as the other program left it?", "Reload");
    clickAsAPerson(barButton("cmdReload"));
    EXPECT_EQ(person.stuck, QStringList());
    EXPECT_EQ(person.read.size(), 2);
    EXPECT_EQ(box(attackBox)->text(), "55");
    EXPECT_EQ(box(defenceBox)->text(), "33");
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(readBytes(files.bl), theirs) << "nothing is written";
}

// The game writes its own copy a moment after a Save: the window tells, and puts the edited version back in
// one click, keeping what the other program wrote as a backup.
TEST_F(OutsideChangeTest, AFileReplacedAfterASaveIsToldAndTheEditedVersionGoesBack) {
    type(attackBox, "12");
    person.willAnswer("Save BL.bin", "OK");
    clickAsAPerson(window->control<QPushButton>("cmd_SaveBL"));
    ASSERT_EQ(person.stuck, QStringList());
    ASSERT_FALSE(window->isWindowModified());
    const auto mine = readBytes(files.bl);

    ASSERT_EQ(cli({"set", qPath(files.bl), "Attack=50"}).exitCode, 0);
    QTRY_VERIFY_WITH_TIMEOUT(barButton("cmdPutMyVersionBack") != nullptr, toldWithinMs);
    EXPECT_TRUE(legendTab().outsideChangeLine().contains("after your Save"))
        << legendTab().outsideChangeLine().toStdString();
    const auto theirs = readBytes(files.bl);
    clickAsAPerson(barButton("cmdPutMyVersionBack"));

    EXPECT_EQ(readBytes(files.bl), mine);
    EXPECT_EQ(box(attackBox)->text(), "12");
    EXPECT_FALSE(window->isWindowModified());
    bool theirsKept = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir / "backups"))
        theirsKept = theirsKept || (entry.is_regular_file() && readBytes(entry.path()) == theirs);
    EXPECT_TRUE(theirsKept) << "what the other program wrote is kept as a backup";
}

// A second program (another window, velmora-cli) puts its edit on top of this window's saved one: nothing this
// window saved is undone, so nothing is offered back; the tab shows the file with both edits.
TEST_F(OutsideChangeTest, AnotherEditOnTopOfASavedOneOffersNoPutBack) {
    type(attackBox, "12");
    person.willAnswer("Save BL.bin", "OK");
    clickAsAPerson(window->control<QPushButton>("cmd_SaveBL"));
    ASSERT_EQ(person.stuck, QStringList());

    ASSERT_EQ(cli({"set", qPath(files.bl), "Defence=33"}).exitCode, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!legendTab().outsideChangeLine().isEmpty(), toldWithinMs);
    const QString line = legendTab().outsideChangeLine();
    EXPECT_TRUE(line.contains("your edits are still in it")) << line.toStdString();
    EXPECT_EQ(barButton("cmdPutMyVersionBack"), nullptr) << "putting this window's version back would drop Defence";
    EXPECT_EQ(box(attackBox)->text(), "12");
    EXPECT_EQ(box(defenceBox)->text(), "33");
    EXPECT_FALSE(window->isWindowModified());
}

// What stands at the save's place now is named in the line and never read: a deleted or moved file, a folder, a
// pipe, a file far larger than a save.
struct Replacement {
    const char* name;
    void (*make)(const std::filesystem::path& save);
    const char* told;
};

const Replacement replacements[] = {
    {"Deleted", [](const std::filesystem::path& save) { std::filesystem::remove(save); }, "was deleted or moved"},
    {"Moved",
     [](const std::filesystem::path& save) { std::filesystem::rename(save, save.parent_path() / "elsewhere.bin"); },
     "was deleted or moved"},
    {"Folder",
     [](const std::filesystem::path& save) {
         std::filesystem::remove(save);
         std::filesystem::create_directory(save);
     },
     "is no longer a file"},
#ifndef _WIN32
    {"Pipe",
     [](const std::filesystem::path& save) {
         std::filesystem::remove(save);
         ::mkfifo(save.c_str(), 0600);
     },
     "is no longer a file"},
#endif
    {"Huge", [](const std::filesystem::path& save) { std::filesystem::resize_file(save, std::uint64_t{200} << 20); },
     "far more than a save"},
    {"CutShort", [](const std::filesystem::path& save) { std::filesystem::resize_file(save, 4096); }, "to 4096 bytes"},
};

class BadReplacementTest : public OutsideChangeTest, public ::testing::WithParamInterface<Replacement> {};

TEST_P(BadReplacementTest, IsNamedInTheLineAndNeverRead) {
    GetParam().make(files.bl);
    QTRY_VERIFY_WITH_TIMEOUT(!legendTab().outsideChangeLine().isEmpty(), toldWithinMs);
    const QString line = legendTab().outsideChangeLine();
    EXPECT_TRUE(line.contains(saveName() + " ") && line.contains(GetParam().told)) << line.toStdString();
    EXPECT_EQ(person.read, QStringList()) << "no dialog";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BadReplacementTest, ::testing::ValuesIn(replacements),
                         [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32
// A save in a Wine prefix whose server runs: the game may write over the edit, and the line says so on open.
TEST_F(OutsideChangeTest, ARunningWineServerOfTheSavesPrefixIsNamedOnOpen) {
    if (WineServerProcess::program().isEmpty())
        GTEST_SKIP() << "no Wine server here: install wine64 (scripts/install-deps.sh does)";
    const auto prefix = dir / "Gry" / "pfx";
    const auto saves = prefix / "drive_c" / "users" / "gracz" / "Documents" / "Zapisy";
    std::filesystem::create_directories(saves);
    std::filesystem::create_directories(dir / "tmp");
    std::filesystem::copy_file(files.bl, saves / "BL01.bin");
    const TemporaryFolderSetting temporary(qPath(dir / "tmp"));
    const WineServerProcess server(qPath(prefix), qPath(dir / "tmp"));
    ASSERT_TRUE(server.started());

    start(saves / "BL01.bin");
    const QString line = legendTab().outsideChangeLine();
    EXPECT_TRUE(line.contains("Wine prefix " + qPath(prefix))) << line.toStdString();
}
#endif

} // namespace
} // namespace velmora::test
