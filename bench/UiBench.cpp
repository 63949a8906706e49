#include "BenchFolder.h"
#include "FloorRatios.h"
#include "WindowSizeText.h"
#include "gui/QtPlatform.h"
#include "gui/changes/ChangesWindow.h"
#include "gui/desktop/Platform.h"
#include "gui/legend/LegendTab.h"
#include "gui/relink/RelinkWindow.h"
#include "gui/restore/BackupListModel.h"
#include "gui/restore/RestoreWindow.h"
#include "gui/shell/MainWindow.h"
#include "gui/widgets/ControlTable.h"
#include "gui/widgets/TxtBoxes.h"
#include "gui/widgets/WindowLayouts.h"
#include "save/Differences.h"
#include "save/backups/BackupStore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QStringListModel>
#include <QTabWidget>
#include <QThread>
#include <QTreeView>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

namespace velmora::bench {
namespace {

// Stored locations point at the sample folder; messages are counted, never shown.
class BenchPlatform final : public Platform {
public:
    QString chooseOpenFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(QWidget*, const QString&, const QString&) override { return {}; }
    QString chooseSaveFile(QWidget*, const QString&, const QString&, const QString&, const QString&) override {
        return {};
    }
    FolderOffer offerSaveFolders(QWidget*) override { return {}; }
    // Counts confirmations; a failure shows a critical message instead.
    void showMessage(QWidget*, const QString&, MessageIcon icon) override { messages += icon == MessageIcon::None; }
    // Nothing is asked in the timed work; a question would be a fault of the benchmark.
    SaveAnswer askToSave(QWidget*, const QString&) override { return SaveAnswer::Cancel; }
    bool confirm(QWidget*, const QString&, const QString&) override { return false; }
    bool showFolder(const QString&) override { return false; }
    QString readSetting(Setting setting) override {
        const auto& files = sampleFolder();
        switch (setting) {
        case Setting::SaveFolder:
            return QString::fromStdString(files.option.parent_path().string());
        case Setting::LeagueSave:
            return QString::fromStdString(files.ml.string());
        case Setting::LegendSave:
            return QString::fromStdString(files.bl.string());
        case Setting::Language:
        case Setting::AddedFolders:
            break;
        }
        return settingFallback(setting);
    }
    // Nothing is stored in the timed work.
    Result<QString> changeSetting(Setting setting, const SettingChange&) override { return readSetting(setting); }
    int messages = 0;
};

// Every number field of the three kinds edited once through its document, under the edit rules.
void FieldEdits(benchmark::State& state) {
    Baza_Option option;
    Baza_ML ml;
    Baza_BL legend;
    SaveDocument documents[] = {{RecordKind::Option, {option, ml, legend}},
                                {RecordKind::ML, {option, ml, legend}},
                                {RecordKind::Legend, {option, ml, legend}}};
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (SaveDocument& document : documents)
            for (const Field& field : document.fields())
                if (!isNameField(field))
                    document.apply(field, QString::number(round % 50) + QStringLiteral(".5"));
    }
}

void KeystrokeInAbilityBox(benchmark::State& state) {
    BenchPlatform platform;
    MainWindow window(platform);
    int value = 0;
    for (auto _ : state)
        window.txt(27)->setText(QString::number(value++ % 100));
}

void OpenRelinkWindowAndPaint(benchmark::State& state) {
    BenchPlatform platform;
    MainWindow window(platform);
    window.show();
    for (auto _ : state) {
        window.legendTab().cmd_Relink_Click();
        RelinkWindow* relink = window.legendTab().relinkWindow();
        relink->list()->grab(); // paints the visible lines
        state.PauseTiming();
        relink->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void RelinkFilterKeystroke(benchmark::State& state) {
    BenchPlatform platform;
    MainWindow window(platform);
    window.legendTab().cmd_Relink_Click();
    RelinkWindow* relink = window.legendTab().relinkWindow();
    const QStringList typed{"o", "or", "orv", "orva", "ka", "k", ""};
    int i = 0;
    for (auto _ : state) {
        relink->filterBox()->setText(typed[i++ % typed.size()]);
        relink->list()->grab();
    }
}

void WholeSaveOfLegendSave(benchmark::State& state) {
    BenchPlatform platform;
    MainWindow window(platform);
    auto locations = window.saves().locations();
    const auto root = sampleFolder().option.parent_path();
    locations.workFolder = QString::fromStdString((root / "work").string());
    locations.backupFolder = QString::fromStdString((root / "backups").string());
    window.saves().setLocations(locations);
    for (auto _ : state)
        window.legendTab().cmd_SaveBL_Click();
    if (platform.messages != static_cast<int>(state.iterations()))
        state.SkipWithError("a save reported a failure");
}

// 500 backups of the three sample saves, as the Saves of many sessions leave them.
QString fiveHundredBackups(QStringList& saves) {
    const auto& files = sampleFolder();
    const auto root = files.option.parent_path();
    const QString folder = QString::fromStdString((root / "restore-bench-backups").string());
    saves = {QString::fromStdString(files.option.string()), QString::fromStdString(files.ml.string()),
             QString::fromStdString(files.bl.string())};
    const QString own = BackupStore::folderFor(QDir(QString::fromStdString(root.string())).canonicalPath(), folder);
    QDir().mkpath(own);
    QFile origin(own + "/" + BackupStore::originFileName);
    origin.open(QIODevice::WriteOnly);
    origin.write(QString::fromStdString(root.string()).toUtf8() + "\n");
    const QDateTime start(QDate(2026, 1, 1), QTime(8, 0));
    for (int i = 0; i < 500; ++i) {
        QFile backup(own + "/" + QFileInfo(saves[i % 3]).fileName() + "." +
                     start.addSecs(i * 3671).toString("yyyyMMdd-HHmmss") + ".bak");
        backup.open(QIODevice::WriteOnly);
        backup.write(QByteArray(64, 'x'));
    }
    return folder;
}

// The saves as the main window hands them over; the bench's backups are small, so any size will do.
std::vector<ListedSave> listed(const QStringList& saves) {
    std::vector<ListedSave> list;
    for (const QString& save : saves)
        list.push_back({save, 0, RecordKind::Legend});
    return list;
}

void RestoreWindowListsFiveHundredBackups(benchmark::State& state) {
    BenchPlatform platform;
    QStringList saves;
    RestoreWindow restore(platform, fiveHundredBackups(saves), nullptr);
    for (auto _ : state) {
        restore.setSaves(listed(saves));
        restore.list()->grab();
    }
    if (restore.model()->rowCount() != 500)
        state.SkipWithError("not all 500 backups were listed");
}

void RestoreWindowFilterKeystroke(benchmark::State& state) {
    BenchPlatform platform;
    QStringList saves;
    RestoreWindow restore(platform, fiveHundredBackups(saves), nullptr);
    restore.setSaves(listed(saves));
    const QStringList typed{"b", "bl", "bl0", "m", "ml01", "opt", ""};
    int i = 0;
    for (auto _ : state) {
        restore.filterBox()->setText(typed[i++ % typed.size()]);
        restore.list()->grab();
    }
}

// How soon the window tells of another program's write into an open save: from the write to the tab's line,
// through the file-system watcher and the settle after a burst of writes. The target is two seconds.
void OutsideChangeToldAfterAWrite(benchmark::State& state) {
    BenchPlatform platform;
    MainWindow window(platform);
    const QString save = QString::fromStdString(sampleFolder().bl.string());
    QFile file(save);
    file.open(QIODevice::ReadOnly);
    QByteArray bytes = file.readAll();
    file.close();
    for (auto _ : state) {
        window.legendTab().reload(); // follows the file as it is, the line gone
        QCoreApplication::processEvents();
        bytes[100] = static_cast<char>(bytes[100] ^ 1);
        QElapsedTimer since;
        since.start();
        QFile other(save);
        other.open(QIODevice::WriteOnly);
        other.write(bytes);
        other.close();
        while (window.legendTab().outsideChangeLine().isEmpty() && since.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        state.SetIterationTime(static_cast<double>(since.nsecsElapsed()) / 1e9);
        if (window.legendTab().outsideChangeLine().isEmpty())
            state.SkipWithError("the write was not told within 10 s");
    }
}

// The changes view with every field of the three tabs changed: one update of the view for each tab (as the tab in
// front changes), beside a floor of the same rows put into a bare list.
void ChangesViewEveryFieldChanged(benchmark::State& state) {
    BenchPlatform platform;
    MainWindow window(platform);
    int rows = 0;
    for (const RecordKind kind : {RecordKind::Option, RecordKind::ML, RecordKind::Legend})
        for (const Field& field : fieldsOf(kind))
            if (!isNameField(field)) {
                const bool isOne = window.boxes().text(field) == QLatin1String("1");
                window.boxes().set(field, isOne ? QStringLiteral("2") : QStringLiteral("1"));
            }
    window.ShowChanges_Click();
    ChangesWindow& changes = *window.changesWindow();
    for (int tab = 0; tab < 3; ++tab) {
        window.ui().tabs->setCurrentIndex(tab);
        rows += changes.list()->topLevelItemCount();
    }
    for (auto _ : state)
        for (int tab = 0; tab < 3; ++tab) {
            window.ui().tabs->setCurrentIndex(tab); // the view follows it and lists the tab's changes
            changes.list()->grab();
        }
    state.counters["rows"] = rows;
    if (rows < 40)
        state.SkipWithError("the edits did not change the fields");
}

void ChangesViewFloor(benchmark::State& state) {
    QTreeWidget list;
    list.setColumnCount(3);
    list.resize(640, 260);
    const int rows = 50;
    for (auto _ : state)
        for (int tab = 0; tab < 3; ++tab) {
            list.clear();
            QList<QTreeWidgetItem*> items;
            for (int row = 0; row < rows / 3 + 1; ++row)
                items << new QTreeWidgetItem(
                    {QStringLiteral("Long Pass Accuracy"), QString::number(row), QString::number(row + 1)});
            list.addTopLevelItems(items);
            list.grab();
        }
}

// The restore window's comparison of a backup with the save now, beside the window opening that save.
void CompareBackupWithSave(benchmark::State& state) {
    const auto& files = sampleFolder();
    BackupEntry backup;
    backup.path = QString::fromStdString(files.bl.string()) + QStringLiteral(".bench.bak");
    QFile::remove(backup.path);
    QFile::copy(QString::fromStdString(files.bl.string()), backup.path);
    backup.save = QString::fromStdString(files.bl.string());
    backup.kind = RecordKind::Legend;
    for (auto _ : state) {
        const BackupComparison compared = compareWithSave(backup, localNumberFormat());
        if (compared.status != BackupComparison::Status::Same)
            state.SkipWithError("the copy is not the same as the save");
    }
}

void OpenLegendSaveInTheWindow(benchmark::State& state) {
    BenchPlatform platform;
    MainWindow window(platform);
    for (auto _ : state)
        window.legendTab().reload();
}

// Start-up as the user meets it: the editor's process from its start to the first paint of its window, the three
// sample saves loaded, beside a bare Qt window started the same way.

// A settings folder whose stored locations are the sample saves, for the editor started as a process.
QString settingsFolder() {
    const auto& files = sampleFolder();
    const QString config = QString::fromStdString((files.option.parent_path() / "config").string());
    QDir().mkpath(config);
    QFile settings(config + "/Kordavin.conf");
    settings.open(QIODevice::WriteOnly);
    settings.write("[Opcje]\nVelmora=" + QByteArray::fromStdString(files.option.parent_path().string()) +
                   "\nVelmoraML=" + QByteArray::fromStdString(files.ml.string()) +
                   "\nVelmoraBL=" + QByteArray::fromStdString(files.bl.string()) + "\n");
    return config;
}

// The editor's window and the relink window as WIDTHxHEIGHT, for floors whose windows paint as many pixels.
QString editorWindowSize() {
    static const QString size = [] {
        BenchPlatform platform;
        const MainWindow window(platform);
        return sizeText(window.size());
    }();
    return size;
}

QString relinkWindowSize() {
    return sizeText({twipsToPixels(relinkClientWidth), twipsToPixels(relinkClientHeight)});
}

// Milliseconds from the start of `program` to its first paint; negative when it never painted or failed.
double msToFirstPaint(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + "/" + program,
                  QStringList{"--quit-after-first-paint"} + arguments);
    while (!process.canReadLine() && process.waitForReadyRead(10000)) {
    }
    // The figure ends at the paint; the close that follows is not start-up.
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const bool painted = process.readLine() == "first paint\n";
    return process.waitForFinished(10000) && process.exitCode() == 0 && painted ? ms : -1;
}

// The editor's start-up, with its floors as counters: the bare window, and the same window at the editor's size
// (the editor's window size is fixed, and its first paint fills it). The three run in turn in every iteration,
// so that the machine's changing load falls on all of them alike.
void StartUpToFirstPaint(benchmark::State& state) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", settingsFolder());
    if (!environment.contains("XDG_RUNTIME_DIR"))
        environment.insert("XDG_RUNTIME_DIR", QDir::tempPath());
    const QStringList sameSize{"--size", editorWindowSize()};
    double bareWindow = 0;
    double sameSizeWindow = 0;
    for (auto _ : state) {
        const double editor = msToFirstPaint("velmora", {}, environment);
        const double bare = msToFirstPaint("velmora-bare-window", {}, environment);
        const double same = msToFirstPaint("velmora-bare-window", sameSize, environment);
        if (editor < 0 || bare < 0 || same < 0) {
            state.SkipWithError("a program did not reach its first paint");
            return;
        }
        state.SetIterationTime(editor / 1e3);
        bareWindow += bare;
        sameSizeWindow += same;
    }
    state.counters["bare_window_floor_ms"] = benchmark::Counter(bareWindow, benchmark::Counter::kAvgIterations);
    state.counters["same_size_floor_ms"] = benchmark::Counter(sameSizeWindow, benchmark::Counter::kAvgIterations);
}

// CPU time, in milliseconds, that process `pid` has used so far (user and system, from /proc/<pid>/stat); negative
// when it cannot be read.
double cpuMsOf(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The name, field 2, may hold blanks: the fields are counted from after its closing parenthesis.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const double ticks = fields[11].toDouble() + fields[12].toDouble(); // utime and stime, fields 14 and 15
    return ticks * 1000.0 / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// The editor's idle CPU over a minute with its three saves open (what watching them costs), beside a bare window
// of the same size idle as long; both run at once, and the minute starts once both have settled.
void IdleCpuThreeSavesOpen(benchmark::State& state) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", settingsFolder());
    constexpr int settleMs = 5000;
    constexpr int idleMs = 60000;
    double floorMs = 0;
    for (auto _ : state) {
        QProcess editor;
        QProcess bare;
        for (QProcess* process : {&editor, &bare})
            process->setProcessEnvironment(environment);
        editor.start(QCoreApplication::applicationDirPath() + "/velmora");
        bare.start(QCoreApplication::applicationDirPath() + "/velmora-bare-window", {"--size", editorWindowSize()});
        if (!editor.waitForStarted() || !bare.waitForStarted()) {
            state.SkipWithError("a program did not start");
            return;
        }
        QThread::msleep(settleMs);
        const double editorStart = cpuMsOf(editor.processId());
        const double bareStart = cpuMsOf(bare.processId());
        QThread::msleep(idleMs);
        const double editorUsed = cpuMsOf(editor.processId()) - editorStart;
        const double bareUsed = cpuMsOf(bare.processId()) - bareStart;
        for (QProcess* process : {&editor, &bare}) {
            process->kill();
            process->waitForFinished(10000);
        }
        if (editorStart < 0 || bareStart < 0 || editorUsed < 0 || bareUsed < 0) {
            state.SkipWithError("the programs' CPU time could not be read");
            return;
        }
        state.SetIterationTime(editorUsed / 1e3);
        floorMs += bareUsed;
    }
    state.counters["bare_window_idle_ms"] = benchmark::Counter(floorMs, benchmark::Counter::kAvgIterations);
}

// Peak memory with the saves loaded and the relink window open and painted, beside a bare window and a second
// window listing as many names; each in a process of its own, which prints its peak resident size in KiB.
void runForPeakMemory(benchmark::State& state, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", settingsFolder());
    double peakKiB = 0;
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationDirPath() + "/velmora-peak-memory", arguments);
        if (!process.waitForFinished(10000) || process.exitCode() != 0) {
            state.SkipWithError("the program failed");
            return;
        }
        peakKiB = process.readAllStandardOutput().trimmed().toDouble();
        if (peakKiB <= 0) {
            state.SkipWithError("the program could not read its peak memory");
            return;
        }
    }
    state.counters["peak_MiB"] = peakKiB / 1024;
}

