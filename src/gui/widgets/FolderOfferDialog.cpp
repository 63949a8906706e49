#include "gui/widgets/FolderOfferDialog.h"

#include "gui/desktop/Language.h"

#include <QDialogButtonBox>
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
    std::mutex lock;
    FolderOfferDialog* receiver = nullptr;

    void deliver(std::vector<FoundFolder> found) {
        const std::lock_guard guard(lock);
        if (receiver)
            QMetaObject::invokeMethod(
                receiver, [receiver = receiver, found = std::move(found)] { receiver->showFound(found); },
                Qt::QueuedConnection);
    }
    void withdraw() {
        const std::lock_guard guard(lock);
        receiver = nullptr;
    }
};

namespace {

enum Column { FolderColumn, FromColumn, HoldsColumn, ChangedColumn };

QString whatItHolds(const FoundFolder& folder) {
    QStringList parts;
    if (folder.leagueSaves > 0)
        parts << FolderOfferDialog::tr("Master League: %1").arg(folder.leagueSaves);
    if (folder.legendSaves > 0)
        parts << FolderOfferDialog::tr("Become a Legend: %1").arg(folder.legendSaves);
    if (folder.editData)
        parts << FolderOfferDialog::tr("edit data");
    return parts.isEmpty() ? FolderOfferDialog::tr("options only") : parts.join(QStringLiteral(", "));
}

QString whereFrom(const FolderOrigin& origin) {
    switch (origin.kind) {
    case FolderOrigin::Kind::Documents:
        return FolderOfferDialog::tr("Documents");
    case FolderOrigin::Kind::Wine:
        return FolderOfferDialog::tr("Wine %1").arg(origin.name);
    case FolderOrigin::Kind::Lutris:
        return FolderOfferDialog::tr("Lutris: %1").arg(origin.name);
    case FolderOrigin::Kind::Bottles:
        return FolderOfferDialog::tr("Bottles: %1").arg(origin.name);
    case FolderOrigin::Kind::Proton:
        return FolderOfferDialog::tr("Proton game %1").arg(origin.name);
    case FolderOrigin::Kind::Prefix:
        return FolderOfferDialog::tr("Wine prefix %1").arg(origin.name);
    }
    return {};
}

} // namespace

FolderOfferDialog::FolderOfferDialog(const SearchPlaces& places, QWidget* owner)
    : QDialog(owner)
    , m_mailbox(std::make_shared<Mailbox>()) {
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
    m_use = buttons->addButton(tr("Use Folder"), QDialogButtonBox::AcceptRole);
    m_use->setObjectName(QStringLiteral("cmd_Use"));
    m_use->setEnabled(false);
    m_use->setDefault(true);
    m_browse = buttons->addButton(tr("Browse..."), QDialogButtonBox::ActionRole);
    m_browse->setObjectName(QStringLiteral("cmd_Browse"));
    m_browse->setAutoDefault(false);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cmd_Cancel"));
    cancel->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(820, 300);
    m_list->header()->resizeSection(FromColumn, 150);
    m_list->header()->resizeSection(HoldsColumn, 260);

    connect(m_use, &QPushButton::clicked, this, [this] { finish(FolderOffer::Answer::Picked); });
    connect(m_browse, &QPushButton::clicked, this, [this] { finish(FolderOffer::Answer::Browse); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { finish(FolderOffer::Answer::Picked); });
    connect(m_list, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { m_use->setEnabled(current != nullptr); });

    m_mailbox->receiver = this;
    std::thread([mailbox = m_mailbox, places] { mailbox->deliver(findSaveFolders(places)); }).detach();
}

FolderOfferDialog::~FolderOfferDialog() {
    m_mailbox->withdraw();
}

FolderOffer FolderOfferDialog::run(const SearchPlaces& places, QWidget* owner) {
    FolderOfferDialog dialog(places, owner);
    dialog.exec();
    return dialog.answer();
}

void FolderOfferDialog::showFound(const std::vector<FoundFolder>& found) {
    m_searching = false;
    m_list->clear();
    for (const FoundFolder& folder : found) {
        auto* row = new QTreeWidgetItem(m_list);
        row->setText(FolderColumn, folder.path);
        row->setToolTip(FolderColumn, folder.path);
        // Two folders that look alike ("…/Football/save") differ in where they come from.
        row->setText(FromColumn, whereFrom(folder.origin));
        row->setToolTip(FromColumn, row->text(FromColumn));
        row->setText(HoldsColumn, whatItHolds(folder));
        row->setToolTip(HoldsColumn, row->text(HoldsColumn));
        row->setText(ChangedColumn, shownDateTime(folder.newest));
    }
    if (found.empty()) {
        m_status->setText(tr("No save folder was found on this computer. Choose Browse to look for it yourself."));
        m_browse->setDefault(true);
        m_browse->setFocus();
        return;
    }
    m_status->setText(tr("The game's save folders on this computer, best first. Choose the one to edit."));
    m_list->setCurrentItem(m_list->topLevelItem(0));
    m_list->setFocus();
}

QString FolderOfferDialog::chosenFolder() const {
    const QTreeWidgetItem* current = m_list->currentItem();
    return current ? current->text(FolderColumn) : QString();
}

void FolderOfferDialog::finish(FolderOffer::Answer answer) {
    const QString chosen = chosenFolder();
    if (answer == FolderOffer::Answer::Picked && chosen.isEmpty())
        return;
    m_answer = {answer, chosen};
    accept();
}

} // namespace velmora
