#include "save/OutsideChanges.h"

#include "Bytes.h"
#include "TempDir.h"
#include "save/SaveDocument.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <vector>

namespace velmora::test {
namespace {

using Status = DiskState::Status;

// A document open on a real save, followed as the window follows it.
class OutsideChangesTest : public ::testing::Test {
protected:
    TempDir dir;
    samples::SampleFolder files = samples::writeSampleSaves(dir / "saves");
    Baza_Option option;
    Baza_ML ml;
    Baza_BL legend;
    SaveDocument document{RecordKind::Legend, {option, ml, legend}};
    OutsideChanges outside{document};
    std::vector<Status> told;

    void SetUp() override {
        QObject::connect(&outside, &OutsideChanges::changed,
                         [this](const DiskState& state) { told.push_back(state.status); });
        ASSERT_EQ(document.open(QString::fromStdString(files.bl.string())).status, OpenOutcome::Status::Opened);
        outside.follow();
    }
    [[nodiscard]] Status lastTold() const { return told.back(); }
    // Runs the event loop for up to `ms`, until `done`.
    template <class Done> static bool waitFor(Done done, int ms) {
        const QDeadlineTimer deadline(ms);
        while (!done() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        return done();
    }
};

// The look on activation finds what no watcher reported (no event is processed in between), once; bytes written
// again unchanged are no change, and the file put back as it was is told as such.
TEST_F(OutsideChangesTest, TheLookOnActivationTellsEachChangeOnce) {
    const auto loaded = readBytes(files.bl);
    auto changed = loaded;
    changed[0x3082] ^= 1;
    writeBytes(files.bl, changed);
    outside.check();
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(lastTold(), Status::Rewritten);
    outside.check();
    EXPECT_EQ(told.size(), 1) << "told once";

    writeBytes(files.bl, loaded);
    outside.check();
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(lastTold(), Status::Same);
    writeBytes(files.bl, loaded); // a new time, the same bytes
    outside.check();
    EXPECT_EQ(told.size(), 2);
}

TEST_F(OutsideChangesTest, TheWatcherTellsAChangeAndNothingWhilePaused) {
    outside.pause();
    auto changed = readBytes(files.bl);
    changed[0x3082] ^= 1;
    writeBytes(files.bl, changed);
    waitFor([] { return false; }, 800);
    EXPECT_EQ(told.size(), 0) << "a Save of this program runs";
    outside.resume();
    ASSERT_EQ(told.size(), 1) << "what was written meanwhile by another program is told on resuming";

    changed[0x3082] ^= 2;
    writeBytes(files.bl, changed);
    EXPECT_TRUE(waitFor([&] { return told.size() == 2; }, 10000)); // how soon: make bench
}

// Another program that keeps writing the save every 200 ms for five seconds, as a sync does: the change is told
// while it still writes, not only once it stops, and told again when the writes settle.
TEST_F(OutsideChangesTest, AStreamOfWritesIsToldWhileItGoesOnAndAgainWhenItSettles) {
    QProcess writer;
    writer.start(QCoreApplication::applicationDirPath() + "/velmora_rival_writer",
                 {QString::fromStdString(files.bl.string()), "12419", "20", "every:200:25"});
    ASSERT_TRUE(writer.waitForStarted());
    ASSERT_TRUE(waitFor([&] { return !told.empty() || writer.state() == QProcess::NotRunning; }, 15000));
    EXPECT_EQ(writer.state(), QProcess::Running) << "told only once the writes stopped";
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(lastTold(), Status::Rewritten);
    ASSERT_TRUE(writer.waitForFinished(15000));
    EXPECT_EQ(writer.exitCode(), 0);
    const auto toldWhileWriting = told.size();
    EXPECT_TRUE(waitFor([&] { return told.size() > toldWhileWriting; }, 10000)) << "the last write is told too";
}

} // namespace
} // namespace velmora::test
