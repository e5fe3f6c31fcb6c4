/*
 * Paints rafts in the theme's colours for their board ring and does the bookkeeping when one is
 * bitten or sinks. A sinking frees the square, drops the raft from the list, may take down the
 * cave warning and ends in a splash. Splash effects go round in a pool: EnemySplatter takes one
 * out of splatterSystems or makes a new one, and RecoupSplatter puts it back after its run.
 */
#include <algorithm>

#include "game/Chum.h"
#include "game/GameSceneScript.h"
#include "host/Host.h"
#include "host/Particles.h"
#include "host/Tween.h"
#include "rules/Board.h"
#include "themes/ThemeManager.h"

namespace sharkpack {

namespace {
constexpr float kRaftFadeSeconds = 0.3f;
constexpr float kSplashBelow = 0.2f;
constexpr float kSplashGrace = 0.1f;
}  // namespace

void GameSceneScript::colorChum(host::GameObject& chum, float posX, float posY, bool skipTween) {
    ThemeManager& themes = ThemeManager::getInstance();
    const int ring = rules::ringOf(posX, posY);
    // A raft with a reach of 4 or more takes its colours at once, as does any raft when skipTween
    // is set; a reach of 3 fades over 0.3 seconds.
    const bool fade = rules::reach(posX, posY) < 4 && !skipTween;
    auto paint = [&](host::GameObject* o, host::Color color) {
        auto* renderer = o ? o->get<host::SpriteRenderer>() : nullptr;
        if (!renderer) return;
        if (fade)
            host().tweens().color(*renderer, color, kRaftFadeSeconds)->setEase(host::Ease::Linear);
        else
            renderer->setColor(color);
    };
    paint(&chum, themes.GetRaftBaseColor(ring));
    paint(chum.child(0), themes.GetRaftOutlineColor(ring));
    if (chum.childCount() >= 3) paint(chum.child(1), themes.GetRaftOutlineUnderColor(ring));
}

void GameSceneScript::EnemyBit() { ++numSharksBitesLastRound; }

void GameSceneScript::EnemyDestroyed(host::GameObject& enemy) {
    ++numChumDestroyedLastRound;
    const host::Vec3 p = enemy.position();
    gameBoard[EnemyPosToSqIndex(p.y)][EnemyPosToSqIndex(p.x)] = false;
    std::erase_if(*enemySquares, [&](const host::Ref<host::GameObject>& c) { return !c || c.get() == &enemy; });
    if (EnemyInDangerZone(enemy)) ++numCloseQuarterEnemiesLastTurn;
    if (instructLabel && showingProtectCave) {
        // The sunk raft has left enemySquares by now; were it still listed, it could keep the
        // warning up by itself.
        const bool dangerRemains = std::any_of(enemySquares->begin(), enemySquares->end(),
                                               [](const auto& c) { return c && EnemyInDangerZone(*c); });
        if (!dangerRemains) {
            showingProtectCave = false;
            RemoveInstructLabel();
        }
    }
    EnemySplatter({p.x, p.y - kSplashBelow, 0});
    playAudioClip(assets.splashClip);
}

void GameSceneScript::EnemySplatter(host::Vec3 atPos) {
    host::Ref<host::GameObject> effect;
    if (!splatterSystems.empty()) {
        effect = splatterSystems.front();
        splatterSystems.erase(splatterSystems.begin());
    }
    // Covers both an empty pool and a pooled effect that was destroyed in the meantime.
    if (!effect) effect = scene().instantiate(ThemeManager::getInstance().GetSplatterTemplate());
    effect->setPosition(atPos);
    host::ParticleSystem& particles = *effect->get<host::ParticleSystem>();
    particles.play();
    RecoupSplatter(*effect);
}

void GameSceneScript::RecoupSplatter(host::GameObject& effect) {
    host::ParticleSystem& particles = *effect.get<host::ParticleSystem>();
    host::Ref<host::GameObject> ref(effect);
    // A main duration of 1 second waits 1.1. The effect stays out of the pool until then, so a
    // second splash meanwhile uses another object.
    host().waits().after(effect, particles.mainDuration() + kSplashGrace, [this, ref] {
        for (auto* system : ref->getAll<host::ParticleSystem>()) system->stop(true);
        splatterSystems.push_back(ref);
    });
}

void GameSceneScript::RemoveInstructLabel() {
    if (instructLabel) instructLabel->destroy();
    instructLabel = nullptr;
}

}  // namespace sharkpack
