#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/StorageFlush.h"
#include "persistence/AtomicFile.h"
#include "persistence/SaveCodec.h"
#include "persistence/SavedData.h"
#include "support/TempDir.h"

namespace sharkpack {
namespace {

namespace fs = std::filesystem;

// Listens for commits for as long as it lives, noting what the save file held at each one.
class CommitLog {
public:
    explicit CommitLog(std::string saveFile) : saveFile_(std::move(saveFile)) {
        host::storage::onCommit([this] {
            const auto bytes = readWholeFile(saveFile_, 1 << 20);
            const auto decoded = bytes ? decodeSave(*bytes) : std::nullopt;
            bestScores_.push_back(decoded ? decoded->bestScore : -1);
        });
    }
    ~CommitLog() { host::storage::onCommit({}); }
    CommitLog(const CommitLog&) = delete;
    CommitLog& operator=(const CommitLog&) = delete;

    // The best score the file held at each commit, -1 where it did not decode.
    const std::vector<int>& bestScores() const { return bestScores_; }

private:
    std::string saveFile_;
    std::vector<int> bestScores_;
};

// A browser keeps the data folder in memory: whatever is not flushed after a commit is lost with the tab.
TEST(StorageFlush, EveryWriteOfTheSaveIsToldOnceTheNewFileIsInPlace) {
    testing_support::TempDir dir;
    SavedData data(dir.str());
    CommitLog log(data.getSaveFileName());
    data.newScore(7);
    ASSERT_FALSE(log.bestScores().empty());
    EXPECT_EQ(log.bestScores().back(), 7);
    const size_t afterFirst = log.bestScores().size();
    data.newScore(9);
    ASSERT_GT(log.bestScores().size(), afterFirst);
    EXPECT_EQ(log.bestScores().back(), 9);
    const size_t afterSecond = log.bestScores().size();
    EXPECT_FALSE(data.newScore(9));
    EXPECT_EQ(log.bestScores().size(), afterSecond) << "no write, nothing to tell";
}

TEST(StorageFlush, AWriteThatFailsIsNotTold) {
    testing_support::TempDir dir;
    fs::create_directory(dir / "gameData.gd");  // a folder where the save goes
    SavedData data(dir.str());
    CommitLog log(data.getSaveFileName());
    data.newScore(7);
    EXPECT_TRUE(log.bestScores().empty());
}

}  // namespace
}  // namespace sharkpack
