#include "gui/RecordTab.h"

#include "core/file/ReplaceFile.h"
#include "core/record/SaveRecord.h"
#include "gui/SaveRunner.h"
#include "gui/desktop/Platform.h"
#include "gui/widgets/Accessibility.h"
#include "gui/widgets/OutsideChangeBar.h"
#include "gui/widgets/Pickers.h"
#include "gui/widgets/TxtBoxes.h"
#include "save/Differences.h"
#include "save/SaveFolders.h"
#include "save/WineServer.h"
#include "save/backups/BackupRestore.h"
#include "save/common/TextCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace velmora {

namespace {

QString captionsOf(const std::vector<const Field*>& fields) {
    QStringList captions;
    for (const Field* field : fields)
        captions << captionOf(*field);
    return QLocale().createSeparatedList(captions);
}

// A time of today as the clock shows it, to the second: changes come seconds apart.
QString shownTime(const QDateTime& time) {
    const QDateTime shown = time.isValid() ? time : QDateTime::currentDateTime();
    return QLocale().toString(shown.time(), QStringLiteral("HH:mm:ss"));
}

} // namespace

RecordTab::RecordTab(const TabServices& services, RecordKind kind, RecordTabRow row)
    : QObject(services.window)
    , m_services(services)
    , m_row(std::move(row))
    , m_document(kind, services.boxes.records()) {
    m_services.boxes.onEdit(kind, [this](const Field& field, const QString& text) {
        // The name is taken by its Accept button, never while it is typed.
        if (isNameField(field))
            return;
        m_document.setNumberFormat(localNumberFormat());
        m_document.apply(field, text);
    });
    connect(&m_document, &SaveDocument::fieldChanged, this, [this](const Field* field) { showField(*field); });
    connect(&m_document, &SaveDocument::modifiedChanged, this, [this] { recordChanged(); });
    connect(m_services.ui.*m_row.saveButton, &QPushButton::clicked, this, [this] { save(); });
    m_bar = new OutsideChangeBar((m_services.ui.*m_row.locationBox)->parentWidget());
    connect(&m_outside, &OutsideChanges::changed, this, &RecordTab::tellOutsideChange);
    if (m_row.openButton) {
        connect(m_services.ui.*m_row.openButton, &QPushButton::clicked, this, &RecordTab::open);
        m_noFile = new NoFilePanel(m_row.noFile, m_services.ui.*m_row.locationBox,
                                   [this](const QString& file) { openAt(file); });
        showWhetherOpen();
    }
}

