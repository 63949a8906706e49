/*
 * End-to-end tests of velmora-cli and its checksum tool, each run as a separate process on sample
 * saves in a temporary folder. The CliTest fixture starts velmora-cli with XDG_DATA_HOME inside
 * that folder, so backups and the work folder land there, plus any variables set in locale, and
 * can run it as the user nobody from a copy that user can reach. finish waits for the run and
 * gathers its exit code and text, and cli does both steps. The tests expect exit 0 on success, 1
 * when diff finds differences, 2 for refused arguments, 3 for unreadable input and 4 when a change
 * cannot be written or kept. Saves must stay byte for byte unchanged when refused, the count of
 * .bak backups must match, and every written save must pass Checksum --verify.
 */
#ifndef _WIN32
#include "ActingAsNobody.h"
#endif
#include "Bytes.h"
#include "ProcessEnd.h"
#include "QtPrinters.h"
#include "TempDir.h"
#include "WineServerProcess.h"
#include "save/SaveFolders.h"
#include "save/WorkFolderLock.h"
#include "save/backups/BackupStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <memory>
#ifndef _WIN32
#include <sys/file.h>
#include <sys/stat.h>
#endif

namespace velmora::test {
namespace {

QString qPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// What one run left behind; err also carries whatever problem text waitForEnd reported, so a
// timeout or crash shows in the same text the assertions print.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// velmora-cli run as a user runs it, with backups and work files in a folder of the test's.
class CliTest : public ::testing::Test {
protected:
    // Declared before files, which is built from it, so dir must stay first.
    TempDir dir;
    // Fresh sample saves under dir/saves for every test.
    samples::SampleFolder files = samples::writeSampleSaves(dir / "saves");

    // Every entry is copied into the child's environment, so tests also use it for HOME and
    // XDG_CONFIG_HOME.
    QHash<QString, QString> locale; // the language and formats velmora-cli runs under, besides the system's

