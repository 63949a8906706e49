#pragma once

#include <QString>
#include <filesystem>
#include <functional>

namespace velmora {

class MainWindow;

// What the Master League and Become a Legend open commands differ in.
struct OpenCommand {
    QString title;
    QString filter; // "description|pattern|..." pairs
    const char* locationBox;
    QString settingKey;
    QString missingMessage;
    std::function<bool(const std::filesystem::path&)> exists;
    std::function<bool(const std::filesystem::path&)> load;
    void (MainWindow::*loadTab)();
};

} // namespace velmora
