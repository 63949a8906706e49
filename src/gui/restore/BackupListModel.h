#pragma once

#include "save/backups/BackupRestore.h"

#include <QAbstractTableModel>
#include <vector>

namespace velmora {

// The backups as table rows (file, folder, when made, size), optionally narrowed to the files whose name
// contains a text, ignoring case.
class BackupListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { FileColumn, FolderColumn, MadeColumn, SizeColumn, ColumnCount };

    explicit BackupListModel(QObject* parent = nullptr);

    // Takes the backups (newest first) and keeps the filter.
    void setBackups(std::vector<BackupEntry> backups);
    void setFilterText(const QString& text);

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The backup shown in `row`, or nullptr.
    [[nodiscard]] const BackupEntry* backupAt(int row) const;

private:
    void applyFilter();

    std::vector<BackupEntry> m_backups;
    std::vector<int> m_visible; // indexes into m_backups
    QString m_filter;
};

} // namespace velmora
