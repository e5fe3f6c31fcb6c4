/*
 * Follows a logged event from AnalyticsManager to its two outputs: the event client, which gets
 * the name and all parameters, and an optional hit client, which gets a flat record with one label
 * and one value. The first tests use clients that record in memory, the next use file clients with
 * a fixed clock and compare whole lines, and the last use the game's own instance, where frames
 * must run before the files or the log are read.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "services/AnalyticsManager.h"
#include "services/FileAnalyticsClients.h"
#include "services/ServiceTestSupport.h"
#include "support/SessionFixture.h"

namespace sharkpack {
namespace {

using namespace services_testing;

struct LoggedEvent {
    std::string name;
    AnalyticsParams params;
};

// The manager takes ownership of its client, so the client writes into a vector that belongs to
// the fixture, where the test can still read it. That vector must outlive the client.
class RecordingEvents : public EventAnalyticsClient {
public:
    explicit RecordingEvents(std::vector<LoggedEvent>& events) : events_(events) {}
    void logCustomEvent(const std::string& name, const AnalyticsParams& params) override {
        events_.push_back({name, params});
    }

private:
    std::vector<LoggedEvent>& events_;
};

class RecordingHits : public HitAnalyticsClient {
public:
    explicit RecordingHits(std::vector<EventHit>& hits) : hits_(hits) {}
    void sendHit(const EventHit& hit) override { hits_.push_back(hit); }

private:
    std::vector<EventHit>& hits_;
};

class AnalyticsManagerTest : public ::testing::Test {
protected:
    std::vector<LoggedEvent> events;
    std::vector<EventHit> hits;
    // Declared after the two vectors because members are destroyed in reverse order: the manager
    // and its clients go before the vectors they refer to.
    AnalyticsManager analytics{std::make_unique<RecordingEvents>(events)};
};

TEST_F(AnalyticsManagerTest, WithoutTheHitClientEventsReachTheEventClientOnly) {
    EXPECT_FALSE(analytics.hasHitClient());
    analytics.logEvent("Menu View");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "Menu View");
    EXPECT_TRUE(events[0].params.empty());
}

TEST_F(AnalyticsManagerTest, RoundOverSendsBothParamsAndAHitWithTheScore) {
    analytics.setHitClient(std::make_unique<RecordingHits>(hits));
    analytics.logEvent("Round Over", {{"score", 12}, {"newBest", true}});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].params, (AnalyticsParams{{"score", 12}, {"newBest", true}}));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].category, "Event");
    EXPECT_EQ(hits[0].action, "Round Over");
    // The integer parameter becomes the hit's value. A hit has one label and one value, so newBest
    // reaches the event client alone.
    EXPECT_EQ(hits[0].value, 12);
    EXPECT_FALSE(hits[0].label) << "the boolean has no place in a hit";
}

TEST_F(AnalyticsManagerTest, TheLastTextAndTheLastIntegerInKeyOrderMakeTheHit) {
    analytics.setHitClient(std::make_unique<RecordingHits>(hits));
    // A later parameter of the same type overwrites an earlier one: "second" under c replaces
    // "first" under a, and 5 under d replaces 3 under b.
    analytics.logEvent("Custom", {{"a", std::string("first")}, {"b", 3}, {"c", std::string("second")}, {"d", 5}});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].label, "second");
    EXPECT_EQ(hits[0].value, 5);
}

class FileAnalyticsTest : public ::testing::Test {
protected:
    testing_support::TempDir dir;

    std::unique_ptr<AnalyticsManager> makeAnalytics(std::uintmax_t maxBytes = RotatingLogFile::kDefaultMaxBytes) {
        // Both clients share these options, so they write to the same folder, and the byte limit
        // applies to each file separately. The fixed clock gives every line the same time, which
        // lets the tests compare complete lines.
        const AnalyticsFileOptions options{.dataDir = dir.str(), .clock = fixedTime, .maxBytes = maxBytes};
        auto analytics = std::make_unique<AnalyticsManager>(makeFileEventClient(options));
        analytics->setHitClient(makeFileHitClient(options));
        return analytics;
    }
    // Reads the file again on each call, so it shows what has been written so far. With these
    // clients no frame has to run between logging and reading.
    std::vector<std::string> events() const { return readLines(dir / std::string(kAnalyticsEventsFile)); }
    std::vector<std::string> hits() const { return readLines(dir / std::string(kAnalyticsHitsFile)); }
};

TEST_F(FileAnalyticsTest, EventsAndHitsLandAsJsonLinesWithExactKeysAndTypedValues) {
    const struct {
        // Parameters come out sorted by key, not in the order given: text, low, off is written as
        // low, off, text.
        std::string name;
        AnalyticsParams params;
        std::string eventLine;
        std::string hitLine;
    } cases[] = {
        {"Round Over", {{"score", 12}, {"newBest", true}},
         R"({"time":"2024-05-01T09:30:00Z","event":"Round Over","params":{"newBest":true,"score":12}})",
         R"({"time":"2024-05-01T09:30:00Z","category":"Event","action":"Round Over","label":null,"value":12})"},
        {"Menu View", {},
         R"({"time":"2024-05-01T09:30:00Z","event":"Menu View","params":{}})",
         R"({"time":"2024-05-01T09:30:00Z","category":"Event","action":"Menu View","label":null,"value":null})"},
        {"Say \"hi\"\n", {{"text", std::string("tab\there \x01")}, {"low", -3}, {"off", false}},
         R"({"time":"2024-05-01T09:30:00Z","event":"Say \"hi\"\n",)"
         R"("params":{"low":-3,"off":false,"text":"tab\there \u0001"}})",
         R"({"time":"2024-05-01T09:30:00Z","category":"Event","action":"Say \"hi\"\n",)"
         R"("label":"tab\there \u0001","value":-3})"},
    };
    const auto analytics = makeAnalytics();
    for (const auto& c : cases) analytics->logEvent(c.name, c.params);

    // One line per event, even for the third name, which contains a newline: unescaped, it would
    // split its record in two. The loop below indexes by case, so a wrong count has to end the
    // test here.
    ASSERT_EQ(events().size(), std::size(cases));
    ASSERT_EQ(hits().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(events()[i], cases[i].eventLine);
        EXPECT_EQ(hits()[i], cases[i].hitLine);
        // Read back by a JSON reader, the escaped texts come out as they went in.
        const json::Object event = objectOf(events()[i]);
        // Comparing vectors checks the order of the keys as well as their names.
        EXPECT_EQ(keysOf(event), (std::vector<std::string>{"time", "event", "params"}));
        EXPECT_EQ(*json::as<std::string>(json::member(event, "event")), cases[i].name);
        const json::Object hit = objectOf(hits()[i]);
        EXPECT_EQ(keysOf(hit), (std::vector<std::string>{"time", "category", "action", "label", "value"}));
        EXPECT_EQ(*json::as<std::string>(json::member(hit, "action")), cases[i].name);
    }
    const json::Object params = *json::as<json::Object>(json::member(objectOf(events()[2]), "params"));
    EXPECT_EQ(*json::as<std::string>(json::member(params, "text")), "tab\there \x01");
}

TEST_F(FileAnalyticsTest, AFilePastItsLimitMovesToDotOneAndANewOneStarts) {
    // Each event line is 65 bytes with its newline ("n" from 10 to 99): four fit in 300 bytes, a fifth would not.
    const auto analytics = makeAnalytics(300);
    // Thirteen events fill the file three times: 10 to 13, 14 to 17, 18 to 21. Four lines take 260
    // bytes and a fifth would make 325, so 22 starts a new file.
    for (int n = 10; n <= 22; ++n) analytics->logEvent("Tick", {{"n", n}});

    const auto numbers = [](const std::vector<std::string>& lines) {
        std::vector<int64_t> found;
        for (const std::string& line : lines) {
            const json::Object event = objectOf(line);
            const auto params = json::as<json::Object>(json::member(event, "params"));
            // A line without params counts as -1, so it shows up as a mismatch in the comparison.
            found.push_back(params ? *json::as<int64_t>(json::member(*params, "n")) : -1);
        }
        return found;
    };
    // Hides the fixture's events() within this test; the path itself is needed to reach the
    // rotated file too.
    const auto events = dir / std::string(kAnalyticsEventsFile);
    EXPECT_EQ(numbers(readLines(events.string() + ".1")), (std::vector<int64_t>{18, 19, 20, 21}))
        << "the older rotated file is replaced";
    EXPECT_EQ(numbers(readLines(events)), (std::vector<int64_t>{22}));
    // Just one older file is kept, so 10 to 17 are gone by now.
    EXPECT_FALSE(std::filesystem::exists(events.string() + ".2"));
    // Hit lines are longer, 91 bytes here, so three fit (273) and a fourth would not. That file
    // rotates at different events, which is why the check common to both is their size.
    for (const auto& name : {std::string(kAnalyticsEventsFile), std::string(kAnalyticsHitsFile)}) {
        EXPECT_LE(std::filesystem::file_size(dir / name), 300u) << name;
        EXPECT_LE(std::filesystem::file_size(dir / (name + ".1")), 300u) << name;
    }
}

class DesktopAnalyticsTest : public testing_support::SessionTest {
};

TEST_F(DesktopAnalyticsTest, TheGamesInstanceWritesBothFilesInTheDataFolder) {
    AnalyticsManager& analytics = AnalyticsManager::getInstance();
    EXPECT_TRUE(analytics.hasHitClient()) << "the hit client is there from the start";
    analytics.logEvent("Menu View");
    frames(1);  // the lines go through the data folder's writer

    const std::vector<std::string> events = readLines(dataDir / std::string(kAnalyticsEventsFile));
    const std::vector<std::string> hits = readLines(dataDir / std::string(kAnalyticsHitsFile));
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(hits.size(), 1u);
    // {"time":"YYYY-MM-DDTHH:MM:SSZ", with digits where the pattern has 9
    auto stamped = [](const std::string& line) {
        // This instance stamps real time, so only the shape can be checked: a 9 accepts any digit,
        // and every other character must match exactly.
        const std::string pattern = R"({"time":"9999-99-99T99:99:99Z",)";
        // Keeps the loop from reading past the end of a short line; whatever follows the stamp is
        // left to the ends_with checks.
        if (line.size() < pattern.size()) return false;
        for (size_t i = 0; i < pattern.size(); ++i)
            if (pattern[i] == '9' ? !std::isdigit(static_cast<unsigned char>(line[i])) : line[i] != pattern[i])
                return false;
        return true;
    };
    EXPECT_TRUE(stamped(events[0])) << events[0];
    EXPECT_TRUE(stamped(hits[0])) << hits[0];
    EXPECT_TRUE(events[0].ends_with(R"("event":"Menu View","params":{}})"));
    EXPECT_TRUE(hits[0].ends_with(R"("category":"Event","action":"Menu View","label":null,"value":null})"));
}

TEST_F(DesktopAnalyticsTest, AnUnwritableDataFolderIsReportedOncePerClientAndOtherwiseIgnored) {
    // A path below a regular file cannot be a folder, which yields the "Not a directory" expected
    // below. It is set before the test asks for the manager.
    platform.dir = folderUnderAFile(dataDir.str()).string();
    LogCapture log;
    AnalyticsManager& analytics = AnalyticsManager::getInstance();
    // Three events mean three lines that fail for each file, yet each client may report only once.
    for (int i = 0; i < 3; ++i) analytics.logEvent("Round Over", {{"score", i}, {"newBest", false}});
    frames(2);  // written, then reported at the next frame
    // The whole log is compared, so a repeated report or any other captured line fails the test,
    // as does a change in order: events first, then hits.
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "analytics not written: " + platform.dir + "/" + std::string(kAnalyticsEventsFile) +
                                 ": Not a directory",
                             "analytics not written: " + platform.dir + "/" + std::string(kAnalyticsHitsFile) +
                                 ": Not a directory",
                         }));
}

}  // namespace
}  // namespace sharkpack
