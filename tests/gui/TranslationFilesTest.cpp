// The translation files as they are committed: every text the program marks is in each of them, translated, and
// keeps what the program fills in or relies on (placeholders, line breaks, blanks, filter separators, file names).
#include "Speaking.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// One entry per translation element read from a .ts file, carrying the context of the nearest
// preceding name element and the source text that came before it.
struct Message {
    QString context;
    QString source;
    QStringList translations; // one, or one per plural form
    bool finished = true;
};

// Streams the file once and ignores every element but name, source and translation, so a message
// is pushed only when its translation element is reached. A file that cannot be opened yields an
// empty list without failing; callers guard against that with their size checks.
std::vector<Message> readTs(const QString& path) {
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            // Starting a fresh message at each source keeps the forms and the unfinished flag of
            // the previous message from carrying over.
            message = {context, xml.readElementText(), {}, true};
        } else if (xml.name() == QLatin1String("translation")) {
            // Any type attribute on the translation marks the message as not finished, whatever
            // its value.
            message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            QString text;
            // Reads up to the translation's own end tag. Each numerusform is taken whole by
            // readElementText, which consumes its end tag, so its text never reaches `text`.
            while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("translation")) &&
                   !xml.atEnd()) {
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.translations << xml.readElementText();
            }
            // Without plural forms, the translation's character text is its single form.
            if (message.translations.isEmpty())
                message.translations << text;
            messages.push_back(message);
        }
    }
    // EXPECT rather than ASSERT, because this function returns a value. A parse error fails the
    // test but still hands back what was read.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// Collects %0 to %9 and %n as a set, so order and repeats do not count: "%1 of %2" and "%2 de %1"
// match, and so do "%1 %1" and "%1". "%10" yields "%1".
QSet<QString> placeholders(const QString& text) {
    QSet<QString> found;
    static const QRegularExpression marker(QStringLiteral("%(\\d|n)"));
    for (auto match = marker.globalMatch(text); match.hasNext();)
        found.insert(match.next().captured());
    return found;
}

// Finds runs of ASCII letters and digits ending in ".bin", for example "save01.bin" in "Open
// save01.bin?".
QStringList fileNames(const QString& text) {
    static const QRegularExpression name(QStringLiteral("[A-Za-z0-9]+\\.bin"));
    QStringList found;
    for (auto match = name.globalMatch(text); match.hasNext();)
        found << match.next().captured();
    return found;
}

// What a translation must keep of its source; empty when it keeps everything.
QStringList faults(const QString& source, const QString& translation) {
    QStringList found;
    // A blank translation reports only "empty" and skips the other checks.
    if (translation.trimmed().isEmpty())
        return {QStringLiteral("empty")};
    if (placeholders(source) != placeholders(translation))
        found << QStringLiteral("placeholders");
    if (source.count('\n') != translation.count('\n'))
        found << QStringLiteral("line breaks");
    // Only whether an end has a blank is compared, not how many blanks there are.
    if (source.startsWith(' ') != translation.startsWith(' ') || source.endsWith(' ') != translation.endsWith(' '))
        found << QStringLiteral("blanks at the ends");
    // The counts of '|' and of the ";;" that separates file-dialog filters must match exactly.
    if (source.count('|') != translation.count('|') ||
        source.count(QLatin1String(";;")) != translation.count(QLatin1String(";;")))
        found << QStringLiteral("filter separators");
    // Checked only one way: a translation may add "..." where the source has none.
    if (source.endsWith(QLatin1String("...")) && !translation.endsWith(QLatin1String("...")))
        found << QStringLiteral("the closing ...");
    for (const QString& name : fileNames(source))
        if (!translation.contains(name))
            found << name;
    return found;
}

// The directory is fixed at build time through VELMORA_TRANSLATIONS_DIR.
const QDir translations(QStringLiteral(VELMORA_TRANSLATIONS_DIR));
// Every translation the program is built with: each language but English.
const QStringList translated = [] {
    // Compared by content through string_view, so any pointer spelling "en" is dropped.
    QStringList codes;
    for (const char* code : spokenLanguages())
        if (code != std::string_view("en"))
            codes << QString::fromLatin1(code);
    return codes;
}();

QString tsFile(const QString& language) {
    // "pl" gives "velmora_pl.ts" inside the translations directory.
    return translations.filePath(QStringLiteral("velmora_%1.ts").arg(language));
}

// A translation the menu does not offer, or one the tests below do not read, is a language half added.
TEST(TranslationFilesTest, TheProgramSpeaksEachTranslationWithItsGlossaryAndNoOther) {
    QStringList onDisk;
    // Strips the 8 characters of "velmora_" and the 3 of ".ts", so "velmora_pl.ts" becomes "pl".
    for (const QString& file : translations.entryList({QStringLiteral("velmora_*.ts")}, QDir::Files))
        onDisk << file.mid(8).chopped(3);
    QStringList spoken = translated;
    // Both lists are sorted so only the set of codes is compared, not their order.
    onDisk.sort();
    spoken.sort();
    EXPECT_EQ(onDisk, spoken);
    for (const QString& language : translated)
        EXPECT_TRUE(translations.exists(QStringLiteral("glossary_%1.tsv").arg(language))) << language.toStdString();
    // Also requires the first entry of languages to have the code "en".
    EXPECT_EQ(languages.front().code, std::string_view("en"));
}

