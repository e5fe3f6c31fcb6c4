#pragma once

#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "achievements/AchievementsManager.h"
#include "persistence/SavedData.h"
#include "services/AnalyticsManager.h"
#include "services/GameConnectManager.h"
#include "services/GameServiceIds.h"
#include "support/SessionFixture.h"

namespace sharkpack {
// Test failures name the achievement.
inline void PrintTo(AchieveId id, std::ostream* os) { *os << achieveIdName(id); }
}  // namespace sharkpack

namespace achievements_testing {

using sharkpack::AchieveId;
using sharkpack::AchievementMeta;

// A game service that signs in at once and records the achievement reports it gets.
class RecordingGameService : public sharkpack::GameServiceClient {
public:
    struct Report {
        std::string id;
        double percent;
    };

    // Keeps a reference, not a copy: the vector must outlive the client, and the test goes on
    // reading it after ownership of the client has passed on.
    explicit RecordingGameService(std::vector<Report>& reports) : reports_(reports) {}
    void activate() override {}
    void signIn(Completion done) override { done(true); }
    void reportScore(const std::string&, int64_t, Completion done) override { done(true); }
    // Records before completing, so the report is already in the list when the completion runs.
    void reportProgress(const std::string& id, double percent, Completion done) override {
        reports_.push_back({id, percent});
        done(true);
    }
    void showLeaderboardUI() override {}
    void showAchievementsUI() override {}

private:
    std::vector<Report>& reports_;
};

class RecordingEvents : public sharkpack::EventAnalyticsClient {
public:
    explicit RecordingEvents(std::vector<std::string>& names) : names_(names) {}
    void logCustomEvent(const std::string& name, const sharkpack::AnalyticsParams&) override { names_.push_back(name); }

private:
    std::vector<std::string>& names_;
};

// An achievements manager over a save file in a fresh folder, a signed-in game service and analytics, all
// recorded.
class AchievementsTest : public testing_support::SessionTest {
protected:
    // Declared ahead of the managers whose clients write here: members are built in order and
    // destroyed in reverse, so both lists outlive their writers.
    std::vector<RecordingGameService::Report> reports;
    std::vector<std::string> events;
    sharkpack::GameConnectManager gameService{std::make_unique<RecordingGameService>(reports)};
    sharkpack::AnalyticsManager analytics{std::make_unique<RecordingEvents>(events)};
    // Optional because the data folder is known only once the base SetUp has run.
    std::optional<sharkpack::SavedData> saved;
    std::optional<sharkpack::AchievementsManager> manager;

    void SetUp() override {
        SessionTest::SetUp();
        gameService.connect();
        saved.emplace(dataDir.str());
        manager.emplace(*saved, gameService, analytics);
    }
    void TearDown() override {
        manager.reset();
        SessionTest::TearDown();
    }

    // Earned before the test looks; what earning them reported is forgotten.
    void alreadyEarned(std::initializer_list<AchieveId> ids) {
        // Goes through the manager's normal path, so the save is updated as in play; only then are
        // both recordings emptied.
        for (const AchieveId id : ids) manager->MarkAchievementEarned(AchievementMeta::ByAchieveId(id));
        reports.clear();
        events.clear();
    }
    // The percentages reported for `id`, in order.
    std::vector<double> reportsFor(AchieveId id) const {
        // The enum value is the index into the table of service ids, so the two must keep the same
        // order.
        const std::string_view serviceId = sharkpack::game_service_ids::achievements[static_cast<size_t>(id)];
        std::vector<double> percents;
        for (const auto& r : reports) {
            if (r.id == serviceId) percents.push_back(r.percent);
        }
        return percents;
    }
    static std::vector<AchieveId> idsOf(const std::vector<AchievementMeta>& banners) {
        std::vector<AchieveId> ids;
        for (const AchievementMeta& meta : banners) ids.push_back(meta.acId);
        return ids;
    }
};

}  // namespace achievements_testing
