#pragma once

#include "core/legend/Baza_BL.h"
#include "core/masterleague/Baza_ML.h"
#include "core/option/Baza_Option.h"
#include "gui/SaveRunner.h"
#include "gui/widgets/MainControls.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QUndoGroup>
#include <array>

class QMenu;
class QMimeData;
class QPushButton;

namespace velmora {

class InstructionWindow;
class ChangesWindow;
class LegendTab;
class MLTab;
class OptionTab;
class Platform;
class RecordTab;
class RestoreWindow;
struct BackupEntry;
class TxtBoxes;

// frmMain: the three editing tabs over one record of each kind, the save folder, the menu. The window only
// composes: each tab wires its own controls, loads, shows and saves its file; every editable value lives in
// one of the `txt` boxes, whose changes go to the open save of their tab.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs start-up: lists, stored locations, tab state, the three loads.
    explicit MainWindow(Platform& platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    [[nodiscard]] const MainControls& ui() const { return m_ui; }
    // Any control by its object name, as users' tools see it (tests use this; the tabs use ui()).
    template <class Widget> [[nodiscard]] Widget* control(const char* name) const {
        return qobject_cast<Widget*>(m_controls.value(QString::fromLatin1(name)));
    }
    [[nodiscard]] TxtBoxes& boxes() const { return *m_boxes; }
    [[nodiscard]] QLineEdit* txt(int index) const { return m_ui.txt[static_cast<std::size_t>(index)]; }

    [[nodiscard]] Baza_Option& optionRecord() { return m_option; }
    [[nodiscard]] Baza_ML& mlRecord() { return m_ml; }
    [[nodiscard]] Baza_BL& legendRecord() { return m_legend; }
    [[nodiscard]] OptionTab& optionTab() const { return *m_optionTab; }
    [[nodiscard]] MLTab& mlTab() const { return *m_mlTab; }
    [[nodiscard]] LegendTab& legendTab() const { return *m_legendTab; }
    [[nodiscard]] SaveRunner& saves() { return m_saves; }
    [[nodiscard]] InstructionWindow* instructionWindow() const;
    [[nodiscard]] RestoreWindow* restoreWindow() const;
    // The changes view, once Show Changes opened it.
    [[nodiscard]] ChangesWindow* changesWindow() const;
    // "Show Changes": the unsaved changes of every tab, the tab in front first, in a window that stays open beside
    // this one.
    void ShowChanges_Click();

    // Start-up and menu procedures.
    void Funkcja_Browse();
    void CheckSave();
    void mnu_Szukaj_Folderu_Click();
    void Instruction_Click();
    void Copyright_Click();
    // "Restore Backup...": the backups of the three saves, any one of which can be put back.
    void RestoreBackup_Click();
    // Asks, backs the save up as it is now, puts `backup` in its place and reloads the tab that shows it.
    void restoreBackup(BackupEntry backup); // a copy: the list it comes from is made anew meanwhile
    // Chooses `folder` as the save folder, as "Browse Folder" does after the picker, and opens its option file.
    void chooseSaveFolder(const QString& folder);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Back in front, the window looks whether another program changed an open save meanwhile: file-system
    // watchers miss changes on some file systems and under Wine.
    void changeEvent(QEvent* event) override;
    // A dropped folder is chosen as the save folder; a file dropped on the Master League or Become a Legend
    // tab is opened there.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildWindow();
    void buildMenu();
    void buildEditMenu();
    void buildLanguageMenu(QMenu* menu);
    // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown and Ctrl+PageUp switch the tabs from any control; F10 opens the menu.
    void buildWindowKeys();
    // The next tab (`step` 1) or the one before (-1), round; the focus goes to the first control of its page.
    void switchTab(int step);
    // The window's accessible name: the title, with its unsaved mark in words.
    void nameWindowForScreenReaders();
    // The three tabs as the tab control orders them (null while the window is being built).
    [[nodiscard]] std::array<RecordTab*, 3> tabsInOrder() const;
    enum class TabButton { Open, Save };
    // The Open or Save button of the tab in front; the OPTION tab has no Open button (its folder opens it).
    [[nodiscard]] QPushButton* currentTabButton(TabButton which) const;
    void startUp();
    void acceptFileDrops();
    bool handleDrop(QWidget* target, const QMimeData* data, bool perform);
    // The widgets that a running Save makes unavailable.
    std::vector<QWidget*> pausedWhileSaving() const;
    // What stays off after a Save's confirmation while its later stamping runs go: saving and opening.
    std::vector<QObject*> keptOffWhileStamping() const;
    // The three tabs in their order.
    std::vector<RecordTab*> tabs() const;
    // The title's modified marker follows whether any tab has unsaved changes.
    void updateUnsavedMarker();
    // Asks once about every tab with unsaved changes: true when the window may close.
    bool settleUnsavedChangesBeforeClosing();

    Platform& m_platform;
    Baza_Option m_option;
    Baza_ML m_ml;
    Baza_BL m_legend;
    QHash<QString, QWidget*> m_controls;
    MainControls m_ui;
    SaveRunner m_saves;
    TxtBoxes* m_boxes = nullptr;
    OptionTab* m_optionTab = nullptr;
    QUndoGroup m_undoGroup;
    QAction* m_editMenuPlace = nullptr; // where the Edit menu goes, once the tabs exist
    MLTab* m_mlTab = nullptr;
    LegendTab* m_legendTab = nullptr;
    QPointer<InstructionWindow> m_instruction;
    QPointer<RestoreWindow> m_restore;
    QPointer<ChangesWindow> m_changes;
    // The changes view shows every tab's changes, the tab in front first.
    void followTabsInChanges();
    bool m_savingBeforeClose = false;
};

} // namespace velmora
