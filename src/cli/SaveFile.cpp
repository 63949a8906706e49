#include "cli/SaveFile.h"

#include "core/fields/FieldSweep.h"
#include "save/SaveCommand.h"
#include "save/SaveLocations.h"
#include "save/TextCodec.h"
#include "save/ToolProcess.h"
#include "save/cards/RecordCard.h"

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
    if (DWORD mode = 0; GetConsoleMode(handle, &mode)) {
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

std::optional<RecordKind> kindOf(const QString& path, const QString& given, QString& problem) {
    for (const auto& row : saveKinds)
        if (given == QLatin1String(row.name))
            return row.record;
    if (!given.isEmpty()) {
        problem = QStringLiteral("unknown kind \"%1\": option, ml or bl").arg(given);
        return std::nullopt;
    }
    const QString name = QFileInfo(path).fileName();
    for (const auto& row : saveKinds)
        if (QRegularExpression(QLatin1String(row.fileNamePattern), QRegularExpression::CaseInsensitiveOption)
                .match(name)
                .hasMatch())
            return row.record;
    problem = QStringLiteral("%1: the kind of save does not follow from the name; give --kind option, ml or bl")
                  .arg(QDir::toNativeSeparators(path));
    return std::nullopt;
}

QString kindName(RecordKind kind) {
    return QLatin1String(kindRow(kind).name);
}

SaveFile::SaveFile(const QString& path, RecordKind kind)
    : m_kind(kind)
    , m_path(path)
    , m_document(kind, {m_option, m_ml, m_legend}) {
    const QString shown = QDir::toNativeSeparators(path);
    const OpenOutcome outcome = m_document.open(path);
    if (outcome.status != OpenOutcome::Status::Opened)
        throw Failure{UnreadableInput, QStringLiteral("cannot read %1: %2").arg(shown, outcome.reason)};
    if (outcome.tooShort)
        throw Failure{UnreadableInput, QStringLiteral("%1 is shorter than a %2: it holds %3 bytes, a %2 holds at "
                                                      "least %4 bytes")
                                           .arg(shown, QLatin1String(kindRow(kind).description))
                                           .arg(outcome.size)
                                           .arg(m_document.sizeNeeded())};
}

std::vector<std::pair<QString, QString>> SaveFile::shownValues() {
    std::vector<std::pair<QString, QString>> values;
    const Records all = records();
    for (const auto& binding : txtBindings) {
        if (binding.record != m_kind)
            continue;
        const QString field = QString::fromLatin1(binding.field);
        if (isNameField(binding))
            values.emplace_back(field, legendNameText(m_legend));
        else
            values.emplace_back(field, QString::fromStdString(displayText(binding, all, plainNumbers)));
    }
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
    if (const QString message = messageFor(outcome); !message.isEmpty())
        printLine(message, stderr);
    return outcome.saved();
}

namespace {

// A name as the command line compares it: case and blanks aside ("currency unit" is "CurrencyUnit").
QString folded(QString text) {
    text.remove(QLatin1Char(' '));
    return text.toCaseFolded();
}

QString wordText(std::string_view word) {
    return QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
}

} // namespace

const TxtBinding* fieldNamed(RecordKind kind, const QString& name) {
    const QString wanted = folded(name);
    for (const auto& binding : txtBindings) {
        const FieldWords& words = wordsOf(binding);
        if (binding.record == kind && (wanted == folded(wordText(words.field)) ||
                                       (!words.label.empty() && wanted == folded(wordText(words.label)))))
            return &binding;
    }
    return nullptr;
}

QString fieldList(RecordKind kind) {
    QStringList names;
    for (const auto& binding : txtBindings) {
        const FieldWords& words = wordsOf(binding);
        if (binding.record != kind)
            continue;
        if (words.label.empty() || folded(wordText(words.label)) == folded(wordText(words.field)))
            names << wordText(words.field);
        else
            names << QStringLiteral("%1 (%2)").arg(wordText(words.label), wordText(words.field));
    }
    return names.join(QStringLiteral(", "));
}

std::optional<QString> entryCode(const TxtBinding& binding, const QString& text) {
    const CodeTable entries = wordsOf(binding).entries;
    const QString wanted = folded(text);
    for (std::size_t code = 0; code < entries.size(); ++code)
        if (wanted == folded(wordText(entries[code])))
            return QString::number(code);
    return std::nullopt;
}

QString entryList(const TxtBinding& binding) {
    QStringList entries;
    for (const auto entry : wordsOf(binding).entries)
        entries << wordText(entry);
    return entries.join(QStringLiteral(", "));
}

} // namespace velmora::cli
