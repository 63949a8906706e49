#include "gui/restore/RestoreWindow.h"

#include "gui/desktop/Platform.h"
#include "gui/restore/BackupListModel.h"
#include "gui/widgets/Contrast.h"
#include "gui/widgets/ControlTable.h"
#include "gui/widgets/WindowFrame.h"
#include "gui/widgets/WindowLayouts.h"

#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

namespace velmora {

RestoreWindow::RestoreWindow(Platform& platform, const QString& backupFolder, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_backupFolder(backupFolder)
    , m_model(new BackupListModel(this)) {
    setObjectName(QStringLiteral("frmRestore"));
    setAttribute(Qt::WA_DeleteOnClose);
    setUpFixedWindow(this, restoreClientWidth, restoreClientHeight, TitleButtons::CloseOnly);
    useProgramFont(this);
    setWindowTitle(tr("Restore Backup"));

    const auto controls = buildControls(this, restoreWindowControls(), restoreWindowNames(), restoreWindowContext);
    m_list = requireControl<QTreeView>(controls, QStringLiteral("List1"));
    m_filter = requireControl<QLineEdit>(controls, QStringLiteral("txtFilter"));
    m_restore = requireControl<QPushButton>(controls, QStringLiteral("cmd_Restore"));
    auto* showFolder = requireControl<QPushButton>(controls, QStringLiteral("cmd_ShowFolder"));
    requireControl<QLineEdit>(controls, QStringLiteral("Text1"))->setText(QDir::toNativeSeparators(backupFolder));
    m_filter->setPlaceholderText(tr("file name"));
    keepPlaceholderReadable(m_filter);
    m_filter->setClearButtonEnabled(true);

    m_list->setModel(m_model);
    const auto columnWidth = [](int twips) { return twipsToPixels(twips); };
    m_list->setColumnWidth(BackupListModel::FileColumn, columnWidth(1350));
    m_list->setColumnWidth(BackupListModel::FolderColumn, columnWidth(3450));
    m_list->setColumnWidth(BackupListModel::MadeColumn, columnWidth(1950));
    m_list->header()->setStretchLastSection(true);

    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_restore->setEnabled(picked() != nullptr); });
    // The newest backup that can be restored is chosen from the start, so that the keyboard alone reaches Restore (Tab,
    // then Space).
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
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

void RestoreWindow::cmd_Restore_Click() {
    if (const BackupEntry* backup = picked())
        Q_EMIT restoreChosen(*backup);
}

void RestoreWindow::cmd_ShowFolder_Click() {
    const QString shown = QDir::toNativeSeparators(m_backupFolder);
    if (!QDir(m_backupFolder).exists())
        m_platform.showMessage(this, tr("No backup has been made yet: %1 does not exist.").arg(shown),
                               MessageIcon::None);
    else if (!m_platform.showFolder(m_backupFolder))
        m_platform.showMessage(this, tr("Cannot show %1: no file manager opened it.").arg(shown),
                               MessageIcon::Critical);
}

} // namespace velmora
