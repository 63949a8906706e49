/*
 * Tests the Restore Backup window end to end through the main window. addBackup writes each backup
 * into the folder that BackupStore::folderFor gives for the saves folder, next to an origin file
 * that names that saves folder. Each test then opens the window from its menu action and drives it
 * through its list model, selection and buttons. The fixture's platform object supplies scripted
 * confirm and save answers and records the questions, messages and shown folders for checking. The
 * tests cover listing order and formatting, the confirm-then-restore path, unsaved tab edits,
 * refusal of unusable files and a failed write; the pipe, device and other-user cases build only
 * outside Windows.
 */
#ifndef _WIN32
#include "ActingAsNobody.h"
#endif
#include "Bytes.h"
#include "WindowFixture.h"
#include "gui/restore/BackupListModel.h"
#include "gui/restore/RestoreWindow.h"
#include "save/backups/BackupStore.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTreeView>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace velmora::test {

// Lets googletest print a BackupEntry by its path when an assertion that compares entries fails.
void PrintTo(const BackupEntry& entry, std::ostream* out) {
    *out << entry.path.toStdString();
}

namespace {

// Text box of the Legend record's Atack field, read to see what the tab shows after a restore.
constexpr int attackTxt = txtOf(RecordKind::Legend, "Atack");
// Byte in the BL save that holds that field, written by blWithAttack and read back after a Save.
constexpr std::size_t attackOffset = 0x3082;

class RestoreBackupTest : public WindowFixture {
protected:
    // Locations are stored before start so the window opens on them; saves is made canonical so it
    // matches the folder text the list shows for recorded backups.
    void SetUp() override {
        storeSampleLocations();
        start();
        saves = QDir(qPath(dir / "saves")).canonicalPath();
        backups = window->saves().locations().backupFolder;
    }
    // A backup as the Save makes it: in the save folder's own backup folder, named after the save and a time.
    std::filesystem::path addBackup(const std::filesystem::path& save, const char* stamp, const Bytes& bytes) {
        // The origin file records, in native form and newline-ended, which saves folder these
        // backups belong to; the list reads it for its Folder column.
        const QString folder = BackupStore::folderFor(saves, backups);
        QDir().mkpath(folder);
        QFile origin(folder + "/" + BackupStore::originFileName);
        EXPECT_TRUE(origin.open(QIODevice::WriteOnly));
        origin.write(QDir::toNativeSeparators(saves).toUtf8() + "\n");
        // For example BL01.bin with stamp 20261201-101507 gives BL01.bin.20261201-101507.bak,
        // which the list shows as made 12/1/26 10:15:07 AM.
        const auto path =
            std::filesystem::path(folder.toStdString()) / (save.filename().string() + "." + stamp + ".bak");
        writeBytes(path, bytes);
        return path;
    }
    // Opens the window as a user would, from the menu action, and returns the instance the main
    // window keeps.
    RestoreWindow& openRestore() {
        window->findChild<QAction*>("mnu_Restore_Backup")->trigger();
        return *window->restoreWindow();
    }
    // Display texts of one column in the model's current row order, so after any filter.
    static QStringList column(RestoreWindow& restore, int column) {
        QStringList texts;
        for (int row = 0; row < restore.model()->rowCount(); ++row)
            texts << restore.model()->index(row, column).data().toString();
        return texts;
    }
    // ClearAndSelect with Rows leaves exactly one whole row selected, which is what the Restore
    // button acts on.
    static void pick(RestoreWindow& restore, int row) {
        restore.list()->selectionModel()->select(restore.model()->index(row, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    void restorePicked(RestoreWindow& restore) { restore.findChild<QPushButton*>("cmd_Restore")->click(); }
    // A copy of the save that keeps its size and differs in one byte, so the restored file and the
    // tab can be told apart from the original.
    Bytes blWithAttack(std::uint8_t attack) const {
        auto bytes = readBytes(files.bl);
        bytes[attackOffset] = attack;
        return bytes;
    }
    QString saves;
    QString backups;
};

// Backups of different saves are ordered together by their stamps, and a file named for no save of
// the three is left out of the list.
TEST_F(RestoreBackupTest, ListsTheBackupsOfTheThreeSavesNewestFirstAndFiltersByFile) {
    const auto bl = readBytes(files.bl).size();
    const auto ml = readBytes(files.ml).size();
    addBackup(files.bl, "20261201-101507", Bytes(bl, 1));
    addBackup(files.ml, "20261203-090000", Bytes(ml, 2));
    addBackup(files.bl, "20261202-080000", Bytes(bl + 1, 3));
    addBackup(dir / "saves" / "OTHER.bin", "20261204-080000", Bytes(10, 4)); // no save of the three
    // From before each save folder had a backup folder of its own: the save's folder is not recorded.
    QDir().mkpath(backups);
    // Written straight into the backup root with no origin file beside it.
    writeBytes(std::filesystem::path(backups.toStdString()) / "OPTION.bin.20261130-120000.bak", Bytes(5, 5));

    auto& restore = openRestore();
    EXPECT_EQ(restore.windowTitle(), "Restore Backup");
    // Newest first by stamp: 12/3 ML, 12/2 BL, 12/1 BL, then the 11/30 option backup.
    EXPECT_EQ(column(restore, BackupListModel::FileColumn),
              (QStringList{"ML01.bin", "BL01.bin", "BL01.bin", "OPTION.bin"}));
    // In the language's own short format, as the found folders show their dates, to the second.
    EXPECT_EQ(column(restore, BackupListModel::MadeColumn),
              (QStringList{"12/3/26 9:00:00 AM", "12/2/26 8:00:00 AM", "12/1/26 10:15:07 AM", "11/30/26 12:00:00 PM"}));
    const QString shownSaves = QDir::toNativeSeparators(saves);
    EXPECT_EQ(column(restore, BackupListModel::FolderColumn),
              (QStringList{shownSaves, shownSaves, shownSaves, "(not recorded)"}));
    // Sizes use the current locale's digit grouping; a backup one byte larger than its save still
    // counts as usable.
    const auto size = [](std::size_t bytes) { return QLocale().toString(static_cast<qint64>(bytes)); };
    EXPECT_EQ(column(restore, BackupListModel::SizeColumn),
              (QStringList{size(ml), size(bl + 1), size(bl), "5 (unusable)"}));
    // Five bytes are no option file: the row is listed, says why, and cannot be picked.
    const QModelIndex shortOne = restore.model()->index(3, 0);
    // Row 3 is the five-byte option backup.
    EXPECT_FALSE(shortOne.flags() & Qt::ItemIsSelectable);
    EXPECT_TRUE(shortOne.data(Qt::ToolTipRole)
                    .toString()
                    .contains("Cannot be restored: it holds 5 bytes, a save of "
                              "its kind at least"));
    // On opening, row 0, the newest backup, is already selected, so Restore is enabled at once.
    EXPECT_TRUE(restore.findChild<QPushButton*>("cmd_Restore")->isEnabled()) << "the newest is chosen";
    EXPECT_EQ(restore.list()->selectionModel()->selectedRows().value(0).row(), 0);

    // The filter matches regardless of case, "bl01" against BL01.bin, and keeps the newest-first
    // order.
    restore.filterBox()->setText("bl01");
    EXPECT_EQ(column(restore, BackupListModel::MadeColumn), (QStringList{"12/2/26 8:00:00 AM", "12/1/26 10:15:07 AM"}));
    pick(restore, 1);
    EXPECT_TRUE(restore.findChild<QPushButton*>("cmd_Restore")->isEnabled());
    // backupAt counts rows of the filtered list, so row 1 is now the older BL backup.
    EXPECT_TRUE(restore.model()->backupAt(1)->path.endsWith("BL01.bin.20261201-101507.bak"));

    // Show Folder opens the backup root, not the per-save folder of the picked row.
    restore.findChild<QPushButton*>("cmd_ShowFolder")->click();
    EXPECT_EQ(platform.shownFolders, QStringList{backups});
}

TEST_F(RestoreBackupTest, RestoreBacksUpTheSaveAsItIsPutsTheBackupInPlaceAndReloadsTheTab) {
    const auto before = readBytes(files.bl);
#ifndef _WIN32
    // A mode other than the default, to check below that restoring keeps it.
    ASSERT_EQ(::chmod(files.bl.c_str(), 0640), 0);
#endif
    const auto backup = blWithAttack(7);
    addBackup(files.bl, "20261201-101500", backup);
    auto& restore = openRestore();
    pick(restore, 0);

    // The first attempt is declined, the second accepted; each attempt asks one question, hence
    // two in all.
    platform.confirmAnswers = {false};
    restorePicked(restore);
    EXPECT_EQ(readBytes(files.bl), before) << "not confirmed";

    platform.confirmAnswers = {true};
    restorePicked(restore);
    ASSERT_EQ(platform.questions.size(), 2);
    EXPECT_TRUE(platform.questions.last().startsWith("Put the backup of " + qPath(files.bl) +
                                                     " made 12/1/26 10:15:00 AM back in its place?"))
        << platform.questions.last().toStdString();
    EXPECT_EQ(readBytes(files.bl), backup);
#ifndef _WIN32
    struct stat status {};
    ::stat(files.bl.c_str(), &status);
    EXPECT_EQ(status.st_mode & 07777, 0640u) << "the save keeps its mode";
#endif
    // The tab is reloaded from the restored file and left with no unsaved changes.
    EXPECT_EQ(text(attackTxt), "7") << "the tab shows the restored save";
    EXPECT_FALSE(window->legendTab().hasUnsavedChanges());
    // Restoring first backed up the save as it was, as a newer entry, so the backup just restored
    // has moved to row 1.
    EXPECT_EQ(platform.messageTexts().last(), qPath(files.bl) + " was restored from " +
                                                  QDir::toNativeSeparators(restore.model()->backupAt(1)->path) + ".");

    // The save as it was is among the backups now, and restoring it brings the old bytes back.
    ASSERT_EQ(restore.model()->rowCount(), 2);
    // Row 0 is that backup of the pre-restore save.
    pick(restore, 0);
    platform.confirmAnswers = {true};
    restorePicked(restore);
    EXPECT_EQ(readBytes(files.bl), before);

    // A Save afterwards writes into the restored file: the tab's identity follows the restore.
    window->txt(attackTxt)->setText("9");
    window->control<QPushButton>("cmd_SaveBL")->click();
    EXPECT_EQ(readBytes(files.bl)[attackOffset], 9);
}

TEST_F(RestoreBackupTest, UnsavedEditsOnTheTabAreAskedAboutFirst) {
    const auto backup = blWithAttack(7);
    addBackup(files.bl, "20261201-101500", backup);
    auto& restore = openRestore();
    pick(restore, 0);
    // An edit made after the row is picked, so the tab has unsaved changes when Restore is
    // clicked.
    window->txt(attackTxt)->setText("56");
    const auto before = readBytes(files.bl);

    platform.confirmAnswers = {true};
    // Cancel at the unsaved-changes question stops the restore, leaving both the file and the
    // edit.
    platform.saveAnswers = {SaveAnswer::Cancel};
    restorePicked(restore);
    ASSERT_EQ(platform.questions.size(), 2);
    EXPECT_TRUE(platform.questions.last().startsWith("The Become a Legend tab has unsaved changes to\n"));
    EXPECT_TRUE(platform.questions.last().endsWith("\nSave them before restoring a backup of it?"));
    EXPECT_EQ(readBytes(files.bl), before);
    EXPECT_EQ(text(attackTxt), "56");

    platform.confirmAnswers = {true};
    // Discard drops the edit, and the restore goes ahead as with a clean tab.
    platform.saveAnswers = {SaveAnswer::Discard};
    restorePicked(restore);
    EXPECT_EQ(readBytes(files.bl), backup);
    EXPECT_EQ(text(attackTxt), "7");
    EXPECT_FALSE(window->legendTab().hasUnsavedChanges());
}

#ifndef _WIN32 // pipes, devices and other users are POSIX
// Only a regular file of a size a save of its kind has is put back: a pipe or a link to a device is listed as
// unusable and never read, and a backup that shrank after it was listed is refused when it is restored.
TEST_F(RestoreBackupTest, OnlyARegularFileOfTheSavesSizeIsPutBack) {
    // addBackup creates the folder, the origin file and the name; the file is then replaced by a
    // pipe, which with no writer would block a reader.
    const auto pipe = addBackup(files.bl, "20261203-101500", Bytes{});
    std::filesystem::remove(pipe);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const auto zeros = addBackup(files.bl, "20261202-101500", Bytes{});
    std::filesystem::remove(zeros);
    // Reading this link would give zeros for as long as it is read.
    std::filesystem::create_symlink("/dev/zero", zeros);
    const auto shrinking = addBackup(files.bl, "20261201-101500", blWithAttack(7));
    const auto before = readBytes(files.bl);
    // The file that names the save folder, a pipe too: the list is made without it.
    const auto origin = shrinking.parent_path() / BackupStore::originFileName;
    std::filesystem::remove(origin);
    ASSERT_EQ(::mkfifo(origin.c_str(), 0644), 0);

    auto& restore = openRestore();
    ASSERT_EQ(restore.model()->rowCount(), 3);
    EXPECT_EQ(column(restore, BackupListModel::FolderColumn),
              (QStringList{"(not recorded)", "(not recorded)", "(not recorded)"}));
    // Rows 0 and 1 are the two newest, the pipe and the link to /dev/zero.
    for (int row : {0, 1}) {
        const BackupEntry* entry = restore.model()->backupAt(row);
        EXPECT_EQ(entry->unusable, "it is not a regular file") << entry->path.toStdString();
        EXPECT_FALSE(restore.model()->index(row, 0).flags() & Qt::ItemIsEnabled);
        // Even handed over directly, it is not read.
        const RestoreOutcome outcome = restoreBackup(*entry, backups, window->saves().backups());
        EXPECT_EQ(outcome.result, RestoreOutcome::Result::BackupUnusable);
        EXPECT_TRUE(messageFor(outcome).contains("it is not a regular file"));
    }
    pick(restore, 2);
    ASSERT_TRUE(restore.findChild<QPushButton*>("cmd_Restore")->isEnabled());
    // The backup is shrunk after it was listed as usable, so only the check made at restore time
    // can catch it.
    writeBytes(shrinking, Bytes(5, 5));
    platform.confirmAnswers = {true};
    restorePicked(restore);
    ASSERT_FALSE(platform.messages.isEmpty());
    EXPECT_EQ(platform.messages.last().text,
              "Cannot restore the backup " + qPath(shrinking) + ": it holds 5 bytes, a save of its kind at least " +
                  QString::number(window->legendTab().sizeNeeded()) + ".\n" + qPath(files.bl) + " was not changed.");
    EXPECT_EQ(readBytes(files.bl), before);
    // The pipe is still there and still a pipe after the refused restore.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}
#endif

#ifndef _WIN32 // pipes, devices and other users are POSIX
TEST_F(RestoreBackupTest, ARestoreIntoAReadOnlySaveFailsWithTheReasonAndLeavesItAsItWas) {
    // Both are needed: only root can chown the files to nobody and then act as that user.
    if (!runningAsRoot() || !ActingAsNobody::nobody())
        GTEST_SKIP() << "needs root and a user nobody to act as another user";
    const auto nobody = ActingAsNobody::nobody();
    addBackup(files.bl, "20261201-101500", blWithAttack(7));
    // nobody's own backup folder, as it would be in nobody's home.
    const auto ownFolder = std::filesystem::path(BackupStore::folderFor(saves, backups).toStdString());
    // Nobody owns the backup root, its own backup folder and the origin file, so only writing the
    // save itself can fail.
    for (const auto& path :
         {std::filesystem::path(backups.toStdString()), ownFolder, ownFolder / BackupStore::originFileName})
        ASSERT_EQ(::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    ASSERT_EQ(::chown(files.bl.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    // Owned by nobody but read-only, so opening the save for writing is refused with Permission
    // denied.
    ASSERT_EQ(::chmod(files.bl.c_str(), 0444), 0);
    const auto before = readBytes(files.bl);
    auto& restore = openRestore();
    pick(restore, 0);
    platform.confirmAnswers = {true};
    {
        // Only the click runs inside this block, while actingAsNobody exists; the checks below run
        // outside it.
        ActingAsNobody actingAsNobody;
        restorePicked(restore);
    }
    ASSERT_FALSE(platform.messages.isEmpty());
    const auto& message = platform.messages.last();
    // The failure is shown as critical, names the save and the system's reason, and the save's
    // bytes stay as they were.
    EXPECT_EQ(message.icon, MessageIcon::Critical);
    EXPECT_TRUE(message.text.startsWith("Cannot restore " + qPath(files.bl) + ": ")) << message.text.toStdString();
    EXPECT_TRUE(message.text.contains("Permission denied")) << message.text.toStdString();
    EXPECT_TRUE(message.text.endsWith("It was not changed.")) << message.text.toStdString();
    EXPECT_EQ(readBytes(files.bl), before);
}
#endif

} // namespace
} // namespace velmora::test
