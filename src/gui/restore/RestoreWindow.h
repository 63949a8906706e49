#pragma once

#include "save/backups/BackupRestore.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTreeView;

namespace velmora {

class BackupListModel;
class Platform;

// frmRestore: the backups of the saves that are open or stored, newest first, with a filter by file. "Restore"
// hands the picked backup to the main window, which asks and puts it back; "Show Folder" opens the backup
// folder in the desktop's file manager.
class RestoreWindow : public QWidget {
    Q_OBJECT
public:
    RestoreWindow(Platform& platform, const QString& backupFolder, QWidget* parent);
    ~RestoreWindow() override;

    // Lists the backups of `saves` afresh; the filter stays.
    void setSaves(std::vector<ListedSave> saves);
    // Lists the backups again, after one was restored (which made a new one).
    void refresh();

    void cmd_Restore_Click();
    void cmd_ShowFolder_Click();

    [[nodiscard]] QTreeView* list() const { return m_list; }
    [[nodiscard]] QLineEdit* filterBox() const { return m_filter; }
    [[nodiscard]] BackupListModel* model() const { return m_model; }
    // Beside the list: how the chosen backup differs from the save now, a row per field.
    [[nodiscard]] QLabel* comparisonStatus() const { return m_compareStatus; }
    [[nodiscard]] QTreeView* comparison() const { return m_compare; }

Q_SIGNALS:
    void restoreChosen(const velmora::BackupEntry& backup);

private:
    [[nodiscard]] const BackupEntry* picked() const;
    // Compares the chosen backup with its save as it is now.
    void compare();

    Platform& m_platform;
    QString m_backupFolder;
    std::vector<ListedSave> m_saves;
    BackupListModel* m_model;
    QTreeView* m_list;
    QLineEdit* m_filter;
    QPushButton* m_restore;
    QLabel* m_compareStatus;
    QTreeView* m_compare;
    QStandardItemModel* m_compareRows;
};

} // namespace velmora