    // velmora-cli started with `arguments`, not yet waited for.
    std::unique_ptr<QProcess> startCli(const QStringList& arguments, bool asNobody = false) {
        // As nobody, a copy beside the saves runs, with its checksum tool: the build folder may be root's alone.
        const QString build = QCoreApplication::applicationDirPath();
        QString program = build + "/velmora-cli";
#ifndef _WIN32
        // velmora-cli expects its checksum tool in CRC beside itself, so the copy keeps that
        // layout.
        if (asNobody) {
            ActingAsNobody::reachableCopy((build + "/CRC/Checksum").toStdString(),
                                          dir / "program" / "CRC" / "Checksum");
            program = qPath(ActingAsNobody::reachableCopy(program.toStdString(), dir / "program" / "velmora-cli"));
        }
#endif
        auto process = std::make_unique<QProcess>();
        auto environment = QProcessEnvironment::systemEnvironment();
        // Sends backups and the work folder under dir/data; backupFolder and the work-folder tests
        // rely on it.
        environment.insert("XDG_DATA_HOME", qPath(dir / "data"));
        // Inserted after the system environment, so these values override it.
        for (auto variable = locale.cbegin(); variable != locale.cend(); ++variable)
            environment.insert(variable.key(), variable.value());
        process->setProcessEnvironment(environment);
#ifndef _WIN32
        if (asNobody)
            process->setChildProcessModifier([] {
                // Runs in the child between fork and exec. The group is set first because a
                // process that has dropped root with setuid can no longer change its group, and
                // exit status 99 marks a failed switch.
                const auto* nobody = ActingAsNobody::nobody();
                if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)
                    ::_exit(99);
            });
#else
        Q_UNUSED(asNobody); // another user is a POSIX test
#endif
        startProgram(*process, program, arguments);
        return process;
    }
    // 60 s by default; the test that waits out another Save's lock passes its own.
    static CliRun finish(QProcess& process, int waitMs = 60000) {
        const ProcessEnd end = waitForEnd(process, waitMs);
        // Lines as the program means them: on Windows the console's text mode ends each with \r\n.
        const auto text = [](const QByteArray& bytes) { return QString::fromUtf8(bytes).replace("\r\n", "\n"); };
        return {end.exitCode, text(process.readAllStandardOutput()),
                text(process.readAllStandardError()) + end.problem};
    }
    // The process is destroyed when cli returns, after finish has read all of its output.
    CliRun cli(const QStringList& arguments, bool asNobody = false) {
        const auto process = startCli(arguments, asNobody);
        return finish(*process);
    }
    // The values velmora-cli shows for `save`, by field.
    QHash<QString, QString> shown(const std::filesystem::path& save) {
        QHash<QString, QString> values;
        const CliRun show = cli({"show", qPath(save)});
        for (const QString& line : show.out.split('\n', Qt::SkipEmptyParts))
            values.insert(line.section('=', 0, 0), line.section('=', 1));
        return values;
    }
    // Runs the checksum tool from the build folder with the inherited environment; out stays empty
    // because only the exit code and error are checked.
    CliRun verify(const std::filesystem::path& file) {
        QProcess tool;
        tool.start(QCoreApplication::applicationDirPath() + "/CRC/Checksum", {"--verify", qPath(file)});
        const ProcessEnd end = waitForEnd(tool, 30000);
        return {end.exitCode, {}, QString::fromUtf8(tool.readAllStandardError()) + end.problem};
    }
    // Where velmora-cli keeps this test's backups: under the XDG_DATA_HOME it is given here; on Windows, which
    // has no such variable, under the user's local application data, in the folder of this test's saves.
    std::filesystem::path backupFolder() const {
#ifdef _WIN32
        const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Velmora/backups";
        // folderFor is given the canonical saves folder, so the expected path matches however dir
        // is spelled.
        return BackupStore::folderFor(QDir(qPath(dir / "saves")).canonicalPath(), root).toStdWString();
#else
        // All of dir/data, which also holds the work folder; backups counts .bak files at any
        // depth within it.
        return dir / "data";
#endif
    }
    std::size_t backups() const {
        std::size_t count = 0;
        // A missing folder counts as no backups, so tests that expect none still pass before the
        // folder exists.
        if (std::filesystem::exists(backupFolder()))
            for (const auto& entry : std::filesystem::recursive_directory_iterator(backupFolder()))
                count += entry.path().extension() == ".bak";
        return count;
    }
};

TEST_F(CliTest, ShowPrintsEveryFieldAsSetTakesIt) {
    const CliRun shown = cli({"show", qPath(files.bl)});
    ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
    const QStringList lines = shown.out.trimmed().split('\n');
    EXPECT_EQ(lines.size(), 30); // ID, face, hair, name and 26 abilities
    EXPECT_TRUE(lines.contains("Atack=55"));
    EXPECT_TRUE(lines.contains("Defence=62")) << "as the box shows it";
    EXPECT_TRUE(lines.contains("Name=Tarvo Lindqvest"));

    // With --json, kind names the save type and values holds each field.
    const CliRun json = cli({"show", qPath(files.ml), "--json"});
    ASSERT_EQ(json.exitCode, 0);
    const QJsonObject root = QJsonDocument::fromJson(json.out.toUtf8()).object();
    EXPECT_EQ(root.value("kind").toString(), "ml");
    EXPECT_EQ(root.value("values").toObject().value("Money").toString(), "1234567.8912") << "money stays exact";
    EXPECT_EQ(root.value("values").toObject().value("Unit"), QJsonValue(1)) << "numbers as JSON numbers, as in cards";

    // A name that tells no kind needs --kind.
    std::filesystem::copy_file(files.bl, dir / "legend.sav");
    // Exit 2, a refused argument: the kind is told by the file name, and legend.sav tells none.
    EXPECT_EQ(cli({"show", qPath(dir / "legend.sav")}).exitCode, 2);
    // Given --kind bl, the copy prints exactly what the original did.
    EXPECT_EQ(cli({"show", qPath(dir / "legend.sav"), "--kind", "bl"}).out, shown.out);
}

#ifndef _WIN32
// A save in a Wine prefix whose server runs (the game, most likely): set and import say so on standard error, and
// their exit status stays what the Save made it.
TEST_F(CliTest, SetAndImportWarnOfARunningGameInTheSavesPrefix) {
    if (WineServerProcess::program().isEmpty())
        GTEST_SKIP() << "no Wine server here: install wine64 (scripts/install-deps.sh does)";
    // A prefix laid out as Wine lays one out, with the save under drive_c.
    const auto prefix = dir / "Gry" / "pfx";
    const auto saves = prefix / "drive_c" / "users" / "gracz" / "Documents" / "Zapisy";
    std::filesystem::create_directories(saves);
    std::filesystem::create_directories(dir / "tmp");
    std::filesystem::copy_file(files.bl, saves / "BL01.bin");
    const QString save = qPath(saves / "BL01.bin");
    const TemporaryFolderSetting temporary(qPath(dir / "tmp")); // where Wine and velmora-cli both look

    // With no Wine server running, set gives no warning.
    const CliRun quiet = cli({"set", save, "Atack=70"});
    EXPECT_EQ(quiet.exitCode, 0) << quiet.err.toStdString();
    EXPECT_FALSE(quiet.err.contains("warning")) << quiet.err.toStdString();

    // Starts a server for this prefix, with dir/tmp as the temporary folder that velmora-cli also
    // looks in.
    WineServerProcess server(qPath(prefix), qPath(dir / "tmp"));
    ASSERT_TRUE(server.started());
    const CliRun set = cli({"set", save, "Atack=71"});
    EXPECT_EQ(set.exitCode, 0) << set.err.toStdString();
    // The warning goes to standard error and names both the save and its prefix, while the exit
    // code stays 0.
    EXPECT_TRUE(set.err.contains("warning: " + save + " lies in the Wine prefix " + qPath(prefix)))
        << set.err.toStdString();
    // 70 -> 71 shows that the earlier, quiet set was written.
    EXPECT_TRUE(set.out.contains("Atack: 70 -> 71")) << set.out.toStdString();

    // A round trip through a card, so that import also runs while the server is up.
    ASSERT_EQ(cli({"export", save, qPath(dir / "card.json")}).exitCode, 0);
    const CliRun imported = cli({"import", save, qPath(dir / "card.json")});
    EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_TRUE(imported.err.contains("Wine prefix")) << imported.err.toStdString();
}
#endif

TEST_F(CliTest, SetFollowsTheEditRulesSavesWithABackupAndTheToolVerifiesIt) {
    const auto before = readBytes(files.bl);
    // 150 lies beyond the field's range and is stored as 99, as the output check shows; the
    // lower-case name speed still matches the Speed field that diff later reports.
    const CliRun set = cli({"set", qPath(files.bl), "Atack=150", "speed=20.6"});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    EXPECT_TRUE(set.out.contains("Atack: 55 -> 99\n")) << set.out.toStdString();
    EXPECT_EQ(readBytes(files.bl)[0x3082], 99);
    // The written file's stamp must satisfy the separate checksum tool.
    EXPECT_EQ(verify(files.bl).exitCode, 0);
    // One Save makes one backup.
    ASSERT_EQ(backups(), 1u);

    // The backup holds the save as it was: diff names exactly the two fields.
    std::filesystem::path backup;
    // With one backup in the folder, this finds that one.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(backupFolder()))
        if (entry.path().extension() == ".bak")
            backup = entry.path();
    EXPECT_EQ(readBytes(backup), before);
    const CliRun diff = cli({"diff", qPath(backup), qPath(files.bl), "--kind", "bl"});
    // diff exits 1 when the saves differ and 0 when they match.
    EXPECT_EQ(diff.exitCode, 1);
    const QStringList lines = diff.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2) << diff.out.toStdString();
    EXPECT_EQ(lines[0], "Atack: 55 -> 99");
    EXPECT_TRUE(lines[1].startsWith("Speed: ")) << lines[1].toStdString();

    // A file against itself exits 0 and prints an empty JSON object.
    const CliRun same = cli({"diff", qPath(files.bl), qPath(files.bl), "--json"});
    EXPECT_EQ(same.exitCode, 0);
    EXPECT_EQ(same.out.trimmed(), "{\n}");
}

