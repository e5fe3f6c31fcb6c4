#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "host/Platform.h"
#include "services/AnalyticsLog.h"
#include "services/AnalyticsManager.h"
#include "support/HostFixture.h"
#include "support/SessionReset.h"
#include "support/TempDir.h"

namespace sharkpack {
namespace {

struct LoggedEvent {
    std::string name;
    AnalyticsParams params;
};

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

std::vector<std::string> readLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class AnalyticsManagerTest : public ::testing::Test {
protected:
    std::vector<LoggedEvent> events;
    std::vector<EventHit> hits;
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
    EXPECT_EQ(hits[0].value, 12);
    EXPECT_FALSE(hits[0].label) << "the boolean has no place in a hit";
}

TEST_F(AnalyticsManagerTest, TheLastTextAndTheLastIntegerInKeyOrderMakeTheHit) {
    analytics.setHitClient(std::make_unique<RecordingHits>(hits));
    analytics.logEvent("Custom", {{"a", std::string("first")}, {"b", 3}, {"c", std::string("second")}, {"d", 5}});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].label, "second");
    EXPECT_EQ(hits[0].value, 5);
}

TEST(AnalyticsLogTest, OneLinePerEventWithTimeClientNameAndFields) {
    testing_support::TempDir dir;
    const auto fixedTime = [] {
        return std::chrono::sys_days{std::chrono::year{2024} / 5 / 1} + std::chrono::hours{9} +
               std::chrono::minutes{30};
    };
    auto log = std::make_shared<AnalyticsLog>((dir / "analytics.log").string(), fixedTime);
    AnalyticsManager analytics{makeLoggedEventClient(log)};
    analytics.setHitClient(makeLoggedHitClient(log));

    analytics.logEvent("Round Over", {{"score", 12}, {"newBest", true}});
    analytics.logEvent("Say \"hi\"\n", {{"text", std::string("a b")}});

    EXPECT_EQ(readLines(dir / "analytics.log"),
              (std::vector<std::string>{
                  R"(2024-05-01T09:30:00Z events "Round Over" newBest=true score=12)",
                  R"(2024-05-01T09:30:00Z hits "Round Over" category="Event" value=12)",
                  R"(2024-05-01T09:30:00Z events "Say \"hi\"\n" text="a b")",
                  R"(2024-05-01T09:30:00Z hits "Say \"hi\"\n" category="Event" label="a b")",
              }));
}

TEST(AnalyticsLogTest, AnUnwritableLogIsReportedOnceAndOtherwiseIgnored) {
    std::vector<std::string> debugLines;
    const int handle = host::debuglog::listen([&](const std::string& line) { debugLines.push_back(line); });
    host::debuglog::setQuiet(true);
    AnalyticsLog log("/nonexistent-sharkpack-folder/analytics.log");
    log.append("events", "Menu View", {});
    log.append("events", "Menu View", {});
    host::debuglog::setQuiet(false);
    host::debuglog::unlisten(handle);
    EXPECT_EQ(debugLines,
              std::vector<std::string>{"analytics log not written: /nonexistent-sharkpack-folder/analytics.log"});
}

class DesktopAnalyticsTest : public testing_support::HostTest {
protected:
    testing_support::TempDir dataDir;
    void SetUp() override {
        platform.dir = dataDir.str();
        testing_support::resetSession();
    }
    void TearDown() override {
        testing_support::resetSession();
        HostTest::TearDown();
    }
};

TEST_F(DesktopAnalyticsTest, TheGamesEventsGoToTheLogInTheDataFolder) {
    AnalyticsManager& analytics = AnalyticsManager::getInstance();
    analytics.logEvent("Menu View");
    analytics.setHitClient(AnalyticsManager::makeDesktopHitClient());
    analytics.logEvent("Reached Max");

    const std::vector<std::string> lines = readLines(dataDir / "analytics.log");
    ASSERT_EQ(lines.size(), 3u);
    const std::regex time(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ )");
    for (const std::string& line : lines) EXPECT_TRUE(std::regex_search(line, time)) << line;
    EXPECT_TRUE(lines[0].ends_with(R"( events "Menu View")"));
    EXPECT_TRUE(lines[1].ends_with(R"( events "Reached Max")"));
    EXPECT_TRUE(lines[2].ends_with(R"( hits "Reached Max" category="Event")"));
}

}  // namespace
}  // namespace sharkpack
