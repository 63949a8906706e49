/*
 * Builds the restore window from a control table, showing a BackupListModel in the backup list and
 * a three-column QStandardItemModel in the comparison view. setSaves stores the saves, and refresh
 * passes them to listBackups, which resets the model. The reset handler makes the first selectable
 * row current, and each selection change enables Restore only while a backup is picked and
 * rebuilds the comparison. Restore does not put anything back itself: it emits restoreChosen with
 * the picked entry. The filter box calls setFilterText on every keystroke, so each change resets
 * the model and the starting row is chosen again.
 */
#include "gui/restore/RestoreWindow.h"

#include "gui/desktop/Platform.h"
#include "gui/restore/BackupListModel.h"
#include "gui/widgets/Contrast.h"
#include "gui/widgets/ControlTable.h"
#include "gui/widgets/TxtBoxes.h"
#include "gui/widgets/WindowFrame.h"
#include "gui/widgets/WindowLayouts.h"
#include "save/Differences.h"

#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>

namespace velmora {

RestoreWindow::RestoreWindow(Platform& platform, const QString& backupFolder, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_backupFolder(backupFolder)
    , m_model(new BackupListModel(this)) {
    setObjectName(QStringLiteral("frmRestore"));
    // Closing deletes the window, so whoever holds it must find it gone and build a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setUpFixedWindow(this, restoreClientWidth, restoreClientHeight, TitleButtons::CloseOnly);
    useProgramFont(this);
    setWindowTitle(tr("Restore Backup"));

    const auto controls = buildControls(this, restoreWindowControls(), restoreWindowNames(), restoreWindowContext);
    m_list = requireControl<QTreeView>(controls, QStringLiteral("List1"));
    m_filter = requireControl<QLineEdit>(controls, QStringLiteral("txtFilter"));
    m_restore = requireControl<QPushButton>(controls, QStringLiteral("cmd_Restore"));
    auto* showFolder = requireControl<QPushButton>(controls, QStringLiteral("cmd_ShowFolder"));
    m_compareStatus = requireControl<QLabel>(controls, QStringLiteral("lblCompare"));
    m_compare = requireControl<QTreeView>(controls, QStringLiteral("lstCompare"));
    // No rows yet: the columns are field, backup value and current value, and compare() fills them
    // for the selected backup.
    m_compareRows = new QStandardItemModel(0, 3, this);
    m_compareRows->setHorizontalHeaderLabels({tr("Field"), tr("In the backup"), tr("Now")});
    m_compare->setModel(m_compareRows);
    m_compare->setRootIsDecorated(false);
    m_compare->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_compare->header()->setSectionResizeMode(QHeaderView::Stretch);
    m_compareStatus->setWordWrap(true);
    m_compareStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    requireControl<QLineEdit>(controls, QStringLiteral("Text1"))->setText(QDir::toNativeSeparators(backupFolder));
    m_filter->setPlaceholderText(tr("file name"));
    keepPlaceholderReadable(m_filter);
    m_filter->setClearButtonEnabled(true);

    m_list->setModel(m_model);
    // Widths are given in twips and converted to pixels. The Size column gets none because, as the
    // last section, it stretches over the rest.
    const auto columnWidth = [](int twips) { return twipsToPixels(twips); };
    m_list->setColumnWidth(BackupListModel::FileColumn, columnWidth(1350));
    m_list->setColumnWidth(BackupListModel::FolderColumn, columnWidth(3450));
    m_list->setColumnWidth(BackupListModel::MadeColumn, columnWidth(1950));
    m_list->header()->setStretchLastSection(true);

    // selectionModel() belongs to the model set on the line above, so this connection must come
    // after setModel.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        m_restore->setEnabled(picked() != nullptr);
        // Also runs when a reset clears the selection, which empties the comparison.
        compare();
    });
    // The newest backup that can be restored is chosen from the start, so that the keyboard alone reaches Restore (Tab,
    // then Space).
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        // Disabled first because, when no row is selectable (an empty list or only unusable
        // backups), no selection change follows to set it again.
        m_restore->setEnabled(false);
        for (int row = 0; row < m_model->rowCount(); ++row)
            if (const QModelIndex first = m_model->index(row, 0); first.flags() & Qt::ItemIsSelectable) {
                m_list->setCurrentIndex(first);
                break;
            }
    });
    connect(m_filter, &QLineEdit::textChanged, m_model, &BackupListModel::setFilterText);
    connect(m_restore, &QPushButton::clicked, this, &RestoreWindow::cmd_Restore_Click);
    connect(showFolder, &QPushButton::clicked, this, &RestoreWindow::cmd_ShowFolder_Click);
    centreOnScreen(this);
}