// The command line takes the words the window shows: a box's caption for its field, a list's entry for its
// code, case and blanks aside; a refusal lists what it would take.
TEST_F(CliTest, FieldsAndListEntriesGoByTheWindowsWordsToo) {
    // Captions match regardless of case and blanks: Attack gives Atack, and free kick accuracy
    // gives FCA.
    const CliRun legend = cli({"set", qPath(files.bl), "Attack=50", "free kick accuracy=60"});
    ASSERT_EQ(legend.exitCode, 0) << legend.err.toStdString();
    EXPECT_TRUE(legend.out.contains("Atack: 55 -> 50\n")) << legend.out.toStdString();
    EXPECT_TRUE(legend.out.contains("FCA: ")) << legend.out.toStdString();
    // List entries stand for their codes: Pounds and pounds both give 3, and top player gives
    // Level 4.
    const CliRun league =
        cli({"set", qPath(files.ml), "Unit=Pounds", "Currency Unit=pounds", "Match Level=top player"});
    ASSERT_EQ(league.exitCode, 0) << league.err.toStdString();
    EXPECT_TRUE(league.out.contains("Unit: 1 -> 3\n")) << league.out.toStdString();
    EXPECT_TRUE(league.out.contains("Level: 2 -> 4\n")) << league.out.toStdString();
    EXPECT_EQ(cli({"set", qPath(files.ml), "Unit=2"}).exitCode, 0) << "the code still works";
    EXPECT_EQ(verify(files.ml).exitCode, 0);

    const auto before = readBytes(files.ml);
    // A misspelt field is refused with exit 2, and the message lists the fields, each caption
    // followed by its stored name in brackets where the two differ.
    const CliRun field = cli({"set", qPath(files.bl), "Atak=50"});
    EXPECT_EQ(field.exitCode, 2);
    EXPECT_TRUE(field.err.contains("Atak: a bl save has no such field; its fields: Face, ID, Hair, Name, "
                                   "Attack (Atack), Defence,"))
        << field.err.toStdString();
    const CliRun entry = cli({"set", qPath(files.ml), "Unit=Pesos"});
    EXPECT_EQ(entry.exitCode, 2);
    EXPECT_TRUE(entry.err.contains("Unit=Pesos: the Unit list has no such entry; its entries: Yen, Euro, Dollar, "
                                   "Pounds"))
        << entry.err.toStdString();
    // The refused entry was meant for the ML save, which must still hold what it did before.
    EXPECT_EQ(readBytes(files.ml), before);
}

// Scripts read velmora-cli's output: it is the same, in English with the same number format, whatever language
// the user's desktop speaks.
TEST_F(CliTest, OutputIsTheSameUnderAnyLanguage) {
    const CliRun english = cli({"show", qPath(files.ml)});
    ASSERT_EQ(english.exitCode, 0) << english.err.toStdString();
    // A failing run, so that the error text is compared across languages too.
    const CliRun missing = cli({"show", qPath(dir / "gone" / "ML01.bin")});
    ASSERT_NE(missing.exitCode, 0);
    for (const char* language : {"pl_PL.UTF-8", "de_DE.UTF-8"}) {
        // Replaced on each pass; LC_ALL, LANG and LANGUAGE together choose the language and
        // formats the child runs under.
        locale = {{"LANG", language}, {"LC_ALL", language}, {"LANGUAGE", QString(language).left(2)}};
        EXPECT_EQ(cli({"show", qPath(files.ml)}).out, english.out) << language;
        EXPECT_EQ(cli({"show", qPath(dir / "gone" / "ML01.bin")}).err, missing.err) << "the system's reason too";
        const CliRun refused = cli({"set", qPath(files.ml), "Unit=Pesos"});
        EXPECT_TRUE(refused.err.contains("the Unit list has no such entry; its entries: Yen, Euro, Dollar, Pounds"))
            << refused.err.toStdString();
    }
}

TEST_F(CliTest, WrongArgumentsAreRefusedBeforeAnythingIsWritten) {
    const QString bl = qPath(files.bl);
    const QString ml = qPath(files.ml);
    // Each case must be refused: no field given, an unknown field, a value that is no number, an
    // item with no '=', a field the kind lacks, an unknown kind, a name that tells no kind, an
    // unknown option, two saves of different kinds to diff, and export with no target.
    const QList<QStringList> cases{
        {},
        {"bogus"},
        {"set", bl},
        {"set", bl, "Nope=1"},
        {"set", bl, "Atack=abc"},
        {"set", bl, "Atack=1", "Atack"},
        {"set", ml, "Name=Someone"},
        {"set", bl, "Atack=1", "--kind", "xx"},
        {"show", qPath(dir / "weird.dat")},
        {"show", bl, "--frobnicate"},
        {"diff", bl, ml},
        {"export", bl},
    };
    const auto before = readBytes(files.bl);
    for (const auto& arguments : cases) {
        const CliRun run = cli(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty()) << arguments.join(' ').toStdString();
    }
    // Nothing written and no backup made, so every argument check comes before any change to a
    // file.
    EXPECT_EQ(readBytes(files.bl), before);
    EXPECT_EQ(backups(), 0u);
}

TEST_F(CliTest, UnreadableInputIsRefusedAndLeavesTheSaveAsItWas) {
    auto shortSave = readBytes(files.bl);
    // Cut to 1000 bytes, the file is too short for a bl save.
    shortSave.resize(1000);
    writeBytes(dir / "BL02.bin", shortSave);
    const CliRun shortRun = cli({"set", qPath(dir / "BL02.bin"), "Atack=10"});
    EXPECT_EQ(shortRun.exitCode, 3);
    EXPECT_TRUE(shortRun.err.contains("is shorter than a Become a Legend save")) << shortRun.err.toStdString();
    EXPECT_EQ(readBytes(dir / "BL02.bin"), shortSave);

    // A missing file is also unreadable input, exit 3.
    EXPECT_EQ(cli({"show", qPath(dir / "missing" / "BL01.bin")}).exitCode, 3);

    // A folder named like a save; the expected reason is the system's own wording, which differs
    // by platform.
    std::filesystem::create_directories(dir / "BL03.bin");
    const CliRun folder = cli({"set", qPath(dir / "BL03.bin"), "Atack=10"});
    EXPECT_EQ(folder.exitCode, 3);
#ifdef _WIN32
    const QString folderReason = "BL03.bin: Permission denied"; // what Windows says of opening a folder
#else
    const QString folderReason = "BL03.bin: Is a directory";
#endif
    EXPECT_TRUE(folder.err.contains(folderReason)) << "the system's reason: " << folder.err.toStdString();

    // Two bytes that open an object and a string but close neither.
    writeBytes(dir / "bad.json", Bytes{'{', '"'});
    const auto before = readBytes(files.bl);
    const CliRun badCard = cli({"import", qPath(files.bl), qPath(dir / "bad.json")});
    EXPECT_EQ(badCard.exitCode, 3);
    EXPECT_TRUE(badCard.err.contains("bad.json: it is not valid JSON")) << badCard.err.toStdString();
    EXPECT_EQ(readBytes(files.bl), before);
    // A refused import makes no backup.
    EXPECT_EQ(backups(), 0u);
}

