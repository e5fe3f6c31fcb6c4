/*
 * Runs SavedData against real files in a temporary folder made for each test. Constructing a
 * SavedData loads gameData.gd, or falls back to gameData.gd.prev when that file is damaged; some
 * changes write at once and others wait for the next write. A test therefore changes one object
 * and constructs another on the same folder to see what reached the disk, while writeCount() and
 * LogCapture show how often it wrote and what it logged. A LogCapture must exist before the
 * SavedData whose loading lines it should catch. The Stats tests stay in memory, and the last test
 * covers the shared instance.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>

#include "host/Platform.h"
#include "persistence/SaveCodec.h"
#include "persistence/SavedData.h"
#include "support/HostFixture.h"
#include "support/SaveFiles.h"

namespace sharkpack {
namespace {

namespace fs = std::filesystem;
using testing_support::Bytes;
using testing_support::readBytes;
using testing_support::writeBytes;

// Every field away from its default, as far as play takes it: 80 board items (every square but the cave), a
// shot in flight, 10 scores, all 34 achievements. (The reserved flag stays false: a game never sets it.)
SaveObject fullRecord() {
    SaveObject save;
    save.bestScore = 987;
    save.soundOff = true;
    save.inProgressBoardData = std::make_unique<SavedBoardData>(SavedBoardData{
        .currentRound = 917,
        .sharkCount = 600,
        .achievingBestScore = true,
        .hasSeenApproachInstruct = true,
        .hasSeenCloseApproachInstruct = true,
        .launchVelX = 6.36f,
        .launchVelY = -8.48f,
    });
    // `i` counts placed items, not squares, so it falls one behind after the cave: square 39 is
    // item 39, square 41 is item 40. Items 0 to 59 are chum and items 60 to 79 shark increasers.
    for (int square = 0, i = 0; square < 81; ++square) {
        if (square == 40) continue;  // the cave
        SavedBoardItem item(i < 60 ? BoardItemType::Chum : BoardItemType::SharkIncreaser, square / 9, square % 9);
        if (i < 60) {
            // Spreads the values instead of repeating one, so that swapped or truncated fields
            // show: life runs from 1 to 886, person from -1 to 19. Dividing by 3 before the last
            // modulo makes all nine pairs of rotation and top layer occur.
            item.chumLife = 15 * i + 1;
            item.chumPerson = i % 21 - 1;
            item.chumRotation = i % 3 - 1;
            item.chumTopLayer = (i / 3) % 3 - 1;
        }
        save.inProgressBoardData->boardItems.push_back(item);
        ++i;
    }
    // The scores stand newest first, as postScore keeps them, and ten is the most it holds.
    save.gameStats = Stats{
        .chumDestroyCount = 4321,
        .sharkCollectCount = 210,
        .sharkBiteCount = 77,
        .lastScores = std::vector<int32_t>{900, 810, 729, 656, 590, 531, 478, 430, 387, 348},
        .cumulativeScore = 123456,
    };
    // emplace gives the optional an empty list to push into. The ids go in from 33 down to 0, so a
    // load that sorted them would fail the comparison.
    save.achieves.emplace();
    for (int id = kAchieveCount - 1; id >= 0; --id) save.achieves->push_back(static_cast<AchieveId>(id));
    save.playBenchmarkOne = save.playBenchmarkTwo = save.playBenchmarkThree = true;
    save.regularThemeActive = false;
    return save;
}

// Stands in for the achievements code.
struct FakeAchievements : UnsavedAchievementsSource {
    bool notSaved = false;
    std::vector<AchieveId> earned;
    int gathers = 0;
    bool AchievementsNotSaved() override { return notSaved; }
    // Handing the list over clears notSaved, so later writes do not ask again until a test sets
    // it.
    std::vector<AchieveId> GatherAchievesForSave() override {
        ++gathers;
        notSaved = false;
        return earned;
    }
};

// Collects debug log lines while it lives.
struct LogCapture {
    std::vector<std::string> lines;
    // Must stay declared after `lines`: members are built in order, and the listener appends to
    // that vector. The lambda holds `this`, so a LogCapture must not be copied or moved.
    int handle = host::debuglog::listen([this](const std::string& line) { lines.push_back(line); });
    // The destructor body runs before the members go, so no log line can reach a vector already
    // destroyed.
    ~LogCapture() { host::debuglog::unlisten(handle); }
    bool saw(const std::string& line) const { return std::ranges::find(lines, line) != lines.end(); }
    bool sawStarting(const std::string& start) const {
        return std::ranges::any_of(lines, [&](const std::string& line) { return line.starts_with(start); });
    }
    // Counts the lines that contain `part`, not how often it occurs within a line.
    int count(const std::string& part) const {
        return static_cast<int>(std::ranges::count_if(
            lines, [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
};

// The save's temporary files in `folder`, whatever write made them.
std::vector<std::string> temporaryFiles(const fs::path& folder) {
    // The directory iterator throws if the folder does not exist, so a caller that cannot be sure
    // of the folder checks first.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("gameData.gd.tmp")) names.push_back(entry.path().filename());
    return names;
}

// A fresh, empty data folder per test.
fs::path makeTestFolder() {
    // The process id keeps apart test programs running at the same time, and the serial keeps
    // apart the tests within one process.
    static int serial = 0;
    const fs::path dir = fs::temp_directory_path() /
                         ("sharkpack-test-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    // Clears what an earlier run with the same process id may have left behind.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void removeTestFolder(const fs::path& dir) {
    // A test may have taken write permission from the folder, and its files cannot be deleted
    // until that is back. Errors are dropped so that a failed cleanup does not throw out of
    // TearDown.
    std::error_code ignored;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir, ignored);
}

class SavedDataTest : public ::testing::Test {
protected:
    // googletest builds a new fixture object for each test, so this initialiser runs once per
    // test, before its body.
    fs::path dir = makeTestFolder();
    void TearDown() override { removeTestFolder(dir); }

    fs::path saveFile() const { return dir / "gameData.gd"; }
    fs::path previousFile() const { return dir / "gameData.gd.prev"; }
    std::string folder() const { return dir.string(); }
    void writeFullRecord() const { writeBytes(saveFile(), encodeSave(fullRecord()).value()); }
    // Both generations gone, as on a new install.
    void removeSave() const {
        fs::remove(saveFile());
        fs::remove(previousFile());
    }
};

TEST_F(SavedDataTest, FirstLaunchStartsFromDefaultsWithoutWriting) {
    SavedData data(folder());
    EXPECT_EQ(data.getSaveFileName(), folder() + "/gameData.gd");
    EXPECT_EQ(data.getBestScore(), 0);
    EXPECT_TRUE(data.isSoundOn());
    EXPECT_FALSE(data.lastActiveThemeWasSpecial());
    EXPECT_FALSE(data.hasSavedGame());
    EXPECT_EQ(data.getSavedBoardData(), nullptr);
    // Read through saveObject(), since getGameStats() hands out stats to fill in even when the
    // record has none.
    EXPECT_FALSE(data.saveObject().gameStats.has_value());
    EXPECT_EQ(data.getSavedAchieves(), nullptr);
    EXPECT_FALSE(data.hasHitPlayBenchmarkOne() || data.hasHitPlayBenchmarkTwo() || data.hasHitPlayBenchmarkThree());
    EXPECT_EQ(data.writeCount(), 0);
    EXPECT_FALSE(fs::exists(saveFile()));
}

TEST_F(SavedDataTest, AFullRecordSurvivesSaveAndLoad) {
    const SaveObject full = fullRecord();
    {
        SavedData data(folder());
        FakeAchievements achievements;
        // The achievements are not set on the record directly: a write collects them from the
        // source because notSaved is true.
        achievements.notSaved = true;
        achievements.earned = *full.achieves;
        data.setAchievementsSource(&achievements);

        data.newScore(full.bestScore);
        data.setSoundOn(!full.soundOff);
        data.saveGameBoard(std::make_unique<SavedBoardData>(*full.inProgressBoardData));
        data.getGameStats() = *full.gameStats;
        data.hitPlayBenchmarkOne();
        data.hitPlayBenchmarkTwo();
        data.hitPlayBenchmarkThree();
        data.setSpecialThemeActive(!full.regularThemeActive);
        data.saveData();
        // The writes are newScore, saveGameBoard and saveData. The other changes touch memory only
        // and reach the file with that last write.
        EXPECT_EQ(data.writeCount(), 3);
    }
    // Constructed after the block has ended `data`, so only the file can carry the values over.
    SavedData later(folder());
    EXPECT_TRUE(later.saveObject() == full);
    EXPECT_TRUE(temporaryFiles(folder()).empty());
}

// `apply` takes the good file by value and returns the bytes to put on disk, of whatever length.
struct Damage {
    const char* name;
    std::function<Bytes(Bytes good)> apply;
};

// Ways a save can be damaged on disk: cut short, overwritten, a bit flipped (in the payload, the checksum or
// the version), or a checksum kept intact around an impossible count.
std::vector<Damage> damages() {
    // The length must not exceed the file's. A cut to 200 lands among the board items, which run
    // from payload byte 30 to 30 + 80 * 28 = 2270.
    const auto cutTo = [](std::size_t length) { return [=](Bytes b) { return Bytes(b.begin(), b.begin() + length); }; };
    const auto setByte = [](std::size_t at, uint8_t value) {
        return [=](Bytes b) {
            b[at] = value;
            return b;
        };
    };
    // Bytes 6 to 9 of the file hold the payload length, lowest byte first. The payload itself
    // stays as it is, so the header claims more than the file has.
    const auto setPayloadLength = [](uint32_t length) {
        return [=](Bytes b) {
            for (int i = 0; i < 4; ++i) b[6 + i] = static_cast<uint8_t>(length >> (8 * i));
            return b;
        };
    };
    // Rows that patch the file directly leave its checksum stale. Rows that call frameSavePayload
    // carry a matching one, so something other than the checksum has to refuse them. The future
    // version row has a stale checksum too and must therefore count as damage, not as a newer
    // game's file to leave alone. The payload byte set to 0x7F is the third byte of the best
    // score: 987 is stored as DB 03 00 00, so the byte really changes.
    return {
        {"empty", cutTo(0)},
        {"cut inside the header", cutTo(7)},
        {"header only", cutTo(kSaveHeaderBytes)},
        {"cut inside the board", cutTo(200)},
        {"last byte missing", [](Bytes b) { return Bytes(b.begin(), b.end() - 1); }},
        {"random bytes",
         [](Bytes) {
             std::mt19937 rng(1234);  // fixed seed: the same garbage every run
             Bytes noise(512);
             for (auto& byte : noise) byte = static_cast<uint8_t>(rng());
             return noise;
         }},
        {"wrong magic", setByte(0, 'X')},
        {"future version", setByte(4, kSaveFormatVersion + 1)},
        {"version set back to 1, whose checksum leaves out the header", setByte(4, 1)},
        {"bad checksum",
         [](Bytes b) {
             b.back() ^= 0x01;
             return b;
         }},
        {"payload byte flipped", setByte(kSaveHeaderBytes + 2, 0x7F)},
        {"one payload bit flipped",
         [](Bytes b) {
             // Payload byte 40 lies inside the first board item, which fills bytes 30 to 57.
             b[kSaveHeaderBytes + 40] ^= 0x04;
             return b;
         }},
        {"one version bit flipped",
         [](Bytes b) {
             // Turns version 2 into 0, a version below the oldest that is read here.
             b[4] ^= 0x02;
             return b;
         }},
        {"payload length past the limit", setPayloadLength(kSaveMaxPayloadBytes + 1)},
        {"payload length 2^32-1", setPayloadLength(0xFFFFFFFFu)},
        {"oversized file with a matching length",
         [](Bytes) { return frameSavePayload(Bytes(kSaveMaxPayloadBytes + 1)); }},
        {"a billion board items, checksum intact",
         [](Bytes b) {
             Bytes payload(b.begin() + kSaveHeaderBytes, b.end() - 4);
             const std::size_t itemCount = 26;  // bestScore, sound, presence, round, sharks, 4 flags, 2 floats
             // 1000000000 is 0x3B9ACA00, so the four bytes become 00 CA 9A 3B.
             for (int i = 0; i < 4; ++i) payload[itemCount + i] = static_cast<uint8_t>(1000000000u >> (8 * i));
             return frameSavePayload(payload);
         }},
        {"trailing bytes",
         [](Bytes b) {
             b.push_back(0);
             return b;
         }},
    };
}

// A damaged save costs at most its last write: it is moved aside and kept byte for byte, with a line naming
// both files, the previous generation loads in its place, and the next write puts a save back.
TEST_F(SavedDataTest, ADamagedSaveIsKeptAsideAndThePreviousCopyLoads) {
    const Bytes good = encodeSave(fullRecord()).value();
    // This record's best is 986, one below the other's. The comparison can so tell which
    // generation was loaded, and the 987 posted later counts as a new best.
    SaveObject older = fullRecord();
    older.bestScore -= 1;
    const Bytes previous = encodeSave(older).value();
    const fs::path aside = dir / "gameData.gd.damaged-1";
    for (const Damage& d : damages()) {
        SCOPED_TRACE(d.name);
        // Frees the name, so that each row's damaged file is number 1 again instead of taking the
        // next free number.
        fs::remove(aside);
        const Bytes damaged = d.apply(good);
        writeBytes(saveFile(), damaged);
        writeBytes(previousFile(), previous);
        LogCapture log;
        SavedData data(folder());
        EXPECT_TRUE(data.saveObject() == older);
        EXPECT_FALSE(data.leaveAlone());
        EXPECT_EQ(readBytes(aside), damaged);
        EXPECT_EQ(log.count(saveFile().string() + " is damaged ("), 1);
        EXPECT_EQ(log.count("it is kept as " + aside.string()), 1);
        EXPECT_TRUE(log.saw("loaded the previous copy " + previousFile().string() + " instead of " +
                            saveFile().string()));

        // The best score was the only difference, so the record written now equals fullRecord().
        // The damaged file has been moved away and is not what this write keeps: the previous copy
        // stays as it was.
        ASSERT_TRUE(data.newScore(fullRecord().bestScore));
        EXPECT_TRUE(SavedData(folder()).saveObject() == fullRecord());
        EXPECT_EQ(readBytes(previousFile()), previous);
        EXPECT_EQ(readBytes(aside), damaged) << "the damaged copy is never written over";
    }
}

TEST_F(SavedDataTest, WithNoPreviousCopyADamagedSaveIsStillKeptAside) {
    const Bytes good = encodeSave(fullRecord()).value();
    const auto table = damages();
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].name);
        // The files set aside are not cleared between rows, so the one from row i gets the number
        // i + 1.
        const Bytes damaged = table[i].apply(good);
        writeBytes(saveFile(), damaged);
        LogCapture log;
        SavedData data(folder());
        EXPECT_TRUE(data.saveObject() == SaveObject{});
        EXPECT_TRUE(log.saw("no good copy of " + saveFile().string() + " is left; starting from a new record"));
        // Loading moves the bad file away but writes nothing in its place; a save appears only
        // with the next write.
        EXPECT_FALSE(fs::exists(saveFile()));
        EXPECT_FALSE(fs::exists(previousFile()));
        EXPECT_EQ(readBytes(dir / ("gameData.gd.damaged-" + std::to_string(i + 1))), damaged)
            << "each damaged file keeps a name of its own";
    }
}

// A newer game's file is never written over, nor is the previous copy beside it: this run says which
// version it found and which it reads, and writes nothing at all.
TEST_F(SavedDataTest, ANewerGamesFileIsLeftAsItIs) {
    // The payload is 40 filler bytes, which is enough because the version and the checksum alone
    // decide here.
    const Bytes newer = testing_support::laterVersionFile(3, Bytes(40, 0xA5));
    const Bytes previous = encodeSave(fullRecord()).value();
    writeBytes(saveFile(), newer);
    writeBytes(previousFile(), previous);
    LogCapture log;
    SavedData data(folder());
    ASSERT_TRUE(data.leaveAlone());
    const std::string said = saveFile().string() +
                             " is from a newer version of the game (save format 3); this version reads format 2 "
                             "and leaves the file untouched";
    EXPECT_EQ(*data.leaveAlone(), said);
    EXPECT_TRUE(log.saw(said));
    EXPECT_TRUE(data.saveObject() == SaveObject{}) << "nothing of it is read";

    // Each of these four calls writes in an ordinary run: a new best, a board past the first
    // round, a posted score and a plain save.
    data.newScore(5);
    data.saveGameBoard(std::make_unique<SavedBoardData>(SavedBoardData{.currentRound = 3, .sharkCount = 3}));
    data.postScore(3);
    data.saveData();
    EXPECT_EQ(data.writeCount(), 0);
    EXPECT_FALSE(log.saw("save failed!")) << "not a failure: a choice, said once";
    EXPECT_EQ(readBytes(saveFile()), newer);
    EXPECT_EQ(readBytes(previousFile()), previous);
    // The two are the save and its previous copy, so neither a temporary file nor a copy set aside
    // was left.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2) << "no other file made";
}

// Only a save that was read as good is kept as the previous generation: a link in place of the save is not
// followed, and never becomes the previous copy in place of a good one.
TEST_F(SavedDataTest, ALinkInPlaceOfTheSaveIsNeitherReadNorKept) {
    // The target holds a single known byte, so a write that went through the link would show up in
    // it.
    const fs::path outside = dir / "outside";
    writeBytes(outside, Bytes{'x'});
    fs::create_symlink(outside, saveFile());
    const Bytes previous = encodeSave(fullRecord()).value();
    writeBytes(previousFile(), previous);
    LogCapture log;
    SavedData data(folder());
    EXPECT_TRUE(data.saveObject() == fullRecord());
    EXPECT_TRUE(log.saw(saveFile().string() + " is not a regular file; it is left as it is"));

    // This write finds the link under the save's name. Were it taken for the old save, it would
    // replace the good previous copy.
    data.newScore(fullRecord().bestScore + 1);
    EXPECT_FALSE(fs::is_symlink(previousFile()));
    EXPECT_EQ(readBytes(previousFile()), previous);
    EXPECT_EQ(readBytes(outside), Bytes{'x'});
}

TEST_F(SavedDataTest, EachWriteKeepsTheSaveItReplaces) {
    SavedData data(folder());
    data.newScore(10);
    EXPECT_FALSE(fs::exists(previousFile())) << "the first save has nothing to keep";
    const Bytes first = readBytes(saveFile());
    data.newScore(11);
    EXPECT_EQ(readBytes(previousFile()), first);
    const Bytes second = readBytes(saveFile());
    // The new bytes equal those on disk. Moving them to the previous file would leave two copies
    // of the 11 and lose the 10.
    data.saveData();
    EXPECT_EQ(readBytes(previousFile()), first) << "saving the same record again keeps the older copy";
    EXPECT_EQ(readBytes(saveFile()), second);

    // This object has written nothing yet, but the 11 it loaded is a good save and so becomes the
    // previous copy when 12 is written.
    SavedData later(folder());
    later.newScore(12);
    EXPECT_EQ(readBytes(previousFile()), second) << "a loaded save is kept by the next write";
    EXPECT_EQ(SavedData(folder()).getBestScore(), 12);
}

TEST_F(SavedDataTest, APreviousCopyThatCannotBeWrittenIsSaidOnceAndTheSaveGoesOn) {
    // A folder with something in it takes the previous copy's name, so neither a rename onto it
    // nor a plain remove can clear the way.
    fs::create_directories(previousFile() / "keep");
    SavedData data(folder());
    LogCapture log;
    // The first write has nothing to keep. The second and third both fail to keep a copy, yet only
    // one line may be logged, and each save still counts.
    for (int32_t score = 1; score <= 3; ++score) EXPECT_TRUE(data.newScore(score));
    EXPECT_EQ(data.writeCount(), 3);
    EXPECT_EQ(log.count("could not keep the previous copy " + previousFile().string()), 1);
    EXPECT_FALSE(log.saw("save failed!"));
    EXPECT_EQ(SavedData(folder()).getBestScore(), 3);
}

// The bounds at work on a real file: only the game in progress goes, with a line naming the file and why.
TEST_F(SavedDataTest, AnUnplayableGameIsDroppedWithALineNamingTheFile) {
    SaveObject spoiled = fullRecord();
    // The format can hold a pack of 0, so the file reads as intact and is not set aside; the
    // bounds reject the board afterwards.
    spoiled.inProgressBoardData->sharkCount = 0;
    testing_support::writeSave(saveFile(), spoiled);
    LogCapture log;
    SavedData data(folder());
    EXPECT_FALSE(data.hasSavedGame());
    SaveObject expected = fullRecord();
    expected.inProgressBoardData.reset();
    EXPECT_TRUE(data.saveObject() == expected);
    EXPECT_TRUE(log.saw(saveFile().string() +
                        ": the game in progress is dropped: its pack of sharks 0 is outside 3 to 1002"));
}

// A save of the format before the lessons loads whole, its player untaught; the next write stores the new
// format and the previous generation keeps the old bytes as they were.
TEST_F(SavedDataTest, AVersionOneSaveLoadsUntaughtAndIsWrittenAnewInTheCurrentFormat) {
    SaveObject old = fullRecord();
    // 9 is just below the best score of 10 from which a version 1 player counts as taught. The
    // file so reads with no lessons, which matches the lessonsSeen that fullRecord() leaves unset.
    old.bestScore = 9;
    Bytes payload = encodeSave(old).value();
    // The right side builds a new vector before the assignment replaces `payload`, so the
    // iterators into it are still valid while they are read.
    payload = Bytes(payload.begin() + kSaveHeaderBytes, payload.end() - 5);  // no checksum, no lessons byte
    const Bytes versionOne = testing_support::versionOneFile(payload);
    writeBytes(saveFile(), versionOne);
    SavedData data(folder());
    EXPECT_TRUE(data.saveObject() == old);
    EXPECT_FALSE(data.hasSeenLesson(Lesson::Slingshot));

    ASSERT_TRUE(data.newScore(10));
    EXPECT_EQ(readBytes(saveFile())[4], kSaveFormatVersion);
    EXPECT_EQ(readBytes(previousFile()), versionOne);
    EXPECT_EQ(SavedData(folder()).getBestScore(), 10);
}

TEST_F(SavedDataTest, LessonsThisGameDoesNotKnowAreDroppedWithALineNamingTheFile) {
    SaveObject spoiled = fullRecord();
    // 0xFF sets all eight bits. The unknown ones add up to 240, or 0xF0, so the four low bits are
    // the known lessons and what remains equals kAllLessons.
    spoiled.lessonsSeen = 0xFF;
    testing_support::writeSave(saveFile(), spoiled);
    LogCapture log;
    SavedData data(folder());
    EXPECT_EQ(data.saveObject().lessonsSeen, kAllLessons);
    EXPECT_TRUE(log.saw(saveFile().string() + ": the lessons seen hold the unknown bits 240; they are dropped"));
}

TEST_F(SavedDataTest, AStaleTemporaryFileFromAnInterruptedWriteIsIgnored) {
    writeFullRecord();
    // Begins with the magic of a real save and then breaks off, as an interrupted write might
    // leave it.
    writeBytes(dir / "gameData.gd.tmp", Bytes{'S', 'H', 'K', 'P', 0xDE, 0xAD});
    SavedData data(folder());
    EXPECT_TRUE(data.saveObject() == fullRecord());

    // The write has to succeed beside the leftover file, without reusing or removing it.
    ASSERT_TRUE(data.newScore(data.getBestScore() + 1));
    EXPECT_EQ(data.writeCount(), 1);
    EXPECT_EQ(readBytes(dir / "gameData.gd.tmp"), (Bytes{'S', 'H', 'K', 'P', 0xDE, 0xAD})) << "never taken over";
    EXPECT_EQ(SavedData(folder()).getBestScore(), fullRecord().bestScore + 1);
}

// Ways to make a write fail. Each returns the data folder to use.
struct WriteBlocker {
    const char* name;
    bool needsPermissions;  // root ignores them
    // Called when `dir` already holds a full record. It may change that folder or return another
    // path for SavedData to use.
    std::function<fs::path(const fs::path& dir)> block;
};

// The folder and its helpers come from SavedDataTest and GetParam() from WithParamInterface, so
// each blocker runs as a test of its own with a fresh folder.
class SaveFailureTest : public SavedDataTest, public ::testing::WithParamInterface<WriteBlocker> {};

TEST_P(SaveFailureTest, AFailedWriteIsLoggedAndKeepsMemoryAndTheOldFile) {
    const WriteBlocker& blocker = GetParam();
    if (blocker.needsPermissions && ::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    writeFullRecord();
    const fs::path dataDir = blocker.block(dir);
    const fs::path target = dataDir / "gameData.gd";
    // Reads the target only if it is a regular file: opening a pipe that has no writer would hang
    // the test.
    const Bytes before = fs::is_regular_file(target) ? readBytes(target) : Bytes{};

    SavedData data(dataDir.string());
    // Encoding and decoding gives a separate record with a board of its own, so changing it leaves
    // `data` alone. With the read-only folder the old file still loads and the expected best is
    // 988; where the blocker removed or hid the save it is 1.
    SaveObject expected = decodeSave(encodeSave(data.saveObject()).value()).value();
    expected.bestScore += 1;
    LogCapture log;
    // The result says that the score is a new best, not that it reached the disk, so it is true
    // here although the write fails.
    EXPECT_TRUE(data.newScore(expected.bestScore));

    EXPECT_TRUE(log.sawStarting("save failed! " + target.string() + ": ")) << "names the file";
    EXPECT_EQ(data.writeCount(), 0);
    EXPECT_TRUE(data.saveObject() == expected) << "memory keeps the change";
    EXPECT_EQ(fs::is_regular_file(target) ? readBytes(target) : Bytes{}, before);
    // A data folder placed under a regular file never comes into being, and listing it would
    // throw.
    if (fs::is_directory(dataDir)) {
        EXPECT_TRUE(temporaryFiles(dataDir).empty());
    }
}

// The last argument names each test after its blocker. googletest accepts only letters, digits and
// underscores there, so the names have no spaces.
INSTANTIATE_TEST_SUITE_P(
    SaveWriteBlockers, SaveFailureTest,
    ::testing::Values(
        WriteBlocker{"ReadOnlyFolder", true,
                     [](const fs::path& dir) {
                         // Read and execute let the files be found and opened, but nothing can be
                         // created, renamed or removed in the folder. removeTestFolder adds the
                         // missing right again.
                         fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
                         return dir;
                     }},
        WriteBlocker{"SaveNameTakenByAPipe", false,
                     [](const fs::path& dir) {
                         // The full record is in the way, and mkfifo fails on a path that exists.
                         fs::remove(dir / "gameData.gd");
                         ::mkfifo((dir / "gameData.gd").c_str(), 0644);
                         return dir;
                     }},
        WriteBlocker{"SaveNameTakenByAFolder", false,
                     [](const fs::path& dir) {
                         fs::remove(dir / "gameData.gd");
                         // The folder inside keeps this one from being empty, so a plain remove
                         // cannot take it away.
                         fs::create_directories(dir / "gameData.gd" / "keep");
                         return dir;
                     }},
        WriteBlocker{"DataFolderUnderARegularFile", false,
                     [](const fs::path& dir) { return dir / "gameData.gd" / "data"; }}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScoreCase {
    int32_t score;
    bool isNewBest;
};

TEST_F(SavedDataTest, OnlyABetterScoreIsStoredAndWritten) {
    // The row with 50 shows that the comparison is strict: equalling the best is neither stored
    // nor written.
    const ScoreCase table[] = {{51, true}, {50, false}, {49, false}, {-1, false}};
    for (const ScoreCase& c : table) {
        SCOPED_TRACE(c.score);
        // Each row needs an empty folder. With the 51 of the first row still on disk, the opening
        // newScore(50) would return false.
        removeSave();
        SavedData data(folder());
        ASSERT_TRUE(data.newScore(50));
        EXPECT_EQ(data.newScore(c.score), c.isNewBest);
        const int32_t best = c.isNewBest ? c.score : 50;
        EXPECT_EQ(data.getBestScore(), best);
        EXPECT_EQ(data.writeCount(), c.isNewBest ? 2 : 1);
        EXPECT_EQ(SavedData(folder()).getBestScore(), best);
    }
}

TEST_F(SavedDataTest, OnlyGamesPastTheFirstRoundAreKept) {
    SavedData data(folder());
    data.saveGameBoard(std::make_unique<SavedBoardData>(SavedBoardData{.currentRound = 1}));
    EXPECT_FALSE(data.hasSavedGame());
    EXPECT_EQ(data.writeCount(), 0) << "nothing to clear, nothing to write";

    // With a pack of 3 sharks the board passes the bounds on loading, which the check on a newly
    // constructed object below depends on.
    auto board = std::make_unique<SavedBoardData>(SavedBoardData{.currentRound = 2, .sharkCount = 3});
    // Taken before the move. Finding the same address afterwards shows that SavedData took over
    // the board and did not copy it.
    const SavedBoardData* stored = board.get();
    data.saveGameBoard(std::move(board));
    EXPECT_EQ(data.getSavedBoardData(), stored);
    EXPECT_EQ(data.writeCount(), 1);
    EXPECT_TRUE(SavedData(folder()).hasSavedGame());

    // The same call as at the start, but now there is a board to clear, so it costs a write.
    data.saveGameBoard(std::make_unique<SavedBoardData>(SavedBoardData{.currentRound = 1}));
    EXPECT_FALSE(data.hasSavedGame()) << "a new first round drops the old game";
    EXPECT_EQ(data.writeCount(), 2);
    EXPECT_FALSE(SavedData(folder()).hasSavedGame());
}

TEST_F(SavedDataTest, ClearingWritesOnlyWhenThereWasABoard) {
    SavedData data(folder());
    data.ClearSavedGameBoard();
    EXPECT_EQ(data.writeCount(), 0);
    // Saving this board is the first write and clearing it the second; the clear above found
    // nothing and did not write.
    data.saveGameBoard(std::make_unique<SavedBoardData>(SavedBoardData{.currentRound = 5}));
    data.ClearSavedGameBoard();
    EXPECT_EQ(data.getSavedBoardData(), nullptr);
    EXPECT_EQ(data.writeCount(), 2);
    EXPECT_FALSE(SavedData(folder()).hasSavedGame());
}

TEST_F(SavedDataTest, MemoryOnlySettingsWaitForTheNextWrite) {
    SavedData data(folder());
    data.setSoundOn(false);
    data.setSpecialThemeActive(true);
    data.hitPlayBenchmarkTwo();
    data.sawLesson(Lesson::Gaps);
    // The record has no stats yet. Asking for them gives zeroed ones, and that alone does not
    // write.
    EXPECT_EQ(data.getGameStats().cumulativeScore, 0);
    // The `false` keeps this score in memory, while the call without it below writes. Both scores
    // then reach the file together: newest first, with a total of 30 + 40 = 70.
    data.postScore(30, false);
    EXPECT_EQ(data.writeCount(), 0);
    EXPECT_FALSE(fs::exists(saveFile()));

    data.postScore(40);
    EXPECT_EQ(data.writeCount(), 1);
    SavedData later(folder());
    EXPECT_FALSE(later.isSoundOn());
    EXPECT_TRUE(later.lastActiveThemeWasSpecial());
    EXPECT_TRUE(later.hasHitPlayBenchmarkTwo());
    EXPECT_FALSE(later.hasHitPlayBenchmarkOne() || later.hasHitPlayBenchmarkThree());
    EXPECT_TRUE(later.hasSeenLesson(Lesson::Gaps));
    EXPECT_FALSE(later.hasSeenLesson(Lesson::Slingshot));
    EXPECT_EQ(later.getGameStats().lastScores, (std::vector<int32_t>{40, 30}));
    EXPECT_EQ(later.getGameStats().cumulativeScore, 70);
}

TEST_F(SavedDataTest, AchievementsAreTakenOnlyWhenTheSourceHasUnsavedOnes) {
    SavedData data(folder());
    data.saveData();  // no source yet
    FakeAchievements achievements;
    achievements.earned = {AchieveId::Rookie};
    data.setAchievementsSource(&achievements);

    // The source holds an achievement but reports nothing unsaved, so it is not asked and the
    // record stays without a list.
    data.saveData();
    EXPECT_EQ(achievements.gathers, 0);
    EXPECT_EQ(data.getSavedAchieves(), nullptr);

    achievements.notSaved = true;
    data.saveData();
    EXPECT_EQ(achievements.gathers, 1);
    ASSERT_NE(data.getSavedAchieves(), nullptr);
    EXPECT_EQ(*data.getSavedAchieves(), achievements.earned);

    // The first gather cleared notSaved. Growing the list without setting the flag again leaves
    // the record with the one achievement it already has.
    achievements.earned.push_back(AchieveId::Skills);
    data.saveData();
    EXPECT_EQ(achievements.gathers, 1) << "already saved";
    EXPECT_EQ(data.getSavedAchieves()->size(), 1u);
    // saveData writes at every call here, whether or not the record has changed: four calls, four
    // writes.
    EXPECT_EQ(data.writeCount(), 4);
    EXPECT_EQ(*SavedData(folder()).getSavedAchieves(), std::vector<AchieveId>{AchieveId::Rookie});
}

TEST(StatsTest, KeepsTheNewestTenScoresNewestFirst) {
    Stats stats;
    // Score 1 is the oldest and drops out at the eleventh post. The total is taken over all
    // eleven: 1 + 2 + ... + 11 = 66.
    for (int32_t score = 1; score <= 11; ++score) stats.postScore(score);
    EXPECT_EQ(stats.lastScores, (std::vector<int32_t>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    EXPECT_EQ(stats.cumulativeScore, 66) << "the dropped score still counts";
}

TEST(StatsTest, TheTotalSticksAtTheLimitInsteadOfWrapping) {
    Stats stats;
    // Starts 5 below the limit, so adding 10 would pass it by 5, which in a plain int32_t addition
    // is undefined overflow.
    stats.cumulativeScore = std::numeric_limits<int32_t>::max() - 5;
    stats.postScore(10);
    EXPECT_EQ(stats.cumulativeScore, std::numeric_limits<int32_t>::max());
}

struct AverageCase {
    std::vector<int32_t> posted;  // oldest first
    int lastCount;
    float average;
};

TEST(StatsTest, AverageOfTheNewestScores) {
    // -1 comes back when fewer scores exist than are asked for (none for 1, four for 5) and when 0
    // are asked for, where there is nothing to divide by. The others are 375 / 5 = 75 and (30 +
    // 20) / 2 = 25.
    const AverageCase table[] = {
        {{}, 1, -1},
        {{10, 20, 30, 40}, 5, -1},
        {{75, 74, 76, 70, 80}, 5, 75},
        {{10, 20, 30}, 2, 25},  // the newest two, not the oldest
        {{10}, 0, -1},
    };
    for (const AverageCase& c : table) {
        Stats stats;
        for (int32_t score : c.posted) stats.postScore(score);
        EXPECT_FLOAT_EQ(stats.getRawAverageOfLast(c.lastCount), c.average)
            << c.posted.size() << " scores, last " << c.lastCount;
    }
}

// Uses the HostTest fixture for its platform, which is where the shared instance finds its data
// folder; the other tests pass a folder to the constructor.
class SavedDataSingletonTest : public testing_support::HostTest {
protected:
    fs::path dir = makeTestFolder();
    void TearDown() override { removeTestFolder(dir); }
};

TEST_F(SavedDataSingletonTest, TheGameInstanceLoadsFromThePlatformDataFolder) {
    writeBytes(dir / "gameData.gd", encodeSave(fullRecord()).value());
    // The file and the folder must both be in place before getInstance() is called, since the
    // instance takes its path and its record from them.
    platform.dir = dir.string();
    SavedData& data = SavedData::getInstance();
    EXPECT_EQ(&data, &SavedData::getInstance());
    EXPECT_EQ(data.getSaveFileName(), dir.string() + "/gameData.gd");
    EXPECT_EQ(data.getBestScore(), fullRecord().bestScore);
}

}  // namespace
}  // namespace sharkpack