void RecordTab::showWhetherOpen() {
    if (!m_noFile)
        return;
    const bool open = m_document.isOpen();
    // The page's frames hold the values; hidden, none of their boxes takes the focus either.
    for (auto* frame : m_noFile->parentWidget()->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
        frame->setVisible(open);
    m_noFile->setVisible(!open);
    if (!open)
        m_noFile->offer(savesIn(m_services.ui.saveFolder->text(), m_row.savePrefix));
}

QString RecordTab::pickerFolder() const {
    // The folder of the tab's file, else the save folder, else the home. Before anything is chosen the boxes hold
    // "Change...", which is no folder: taken as a relative path it would open the picker wherever the program was
    // started from.
    const auto existingFolder = [](const QString& path) {
        const QFileInfo folder(path);
        return !path.isEmpty() && folder.isAbsolute() && folder.isDir();
    };
    const QFileInfo file(location());
    if (file.isAbsolute() && existingFolder(file.absolutePath()))
        return file.absolutePath();
    const QString saveFolder = m_services.ui.saveFolder->text();
    return existingFolder(saveFolder) ? saveFolder : QDir::homePath();
}

QString pathOnItsLine(const QString& path) {
    // A path has no spaces: a narrow box would break it wherever the line breaker may, the first place being
    // right after a drive's colon ("C:" / "\users\..."). A word joiner keeps the drive with the rest.
    QString shown = QDir::toNativeSeparators(path);
    if (shown.size() > 2 && shown.at(1) == QLatin1Char(':'))
        shown.insert(2, QChar(0x2060));
    return shown;
}

QString RecordTab::location() const {
    return (m_services.ui.*m_row.locationBox)->text();
}

bool RecordTab::load() {
    const bool loaded = loadFile();
    showWhetherOpen();
    return loaded;
}

bool RecordTab::loadFile() {
    const QString path = location();
    const QString shown = QDir::toNativeSeparators(path);
    const QString kind = shownDescription(m_document.row());
    const OpenOutcome outcome = m_document.open(path);
    switch (outcome.status) {
    case OpenOutcome::Status::Opened:
        break;
    case OpenOutcome::Status::Refused:
        // A pipe, a device or a file far larger than a save is not opened at all: the user is told, and can
        // choose another file.
        m_services.platform.showMessage(
            m_services.window,
            QCoreApplication::translate("velmora::RecordTab", "Cannot open %1: %2.").arg(shown, outcome.reason),
            MessageIcon::Critical);
        return false;
    case OpenOutcome::Status::Missing:
    case OpenOutcome::Status::Unreadable:
        // A file that exists but cannot be read changes nothing and shows no message: the tab keeps the save
        // it showed, and a Save into the new name is refused because it is not the file that was opened.
        return false;
    }
    if (outcome.tooShort)
        m_services.platform.showMessage(
            m_services.window,
            QCoreApplication::translate("velmora::RecordTab",
                                        "%1 is shorter than a %2: it holds %3 bytes, a %2 holds at least %4 "
                                        "bytes.\nThe values past its end show as 0, and it cannot be saved.")
                .arg(shown, kind)
                .arg(outcome.size)
                .arg(m_document.sizeNeeded()),
            MessageIcon::Critical);
    show();
    // Edit rules that changed a loaded value while the boxes were filled (a cap, say) are part of the load.
    m_document.markUnmodified();
    m_history.restart();
    m_outside.follow();
    m_bar->dismiss();
    warnOfRunningGame();
    recordChanged();
    return true;
}

QString RecordTab::shownName() const {
    // The tab's location box, just below, shows the whole path; the line names the file.
    return QFileInfo(m_document.openedPath()).fileName();
}

void RecordTab::tell(const QString& text, const std::vector<OutsideChangeBar::Action>& actions) {
    m_bar->say(text, actions, QDir::toNativeSeparators(m_document.openedPath()));
}

QString RecordTab::outsideChangeLine() const {
    return m_bar->text();
}

void RecordTab::tellOutsideChange(const DiskState& state) {
    if (m_services.saves.saving())
        return;
    const QString file = shownName();
    const QString when = shownTime(state.status == DiskState::Status::Rewritten ? state.modified : QDateTime());
    using Status = DiskState::Status;
    switch (state.status) {
    case Status::Same:
        m_bar->dismiss();
        return;
    case Status::Rewritten:
        break;
    case Status::Gone:
        tell(QCoreApplication::translate("velmora::RecordTab",
                                         "%1 was deleted or moved away (noticed at %2). A Save will not write it.")
                 .arg(file, when));
        return;
    case Status::NotAFile:
        tell(QCoreApplication::translate(
                 "velmora::RecordTab",
                 "%1 is no longer a file (noticed at %2). It is not read, and a Save will not write into it.")
                 .arg(file, when));
        return;
    case Status::TooLarge:
        tell(QCoreApplication::translate(
                 "velmora::RecordTab",
                 "%1 now holds %3 bytes, far more than a save (noticed at %2). It is not read, and a Save "
                 "will not write into it.")
                 .arg(file, when)
                 .arg(state.size));
        return;
    case Status::Unreadable:
        tell(QCoreApplication::translate("velmora::RecordTab", "%1 cannot be read now (noticed at %2): %3.")
                 .arg(file, when, state.reason));
        return;
    }
    if (static_cast<std::uint64_t>(state.size) < sizeNeeded()) {
        // Loaded, it would bring the short-file message up over the work: the line says it instead.
        tell(QCoreApplication::translate("velmora::RecordTab",
                                         "Another program cut %1 to %3 bytes at %2, shorter than a save. It is not "
                                         "read, and a Save will not write into it.")
                 .arg(file, when)
                 .arg(state.size));
        return;
    }
    const OutsideChangeBar::Action reload{QCoreApplication::translate("velmora::RecordTab", "&Reload"),
                                          QStringLiteral("cmdReload"), [this] { reloadFromOutside(); }};
    if (hasUnsavedChanges()) {
        tell(QCoreApplication::translate("velmora::RecordTab",
                                         "Another program changed %1 at %2. Your unsaved changes are not in it.")
                 .arg(file, when),
             {reload,
              {QCoreApplication::translate("velmora::RecordTab", "&Keep My Changes"),
               QStringLiteral("cmdKeepMyChanges"), [this] { keepMyChanges(); }}});
        return;
    }
    // Another program that changed other fields after this tab's Save (a second window, the game keeping its own
    // settings) undid nothing: the tab shows the file as it is now, with the edits still in it.
    const auto editsHeld = m_savedVersion.isEmpty() ? Result<bool>(false) : m_document.holdsLastSavedEdits();
    if (editsHeld && *editsHeld) {
        if (load())
            tell(QCoreApplication::translate("velmora::RecordTab",
                                             "Another program changed other fields of %1 at %2, after your Save; your "
                                             "edits are still in it. The tab shows it as it is now.")
                     .arg(file, when));
        return;
    }
    if (!m_savedVersion.isEmpty()) {
        // The game writing its own copy, or a cloud sync putting an older one back, over this tab's Save.
        tell(QCoreApplication::translate(
                 "velmora::RecordTab",
                 "%1 was replaced at %2 by another program, after your Save: your edits are no longer in "
                 "it.")
                 .arg(file, when),
             {{QCoreApplication::translate("velmora::RecordTab", "&Put My Version Back"),
               QStringLiteral("cmdPutMyVersionBack"), [this] { putMyVersionBack(); }},
              reload});
        return;
    }
    if (load())
        tell(QCoreApplication::translate("velmora::RecordTab",
                                         "Another program changed %1 at %2. The tab shows it as it is now.")
                 .arg(file, when));
}

void RecordTab::reloadFromOutside() {
    if (m_services.saves.saving())
        return;
    if (hasUnsavedChanges() &&
        !m_services.platform.confirm(
            m_services.window,
            unsavedChangesQuestion(QCoreApplication::translate(
                "velmora::RecordTab", "Drop them and load the file as the other program left it?")),
            QCoreApplication::translate("velmora::RecordTab", "&Reload")))
        return;
    reload();
}

bool RecordTab::keepMyChanges() {
    if (m_services.saves.saving())
        return false;
    m_history.restart();
    const CarryOver carried = m_document.carryOver();
    if (carried.opened.status != OpenOutcome::Status::Opened) {
        m_services.platform.showMessage(
            m_services.window,
            QCoreApplication::translate("velmora::RecordTab",
                                        "Cannot read %1: %2.\nYour changes are kept as they were.")
                .arg(shownName(), carried.opened.reason),
            MessageIcon::Critical);
        return false;
    }
    m_outside.follow();
    m_savedVersion.clear();
    QString said = QCoreApplication::translate(
                       "velmora::RecordTab",
                       "Your changes are applied to %1 as the other program left it. They are not saved yet.")
                       .arg(shownName());
    if (!carried.bothChanged.empty())
        said += QLatin1Char(' ') + QCoreApplication::translate(
                                       "velmora::RecordTab", "The other program changed %1 too: your values are kept.")
                                       .arg(captionsOf(carried.bothChanged));
    tell(said);
    recordChanged();
    return true;
}

void RecordTab::putMyVersionBack() {
    if (m_services.saves.saving() || m_savedVersion.isEmpty())
        return;
    const QString save = m_document.openedPath();
    const QString backupFolder = m_services.saves.locations().backupFolder;
    const auto kept = m_services.saves.backups().keepCopy(save, m_savedVersion, backupFolder);
    if (!kept) {
        m_services.platform.showMessage(
            m_services.window,
            QCoreApplication::translate("velmora::RecordTab",
                                        "Cannot put your version of %1 back: %2.\nNothing was written.")
                .arg(shownName(), kept.problem().reason),
            MessageIcon::Critical);
        return;
    }
    BackupEntry entry;
    entry.path = kept->path;
    entry.save = save;
    entry.saveName = QFileInfo(save).fileName();
    entry.saveFolder = QFileInfo(save).absolutePath();
    entry.madeAt = QDateTime::currentDateTime();
    entry.size = m_savedVersion.size();
    entry.sizeNeeded = m_document.sizeNeeded();
    const RestoreOutcome restored = restoreBackup(entry, backupFolder, m_services.saves.backups());
    if (const QString error = messageFor(restored); !error.isEmpty()) {
        m_services.platform.showMessage(m_services.window, error, MessageIcon::Critical);
        return;
    }
    const QByteArray version = m_savedVersion;
    if (!reload())
        return;
    m_savedVersion = version; // watched again: the other program may write once more
    tell(QCoreApplication::translate(
             "velmora::RecordTab",
             "Your version of %1 is back in place. What the other program wrote is kept as the backup %2.")
             .arg(shownName(), restored.saveBackup));
}

bool RecordTab::carryOverBeforeSave() {
    if (!m_document.isOpen())
        return true;
    // The Save itself refuses a file that is gone, cannot be read or is no save of the kind, naming why.
    const DiskState state = diskStateOf(m_document.identity());
    if (state.status != DiskState::Status::Rewritten || static_cast<std::uint64_t>(state.size) < sizeNeeded())
        return true;
    const auto both = m_document.changedBothWays();
    if (!both)
        return true;
    QString question =
        QCoreApplication::translate(
            "velmora::RecordTab", "Another program changed\n%1\nat %2, after it was opened here. Apply your changes to "
                                  "the file as it is now? What the other program changed stays.")
            .arg(pathOnItsLine(m_document.openedPath()), shownTime(state.modified));
    if (!both->empty())
        question +=
            QStringLiteral("\n\n") +
            QCoreApplication::translate("velmora::RecordTab", "The other program changed %1 too: your values are kept.")
                .arg(captionsOf(*both));
    if (!m_services.platform.confirm(
            m_services.window, question,
            QCoreApplication::translate("velmora::RecordTab", "&Apply my changes to the file as it is now")))
        return false;
    return keepMyChanges();
}

void RecordTab::warnOfRunningGame() {
    if (const QString warning = runningPrefixWarning(m_document.openedPath()); !warning.isEmpty())
        tell(warning);
}

void RecordTab::revertToSaved() {
    if (m_services.saves.saving())
        return;
    // Reverting means dropping the edits: the only question is whether to, and its default keeps them. Nothing
    // is ever written from here.
    if (hasUnsavedChanges()) {
        const QString question = unsavedChangesQuestion(
            QCoreApplication::translate("velmora::RecordTab", "Drop them and revert to the saved file?"));
        if (!m_services.platform.confirm(m_services.window, question,
                                         QCoreApplication::translate("velmora::RecordTab", "&Revert")))
            return;
    }
    reload();
}

QString RecordTab::shownText(const Field& field) const {
    if (isNameField(field)) {
        // A text box cannot hold a zero character: the name shows up to its first one.
        const auto name = m_services.boxes.records().legend.Name();
        return fromCodePage(std::string_view(name).substr(0, name.find('\0')));
    }
    return shownValue(field, m_document.value(field), localNumberFormat());
}

void RecordTab::show() {
    TxtBoxes& boxes = m_services.boxes;
    boxes.showing([&] {
        for (const Field& field : m_document.fields())
            boxes.set(field, shownText(field));
        showControls();
    });
    m_document.setNumberFormat(localNumberFormat());
    for (const Field& field : m_document.fields())
        if (!isNameField(field))
            m_document.apply(field, boxes.text(field));
}

void RecordTab::showField(const Field& field) {
    TxtBoxes& boxes = m_services.boxes;
    if (m_document.valueFor(field, boxes.text(field)) == m_document.value(field))
        return;
    boxes.showing([&] {
        boxes.set(field, shownText(field));
        showControls();
    });
}

void RecordTab::open() {
    if (m_services.saves.saving())
        return;
    Scn_Common_Dialog dialog(m_services.platform);
    const QString chosen = dialog.OpenFileName(m_services.window, m_row.openTitle, pickerFolder(), m_row.openFilter);
    // A cancelled picker leaves the location box as it was, so the next Save still goes to the user's file.
    if (chosen == Scn_Common_Dialog::cancelled())
        return;
    openAt(chosen);
}

void RecordTab::openAt(const QString& path) {
    if (m_services.saves.saving() || !settleUnsavedChanges(QCoreApplication::translate(
                                         "velmora::RecordTab", "Save them before opening another file?")))
        return;
    (m_services.ui.*m_row.locationBox)->setText(path);
    if (const auto setting = m_document.row().setting)
        m_services.platform.keepSetting(m_services.window, *setting, path);
    if (!pathExists(toPath(path))) {
        m_services.platform.showMessage(m_services.window, m_row.missingMessage, MessageIcon::Critical);
        return;
    }
    m_savedVersion.clear();
    load();
    focusFirstBox();
}

bool RecordTab::save() {
    if (m_services.saves.saving())
        return false;
    if (!carryOverBeforeSave()) {
        focusFirstBox();
        return false;
    }
    m_outside.pause(); // this Save's own writes are no outside change
    const bool saved = m_services.saves.run(m_document, location(), [this](bool) { recordChanged(); });
    if (saved)
        m_savedVersion = m_services.saves.lastOutcome().savedBytes;
    m_outside.resume();
    if (saved) {
        // What the line said is about the file before this Save: the Save answered it.
        m_bar->dismiss();
        warnOfRunningGame();
    }
    focusFirstBox(); // the Save button was paused while it ran, and lost the focus
    return saved;
}

void RecordTab::focusFirstBox() {
    focusFirstControl((m_services.ui.*m_row.locationBox)->parentWidget());
}

QString RecordTab::unsavedChangesQuestion(const QString& ask) const {
    return QCoreApplication::translate("velmora::RecordTab", "The %1 tab has unsaved changes to\n%2\n(%3)\n%4")
        .arg(m_row.tabName, pathOnItsLine(location()), changedFieldsText(), ask);
}

QString RecordTab::changedFieldsText() const {
    constexpr std::size_t named = 5;
    const auto rows = m_document.shownChanges(localNumberFormat());
    QStringList captions;
    for (std::size_t row = 0; row < rows.size() && row < named; ++row)
        captions << rows[row].caption;
    if (rows.size() <= named)
        return QLocale().createSeparatedList(captions);
    const int more = static_cast<int>(rows.size() - named);
    return QCoreApplication::translate("velmora::RecordTab", "%1 and %n more", "the fields a question names", more)
        .arg(captions.join(QStringLiteral(", ")));
}

void RecordTab::revertFields(const std::vector<const Field*>& fields) {
    if (m_services.saves.saving())
        return;
    const EditHistory::Batch oneStep(m_history);
    for (const Field* field : fields)
        m_document.applyValue(*field, m_document.valueAsLoaded(*field));
}

bool RecordTab::settleUnsavedChanges(const QString& saveThemBefore) {
    if (!hasUnsavedChanges())
        return true;
    const QString question = unsavedChangesQuestion(saveThemBefore);
    switch (m_services.platform.askToSave(m_services.window, question)) {
    case SaveAnswer::Save:
        return save();
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

void RecordTab::exportCard() {
    const auto& info = infoOf(m_document.row().card);
    if (!m_document.isOpen()) {
        m_services.platform.showMessage(
            m_services.window,
            QCoreApplication::translate("velmora::RecordTab", "Nothing to export: no %1 has been opened.")
                .arg(shownDescription(m_document.row())),
            MessageIcon::Critical);
        return;
    }
    const QString suffix = QString::fromLatin1(info.suffix);
    QString path = m_services.platform.chooseSaveFile(
        m_services.window, QCoreApplication::translate("velmora::RecordTab", "Export %1").arg(shownDescription(info)),
        QCoreApplication::translate("velmora::RecordTab", "Velmora cards (*%1)").arg(suffix),
        QFileInfo(location()).completeBaseName() + suffix, pickerFolder());
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".json")))
        path += suffix;
    const QByteArray json = toJson(cardOf(m_document.row().card, m_services.boxes.records()));
    if (const auto written = writeCardFile(path, json); !written)
        m_services.platform.showMessage(m_services.window,
                                        QCoreApplication::translate("velmora::RecordTab", "Cannot write %1: %2.")
                                            .arg(QDir::toNativeSeparators(path), written.problem().reason),
                                        MessageIcon::Critical);
}

