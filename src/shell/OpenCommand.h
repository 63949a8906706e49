#pragma once

#include "checksum/SaveIdentity.h"
#include "shell/MainControls.h"

#include <QString>
#include <filesystem>
#include <functional>

namespace velmora {

class MainWindow;

// What opening and loading a Master League or a Become a Legend save differ in: one row per kind.
struct OpenCommand {
    QString title;
    QString filter; // "description|pattern|..." pairs
    QLineEdit* MainControls::*locationBox;
    QString settingKey;
    QString missingMessage;
    QString kind; // "Master League save", for messages
    std::function<bool(const std::filesystem::path&)> exists;
    std::function<bool(const ByteStore&)> load;
    std::uint64_t sizeNeeded;
    SaveIdentity* loadedFile; // what the tab's Save may write into
    void (MainWindow::*showTab)();
};

// An open command over `record`'s File_Exists and Wczytaj.
template <class Record>
OpenCommand openCommandFor(Record& record, SaveIdentity& loadedFile, QString title, QString filter,
                           QLineEdit* MainControls::*locationBox, QString settingKey, QString missingMessage,
                           QString kind, void (MainWindow::*showTab)()) {
    return {std::move(title),
            std::move(filter),
            locationBox,
            std::move(settingKey),
            std::move(missingMessage),
            std::move(kind),
            [&record](const std::filesystem::path& path) { return record.File_Exists(path); },
            [&record](const ByteStore& bytes) { return record.Wczytaj(bytes); },
            record.fileSizeNeeded(),
            &loadedFile,
            showTab};
}

} // namespace velmora
