/*
 * Makes the instruction label once under the game canvas, and makes the lone raft of round 1 blink
 * with looping alpha tweens. The toggle starts a tween for each sprite it finds on the raft and
 * for the raft's label, under separate ids, and stops them by the same ids. The starting pass
 * stores the child count and each layer's alpha on the scene, and the stopping pass needs both to
 * find the layers and restore them.
 */
#include <string>

#include "game/Chum.h"
#include "game/GameSceneScript.h"
#include "host/Host.h"
#include "host/Tween.h"
#include "themes/ThemeManager.h"

namespace sharkpack {

namespace {

constexpr float kBlinkSeconds = 0.25f;
const char* const kHighlightId = "enemyHighlight";
const char* const kHighlightLabelId = "enemyHighlightLabel";

// Fades to nothing and back to `shown` without end, under an id that stops it.
void blink(host::TweenManager& tweens, const host::Lifetime& owner, std::function<host::Color()> get,
           std::function<void(host::Color)> set, float shown, const std::string& id) {
    // One cycle is 0.25 seconds down and 0.25 back up, so a layer blinks twice a second until its
    // id is killed.
    auto blinking = tweens.sequence(owner);
    blinking->append(tweens.fade(owner, get, set, 0, kBlinkSeconds)->setEase(host::Ease::InQuad));
    blinking->append(tweens.fade(owner, get, set, shown, kBlinkSeconds)->setEase(host::Ease::OutQuad));
    blinking->setLoops(-1).setId(id);
}

template <class T>
void blink(host::TweenManager& tweens, T& target, float shown, const std::string& id) {
    blink(tweens, target, [&target] { return target.color(); }, [&target](host::Color c) { target.setColor(c); },
          shown, id);
}

host::SpriteRenderer* spriteOf(host::GameObject* o) { return o ? o->get<host::SpriteRenderer>() : nullptr; }

}  // namespace

void GameSceneScript::CreateInstructLabelIfNeeded() {
    // A label that already exists keeps its text and place, so this may be called repeatedly.
    if (instructLabel) return;
    instructLabel = scene().instantiate(assets.hintLabelTemplate, &*gameCanvas);
    const bool squat = isSquatDevice();
    if (squat) instructLabel->setLocalScale({0.85f, 0.85f, 1});
    instructLabel->setPosition({0, squat ? -5.3f : -6.0f, 0});
    instructLabel->get<host::Text>()->setColor(ThemeManager::getInstance().GetHudTextPrimaryColor());
}

void GameSceneScript::ToggleHighlightOnFirstEnemy(bool highlightOn) {
    if (round != 1 || enemySquares->size() != 1 || !enemySquares->front()) return;
    host::GameObject& chum = *enemySquares->front();
    host::TweenManager& tweens = host().tweens();
    host::SpriteRenderer* raft = spriteOf(&chum);
    host::Text* label = chum.get<Chum>()->getChumLabel();
    // The body sprite's tween stands for the whole set. While it plays, a second call to switch on
    // is ignored, so half-faded alphas never replace the stored ones.
    const bool running = tweens.isPlaying(kHighlightId);
    if (highlightOn && !running) {
        if (raft) highlightSprite(*raft, kHighlightId);
        numFirstEnemyChildren = static_cast<int>(chum.childCount());
        for (int i = 0; i < numFirstEnemyChildren; ++i) {
            host::GameObject* child = chum.child(i);
            const std::string id = kHighlightId + std::to_string(i);
            if (auto* sprite = spriteOf(child)) highlightSprite(*sprite, id);
            if (auto* inner = spriteOf(child->child(0))) highlightSprite(*inner, id + "tt");
        }
        if (label) blink(tweens, *label, 1, kHighlightLabelId);
    } else if (!highlightOn && running) {
        // The ids are rebuilt exactly as they were started: child 0 is "enemyHighlight0" and its
        // own first child "enemyHighlight0tt".
        for (int i = 0; i < numFirstEnemyChildren; ++i) {
            const std::string id = kHighlightId + std::to_string(i);
            host::GameObject* child = chum.child(i);
            unhighlightSprite(spriteOf(child), id);
            if (child && child->child(0)) unhighlightSprite(spriteOf(child->child(0)), id + "tt");
        }
        tweens.kill(kHighlightLabelId);
        unhighlightSprite(raft, kHighlightId);
        alphasBeforeHighlight_.clear();
        // The label has no stored alpha; it blinked up to 1, so it goes back to 1.
        if (label) tweens.fade(*label, 1, 0);
    }
}

// A layer blinks up to its own alpha and gets it back when the blinking stops: the regular theme's
// under-outline is transparent and must not turn into a black halo.
void GameSceneScript::highlightSprite(host::SpriteRenderer& sprite, const std::string& id) {
    const float own = sprite.color().a;
    alphasBeforeHighlight_[id] = own;
    blink(host().tweens(), sprite, own, id);
}

void GameSceneScript::unhighlightSprite(host::SpriteRenderer* sprite, const std::string& id) {
    // The tween must stop before the alpha is restored, or its next step would write over it. A
    // sprite without a stored alpha keeps its colour.
    host().tweens().kill(id);
    const auto own = alphasBeforeHighlight_.find(id);
    if (sprite && own != alphasBeforeHighlight_.end()) sprite->setColor(sprite->color().withAlpha(own->second));
}

}  // namespace sharkpack
