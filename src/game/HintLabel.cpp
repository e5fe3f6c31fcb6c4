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

// Fades to nothing and back without end, under an id that stops it.
void blink(host::TweenManager& tweens, const host::Lifetime& owner, std::function<host::Color()> get,
           std::function<void(host::Color)> set, const std::string& id) {
    auto blinking = tweens.sequence(owner);
    blinking->append(tweens.fade(owner, get, set, 0, kBlinkSeconds)->setEase(host::Ease::InQuad));
    blinking->append(tweens.fade(owner, get, set, 1, kBlinkSeconds)->setEase(host::Ease::OutQuad));
    blinking->setLoops(-1).setId(id);
}

template <class T>
void blink(host::TweenManager& tweens, T& target, const std::string& id) {
    blink(tweens, target, [&target] { return target.color(); }, [&target](host::Color c) { target.setColor(c); }, id);
}

host::SpriteRenderer* spriteOf(host::GameObject* o) { return o ? o->get<host::SpriteRenderer>() : nullptr; }

void showFully(host::SpriteRenderer* sprite) {
    if (sprite) sprite->setColor(sprite->color().withAlpha(1));
}

}  // namespace

void GameSceneScript::CreateInstructLabelIfNeeded() {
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
    const bool running = tweens.isPlaying(kHighlightId);
    if (highlightOn && !running) {
        if (raft) blink(tweens, *raft, kHighlightId);
        numFirstEnemyChildren = static_cast<int>(chum.childCount());
        for (int i = 0; i < numFirstEnemyChildren; ++i) {
            host::GameObject* child = chum.child(i);
            const std::string id = kHighlightId + std::to_string(i);
            if (auto* sprite = spriteOf(child)) blink(tweens, *sprite, id);
            if (auto* inner = spriteOf(child->child(0))) blink(tweens, *inner, id + "tt");
        }
        if (label) blink(tweens, *label, kHighlightLabelId);
    } else if (!highlightOn && running) {
        tweens.kill(kHighlightId);
        for (int i = 0; i < numFirstEnemyChildren; ++i) {
            const std::string id = kHighlightId + std::to_string(i);
            tweens.kill(id);
            host::GameObject* child = chum.child(i);
            showFully(spriteOf(child));
            if (child && child->child(0)) {
                tweens.kill(id + "tt");
                showFully(spriteOf(child->child(0)));
            }
        }
        tweens.kill(kHighlightLabelId);
        showFully(raft);
        if (label) tweens.fade(*label, 1, 0);
    }
}

}  // namespace sharkpack