#ifndef _WIN32 // pipes, devices and other users are POSIX
// Pipes, devices and huge files are refused at once with the file and the reason: none is waited on, read
// whole or replaced.
TEST_F(CliTest, PipesDevicesAndHugeFilesAreRefusedAtOnce) {
    const auto pipe = dir / "pipe";
    // Reading a FIFO with no writer would block, so a run that did not refuse it would hang until
    // finish's 60 s limit.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const auto huge = dir / "BL09.bin";
    writeBytes(huge, readBytes(files.bl));
    // Grows the file to 20 GiB without writing data: 20 << 30 is 21474836480, the byte count the
    // message must name.
    std::filesystem::resize_file(huge, std::uintmax_t{20} << 30);
    writeBytes(dir / "card.json", Bytes{'{'});
    // 2u << 20 is 2097152, the size the expected message names.
    std::filesystem::resize_file(dir / "card.json", 2u << 20);
    const auto before = readBytes(files.bl);
    struct Case {
        QStringList arguments;
        QString error;
    };
    const Case cases[] = {
        {{"show", qPath(pipe), "--kind", "bl"}, "pipe: it is not a regular file"},
        {{"set", qPath(pipe), "--kind", "bl", "Atack=10"}, "pipe: it is not a regular file"},
        {{"players", qPath(pipe)}, "pipe"},
        {{"show", "/dev/zero", "--kind", "bl"}, "/dev/zero: it is not a regular file"},
        {{"show", qPath(huge)}, "BL09.bin: it holds 21474836480 bytes, far more than a file of its kind"},
        {{"import", qPath(files.bl), qPath(pipe)}, "pipe: it is not a regular file"},
        {{"import", qPath(files.bl), "/dev/zero"}, "/dev/zero: it is not a regular file"},
        {{"import", qPath(files.bl), qPath(dir / "card.json")}, "card.json: it holds 2097152 bytes"},
        {{"export", qPath(files.bl), qPath(pipe)}, "pipe: it exists and is not a regular file"},
    };
    // Any non-zero exit passes, but the error must name the file and its reason.
    for (const auto& [arguments, error] : cases) {
        const CliRun run = cli(arguments);
        EXPECT_NE(run.exitCode, 0) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(error)) << arguments.join(' ').toStdString() << ": " << run.err.toStdString();
    }
    EXPECT_TRUE(std::filesystem::is_fifo(pipe)) << "export replaced the pipe";
    EXPECT_EQ(readBytes(files.bl), before);
    EXPECT_EQ(backups(), 0u);

    // An export over a link to a card writes the card the link names.
    ASSERT_EQ(cli({"export", qPath(files.bl), qPath(dir / "old.json")}).exitCode, 0);
    std::filesystem::create_symlink(dir / "old.json", dir / "linked.json");
    EXPECT_EQ(cli({"export", qPath(files.ml), qPath(dir / "linked.json")}).exitCode, 0);
}
#endif

// A card's number is weighed in bounded time: a value of a million digits is no number a box can hold.
TEST_F(CliTest, ACardWithAnEndlessNumberIsRefusedQuickly) {
    // A real exported card whose Money value is then replaced by a string of a million sevens.
    ASSERT_EQ(cli({"export", qPath(files.ml), qPath(dir / "league.json")}).exitCode, 0);
    QFile card(qPath(dir / "league.json"));
    ASSERT_TRUE(card.open(QIODevice::ReadOnly));
    QByteArray json = card.readAll();
    card.close();
    // Matches the Money key and its value up to the next comma or line end, whatever form export
    // wrote it in.
    const QString endless = QString::fromUtf8(json).replace(QRegularExpression("\"Money\": [^,\n]+"),
                                                            "\"Money\": \"" + QString(1000000, '7') + "\"");
    // If the pattern matched nothing the sizes would be equal, and the rest would prove nothing.
    ASSERT_NE(endless.size(), json.size());
    json = endless.toUtf8();
    writeBytes(dir / "league.json", Bytes(json.begin(), json.end()));
    const auto before = readBytes(files.ml);
    const CliRun run = cli({"import", qPath(files.ml), qPath(dir / "league.json")});
    EXPECT_EQ(run.exitCode, 3);
    // left(300) keeps a failure message short in case the error repeats the long value.
    EXPECT_TRUE(run.err.contains("its field Money holds no number")) << run.err.left(300).toStdString();
    EXPECT_EQ(readBytes(files.ml), before);
}

