#include <algorithm>

#include "game/GameSceneScript.h"
#include "host/Host.h"
#include "host/Tween.h"
#include "ui/Utilities.h"

namespace sharkpack {

namespace {
constexpr float kFinSpeed = 7.5f;  // units per second of game time
constexpr float kFinAlpha = 0.9f;
constexpr float kCaveFlashSeconds = 0.3f;
constexpr int kCaveFlashes = 4;  // an even count: the flash ends transparent again
constexpr float kCaveFlashPeriod = 0.2f;
}  // namespace

void GameSceneScript::AdvanceSharkIncreasers() {
    if (round == 1) return;
    for (const auto& ref : std::vector<host::Ref<host::GameObject>>(*sharkIncreasers)) {
        if (!ref) continue;
        host::GameObject& pickup = *ref;
        if (AdvancePieceTowardCenter(pickup) != host::Vec2{0, 0}) continue;
        ++sharkCount;
        gameBoard[4][4] = false;  // a pickup in the cave is never a raft on it
        pickup.destroy();  // released at the end of the frame, so the fin can still start from it
        NewSharkToCave(pickup);
    }
    const std::optional<host::Vec3> spot = GetRandomEnemySpawnPosition();
    if (!spot) return;
    host::GameObject& pickup = scene().instantiate(assets.sharkIncreaserTemplate, *spot);
    gameBoard[EnemyPosToSqIndex(spot->y)][EnemyPosToSqIndex(spot->x)] = true;
    sharkIncreasers->emplace_back(pickup);
}

void GameSceneScript::SharkIncreaseAcquired(host::GameObject& increaser) {
    const host::Vec3 p = increaser.position();
    gameBoard[EnemyPosToSqIndex(p.y)][EnemyPosToSqIndex(p.x)] = false;
    ++sharkIncreasersGottenThisRound;
    NewSharkToCave(increaser);
}

void GameSceneScript::NewSharkToCave(host::GameObject& increaser) {
    // A pickup that reached the cave is already destroyed, so it reads as none here.
    std::erase_if(*sharkIncreasers, [&](const auto& p) { return !p || p.get() == &increaser; });
    const host::Vec3 from = increaser.position();
    host::GameObject& fin = scene().instantiate(assets.newFinTemplate, from);
    Utilities::setAlpha(fin, kFinAlpha);
    fin.setLocalScale({from.x > 0 ? 1.0f : -1.0f, 1, 1});
    const float seconds = from.length() / kFinSpeed;
    host::Ref<host::GameObject> finRef(fin);
    host().tweens().move(fin, {0, 0, 0}, seconds)->setEase(host::Ease::Linear).onComplete([this, finRef] {
        if (finRef) finRef->destroy();
        HighlightCave();
    });
    playAudioClip(assets.sharkupClip);
}

void GameSceneScript::HighlightCave() {
    auto& flash = *sharkCaveFlash->get<host::SpriteRenderer>();
    host::TweenManager& tweens = host().tweens();
    tweens.killTweensOf(flash, true);
    tweens.fade(flash, 1, kCaveFlashSeconds)->setEase(host::Ease::OutFlash, kCaveFlashes, kCaveFlashPeriod);
}

}  // namespace sharkpack
