#include "game/Chum.h"
#include "game/GameSceneScript.h"
#include "game/HostRandom.h"
#include "host/Host.h"
#include "host/Tween.h"
#include "persistence/GameManager.h"
#include "persistence/SavedData.h"
#include "rules/Advance.h"
#include "services/AnalyticsManager.h"

namespace sharkpack {

namespace {

constexpr float kEntrySeconds = 0.5f;
constexpr float kScorePulse = 1.22f;
constexpr float kScorePulseSeconds = 0.2f;

// Where a new chum glides in from: off the side for the side columns (corners too), else off the top or bottom.
host::Vec3 entryPoint(host::Vec3 p) {
    if (p.x == 4) return {5, p.y, 0};
    if (p.x == -4) return {-5, p.y, 0};
    if (p.y == 4) return {p.x, 4.7f, 0};
    return {p.x, -4.7f, 0};
}

}  // namespace

void GameSceneScript::AdvanceRound() {
    indicateContinuingLastGame = false;
    RemoveInstructLabel();
    currentLaunchVel = {};
    unscaledLaunchStartTime = 0;
    preLaunchBoardData.reset();
    preLaunchAlreadySaved = false;
    // A turn can end in the very frame the menu opens; the clock then stays frozen under the menu and
    // resumes at normal speed.
    (inGamePaused ? timeScaleToResume : host().time().timeScale) = 1;
    // The speed-up and its lightning icons belong to the turn that just ended.
    launchStartTime = 0;
    for (const auto& icon : lightnings)
        if (icon) icon->destroy();
    lightnings.clear();
    const host::Vec3 maskScale = lightningMask->localScale();
    lightningMask->setLocalScale({0, maskScale.y, maskScale.z});

    std::erase_if(*enemySquares, [](const auto& c) { return !c; });
    if (enemySquares->empty()) cleanSweepLastTurn = true;
    sharkCount += sharkIncreasersGottenThisRound;
    numSharksAddedLastRound = sharkIncreasersGottenThisRound;
    sharkIncreasersGottenThisRound = 0;
    ++round;

    AdvanceEnemies();
    AdvanceSharkIncreasers();
    AdvanceBackground(round != 1);
    roundOver = gameBoard[kCaveSquare][kCaveSquare];
    if (roundOver) {
        --round;
        cleanSweepLastTurn = false;
        GameManager::getInstance().PlayerCaveCovered(round);
        SavedData& saved = SavedData::getInstance();
        if (!scorePosted) {
            scorePosted = true;
            saved.postScore(round, !saved.hasSavedGame());
        }
        saved.ClearSavedGameBoard();
        AnalyticsManager::getInstance().logEvent("Round Over", {{"score", round}, {"newBest", achievingBestScore}});
    } else {
        host::TweenManager& tweens = host().tweens();
        host::GameObject& label = roundLabel->object();
        auto pulse = tweens.sequence(label);
        pulse->append(tweens.scale(label, kScorePulse, kScorePulseSeconds)->setEase(host::Ease::OutQuart));
        pulse->append(tweens.scale(label, 1, kScorePulseSeconds)->setEase(host::Ease::InQuart));
        if (skipAdvanceClip)
            skipAdvanceClip = false;
        else
            playAudioClip(assets.advanceClip);
    }
    PrepareNewRound();
}

void GameSceneScript::AdvanceEnemies() {
    for (const auto& ref : std::vector<host::Ref<host::GameObject>>(*enemySquares)) {
        if (!ref) continue;
        ref->get<Chum>()->PrepareForMove();
        const host::Vec2 target = AdvancePieceTowardCenter(*ref);
        colorChum(*ref, target.x, target.y);
    }
    const int count = rules::newRaftCount(round, GameManager::getInstance().tier(), randomRangeOf(host().random()));
    for (int i = 0; i < count; ++i) {
        const std::optional<host::Vec3> spot = GetRandomEnemySpawnPosition();
        if (!spot) break;  // the outer ring is full: nothing more comes in this turn
        host::GameObject& chum = scene().instantiate(assets.chumTemplate);
        chum.get<Chum>()->chumLife = round;
        chum.setPosition(*spot);
        colorChum(chum, spot->x, spot->y);
        chum.setPosition(entryPoint(*spot));
        gameBoard[EnemyPosToSqIndex(spot->y)][EnemyPosToSqIndex(spot->x)] = true;
        enemySquares->emplace_back(chum);
        host().tweens().move(chum, *spot, kEntrySeconds);
        auto& raft = *chum.get<host::SpriteRenderer>();
        raft.setColor(raft.color().withAlpha(0));
        host().tweens().fade(raft, 1, kEntrySeconds)->setEase(host::Ease::Linear);
    }
}

host::Vec2 GameSceneScript::AdvancePieceTowardCenter(host::GameObject& piece) {
    const host::Vec3 p = piece.position();
    const auto to = rules::stepTowardCave(gameBoard, rules::squareAt(p.x, p.y), round, randomRangeOf(host().random()));
    if (!to) return {p.x, p.y};
    return MoveToSquare(piece, to->row, to->col);
}

std::optional<host::Vec3> GameSceneScript::GetRandomEnemySpawnPosition() {
    const auto square = rules::spawnSquare(gameBoard, round, randomRangeOf(host().random()));
    if (!square) return std::nullopt;
    return host::Vec3{SqIndexToEnemyPos(square->col), SqIndexToEnemyPos(square->row), 0};
}

}  // namespace sharkpack
