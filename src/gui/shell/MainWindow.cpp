#include "gui/shell/MainWindow.h"

#include "Version.h"
#include "gui/changes/ChangesWindow.h"
#include "gui/desktop/Language.h"
#include "gui/desktop/Platform.h"
#include "gui/legend/LegendTab.h"
#include "gui/masterleague/MLTab.h"
#include "gui/option/OptionTab.h"
#include "gui/relink/RelinkWindow.h"
#include "gui/restore/RestoreWindow.h"
#include "gui/shell/InstructionText.h"
#include "gui/shell/InstructionWindow.h"
#include "gui/widgets/Accessibility.h"
#include "gui/widgets/AltKeys.h"
#include "gui/widgets/Artwork.h"
#include "gui/widgets/Pickers.h"
#include "gui/widgets/TxtBoxes.h"
#include "gui/widgets/WindowFrame.h"
#include "gui/widgets/WindowLayouts.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QShortcutEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>

namespace velmora {

namespace {

// The keys of the commands that have no standard key, each one no other command and no box uses (Ctrl+E moves to
// a line's end in a box on Linux). README's keyboard section lists every key.
const QKeySequence revertToSavedKey(Qt::CTRL | Qt::SHIFT | Qt::Key_R);
const QKeySequence exportCardKey(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
const QKeySequence importCardKey(Qt::CTRL | Qt::SHIFT | Qt::Key_I);

// What the location boxes show before anything is chosen.
QString defaultLocation() {
    return settingFallback(Setting::SaveFolder);
}

} // namespace

MainWindow::MainWindow(Platform& platform, QWidget* parent)
    : QMainWindow(parent)
    , m_platform(platform)
    , m_saves(
          platform, this, [this] { return pausedWhileSaving(); }, [this] { return keptOffWhileStamping(); }) {
    buildWindow();
    buildMenu();
    const auto recordChanged = [this] { updateUnsavedMarker(); };
    m_boxes = new TxtBoxes(m_ui.txt, {m_option, m_ml, m_legend}, this);
    const TabServices services{this, m_platform, m_ui, *m_boxes, m_saves, recordChanged};
    m_optionTab = new OptionTab(services);
    m_mlTab = new MLTab(services);
    m_legendTab = new LegendTab(services, m_legend);
    buildEditMenu();
    giveMenusAltKeys(menuBar());
    buildWindowKeys();
    acceptFileDrops();
    startUp();
}

MainWindow::~MainWindow() {
    delete m_instruction;
}

void MainWindow::buildWindow() {
    setObjectName(QStringLiteral("frmMain"));
    // Window flags first: set on a window that already has its children, they re-create the native window and
    // polish every control again.
    setUpFixedWindow(this, mainClientWidth, mainClientHeight, TitleButtons::CloseAndMinimise);
    // "[*]" shows as "*" while a tab has unsaved changes and not at all otherwise.
    setWindowTitle(tr("Database Velmora version %1 ").arg(QLatin1String(programVersion)) + QLatin1String(authorCredit) +
                   QStringLiteral("[*]"));
    nameWindowForScreenReaders();
    auto* client = new QWidget(this);
    setCentralWidget(client);
    client->setFixedSize(twipsToPixels(mainClientWidth), twipsToPixels(mainClientHeight));
    // Fonts by inheritance, not a style sheet: a style sheet is resolved again for every control, and start-up
    // would pay for it.
    useProgramFontEverywhere();
    useProgramFont(this); // at once: the application's font reaches a window that exists only through an event

    m_controls = buildControls(client, mainWindowControls(), mainWindowNames(), mainWindowContext);
    m_ui = findMainControls(m_controls);
    m_ui.picture->setPixmap(pitchPicture());
    m_ui.tabs->setCurrentIndex(0);
}

void MainWindow::buildMenu() {
    auto* menu = menuBar()->addMenu(tr("Menu"));
    menu->setObjectName(QStringLiteral("Menu"));
    // Open and Save act on the tab in front, through its own buttons: a button that is not available now (during
    // a Save, say) ignores its key as it ignores a click. The OPTION tab opens with its folder.
    auto* open = menu->addAction(tr("Open..."));
    open->setObjectName(QStringLiteral("mnu_Open"));
    open->setShortcut(QKeySequence::Open);
    connect(open, &QAction::triggered, this, [this] {
        if (QPushButton* button = currentTabButton(TabButton::Open))
            button->click();
        else
            mnu_Szukaj_Folderu_Click();
    });
    auto* save = menu->addAction(tr("Save"));
    save->setObjectName(QStringLiteral("mnu_Save"));
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, [this] { currentTabButton(TabButton::Save)->click(); });
    menu->addSeparator();
    auto* browse = menu->addAction(tr("Browse Folder"));
    browse->setObjectName(QStringLiteral("mnu_Szukaj_Folderu"));
    browse->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    connect(browse, &QAction::triggered, this, &MainWindow::mnu_Szukaj_Folderu_Click);
    auto* restore = menu->addAction(tr("Restore Backup..."));
    restore->setObjectName(QStringLiteral("mnu_Restore_Backup"));
    restore->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(restore, &QAction::triggered, this, &MainWindow::RestoreBackup_Click);
    // Cards: the legend's build and the two settings records, to share or keep. Their keys export and import the
    // card of the tab in front, and show beside that tab's entries.
    std::array<std::pair<QAction*, QAction*>, 3> cardCommands{}; // export and import, in the tabs' order
    const auto addCardCommands = [&](const QString& what, const char* name, auto tab, int tabIndex) {
        menu->addSeparator();
        auto* exportCard = menu->addAction(tr("Export %1...").arg(what));
        exportCard->setObjectName(QStringLiteral("mnu_Export_%1").arg(QLatin1String(name)));
        connect(exportCard, &QAction::triggered, this, [this, tab] { (this->*tab)().exportCard(); });
        auto* importCard = menu->addAction(tr("Import %1...").arg(what));
        importCard->setObjectName(QStringLiteral("mnu_Import_%1").arg(QLatin1String(name)));
        connect(importCard, &QAction::triggered, this, [this, tab] { (this->*tab)().importCard(); });
        cardCommands.at(static_cast<std::size_t>(tabIndex)) = {exportCard, importCard};
    };
    addCardCommands(tr("Player"), "Player", &MainWindow::legendTab, 2);
    addCardCommands(tr("Options"), "Options", &MainWindow::optionTab, 0);
    addCardCommands(tr("Master League"), "MasterLeague", &MainWindow::mlTab, 1);
    const auto cardKeysFollow = [cardCommands](int front) {
        for (std::size_t tab = 0; tab < cardCommands.size(); ++tab) {
            const bool inFront = static_cast<int>(tab) == front;
            cardCommands[tab].first->setShortcut(inFront ? exportCardKey : QKeySequence());
            cardCommands[tab].second->setShortcut(inFront ? importCardKey : QKeySequence());
        }
    };
    cardKeysFollow(m_ui.tabs->currentIndex());
    connect(m_ui.tabs, &QTabWidget::currentChanged, this, cardKeysFollow);
    menu->addSeparator();
    buildLanguageMenu(menu);
    menu->addSeparator();
    auto* exit = menu->addAction(tr("Exit"));
    exit->setObjectName(QStringLiteral("mnu_Exit"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    m_editMenuPlace = menuBar()->addSeparator();
    auto* instruction = menuBar()->addAction(tr("Instruction"));
    instruction->setObjectName(QStringLiteral("Instruction"));
    instruction->setShortcut(QKeySequence::HelpContents);
    connect(instruction, &QAction::triggered, this, &MainWindow::Instruction_Click);

    auto* about = menuBar()->addMenu(tr("About"));
    about->setObjectName(QStringLiteral("About"));
    auto* copyright = about->addAction(tr("Copyright"));
    copyright->setObjectName(QStringLiteral("Copyright"));
    connect(copyright, &QAction::triggered, this, &MainWindow::Copyright_Click);

    // A flat menu bar, one line of text high, as a style sheet draws it (Fusion's own draws a rule under each
    // entry). Only the menu bar and its menus are styled so; a style sheet names its font.
    menuBar()->setStyleSheet(
        QStringLiteral("QMenuBar { font-family: \"%1\"; font-size: 8.25pt; }").arg(font().family()));
    // The client area keeps its fixed size below the menu bar.
    setFixedSize(centralWidget()->width(), centralWidget()->height() + menuBar()->sizeHint().height());
    centreOnScreen(this);
}

// The language of the windows: the system's, or one picked here. Kept in the settings and used from the next start:
// the windows are built in one language.
void MainWindow::buildLanguageMenu(QMenu* menu) {
    auto* languageMenu = menu->addMenu(tr("Language"));
    languageMenu->setObjectName(QStringLiteral("mnu_Language"));
    auto* group = new QActionGroup(languageMenu);
    const QString chosen = m_platform.readSetting(Setting::Language);
    const auto addChoice = [&](const QString& text, const QString& code) {
        auto* choice = languageMenu->addAction(text);
        choice->setObjectName(QStringLiteral("mnu_Language_%1").arg(code.isEmpty() ? QStringLiteral("system") : code));
        choice->setCheckable(true);
        choice->setChecked(code == chosen);
        group->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, code] {
            if (m_platform.readSetting(Setting::Language) == code)
                return;
            if (m_platform.keepSetting(this, Setting::Language, code))
                m_platform.showMessage(this, tr("Velmora shows the new language from its next start."),
                                       MessageIcon::None);
        });
    };
    addChoice(tr("System Language"), QString());
    languageMenu->addSeparator();
    for (const Language& language : languages)
        addChoice(QString::fromUtf8(language.name), QLatin1String(language.code));
    if (!group->checkedAction())
        group->actions().constFirst()->setChecked(true);
}

namespace {

// Undo and Redo typed into a box of a record take back the tab's edits, not the box's own typing: a line edit
// would otherwise keep the keys for itself.
class TabUndoKeys final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
                key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y))
                return true; // left unaccepted: the window's shortcut takes the key
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void MainWindow::buildEditMenu() {
    auto* undoKeys = new TabUndoKeys(this);
    for (QLineEdit* box : m_ui.txt)
        box->installEventFilter(undoKeys);
    // A list hands the key to its line edit directly, past any filter there.
    for (auto* list : centralWidget()->findChildren<QComboBox*>())
        list->installEventFilter(undoKeys);
    // Each tab keeps its own history; Undo and Redo act on the tab in front.
    const std::array<RecordTab*, 3> tabs = tabsInOrder();
    for (RecordTab* tab : tabs)
        m_undoGroup.addStack(tab->undoStack());
    const auto follow = [this, tabs](int index) {
        m_undoGroup.setActiveStack(tabs.at(static_cast<std::size_t>(std::clamp(index, 0, 2)))->undoStack());
    };
    follow(m_ui.tabs->currentIndex());
    connect(m_ui.tabs, &QTabWidget::currentChanged, this, follow);

    auto* edit = new QMenu(tr("Edit"), menuBar());
    edit->setObjectName(QStringLiteral("Edit"));
    menuBar()->insertMenu(m_editMenuPlace, edit);
    menuBar()->removeAction(m_editMenuPlace);
    auto* undo = edit->addAction(tr("Undo"));
    undo->setObjectName(QStringLiteral("mnu_Undo"));
    undo->setShortcut(QKeySequence::Undo);
    undo->setEnabled(false);
    connect(undo, &QAction::triggered, this, [this] {
        if (!m_saves.saving())
            m_undoGroup.undo();
    });
    connect(&m_undoGroup, &QUndoGroup::canUndoChanged, undo, &QAction::setEnabled);
    auto* redo = edit->addAction(tr("Redo"));
    redo->setObjectName(QStringLiteral("mnu_Redo"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    redo->setEnabled(false);
    connect(redo, &QAction::triggered, this, [this] {
        if (!m_saves.saving())
            m_undoGroup.redo();
    });
    connect(&m_undoGroup, &QUndoGroup::canRedoChanged, redo, &QAction::setEnabled);
    edit->addSeparator();
    auto* revert = edit->addAction(tr("Revert to Saved"));
    revert->setObjectName(QStringLiteral("mnu_Revert"));
    revert->setShortcut(revertToSavedKey);
    connect(revert, &QAction::triggered, this, [this, tabs] {
        tabs.at(static_cast<std::size_t>(std::clamp(m_ui.tabs->currentIndex(), 0, 2)))->revertToSaved();
    });
    auto* changes = edit->addAction(tr("Show Changes"));
    changes->setObjectName(QStringLiteral("mnu_ShowChanges"));
    changes->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(changes, &QAction::triggered, this, &MainWindow::ShowChanges_Click);
    connect(m_ui.tabs, &QTabWidget::currentChanged, this, [this] {
        if (m_changes)
            followTabsInChanges();
    });
    for (RecordTab* tab : tabs) {
        const auto soon = [this] {
            if (m_changes && m_changes->isVisible())
                m_changes->refreshSoon();
        };
        connect(&tab->document(), &SaveDocument::fieldChanged, this, soon);
        connect(&tab->document(), &SaveDocument::modifiedChanged, this, soon);
    }
}

namespace {

// Keys that belong to the window wherever the focus is: a box or list of the window never takes them for itself.
// Ctrl+Tab and Ctrl+PageDown switch the tabs (a list would take Ctrl+PageDown as its own PageDown and change its
// entry), and Alt with a letter that opens no menu does nothing (a box would type the letter).
class WindowKeys final : public QObject {
public:
    using QObject::QObject;

    static bool switchesTabs(const QKeyEvent* key) {
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const bool control = modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
        return control && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                           key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride && switchesTabs(static_cast<QKeyEvent*>(event)))
            return true; // left unaccepted: the window's shortcut takes the key
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Alt with Control is AltGr on Windows, which types letters of its own.
            const bool altAlone = (key->modifiers() & Qt::AltModifier) && !(key->modifiers() & Qt::ControlModifier);
            if (altAlone && !key->text().isEmpty() && key->text().at(0).isPrint())
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Alt with a menu's letter opens the menu as F10 does, with its title current and no entry chosen yet, so that a
// screen reader names the menu before its entries (Qt's menu bar would choose the first entry at once, and only that
// entry would be read).
class MenuTitleKeys final : public QObject {
public:
    explicit MenuTitleKeys(QMenuBar* bar)
        : QObject(bar)
        , m_bar(bar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_bar && event->type() == QEvent::Shortcut) {
            const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
            for (QAction* title : m_bar->actions()) {
                if (title->menu() && title->isEnabled() && title->isVisible() &&
                    QKeySequence::mnemonic(title->text()) == key) {
                    m_bar->setActiveAction(title);
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMenuBar* m_bar;
};

} // namespace

void MainWindow::buildWindowKeys() {
    auto* keys = new WindowKeys(this);
    for (QWidget* widget : centralWidget()->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget))
            widget->installEventFilter(keys);
    const auto addKeys = [this](const QList<QKeySequence>& sequences, int step) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(sequences);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] { switchTab(step); });
    };
    addKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    addKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
             QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
            -1);
    menuBar()->installEventFilter(new MenuTitleKeys(menuBar()));
    // F10 opens the first menu, as on most desktops.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        if (!menuBar()->actions().isEmpty() && menuBar()->isEnabled())
            menuBar()->setActiveAction(menuBar()->actions().constFirst());
    });
}