void RecordTab::importCard() {
    const auto& info = infoOf(m_document.row().card);
    const QString description = shownDescription(info);
    if (!m_document.isOpen()) {
        m_services.platform.showMessage(
            m_services.window,
            QCoreApplication::translate("velmora::RecordTab", "Open a %1 first: a %2 changes the open one.")
                .arg(shownDescription(m_document.row()), description),
            MessageIcon::Critical);
        return;
    }
    const QString path = m_services.platform.chooseOpenFile(
        m_services.window, QCoreApplication::translate("velmora::RecordTab", "Import %1").arg(description),
        //: A file filter: descriptions with their patterns in brackets, apart by ;;. Keep the patterns and the ;;.
        QCoreApplication::translate("velmora::RecordTab", "Velmora cards (*%1);;All Files (*)")
            .arg(QString::fromLatin1(info.suffix)),
        pickerFolder());
    if (path.isEmpty())
        return;
    const auto json = readCardFile(path);
    const auto card = json ? cardFromJson(*json, m_document.row().card) : Result<Card>(json.problem());
    if (!card) {
        m_services.platform.showMessage(
            m_services.window,
            QCoreApplication::translate("velmora::RecordTab", "Cannot import %1: %2.\nNothing was changed.")
                .arg(QDir::toNativeSeparators(path), card.problem().reason),
            MessageIcon::Critical);
        return;
    }
    const Card& values = *card;
    const EditHistory::Batch oneStep(m_history);
    const auto format = localNumberFormat();
    for (const auto& [field, text] : values.values)
        m_services.boxes.set(*fieldOf(m_document.kind(), field), localisedNumber(text, format));
    if (values.name)
        takeCardName(*values.name);
    // The boxes show what the rules made of the card's values (Attack 150 shows as 99).
    show();
    recordChanged();
    // A card written before some fields were known: the player learns which ones the card did not set.
    QStringList left;
    for (const Field* field : values.lacking)
        if (const QString caption = captionOf(*field); !left.contains(caption))
            left << caption;
    if (!left.isEmpty())
        m_services.platform.showMessage(
            m_services.window,
            QCoreApplication::translate("velmora::RecordTab",
                                        "%1 is imported. It holds nothing for these fields, which are left as they "
                                        "were: %2.")
                .arg(QDir::toNativeSeparators(path), QLocale().createSeparatedList(left)),
            MessageIcon::None);
}

void RecordTab::recordChanged() const {
    if (m_services.recordChanged)
        m_services.recordChanged();
}

} // namespace velmora
