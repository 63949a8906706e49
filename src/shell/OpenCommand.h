#pragma once

#include "shell/MainControls.h"

#include <QString>
#include <filesystem>
#include <functional>

namespace velmora {

class MainWindow;

// What the Master League and Become a Legend open commands differ in.
struct OpenCommand {
    QString title;
    QString filter; // "description|pattern|..." pairs
    QLineEdit* MainControls::*locationBox;
    QString settingKey;
    QString missingMessage;
    std::function<bool(const std::filesystem::path&)> exists;
    std::function<bool(const std::filesystem::path&)> load;
    void (MainWindow::*loadTab)();
};

// An open command over `record`'s File_Exists and Wczytaj.
template <class Record>
OpenCommand openCommandFor(Record& record, QString title, QString filter, QLineEdit* MainControls::*locationBox,
                           QString settingKey, QString missingMessage, void (MainWindow::*loadTab)()) {
    return {std::move(title),
            std::move(filter),
            locationBox,
            std::move(settingKey),
            std::move(missingMessage),
            [&record](const std::filesystem::path& path) { return record.File_Exists(path); },
            [&record](const std::filesystem::path& path) { return record.Wczytaj(path); },
            loadTab};
}

} // namespace velmora
