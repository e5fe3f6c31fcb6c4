/*
 * Moves the rafts each turn, brings in new ones and handles their sinking. A raft made here,
 * whether new, restored or replaced for a theme, comes from the chum template and goes through
 * wired, so that its bites and its sinking report back. A sinking raft arrives at EnemyDestroyed,
 * which updates the tally, the board and the hints before the splash. Splash effects circulate:
 * EnemySplatter takes one from the pool or makes one, and RecoupSplatter returns it after it has
 * played.
 */
#include "game/Rafts.h"

#include <algorithm>

#include "game/GameBoard.h"
#include "game/GameSceneAssets.h"
#include "game/Hints.h"
#include "game/SceneAudio.h"
#include "game/Score.h"
#include "game/TurnTally.h"
#include "game/HostRandom.h"
#include "host/Host.h"
#include "host/Particles.h"
#include "host/Tween.h"
#include "persistence/GameManager.h"
#include "persistence/SaveObject.h"
#include "rules/Advance.h"
#include "themes/ThemeManager.h"

namespace sharkpack {

namespace {

constexpr float kEntrySeconds = 0.5f;
constexpr float kRaftFadeSeconds = 0.3f;
constexpr float kSplashBelow = 0.2f;
constexpr float kSplashGrace = 0.1f;

// Where a new raft glides in from: off the side for the side columns (corners too), else off the top or bottom.
host::Vec3 entryPoint(host::Vec3 p) {
    // The side tests come first, so a raft bound for (4, 4) starts at (5, 4), while one bound for
    // (2, 4) starts at (2, 4.7).
    if (p.x == 4) return {5, p.y, 0};
    if (p.x == -4) return {-5, p.y, 0};
    if (p.y == 4) return {p.x, 4.7f, 0};
    // Any other position is taken for the bottom row, so callers must pass a square on the outer
    // ring.
    return {p.x, -4.7f, 0};
}

}  // namespace

// The report callbacks capture this, so the object has to stay at one address for as long as rafts
// may report to it.
Rafts::Rafts(const host::Component& owner, const GameSceneAssets& assets, const Score& score, GameBoard& board,
             TurnTally& tally, Hints& hints, SceneAudio& audio, host::Ref<host::GameObject> labelCanvas)
    : owner_(owner),
      assets_(assets),
      score_(score),
      board_(board),
      tally_(tally),
      hints_(hints),
      audio_(audio),
      labelCanvas_(std::move(labelCanvas)),
      reports_{.bitten = [this] { tally_.EnemyBit(); },
               .sunk = [this](host::GameObject& raft) { EnemyDestroyed(raft); }} {}

Chum& Rafts::wired(host::GameObject& raft) {
    Chum& chum = *raft.get<Chum>();
    chum.reportTo(reports_, labelCanvas_);
    return chum;
}

void Rafts::AdvanceEnemies() {
    // Walks a copy, so a change to the board's list during a step cannot upset the loop.
    for (const auto& ref : std::vector<host::Ref<host::GameObject>>(board_.enemySquares())) {
        if (!ref) continue;
        ref->get<Chum>()->PrepareForMove();
        const host::Vec2 target = board_.AdvancePieceTowardCenter(*ref);
        // Coloured for the square the raft is heading to, so the colour fade runs along with the
        // move.
        colorChum(*ref, target.x, target.y);
    }
    const int count = rules::newRaftCount(score_.round(), GameManager::getInstance().tier(),
                                          randomRangeOf(owner_.host().random()));
    for (int i = 0; i < count; ++i) {
        const std::optional<host::Vec3> spot = board_.GetRandomEnemySpawnPosition();
        if (!spot) break;  // the outer ring is full: nothing more comes in this turn
        host::GameObject& raft = owner_.scene().instantiate(assets_.chumTemplate);
        // The life is the current score: a raft that comes in on round 12 starts with 12.
        wired(raft).chumLife = score_.round();
        raft.setPosition(*spot);
        colorChum(raft, spot->x, spot->y);
        raft.setPosition(entryPoint(*spot));
        // Registered on its target square, although it stands at the entry point outside the board
        // until the tween brings it in.
        board_.addRaft(raft, rules::squareAt(spot->x, spot->y));
        host::TweenManager& tweens = owner_.host().tweens();
        tweens.move(raft, *spot, kEntrySeconds);
        auto& sprite = *raft.get<host::SpriteRenderer>();
        // Cleared after colorChum, which writes a whole colour and would otherwise overwrite the
        // zero alpha.
        sprite.setColor(sprite.color().withAlpha(0));
        tweens.fade(sprite, 1, kEntrySeconds)->setEase(host::Ease::Linear);
    }
}

// Copies the stored look as well as the life, and sets the colours without a fade, because the
// raft is already in place and does not glide in.
host::GameObject& Rafts::restore(const SavedBoardItem& item) {
    const rules::Square at{item.getBoardRow(), item.getBoardCol()};
    const host::Vec3 p = GameBoard::centreOf(at);
    host::GameObject& raft = owner_.scene().instantiate(assets_.chumTemplate, p);
    Chum& chum = wired(raft);
    chum.chumLife = item.chumLife;
    chum.chumPerson = item.chumPerson;
    chum.chumRotation = item.chumRotation;
    chum.chumTopLayer = item.chumTopLayer;
    board_.addRaft(raft, at);
    colorChum(raft, p.x, p.y, true);
    return raft;
}

// New rafts with the same lives on the same squares; each draws a person of the new theme when it starts.
void Rafts::replaceForTheme() {
    // The new rafts gather in a list of their own and are handed over after the loop, since the
    // loop is still reading the board's list.
    GameBoard::Pieces replaced;
    for (const auto& old : board_.enemySquares()) {
        if (!old) continue;
        Chum& oldChum = *old->get<Chum>();
        const host::Vec3 at = old->position();
        oldChum.SimpleDestroy();
        host::GameObject& raft = owner_.scene().instantiate(assets_.chumTemplate, at);
        Chum& chum = wired(raft);
        chum.skipFadeIn = true;
        // Read after SimpleDestroy, so that call must leave the old object alive for the rest of
        // this pass.
        chum.chumLife = oldChum.chumLife;
        colorChum(raft, at.x, at.y, true);
        replaced.emplace_back(raft);
    }
    board_.replaceRafts(std::move(replaced));
}

// posX and posY give the square that decides the ring; during an advance this is the raft's
// target, not where it stands.
void Rafts::colorChum(host::GameObject& raft, float posX, float posY, bool skipTween) {
    ThemeManager& themes = ThemeManager::getInstance();
    const int ring = rules::ringOf(posX, posY);
    // On the outer ring, where new rafts come in, the colours are set at once.
    const bool fade = ring < rules::kOuterRing && !skipTween;
    // A missing child or one without a sprite renderer is passed over, so a template may lack some
    // parts.
    auto paint = [&](host::GameObject* o, host::Color color) {
        auto* renderer = o ? o->get<host::SpriteRenderer>() : nullptr;
        if (!renderer) return;
        if (fade)
            owner_.host().tweens().color(*renderer, color, kRaftFadeSeconds)->setEase(host::Ease::Linear);
        else
            renderer->setColor(color);
    };
    paint(&raft, themes.GetRaftBaseColor(ring));
    paint(raft.child(0), themes.GetRaftOutlineColor(ring));
    if (raft.childCount() >= 3) paint(raft.child(1), themes.GetRaftOutlineUnderColor(ring));
    if (raft.childCount() >= 4) {
        host::GameObject& marks = *raft.child(3);
        // The clamp keeps the index between 0 and kOuterRing, so the array needs kOuterRing + 1
        // entries.
        const host::SpriteRef& picture = assets_.raftRingMarks[static_cast<size_t>(std::clamp(ring, 0, rules::kOuterRing))];
        if (picture) marks.get<host::SpriteRenderer>()->sprite = picture;
        // A ring without a picture hides the marks, and they show again once the raft reaches a
        // ring that has one.
        marks.setActive(picture != nullptr);
    }
}

void Rafts::stockBiteMarkers() {
    const GameBoard::Pieces& rafts = board_.enemySquares();
    if (rafts.empty()) return;
    // The first raft's marker stands for all of them. The list's size is used, so 12 entries stock
    // 12 markers and 12 shakes.
    owner_.scene().stock(rafts.front()->get<Chum>()->biteMarker(), rafts.size());
    owner_.host().tweens().stockShakes(rafts.size());
}

// Reached through the sunk report set up in the constructor. It takes the raft out of the board's
// records but does not destroy the object.
void Rafts::EnemyDestroyed(host::GameObject& raft) {
    const host::Vec3 p = raft.position();
    tally_.raftSunk(GameBoard::EnemyInDangerZone(raft));
    board_.release(GameBoard::squareOf(raft));
    board_.removeRaft(raft);
    hints_.raftSunk();
    EnemySplatter({p.x, p.y - kSplashBelow, 0});
    audio_.playAudioClip(assets_.splashClip);
}

void Rafts::EnemySplatter(host::Vec3 atPos) {
    host::Ref<host::GameObject> effect;
    if (!splatterSystems_.empty()) {
        effect = splatterSystems_.front();
        splatterSystems_.erase(splatterSystems_.begin());
    }
    // Covers both an empty pool and a pooled effect that has been destroyed in the meantime.
    if (!effect) effect = owner_.scene().instantiate(ThemeManager::getInstance().GetSplatterTemplate());
    effect->setPosition(atPos);
    host::ParticleSystem& particles = *effect->get<host::ParticleSystem>();
    particles.play();
    RecoupSplatter(*effect);
}

// The effect is out of the pool while it plays, so two sinking rafts never share one. It returns
// after its main duration plus 0.1 s: a 1.5 s splash is back after 1.6 s.
void Rafts::RecoupSplatter(host::GameObject& effect) {
    host::ParticleSystem& particles = *effect.get<host::ParticleSystem>();
    // The wait dies with the effect, so the effect is there whenever it runs; two pointers keep the call within
    // std::function's own storage.
    owner_.host().waits().after(effect, particles.mainDuration() + kSplashGrace, [this, &effect] {
        effect.forEachOf<host::ParticleSystem>([](host::ParticleSystem& system) { system.stop(true); });
        splatterSystems_.push_back(host::Ref<host::GameObject>(effect));
    });
}

// With the pool empty, the next splash is made from the template of the theme then active.
void Rafts::dropSplatters() {
    for (const auto& effect : splatterSystems_)
        if (effect) effect->destroy();
    splatterSystems_.clear();
}

}  // namespace sharkpack
