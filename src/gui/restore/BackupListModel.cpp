/*
 * Presents a list of backup entries as a four-column Qt table, keeping every entry in m_backups
 * and the positions of those that pass a case-insensitive name filter in m_visible. Both
 * setBackups and setFilterText rebuild m_visible inside a model reset, so attached views drop
 * their rows and selection and read everything again. Each row lookup goes through backupAt, which
 * maps a view row to its stored entry. Entries with an unusable reason stay listed, but they lose
 * the flags that let a view enable or select them, and their tooltip and size cell say why.
 */
#include "gui/restore/BackupListModel.h"

#include "gui/desktop/Language.h"

#include <QDir>
#include <QLocale>

namespace velmora {

BackupListModel::BackupListModel(QObject* parent)
    : QAbstractTableModel(parent) {}

void BackupListModel::setBackups(std::vector<BackupEntry> backups) {
    // The reset brackets both the swap and the refilter, so no view reads m_visible while it still
    // holds positions in the previous vector.
    beginResetModel();
    m_backups = std::move(backups);
    applyFilter();
    endResetModel();
}

void BackupListModel::setFilterText(const QString& text) {
    beginResetModel();
    // Trimming makes a filter of only spaces count as empty, so it shows every backup, and " ab "
    // matches the same names as "ab".
    m_filter = text.trimmed();
    applyFilter();
    endResetModel();
}

void BackupListModel::applyFilter() {
    // Rebuilt from scratch in the order of m_backups, so the input order holds among the shown
    // rows. For example, names "A1", "b2", "A3" with the filter "a" give m_visible {0, 2}.
    m_visible.clear();
    m_visible.reserve(m_backups.size());
    for (std::size_t i = 0; i < m_backups.size(); ++i)
        if (m_filter.isEmpty() || m_backups[i].saveName.contains(m_filter, Qt::CaseInsensitive))
            m_visible.push_back(static_cast<int>(i));
}

int BackupListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_visible.size());
}

int BackupListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

const BackupEntry* BackupListModel::backupAt(int row) const {
    // rowCount() with its default parent counts the visible rows, so an invalid index's row of -1
    // or a stale row past the end gives nullptr rather than reading outside m_visible.
    if (row < 0 || row >= rowCount())
        return nullptr;
    return &m_backups[static_cast<std::size_t>(m_visible[static_cast<std::size_t>(row)])];
}

QVariant BackupListModel::data(const QModelIndex& index, int role) const {
    const BackupEntry* backup = backupAt(index.row());
    if (!backup)
        return {};
    // Alignment is answered before the DisplayRole check, so the size cell is right-aligned like
    // its header.
    if (role == Qt::TextAlignmentRole && index.column() == SizeColumn)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole)
        return backup->unusable.isEmpty()
                   ? QDir::toNativeSeparators(backup->path)
                   : tr("%1\nCannot be restored: %2.").arg(QDir::toNativeSeparators(backup->path), backup->unusable);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case FileColumn:
        return backup->saveName;
    case FolderColumn:
        return backup->saveFolder.isEmpty() ? tr("(not recorded)") : QDir::toNativeSeparators(backup->saveFolder);
    case MadeColumn:
        return shownDateTimeToTheSecond(backup->madeAt);
    case SizeColumn:
        // Formatted with the current locale's digit grouping, so 123456 shows as "123,456" in an
        // English locale.
        return backup->unusable.isEmpty() ? QLocale().toString(backup->size)
                                          : tr("%1 (unusable)").arg(QLocale().toString(backup->size));
    default:
        return {};
    }
}

Qt::ItemFlags BackupListModel::flags(const QModelIndex& index) const {
    // A backup that cannot be put back is listed, greyed, and cannot be picked.
    const BackupEntry* backup = backupAt(index.row());
    // Only ItemNeverHasChildren is left, without ItemIsEnabled or ItemIsSelectable, so
    // RestoreWindow's reset handler skips these rows when it picks the starting one.
    if (backup && !backup->unusable.isEmpty())
        return Qt::ItemNeverHasChildren;
    return QAbstractTableModel::flags(index) | Qt::ItemNeverHasChildren;
}

QVariant BackupListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole && section == SizeColumn)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case FileColumn:
        return tr("File");
    case FolderColumn:
        return tr("Folder");
    case MadeColumn:
        return tr("Made");
    case SizeColumn:
        return tr("Size (bytes)");
    default:
        return {};
    }
}

} // namespace velmora
