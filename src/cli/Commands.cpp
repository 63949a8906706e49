/*
 * Implements the command-line subcommands: show, set, export and import of cards, diff, players
 * and folders. Each subcommand builds an Arguments parser and returns early on --help or a usage
 * error. It then runs its work in a lambda whose Outcome goes through finish, which turns a
 * Failure into a message on standard error and an exit status. Edits from set and import are
 * parsed into Edit values under the edit rules before the save is opened. applyAndSave then
 * applies them, writes only when something changed, and prints the changes.
 */
#include "cli/Commands.h"

#include "cli/SaveFile.h"
#include "core/relink/Baza_Relink.h"
#include "save/Differences.h"
#include "save/SaveFolders.h"
#include "save/StoredSettings.h"
#include "save/WineServer.h"
#include "save/cards/RecordCard.h"
#include "save/common/NameFolding.h"
#include "save/common/TextCodec.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <functional>

namespace velmora::cli {

namespace {

// Standard output by default; errors and warnings pass stderr.
void print(const QString& text, FILE* to = stdout) {
    printLine(text, to);
}

// The one place a command's failure becomes its line on standard error and its exit status.
int finish(const Outcome<int>& outcome) {
    // A success carries the exit status itself, such as Done or Differ. A failure carries its own
    // exit status next to its message.
    if (outcome)
        return *outcome;
    print(QStringLiteral("velmora-cli: ") + outcome.problem().message, stderr);
    return outcome.problem().exit;
}

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// One command's arguments: its options, its positional arguments, --help. Parsing fails with UsageError.
class Arguments {
public:
    // The command name is kept for the usage line, the help text and the argument-count message.
    Arguments(const QString& command, const QString& description) {
        m_parser.setApplicationDescription(description);
        m_parser.addHelpOption();
        m_command = command;
    }
    void positional(const QString& name, const QString& description, const QString& syntax = {}) {
        m_parser.addPositionalArgument(name, description, syntax);
    }
    void option(const QCommandLineOption& option) { m_parser.addOption(option); }

