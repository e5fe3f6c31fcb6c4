/*
 * Exercises the game service that keeps its data in a local JSON file, both behind
 * GameConnectManager and on its own, with the host's frames driving sign-in and writing. A report
 * changes the service's memory at once and reaches the file later, while signing in reads the file
 * back. Tests therefore start another service over the same folder to see what was really saved.
 * The rest covers the leaderboard rules, the exact file text, invalid UTF-8 and damaged files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/GameConnectManager.h"
#include "services/GameServiceIds.h"
#include "services/LocalGameService.h"
#include "services/ServiceTestSupport.h"
#include "support/HostFixture.h"
#include "support/TempDir.h"

namespace sharkpack {
namespace {

using namespace services_testing;

const std::string kBoard(game_service_ids::bestScoreLeaderboard);
const std::string kSkills(game_service_ids::achievements[static_cast<size_t>(AchieveId::Skills)]);
const std::string kRookie(game_service_ids::achievements[static_cast<size_t>(AchieveId::Rookie)]);
// Has to be the text form of fixedTime(), the clock the services here are given, because entries
// are compared with their dates.
const std::string kNow = "2024-05-01T09:30:00Z";

// The game's manager over the local service in a fresh data folder, on a host that runs frames.
class LocalGameServiceTest : public testing_support::HostTest {
protected:
    testing_support::TempDir dataDir;
    std::unique_ptr<GameConnectManager> manager;

    // An empty scene is enough: the tests need frames to pass, not game objects.
    void SetUp() override { load([](host::Scene&) {}); }
    void TearDown() override {
        // The service goes before the base class tears down, so a sign-in still waiting on the
        // host is dropped first.
        manager.reset();
        HostTest::TearDown();
    }

    // A new process over `folder` (the data folder by default); no sign-in yet.
    const LocalGameServiceClient& startService(bool signInSucceeds = true, std::string folder = {}) {
        LocalGameServiceConfig config{
            .dataDir = folder.empty() ? dataDir.str() : folder, .signInSucceeds = signInSucceeds, .clock = fixedTime};
        // The assignment destroys the previous manager and its service, so a reference returned by
        // an earlier startService() or signedIn() is no longer valid after this.
        manager = std::make_unique<GameConnectManager>(std::make_unique<LocalGameServiceClient>(std::move(config)));
        return *manager->localService();
    }
    const LocalGameServiceClient& signedIn(std::string folder = {}) {
        const LocalGameServiceClient& service = startService(true, std::move(folder));
        manager->connect();
        // A sign-in waits for the next frame, so one frame is enough to complete it.
        frames(1);
        return service;
    }
    void submitEverything() {
        manager->submitNewScore(30);
        manager->submitAchievement(kSkills);
        manager->showLeaderboards();
        manager->showAchievements();
    }
    static bool holdsNothing(const LocalGameServiceClient& service) {
        return service.leaderboardEntries().empty() && service.achievementProgress().empty() &&
               service.leaderboardScreenRequests() == 0 && service.achievementScreenRequests() == 0;
    }
    std::filesystem::path file() const { return dataDir / std::string(LocalGameServiceClient::kFileName); }
};

TEST_F(LocalGameServiceTest, SignInCompletesOnTheNextFrameAndOnlyLaterReportsAreKept) {
    const LocalGameServiceClient& service = startService();
    manager->connect();
    EXPECT_TRUE(manager->isConnecting());
    submitEverything();
    frames(1);
    EXPECT_TRUE(manager->isSignedIn());
    EXPECT_FALSE(manager->isConnecting());
    EXPECT_TRUE(holdsNothing(service)) << "nothing sent while signing in is kept";
    // Signing in to an empty folder makes no file by itself.
    EXPECT_FALSE(std::filesystem::exists(file()));

    manager->submitNewScore(7);
    manager->submitAchievement(kSkills, 42.8);
    manager->showLeaderboards();
    manager->showAchievements();
    EXPECT_EQ(service.leaderboardScreenRequests(), 1);
    EXPECT_EQ(service.achievementScreenRequests(), 1);

    // No frame has run since the reports, so replacing the service must not lose changes still
    // waiting to be written. The new service then finds them when it signs in.
    const LocalGameServiceClient& next = signedIn();
    EXPECT_EQ(next.leaderboardEntries(), (std::vector<LeaderboardEntry>{{7, kNow}})) << "read back at sign-in";
    EXPECT_EQ(next.achievementProgress(), (std::map<std::string, int>{{kSkills, 42}}));
}

TEST_F(LocalGameServiceTest, AFailedSignInKeepsEverythingDropped) {
    const LocalGameServiceClient& service = startService(false);
    manager->connect();
    // One frame more than a successful sign-in needs, so the failure has surely been delivered.
    frames(2);
    EXPECT_FALSE(manager->isSignedIn());
    EXPECT_FALSE(manager->isConnecting());
    submitEverything();
    EXPECT_TRUE(holdsNothing(service));
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(LocalGameServiceTest, ASignInStillWaitingWhenTheServiceGoesIsDropped) {
    startService();
    manager->connect();
    manager.reset();
    // This is the frame in which the sign-in would have completed. A wait left behind would have
    // called into a destroyed service here.
    frames(1);
    EXPECT_EQ(host->waits().count(), 0u);
}

TEST(LocalGameServiceWithoutHostTest, SignInCompletesAtOnce) {
    // The test is about a process without a host, so one left over from another test would make it
    // meaningless.
    ASSERT_FALSE(host::Host::exists());
    testing_support::TempDir dir;
    LocalGameServiceClient service({.dataDir = dir.str()});
    std::optional<bool> result;
    // No frame will ever come to complete this later, so the callback has to run before signIn()
    // returns.
    service.signIn([&](bool success) { result = success; });
    EXPECT_EQ(result, true);
}

TEST_F(LocalGameServiceTest, ProgressIsKeptAsTheManagerPassesItAndNeverGoesBack) {
    const LocalGameServiceClient& service = signedIn();
    // The steps build on each other in one service. 10 after 42.8 leaves 42, and 50 after 150
    // leaves 100. 0.4 is rounded down to 0, and an achievement at 0 gets no entry at all.
    const struct {
        double submitted;
        int kept;  // 0: not listed
    } steps[] = {{0.4, 0}, {42.8, 42}, {10, 42}, {99.9, 99}, {150, 100}, {50, 100}};
    for (const auto& step : steps) {
        manager->submitAchievement(kSkills, step.submitted);
        const auto found = service.achievementProgress().find(kSkills);
        // A missing entry counts as 0, to match the first step.
        EXPECT_EQ(found == service.achievementProgress().end() ? 0 : found->second, step.kept) << step.submitted;
        EXPECT_EQ(service.isUnlocked(kSkills), step.kept == 100) << step.submitted;
    }
    manager->submitAchievement(kRookie);
    // An id that is not among the registered achievements is not kept, so it is absent from the
    // map below.
    manager->submitAchievement("CgkIunregistered", 50);
    // From here on `service` is gone, replaced by the new one. Each signedIn() call reads the file
    // again, so the second also shows that loading and closing leaves it intact.
    EXPECT_TRUE(signedIn().isUnlocked(kRookie));
    EXPECT_EQ(signedIn().achievementProgress(), (std::map<std::string, int>{{kRookie, 100}, {kSkills, 100}}));
}

TEST_F(LocalGameServiceTest, ReportsCompleteWithWhetherTheyWereKept) {
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "writable folder" : "folder under a regular file");
        const std::string folder = writable ? dataDir.str() : folderUnderAFile(dataDir.str()).string();
        // Used without the manager, whose submit calls here take no completion to check.
        LocalGameServiceClient service({.dataDir = folder, .clock = fixedTime});
        service.signIn([](bool) {});
        frames(1);
        LogCapture log;
        // The cases run in order on one service. A report that changes something succeeds only if
        // the file can be written. The repeated 50 changes nothing, so it succeeds even in the
        // unwritable folder, and the unknown and empty ids fail in both.
        const struct {
            std::function<void(GameServiceClient::Completion)> report;
            bool kept;
        } cases[] = {
            {[&](auto done) { service.reportScore(kBoard, 5, done); }, writable},
            {[&](auto done) { service.reportScore(kBoard, 4, done); }, writable},
            {[&](auto done) { service.reportScore("CgkIother", 9, done); }, false},
            {[&](auto done) { service.reportProgress(kSkills, 50, done); }, writable},
            {[&](auto done) { service.reportProgress(kSkills, 50, done); }, true},  // nothing new to write
            {[&](auto done) { service.reportProgress("", 50, done); }, false},
        };
        for (size_t i = 0; i < std::size(cases); ++i) {
            std::optional<bool> result;
            cases[i].report([&](bool success) { result = success; });
            frames(2);  // a change in memory is handed to the writer at the next update, and heard of a frame later
            EXPECT_EQ(result, cases[i].kept) << "report " << i;
        }
        // 4 is lower than the 5 before it, so it counts as a new game and gets an entry of its
        // own.
        EXPECT_EQ(service.leaderboardEntries(), (std::vector<LeaderboardEntry>{{5, kNow}, {4, kNow}}))
            << "memory keeps what the file could not";
        // In the unwritable folder three reports fail to be saved, the 5, the 4 and the first 50,
        // yet the log holds one line: the same failure is not logged again.
        EXPECT_EQ(log.lines, writable ? std::vector<std::string>{}
                                      : std::vector<std::string>{"game service file not written: " + folder +
                                                                 "/gameService.json: temporary file not made: "
                                                                 "Not a directory"});
    }
}

// A turn's end reports a dozen things in one frame: they share one write, and each hears of it once it is done.
TEST_F(LocalGameServiceTest, ReportsOfOneFrameCompleteTogetherAfterTheirWrite) {
    LocalGameServiceClient service({.dataDir = dataDir.str(), .clock = fixedTime});
    service.signIn([](bool) {});
    frames(1);
    std::vector<bool> completions;
    service.reportScore(kBoard, 7, [&](bool ok) { completions.push_back(ok); });
    service.reportProgress(kSkills, 50, [&](bool ok) { completions.push_back(ok); });
    EXPECT_TRUE(completions.empty()) << "nothing is on disk yet";
    frames(1);
    EXPECT_TRUE(completions.empty()) << "handed to the writer: heard of at the next frame";
    frames(1);
    EXPECT_EQ(completions, (std::vector<bool>{true, true}));
    // The first service is still alive here, so the file must already hold both reports without
    // help from its destructor.
    const LocalGameServiceClient& next = signedIn();  // a new process reads both from the one file
    EXPECT_EQ(next.leaderboardEntries(), (std::vector<LeaderboardEntry>{{7, kNow}}));
    EXPECT_EQ(next.achievementProgress().at(kSkills), 50);
}

// One game reports its score at every turn end; the table keeps each game once, with its latest score.
TEST(LeaderboardTest, KeepsTheTwentyBestGamesBestFirstAndNewestFirstOnTies) {
    // Each final is at least 2, so the next game's opening 1 is lower than the last score
    // reported, which is what starts a new entry. The first twenty games fill the table, so game
    // 20, counted from 0, opens with a 1 below all listed scores and gets in only as it grows.
    const int finals[] = {5, 12, 3, 12, 30, 2, 8, 22, 12, 7, 15, 9, 2, 18, 25, 4, 11, 6, 14, 10, 16, 13, 21, 19, 3};
    LocalServiceState state;
    for (size_t game = 0; game < std::size(finals); ++game) {
        const std::string label = "game " + std::to_string(game);
        for (int score = 1; score <= finals[game]; ++score) {
            recordScore(state, score, label);
            // A turn replayed after a crash reports its score again, and a resumed game goes on in a new process.
            if (score == 2) recordScore(state, score, label);
            if (score == 3) state = *decodeServiceState(encodeServiceState(state));
        }
    }
    // Newest game first, then a stable sort by score: ties stay newest first.
    std::vector<LeaderboardEntry> expected;
    // The test and decrement in one keep the unsigned index from running below zero inside the
    // loop: it goes from 24 down to 0.
    for (size_t game = std::size(finals); game-- > 0;) {
        expected.push_back({finals[game], "game " + std::to_string(game)});
    }
    std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
    // Cut only after sorting. Of the 25 finals this drops 2, 2, 3, 3 and 4, leaving 5 as the
    // lowest. The three 12s stay in the order game 8, 3, 1.
    expected.resize(LocalServiceState::kLeaderboardSize);
    EXPECT_EQ(state.leaderboard, expected);
}

TEST(ServiceFileTest, TheFileHoldsThisTextAndReadsBackTheSame) {
    LocalServiceState state;
    // Differs from the best score on purpose: the latest game stands at 5, below an earlier 30.
    // The value has to be in the file so that a resumed game goes on with its own entry.
    state.lastReported = 5;
    state.leaderboard = {{30, "2024-05-01T09:30:00Z"}, {5, "2024-05-02T10:00:00Z"}};
    state.achievements = {{"CgkIu9_w8tQREAIQFA", 100}, {"CgkIu9_w8tQREAIQGw", 42}};
    const std::string text =
        R"({"version":1,"lastReported":5,"leaderboard":[{"score":30,"date":"2024-05-01T09:30:00Z"},)"
        R"({"score":5,"date":"2024-05-02T10:00:00Z"}],"achievements":{"CgkIu9_w8tQREAIQFA":100,)"
        R"("CgkIu9_w8tQREAIQGw":42}})"
        "\n";
    EXPECT_EQ(encodeServiceState(state), text);
    EXPECT_EQ(decodeServiceState(text), state);
}

// Text that is not UTF-8 would be written back as it came and leave a file that is no longer JSON: each
// invalid sequence reads as one U+FFFD (the longest start of a character there, at least a byte).
TEST(ServiceFileTest, InvalidUtf8InATextReadsAsReplacementCharacters) {
    // The three bytes of U+FFFD in UTF-8.
    const std::string r = "\xEF\xBF\xBD";
    // How many replacements come out depends on how far the bytes could still begin a character.
    // F0 9F A6 is a proper start of one, so together they give one. ED may not be followed by A0,
    // so in the surrogate case each of the three bytes gives its own. When adding a row, don't let
    // a hex digit follow an escape directly, as the compiler would take it into the escape.
    const struct {
        const char* name;
        std::string date;
        std::string read;
    } table[] = {
        {"valid", "2024 \xC3\xA9 \xE2\x82\xAC \xF0\x9F\xA6\x88", "2024 \xC3\xA9 \xE2\x82\xAC \xF0\x9F\xA6\x88"},
        {"lone continuation byte", "a\x80z", "a" + r + "z"},
        {"lead byte at the end", "a\xC3", "a" + r},
        {"lead byte before a letter", "\xC3z", r + "z"},
        {"overlong two bytes", "\xC0\xAF", r + r},
        {"overlong three bytes", "\xE0\x80\xAF", r + r + r},
        {"surrogate", "\xED\xA0\x80", r + r + r},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
        {"four bytes cut short", "\xF0\x9F\xA6z", r + "z"},
        {"never in UTF-8", "\xFE\xFF", r + r},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        // The same bytes serve as a date and as an achievement id, so both values and member names
        // are covered.
        const std::string text = R"({"version":1,"leaderboard":[{"score":3,"date":")" + c.date + R"("}],)"
                                 R"("achievements":{")" + c.date + R"(":5}})";
        const std::optional<LocalServiceState> read = decodeServiceState(text);
        ASSERT_TRUE(read);
        ASSERT_EQ(read->leaderboard.size(), 1u);
        EXPECT_EQ(read->leaderboard[0].date, c.read);
        EXPECT_EQ(read->achievements, (std::map<std::string, int>{{c.read, 5}}));
        EXPECT_EQ(decodeServiceState(encodeServiceState(*read)), read) << "written back, it reads the same";
    }
}

TEST_F(LocalGameServiceTest, ADamagedFileStartsAfresh) {
    const std::string good =
        R"({"version":1,"lastReported":30,"leaderboard":[{"score":30,"date":"d1"},{"score":5,"date":"d2"}],)"
        R"("achievements":{"CgkIu9_w8tQREAIQFA":100}})";
    // Changes the first match only. `from` has to occur in the good text, otherwise replace()
    // throws std::out_of_range.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        return text.replace(text.find(from), from.size(), to);
    };
    // One entry over the table's size. The scores are all equal, so the order is valid and only
    // the count is wrong.
    std::string twentyOne = R"({"version":1,"leaderboard":[)";
    for (int i = 0; i < 21; ++i) twentyOne += std::string(i ? "," : "") + R"({"score":1,"date":"d"})";
    twentyOne += R"(],"achievements":{}})";
    // Each text should fail for its own reason alone. The spaces in the last case are valid after
    // JSON, so only the size is at fault. The 30000 brackets are balanced, so only their depth is.
    // A 50 after the 30 breaks the best-first order.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not JSON", "shark"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"trailing bytes", good + "}"},
        {"later version", replaced(R"("version":1)", R"("version":2)")},
        {"score as text", replaced(R"("score":30)", R"("score":"30")")},
        {"score beyond 64 bits", replaced(R"("score":30)", R"("score":99999999999999999999)")},
        {"fraction", replaced(R"(:100)", R"(:99.5)")},
        {"leading zero", replaced(R"("score":5)", R"("score":05)")},
        {"worse before better", replaced(R"("score":5)", R"("score":50)")},
        {"twenty-one entries", twentyOne},
        {"percent above 100", replaced(R"(:100)", R"(:101)")},
        {"achievement twice", replaced(R"(:100})", R"(:100,"CgkIu9_w8tQREAIQFA":1})")},
        {"control byte in a text", replaced(R"("d1")", "\"d\x01\"")},
        {"long text", replaced(R"("d1")", '"' + std::string(65, 'd') + '"')},
        {"nesting too deep", replaced(R"("achievements")", R"("x":)" + std::string(30000, '[') +
                                                               std::string(30000, ']') + R"(,"achievements")")},
        {"lone surrogate escape", replaced(R"("d1")", R"("\udc00")")},
        {"larger than the limit", good + std::string(LocalGameServiceClient::kMaxFileBytes, ' ')},
    };
    ASSERT_EQ(signedIn().leaderboardEntries().size(), 0u);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next sign-in reads it. The service still running has nothing unsaved that could overwrite
    // it.
    std::ofstream(file()) << good;
    // Without this check the cases below could pass merely because the text they are made from is
    // itself refused.
    ASSERT_EQ(signedIn().leaderboardEntries().size(), 2u) << "the undamaged text loads";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(file(), std::ios::trunc) << c.text;
        // Has to listen before the sign-in, since that is when the file is read and the line
        // logged.
        LogCapture log;
        const LocalGameServiceClient& service = signedIn();
        EXPECT_TRUE(service.isSignedIn());
        EXPECT_TRUE(holdsNothing(service));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(log.lines[0].starts_with("game service file unreadable, starting afresh: " + file().string() + ": "))
            << log.lines[0];
        // Reporting through the manager shows that the service still works after the bad file, and
        // the next sign-in that the file was replaced.
        manager->submitNewScore(3);
        EXPECT_EQ(signedIn().leaderboardEntries(), (std::vector<LeaderboardEntry>{{3, kNow}})) << "a good file again";
    }
}

}  // namespace
}  // namespace sharkpack