#ifndef _WIN32 // pipes, devices and other users are POSIX
TEST_F(CliTest, ASaveIntoAReadOnlyFileFailsWithTheReasonAndLeavesItAsItWas) {
    // Root is needed to give files to nobody; the run then goes as nobody, because root would
    // write past a 0444 mode.
    if (!runningAsRoot() || !ActingAsNobody::nobody())
        GTEST_SKIP() << "needs root and a user nobody to act as another user";
    const auto nobody = ActingAsNobody::nobody();
    std::filesystem::create_directories(dir / "data");
    // The data folder is nobody's, so the only write that fails is the one to the save itself.
    ASSERT_EQ(::chown((dir / "data").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    ASSERT_EQ(::chown(files.bl.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    ASSERT_EQ(::chmod(files.bl.c_str(), 0444), 0);
    // nobody must be able to enter the test folder.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const auto before = readBytes(files.bl);
    const CliRun run = cli({"set", qPath(files.bl), "Atack=10"}, true);
    // Exit 4 for a failed write, with the system's reason and word that the save was left
    // unchanged.
    EXPECT_EQ(run.exitCode, 4) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Permission denied")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("was not changed")) << run.err.toStdString();
    EXPECT_EQ(readBytes(files.bl), before);
}
#endif

#ifndef _WIN32 // real permissions are POSIX
// A work folder that cannot be made or written stops the Save at once, naming the folder and the system's reason.
TEST_F(CliTest, AWorkFolderThatCannotBeWrittenIsReportedWithTheSystemsReason) {
    const bool asNobody = runningAsRoot(); // root passes every permission check
    if (asNobody && !ActingAsNobody::nobody())
        GTEST_SKIP() << "needs a user nobody to act as another user than root";
    const auto velmora = dir / "data" / "Velmora";
    const auto workFolder = velmora / "CRC";
    const std::filesystem::path readOnlyFolders[] = {workFolder, velmora}; // the folder itself, or where it goes
    const auto before = readBytes(files.bl);
    // First pass: CRC exists and is read-only. Second pass: Velmora is read-only, so CRC cannot be
    // created inside it.
    for (const auto& readOnly : readOnlyFolders) {
        // Each pass starts from a fresh data tree.
        std::filesystem::remove_all(dir / "data");
        std::filesystem::create_directories(readOnly);
        const passwd* nobody = ActingAsNobody::nobody();
        // As root, every folder from readOnly up to, but not including, dir is given to nobody, so
        // the 0555 mode is the only obstacle.
        for (auto folder = readOnly; asNobody && folder != dir.path(); folder = folder.parent_path()) {
            ASSERT_EQ(::chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        }
        // nobody must be able to enter the test folder.
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        ASSERT_EQ(::chmod(readOnly.c_str(), 0555), 0);
        const CliRun run = cli({"set", qPath(files.bl), "Atack=71"}, asNobody);
        EXPECT_EQ(run.exitCode, 4) << readOnly << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("the work folder " + qPath(workFolder) + " cannot be"))
            << readOnly << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("(Permission denied)")) << readOnly << ": " << run.err.toStdString();
        // A permission error must end the run at once, not turn into waiting for a lock.
        EXPECT_FALSE(run.err.contains("waiting")) << readOnly << ": " << run.err.toStdString();
        EXPECT_EQ(readBytes(files.bl), before);
        // Made writable again so that the next pass and TempDir can delete what lies inside it.
        ASSERT_EQ(::chmod(readOnly.c_str(), 0755), 0);
    }
}
#endif

TEST_F(CliTest, ExportThenImportGivesTheSameValues) {
    // Reference output, compared after the round trip.
    const CliRun original = cli({"show", qPath(files.ml)});
    ASSERT_EQ(cli({"export", qPath(files.ml), qPath(dir / "league.json")}).exitCode, 0);
    // Two fields changed, so the import has something to put back.
    ASSERT_EQ(cli({"set", qPath(files.ml), "Money=5", "Tran=0"}).exitCode, 0);
    ASSERT_NE(cli({"show", qPath(files.ml)}).out, original.out);
    const CliRun imported = cli({"import", qPath(files.ml), qPath(dir / "league.json")});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    // Import prints each field it changes as old -> new.
    EXPECT_TRUE(imported.out.contains("Money: 5 -> 1234567.8912\n")) << imported.out.toStdString();
    EXPECT_EQ(cli({"show", qPath(files.ml)}).out, original.out);
    EXPECT_EQ(verify(files.ml).exitCode, 0);

    // A player card does not go into a Master League save.
    ASSERT_EQ(cli({"export", qPath(files.bl), qPath(dir / "legend.json")}).exitCode, 0);
    // A player card into an ML save is refused as unreadable input, exit 3.
    const CliRun wrongKind = cli({"import", qPath(files.ml), qPath(dir / "legend.json")});
    EXPECT_EQ(wrongKind.exitCode, 3);
    EXPECT_TRUE(wrongKind.err.contains("it is a player card, not a Master League card")) << wrongKind.err.toStdString();
}

// A card written before some fields were known sets the rest; standard error names the fields it left as they were.
TEST_F(CliTest, ImportNamesTheFieldsACardLacksAndLeavesThem) {
    ASSERT_EQ(cli({"export", qPath(files.ml), qPath(dir / "league.json")}).exitCode, 0);
    QFile card(qPath(dir / "league.json"));
    ASSERT_TRUE(card.open(QIODevice::ReadOnly));
    QJsonObject json = QJsonDocument::fromJson(card.readAll()).object();
    card.close();
    QJsonObject values = json.value("values").toObject();
    // Two fields are dropped so the card looks older, and Money is changed so the import does
    // change something.
    values.remove("Tran");
    values.remove("Preve");
    values.insert("Money", 5);
    json.insert("values", values);
    const QByteArray older = QJsonDocument(json).toJson();
    writeBytes(dir / "older.json", Bytes(older.begin(), older.end()));
    // The card holds no Tran, so the 0 set here must survive the import.
    ASSERT_EQ(cli({"set", qPath(files.ml), "Tran=0"}).exitCode, 0);

    const CliRun imported = cli({"import", qPath(files.ml), qPath(dir / "older.json")});
    EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    // The import still exits 0; the fields the card lacks are named on standard error.
    EXPECT_TRUE(imported.err.contains("older.json holds nothing for Preve, Tran: left as they were\n"))
        << imported.err.toStdString();
    const CliRun shown = cli({"show", qPath(files.ml)});
    EXPECT_TRUE(shown.out.contains("Money=5\n")) << shown.out.toStdString();
    EXPECT_TRUE(shown.out.contains("Tran=0\n")) << shown.out.toStdString();
}

TEST_F(CliTest, PlayersListsTheCatalogueWithTheRelinkFilterRules) {
    // One output line per catalogue entry in the sample's edit file.
    const CliRun all = cli({"players", qPath(files.edit)});
    ASSERT_EQ(all.exitCode, 0);
    EXPECT_EQ(all.out.count('\n'), 10160);

    // The search is given in capitals; every match must begin with the UTF-8 prefix below.
    const CliRun found = cli({"players", qPath(files.edit), "--find", "JOSE", "--json"});
    ASSERT_EQ(found.exitCode, 0);
    const QJsonArray list = QJsonDocument::fromJson(found.out.toUtf8()).array();
    ASSERT_FALSE(list.isEmpty());
    for (const auto& player : list)
        EXPECT_TRUE(player.toObject().value("name").toString().startsWith(QString::fromUtf8("Jos\xC3\xA9")));
    // A missing edit file is unreadable input, exit 3.
    EXPECT_EQ(cli({"players", qPath(dir / "none.bin")}).exitCode, 3);
}

TEST_F(CliTest, EveryCommandHasHelp) {
    for (const char* command : {"show", "set", "export", "import", "diff", "players", "folders"}) {
        // Each command's help exits 0 and begins with that command's own usage line.
        const CliRun help = cli({command, "--help"});
        EXPECT_EQ(help.exitCode, 0) << command;
        EXPECT_TRUE(help.out.startsWith(QString("Usage: velmora-cli ") + command)) << help.out.toStdString();
    }
    EXPECT_EQ(cli({"--help"}).exitCode, 0);
}

} // namespace
} // namespace velmora::test

namespace velmora::test {
namespace {

#ifndef _WIN32 // a home as Linux keeps it, with a Wine prefix inside
TEST_F(CliTest, FoldersListsTheSaveFoldersOfTheHomeBestFirst) {
    const auto home = dir / "home";
    // A prefix inside the fake home holding a full set of sample saves.
    const auto inPrefix = home / ".wine" / "drive_c" / "users" / "joe" / "My Documents" / "Football";
    samples::writeSampleSaves(inPrefix);
    // A folder with only the options file, which must rank after the one with saves.
    const auto onlyOptions = home / "Documents" / "Football";
    std::filesystem::create_directories(onlyOptions);
    std::filesystem::copy_file(files.option, onlyOptions / "OPTION.bin");

    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    // HOME and XDG_CONFIG_HOME aim the search at the fake home; WINEPREFIX and XDG_DOCUMENTS_DIR
    // are removed so the test's own environment adds no folders.
    environment.insert("HOME", qPath(home));
    environment.insert("XDG_CONFIG_HOME", qPath(home / ".config"));
    environment.remove("WINEPREFIX");
    environment.remove("XDG_DOCUMENTS_DIR");
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + "/velmora-cli", {"folders", "--json"});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QJsonArray found = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    // Only these two; league and legend count each folder's saves of each kind, and edit tells
    // whether an edit file is there.
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0]["folder"].toString(), qPath(inPrefix)) << "the folder with saves first";
    EXPECT_EQ(found[0]["league"].toInt(), 1);
    EXPECT_EQ(found[0]["legend"].toInt(), 1);
    EXPECT_TRUE(found[0]["edit"].toBool());
    EXPECT_EQ(found[1]["folder"].toString(), qPath(onlyOptions));
    EXPECT_EQ(found[1]["league"].toInt(), 0);
}
#endif