    // Parses; on --help prints the help and gives Done, on an error gives UsageError. `count` positional
    // arguments at least (and exactly, unless `more`).
    std::optional<int> parse(const QStringList& arguments, qsizetype count, bool more = false) {
        // QCommandLineParser treats the first item as the program, so the command's name stands
        // there and only the given arguments are parsed.
        if (!m_parser.parse(QStringList{QStringLiteral("velmora-cli ") + m_command} + arguments))
            return finish(Failure{UsageError, m_parser.errorText()});
        if (m_parser.isSet(QStringLiteral("help"))) {
            QString help = m_parser.helpText().trimmed();
            const QString program = QCoreApplication::arguments().constFirst();
            // The help's usage line names the running program. Its first occurrence is replaced
            // with velmora-cli and the command, so the help shows the command as it is typed.
            help.replace(help.indexOf(program), program.size(), QStringLiteral("velmora-cli ") + m_command);
            print(help);
            return Done;
        }
        const auto given = m_parser.positionalArguments().size();
        // For example, set passes count 2 with more, so one positional is an error and four are
        // fine. show passes 1 without more, so two positionals are an error.
        if (given < count || (!more && given > count))
            return finish(
                Failure{UsageError,
                        QStringLiteral("%1: wrong number of arguments (see velmora-cli %1 --help)").arg(m_command)});
        // Empty means parsing succeeded and the caller goes on. A value is the exit status the
        // caller returns at once.
        return std::nullopt;
    }
    [[nodiscard]] QStringList positionals() const { return m_parser.positionalArguments(); }
    [[nodiscard]] QString value(const QString& name) const { return m_parser.value(name); }
    [[nodiscard]] bool isSet(const QString& name) const { return m_parser.isSet(name); }

private:
    QCommandLineParser m_parser;
    QString m_command;
};

const QCommandLineOption kindOption(QStringLiteral("kind"), QStringLiteral("The kind of save: option, ml or bl."),
                                    QStringLiteral("kind"));
const QCommandLineOption jsonOption(QStringLiteral("json"), QStringLiteral("Write JSON."));

// With --kind unset, the value passed is empty and kindOf decides from the path alone.
Outcome<RecordKind> kindFor(const QString& path, const Arguments& arguments) {
    return kindOf(path, arguments.value(QStringLiteral("kind")));
}

// The save at `path`, opened as the kind --kind gives or its name tells.
Outcome<std::unique_ptr<SaveFile>> openSave(const QString& path, const Arguments& arguments) {
    const auto kind = kindFor(path, arguments);
    if (!kind)
        return kind.problem();
    return SaveFile::open(path, *kind);
}

// Returns the card kind whose table entry names this record kind, or Player when no entry does.
CardKind cardKindOf(RecordKind kind) {
    for (const auto& info : cardKinds)
        if (info.record == kind)
            return info.kind;
    return CardKind::Player;
}

// An edit checked before anything is read or written: the field and the value its box would store, parsed once.
struct Edit {
    const Field* field;
    FieldValue value;
};

// A document of `kind` with no file, for the edit rules alone.
Outcome<FieldValue> valueFor(RecordKind kind, const Field& field, const QString& text) {
    // These default-constructed records have no file loaded. SaveDocument takes one of each kind,
    // but only its valueFor rules are used here.
    Baza_Option option;
    Baza_ML ml;
    Baza_BL legend;
    const SaveDocument rules(kind, {option, ml, legend});
    if (auto value = rules.valueFor(field, text))
        return *std::move(value);
    // The message stays empty: checkedEdit writes its own, and importCard drops a value that fails
    // instead of reporting it.
    return Failure{UsageError, {}};
}

Outcome<Edit> checkedEdit(RecordKind kind, const QString& name, const QString& given) {
    const Field* field = fieldNamed(kind, name);
    if (!field)
        return Failure{UsageError, QStringLiteral("%1: a %2 save has no such field; its fields: %3")
                                       .arg(name, kindName(kind), fieldList(kind))};
    // A list's entry stands for its code, as choosing it in the window does.
    const auto value = valueFor(kind, *field, entryCode(*field, given).value_or(given));
    if (value)
        return Edit{field, *value};
    // An empty entry list marks a plain box, so the message says the box takes no such value
    // instead of listing entries.
    const QString entries = entryList(*field);
    return Failure{UsageError,
                   entries.isEmpty()
                       ? QStringLiteral("%1=%2: the %3 box takes no such value").arg(name, given, nameOf(*field))
                       : QStringLiteral("%1=%2: the %3 list has no such entry; its entries: %4 (or their "
                                        "codes from 0)")
                             .arg(name, given, nameOf(*field), entries)};
}

// Applies the edits as the boxes would (the name as "Accept" would), asks the document what changed and prints
// it; saves when anything did.
int applyAndSave(SaveFile& save, const std::vector<Edit>& edits) {
    // A game running in the save's Wine prefix may write its own copy over this edit when it next saves.
    if (const QString warning = runningPrefixWarning(save.path()); !warning.isEmpty())
        print(QStringLiteral("velmora-cli: warning: ") + warning, stderr);
    SaveDocument& document = save.document();
    // The edits are applied in the order given, each through its box's rules.
    for (const auto& edit : edits)
        document.applyValue(*edit.field, edit.value);
    const auto changes = document.changes();
    // When nothing changed, the file is not written at all and the command still ends with Done.
    if (changes.empty()) {
        print(QStringLiteral("%1: nothing changed, nothing was written").arg(native(save.path())));
        return Done;
    }
    // Changes are printed only after save succeeds, so the output never lists an edit that was not
    // written. A failed save gives SaveFailed.
    if (!save.save())
        return SaveFailed;
    for (const auto& change : changes)
        print(QStringLiteral("%1: %2 -> %3")
                  .arg(nameOf(*change.field), shownValue(*change.field, change.asLoaded),
                       shownValue(*change.field, change.now)));
    return Done;
}

// Whole numbers as JSON numbers, as cards hold them; money keeps its decimals exactly, as text; the name is text.
QJsonObject valuesObject(const std::vector<std::pair<QString, QString>>& values) {
    QJsonObject object;
    for (const auto& [field, text] : values) {
        // For example, "1500" becomes the number 1500, and "12.50" stays text because toLongLong
        // fails on it. The legend name stays text even when it reads "1234".
        bool whole = false;
        const qint64 number = text.toLongLong(&whole);
        object.insert(field, whole && field != nameOf(legendNameField) ? QJsonValue(number) : QJsonValue(text));
    }
    return object;
}

} // namespace

int show(const QStringList& arguments) {
    Arguments parsed(QStringLiteral("show"), QStringLiteral("Every value of a save's record, by field name, as the "
                                                            "window shows it (Field=Value, as set takes it)."));
    parsed.positional(QStringLiteral("FILE"), QStringLiteral("OPTION.bin, a Master League or Become a Legend save."));
    parsed.option(kindOption);
    parsed.option(jsonOption);
    // Exactly one positional argument: the save.
    if (const auto early = parsed.parse(arguments, 1))
        return *early;
    return finish([&]() -> Outcome<int> {
        const QString path = parsed.positionals().first();
        const auto save = openSave(path, parsed);
        if (!save)
            return save.problem();
        const RecordKind kind = (*save)->kind();
        // QJsonObject keeps its keys in sorted order, so --json may list the fields in another
        // order than the text lines.
        const auto values = (*save)->shownValues();
        if (parsed.isSet(QStringLiteral("json"))) {
            const QJsonObject root{{QStringLiteral("file"), native(path)},
                                   {QStringLiteral("kind"), kindName(kind)},
                                   {QStringLiteral("values"), valuesObject(values)}};
            // trimmed drops the newline at the end of toJson's output.
            print(QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented)).trimmed());
        } else {
            for (const auto& [field, text] : values)
                print(field + QLatin1Char('=') + text);
        }
        return int{Done};
    }());
}

