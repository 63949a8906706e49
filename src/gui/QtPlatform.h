#pragma once

#include "gui/desktop/Platform.h"
#include "save/StoredSettings.h"

#include <memory>

class QMessageBox;

namespace velmora {

// The real desktop: Qt's dialogs and message boxes, QSettings.
class QtPlatform final : public Platform {
public:
    QString chooseOpenFile(QWidget* owner, const QString& title, const QString& filter,
                           const QString& startIn) override;
    QString chooseSaveFile(QWidget* owner, const QString& title, const QString& filter, const QString& suggested,
                           const QString& startIn) override;
    QString chooseFolder(QWidget* owner, const QString& title, const QString& startIn) override;
    FolderOffer offerSaveFolders(QWidget* owner) override;
    void showMessage(QWidget* owner, const QString& text, MessageIcon icon) override;
    void showConfirmation(QWidget* owner, const QString& text, const QString& detail) override;
    SaveAnswer askToSave(QWidget* owner, const QString& text) override;
    bool confirm(QWidget* owner, const QString& text, const QString& action) override;
    bool showFolder(const QString& folder) override;
    QString settingsProblem() override;
    QString readSetting(Setting setting) override;
    Result<QString> changeSetting(Setting setting, const SettingChange& change) override;
};

// The question askToSave() shows: Save, Discard and Cancel, Save the default, Escape the Cancel.
std::unique_ptr<QMessageBox> saveQuestionBox(QWidget* owner, const QString& text);

// Caption of every message box.
QString applicationTitle();

} // namespace velmora
