/*
 * Runs one raft: its life count and label, its person, and its reaction to bites. Start builds the
 * label and picks the looks, so reportTo has to come first to supply the label's canvas. A shark's
 * collision leads to DamageChumBy, which either shakes the ouch marker or takes the raft down and
 * reports it sunk. PrepareForMove clears the marker and lets the raft yelp again.
 */
#include "game/Chum.h"

#include <cmath>

#include "core/Layers.h"
#include "host/AudioSource.h"
#include "host/Host.h"
#include "host/Physics.h"
#include "host/Tween.h"
#include "persistence/GameManager.h"
#include "themes/ThemeManager.h"

namespace sharkpack {

namespace {

constexpr float kLabelFadeSeconds = 0.5f;
constexpr float kOuchShakeSeconds = 0.7f;
// Beyond this the raft is still gliding in from its entry point off the board.
constexpr float kBoardReach = 4.01f;

struct LabelLook {
    int maxLife;
    float scale;
    float adjustX, adjustY;
};
// The first row that fits wins, so the limits must rise and the last must take any count: life 9
// uses scale 1, life 10 uses 0.78.
constexpr LabelLook kLabelLooks[] = {{9, 1, 0.3f, 0.16f}, {99, 0.78f, 0.23f, 0.23f}, {INT32_MAX, 0.7f, 0.22f, 0.27f}};

struct Pose {
    float rotation;
    host::Vec3 position;
};
constexpr Pose kPoses[] = {{10, {-0.164f, 0, 0}}, {45, {-0.078f, -0.039f, 0}}};

}  // namespace

void Chum::reportTo(const RaftReports& reports, host::Ref<host::GameObject> labelCanvas) {
    // Only the address is kept, so the reports must outlive this raft.
    reports_ = &reports;
    labelCanvas_ = std::move(labelCanvas);
}

void Chum::Start() {
    createLifeLabel();
    adjustChumLabelSize();
    choosePerson();
}

void Chum::createLifeLabel() {
    lifeLabel = scene().instantiate(lifeLabelTemplate, labelCanvas_.get());
    if (skipFadeIn) return;
    host::Text& text = *lifeLabel->get<host::Text>();
    text.setColor(text.color().withAlpha(0));
    host().tweens().fade(text, 1, kLabelFadeSeconds);
}

void Chum::choosePerson() {
    ThemeManager& themes = ThemeManager::getInstance();
    host::Random& random = host().random();
    const auto& persons = themes.GetPersonSprites();
    const int count = static_cast<int>(persons.size());
    // -1 means not chosen yet. A number set beforehand is kept while the theme has such a person:
    // with three persons, 2 stays and 3 is drawn again. The list must not be empty.
    if (chumPerson == -1 || chumPerson >= count) chumPerson = random.range(0, count);
    host::GameObject& person = *object().child(2);
    auto* sprite = person.get<host::SpriteRenderer>();
    if (!sprite) return;
    sprite->sprite = persons[chumPerson];

    if (chumRotation == -1) chumRotation = random.range(0, 2);
    // Any value other than 1 falls back to the first pose, which keeps the index within the table.
    const Pose& pose = kPoses[chumRotation == 1 ? 1 : 0];
    person.setLocalRotation(pose.rotation);
    person.setLocalPosition(pose.position);

    host::GameObject* top = person.child(0);
    const auto tops = themes.GetPersonTops(chumPerson);
    // A person without tops gets layer 0, the same value that stands for no top below.
    if (!tops || tops->empty()) {
        chumTopLayer = 0;
        if (top) top->destroy();
        return;
    }
    const int topCount = static_cast<int>(tops->size());
    if (chumTopLayer == -1 || chumTopLayer >= topCount) chumTopLayer = random.range(0, topCount);
    if (!top) return;
    // Layer 1 is known to be below topCount here, so the second entry exists.
    if (chumTopLayer == 1)
        top->get<host::SpriteRenderer>()->sprite = (*tops)[1];
    else if (chumTopLayer == 0)
        top->destroy();
}

// The label hangs on the canvas and not on the raft, so it has to be moved along. Its number is
// refreshed here too, but its size is not: that takes adjustChumLabelSize.
void Chum::LateUpdate() {
    if (!lifeLabel) return;
    const host::Vec3 p = object().position();
    lifeLabel->setPosition({p.x + labelAdjustX, p.y + labelAdjustY, 0});
    lifeLabel->get<host::Text>()->text = std::to_string(chumLife);
}

void Chum::OnCollisionEnter2D(const host::Collision2D& collision) {
    if (!collision.gameObject || collision.gameObject->layer() != layers::kShark) return;
    // Further sharks may still touch a raft that has just sunk; stopping here keeps it from being
    // reported sunk twice.
    if (chumLife <= 0) return;
    const host::Vec3 p = object().position();
    // The small margin lets a raft resting at 4 be bitten despite rounding, while one at 4.5 is
    // not.
    if (std::abs(p.x) > kBoardReach || std::abs(p.y) > kBoardReach) return;
    // Reported before the damage, so for the last bite `bitten` comes ahead of `sunk`.
    if (reports_) reports_->bitten();
    DamageChumBy(1);
}

void Chum::DamageChumBy(int amount) {
    chumLife -= amount;
    if (ouchObject) ResetOuchPosition();
    if (chumLife <= 0) {
        if (ouchShake_) ouchShake_->kill();
        // Label and marker are cleared and destroy() has been called by the time the listener
        // hears of the sinking.
        SimpleDestroy();
        if (reports_) reports_->sunk(object());
        return;
    }
    // Only a bite that finds no marker brings one up and may yelp; bites during the shake just
    // restart it.
    if (!ouchObject) {
        ouchObject = scene().reuse(ouchTemplate);
        ResetOuchPosition();
        playYelp();
    }
    shakeOuch();
    adjustChumLabelSize();
}

// Every bite shakes the marker anew; the running shake starts over rather than being replaced, so that a pack
// biting costs no allocations.
void Chum::shakeOuch() {
    if (ouchShake_ && ouchShake_->isPlaying()) {
        ouchShake_->restart();
        return;
    }
    ouchShake_ = host().tweens().shakePosition(*ouchObject, kOuchShakeSeconds, {0.2f, 0, 0}, 8, 0, false, true);
    // The marker disappears once 0.7 seconds pass without another bite.
    ouchShake_->onComplete([this] { RemoveOuch(); });
}

void Chum::SimpleDestroy() {
    object().destroy();
    if (lifeLabel) lifeLabel->destroy();
    lifeLabel = nullptr;
    RemoveOuch();
}

void Chum::PrepareForMove() {
    if (ouchShake_) ouchShake_->kill(true);
    RemoveOuch();
    // playYelp clears this, so a raft cries out at most once between two calls of PrepareForMove.
    canPlayYelp = true;
}

host::Text* Chum::getChumLabel() const { return lifeLabel ? lifeLabel->get<host::Text>() : nullptr; }

void Chum::adjustChumLabelSize() {
    if (!lifeLabel) return;
    for (const LabelLook& look : kLabelLooks) {
        // Has to run again whenever the life changes, since crossing from 10 to 9 or 100 to 99
        // changes the scale and the offsets.
        if (chumLife > look.maxLife) continue;
        lifeLabel->setLocalScale({look.scale, look.scale, 1});
        labelAdjustX = look.adjustX;
        labelAdjustY = look.adjustY;
        return;
    }
}

void Chum::ResetOuchPosition() {
    const host::Vec3 p = object().position();
    // Each pose has its own offset: in pose 0 a raft at (1, 2) gets its marker at (0.8, 2.5).
    const host::Vec2 offset = chumRotation == 0 ? host::Vec2{-0.2f, 0.5f} : host::Vec2{-0.15f, 0.44f};
    ouchObject->setPosition({p.x + offset.x, p.y + offset.y, 0});
}

void Chum::RemoveOuch() {
    // Retired rather than destroyed, as the counterpart of the reuse() that fetched it.
    if (ouchObject) ouchObject->retire();
    ouchObject = nullptr;
    ouchShake_.reset();
}

void Chum::playYelp() {
    // With the sound off this returns before the yelp is used up.
    if (!canPlayYelp || !GameManager::getInstance().isSoundOn()) return;
    canPlayYelp = false;
    const host::AudioClipRef clip = ThemeManager::getInstance().GetYelpClip(chumPerson);
    if (!clip) return;
    if (auto* source = object().get<host::AudioSource>()) source->playOneShot(clip);
}

}  // namespace sharkpack
