#pragma once

#include "checksum/BackupStore.h"
#include "checksum/SaveIdentity.h"
#include "checksum/SaveLocations.h"
#include "legend/Baza_BL.h"
#include "masterleague/Baza_ML.h"
#include "option/Baza_Option.h"
#include "shell/FieldSweep.h"
#include "shell/MainControls.h"

#include <QComboBox>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>

class QCheckBox;
class QMimeData;
class QLineEdit;

namespace velmora {

class Platform;
struct OpenCommand;
class InstructionWindow;
class RelinkWindow;
class SaveProgress;
struct SaveKind;

// frmMain: the three editing tabs over one record of each kind. Every editable value lives in one element
// of the `txt` array; any change of any element runs the field sweep into the records.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs start-up: lists, stored locations, tab state, the three loads.
    explicit MainWindow(Platform& platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    [[nodiscard]] QLineEdit* txt(int index) const { return m_ui.txt[static_cast<std::size_t>(index)]; }
    [[nodiscard]] const MainControls& ui() const { return m_ui; }
    // Any control by its object name, as users' tools see it (tests use this; handlers use ui()).
    template <class Widget> [[nodiscard]] Widget* control(const char* name) const {
        return qobject_cast<Widget*>(m_controls.value(QString::fromLatin1(name)));
    }
    [[nodiscard]] QLineEdit* lineEdit(const char* name) const;
    [[nodiscard]] QComboBox* comboBox(const char* name) const;
    [[nodiscard]] QCheckBox* checkBox(const char* name) const;

    [[nodiscard]] Baza_Option& optionRecord() { return m_option; }
    [[nodiscard]] Baza_ML& mlRecord() { return m_ml; }
    [[nodiscard]] Baza_BL& legendRecord() { return m_legend; }
    [[nodiscard]] Platform& platform() { return m_platform; }
    [[nodiscard]] NumberFormat numberFormat() const;
    [[nodiscard]] const SaveLocations& saveLocations() const { return m_saveLocations; }
    void setSaveLocations(const SaveLocations& locations) { m_saveLocations = locations; }
    [[nodiscard]] RelinkWindow* relinkWindow() const;
    [[nodiscard]] InstructionWindow* instructionWindow() const;

    // Start-up and menu procedures.
    void Funkcja_Browse();
    void CheckSave();
    void mnu_Szukaj_Folderu_Click();
    void Instruction_Click();
    void Copyright_Click();
    void cmd_Relink_Click();
    // Chooses `folder` as the save folder, as "Browse Folder" does after the picker.
    void chooseSaveFolder(const QString& folder);

    // The OPTION tab.
    void LoadOption();
    void ShowOption();
    // The Master League tab.
    void cmd_OpenML_Click();
    void LoadML();
    void ShowML();
    // The Become a Legend tab.
    void cmd_OpenBall_Click();
    void LoadBL();
    void ShowBL();
    void cmd_AcceptName_Click();
    // The three Save commands. While one runs the window waits for it: no other Save, open or close starts.
    [[nodiscard]] bool saving() const { return m_saveInProgress != nullptr; }
    void Zapisz_and_CRC_Click();
    void cmd_SaveML_Click();
    void cmd_SaveBL_Click();

    // Opens a Master League or Become a Legend save through the file picker, or at a given path.
    void openSaveFile(const OpenCommand& command);
    void openSaveFileAt(const OpenCommand& command, const QString& path);
    // Loads the save named in the command's location box and shows it on its tab.
    void loadSaveFile(const OpenCommand& command);
    [[nodiscard]] OpenCommand openMLCommand();
    [[nodiscard]] OpenCommand openBLCommand();

    // Runs the field sweep over the current texts of all boxes.
    void sweep();
    // Sets a box from the program (its change runs the sweep like typing does).
    void setTxt(int index, const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    // A dropped folder is chosen as the save folder; a file dropped on the Master League or Become a Legend
    // tab is opened there.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildWindow();
    void buildMenu();
    void connectControls();
    void connectOptionTab();
    void connectMLTab();
    // A list's rule runs on every change of its text and on every choice of an entry.
    template <class Handler> void onListChange(QComboBox* combo, Handler handler) {
        const auto unlessFilling = [this, handler] {
            if (!m_filling)
                handler();
        };
        connect(combo, &QComboBox::currentTextChanged, this, unlessFilling);
        connect(combo, &QComboBox::activated, this, unlessFilling);
    }
    void startUp();
    void acceptFileDrops();
    bool handleDrop(QWidget* target, const QMimeData* data, bool perform);
    // Shows a tab's boxes, then its lists and check boxes (`showControls`), from the record. While they change
    // nothing is swept and no list or check box rule runs, so no box still holding an earlier file's text can
    // reach the record; one sweep at the end applies the edit rules to the loaded values.
    void fillTab(TxtRange boxes, const std::function<void()>& showControls = {});
    QString savePath(const QString& fileName) const;
    void runSave(const SaveKind& kind, const QString& path);
    // Reads the file at `path` once: `load` takes the record's values from those bytes and `identity`, which the
    // tab's Save checks, is taken from the same bytes. Warns when the file is shorter than its kind. False,
    // with record and identity unchanged, when the file cannot be read.
    bool loadFile(const QString& path, const std::function<bool(const ByteStore&)>& load, SaveIdentity& identity,
                  std::uint64_t sizeNeeded, const QString& kind);

    Platform& m_platform;
    Baza_Option m_option;
    Baza_ML m_ml;
    Baza_BL m_legend;
    Records m_records{m_option, m_ml, m_legend};
    QHash<QString, QWidget*> m_controls;
    MainControls m_ui;
    SaveLocations m_saveLocations = SaveLocations::defaults();
    BackupStore m_backups;
    SaveIdentity m_optionFile;
    SaveIdentity m_mlFile;
    SaveIdentity m_legendFile;
    QPointer<InstructionWindow> m_instruction;
    QPointer<RelinkWindow> m_relink;
    bool m_filling = false;
    SaveProgress* m_saveInProgress = nullptr;
    bool m_closeAfterSave = false;
};

} // namespace velmora
