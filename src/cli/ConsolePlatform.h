#pragma once

#include "save/Platform.h"

namespace velmora::cli {

// The desktop of a command line: messages go to standard output (confirmations) or standard error
// (failures), and nothing is ever asked.
class ConsolePlatform final : public Platform {
public:
    QString chooseOpenFile(QWidget*, const QString&, const QString&) override { return {}; }
    QString chooseSaveFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(QWidget*, const QString&) override { return {}; }
    void showMessage(QWidget* owner, const QString& text, MessageIcon icon) override;
    SaveAnswer askToSave(QWidget*, const QString&) override { return SaveAnswer::Cancel; }
    bool confirm(QWidget*, const QString&, const QString&) override { return false; }
    bool showFolder(const QString&) override { return false; }
    QString readSetting(const QString&, const QString& fallback) override { return fallback; }
    void writeSetting(const QString&, const QString&) override {}
};

} // namespace velmora::cli