TEST(TranslationFilesTest, EveryMessageIsTranslatedAndKeepsWhatTheProgramFillsIn) {
    for (const QString& language : translated) {
        const auto messages = readTs(tsFile(language));
        // More than 300 messages guards against a missing or truncated file, which readTs would
        // return as empty and this loop would then pass.
        ASSERT_GT(messages.size(), 300u) << language.toStdString();
        QStringList problems;
        for (const Message& message : messages) {
            const QString where = message.context + " \"" + message.source + "\": ";
            if (!message.finished)
                problems << where + "unfinished";
            // Each plural form is checked on its own against the singular source.
            for (const QString& form : message.translations)
                if (const QStringList found = faults(message.source, form); !found.isEmpty())
                    problems << where + found.join(", ");
        }
        EXPECT_TRUE(problems.isEmpty()) << language.toStdString() << ":\n" << problems.join('\n').toStdString();
    }
}

// Each language names the game's terms with one word each, in every window: translations/glossary_<language>.tsv
// lists, for an English term, the beginnings one of which every translation of a text holding it contains.
TEST(TranslationFilesTest, EveryTranslationUsesTheGlossarysWordForEachTerm) {
    for (const QString& language : translated) {
        QFile glossaryFile(translations.filePath(QStringLiteral("glossary_%1.tsv").arg(language)));
        ASSERT_TRUE(glossaryFile.open(QIODevice::ReadOnly | QIODevice::Text)) << language.toStdString();
        std::vector<std::pair<QRegularExpression, QStringList>> glossary;
        // Skips empty lines and lines starting with '#'. Every other line must be an English term,
        // a tab, then '|'-separated alternatives.
        for (const QString& line : QString::fromUtf8(glossaryFile.readAll()).split('\n', Qt::SkipEmptyParts)) {
            if (line.startsWith('#'))
                continue;
            const QStringList columns = line.split('\t');
            ASSERT_EQ(columns.size(), 2) << line.toStdString();
            // The term as a word of its own, in the singular or plural ("backup", "backups"; "ShirtName" too).
            QString term = QRegularExpression::escape(columns[0]).replace(QStringLiteral("\\ "), QStringLiteral(" ?"));
            glossary.emplace_back(
                QRegularExpression(QStringLiteral("\\b%1s?\\b").arg(term), QRegularExpression::CaseInsensitiveOption),
                columns[1].split('|'));
        }
        // A glossary holding only comments fails here instead of passing every message.
        ASSERT_FALSE(glossary.empty());
        QStringList problems;
        for (const Message& message : readTs(tsFile(language))) {
            for (const auto& [term, words] : glossary) {
                // Terms are looked for in the English source. Each form then needs one of the
                // words anywhere in it, case-insensitively.
                if (!term.match(message.source).hasMatch())
                    continue;
                for (const QString& form : message.translations)
                    if (std::none_of(words.begin(), words.end(),
                                     [&](const QString& word) { return form.contains(word, Qt::CaseInsensitive); }))
                        problems << message.context + " \"" + message.source + "\" -> \"" + form + "\": not " +
                                        words.join(QStringLiteral(" or "));
            }
        }
        EXPECT_TRUE(problems.isEmpty()) << language.toStdString() << ":\n" << problems.join('\n').toStdString();
    }
}

// The checks above would pass a file that lacks a new text: the committed files must hold every text the
// sources mark, as lupdate collects them now.
TEST(TranslationFilesTest, TheFilesHoldEveryTextTheSourcesMark) {
    TempDir dir;
    const QString fresh = QString::fromStdString((dir / "fresh_pl.ts").string());
    QProcess lupdate;
    // lupdate rescans src into a fresh file under a temporary directory. "-locations none" keeps
    // file and line references out of the output.
    lupdate.start(QStringLiteral(VELMORA_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral(VELMORA_SOURCE_DIR "/src"), QStringLiteral("-ts"), fresh});
    // Waits at most 120000 ms, two minutes, for lupdate to finish.
    ASSERT_TRUE(lupdate.waitForFinished(120000)) << lupdate.errorString().toStdString();
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    QSet<QString> marked;
    for (const Message& message : readTs(fresh))
        marked.insert(message.context + '\n' + message.source);
    // Guards against lupdate finding nothing, which would make the lack check below pass.
    ASSERT_GT(marked.size(), 300);
    for (const QString& language : translated) {
        QSet<QString> held;
        for (const Message& message : readTs(tsFile(language)))
            held.insert(message.context + '\n' + message.source);
        // Marked minus held are texts missing from the file; held minus marked, on the next check,
        // are stale ones. Each is compared with "" so that a failure prints the texts themselves,
        // separated by "---".
        EXPECT_EQ(QStringList(QSet<QString>(marked).subtract(held).values()).join("\n---\n").toStdString(), "")
            << language.toStdString() << " lacks these; build the update_translations target and translate them";
        EXPECT_EQ(QStringList(QSet<QString>(held).subtract(marked).values()).join("\n---\n").toStdString(), "")
            << language.toStdString() << " holds texts the sources no longer mark";
    }
}

} // namespace
} // namespace velmora::test
