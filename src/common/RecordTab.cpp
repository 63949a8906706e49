/*
 * Connects one tab of the editor window to one save file and its record. The constructor wires the
 * row's Save and optional Open buttons. Opening writes the path to the location box and settings,
 * then loads it. Loading reads the bytes once into the record and into m_loadedFile, the identity
 * the shared SaveRunner later checks. Before another file replaces the current one, unsaved
 * changes are settled through the platform.
 */
#include "common/RecordTab.h"

#include "checksum/SaveRunner.h"
#include "common/Pickers.h"
#include "common/TextCodec.h"
#include "common/TxtBoxes.h"
#include "platform/Platform.h"
#include "record/SaveRecord.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

RecordTab::RecordTab(const TabServices& services, RecordTabRow row, RecordAccess record)
    : QObject(services.window)
    , m_services(services)
    , m_row(std::move(row))
    , m_record(std::move(record)) {
    // The row holds member pointers, so the buttons are looked up in the window's controls through
    // them. The Open button is wired only for rows that define one.
    connect(m_services.ui.*m_row.saveButton, &QPushButton::clicked, this, [this] { save(); });
    if (m_row.openButton)
        connect(m_services.ui.*m_row.openButton, &QPushButton::clicked, this, &RecordTab::open);
}

QString RecordTab::location() const {
    return (m_services.ui.*m_row.locationBox)->text();
}

bool RecordTab::load() {
    const QString path = location();
    // The canonical path is empty when the file does not exist, and that counts as a failed load.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    QByteArray bytes;
    // A non-empty text from readWholeFile() is treated as a read failure. The record and
    // m_loadedFile then stay as they were.
    if (canonical.isEmpty() || !readWholeFile(canonical, bytes).isEmpty())
        return false;
    // The record reads from the bytes already in memory rather than from the file, so the values
    // and the identity come from the same read.
    const MemoryStore store(
        std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), static_cast<std::size_t>(bytes.size())));
    if (!m_record.load(store))
        return false;
    // The identity is set only after the record has accepted the bytes, so a rejected file never
    // becomes the Save's target.
    m_loadedFile = SaveIdentity::of(canonical, bytes);
    // A short file is still shown. It only gets a warning, and its Save is left to the runner's
    // size check.
    if (static_cast<std::uint64_t>(bytes.size()) < m_record.sizeNeeded)
        m_services.platform.showMessage(
            m_services.window,
            QStringLiteral("%1 is shorter than a %2: it holds %3 bytes, a %2 holds at least %4 "
                           "bytes.\nThe values past its end show as 0, and it cannot be saved.")
                .arg(QDir::toNativeSeparators(path), m_row.kind)
                .arg(bytes.size())
                .arg(m_record.sizeNeeded),
            MessageIcon::Critical);
    show();
    // remember() runs after the boxes are filled, just as it does after a successful Save in
    // save().
    m_record.remember();
    recordChanged();
    return true;
}

void RecordTab::show() {
    m_services.boxes.fill(m_row.boxes, [this] { showControls(); });
}

void RecordTab::open() {
    // Opening does nothing while a Save is running.
    if (m_services.saves.saving())
        return;
    Scn_Common_Dialog dialog(m_services.platform);
    const QString chosen = dialog.OpenFileName(m_services.window, m_row.openTitle, QString(), m_row.openFilter);
    // A cancelled picker leaves the location box as it was, so the next Save still goes to the user's file.
    if (DecimalNumber::parse(chosen.toStdString(), localNumberFormat()))
        return;
    openAt(chosen);
}

void RecordTab::openAt(const QString& path) {
    // The user's answer about unsaved changes decides whether the open continues.
    if (m_services.saves.saving() || !settleUnsavedChanges(QStringLiteral("opening another file")))
        return;
    (m_services.ui.*m_row.locationBox)->setText(path);
    // The path is shown and stored even when the file turns out to be missing below.
    m_services.platform.writeSetting(m_row.settingKey, path);
    if (!pathExists(toPath(path))) {
        m_services.platform.showMessage(m_services.window, m_row.missingMessage, MessageIcon::Critical);
        return;
    }
    load();
}

bool RecordTab::save() {
    // The runner gets the record's callbacks, its needed size and the loaded identity. It calls
    // back with the result.
    return m_services.saves.run({m_row.kind, m_row.workFileName, m_row.confirmation, m_record.loaded, m_record.write,
                                 m_record.sizeNeeded, &m_loadedFile},
                                location(), [this](bool saved) {
                                    // The record is remembered only when the Save succeeded. The
                                    // window hears of the change either way.
                                    if (saved)
                                        m_record.remember();
                                    recordChanged();
                                });
}

bool RecordTab::settleUnsavedChanges(const QString& what) {
    // Returns true when the caller may go on: there was nothing to save, the Save succeeded, or
    // the user chose Discard.
    if (!hasUnsavedChanges())
        return true;
    const QString question = QStringLiteral("The %1 tab has unsaved changes to %2.\nSave them before %3?")
                                 .arg(m_row.tabName, QDir::toNativeSeparators(location()), what);
    switch (m_services.platform.askToSave(m_services.window, question)) {
    case SaveAnswer::Save:
        return save();
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    // Cancel, and any answer the switch does not handle, stops the caller.
    return false;
}

void RecordTab::recordChanged() const {
    // recordChanged is optional in TabServices, so it is called only when set.
    if (m_services.recordChanged)
        m_services.recordChanged();
}

} // namespace velmora
