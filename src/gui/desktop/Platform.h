#pragma once

#include "save/StoredSettings.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace velmora {

enum class MessageIcon { None, Critical };

// The answer to "save the unsaved changes first?".
enum class SaveAnswer { Save, Discard, Cancel };

// What the player did with the save folders found on this computer: picked one, asked to browse for another
// (starting where `folder` says, the one chosen in the list or the best found), or cancelled.
struct FolderOffer {
    enum class Answer { Picked, Browse, Cancel };
    Answer answer = Answer::Cancel;
    QString folder;
};

// What the windows need from the desktop: dialogs, message boxes and the settings store. Windows take it in
// their constructor; tests hand in a scripted fake.
class Platform {
public:
    virtual ~Platform() = default;

    // The chosen file's path, or empty text when the user cancelled. `filter` uses Qt's ";;" syntax. Each picker
    // opens in `startIn` (the save folder, say) where that is a folder, not in the working folder.
    virtual QString chooseOpenFile(QWidget* owner, const QString& title, const QString& filter,
                                   const QString& startIn) = 0;
    // The path to write a new file to, or empty text when the user cancelled; the dialog asks before an
    // existing file is replaced. `suggested` is the name it starts with.
    virtual QString chooseSaveFile(QWidget* owner, const QString& title, const QString& filter,
                                   const QString& suggested, const QString& startIn) = 0;
    // The chosen folder's path, or empty text when the user cancelled.
    virtual QString chooseFolder(QWidget* owner, const QString& title, const QString& startIn) = 0;
    // Shows the save folders found on this computer (looked for off the window's thread, so the window stays
    // responsive while a slow disk is searched) and lets the player pick one, browse, or cancel. Nothing is
    // picked without the player.
    virtual FolderOffer offerSaveFolders(QWidget* owner) = 0;
    // A modal message with an OK button.
    virtual void showMessage(QWidget* owner, const QString& text, MessageIcon icon) = 0;
    // A modal message with an OK button that confirms something done ("Save BL.bin"); `detail` says it in full (the
    // file saved, with its path) to assistive technology, as the message's description.
    virtual void showConfirmation(QWidget* owner, const QString& text, const QString& detail) {
        Q_UNUSED(detail);
        showMessage(owner, text, MessageIcon::None);
    }
    // A modal question with Save, Discard and Cancel buttons; closing it is Cancel.
    virtual SaveAnswer askToSave(QWidget* owner, const QString& text) = 0;
    // A modal question with `action` and Cancel buttons: true for `action`.
    virtual bool confirm(QWidget* owner, const QString& text, const QString& action) = 0;
    // Shows the folder in the desktop's file manager; false when nothing could show it.
    virtual bool showFolder(const QString& folder) = 0;

    // Why the settings store cannot be used (its file is no regular file, or far too large), or empty text.
    // Reads then give their fallbacks and changes are refused.
    virtual QString settingsProblem() { return {}; }
    // The setting as stored now, or its fallback (settingRows).
    virtual QString readSetting(Setting setting) = 0;
    // Changes the setting as the store holds it at this moment, whatever velmora-cli or another window stored
    // since this one read it (changeStoredSetting): the value then stored, or why it could not be kept.
    virtual Result<QString> changeSetting(Setting setting, const SettingChange& change) = 0;

    // `value` stored in place of whatever the setting holds; or why it could not be kept.
    Result<> writeSetting(Setting setting, const QString& value);
    // Stores `value`; when it cannot be kept, tells the player so and why in a message over `owner`. True when kept.
    bool keepSetting(QWidget* owner, Setting setting, const QString& value);
    // Tells the player, over `owner`, that the choice just made is not kept for the next start, and why.
    void tellNotKept(QWidget* owner, const Problem& problem);
};

} // namespace velmora