void MainWindow::switchTab(int step) {
    QTabWidget* tabs = m_ui.tabs;
    if (!tabs->isEnabled() || tabs->count() < 2)
        return;
    tabs->setCurrentIndex((tabs->currentIndex() + step + tabs->count()) % tabs->count());
    // The focus goes into the page, whose name (the tab's) a screen reader says on the way in; the tab itself when
    // the page has nothing to take it.
    focusFirstControl(tabs->currentWidget());
    if (!tabs->currentWidget()->isAncestorOf(QApplication::focusWidget()))
        tabs->tabBar()->setFocus(Qt::TabFocusReason);
}

ChangesWindow* MainWindow::changesWindow() const {
    return m_changes;
}

void MainWindow::ShowChanges_Click() {
    if (!m_changes)
        m_changes = new ChangesWindow(this);
    followTabsInChanges();
    if (!m_changes->isVisible()) {
        // Beside this window, never over its menu and tabs, which stay in reach.
        const QTabBar* tabRow = m_ui.tabs->tabBar();
        m_changes->placeBeside(this, tabRow->mapTo(this, QPoint(0, tabRow->height())).y());
    }
    m_changes->show();
    m_changes->raise();
    m_changes->activateWindow();
    m_changes->focusRows(); // where the keys start: the first row, then Revert Field
}