void PeakMemoryRelinkOpen(benchmark::State& state) {
    runForPeakMemory(state, {"editor"});
}

void PeakMemoryFloor(benchmark::State& state) {
    runForPeakMemory(state, {"floor"});
}

// The same two windows at the sizes of the editor's window and of the relink window, whose pixels they hold.
void PeakMemorySameSizeFloor(benchmark::State& state) {
    runForPeakMemory(state, {"floor", editorWindowSize(), relinkWindowSize()});
}

// velmora-cli as scripts run it: the whole process, beside the same process doing nothing but start.
void runCli(benchmark::State& state, const QStringList& arguments) {
    const QString program = QCoreApplication::applicationDirPath() + "/velmora-cli";
    for (auto _ : state) {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(10000) || process.exitCode() != 0) {
            state.SkipWithError("velmora-cli failed");
            return;
        }
        benchmark::DoNotOptimize(process.readAllStandardOutput());
    }
}

void CliShowJsonOfLegendSave(benchmark::State& state) {
    runCli(state, {"show", "--json", QString::fromStdString(sampleFolder().bl.string())});
}

void CliProcessStartFloor(benchmark::State& state) {
    runCli(state, {"--version"});
}

// The least that opening the relink window can cost: a bare list view over a model of as many names, painted.
void BareListViewFloor(benchmark::State& state) {
    QStringList names;
    for (int i = 0; i < Baza_Relink::recordCount; ++i)
        names << QStringLiteral("Player %1").arg(i);
    QStringListModel model(names);
    for (auto _ : state) {
        // Shown as the relink window is, and its closing left out of the time in the same way.
        auto view = std::make_unique<QListView>();
        view->setUniformItemSizes(true);
        view->setModel(&model);
        view->resize(twipsToPixels(3975), twipsToPixels(4050));
        view->show();
        view->grab();
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
}

// One run of the checksum tool on a full-size work file, as the Save runs it, beside a trivial program.
void runProgram(benchmark::State& state, const QString& program, const QStringList& arguments, const QString& folder) {
    for (auto _ : state) {
        QProcess process;
        process.setWorkingDirectory(folder);
        process.start(program, arguments);
        if (!process.waitForFinished(10000) || process.exitCode() != 0) {
            state.SkipWithError("the program failed");
            return;
        }
    }
}

QString toolWorkFolder() {
    const auto root = sampleFolder().option.parent_path() / "tool-bench";
    std::filesystem::create_directories(root);
    std::filesystem::copy_file(sampleFolder().bl, root / "BL.bin", std::filesystem::copy_options::overwrite_existing);
    QFile handOver(QString::fromStdString((root / "Checksum.txt").string()));
    handOver.open(QIODevice::WriteOnly);
    handOver.write(QByteArray::fromStdString(sampleFolder().bl.string()) + "\r\n");
    return QString::fromStdString(root.string());
}

void ChecksumToolRun(benchmark::State& state) {
    runProgram(state, QCoreApplication::applicationDirPath() + "/CRC/Checksum", {"&", "Checksum.txt"},
               toolWorkFolder());
}

// The least one run of the tool can cost: a trivial program started and waited for, and the CRC-32 of the file
// read through one small buffer.
void ChecksumToolFloor(benchmark::State& state) {
    const QString file = toolWorkFolder() + "/BL.bin";
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    for (auto _ : state) {
        QProcess process;
        process.start("/bin/true", {});
        process.waitForFinished(10000);
        QFile work(file);
        work.open(QIODevice::ReadOnly);
        work.skip(4);
        uLong crc = crc32(0L, Z_NULL, 0);
        for (qint64 got; (got = work.read(piece.data(), piece.size())) > 0;)
            crc = crc32(crc, reinterpret_cast<const Bytef*>(piece.constData()), static_cast<uInt>(got));
        benchmark::DoNotOptimize(crc);
    }
}

// The least a whole Save can cost: two copies of the save and six waited runs of a trivial program.
void SaveFloor(benchmark::State& state) {
    const QString save = QString::fromStdString(sampleFolder().bl.string());
    const QString folder = QString::fromStdString((sampleFolder().option.parent_path() / "save-floor").string());
    QDir().mkpath(folder);
    for (auto _ : state) {
        for (const char* copy : {"/backup.bin", "/work.bin"}) {
            QFile::remove(folder + copy);
            QFile::copy(save, folder + copy);
        }
        for (int run = 0; run < 6; ++run) {
            QProcess process;
            process.start("/bin/true", {});
            process.waitForFinished(10000);
        }
    }
}

BENCHMARK(StartUpToFirstPaint)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// Two minutes in all: a figure needs two runs to have a median.
BENCHMARK(IdleCpuThreeSavesOpen)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(2)
    ->ReportAggregatesOnly(true);
BENCHMARK(PeakMemoryRelinkOpen)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(PeakMemoryFloor)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(PeakMemorySameSizeFloor)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(FieldEdits)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(KeystrokeInAbilityBox)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(OpenRelinkWindowAndPaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RelinkFilterKeystroke)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(WholeSaveOfLegendSave)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BareListViewFloor)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(SaveFloor)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(ChecksumToolRun)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(ChecksumToolFloor)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RestoreWindowListsFiveHundredBackups)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(CliShowJsonOfLegendSave)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(CliProcessStartFloor)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RestoreWindowFilterKeystroke)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(OutsideChangeToldAfterAWrite)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(ChangesViewEveryFieldChanged)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(ChangesViewFloor)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(CompareBackupWithSave)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(OpenLegendSaveInTheWindow)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace velmora::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    velmora::bench::FloorRatioReporter report({
        {{"StartUpToFirstPaint"}, {"StartUpToFirstPaint", "bare_window_floor_ms"}},
        {{"StartUpToFirstPaint"}, {"StartUpToFirstPaint", "same_size_floor_ms"}},
        {{"IdleCpuThreeSavesOpen"}, {"IdleCpuThreeSavesOpen", "bare_window_idle_ms"}},
        {{"CatalogueLoad"}, {"CatalogueReadFloor"}},
        {{"OpenRelinkWindowAndPaint"}, {"BareListViewFloor"}},
        {{"WholeSaveOfLegendSave"}, {"SaveFloor"}},
        {{"ChecksumToolRun"}, {"ChecksumToolFloor"}},
        {{"CliShowJsonOfLegendSave"}, {"CliProcessStartFloor"}},
        {{"ChangesViewEveryFieldChanged"}, {"ChangesViewFloor"}},
        {{"CompareBackupWithSave"}, {"OpenLegendSaveInTheWindow"}},
        {{"FolderSearchTwentyPrefixes"}, {"FolderSearchFloor"}},
        {{"PeakMemoryRelinkOpen", "peak_MiB"}, {"PeakMemoryFloor", "peak_MiB"}},
        {{"PeakMemoryRelinkOpen", "peak_MiB"}, {"PeakMemorySameSizeFloor", "peak_MiB"}},
    });
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    return 0;
}
