/*
 * Tests SaveDocument directly, with no window. The fixture's documents, one of the legend kind and
 * one of the ML kind, share one set of option, ML and legend records. They open sample saves,
 * apply, revert and put back field edits, carry edits over to a file another program changed, and
 * save through a SaveCommand. That command uses a recording tool runner, work and backup folders
 * in the temp dir, and the real checksum tool. The tests connect lambdas to the document's signals
 * to check the order of events, the values reported, the changes listed and what reaches the file.
 */
#include "save/SaveDocument.h"

#include "Bytes.h"
#include "RecordingToolRunner.h"
#include "TempDir.h"
#include "ToolRunner.h"
#include "save/cards/RecordCard.h"

#include <QDir>
#include <gtest/gtest.h>
#include <vector>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace velmora::test {
namespace {

// fieldOf's result is dereferenced unchecked, so these names must match the kind's field list
// exactly as spelled.
const Field& attack = *fieldOf(RecordKind::Legend, "Atack");
const Field& unit = *fieldOf(RecordKind::ML, "Unit");

// Converts with path.string(), the platform's narrow encoding.
QString qPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// A document over records of its own, on real files; the checksum tool runs through a recording runner that
// counts its runs and may stand in for it.
class SaveDocumentTest : public ::testing::Test {
protected:
    TempDir dir;
    samples::SampleFolder files = samples::writeSampleSaves(dir / "saves");
    Baza_Option option;
    Baza_ML ml;
    Baza_BL legend;
    // Members are built in declaration order, so the three records exist before both documents
    // take them. Edits through either document land in the same records.
    SaveDocument bl{RecordKind::Legend, {option, ml, legend}};
    SaveDocument league{RecordKind::ML, {option, ml, legend}};
    RecordingToolRunner tools;
    BackupStore backups;