void MainWindow::followTabsInChanges() {
    std::vector<RecordTab*> order = tabs();
    std::stable_partition(order.begin(), order.end(), [this](RecordTab* tab) {
        return tab == tabsInOrder().at(static_cast<std::size_t>(std::clamp(m_ui.tabs->currentIndex(), 0, 2)));
    });
    std::vector<ChangesWindow::Tab> followed;
    for (RecordTab* tab : order)
        followed.push_back({&tab->document(), tab->tabName(),
                            [tab](const std::vector<const Field*>& fields) { tab->revertFields(fields); }});
    m_changes->follow(followed);
}

std::array<RecordTab*, 3> MainWindow::tabsInOrder() const {
    return {m_optionTab, m_mlTab, m_legendTab};
}

QPushButton* MainWindow::currentTabButton(TabButton which) const {
    const bool save = which == TabButton::Save;
    switch (m_ui.tabs->currentIndex()) {
    case 0:
        return save ? m_ui.saveOption : nullptr;
    case 1:
        return save ? m_ui.saveML : m_ui.openML;
    default:
        return save ? m_ui.saveLegend : m_ui.openLegend;
    }
}

std::vector<QWidget*> MainWindow::pausedWhileSaving() const {
    return {centralWidget(), menuBar(), m_legendTab->relinkWindow(), m_restore.data()};
}

