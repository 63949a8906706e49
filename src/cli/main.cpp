// velmora-cli: the editor's records, rules, cards and Save on the command line.
#include "Version.h"
#include "cli/Commands.h"
#include "cli/SaveFile.h"

#include <QCoreApplication>
#include <clocale>
#include <cstdio>
#include <functional>
#include <map>

namespace {

// Exit statuses named at the end match the Exit enum in SaveFile.h.
const char* const usage = "Usage: velmora-cli COMMAND [ARGUMENTS]\n"
                          "\n"
                          "Commands:\n"
                          "  show FILE [--kind K] [--json]    every value of a save, by field name\n"
                          "  set FILE Field=Value...          change values under the edit rules, then save\n"
                          "  export FILE CARD.json            write a save's values as a card\n"
                          "  import FILE CARD.json            put a card's values into a save, then save\n"
                          "  diff A B [--json]                the fields that differ between two saves\n"
                          "  players EDIT.bin [--find TEXT]   the players of the edit data\n"
                          "  folders [--json]                 the save folders found on this computer, best first\n"
                          "\n"
                          "velmora-cli COMMAND --help tells more. Exit status: 0 done, 1 diff found differences,\n"
                          "2 wrong arguments, 3 unreadable input, 4 the Save (or writing a card) failed.\n";

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Scripts read what velmora-cli prints: the system's reasons too stay in English, whatever the user's language
    // (Qt took what it needs of the locale while the application object was made).
    std::setlocale(LC_ALL, "C");
    QCoreApplication::setApplicationName(QStringLiteral("velmora-cli"));
    QCoreApplication::setApplicationVersion(QLatin1String(velmora::programVersion));
    // Drops the program's own name, so arguments start with the command.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // Keys are compared exactly, so command names are case-sensitive.
    const std::map<QString, std::function<int(const QStringList&)>> commands{
        {QStringLiteral("show"), velmora::cli::show},         {QStringLiteral("set"), velmora::cli::set},
        {QStringLiteral("export"), velmora::cli::exportCard}, {QStringLiteral("import"), velmora::cli::importCard},
        {QStringLiteral("diff"), velmora::cli::diff},         {QStringLiteral("players"), velmora::cli::players},
        {QStringLiteral("folders"), velmora::cli::folders},
    };
    // With no command at all, the usage goes to standard error and the exit status is 2.
    if (arguments.isEmpty()) {
        std::fputs(usage, stderr);
        return velmora::cli::UsageError;
    }
    const QString& first = arguments.first();
    // Help and version are checked before the table lookup, so "help" works without being a
    // command.
    if (first == QLatin1String("--help") || first == QLatin1String("-h") || first == QLatin1String("help")) {
        std::fputs(usage, stdout);
        return velmora::cli::Done;
    }
    if (first == QLatin1String("--version")) {
        std::printf("velmora-cli %s\n", velmora::programVersion);
        return velmora::cli::Done;
    }
    const auto command = commands.find(first);
    if (command == commands.end()) {
        // The unknown name is printed first, followed by a blank line and the full usage.
        std::fprintf(stderr, "velmora-cli: unknown command \"%s\"\n\n%s", first.toLocal8Bit().constData(), usage);
        return velmora::cli::UsageError;
    }
    // The command gets only what follows its name: "velmora-cli show OPTION.bin --json" passes
    // ["OPTION.bin", "--json"] to show.
    return command->second(arguments.mid(1));
}