    // A new SaveCommand on each call. The runner and backup store are fixture members, so tool
    // runs accumulate and backUpOnce state persists across the Saves in one test.
    SaveCommand command() {
        SaveLocations locations = SaveLocations::defaults();
        locations.workFolder = qPath(dir / "work");
        locations.backupFolder = qPath(dir / "backups");
        locations.toolPath = checksumToolPath();
        return SaveCommand(tools, locations, backups);
    }
};

TEST_F(SaveDocumentTest, OpensTracksEditsRevertsAndSavesThroughTheRealTool) {
    const OpenOutcome opened = bl.open(qPath(files.bl));
    ASSERT_EQ(opened.status, OpenOutcome::Status::Opened) << opened.reason.toStdString();
    EXPECT_FALSE(opened.tooShort);
    EXPECT_EQ(opened.size, static_cast<qint64>(samples::blFileSize));
    EXPECT_TRUE(bl.isOpen());
    EXPECT_FALSE(bl.isModified());
    const auto loadedAttack = legend.Atack();

    // 150 is accepted but stored as 99 under the edit rules. Text that is not a number is refused,
    // and so is a field of another kind.
    EXPECT_TRUE(bl.apply(attack, "150"));
    EXPECT_EQ(legend.Atack(), 99) << "under the edit rules";
    EXPECT_TRUE(bl.isModified());
    EXPECT_FALSE(bl.apply(attack, "lots"));
    EXPECT_FALSE(bl.apply(unit, "1")) << "a field of another kind";
    // revert restores the loaded value and clears the modified state.
    bl.revert();
    EXPECT_EQ(legend.Atack(), loadedAttack);
    EXPECT_FALSE(bl.isModified());

    ASSERT_TRUE(bl.apply(attack, "61"));
    QStringList events;
    QObject::connect(&bl, &SaveDocument::stampingRun, [&events](int run) { events << QString::number(run); });
    QObject::connect(&bl, &SaveDocument::confirmed, [&events](const QString& text) { events << text; });
    QList<bool> ends;
    QObject::connect(&bl, &SaveDocument::saved, [&ends](bool ok) { ends << ok; });
    const auto beforeSave = readBytes(files.bl);
    auto save = command();
    const SaveOutcome outcome = bl.save(save, qPath(files.bl));
    ASSERT_EQ(outcome.result, SaveOutcome::Result::Saved) << messageFor(outcome).toStdString();
    EXPECT_TRUE(messageFor(outcome).isEmpty());
    EXPECT_FALSE(outcome.backup.isEmpty());
    EXPECT_EQ(readBytes(outcome.backup.toStdString()), beforeSave) << "the backup holds the save as it was";
    // Run 1, then the confirmation, then runs 2 to 6: the document confirms after the first
    // stamping, as the window test also expects.
    EXPECT_EQ(events, (QStringList{"1", "Save BL.bin", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(ends, QList<bool>{true});
    EXPECT_EQ(tools.toolRuns.size(), 6);
    // After the Save the document counts the written content as loaded, so it is not modified.
    EXPECT_FALSE(bl.isModified()) << "what was saved is what the file holds";
    EXPECT_EQ(readBytes(files.bl)[0x3082], 61);
    EXPECT_EQ(runChecksumTool({"--verify", qPath(files.bl)}).exitCode, 0);
}

// Another program saves the file while edits wait here: the edits go on top of its version, and a Save writes
// both; where both changed a field, the edit here wins and is named.
TEST_F(SaveDocumentTest, EditsCarryOverToTheFileAsAnotherProgramLeftIt) {
    const Field& defence = *fieldOf(RecordKind::Legend, "Defence");
    const Field& speed = *fieldOf(RecordKind::Legend, "Speed");
    ASSERT_EQ(bl.open(qPath(files.bl)).status, OpenOutcome::Status::Opened);
    ASSERT_TRUE(bl.apply(attack, "61"));
    ASSERT_TRUE(bl.apply(speed, "70"));

    {
        Baza_Option otherOption;
        Baza_ML otherML;
        Baza_BL otherLegend;
        SaveDocument other{RecordKind::Legend, {otherOption, otherML, otherLegend}};
        ASSERT_EQ(other.open(qPath(files.bl)).status, OpenOutcome::Status::Opened);
        ASSERT_TRUE(other.apply(defence, "50"));
        ASSERT_TRUE(other.apply(speed, "80"));
        auto save = command();
        ASSERT_TRUE(other.save(save, qPath(files.bl)).saved());
    }

    QList<const Field*> reported;
    QObject::connect(&bl, &SaveDocument::fieldChanged, [&reported](const Field* field) { reported << field; });
    // Only Speed was edited on both sides, so it alone is in bothChanged. Attack keeps the edit,
    // Defence takes the file's value, and Speed keeps 70, the edit here.
    const CarryOver carried = bl.carryOver();
    ASSERT_EQ(carried.opened.status, OpenOutcome::Status::Opened) << carried.opened.reason.toStdString();
    EXPECT_EQ(carried.bothChanged, std::vector<const Field*>{&speed});
    EXPECT_EQ(shownValue(attack, bl.value(attack)), "61");
    EXPECT_EQ(shownValue(defence, bl.value(defence)), "50") << "the other program's change stays";
    EXPECT_EQ(shownValue(speed, bl.value(speed)), "70") << "the edit here wins";
    EXPECT_TRUE(reported.contains(&defence)) << "a window following the document shows the file's change";
    ASSERT_EQ(bl.changes().size(), 2u);
    EXPECT_EQ(bl.changes()[0].field, &attack);
    // The remaining changes are measured against the file as it is now: Speed counts as loaded at
    // 80, not at its first value.
    EXPECT_EQ(shownValue(speed, bl.changes()[1].asLoaded), "80") << "changes count from the file as it is now";

    auto save = command();
    // The Save succeeds because carryOver re-read the file, so the file matches the identity the
    // document holds.
    ASSERT_TRUE(bl.save(save, qPath(files.bl)).saved()) << "the file is the one the document read last";
    Baza_BL written;
    ASSERT_TRUE(written.Wczytaj(files.bl));
    // Casts the stored value to int64 so shownValue formats it the way the document shows it.
    const auto shown = [](const Field& field, auto stored) {
        return shownValue(field, static_cast<std::int64_t>(stored));
    };
    EXPECT_EQ(shown(attack, written.Atack()), "61");
    EXPECT_EQ(shown(speed, written.Speed()), "70");
    EXPECT_EQ(shown(defence, written.Defence()), "50");
    EXPECT_EQ(runChecksumTool({"--verify", qPath(files.bl)}).exitCode, 0);
}

// A file that cannot be read when the edits are carried over leaves them, and the record, as they were.
TEST_F(SaveDocumentTest, ACarryOverFromAFileGoneLeavesTheEditsAsTheyWere) {
    ASSERT_EQ(bl.open(qPath(files.bl)).status, OpenOutcome::Status::Opened);
    ASSERT_TRUE(bl.apply(attack, "61"));
    std::filesystem::remove(files.bl);
    const CarryOver carried = bl.carryOver();
    // A failed read leaves the record holding the edit (61) and the document still modified.
    EXPECT_NE(carried.opened.status, OpenOutcome::Status::Opened);
    EXPECT_EQ(legend.Atack(), 61);
    EXPECT_TRUE(bl.isModified());
}

TEST_F(SaveDocumentTest, AFileThatCannotBeOpenedLeavesTheRecordAsItWas) {
    ASSERT_EQ(league.open(qPath(files.ml)).status, OpenOutcome::Status::Opened);
    const auto before = ml.values();
    std::filesystem::create_directories(dir / "folder");
    auto shortSave = readBytes(files.ml);
    shortSave.resize(100);
    writeBytes(dir / "short.bin", shortSave);
    struct Case {
        std::filesystem::path path;
        OpenOutcome::Status status;
        QString reason;
    };
    // Each failing case gives an expected status and the system's reason. The pipe and folder
    // cases exist only off Windows, where mkfifo is available.
    std::vector<Case> cases{{dir / "missing.bin", OpenOutcome::Status::Missing, "No such file or directory"}};
#ifndef _WIN32
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    cases.push_back({dir / "pipe", OpenOutcome::Status::Refused, "it is not a regular file"});
    cases.push_back({dir / "folder", OpenOutcome::Status::Unreadable, "Is a directory"});
#endif
    for (const auto& [path, status, reason] : cases) {
        const OpenOutcome outcome = league.open(qPath(path));
        EXPECT_EQ(outcome.status, status) << path;
        EXPECT_EQ(outcome.reason, reason) << path;
        // A failed open keeps the loaded values and openedPath, the canonical path of the sample
        // ML save.
        EXPECT_TRUE(ml.values() == before) << path;
        EXPECT_EQ(league.openedPath(), QDir(qPath(files.ml)).canonicalPath()) << path;
    }
    // A 100-byte file still opens, marked tooShort with its real size.
    const OpenOutcome shortOne = league.open(qPath(dir / "short.bin"));
    EXPECT_EQ(shortOne.status, OpenOutcome::Status::Opened);
    EXPECT_TRUE(shortOne.tooShort);
    EXPECT_EQ(shortOne.size, 100);
}

// Every edit is reported by field, and the document lists what differs from the file with both values; a value
// put back (an undo) is no edit of its own.
TEST_F(SaveDocumentTest, EditsAreReportedByFieldAndListedWithTheirValuesAsLoaded) {
    ASSERT_EQ(bl.open(qPath(files.bl)).status, OpenOutcome::Status::Opened);
    const auto loadedAttack = static_cast<std::int64_t>(legend.Atack());
    QList<std::tuple<QString, FieldValue, FieldValue>> edits;
    QList<bool> modified;
    QStringList changed;
    QObject::connect(
        &bl, &SaveDocument::edited, [&](const Field* field, const FieldValue& before, const FieldValue& after) {
            edits.append(
                {QString::fromLatin1(field->name.data(), static_cast<qsizetype>(field->name.size())), before, after});
        });
    QObject::connect(&bl, &SaveDocument::modifiedChanged, [&](bool now) { modified << now; });
    QObject::connect(&bl, &SaveDocument::fieldChanged, [&](const Field* field) {
        changed << QString::fromLatin1(field->name.data(), static_cast<qsizetype>(field->name.size()));
    });

    // 150 becomes 99 as one edit. A second 99 and the name with only added padding are no edits,
    // so edited fires twice in all.
    ASSERT_TRUE(bl.apply(attack, "150"));
    ASSERT_TRUE(bl.apply(attack, "99")) << "the same value again: no edit";
    const Field& name = legendNameField;
    const std::string loadedName = legend.Name();
    ASSERT_TRUE(bl.apply(name, legendNameText(legend) + "   ")) << "only the padding differs: no edit";
    ASSERT_TRUE(bl.apply(name, "Someone Else"));
    ASSERT_EQ(edits.size(), 2);
    EXPECT_EQ(std::get<0>(edits[0]), "Atack");
    EXPECT_EQ(std::get<1>(edits[0]), FieldValue(loadedAttack));
    EXPECT_EQ(std::get<2>(edits[0]), FieldValue(std::int64_t{99}));
    EXPECT_EQ(modified, QList<bool>{true}) << "once, at the first edit";

    const auto changes = bl.changes();
    ASSERT_EQ(changes.size(), 2u);
    // changes lists fields in the kind's field order, so Name comes before Atack whatever order
    // they were edited in.
    EXPECT_EQ(changes[0].field, &name) << "in the order of the kind's fields";
    EXPECT_EQ(shownValue(name, changes[0].asLoaded), legendNameText([&] {
                  Baza_BL loaded;
                  loaded.setName(loadedName);
                  return loaded;
              }()));
    EXPECT_EQ(shownValue(name, changes[0].now), "Someone Else");
    EXPECT_EQ(changes[1].field, &attack);
    EXPECT_EQ(shownValue(attack, changes[1].asLoaded), QString::number(loadedAttack));
    EXPECT_EQ(shownValue(attack, changes[1].now), "99");

    // Putting back the loaded values sends fieldChanged for each field but no edited signal. Once
    // the last change is gone, modifiedChanged reports false.
    bl.putBack(attack, changes[1].asLoaded);
    bl.putBack(name, changes[0].asLoaded);
    EXPECT_EQ(edits.size(), 2) << "putting back is no edit";
    // Two entries from the edits and two from the put-backs; the applies that changed nothing send
    // no fieldChanged.
    EXPECT_EQ(changed, (QStringList{"Atack", "Name", "Atack", "Name"}));
    EXPECT_EQ(legend.Name(), loadedName);
    EXPECT_TRUE(bl.changes().empty());
    EXPECT_EQ(modified, (QList<bool>{true, false}));
}

// A stand-in tool that fails: the document stays modified, and says so at the end.
TEST_F(SaveDocumentTest, AFailedSaveKeepsTheEditsUnsaved) {
    ASSERT_EQ(league.open(qPath(files.ml)).status, OpenOutcome::Status::Opened);
    ASSERT_TRUE(league.apply(unit, "3"));
    // Every tool call finishes with exit status 2 and the output "broken", which the message below
    // quotes as "(exit status 2): broken".
    tools.tool = [](const QString&, const QStringList&, const QString&, int) {
        return ToolRun{ToolRun::Outcome::Finished, 2, QStringLiteral("broken")};
    };
    QList<bool> ends;
    QObject::connect(&league, &SaveDocument::saved, [&ends](bool ok) { ends << ok; });
    const auto before = readBytes(files.ml);
    auto save = command();
    const SaveOutcome outcome = league.save(save, qPath(files.ml));
    EXPECT_FALSE(outcome.saved());
    EXPECT_EQ(messageFor(outcome),
              "Cannot save " + QDir::toNativeSeparators(qPath(files.ml)) +
                  ": the checksum tool failed (exit status 2): broken.\nThe file was not changed.");
    // saved fires once with false, the edit stays pending, and the ML save keeps its bytes.
    EXPECT_EQ(ends, QList<bool>{false});
    EXPECT_TRUE(league.isModified());
    EXPECT_EQ(readBytes(files.ml), before);
}

} // namespace
} // namespace velmora::test