std::vector<QObject*> MainWindow::keptOffWhileStamping() const {
    std::vector<QObject*> commands{m_ui.saveOption, m_ui.saveML,     m_ui.saveLegend,
                                   m_ui.openML,     m_ui.openLegend, m_restore.data()};
    for (const char* name : {"mnu_Save", "mnu_Open", "mnu_Szukaj_Folderu", "mnu_Restore_Backup", "mnu_Revert"})
        if (auto* command = findChild<QAction*>(QLatin1String(name)))
            commands.push_back(command);
    return commands;
}

void MainWindow::startUp() {
    if (const QString problem = m_platform.settingsProblem(); !problem.isEmpty())
        m_platform.showMessage(this,
                               tr("Cannot use the settings file %1.\nThe stored locations are not read, "
                                  "and none is stored until it is a regular file again.")
                                   .arg(problem),
                               MessageIcon::Critical);
    m_ui.saveFolder->setText(m_platform.readSetting(Setting::SaveFolder));
    m_ui.mlPath->setText(m_platform.readSetting(Setting::LeagueSave));
    m_ui.legendPath->setText(m_platform.readSetting(Setting::LegendSave));
    m_ui.optionPath->setText(m_ui.saveFolder->text() + QDir::separator() + QStringLiteral("OPTION.bin"));
    CheckSave();
    m_optionTab->LoadOption();
    m_mlTab->LoadML();
    m_legendTab->LoadBL();
    focusFirstControl(m_ui.tabs->currentWidget());
    // A first start (no folder stored, or an empty one): once the window is up, offer the save folders found on
    // this computer.
    if (const QString folder = m_ui.saveFolder->text(); folder.isEmpty() || folder == defaultLocation())
        QMetaObject::invokeMethod(this, &MainWindow::mnu_Szukaj_Folderu_Click, Qt::QueuedConnection);
}

