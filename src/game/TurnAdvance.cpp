#include <algorithm>
#include <cstdlib>

#include "game/Chum.h"
#include "game/GameSceneScript.h"
#include "host/Host.h"
#include "host/Tween.h"
#include "persistence/GameManager.h"
#include "persistence/SavedData.h"
#include "services/AnalyticsManager.h"

namespace sharkpack {

namespace {

constexpr float kEntrySeconds = 0.5f;
constexpr float kScorePulse = 1.22f;
constexpr float kScorePulseSeconds = 0.2f;
constexpr int kRingRuleFromRound = 250;
constexpr int kCave = 4;

int towardCave(int index) { return index == kCave ? kCave : index < kCave ? index + 1 : index - 1; }
int ringOf(int row, int col) { return std::max(std::abs(col - kCave), std::abs(row - kCave)); }

// Where a new chum glides in from: off the side for the side columns (corners too), else off the top or bottom.
host::Vec3 entryPoint(host::Vec3 p) {
    if (p.x == 4) return {5, p.y, 0};
    if (p.x == -4) return {-5, p.y, 0};
    if (p.y == 4) return {p.x, 4.7f, 0};
    return {p.x, -4.7f, 0};
}

struct RandomBand {
    int fromRound;
    int min, max;  // a random count in [min, max)
};
// The calm tier's counts from score 16 on; the table below covers the opening turns.
constexpr RandomBand kCalmBands[] = {{600, 6, 7}, {400, 5, 7}, {200, 4, 7}, {100, 3, 7}, {51, 2, 7}, {36, 2, 6}, {16, 2, 5}};
constexpr int kCalmOpening[] = {0, 1, 1, 2, 1, 2, 2, 1, 2, 2, 3, 2, 2, 2, 3, 2};  // by round, 1 to 15

}  // namespace

int GameSceneScript::NewEnemyCount(int round, StruggleTier tier, host::Random& random) {
    switch (tier) {
    case StruggleTier::StrugglingMightily: return round <= 12 ? 1 : 2;
    case StruggleTier::Struggling: return round <= 5 ? 1 : 2;
    case StruggleTier::None: break;
    }
    if (round < 16) return kCalmOpening[std::max(round, 1)];
    for (const RandomBand& band : kCalmBands)
        if (round >= band.fromRound) return random.range(band.min, band.max);
    return 1;
}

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
    roundOver = gameBoard[kCave][kCave];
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
    const int count = NewEnemyCount(round, GameManager::getInstance().tier(), host().random());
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
    const int r = EnemyPosToSqIndex(p.y), c = EnemyPosToSqIndex(p.x);
    const int r2 = towardCave(r), c2 = towardCave(c);
    gameBoard[r][c] = false;
    if (DeclareMoveToSquare(r2, c2)) return MoveToSquare(piece, r2, c2);

    bool horizontalFirst = host().random().range(0, 2) == 1;
    if (round >= kRingRuleFromRound && ringOf(r2, c) > ringOf(r, c2)) horizontalFirst = true;
    const std::pair<int, int> horizontal{r, c2}, vertical{r2, c};
    for (const auto& [row, col] : horizontalFirst ? std::array{horizontal, vertical} : std::array{vertical, horizontal})
        if (DeclareMoveToSquare(row, col)) return MoveToSquare(piece, row, col);
    gameBoard[r][c] = true;
    return {p.x, p.y};
}

std::optional<host::Vec3> GameSceneScript::GetRandomEnemySpawnPosition() {
    std::vector<std::pair<int, int>> candidates;  // (row, column)
    const bool firstTurn = round <= 1;
    auto offer = [&](int row, int col, bool eligible) {
        if (eligible && !gameBoard[row][col]) candidates.emplace_back(row, col);
    };
    for (int col = 0; col <= 8; ++col) offer(8, col, true);
    for (int row = 7; row >= 0; --row) offer(row, 8, !firstTurn || row >= 5);
    for (int col = 7; col >= 0; --col) offer(0, col, !firstTurn);
    for (int row = 1; row <= 7; ++row) offer(row, 0, !firstTurn || row >= 5);
    if (candidates.empty()) return std::nullopt;
    const auto [row, col] = candidates[host().random().range(0, static_cast<int>(candidates.size()))];
    return host::Vec3{SqIndexToEnemyPos(col), SqIndexToEnemyPos(row), 0};
}

}  // namespace sharkpack
