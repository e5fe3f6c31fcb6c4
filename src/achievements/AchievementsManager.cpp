/*
 * Turns the numbers of a finished turn into earned achievements, banners and reports to the game
 * service. Numeric achievements go through ProcessAchievement, which limits re-sends, while the
 * feats go through awardFeat, which does not; both end in MarkAchievementEarned, the one place
 * that adds newly earned ids to the set. ScoreHit opens a turn end by clearing the re-send count
 * that CheckCumulativeAchieves then goes on using, so it has to run first.
 */
#include "achievements/AchievementsManager.h"

#include <memory>
#include <string>

#include "achievements/Milestones.h"
#include "host/Singleton.h"
#include "services/AnalyticsManager.h"
#include "services/GameConnectManager.h"

namespace sharkpack {

namespace {

host::SingletonSlot<AchievementsManager> slot;

// The most re-sends one turn end lets through.
constexpr int32_t sendToGcLimit = 3;

}  // namespace

AchievementsManager& AchievementsManager::getInstance() {
    return slot.get([] {
        return std::make_unique<AchievementsManager>(SavedData::getInstance(), GameConnectManager::getInstance(),
                                                     AnalyticsManager::getInstance());
    });
}

void AchievementsManager::resetInstance() { slot.reset(); }

AchievementsManager::AchievementsManager(SavedData& savedData, GameConnectManager& gameService,
                                         AnalyticsManager& analytics)
    : savedData_(savedData), gameService_(gameService), analytics_(analytics) {
    // The pointer is null when the save has no achievement list. Ids taken in here do not set
    // achievesNeedSaving, as they come from the save already.
    if (const std::vector<AchieveId>* saved = savedData_.getSavedAchieves()) {
        achievedMap.insert(saved->begin(), saved->end());
    }
    // The save file is handed a pointer to this object, and the destructor takes it back. The save
    // file must therefore outlive the manager.
    savedData_.setAchievementsSource(this);
}

AchievementsManager::~AchievementsManager() { savedData_.setAchievementsSource(nullptr); }

std::vector<AchieveId> AchievementsManager::GatherAchievesForSave() {
    // The flag drops as soon as the ids are handed over, so the caller has to write them. The full
    // set is returned each time, not just the new ids, without duplicates and in the set's order.
    achievesNeedSaving = false;
    return {achievedMap.begin(), achievedMap.end()};
}

void AchievementsManager::MarkAchievementEarned(const AchievementMeta& ameta) {
    // The insert tells a first earning from a repeat. A repeat is still submitted at 100, but it
    // neither asks for a save nor logs an event again.
    const bool firstTime = achievedMap.insert(ameta.acId).second;
    if (firstTime) achievesNeedSaving = true;
    UpdateAchievementProgress(ameta, 100);
    if (firstTime) analytics_.logEvent("Achieved - " + std::string(achieveIdName(ameta.acId)));
}

void AchievementsManager::UpdateAchievementProgress(const AchievementMeta& ameta, double progress) {
    // Only ManEater4 has no service identifier, and no rule awards it.
    if (const auto& id = ameta.getGcAchieveId()) gameService_.submitAchievement(*id, progress);
}

bool AchievementsManager::MarkForGC(AchieveId acId) {
    // A refusal changes nothing, so an id turned away because three were already sent stays free
    // for a later turn end.
    if (milestonesSentToGC.contains(acId) || sendToGcLimitCounter >= sendToGcLimit) return false;
    milestonesSentToGC.insert(acId);
    ++sendToGcLimitCounter;
    return true;
}

void AchievementsManager::ProcessAchievement(Banners& na, int32_t currentVal, int32_t compareVal, AchieveId acId) {
    const bool earnedBefore = Achieved(acId);
    // Three outcomes at or past the threshold: a first earning goes through even when MarkForGC
    // refuses, an earned one that is allowed is submitted again without a banner, and an earned
    // one that is refused stops here.
    if (currentVal >= compareVal) {
        // Asked even for a first earning, so that it uses up one of this turn end's re-sends too.
        if (!MarkForGC(acId) && earnedBefore) return;
        AchievementMeta meta = AchievementMeta::ByAchieveId(acId);
        if (!earnedBefore) na.push_back(meta);
        MarkAchievementEarned(meta);
    } else if (!earnedBefore) {
        // The division is done in double, since whole numbers would give 0 all the way to the
        // target. 30 of 120 reports 25.0.
        UpdateAchievementProgress(AchievementMeta::ByAchieveId(acId),
                                  static_cast<double>(currentVal) / static_cast<double>(compareVal) * 100.0);
    }
}

AchievementsManager::Banners AchievementsManager::ScoreHit(int32_t score) {
    // The count is cleared here and not in CheckCumulativeAchieves, so the score, total and
    // lifetime series share one allowance of three.
    sendToGcLimitCounter = 0;
    Banners na;
    for (const Milestone& m : highScoreMilestones) ProcessAchievement(na, score, m.value, m.id);
    // The top score is never re-sent and reports no progress on the way.
    if (!Achieved(AchieveId::HighScore7) && score >= AchievementMeta::HighScoreVal7) {
        // The banner is added first so that the same descriptor can be marked through na.back();
        // marking does not touch the list.
        na.push_back(AchievementMeta::ByAchieveId(AchieveId::HighScore7));
        MarkAchievementEarned(na.back());
    }
    // The lifetime total takes in the current game only when it ends.
    const int32_t total = saturatingAdd(score, savedData_.getGameStats().cumulativeScore);
    for (const Milestone& m : professionalSeries) ProcessAchievement(na, total, m.value, m.id);
    return na;
}

AchievementsManager::Banners AchievementsManager::CheckCumulativeAchieves(const Stats& stats) {
    Banners na;
    for (const Milestone& m : manEaterSeries) ProcessAchievement(na, stats.chumDestroyCount, m.value, m.id);
    for (const Milestone& m : sharkWhispererSeries) ProcessAchievement(na, stats.sharkCollectCount, m.value, m.id);
    for (const Milestone& m : nuisanceSeries) ProcessAchievement(na, stats.sharkBiteCount, m.value, m.id);
    return na;
}

// Does not ask whether the feat was earned before: each time the condition holds, it is submitted
// at 100 and its descriptor returned. Only the save flag and the analytics event are limited to
// the first time.
std::optional<AchievementMeta> AchievementsManager::awardFeat(bool condition, AchieveId acId) {
    if (!condition) return std::nullopt;
    AchievementMeta meta = AchievementMeta::ByAchieveId(acId);
    MarkAchievementEarned(meta);
    return meta;
}

std::optional<AchievementMeta> AchievementsManager::CheckRiskTaker(int32_t numSharks) {
    return awardFeat(numSharks >= AchievementMeta::RiskTakerVal, AchieveId::RiskTaker);
}

std::optional<AchievementMeta> AchievementsManager::CheckHighVoltage(int32_t quadLightningCount) {
    // Exactly the count, so that the banner does not come back at every turn end of a long game.
    return awardFeat(quadLightningCount == AchievementMeta::HighVoltageVal, AchieveId::HighVoltage);
}

std::optional<AchievementMeta> AchievementsManager::CheckWrestler(int32_t numWrestlers) {
    return awardFeat(numWrestlers >= AchievementMeta::WrestlerVal, AchieveId::Wrestler);
}

std::optional<AchievementMeta> AchievementsManager::CheckCloseQuarters(int32_t chumTakenOut) {
    return awardFeat(chumTakenOut >= AchievementMeta::CloseQuartersVal, AchieveId::CloseQuarters);
}

std::optional<AchievementMeta> AchievementsManager::CheckScoreAverage() {
    // -1 while fewer games than the count have been played.
    const float average = savedData_.getGameStats().getRawAverageOfLast(AchievementMeta::SkillsAvgCountVal);
    return awardFeat(average >= AchievementMeta::SkillsVal, AchieveId::Skills);
}

AchievementsManager::Banners AchievementsManager::CleanSweep(int32_t score) {
    // Tiers are tried from Tidy3 down and the first that holds ends the search. One sweep thus
    // marks one tier at most, and reaching Tidy3 does not mark Tidy2 or Tidy1.
    std::optional<AchievementMeta> tier = awardFeat(score >= AchievementMeta::TidyVal3, AchieveId::Tidy3);
    if (!tier) tier = awardFeat(score >= AchievementMeta::TidyVal2, AchieveId::Tidy2);
    if (!tier) tier = awardFeat(score >= AchievementMeta::TidyVal1, AchieveId::Tidy1);
    return tier ? Banners{*tier} : Banners{};
}

void AchievementsManager::NewGameStarted() {
    // The flag starts false, so the first new game keeps the sent ids and the second clears them,
    // then the third keeps and the fourth clears.
    if (resetMilestonesToGc) milestonesSentToGC.clear();
    resetMilestonesToGc = !resetMilestonesToGc;
}

}  // namespace sharkpack