int set(const QStringList& arguments) {
    Arguments parsed(QStringLiteral("set"),
                     QStringLiteral("Sets fields under the window's edit rules (caps, rounding, money), then saves "
                                    "as the window does: backup, checksum tool, validated replace. Prints what "
                                    "changed. Every edit is checked before the file is read."));
    parsed.positional(QStringLiteral("FILE"), QStringLiteral("The save to change."));
    parsed.positional(QStringLiteral("Field=Value"),
                      QStringLiteral("One or more edits, as show prints them. A field may also go by the window's "
                                     "caption (Attack, \"Currency Unit\"), a list's value by its entry (Pounds); "
                                     "case and blanks aside."),
                      QStringLiteral("Field=Value..."));
    parsed.option(kindOption);
    // At least two positional arguments: the file and one or more edits.
    if (const auto early = parsed.parse(arguments, 2, true))
        return *early;
    return finish([&]() -> Outcome<int> {
        const QStringList given = parsed.positionals();
        const QString path = given.first();
        // The kind is settled from --kind or the path before any edit is checked, because the
        // fields and their rules depend on it.
        const auto kind = kindFor(path, parsed);
        if (!kind)
            return kind.problem();
        std::vector<Edit> edits;
        for (const QString& assignment : given.mid(1)) {
            // Splits at the first '=', so a value may itself contain '='. A result of 0 means an
            // empty field name, and -1 means no '=' at all.
            const auto at = assignment.indexOf(QLatin1Char('='));
            if (at <= 0)
                return Failure{UsageError, QStringLiteral("%1: an edit is Field=Value").arg(assignment)};
            // Each edit is checked before the file is opened. The first bad edit ends the command
            // with nothing read or written.
            auto edit = checkedEdit(*kind, assignment.left(at), assignment.mid(at + 1));
            if (!edit)
                return edit.problem();
            edits.push_back(*std::move(edit));
        }
        // Opened with the kind settled above instead of through openSave, which would settle it a
        // second time.
        const auto save = SaveFile::open(path, *kind);
        if (!save)
            return save.problem();
        return applyAndSave(**save, edits);
    }());
}

