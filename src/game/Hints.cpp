/*
 * Picks at most one hint text at the start of a round, shows it in a single label made on demand,
 * and takes it away when its moment has passed. showInstructions and teach set flags that say what
 * ends a hint: the next touch for approach hints and lessons, the last raft leaving the danger
 * zone for the cave hint. The first shot of round 1 clears the label and the finger whatever the
 * flags say. Touches also blink the lone first raft, whose child count and alphas are kept from
 * switching on until switching off.
 */
#include "game/Hints.h"

#include <functional>
#include <string>

#include "game/Chum.h"
#include "game/GameBoard.h"
#include "game/GameSceneAssets.h"
#include "game/Score.h"
#include "host/Host.h"
#include "host/Tween.h"
#include "localization/LocalizationManager.h"
#include "persistence/SavedData.h"
#include "themes/ThemeManager.h"
#include "ui/Utilities.h"

namespace sharkpack {

namespace {

constexpr int kFirstHintBelowBest = 10;      // the first-turn instruction shows while the best is below this
constexpr int kApproachHintsBelowBest = 25;  // and the approach hints while it is below this
constexpr float kFingerHintX = -0.35f;

constexpr float kBlinkSeconds = 0.25f;
const char* const kHighlightId = "enemyHighlight";
const char* const kHighlightLabelId = "enemyHighlightLabel";

// Fades to nothing and back to `shown` without end, under an id that stops it.
void blink(host::TweenManager& tweens, const host::Lifetime& owner, std::function<host::Color()> get,
           std::function<void(host::Color)> set, float shown, const std::string& id) {
    // Both fades run in one sequence under one id, so a single kill stops the whole blink wherever
    // it is in its half-second cycle.
    auto blinking = tweens.sequence(owner);
    blinking->append(tweens.fade(owner, get, set, 0, kBlinkSeconds)->setEase(host::Ease::InQuad));
    blinking->append(tweens.fade(owner, get, set, shown, kBlinkSeconds)->setEase(host::Ease::OutQuad));
    blinking->setLoops(-1).setId(id);
}

template <class T>
void blink(host::TweenManager& tweens, T& target, float shown, const std::string& id) {
    // The lambdas hold a reference to the target, so the target is also passed as the owner of the
    // tweens.
    blink(tweens, target, [&target] { return target.color(); }, [&target](host::Color c) { target.setColor(c); },
          shown, id);
}

host::SpriteRenderer* spriteOf(host::GameObject* o) { return o ? o->get<host::SpriteRenderer>() : nullptr; }

}  // namespace

// A flag set here keeps showInstructions from giving that approach hint again; a cleared one lets
// it appear once more.
void Hints::restore(bool approach, bool closeApproach) {
    hasSeenApproachInstruct_ = approach;
    hasSeenCloseApproachInstruct_ = closeApproach;
}

void Hints::CreateInstructLabelIfNeeded() {
    if (instructLabel_) return;
    instructLabel_ = owner_.scene().instantiate(assets_.hintLabelTemplate, &*gameCanvas_);
    // The label is placed from the stored layout, so one made long after the last layOut still
    // fits the screen.
    placeInstructLabel();
    instructLabel_->get<host::Text>()->setColor(ThemeManager::getInstance().GetHudTextPrimaryColor());
}

void Hints::layOut(const ScreenLayout& layout) {
    // Stored even when nothing is showing, because a label or finger made later reads its place
    // from here.
    layout_ = layout;
    if (instructLabel_) placeInstructLabel();
    if (fingerHelp_) fingerHelp_->setPosition(fingerHintPosition());
}

void Hints::placeInstructLabel() {
    instructLabel_->setLocalScale({layout_.hintScale, layout_.hintScale, 1});
    instructLabel_->setPosition({0, layout_.hintY, 0});
}

host::Vec3 Hints::fingerHintPosition() const { return {kFingerHintX, layout_.fingerHintY, 0}; }

void Hints::RemoveInstructLabel() {
    if (instructLabel_) instructLabel_->destroy();
    // The reference doubles as the sign that a label is showing: the next request for text makes a
    // new label only when it is null.
    instructLabel_ = nullptr;
}

// Makes the label if there is none, so callers can set a text without checking. The reference is
// good only until the label is removed.
host::Text& Hints::instructText() {
    CreateInstructLabelIfNeeded();
    return *instructLabel_->get<host::Text>();
}

void Hints::showInstructions(bool continuingLastGame) {
    const int best = SavedData::getInstance().getBestScore();
    LocalizationManager& texts = LocalizationManager::getInstance();
    const bool special = ThemeManager::getInstance().IsSpecialThemeActive();
    // A player with a best of 9 gets the instruction and the finger in round 1, and the rafts are
    // not looked at; with a best of 10 the scan below decides. This case also comes before the one
    // for a resumed shot.
    if (score_.round() == 1 && best < kFirstHintBelowBest) {
        instructText().text = texts.GetString(LzKey::Instruct1);
        fingerHelp_ = owner_.scene().instantiate(assets_.fingerHintTemplate, fingerHintPosition());
        return;
    }
    enum class Hint { None, Protect, Close, Approach } hint = Hint::None;
    // The first raft in board order that calls for a hint settles it, and empty slots are skipped.
    // The cave hint has no seen flag and no limit on the best score, so it can return in any
    // round, while from a best of 25 on the approach hints are passed over.
    for (const auto& raft : board_.enemySquares()) {
        if (!raft) continue;
        if (GameBoard::EnemyInDangerZone(*raft)) {
            hint = Hint::Protect;
            break;
        }
        if (best >= kApproachHintsBelowBest) continue;
        const int rim = GameBoard::SquareRim(*raft);
        if (!hasSeenCloseApproachInstruct_ && rim == 2) {
            hint = Hint::Close;
            break;
        }
        if (!hasSeenApproachInstruct_ && rim == 3) {
            hint = Hint::Approach;
            break;
        }
    }
    // A resumed shot outranks what the scan found. The seen flags are set only in the branches
    // below, so a hint passed over here can still be shown in a later round.
    if (continuingLastGame) {
        instructText().text = texts.GetString(LzKey::ContinueTurn);
    } else if (hint == Hint::Protect) {
        // This hint does not ask to be hidden on touch; raftSunk removes it once the danger is
        // gone.
        showingProtectCave_ = true;
        instructText().text = texts.GetString(LzKey::Instruct4);
    } else if (hint == Hint::Close) {
        hasSeenCloseApproachInstruct_ = hideInstructOnTouch_ = true;
        instructText().text = texts.themedString(LzKey::Instruct3, special);
    } else if (hint == Hint::Approach) {
        hasSeenApproachInstruct_ = hideInstructOnTouch_ = true;
        instructText().text = texts.themedString(LzKey::Instruct2, special);
    }
}

// Replaces whatever text the label holds, or makes the label first.
void Hints::teach(const std::string& text) {
    instructText().text = text;
    hideInstructOnTouch_ = true;
}

void Hints::raftSunk() {
    // Sinking one of two rafts in the danger zone leaves the hint up; it goes with the second.
    if (!instructLabel_ || !showingProtectCave_ || board_.dangerRemains()) return;
    showingProtectCave_ = false;
    RemoveInstructLabel();
}

void Hints::firstShotLaunched() {
    // In later rounds a label stays through the launch, since only a touch or the end of the
    // danger should remove it.
    if (score_.round() != 1 || !instructLabel_) return;
    RemoveInstructLabel();
    if (fingerHelp_) fingerHelp_->destroy();
    fingerHelp_ = nullptr;
}

// While the finger is down the finger hint hides, and the lone raft of the first turn blinks.
void Hints::touchBegan() {
    // Hidden rather than destroyed, because fingerLifted shows the same finger again if no shot
    // was made.
    if (fingerHelp_) Utilities::setAlpha(*fingerHelp_, 0);
    ToggleHighlightOnFirstEnemy(true);
    if (hideInstructOnTouch_ && instructLabel_) {
        // The request is used up with this label, so a later hint that should outlast a touch is
        // not removed by it.
        hideInstructOnTouch_ = false;
        RemoveInstructLabel();
    }
}

void Hints::fingerLifted() {
    if (fingerHelp_) Utilities::setAlpha(*fingerHelp_, 1);
}

void Hints::recolour(host::Color hudText) {
    if (instructLabel_) instructLabel_->get<host::Text>()->setColor(hudText);
}

void Hints::ToggleHighlightOnFirstEnemy(bool highlightOn) {
    const GameBoard::Pieces& rafts = board_.enemySquares();
    // Needs exactly one slot, and a filled one: the rest of the method works on the front raft
    // alone.
    if (score_.round() != 1 || rafts.size() != 1 || !rafts.front()) return;
    host::GameObject& raft = *rafts.front();
    host::TweenManager& tweens = owner_.host().tweens();
    host::SpriteRenderer* body = spriteOf(&raft);
    host::Text* label = raft.get<Chum>()->getChumLabel();
    const bool running = tweens.isPlaying(kHighlightId);
    if (highlightOn && !running) {
        if (body) highlightSprite(*body, kHighlightId);
        // The count is kept for the stopping pass, which walks the same child indices to rebuild
        // the ids.
        numFirstEnemyChildren_ = static_cast<int>(raft.childCount());
        for (int i = 0; i < numFirstEnemyChildren_; ++i) {
            host::GameObject* child = raft.child(i);
            const std::string id = kHighlightId + std::to_string(i);
            if (auto* sprite = spriteOf(child)) highlightSprite(*sprite, id);
            if (auto* inner = spriteOf(child->child(0))) highlightSprite(*inner, id + "tt");
        }
        if (label) blink(tweens, *label, 1, kHighlightLabelId);
    } else if (!highlightOn && running) {
        for (int i = 0; i < numFirstEnemyChildren_; ++i) {
            const std::string id = kHighlightId + std::to_string(i);
            host::GameObject* child = raft.child(i);
            unhighlightSprite(spriteOf(child), id);
            if (child && child->child(0)) unhighlightSprite(spriteOf(child->child(0)), id + "tt");
        }
        tweens.kill(kHighlightLabelId);
        unhighlightSprite(body, kHighlightId);
        // Cleared only after the body has its alpha back, as that lookup needs the map too. The
        // next highlight measures the layers afresh.
        alphasBeforeHighlight_.clear();
        if (label) tweens.fade(*label, 1, 0);
    }
}

// A layer blinks up to its own alpha and gets it back when the blinking stops: the regular theme's
// under-outline is transparent and must not turn into a black halo.
void Hints::highlightSprite(host::SpriteRenderer& sprite, const std::string& id) {
    // Read before the blink starts, while the colour still shows the layer's resting alpha. A
    // layer at 0 blinks between 0 and 0 and stays invisible.
    const float own = sprite.color().a;
    alphasBeforeHighlight_[id] = own;
    blink(owner_.host().tweens(), sprite, own, id);
}

void Hints::unhighlightSprite(host::SpriteRenderer* sprite, const std::string& id) {
    // Killing comes first so that no running fade overwrites the restored alpha. Only the alpha is
    // put back, which keeps a colour changed during the blink.
    owner_.host().tweens().kill(id);
    const auto own = alphasBeforeHighlight_.find(id);
    if (sprite && own != alphasBeforeHighlight_.end()) sprite->setColor(sprite->color().withAlpha(own->second));
}

}  // namespace sharkpack