RestoreWindow::~RestoreWindow() = default;

void RestoreWindow::setSaves(std::vector<ListedSave> saves) {
    m_saves = std::move(saves);
    refresh();
}

void RestoreWindow::refresh() {
    m_model->setBackups(listBackups(m_saves, m_backupFolder));
}

const BackupEntry* RestoreWindow::picked() const {
    const auto rows = m_list->selectionModel()->selectedRows();
    return rows.isEmpty() ? nullptr : m_model->backupAt(rows.first().row());
}

void RestoreWindow::compare() {
    // Cleared before anything else, so every early return below leaves no rows from the previous
    // backup.
    m_compareRows->removeRows(0, m_compareRows->rowCount());
    const auto rows = m_list->selectionModel()->selectedRows();
    const BackupEntry* backup = rows.isEmpty() ? nullptr : m_model->backupAt(rows.first().row());
    if (!backup) {
        m_compareStatus->clear();
        return;
    }
    const BackupComparison comparison = compareWithSave(*backup, localNumberFormat());
    switch (comparison.status) {
    // Same and Unreadable return with the table empty. Only Differs goes on to fill it.
    case BackupComparison::Status::Same:
        m_compareStatus->setText(tr("The same as the save now."));
        return;
    case BackupComparison::Status::Unreadable:
        m_compareStatus->setText(tr("Cannot compare: %1.").arg(comparison.reason));
        return;
    case BackupComparison::Status::Differs:
        break;
    }
    // %n picks the plural form by count: three differing rows give a text starting "3 field(s)" in
    // the untranslated form.
    m_compareStatus->setText(tr("%n field(s) differ from the save now:", "", static_cast<int>(comparison.rows.size())));
    for (const ShownDifference& row : comparison.rows) {
        QList<QStandardItem*> cells{new QStandardItem(row.caption), new QStandardItem(row.one),
                                    new QStandardItem(row.other)};
        // The whole row is spoken from its first cell, so a screen reader says the field and both
        // values together.
        cells.first()->setData(tr("%1: in the backup %2, now %3").arg(row.caption, row.one, row.other),
                               Qt::AccessibleTextRole);
        m_compareRows->appendRow(cells);
    }
}

void RestoreWindow::cmd_Restore_Click() {
    // picked() is null with no selection, so a click that arrives then emits nothing.
    if (const BackupEntry* backup = picked())
        Q_EMIT restoreChosen(*backup);
}

void RestoreWindow::cmd_ShowFolder_Click() {
    const QString shown = QDir::toNativeSeparators(m_backupFolder);
    // The missing folder is checked first, so an absent folder gives an informational message
    // rather than a failed attempt to open it.
    if (!QDir(m_backupFolder).exists())
        m_platform.showMessage(this, tr("No backup has been made yet: %1 does not exist.").arg(shown),
                               MessageIcon::None);
    else if (!m_platform.showFolder(m_backupFolder))
        m_platform.showMessage(this, tr("Cannot show %1: no file manager opened it.").arg(shown),
                               MessageIcon::Critical);
}

} // namespace velmora
