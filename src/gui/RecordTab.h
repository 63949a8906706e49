#pragma once

#include "gui/EditHistory.h"
#include "gui/widgets/MainControls.h"
#include "gui/widgets/NoFilePanel.h"
#include "gui/widgets/OutsideChangeBar.h"
#include "save/OutsideChanges.h"
#include "save/SaveDocument.h"
#include "save/cards/RecordCard.h"

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace velmora {

class Platform;
class SaveRunner;
class TxtBoxes;

// What every tab works with besides its record: the window (the owner of its messages), the platform, the
// window's controls, the txt boxes and the Save; `recordChanged` is called whenever a tab's document went from
// saved to modified or back, and after every load and Save.
struct TabServices {
    QWidget* window;
    Platform& platform;
    const MainControls& ui;
    TxtBoxes& boxes;
    SaveRunner& saves;
    std::function<void()> recordChanged;
};

// What the three tabs differ in on the window, beside their kind's row (SaveKindRow): one row per tab.
struct RecordTabRow {
    QString tabName; // the tab's caption, for questions
    QLineEdit* MainControls::*locationBox;
    QPushButton* MainControls::*saveButton;
    // Only for a save the user opens through the picker; the option file follows the save folder instead.
    QPushButton* MainControls::*openButton = nullptr;
    QString openTitle = {};      // "Open ML"
    QString openFilter = {};     // "description|pattern|..." pairs
    QString missingMessage = {}; // when the chosen file does not exist
    // What the tab shows while none of its files is open, and how the saves of its kind begin ("ML").
    NoFilePanel::Texts noFile = {};
    QString savePrefix = {};
};

// `path` as a question shows it on a line of its own: native separators, the drive kept with the rest.
QString pathOnItsLine(const QString& path);

// A tab over one save file and its record: loads the file named in the tab's location box and shows it,
// opens another file, and saves the record into the file it was loaded from.
class RecordTab : public QObject {
public:
    // Names `path` in the location box, stores it, and loads it; a missing file gets the row's message.
    // Unsaved changes of the tab are asked about first, and a Cancel leaves everything as it was.
    void openAt(const QString& path);
    [[nodiscard]] QString location() const;
    // Where the tab's pickers open.
    [[nodiscard]] QString pickerFolder() const;
    [[nodiscard]] const QString& tabName() const { return m_row.tabName; }
    // The least size of a save of the tab's kind.
    [[nodiscard]] std::uint64_t sizeNeeded() const { return m_document.sizeNeeded(); }

    // Whether the record differs from what the tab showed of its file after the last load or Save. Edit rules
    // that changed a loaded value while the tab was filled (a cap, say) count as part of the load.
    [[nodiscard]] bool hasUnsavedChanges() const { return m_document.isModified(); }
    // When the tab has unsaved changes, asks whether to save them first, in the words of `saveThemBefore` (a whole
    // question: "Save them before opening another file?"): true when the caller may go on (saved, or discarded),
    // false on Cancel or when the Save failed.
    bool settleUnsavedChanges(const QString& saveThemBefore);
    // The tab's Save: true when its file holds the record afterwards.
    bool save();
    // Loads the tab's file again, as it is on disk now (a restored backup, say): what it holds is taken as the
    // tab's file from here. False, with the record unchanged, when it cannot be read.
    bool reload() {
        m_savedVersion.clear();
        return load();
    }
    // Reloads the tab's file, after asking about unsaved changes; a Cancel changes nothing.
    void revertToSaved();
    // While no file of the tab's kind is open, the tab says so in place of its values and offers the saves of
    // its kind in the save folder; once one is open, its values. Called after every load and when the save
    // folder changes.
    void showWhetherOpen();
    // The focus on the tab's first box, where typing and a screen reader start.
    void focusFirstBox();
    // The panel shown while no file is open; null for the option file's tab.
    [[nodiscard]] NoFilePanel* noFilePanel() const { return m_noFile; }

    // Puts the values as saved back into `fields`, as one step of the history (the changes view's Revert Field).
    void revertFields(const std::vector<const Field*>& fields);
    // The changed fields by their captions, up to five, then how many more: "Attack, Defence and 3 more".
    [[nodiscard]] QString changedFieldsText() const;

    // Looks whether another program changed the tab's file (the window became active again).
    void checkOutsideChanges() { m_outside.check(); }
    // What the line across the top of the tab says now; empty while it is not shown.
    [[nodiscard]] QString outsideChangeLine() const;

    // The tab's edits, for Undo and Redo.
    [[nodiscard]] QUndoStack* undoStack() { return m_history.stack(); }
    // The open save of the tab, through which every edit goes.
    [[nodiscard]] const SaveDocument& document() const { return m_document; }

    // Writes the record's values, as the tab shows them, into a card file the user chooses.
    void exportCard();
    // Reads a card file the user chooses and puts each value into its box, so that the edit rules apply;
    // nothing reaches the save before its Save. A card that cannot be used changes nothing.
    void importCard();

protected:
    RecordTab(const TabServices& services, RecordKind kind, RecordTabRow row);

    // Reads the file named in the location box once and shows it: the record's values and the identity the
    // Save checks come from the same bytes. Warns when the file is shorter than its kind. False, with the
    // record unchanged, when the file cannot be read.
    bool load();
    // Fills the tab's boxes from the record, then its lists and check boxes (showControls()); then each box's
    // text goes to the record once, so that the edit rules apply to the values shown.
    void show();
    // The picker, then openAt(); a cancelled picker changes nothing.
    void open();
    virtual void showControls() {}
    // The record changed other than through a box (the legend's name).
    void recordChanged() const;
    // A card's name, for the tab that has one.
    virtual void takeCardName(const QString& /*name*/) {}

    TabServices m_services;

private:
    bool loadFile();
    // A field changed other than through its box (an undo, say): its box, and the lists and check boxes that
    // follow the boxes, show it. A box whose text already stands for the value keeps it.
    void showField(const Field& field);
    [[nodiscard]] QString shownText(const Field& field) const;
    // Tells of an outside change in the line across the tab, and offers what fits: a tab without edits
    // reloads; one with edits offers Reload and Keep My Changes; a file replaced after this tab's Save offers
    // its version back.
    void tellOutsideChange(const DiskState& state);
    // Reloads after the usual question about unsaved changes; a Cancel changes nothing.
    void reloadFromOutside();
    // Carries the tab's edits over to the file as it is now; false when the file cannot be read.
    bool keepMyChanges();
    // Puts the version this tab saved back in place of what another program wrote there (backed up first).
    void putMyVersionBack();
    // A Save into a file another program changed since it was opened: asks to carry the edits over first.
    // False on Cancel, or when the file cannot be read.
    bool carryOverBeforeSave();
    // Warns in the line across the tab when a game may be running in the save's Wine prefix.
    void warnOfRunningGame();
    [[nodiscard]] QString shownName() const;
    // Says `text` in the line across the tab, with the file's whole path as its tool tip.
    void tell(const QString& text, const std::vector<OutsideChangeBar::Action>& actions = {});

    // "The Master League tab has unsaved changes to", the file on a line of its own, then `ask`.
    [[nodiscard]] QString unsavedChangesQuestion(const QString& ask) const;

    RecordTabRow m_row;

protected:
    SaveDocument m_document;

private:
    NoFilePanel* m_noFile = nullptr;

protected:
    EditHistory m_history{m_document, this};

private:
    OutsideChanges m_outside{m_document};
    OutsideChangeBar* m_bar = nullptr;
    QByteArray m_savedVersion; // what this tab's last Save wrote, for as long as the file holds it or may again
};

} // namespace velmora
