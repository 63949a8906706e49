/*
 * Offers the game's save folders found on this computer. A detached thread runs findSaveFolders
 * over the search places and hands its result to a shared Mailbox, which queues showFound on the
 * dialog's thread. Each search is numbered, and showFound drops every result but the latest.
 * Adding or removing a folder goes through changeAdded: it updates the stored setting, or only
 * this dialog's places when the setting cannot be kept, then clears the list and searches again.
 * run shows the dialog modally and returns what finish recorded; Cancel rejects without recording
 * an answer.
 */
#include "gui/widgets/FolderOfferDialog.h"

#include "gui/desktop/Language.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <mutex>
#include <thread>

namespace velmora {

// Where the search thread leaves its result. The dialog may close before the search ends (a slow disk keeps it
// for up to its deadline); it then withdraws, and the result goes nowhere.
struct FolderOfferDialog::Mailbox {
    // The lock keeps withdraw and deliver from overlapping. A delivery either queues its call
    // while the dialog still exists or sees null and drops the result.
    std::mutex lock;
    FolderOfferDialog* receiver = nullptr;

    // Runs on the search thread. The result is moved into the queued lambda, and receiver is its
    // context object, so Qt discards the call if the dialog is destroyed before it runs.
    void deliver(FolderSearch found, int generation) {
        const std::lock_guard guard(lock);
        if (receiver)
            QMetaObject::invokeMethod(
                receiver,
                [receiver = receiver, found = std::move(found), generation] { receiver->showFound(found, generation); },
                Qt::QueuedConnection);
    }
    // Called from the destructor; any later delivery finds no receiver.
    void withdraw() {
        const std::lock_guard guard(lock);
        receiver = nullptr;
    }
};

namespace {

// showFound colours columns from FolderColumn to ChangedColumn in a loop, so ChangedColumn must
// stay last.
enum Column { FolderColumn, FromColumn, HoldsColumn, ChangedColumn };

// What a row keeps besides its texts: the added folder it was found in, and why it cannot be opened.
constexpr int addedRole = Qt::UserRole;
// An empty problem marks a row that can be opened. addedRole is set only on rows of added folders;
// chosenChanged reads both roles to enable Use and Remove.
constexpr int problemRole = Qt::UserRole + 1;

// A problem overrides everything else. For example, 2 league saves, no legend saves and edit data
// give "Master League: 2, edit data". A folder with none of these shows "options only".
QString whatItHolds(const FoundFolder& folder) {
    if (!folder.problem.isEmpty())
        return FolderOfferDialog::tr("Cannot be opened: %1").arg(folder.problem);
    QStringList parts;
    if (folder.leagueSaves > 0)
        parts << FolderOfferDialog::tr("Master League: %1").arg(folder.leagueSaves);
    if (folder.legendSaves > 0)
        parts << FolderOfferDialog::tr("Become a Legend: %1").arg(folder.legendSaves);
    if (folder.editData)
        parts << FolderOfferDialog::tr("edit data");
    return parts.isEmpty() ? FolderOfferDialog::tr("options only") : parts.join(QStringLiteral(", "));
}

// Documents, Added, Wine and Prefix return at once with translated text. The launcher kinds fall
// through to the common tail, e.g. a Steam origin via Flatpak gives "Steam (Flatpak): " followed
// by the origin's name.
QString whereFrom(const FolderOrigin& origin) {
    using Kind = FolderOrigin::Kind;
    QString launcher;
    switch (origin.kind) {
    case Kind::Documents:
        return FolderOfferDialog::tr("Documents");
    case Kind::Added:
        return FolderOfferDialog::tr("Added by you");
    case Kind::Wine:
        return FolderOfferDialog::tr("Wine %1").arg(origin.name);
    case Kind::Prefix:
        return FolderOfferDialog::tr("Wine prefix %1").arg(origin.name);
    case Kind::Steam:
        launcher = QStringLiteral("Steam");
        break;
    case Kind::Heroic:
        launcher = QStringLiteral("Heroic");
        break;
    case Kind::Lutris:
        launcher = QStringLiteral("Lutris");
        break;
    case Kind::Bottles:
        launcher = QStringLiteral("Bottles");
        break;
    }
    // Launchers go by their own names in every language; a sandboxed one says so ("Steam (Flatpak)").
    if (!origin.via.isEmpty())
        launcher += QStringLiteral(" (%1)").arg(origin.via);
    return launcher + QStringLiteral(": ") + origin.name;
}

} // namespace

// m_places is copied from the caller, then its added folders are replaced by those in the
// settings, so the stored list wins.
FolderOfferDialog::FolderOfferDialog(const SearchPlaces& places, Platform& platform, QWidget* owner)
    : QDialog(owner)
    , m_mailbox(std::make_shared<Mailbox>())
    , m_platform(platform)
    , m_places(places) {
    m_places.added = addedFoldersFrom(platform.readSetting(Setting::AddedFolders));
    setObjectName(QStringLiteral("frmSaveFolders"));
    setWindowTitle(tr("Save Folders"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_status = new QLabel(tr("Looking for the game's save folders on this computer..."), this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setWordWrap(true);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lstFolders"));
    m_list->setAccessibleName(tr("Save folders found"));
    m_list->setHeaderLabels({tr("Folder"), tr("From"), tr("Saves"), tr("Last changed")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    // A path deep in a Wine prefix is long: both its ends show, and the whole of it in the row's tooltip.
    m_list->setTextElideMode(Qt::ElideMiddle);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(FolderColumn, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(FromColumn, QHeaderView::Interactive);
    m_list->header()->setSectionResizeMode(HoldsColumn, QHeaderView::Interactive);
    m_list->header()->setSectionResizeMode(ChangedColumn, QHeaderView::ResizeToContents);
    m_status->setBuddy(m_list);

    auto* buttons = new QDialogButtonBox(this);
    m_use = buttons->addButton(tr("&Use Folder"), QDialogButtonBox::AcceptRole);
    m_use->setObjectName(QStringLiteral("cmd_Use"));
    // Stays disabled until chosenChanged finds a current row that has no problem.
    m_use->setEnabled(false);
    m_use->setDefault(true);
    m_browse = buttons->addButton(tr("&Browse..."), QDialogButtonBox::ActionRole);
    m_browse->setObjectName(QStringLiteral("cmd_Browse"));
    m_browse->setAutoDefault(false);
    m_add = buttons->addButton(tr("&Add Folder..."), QDialogButtonBox::ActionRole);
    m_add->setObjectName(QStringLiteral("cmd_AddFolder"));
    m_add->setAutoDefault(false);
    m_remove = buttons->addButton(tr("&Remove Folder"), QDialogButtonBox::ActionRole);
    m_remove->setObjectName(QStringLiteral("cmd_RemoveFolder"));
    m_remove->setAutoDefault(false);
    m_remove->setEnabled(false);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    // Every button answers to an Alt key; the desktop's own Cancel has none in most languages.
    cancel->setText(tr("&Cancel"));
    cancel->setObjectName(QStringLiteral("cmd_Cancel"));
    cancel->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(900, 300);
    m_list->header()->resizeSection(FromColumn, 150);
    m_list->header()->resizeSection(HoldsColumn, 260);

    connect(m_use, &QPushButton::clicked, this, [this] { finish(FolderOffer::Answer::Picked); });
    connect(m_browse, &QPushButton::clicked, this, [this] { finish(FolderOffer::Answer::Browse); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_add, &QPushButton::clicked, this, &FolderOfferDialog::addFolder);
    connect(m_remove, &QPushButton::clicked, this, &FolderOfferDialog::removeFolder);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { finish(FolderOffer::Answer::Picked); });
    connect(m_list, &QTreeWidget::currentItemChanged, this, &FolderOfferDialog::chosenChanged);

    // Set before the first search so its result has a receiver. The thread holds the mailbox
    // through the shared pointer, so the mailbox outlives the dialog.
    m_mailbox->receiver = this;
    search();
}

// The thread captures copies of the places and of the new generation number, and is detached, so
// the dialog never waits for it.
void FolderOfferDialog::search() {
    m_searching = true;
    m_status->setText(tr("Looking for the game's save folders on this computer..."));
    // A search started earlier (before a folder was added, say) may still report; only the latest is shown.
    std::thread([mailbox = m_mailbox, places = m_places, generation = ++m_generation] {
        mailbox->deliver(findSaveFolders(places), generation);
    }).detach();
}

FolderOfferDialog::~FolderOfferDialog() {
    m_mailbox->withdraw();
}

// The dialog lives on the stack; exec blocks until finish accepts or Cancel rejects.
FolderOffer FolderOfferDialog::run(const SearchPlaces& places, Platform& platform, QWidget* owner) {
    FolderOfferDialog dialog(places, platform, owner);
    dialog.exec();
    return dialog.answer();
}

// Suppose a folder is added while search 1 runs: search 2 starts and m_generation becomes 2. When
// search 1's result arrives with generation 1, it is dropped here.
void FolderOfferDialog::showFound(const FolderSearch& found, int generation) {
    if (generation != m_generation)
        return;
    m_searching = false;
    m_list->clear();
    QTreeWidgetItem* select = nullptr;
    for (const FoundFolder& folder : found.folders) {
        auto* row = new QTreeWidgetItem(m_list);
        row->setText(FolderColumn, folder.path);
        row->setToolTip(FolderColumn, folder.path);
        // Two folders that look alike ("…/Football/save") differ in where they come from.
        row->setText(FromColumn, whereFrom(folder.origin));
        row->setToolTip(FromColumn, row->text(FromColumn));
        row->setText(HoldsColumn, whatItHolds(folder));
        row->setToolTip(HoldsColumn, row->text(HoldsColumn));
        if (folder.newest.isValid())
            row->setText(ChangedColumn, shownDateTime(folder.newest));
        if (folder.origin.kind == FolderOrigin::Kind::Added)
            row->setData(FolderColumn, addedRole, folder.origin.name);
        row->setData(FolderColumn, problemRole, folder.problem);
        if (!folder.problem.isEmpty())
            for (int column = FolderColumn; column <= ChangedColumn; ++column)
                row->setForeground(column, palette().brush(QPalette::Disabled, QPalette::Text));
        // Finds the first added row whose folder matches the one addFolder just chose. m_select is
        // cleared once a result is shown, so the choice applies to one search only.
        if (!select && !m_select.isEmpty() && folder.origin.kind == FolderOrigin::Kind::Added &&
            folder.origin.name == m_select)
            select = row;
    }
    m_select.clear();
    // With nothing to pick, Browse becomes the default button, so Enter opens it.
    if (found.folders.empty()) {
        m_status->setText(tr("No save folder was found on this computer. Choose Browse to look for it yourself."));
        m_browse->setDefault(true);
        m_browse->setFocus();
        return;
    }
    m_status->setText(tr("The game's save folders on this computer, best first. Choose the one to edit."));
    // Setting the current item emits currentItemChanged, so chosenChanged enables the buttons for
    // this row.
    m_list->setCurrentItem(select ? select : m_list->topLevelItem(0));
    m_list->setFocus();
}

void FolderOfferDialog::chosenChanged() {
    const QTreeWidgetItem* current = m_list->currentItem();
    // Use is only for folders that can be opened; Remove is only for folders the user added.
    m_use->setEnabled(current && current->data(FolderColumn, problemRole).toString().isEmpty());
    m_remove->setEnabled(current && !current->data(FolderColumn, addedRole).toString().isEmpty());
}

void FolderOfferDialog::addFolder() {
    const QString chosen = m_platform.chooseFolder(this, tr("Add a Folder to the Search"), m_places.home);
    if (chosen.isEmpty())
        return;
    // Absolute and cleaned with native separators, so the same folder chosen twice in different
    // spellings is added to the list once.
    const QString folder = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(chosen).absoluteFilePath()));
    m_select = folder;
    changeAdded([&folder](QStringList& added) {
        if (!added.contains(folder))
            added << folder;
    });
}

void FolderOfferDialog::removeFolder() {
    const QTreeWidgetItem* current = m_list->currentItem();
    if (!current)
        return;
    const QString folder = current->data(FolderColumn, addedRole).toString();
    // removeAll drops every copy of the folder, not just the first.
    changeAdded([&folder](QStringList& added) { added.removeAll(folder); });
}

// Changes the added folders as the settings keep them now (velmora-cli may have changed them since the window
// opened) and searches again with them. When the settings cannot keep the change, the player is told, and this
// search still makes it.
void FolderOfferDialog::changeAdded(const std::function<void(QStringList&)>& change) {
    // The change is applied to the value stored now, not to this dialog's copy. The callback
    // always returns a value, so the setting is always rewritten.
    const auto kept = m_platform.changeSetting(Setting::AddedFolders, [&change](const QString& stored) {
        QStringList added = addedFoldersFrom(stored);
        change(added);
        return std::optional(storedAddedFolders(added));
    });
    if (kept) {
        m_places.added = addedFoldersFrom(*kept);
    } else {
        // The setting was not kept: only this dialog's places change, and the new search uses
        // them.
        change(m_places.added);
        m_platform.tellNotKept(this, kept.problem());
    }
    // The old rows go and both buttons are disabled, so nothing from the previous search can be
    // picked while the new one runs.
    m_list->clear();
    m_use->setEnabled(false);
    m_remove->setEnabled(false);
    search();
}

QString FolderOfferDialog::chosenFolder() const {
    const QTreeWidgetItem* current = m_list->currentItem();
    return current ? current->text(FolderColumn) : QString();
}

void FolderOfferDialog::finish(FolderOffer::Answer answer) {
    const QString chosen = chosenFolder();
    // Picked does nothing without a current row or on a row that cannot be opened. A double-click
    // on such a row is ignored.
    if (answer == FolderOffer::Answer::Picked && (chosen.isEmpty() || !m_use->isEnabled()))
        return;
    // Browse also records the current row's folder, which may be empty.
    m_answer = {answer, chosen};
    accept();
}

} // namespace velmora