void MainWindow::mnu_Szukaj_Folderu_Click() {
    Funkcja_Browse();
    CheckSave();
}

void MainWindow::Funkcja_Browse() {
    if (m_saves.saving())
        return;
    // The found folders first; the desktop's picker when the player asks for it, opening in the folder chosen
    // in the list (or the save folder).
    const FolderOffer offer = m_platform.offerSaveFolders(this);
    QString folder;
    switch (offer.answer) {
    case FolderOffer::Answer::Picked:
        folder = offer.folder;
        break;
    case FolderOffer::Answer::Browse:
        folder =
            BrowseFolder(m_platform, this, QString(), offer.folder.isEmpty() ? m_ui.saveFolder->text() : offer.folder);
        break;
    case FolderOffer::Answer::Cancel:
        break;
    }
    // A cancelled choice keeps the folder the user had; nothing is stored or reopened.
    if (folder.isEmpty())
        return;
    chooseSaveFolder(folder);
}

void MainWindow::chooseSaveFolder(const QString& folder) {
    if (m_saves.saving() || !m_optionTab->settleUnsavedChanges(tr("Save them before opening another save folder?")))
        return;
    m_ui.saveFolder->setText(folder);
    m_platform.keepSetting(this, Setting::SaveFolder, folder);
    m_ui.optionPath->setText(folder + QDir::separator() + QStringLiteral("OPTION.bin"));
    m_optionTab->LoadOption();
    // A tab with no save open offers those of the new folder.
    m_mlTab->showWhetherOpen();
    m_legendTab->showWhetherOpen();
    focusFirstControl(m_ui.tabs->currentWidget());
}