int exportCard(const QStringList& arguments) {
    Arguments parsed(QStringLiteral("export"), QStringLiteral("Writes a save's values as a card (JSON)."));
    parsed.positional(QStringLiteral("FILE"), QStringLiteral("The save."));
    parsed.positional(QStringLiteral("CARD"), QStringLiteral("The card file to write."));
    parsed.option(kindOption);
    if (const auto early = parsed.parse(arguments, 2))
        return *early;
    return finish([&]() -> Outcome<int> {
        const QString path = parsed.positionals().at(0);
        const QString cardPath = parsed.positionals().at(1);
        const auto save = openSave(path, parsed);
        if (!save)
            return save.problem();
        const RecordKind kind = (*save)->kind();
        // The card kind follows the save's record kind through cardKindOf.
        const QByteArray json = toJson(cardOf(cardKindOf(kind), (*save)->records()));
        // A failed write gives SaveFailed with the reason writeCardFile reports.
        if (const auto written = writeCardFile(cardPath, json); !written)
            return Failure{SaveFailed,
                           QStringLiteral("cannot write %1: %2").arg(native(cardPath), written.problem().reason)};
        return int{Done};
    }());
}

int importCard(const QStringList& arguments) {
    Arguments parsed(QStringLiteral("import"),
                     QStringLiteral("Puts a card's values into a save under the edit rules and saves it as set "
                                    "does. A card that cannot be used changes nothing."));
    parsed.positional(QStringLiteral("FILE"), QStringLiteral("The save to change."));
    parsed.positional(QStringLiteral("CARD"), QStringLiteral("The card file to read."));
    parsed.option(kindOption);
    if (const auto early = parsed.parse(arguments, 2))
        return *early;
    return finish([&]() -> Outcome<int> {
        const QString path = parsed.positionals().at(0);
        const QString cardPath = parsed.positionals().at(1);
        // The kind is settled before the card is read, so the card is parsed as the matching card
        // kind and its values are checked against this kind's fields.
        const auto kind = kindFor(path, parsed);
        if (!kind)
            return kind.problem();
        const auto json = readCardFile(cardPath);
        if (!json)
            return Failure{UnreadableInput,
                           QStringLiteral("cannot read %1: %2").arg(native(cardPath), json.problem().reason)};
        const auto card = cardFromJson(*json, cardKindOf(*kind));
        if (!card)
            return Failure{UnreadableInput, QStringLiteral("%1: %2").arg(native(cardPath), card.problem().reason)};
        std::vector<Edit> edits;
        for (const auto& [name, text] : card->values) {
            const Field& field = *fieldOf(*kind, name);
            // A card's value the box would not take (a number far too large) changes nothing, as in the window.
            if (auto value = valueFor(*kind, field, QString::fromStdString(text)))
                edits.push_back({&field, *std::move(value)});
        }
        if (const auto& name = card->name)
            edits.push_back({&legendNameField, *valueFor(*kind, legendNameField, *name)});
        const auto save = SaveFile::open(path, *kind);
        if (!save)
            return save.problem();
        // A card written before some fields were known sets the rest; the fields it lacks are named, not guessed.
        if (!card->lacking.empty()) {
            QStringList names;
            for (const Field* field : card->lacking)
                names << nameOf(*field);
            print(QStringLiteral("velmora-cli: %1 holds nothing for %2: left as they were")
                      .arg(native(cardPath), names.join(QStringLiteral(", "))),
                  stderr);
        }
        // As with set, nothing is written unless some value actually differs.
        return applyAndSave(**save, edits);
    }());
}

int diff(const QStringList& arguments) {
    Arguments parsed(QStringLiteral("diff"), QStringLiteral("The fields whose values differ between two saves of one "
                                                            "kind, one line each. Exit status 0 when equal, 1 when "
                                                            "they differ."));
    parsed.positional(QStringLiteral("A"), QStringLiteral("One save."));
    parsed.positional(QStringLiteral("B"), QStringLiteral("The other, of the same kind."));
    parsed.option(kindOption);
    parsed.option(jsonOption);
    if (const auto early = parsed.parse(arguments, 2))
        return *early;
    return finish([&]() -> Outcome<int> {
        const QString a = parsed.positionals().at(0);
        const QString b = parsed.positionals().at(1);
        const auto kind = kindFor(a, parsed);
        if (!kind)
            return kind.problem();
        // B's kind is checked only without --kind. When B's name gives a kind other than A's, the
        // command stops; a B whose name gives no kind is opened as A's kind.
        if (parsed.value(QStringLiteral("kind")).isEmpty()) {
            if (const auto other = kindOf(b); other && *other != *kind)
                return Failure{UsageError,
                               QStringLiteral("%1 and %2 are saves of different kinds").arg(native(a), native(b))};
        }
        const auto one = SaveFile::open(a, *kind);
        if (!one)
            return one.problem();
        const auto other = SaveFile::open(b, *kind);
        if (!other)
            return other.problem();
        // The comparison the window's changes view and restore window make, by field.
        QJsonObject found;
        // found maps each field name to its value in A and its value in B. Text lines are printed
        // as the differences arrive.
        for (const FieldDifference& difference : differences(*kind, (*one)->records(), (*other)->records())) {
            const QString name = nameOf(*difference.field);
            const QString was = shownValue(*difference.field, difference.one);
            const QString is = shownValue(*difference.field, difference.other);
            found.insert(name, QJsonArray{was, is});
            if (!parsed.isSet(QStringLiteral("json")))
                print(QStringLiteral("%1: %2 -> %3").arg(name, was, is));
        }
        if (parsed.isSet(QStringLiteral("json")))
            print(QString::fromUtf8(QJsonDocument(found).toJson(QJsonDocument::Indented)).trimmed());
        // The exit status is Done when nothing differs and Differ otherwise, as the help says.
        return int{found.isEmpty() ? Done : Differ};
    }());
}

