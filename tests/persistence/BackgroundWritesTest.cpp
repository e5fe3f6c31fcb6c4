#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <string>

#include "app/Singletons.h"
#include "host/BackgroundWrites.h"
#include "persistence/SaveGenerations.h"
#include "persistence/SavedData.h"
#include "persistence/UnwrittenFiles.h"
#include "services/ServiceTestSupport.h"
#include "support/SaveFiles.h"
#include "support/SessionFixture.h"

namespace {

namespace fs = std::filesystem;
using services_testing::LogCapture;
using testing_support::readSave;

// A game running (a host), so that saves go through the data folder's writer as in play.
class BackgroundWritesTest : public testing_support::SessionTest {
protected:
    fs::path saveFile() const { return dataDir / "gameData.gd"; }
    int32_t bestOnDisk(const fs::path& file) const {
        const auto save = readSave(file);
        return save ? save->bestScore : -1;
    }
};

// Holds the writer until released: what is handed over meanwhile waits in its queue. Nothing that waits for
// the writer (a SavedData made, a file read back) may run while it holds.
class HeldWriter {
public:
    HeldWriter() {
        host::background_writes::submit([released = released_.get_future().share()] { released.wait(); }, [] {});
    }
    ~HeldWriter() { release(); }
    void release() {
        if (!releasedYet_) released_.set_value();
        releasedYet_ = true;
    }

private:
    std::promise<void> released_;
    bool releasedYet_ = false;
};

TEST_F(BackgroundWritesTest, ASaveTakesItsBytesAndReturnsWithoutWaitingForTheDisk) {
    sharkpack::SavedData& saved = sharkpack::SavedData::getInstance();
    saved.newScore(3);
    host::background_writes::drain();
    {
        HeldWriter held;
        saved.newScore(8);
        saved.newScore(9);  // the record changes on: the save already taken keeps its own bytes
        EXPECT_EQ(bestOnDisk(saveFile()), 3) << "the saves wait in the writer's queue, not on the frame";
    }
    host::background_writes::drain();
    EXPECT_EQ(bestOnDisk(saveFile()), 9);
    EXPECT_EQ(bestOnDisk(sharkpack::previousGenerationPath(saveFile().string())), 8)
        << "each save was made, in order: the previous generation is the one before the last";
}

TEST_F(BackgroundWritesTest, SavesReachTheDiskInTheOrderTheyWereMade) {
    sharkpack::SavedData& saved = sharkpack::SavedData::getInstance();
    HeldWriter held;
    for (int32_t score = 1; score <= 20; ++score) saved.newScore(score);
    held.release();
    EXPECT_EQ(saved.writeCount(), 20) << "none merged or dropped";
    EXPECT_EQ(bestOnDisk(saveFile()), 20);
    EXPECT_EQ(bestOnDisk(sharkpack::previousGenerationPath(saveFile().string())), 19);
}

TEST_F(BackgroundWritesTest, QuittingWaitsForEveryQueuedWrite) {
    sharkpack::SavedData& saved = sharkpack::SavedData::getInstance();
    {
        HeldWriter held;
        for (int32_t score = 1; score <= 5; ++score) saved.newScore(score);
        EXPECT_EQ(bestOnDisk(saveFile()), -1) << "nothing on disk yet";
    }
    app::resetSingletons();  // as the run's end does
    EXPECT_EQ(bestOnDisk(saveFile()), 5);
}

TEST_F(BackgroundWritesTest, AFailedWriteIsReportedAtTheNextFrameNamingTheFile) {
    fs::create_directory(saveFile());  // a folder where the save goes
    LogCapture log;
    sharkpack::SavedData& saved = sharkpack::SavedData::getInstance();
    {
        HeldWriter held;
        saved.newScore(4);
    }
    host::background_writes::waitUntilWritten();
    EXPECT_TRUE(log.with("save failed!").empty()) << "the frame hears of the write at its start";
    frames(1);
    const std::vector<std::string> said = log.with("save failed! " + saveFile().string() + ": ");
    EXPECT_EQ(said.size(), 1u) << testing::PrintToString(log.lines);
    const std::vector<std::string> unwritten = sharkpack::unwritten_files::failures();
    EXPECT_EQ(std::count_if(unwritten.begin(), unwritten.end(),
                            [&](const std::string& f) { return f.starts_with(saveFile().string() + ": "); }),
              1)
        << "the run's end names it too";
    EXPECT_EQ(saved.getBestScore(), 4) << "the record in memory stands";
}

}  // namespace