void MainWindow::CheckSave() {
    m_ui.tabs->setEnabled(!m_ui.saveFolder->text().isEmpty());
}

RestoreWindow* MainWindow::restoreWindow() const {
    return m_restore;
}

void MainWindow::RestoreBackup_Click() {
    if (!m_restore) {
        m_restore = new RestoreWindow(m_platform, m_saves.locations().backupFolder, this);
        connect(m_restore, &RestoreWindow::restoreChosen, this, &MainWindow::restoreBackup);
    }
    std::vector<ListedSave> saves;
    for (auto* tab : tabs())
        if (QFileInfo(tab->location()).isFile())
            saves.push_back({tab->location(), tab->sizeNeeded(), tab->document().kind()});
    m_restore->setSaves(std::move(saves));
    m_restore->show();
    m_restore->raise();
    m_restore->activateWindow();
}

void MainWindow::restoreBackup(BackupEntry backup) {
    if (m_saves.saving())
        return;
    const QString save = QDir::toNativeSeparators(backup.save);
    const QString question = tr("Put the backup of %1 made %2 back in its place?\n\nThe save as it is now is backed up "
                                "first.")
                                 .arg(save, shownDateTimeToTheSecond(backup.madeAt));
    if (!m_platform.confirm(m_restore, question, tr("Restore")))
        return;
    RecordTab* shown = nullptr;
    for (auto* tab : tabs())
        if (QFileInfo(tab->location()).canonicalFilePath() == QFileInfo(backup.save).canonicalFilePath())
            shown = tab;
    if (shown && !shown->settleUnsavedChanges(tr("Save them before restoring a backup of it?")))
        return;
    const QString error =
        messageFor(velmora::restoreBackup(backup, m_saves.locations().backupFolder, m_saves.backups()));
    if (m_restore)
        m_restore->refresh();
    if (!error.isEmpty()) {
        m_platform.showMessage(m_restore, error, MessageIcon::Critical);
        return;
    }
    if (shown)
        shown->reload();
    m_platform.showMessage(m_restore, tr("%1 was restored from %2.").arg(save, QDir::toNativeSeparators(backup.path)),
                           MessageIcon::None);
}

