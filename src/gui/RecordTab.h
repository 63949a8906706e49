#pragma once

#include "core/record/ByteStore.h"
#include "gui/widgets/MainControls.h"
#include "save/SaveIdentity.h"
#include "save/cards/RecordCard.h"

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

class QWidget;

namespace velmora {

class Platform;
class SaveRunner;
class TxtBoxes;

// What every tab works with besides its record: the window (the owner of its messages), the platform, the
// window's controls, the txt boxes and the Save; `recordChanged` is called whenever a record may have changed.
struct TabServices {
    QWidget* window;
    Platform& platform;
    const MainControls& ui;
    TxtBoxes& boxes;
    SaveRunner& saves;
    std::function<void()> recordChanged;
};

// What the three tabs differ in: one row per kind of save.
struct RecordTabRow {
    QString tabName;      // the tab's caption, for questions
    CardKind cardKind;    // the card its values travel in
    QString kind;         // "Master League save", for messages
    QString workFileName; // the checksum tool's work file: Data.bin, ML.bin or BL.bin
    QString confirmation; // "Save ML.bin", after the first stamping run
    TxtRange boxes;       // the boxes that show the record
    QLineEdit* MainControls::*locationBox;
    QPushButton* MainControls::*saveButton;
    // Only for a save the user opens through the picker; the option file follows the save folder instead.
    QPushButton* MainControls::*openButton = nullptr;
    QString openTitle = {};      // "Open ML"
    QString openFilter = {};     // "description|pattern|..." pairs
    QString settingKey = {};     // where the chosen path is stored
    QString missingMessage = {}; // when the chosen file does not exist
};

// A tab over one save file and its record: loads the file named in the tab's location box and shows it,
// opens another file, and saves the record into the file it was loaded from.
class RecordTab : public QObject {
public:
    // Names `path` in the location box, stores it, and loads it; a missing file gets the row's message.
    // Unsaved changes of the tab are asked about first, and a Cancel leaves everything as it was.
    void openAt(const QString& path);
    [[nodiscard]] QString location() const;
    [[nodiscard]] const QString& tabName() const { return m_row.tabName; }
    // The least size of a save of the tab's kind.
    [[nodiscard]] std::uint64_t sizeNeeded() const { return m_record.sizeNeeded; }

    // Whether the record differs from what the tab showed of its file after the last load or Save. Edit rules
    // that changed a loaded value while the tab was filled (a cap, say) count as part of the load.
    [[nodiscard]] bool hasUnsavedChanges() const { return m_record.changed(); }
    // When the tab has unsaved changes, asks whether to save them before `what` ("opening another file"): true
    // when the caller may go on (saved, or discarded), false on Cancel or when the Save failed.
    bool settleUnsavedChanges(const QString& what);
    // The tab's Save: true when its file holds the record afterwards.
    bool save();
    // Loads the tab's file again, as it is on disk now. False, with the record unchanged, when it cannot be read.
    bool reload() { return load(); }

    // Writes the record's values, as the tab shows them, into a card file the user chooses.
    void exportCard();
    // Reads a card file the user chooses and puts each value into its box, so that the edit rules apply;
    // nothing reaches the save before its Save. A card that cannot be used changes nothing.
    void importCard();

protected:
    template <class Record>
    RecordTab(const TabServices& services, Record& record, RecordTabRow row)
        : RecordTab(services, std::move(row), accessTo(record)) {}

    // Reads the file named in the location box once and shows it: the record's values and the identity the
    // Save checks come from the same bytes. Warns when the file is shorter than its kind. False, with the
    // record unchanged, when the file cannot be read.
    bool load();
    // Fills the tab's boxes from the record, then its lists and check boxes (showControls()).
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
    struct RecordAccess {
        // A load goes into a copy first; the record takes it over only once the whole file has been read
        // consistently, so an open that fails leaves the record as the tab shows it.
        std::function<bool(const ByteStore&)> load;
        std::function<void()> adoptLoaded;
        std::function<void(const std::filesystem::path&)> write;
        std::function<bool()> loaded;
        std::uint64_t sizeNeeded;
        std::function<void()> remember; // the values now are what the file holds
        std::function<bool()> changed;  // the values differ from those remembered
    };
    template <class Record> static RecordAccess accessTo(Record& record) {
        auto remembered = std::make_shared<typename Record::ValueSet>();
        auto loading = std::make_shared<Record>();
        return {[loading](const ByteStore& bytes) { return loading->Wczytaj(bytes); },
                [&record, loading] { record = *loading; },
                [&record](const std::filesystem::path& path) { record.Zapisz(path); },
                [&record] { return record.Loaded(); },
                record.fileSizeNeeded(),
                [&record, remembered] { *remembered = record.values(); },
                [&record, remembered] { return record.Loaded() && !(record.values() == *remembered); }};
    }
    RecordTab(const TabServices& services, RecordTabRow row, RecordAccess record);

    RecordTabRow m_row;
    RecordAccess m_record;
    SaveIdentity m_loadedFile; // the file the Save may write into
};

} // namespace velmora
