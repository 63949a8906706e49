#pragma once

#include "checksum/SaveIdentity.h"
#include "common/MainControls.h"
#include "record/ByteStore.h"

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>

class QWidget;

namespace velmora {

class Platform;
class SaveRunner;
class TxtBoxes;
struct SaveKind;

// What every tab works with besides its record: the window (the owner of its messages), the platform, the
// window's controls, the txt boxes and the Save.
struct TabServices {
    QWidget* window;
    Platform& platform;
    const MainControls& ui;
    TxtBoxes& boxes;
    SaveRunner& saves;
};

// What the three tabs differ in: one row per kind of save.
struct RecordTabRow {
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
    void openAt(const QString& path);
    [[nodiscard]] QString location() const;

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
    void save();
    virtual void showControls() {}

    TabServices m_services;

private:
    struct RecordAccess {
        std::function<bool(const ByteStore&)> load;
        std::function<void(const std::filesystem::path&)> write;
        std::function<bool()> loaded;
        std::uint64_t sizeNeeded;
    };
    template <class Record> static RecordAccess accessTo(Record& record) {
        return {[&record](const ByteStore& bytes) { return record.Wczytaj(bytes); },
                [&record](const std::filesystem::path& path) { record.Zapisz(path); },
                [&record] { return record.Loaded(); }, record.fileSizeNeeded()};
    }
    RecordTab(const TabServices& services, RecordTabRow row, RecordAccess record);

    RecordTabRow m_row;
    RecordAccess m_record;
    SaveIdentity m_loadedFile; // the file the Save may write into
};

} // namespace velmora