int players(const QStringList& arguments) {
    Arguments parsed(QStringLiteral("players"),
                     QStringLiteral("The players of the edit data: entry, ID, face, hair and name, one line each."));
    parsed.positional(QStringLiteral("EDIT.bin"), QStringLiteral("The game's edit data."));
    parsed.option({QStringLiteral("find"),
                   QStringLiteral("Only names that contain TEXT, ignoring case and accents (as the relink window)."),
                   QStringLiteral("TEXT")});
    parsed.option(jsonOption);
    if (const auto early = parsed.parse(arguments, 1))
        return *early;
    return finish([&]() -> Outcome<int> {
        const QString path = parsed.positionals().first();
        Baza_Relink catalogue;
        // A failed Wczytaj gives UnreadableInput with the reason lastError holds.
        if (!catalogue.Wczytaj(toPath(path)))
            return Failure{UnreadableInput,
                           QStringLiteral("cannot read %1: %2")
                               .arg(native(path), QString::fromLocal8Bit(catalogue.lastError().message()))};
        // Without --find the value is empty, the folded needle is empty, and every entry is
        // listed.
        const std::string needle = foldedText(parsed.value(QStringLiteral("find")));
        const bool json = parsed.isSet(QStringLiteral("json"));
        QJsonArray list;
        for (int entry = 0; entry < catalogue.Count(); ++entry) {
            const std::string name = catalogue.Get_Nazwa(entry);
            // Both the needle and the name are folded, so case and accents do not keep a name from
            // matching.
            if (!needle.empty() && foldedName(name).find(needle) == std::string::npos)
                continue;
            if (json)
                list.append(QJsonObject{{QStringLiteral("entry"), entry},
                                        {QStringLiteral("id"), catalogue.Get_ID(entry)},
                                        {QStringLiteral("face"), catalogue.Get_Relink(entry)},
                                        {QStringLiteral("hair"), catalogue.Get_Relink2(entry)},
                                        {QStringLiteral("name"), fromCodePage(name)}});
            else
                print(QStringLiteral("%1\t%2\t%3\t%4\t%5")
                          .arg(entry)
                          .arg(catalogue.Get_ID(entry))
                          .arg(catalogue.Get_Relink(entry))
                          .arg(catalogue.Get_Relink2(entry))
                          .arg(fromCodePage(name)));
        }
        if (json)
            print(QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented)).trimmed());
        return int{Done};
    }());
}

} // namespace velmora::cli

