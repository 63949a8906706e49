/*
 * Tests the file pickers: turning pipe-separated label and pattern pairs into Qt's filter text,
 * the common dialog's open call, the real Qt open dialog, and folder browsing. FakePlatform
 * returns queued answers in order and records each dialog's title and filter, so the tests can
 * check what a picker passed to the platform. The real-dialog test drives the modal QFileDialog
 * from a timer that fires once its event loop is running.
 */
#include "gui/widgets/Pickers.h"

#include "FakePlatform.h"
#include "QtPrinters.h"
#include "TempDir.h"
#include "gui/QtPlatform.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

TEST(PickersTest, FilterPairsBecomeQtFiltersWithTheFirstPairFirst) {
    // Pairs are joined with ";;" and the label is kept as given. The space before " All Files" is
    // dropped.
    EXPECT_EQ(qtFileFilter("ML0x.bin (*.bin)|*.bin| All Files (*.*)|*.*"), "ML0x.bin (*.bin);;All Files (*.*)");
    // When the label names no patterns, the patterns split on ';' are added after it,
    // space-separated, in parentheses.
    EXPECT_EQ(qtFileFilter("Saves|*.bin;*.sav"), "Saves (*.bin *.sav)");
    EXPECT_EQ(qtFileFilter(""), "");
}

TEST(PickersTest, OpenFileNameReturnsThePathOrMinusOneAndTitleNameFollowsTheLastChoice) {
    FakePlatform platform;
    Scn_Common_Dialog dialog(platform);
    EXPECT_EQ(dialog.TitleName(), "");

    // The picker's answer comes back with native separators.
    platform.fileAnswers << "/saves/BL01.bin";
    EXPECT_EQ(dialog.OpenFileName(nullptr, "Open BL", "", "BL0x.bin (*.bin)|*.bin| All Files (*.*)|*.*"),
              QDir::toNativeSeparators("/saves/BL01.bin"));
    EXPECT_EQ(platform.dialogTitles.last(), "Open BL");
    EXPECT_EQ(platform.dialogFilters.last(), "BL0x.bin (*.bin);;All Files (*.*)");
    EXPECT_EQ(dialog.TitleName(), "BL01.bin");

    // An empty answer is a cancel, and it is returned as the text "-1", not as empty text.
    platform.fileAnswers << "";
    EXPECT_EQ(dialog.OpenFileName(nullptr, "Open BL", "", ""), "-1");
    EXPECT_EQ(dialog.TitleName(), "BL01.bin") << "a cancel keeps the last choice";

    // A 300-character folder and a name with spaces that does not exist are passed through
    // unchanged. TitleName keeps only the last component.
    const QString longPath = "/saves/" + QString(300, 'x') + "/not yet there.bin";
    platform.fileAnswers << longPath;
    EXPECT_EQ(dialog.OpenFileName(nullptr, "Open BL", "", ""), QDir::toNativeSeparators(longPath));
    EXPECT_EQ(dialog.TitleName(), "not yet there.bin");
}

TEST(PickersTest, TheRealOpenPickerTakesATypedNameOfAFileThatDoesNotExist) {
    TempDir dir;
    QtPlatform platform;
    QString filterShown;
    QString openedIn;
    bool accepted = false;
    // Fires only once chooseOpenFile's modal loop is running, so the dialog is the active modal
    // widget.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        filterShown = dialog->selectedNameFilter();
        openedIn = dialog->directory().absolutePath();
        dialog->selectFile("ML09.bin");
        // A dialog that refuses the name warns in a message box of its own: close it, then give up. The timer
        // goes with the dialog, so that it never closes a later test's window.
        QTimer::singleShot(500, dialog, [dialog] {
            if (auto* warning = QApplication::activeModalWidget(); warning && warning != dialog)
                warning->close();
        });
        static_cast<QDialog*>(dialog)->accept();
        // If the dialog refuses the name, the result is not Accepted. The reject then ends the
        // modal loop so chooseOpenFile returns.
        accepted = dialog->result() == QDialog::Accepted;
        if (!accepted)
            dialog->reject();
    });
    const QString saves = QString::fromStdString(dir.path().string());
    const QString chosen = platform.chooseOpenFile(nullptr, "Open ML", "ML0x.bin (*.bin);;All Files (*.*)", saves);
    EXPECT_TRUE(accepted) << "the dialog refused a new name";
    // Canonical paths resolve links, so one folder reached by two names compares equal.
    EXPECT_EQ(QDir(openedIn).canonicalPath(), QDir(saves).canonicalPath()) << "opens in the save folder";
    EXPECT_EQ(QDir::fromNativeSeparators(chosen),
              QDir::fromNativeSeparators(QString::fromStdString((dir / "ML09.bin").string())));
    EXPECT_EQ(filterShown, "ML0x.bin (*.bin)");
}

TEST(PickersTest, BrowseFolderGivesEmptyTextOnCancel) {
    FakePlatform platform;
    platform.folderAnswers << "/games/save"
                           << "";
    EXPECT_EQ(BrowseFolder(platform, nullptr, ""), QDir::toNativeSeparators("/games/save"));
    EXPECT_EQ(BrowseFolder(platform, nullptr, ""), "");
}

} // namespace
} // namespace velmora::test