#ifndef _WIN32 // homes as Linux launchers keep them
// Each found folder names its launcher and game; a launcher's file that makes no sense is skipped with a line in
// the JSON; a pipe where a prefix should be and a loop of links hold nothing up; a name with a tab or a line end
// stays on its one line.
TEST_F(CliTest, FoldersNameEachLaunchersGameSkipMalformedFilesAndKeepEachNameOnItsLine) {
    const auto home = dir / "home";
    // Set through locale, so every cli run in this test gets the fake home.
    locale.insert("HOME", qPath(home));
    locale.insert("XDG_CONFIG_HOME", qPath(home / ".config"));
    // A launcher's prefix, named with a ~ path in a config file under the Flatpak app path, which
    // the result reports as via Flatpak.
    const auto heroic = home / "Games/Heroic/Prefixes/default/Kick Off";
    const auto heroicSaves = heroic / "pfx/drive_c/users/steamuser/Documents/Kick Off";
    samples::writeSampleSaves(heroicSaves);
    writeTextFile(home / ".var/app/com.heroicgameslauncher.hgl/config/heroic/GamesConfig/k1.json",
                  R"({"k1": {"winePrefix": "~/Games/Heroic/Prefixes/default/Kick Off"}})");
    const auto lutris = dir / "lutris prefix";
    // A save folder whose name holds a tab and a line end.
    const auto oddSaves = lutris / "drive_c/users/me/Documents/Cup\tNight\nSaves";
    std::filesystem::create_directories(oddSaves);
    std::filesystem::copy_file(files.option, oddSaves / "OPTION.bin");
    // A second launcher's game file naming its prefix; the shown name drops the numeric suffix of
    // the file name, giving cup-night.
    writeTextFile(home / ".config/lutris/games/cup-night-1700000000.yml", "game:\n  prefix: " + lutris.string() + "\n");
    // Decoys.
    writeTextFile(home / ".config/lutris/games/broken-1.yml", "game:\n  prefix: '/never closed\n");
    // A prefix that is a FIFO; the search must neither block on it nor list it.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    writeTextFile(home / ".config/heroic/GamesConfig/pipe.json",
                  R"({"p": {"winePrefix": ")" + (dir / "pipe").string() + R"("}})");
    // A link from the save folder back to its parent makes a loop that a recursive walk must not
    // follow forever.
    std::filesystem::create_directory_symlink(heroicSaves.parent_path(), heroicSaves / "loop");

    const CliRun json = cli({"folders", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QJsonArray found = QJsonDocument::fromJson(json.out.toUtf8()).array();
    // Two folders plus one skipped entry; the pipe and the loop add nothing.
    ASSERT_EQ(found.size(), 3) << json.out.toStdString();
    EXPECT_EQ(found[0]["folder"].toString(), qPath(heroicSaves));
    EXPECT_EQ(found[0]["launcher"].toString(), "heroic");
    EXPECT_EQ(found[0]["name"].toString(), "Kick Off");
    EXPECT_EQ(found[0]["via"].toString(), "Flatpak");
    EXPECT_EQ(found[1]["folder"].toString(), qPath(oddSaves));
    EXPECT_EQ(found[1]["launcher"].toString(), "lutris");
    EXPECT_EQ(found[1]["name"].toString(), "cup-night");
    EXPECT_EQ(found[2]["skipped"].toString(), qPath(home / ".config/lutris/games/broken-1.yml"));
    EXPECT_EQ(found[2]["reason"].toString(), "line 2: the prefix's quotes do not close");

    // Plain output lists only the found folders, one per line in three tab-separated columns; the
    // skipped file is left out.
    const CliRun plain = cli({"folders"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    const QStringList lines = plain.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2) << plain.out.toStdString();
    // The last column names the launcher, how it runs, and the game.
    EXPECT_TRUE(lines[0].endsWith("\tHeroic (Flatpak): Kick Off")) << lines[0].toStdString();
    const QStringList columns = lines[1].split('\t');
    ASSERT_EQ(columns.size(), 3) << lines[1].toStdString();
    // The tab and line end in the folder name are written as the escapes \t and \n, so the line
    // and its three columns hold.
    EXPECT_EQ(columns[0], qPath(lutris / "drive_c/users/me/Documents") + "/Cup\\tNight\\nSaves");
    EXPECT_EQ(columns[2], "Lutris: cup-night");
}

// An added folder is kept in the settings and searched by every later run, until it is removed.
TEST_F(CliTest, FoldersAddedAreKeptSearchedAndRemovable) {
    const auto home = dir / "home";
    std::filesystem::create_directories(home);
    locale.insert("HOME", qPath(home));
    locale.insert("XDG_CONFIG_HOME", qPath(home / ".config"));
    const QString saves = qPath(dir / "saves");

    // --add stores the folder in the settings under XDG_CONFIG_HOME.
    const CliRun added = cli({"folders", "--add", saves});
    EXPECT_EQ(added.exitCode, 0) << added.err.toStdString();
    EXPECT_EQ(added.out.trimmed(), saves + " is searched from now on");
    const CliRun listed = cli({"folders", "--json"});
    const QJsonArray found = QJsonDocument::fromJson(listed.out.toUtf8()).array();
    ASSERT_EQ(found.size(), 1) << listed.out.toStdString();
    EXPECT_EQ(found[0]["folder"].toString(), saves);
    EXPECT_EQ(found[0]["launcher"].toString(), "added");
    // The added folder is searched like any other and counts its saves.
    EXPECT_EQ(found[0]["league"].toInt(), 1);

    // A file is refused, exit 3, with one line naming it.
    const CliRun file = cli({"folders", "--add", qPath(files.option)});
    EXPECT_EQ(file.exitCode, 3);
    EXPECT_EQ(file.err.trimmed(), "velmora-cli: " + qPath(files.option) + ": it is not a folder");

    EXPECT_EQ(cli({"folders", "--remove", saves}).exitCode, 0);
    EXPECT_EQ(QJsonDocument::fromJson(cli({"folders", "--json"}).out.toUtf8()).array().size(), 0);
    // Removing a folder that was never added is a refused argument, exit 2.
    const CliRun again = cli({"folders", "--remove", saves});
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_EQ(again.err.trimmed(), "velmora-cli: " + saves + ": no folder was added");
}

// The added folders as the settings file in `config` holds them, in order.
QStringList keptAddedFolders(const std::filesystem::path& config) {
    // Read straight from the INI file rather than through velmora-cli; addedFoldersFrom turns the
    // stored text into the list.
    const QSettings stored(qPath(config / "Kordavin.conf"), QSettings::IniFormat);
    return addedFoldersFrom(stored.value("Opcje/AddedFolders").toString());
}

// Runs that add and remove folders at the same moment each keep their change: a run changes the list as the
// settings hold it then, never a copy it read before another run wrote, and a removed folder does not come back.
TEST_F(CliTest, FoldersAddedAndRemovedByRunsAtOnceAreAllKept) {
    locale.insert("HOME", qPath(dir / "home"));
    QStringList folders;
    for (const char* name : {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot"}) {
        std::filesystem::create_directories(dir / "added" / name);
        folders << qPath(dir / "added" / name);
    }
    for (int round = 0; round < 6; ++round) {
        // A fresh config folder for each round, so each round starts with no added folders.
        const auto config = dir / ("config " + std::to_string(round));
        locale.insert("XDG_CONFIG_HOME", qPath(config));
        // Folders 4 and 5 are added first; then four adds and one removal of folder 4 run
        // together.
        ASSERT_EQ(cli({"folders", "--add", folders[4]}).exitCode, 0);
        ASSERT_EQ(cli({"folders", "--add", folders[5]}).exitCode, 0);
        std::vector<std::unique_ptr<QProcess>> runs;
        for (int i = 0; i < 4; ++i)
            runs.push_back(startCli({"folders", "--add", folders[i]}));
        runs.push_back(startCli({"folders", "--remove", folders[4]}));
        // Collected in start order; every run must succeed and say what it did.
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const CliRun run = finish(*runs[i]);
            EXPECT_EQ(run.exitCode, 0) << "round " << round << ", run " << i << ": " << run.err.toStdString();
            EXPECT_TRUE(run.out.endsWith(i < 4 ? " is searched from now on\n" : " is no longer searched\n"))
                << run.out.toStdString();
        }
        QStringList kept = keptAddedFolders(config);
        // Sorted because the order of concurrent adds varies.
        kept.sort();
        // All four new folders and the untouched folder 5 must be kept and folder 4 must be gone,
        // so no run's write lost another's change.
        EXPECT_EQ(kept, (QStringList{folders[0], folders[1], folders[2], folders[3], folders[5]})) << "round " << round;
    }
}

// When the settings cannot keep a change, velmora-cli says so on standard error, naming the file and the reason,
// exits 4 and never says the folder is searched. A lock file that cannot be a lock is refused at once, without
// waiting on it; a lock another program holds is waited for a few seconds, then given up, naming it.
TEST_F(CliTest, AFolderThatCannotBeKeptIsRefusedNamingTheSettingsFileAndTheReason) {
    const auto config = dir / "home" / ".config";
    std::filesystem::create_directories(config);
    locale.insert("HOME", qPath(dir / "home"));
    locale.insert("XDG_CONFIG_HOME", qPath(config));
    const QString folder = qPath(dir / "saves");
    const QString file = qPath(config / "Kordavin.conf");
    const QString lock = qPath(config / "Kordavin.lock");
    // Each refusal must exit 4, print exactly one line naming the file and the reason, and print
    // nothing on standard output.
    const auto refused = [&](const char* what, const QString& named, const QString& reason, bool asNobody = false) {
        const CliRun run = cli({"folders", "--add", folder}, asNobody);
        EXPECT_EQ(run.exitCode, 4) << what << ": " << run.err.toStdString();
        EXPECT_EQ(run.err.trimmed(), "velmora-cli: cannot keep the added folders: " + named + ": " + reason) << what;
        EXPECT_EQ(run.out, "") << what;
    };
    const QString notALock = "it is not a regular file of yours, so it cannot be the settings' lock; remove it";

    // A folder where the settings file should be.
    std::filesystem::create_directory(config / "Kordavin.conf");
    refused("a folder for a file", file, "it is not a regular file");
    std::filesystem::remove(config / "Kordavin.conf");
    // remove returns false without throwing when the run left no lock file.
    std::filesystem::remove(config / "Kordavin.lock");

    // A FIFO, a link to /dev/zero and a folder each stand where the lock file goes, and each must
    // be refused without waiting.
    ASSERT_EQ(::mkfifo((config / "Kordavin.lock").c_str(), 0600), 0);
    refused("a pipe for the lock", lock, notALock);
    std::filesystem::remove(config / "Kordavin.lock");
    std::filesystem::create_symlink("/dev/zero", config / "Kordavin.lock");
    refused("a link for the lock", lock, notALock);
    std::filesystem::remove(config / "Kordavin.lock");
    std::filesystem::create_directory(config / "Kordavin.lock");
    refused("a folder for the lock", lock, notALock);
    std::filesystem::remove(config / "Kordavin.lock");

    {
        QFile held(lock);
        ASSERT_TRUE(held.open(QIODevice::WriteOnly));
        // Held as another program would hold it; the run waits, then gives up after the 5 seconds
        // its message states.
        ASSERT_EQ(::flock(held.handle(), LOCK_EX), 0);
        refused("a lock held by another program", lock,
                "another Velmora or velmora-cli kept changing the settings for 5 seconds; try again");
    }
    // held was closed at the end of the block above, which released the lock.
    std::filesystem::remove(config / "Kordavin.lock");
    // None of the refusals stored anything.
    EXPECT_FALSE(std::filesystem::exists(config / "Kordavin.conf")) << "nothing was stored";

    // A settings folder this user cannot write.
    const bool asNobody = runningAsRoot();
    if (asNobody && !ActingAsNobody::nobody())
        GTEST_SKIP() << "needs a user nobody to act as another user";
    if (asNobody) {
        const auto nobody = ActingAsNobody::nobody();
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        ASSERT_EQ(::chown(config.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    // A read-only settings folder is refused with the system's reason; as root the run goes as
    // nobody, who owns the folder but cannot write it.
    ASSERT_EQ(::chmod(config.c_str(), 0555), 0);
    refused("a read-only settings folder", file, "Permission denied", asNobody);
    // With the folder writable again, the same add succeeds and is stored.
    ASSERT_EQ(::chmod(config.c_str(), 0755), 0);
    const CliRun kept = cli({"folders", "--add", folder}, asNobody);
    EXPECT_EQ(kept.exitCode, 0) << kept.err.toStdString();
    EXPECT_EQ(kept.out.trimmed(), folder + " is searched from now on");
    EXPECT_EQ(keptAddedFolders(config), QStringList{folder});
}
#endif

// Saves at once, as a script that runs `set` in parallel makes them: every Save of the user shares one work folder,
// and no save ever ends up holding another save's player.
TEST_F(CliTest, SavesOfTwoFilesAtOnceEachKeepTheirOwnPlayer) {
    const auto other = dir / "saves" / "BL02.bin";
    // A second save from the same sample, renamed first so a mix-up between the two would show.
    std::filesystem::copy_file(files.bl, other);
    ASSERT_EQ(cli({"set", qPath(other), "Name=Oskar Veldtmann"}).exitCode, 0);
    for (int round = 0; round < 6; ++round) {
        const QString attack = QString::number(70 + round), defence = QString::number(20 + round);
        // Both Saves start together and share one work folder.
        const auto first = startCli({"set", qPath(files.bl), "Attack=" + attack});
        const auto second = startCli({"set", qPath(other), "Defence=" + defence});
        const CliRun one = finish(*first), two = finish(*second);
        const std::string said = "round " + std::to_string(round) + "; the first said:\n" +
                                 (one.out + one.err).toStdString() + "the second said:\n" +
                                 (two.out + two.err).toStdString();
        EXPECT_EQ(one.exitCode, 0) << said;
        EXPECT_EQ(two.exitCode, 0) << said;
        // Each save must keep its own name and carry its own new value, and both stamps must be
        // right.
        const auto mine = shown(files.bl), theirs = shown(other);
        EXPECT_EQ(mine.value("Name"), "Tarvo Lindqvest") << said;
        EXPECT_EQ(mine.value("Atack"), attack) << said;
        EXPECT_EQ(theirs.value("Name"), "Oskar Veldtmann") << said;
        EXPECT_EQ(theirs.value("Defence"), defence) << said;
        EXPECT_EQ(verify(files.bl).exitCode, 0);
        EXPECT_EQ(verify(other).exitCode, 0);
    }
}

// Two Saves of one file: the one that comes second finds the file changed and writes nothing. Each process says
// exactly what the save holds afterwards: success when its edit is in it, "not written" when it is not.
TEST_F(CliTest, TwoSavesOfOneFileAtOnceEachReportWhatTheFileHolds) {
    for (int round = 0; round < 6; ++round) {
        const QString attack = QString::number(70 + round), defence = QString::number(20 + round);
        // Both runs edit the same file, in no known order.
        const auto first = startCli({"set", qPath(files.bl), "Attack=" + attack});
        const auto second = startCli({"set", qPath(files.bl), "Defence=" + defence});
        const CliRun one = finish(*first), two = finish(*second);
        const auto held = shown(files.bl);
        // A run reports success exactly when its value is in the file afterwards.
        EXPECT_EQ(one.exitCode == 0, held.value("Atack") == attack)
            << "round " << round << ": " << one.err.toStdString();
        EXPECT_EQ(two.exitCode == 0, held.value("Defence") == defence)
            << "round " << round << ": " << two.err.toStdString();
        // The only failure expected is exit 4.
        EXPECT_TRUE(one.exitCode == 0 || one.exitCode == 4) << one.exitCode;
        EXPECT_TRUE(two.exitCode == 0 || two.exitCode == 4) << two.exitCode;
        EXPECT_TRUE(one.exitCode == 0 || two.exitCode == 0) << "one of them saves";
        // Whatever the outcome, the file's stamp must be right.
        EXPECT_EQ(verify(files.bl).exitCode, 0);
    }
}

// A Save that has to wait says so; after 30 seconds it gives up, exits 4 and names what held the work folder.
TEST_F(CliTest, ASaveWaitsForAnotherAndGivesUpAfterThirtySecondsNamingIt) {
    // The work folder as velmora-cli finds it: under XDG_DATA_HOME on POSIX, under local
    // application data on Windows.
    const QString workFolder =
#ifdef _WIN32
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Velmora/CRC";
#else
        qPath(dir / "data" / "Velmora" / "CRC");
#endif
    const auto before = readBytes(files.bl);
    {
        // Taken in this test process and held until the end of the block.
        const auto another = WorkFolderLock::take(workFolder, 0); // another Save, in this test program
        ASSERT_TRUE(another) << another.problem().reason.toStdString();

        const auto waiting = startCli({"set", qPath(files.bl), "Attack=71"});
        // The waiting notice must arrive on standard error within 10 s, well before the 30 s
        // limit.
        waiting->setReadChannel(QProcess::StandardError);
        ASSERT_TRUE(waiting->waitForReadyRead(10000));
        const QString said = QString::fromUtf8(waiting->readAllStandardError());
        EXPECT_TRUE(said.startsWith("waiting for another Save (")) << said.toStdString();
        // 60 s leaves room for the 30 s wait.
        const CliRun gaveUp = finish(*waiting, 60000);
        EXPECT_EQ(gaveUp.exitCode, 4);
        EXPECT_TRUE(gaveUp.err.contains(
            QString("still used the work folder %1 after 30 seconds").arg(QDir::toNativeSeparators(workFolder))))
            << gaveUp.err.toStdString();
        // The message names this test program's process id as the one holding the work folder.
        EXPECT_TRUE(gaveUp.err.contains(QString("process %1").arg(QCoreApplication::applicationPid())))
            << gaveUp.err.toStdString();
        EXPECT_EQ(readBytes(files.bl), before);
    }

    // Once the other Save is over, the next one goes through at once.
    const CliRun saved = cli({"set", qPath(files.bl), "Attack=71"});
    EXPECT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    EXPECT_FALSE(saved.err.contains("waiting"));
}

} // namespace
} // namespace velmora::test
