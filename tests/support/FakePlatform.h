#pragma once

#include "RecordingToolRunner.h"
#include "gui/desktop/Platform.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

namespace velmora::test {

// A scripted desktop: dialogs answer from queues, messages and settings are recorded; and the checksum tool's
// runner, which runs it for real unless a test scripts it.
class FakePlatform final : public Platform, public RecordingToolRunner {
public:
    struct Message {
        QString text;
        MessageIcon icon;
        QString detail = {}; // what a confirmation tells assistive technology
    };

    QStringList fileAnswers;     // "" stands for Cancel
    QStringList folderAnswers;   // "" stands for Cancel
    QStringList saveFileAnswers; // "" stands for Cancel
    QStringList dialogTitles;
    QStringList dialogFilters;
    QStringList dialogStartFolders;  // where each picker opened
    QList<FolderOffer> folderOffers; // none left stands for Cancel
    int foldersOffered = 0;
    QList<Message> messages;
    std::function<void(const Message&)> onMessage;
    QList<SaveAnswer> saveAnswers; // none left stands for Cancel
    QList<bool> confirmAnswers;    // none left stands for Cancel
    QStringList questions;         // every question asked, in order
    QStringList shownFolders;
    QHash<QString, QString> settings;       // by the names the store keeps them under ("Velmora", ...)
    std::optional<Problem> settingsFailure; // when set, every change of a setting fails with it

    QString chooseOpenFile(QWidget*, const QString& title, const QString& filter, const QString& startIn) override {
        dialogTitles << title;
        dialogStartFolders << startIn;
        dialogFilters << filter;
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    QString chooseSaveFile(QWidget*, const QString& title, const QString& filter, const QString&,
                           const QString& startIn) override {
        dialogTitles << title;
        dialogStartFolders << startIn;
        dialogFilters << filter;
        return saveFileAnswers.isEmpty() ? QString() : saveFileAnswers.takeFirst();
    }
    QString chooseFolder(QWidget*, const QString& title, const QString& startIn) override {
        dialogTitles << title;
        dialogStartFolders << startIn;
        return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
    }
    FolderOffer offerSaveFolders(QWidget*) override {
        ++foldersOffered;
        return folderOffers.isEmpty() ? FolderOffer{} : folderOffers.takeFirst();
    }
    void showMessage(QWidget*, const QString& text, MessageIcon icon) override {
        messages.append({text, icon});
        if (onMessage)
            onMessage(messages.last());
    }
    void showConfirmation(QWidget*, const QString& text, const QString& detail) override {
        messages.append({text, MessageIcon::None, detail});
        if (onMessage)
            onMessage(messages.last());
    }
    SaveAnswer askToSave(QWidget*, const QString& text) override {
        questions << text;
        return saveAnswers.isEmpty() ? SaveAnswer::Cancel : saveAnswers.takeFirst();
    }
    bool confirm(QWidget*, const QString& text, const QString&) override {
        questions << text;
        return !confirmAnswers.isEmpty() && confirmAnswers.takeFirst();
    }
    bool showFolder(const QString& folder) override {
        shownFolders << folder;
        return true;
    }
    QString readSetting(Setting setting) override {
        return settings.value(settingKey(setting), settingFallback(setting));
    }
    Result<QString> changeSetting(Setting setting, const SettingChange& change) override {
        if (settingsFailure)
            return *settingsFailure;
        if (const auto changed = change(readSetting(setting)))
            settings.insert(settingKey(setting), *changed);
        return readSetting(setting);
    }

    // The player passes over the found folders to the desktop's folder picker, and answers it with `folder`.
    void browseTo(const QString& folder) {
        folderOffers << FolderOffer{FolderOffer::Answer::Browse, {}};
        folderAnswers << folder;
    }

    [[nodiscard]] QStringList messageTexts() const {
        QStringList texts;
        for (const auto& message : messages)
            texts << message.text;
        return texts;
    }
};

} // namespace velmora::test