namespace velmora::cli {

namespace {

// How a launcher is named in `folders --json`.
QString launcherWord(FolderOrigin::Kind kind) {
    using Kind = FolderOrigin::Kind;
    // originLine capitalizes the same word for launchers that have no wording of their own.
    switch (kind) {
    case Kind::Documents:
        return QStringLiteral("documents");
    case Kind::Added:
        return QStringLiteral("added");
    case Kind::Wine:
        return QStringLiteral("wine");
    case Kind::Steam:
        return QStringLiteral("steam");
    case Kind::Heroic:
        return QStringLiteral("heroic");
    case Kind::Lutris:
        return QStringLiteral("lutris");
    case Kind::Bottles:
        return QStringLiteral("bottles");
    case Kind::Prefix:
        return QStringLiteral("prefix");
    }
    return {};
}

// Where a folder comes from, as one line shows it: "Steam (Flatpak): Kickabout", "Wine ~/.wine", "Documents".
QString originLine(const FolderOrigin& origin) {
    using Kind = FolderOrigin::Kind;
    // Documents, added folders, Wine and prefixes have their own wording; the other launchers
    // share the form below.
    switch (origin.kind) {
    case Kind::Documents:
        return QStringLiteral("Documents");
    case Kind::Added:
        return QStringLiteral("added folder %1").arg(origin.name);
    case Kind::Wine:
        return QStringLiteral("Wine %1").arg(origin.name);
    case Kind::Prefix:
        return QStringLiteral("Wine prefix %1").arg(origin.name);
    default:
        break;
    }
    const QString word = launcherWord(origin.kind);
    // For example, Heroic with no via and the name Kickabout reads "Heroic: Kickabout".
    const QString launcher = word.front().toUpper() + word.mid(1);
    return (origin.via.isEmpty() ? launcher : QStringLiteral("%1 (%2)").arg(launcher, origin.via)) +
           QStringLiteral(": ") + origin.name;
}

// A text on one line of output: a tab or a line end in a folder's name would split the line, so control
// characters show as \t, \n, \r or \xNN.
QString oneLine(const QString& text) {
    QString shown;
    // For example, a tab becomes a backslash followed by t, and the character 0x1b becomes \x1b:
    // two lowercase hex digits, zero-padded. DEL (0x7f) is escaped the same way.
    for (const QChar c : text) {
        if (c == QLatin1Char('\t'))
            shown += QStringLiteral("\\t");
        else if (c == QLatin1Char('\n'))
            shown += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            shown += QStringLiteral("\\r");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

// A folder as the settings keep an added one: absolute, with no "." or "..", native separators.
QString addedFolderPath(const QString& given) {
    // A relative path resolves against the current directory, and cleanPath removes "." and "..".
    // So "saves/../x" given from /home/u is kept as /home/u/x.
    return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(given).absoluteFilePath()));
}

// Adds `folder` to the folders searched, or takes it away: a change of the list as the settings hold it now, so
// that other runs adding or removing folders at the same time keep theirs. Said only once the settings hold it.
Outcome<int> changeAddedFolders(const QString& given, bool add) {
    const QString folder = addedFolderPath(given);
    // Only an addition must exist as a folder; a folder being removed may already be gone.
    if (add && !QFileInfo(folder).isDir())
        return Failure{UnreadableInput, QStringLiteral("%1: it is not a folder").arg(oneLine(folder))};
    bool unchanged = false;
    QStringList before;
    // The callback works on the stored value as changeStoredSetting reads it, and returns nullopt
    // when nothing would change. It also records the list as it was and whether the folder was
    // already in it, for the messages below.
    const auto kept = changeStoredSetting(Setting::AddedFolders, [&](const QString& stored) -> std::optional<QString> {
        QStringList added = addedFoldersFrom(stored);
        before = added;
        unchanged = add ? added.contains(folder) : !added.contains(folder);
        if (unchanged)
            return std::nullopt;
        if (add)
            added << folder;
        else
            added.removeAll(folder);
        return storedAddedFolders(added);
    });
    // A setting that cannot be kept gives SaveFailed, naming the file and the reason.
    if (!kept)
        return Failure{SaveFailed, QStringLiteral("cannot keep the added folders: %1: %2")
                                       .arg(oneLine(kept.problem().file), kept.problem().reason)};
    // Adding a folder that is searched already is not an error. Removing a folder that was never
    // added is a UsageError that lists the added folders.
    if (add) {
        print(unchanged ? QStringLiteral("%1 is searched already").arg(oneLine(folder))
                        : QStringLiteral("%1 is searched from now on").arg(oneLine(folder)));
        return int{Done};
    }
    if (unchanged)
        return Failure{UsageError, before.isEmpty()
                                       ? QStringLiteral("%1: no folder was added").arg(oneLine(folder))
                                       : QStringLiteral("%1: not an added folder; added: %2")
                                             .arg(oneLine(folder), oneLine(before.join(QStringLiteral(", "))))};
    print(QStringLiteral("%1 is no longer searched").arg(oneLine(folder)));
    return int{Done};
}

} // namespace

int folders(const QStringList& arguments) {
    Arguments parsed(QStringLiteral("folders"),
                     QStringLiteral("The game's save folders on this computer, best first (those holding Master "
                                    "League or Become a Legend saves, then the newest; those that cannot be opened "
                                    "last, with the reason): the user's Documents, the folders added with --add, "
                                    "and the Wine prefixes of ~/.wine, $WINEPREFIX, Steam (native, Flatpak, Snap), "
                                    "Heroic, Lutris and Bottles. Each line: the folder, what it holds, where it "
                                    "comes from; control characters in names show as \\t, \\n, \\xNN. --json "
                                    "also lists the launchers' files that could not be read (\"skipped\")."));
    parsed.option(jsonOption);
    const QCommandLineOption addOption(QStringLiteral("add"), QStringLiteral("Search DIR too, from now on."),
                                       QStringLiteral("DIR"));
    const QCommandLineOption removeOption(QStringLiteral("remove"), QStringLiteral("Stop searching the added DIR."),
                                          QStringLiteral("DIR"));
    parsed.option(addOption);
    parsed.option(removeOption);
    if (const auto early = parsed.parse(arguments, 0))
        return *early;
    return finish([&]() -> Outcome<int> {
        // --add and --remove each end the command after changing the settings, with no listing.
        if (parsed.isSet(QStringLiteral("add")) && parsed.isSet(QStringLiteral("remove")))
            return Failure{UsageError, QStringLiteral("folders: --add and --remove cannot be given together")};
        if (parsed.isSet(QStringLiteral("add")))
            return changeAddedFolders(parsed.value(QStringLiteral("add")), true);
        if (parsed.isSet(QStringLiteral("remove")))
            return changeAddedFolders(parsed.value(QStringLiteral("remove")), false);
        // Both outputs print found.folders in the order it arrives.
        const FolderSearch found = findSaveFolders(placesOfThisUser());
        if (parsed.isSet(QStringLiteral("json"))) {
            QJsonArray list;
            for (const FoundFolder& folder : found.folders) {
                QJsonObject row{{QStringLiteral("folder"), folder.path},
                                {QStringLiteral("league"), folder.leagueSaves},
                                {QStringLiteral("legend"), folder.legendSaves},
                                {QStringLiteral("edit"), folder.editData},
                                {QStringLiteral("newest"), folder.newest.toUTC().toString(Qt::ISODate)},
                                {QStringLiteral("launcher"), launcherWord(folder.origin.kind)}};
                if (!folder.origin.name.isEmpty())
                    row.insert(QStringLiteral("name"), folder.origin.name);
                if (!folder.origin.via.isEmpty())
                    row.insert(QStringLiteral("via"), folder.origin.via);
                if (!folder.problem.isEmpty())
                    row.insert(QStringLiteral("problem"), folder.problem);
                list.append(row);
            }
            // Skipped launcher files follow the folders in the same array and are told apart by
            // their "skipped" key. Text output leaves them out.
            for (const SkippedFile& skipped : found.skipped)
                list.append(
                    QJsonObject{{QStringLiteral("skipped"), skipped.file}, {QStringLiteral("reason"), skipped.reason}});
            print(QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented)).trimmed());
        } else {
            for (const FoundFolder& folder : found.folders) {
                // Three tab-separated columns (folder, counts, origin), plus a fourth for the
                // problem when there is one.
                QString line = QStringLiteral("%1\t%2 ML, %3 BL%4, newest %5\t%6")
                                   .arg(oneLine(folder.path))
                                   .arg(folder.leagueSaves)
                                   .arg(folder.legendSaves)
                                   .arg(folder.editData ? QStringLiteral(", EDIT.bin") : QString())
                                   .arg(folder.newest.toString(Qt::ISODate), oneLine(originLine(folder.origin)));
                if (!folder.problem.isEmpty())
                    line += QStringLiteral("\tcannot be opened: ") + oneLine(folder.problem);
                print(line);
            }
        }
        return int{Done};
    }());
}

} // namespace velmora::cli
