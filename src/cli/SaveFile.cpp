/*
 * Opens, shows, names and saves one save file for the command line. A SaveFile owns the three
 * records and a save document built over them; opening reads the file through that document once,
 * so the shown values and the identity its Save checks come from the same bytes. The path's kind
 * is picked from the saveKinds table by explicit name or by file-name pattern. Field and
 * list-entry lookups fold case and spaces on both sides, so the user's words and the record's
 * names meet however they are written.
 */
#include "cli/SaveFile.h"

#include "save/SaveCommand.h"
#include "save/SaveLocations.h"
#include "save/ToolProcess.h"
#include "save/cards/RecordCard.h"
#include "save/common/TextCodec.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace velmora::cli {

void printLine(const QString& text, std::FILE* to) {
#ifdef _WIN32
    // A console shows every letter through its wide interface; a pipe or a file gets UTF-8, as scripts and
    // JSON readers expect, whatever the code page.
    const HANDLE handle = GetStdHandle(to == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    // GetConsoleMode succeeds only for a real console handle, so pipes and redirected files fall
    // through to the byte path below.
    if (DWORD mode = 0; GetConsoleMode(handle, &mode)) {
        // Flushes what stdio has buffered so that earlier output is not overtaken by the
        // unbuffered wide write.
        std::fflush(to);
        const QString line = text + QLatin1Char('\n');
        DWORD written = 0;
        WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(line.utf16()), static_cast<DWORD>(line.size()), &written,
                      nullptr);
        return;
    }
    const QByteArray bytes = text.toUtf8();
#else
    const QByteArray bytes = text.toLocal8Bit();
#endif
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), to);
    std::fputc('\n', to);
}

// An explicit kind wins. Failing that, the file name is tested against each row's pattern in table
// order, and the first match is taken.
Outcome<RecordKind> kindOf(const QString& path, const QString& given) {
    for (const auto& row : saveKinds)
        if (given == QLatin1String(row.name))
            return row.record;
    if (!given.isEmpty())
        return Failure{UsageError, QStringLiteral("unknown kind \"%1\": option, ml or bl").arg(given)};
    // Only the file name is matched, so a folder name that looks like a save never decides the
    // kind.
    const QString name = QFileInfo(path).fileName();
    for (const auto& row : saveKinds)
        if (QRegularExpression(QLatin1String(row.fileNamePattern), QRegularExpression::CaseInsensitiveOption)
                .match(name)
                .hasMatch())
            return row.record;
    return Failure{UsageError,
                   QStringLiteral("%1: the kind of save does not follow from the name; give --kind option, ml or bl")
                       .arg(QDir::toNativeSeparators(path))};
}

QString kindName(RecordKind kind) {
    return QLatin1String(kindRow(kind).name);
}

// The document is built over the three record members, which are declared before it and so are
// constructed first.
SaveFile::SaveFile(const QString& path, RecordKind kind)
    : m_kind(kind)
    , m_path(path)
    , m_document(kind, {m_option, m_ml, m_legend}) {}

Outcome<std::unique_ptr<SaveFile>> SaveFile::open(const QString& path, RecordKind kind) {
    // The constructor is private, so the object is created with new here rather than through
    // std::make_unique.
    std::unique_ptr<SaveFile> file(new SaveFile(path, kind));
    const QString shown = QDir::toNativeSeparators(path);
    const OpenOutcome outcome = file->m_document.open(path);
    if (outcome.status != OpenOutcome::Status::Opened)
        return Failure{UnreadableInput, QStringLiteral("cannot read %1: %2").arg(shown, outcome.reason)};
    // A short file is refused even though it was read. For a 100-byte file whose kind needs 200
    // bytes, the message says it holds 100 bytes and needs at least 200.
    if (outcome.tooShort)
        return Failure{UnreadableInput, QStringLiteral("%1 is shorter than a %2: it holds %3 bytes, a %2 holds at "
                                                       "least %4 bytes")
                                            .arg(shown, QLatin1String(kindRow(kind).description))
                                            .arg(outcome.size)
                                            .arg(file->m_document.sizeNeeded())};
    return file;
}

// Pairs follow the order of the document's fields, and each value is put through shownValue() as
// the window would show it.
std::vector<std::pair<QString, QString>> SaveFile::shownValues() const {
    std::vector<std::pair<QString, QString>> values;
    for (const Field& field : m_document.fields())
        values.emplace_back(nameOf(field), shownValue(field, m_document.value(field)));
    return values;
}

bool SaveFile::save() {
    BackupStore backups;
    SaveCommand command(processToolRunner(), SaveLocations::defaults(), backups);
    // The confirmation goes to standard output as it happens, a failure to standard error.
    const auto confirmation =
        QObject::connect(&m_document, &SaveDocument::confirmed, [](const QString& text) { printLine(text, stdout); });
    const auto waiting = QObject::connect(&m_document, &SaveDocument::waiting, [](const QString& holder) {
        printLine(QStringLiteral("waiting for another Save (%1) to finish...").arg(holder), stderr);
    });
    const SaveOutcome outcome = m_document.save(command, m_path);
    QObject::disconnect(confirmation);
    QObject::disconnect(waiting);
    // messageFor() gives an empty text when there is nothing to report, and then nothing is
    // printed.
    if (const QString message = messageFor(outcome); !message.isEmpty())
        printLine(message, stderr);
    return outcome.saved();
}

namespace {

// A name as the command line compares it: case and blanks aside ("currency unit" is "CurrencyUnit").
QString folded(QString text) {
    // Only plain spaces are removed. Tabs and other blanks stay, so a name must be written with
    // ordinary spaces.
    text.remove(QLatin1Char(' '));
    return text.toCaseFolded();
}

QString wordText(std::string_view word) {
    return QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
}

} // namespace

QString nameOf(const Field& field) {
    return wordText(field.name);
}

// Both the name and the label are compared after folding, and the first field in fieldsOf() order
// that matches is returned. For example, "Currency Unit" folds to "currencyunit".
const Field* fieldNamed(RecordKind kind, const QString& name) {
    const QString wanted = folded(name);
    for (const Field& field : fieldsOf(kind))
        if (wanted == folded(wordText(field.name)) || (!field.label.empty() && wanted == folded(wordText(field.label))))
            return &field;
    return nullptr;
}

QString fieldList(RecordKind kind) {
    QStringList names;
    for (const Field& field : fieldsOf(kind)) {
        // When the label folds to the same text as the name, only the name is listed. Otherwise
        // the entry reads "Label (name)", such as "Attack (Atack)".
        if (field.label.empty() || folded(wordText(field.label)) == folded(wordText(field.name)))
            names << wordText(field.name);
        else
            names << QStringLiteral("%1 (%2)").arg(wordText(field.label), wordText(field.name));
    }
    return names.join(QStringLiteral(", "));
}

// The code is the entry's index in the field's table. A field with no entries never matches and
// gives nullopt.
std::optional<QString> entryCode(const Field& field, const QString& text) {
    const CodeTable entries = field.entries;
    const QString wanted = folded(text);
    for (std::size_t code = 0; code < entries.size(); ++code)
        if (wanted == folded(wordText(entries[code])))
            return QString::number(code);
    return std::nullopt;
}

// The entries keep their table order, which is also the order of their codes.
QString entryList(const Field& field) {
    QStringList entries;
    for (const auto entry : field.entries)
        entries << wordText(entry);
    return entries.join(QStringLiteral(", "));
}

} // namespace velmora::cli