InstructionWindow* MainWindow::instructionWindow() const {
    return m_instruction;
}

void MainWindow::Instruction_Click() {
    if (!m_instruction)
        m_instruction = new InstructionWindow;
    m_instruction->show();
    m_instruction->raise();
    m_instruction->activateWindow();
}

void MainWindow::Copyright_Click() {
    m_platform.showMessage(this,
                           tr("Database Velmora version %1\nCopyright (c) Kordavin Tools. "
                              "Free to use; no warranty.")
                               .arg(QLatin1String(programVersion)),
                           MessageIcon::None);
}

std::vector<RecordTab*> MainWindow::tabs() const {
    return {m_optionTab, m_mlTab, m_legendTab};
}

void MainWindow::updateUnsavedMarker() {
    if (!m_legendTab)
        return; // still building the tabs
    const auto tabList = tabs();
    setWindowModified(std::any_of(tabList.begin(), tabList.end(), [](auto* tab) { return tab->hasUnsavedChanges(); }));
    nameWindowForScreenReaders();
}

void MainWindow::nameWindowForScreenReaders() {
    // The title's mark is a bare "*", which a screen reader reads as "star": the window's name says it in words.
    const QString title = windowTitle().remove(QStringLiteral("[*]")).trimmed();
    const QString name = isWindowModified() ? tr("%1 (unsaved)").arg(title) : title;
    if (accessibleName() != name)
        setAccessibleName(name);
}

bool MainWindow::settleUnsavedChangesBeforeClosing() {
    std::vector<RecordTab*> unsaved;
    QString list;
    for (auto* tab : tabs()) {
        if (tab->hasUnsavedChanges()) {
            unsaved.push_back(tab);
            list += tr("\n    %1 tab: %2\n        (%3)")
                        .arg(tab->tabName(), QDir::toNativeSeparators(tab->location()), tab->changedFieldsText());
        }
    }
    if (unsaved.empty())
        return true;
    const QString question = tr("Unsaved changes:%1\n\nSave them before closing?").arg(list);
    switch (m_platform.askToSave(this, question)) {
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        return false;
    case SaveAnswer::Save:
        break;
    }
    // In tab order; the first Save that fails keeps the window open with the rest unsaved.
    const QScopedValueRollback closing(m_savingBeforeClose, true);
    return std::all_of(unsaved.begin(), unsaved.end(), [](auto* tab) { return tab->save(); });
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && m_legendTab && isActiveWindow() && !m_saves.saving())
        for (RecordTab* tab : tabs())
            tab->checkOutsideChanges();
    QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A Save is never cut off: the window closes once it is done. A close asked for while the Saves before
    // closing run is the one already under way.
    if (m_saves.closeAfterSave() || m_savingBeforeClose || !settleUnsavedChangesBeforeClosing()) {
        event->ignore();
        return;
    }
    // Closing the main window ends the program, whatever secondary window is still open.
    if (auto* relink = m_legendTab->relinkWindow())
        relink->close();
    if (m_instruction)
        m_instruction->close();
    if (m_restore)
        m_restore->close();
    event->accept();
}

} // namespace velmora
