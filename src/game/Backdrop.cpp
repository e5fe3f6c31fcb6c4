/*
 * Dresses the scene's background in the current theme and fits the beaches to the screen.
 * AdvanceBackground asks the ThemeManager whether the round calls for a change, swaps sprites and
 * text colours at once, and leaves the remaining colours to dressBackdrop. That method gathers
 * them as a list of Paint entries, so that fading and setting at once share one list and cannot
 * drift apart.
 */
#include "game/Backdrop.h"

#include <functional>

#include "game/GameSceneRefs.h"
#include "game/HudLabels.h"
#include "game/ScreenLayout.h"
#include "host/Camera.h"
#include "host/Host.h"
#include "host/Tween.h"
#include "themes/ThemeImageSwapper.h"
#include "themes/ThemeManager.h"

namespace sharkpack {

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kWaveSway = 0.4f;
constexpr float kWaveSwaySeconds = 2.5f;

// One colour of the backdrop: how to read and write it, and which owner a fade belongs to.
struct Paint {
    const host::Lifetime* owner;
    std::function<host::Color()> get;
    std::function<void(host::Color)> set;
    host::Color target;
};

// Works for any type with color() and setColor(). The functions hold `t` by reference, so it must
// outlive them; its address is also the owner handed to the tween.
template <class Tinted>
Paint paint(Tinted& t, host::Color target) {
    return {&t, [&t] { return t.color(); }, [&t](host::Color c) { t.setColor(c); }, target};
}

// The child must exist and carry a sprite renderer, since neither is checked.
host::SpriteRenderer& spriteOfChild(host::GameObject& o, size_t index) { return *o.child(index)->get<host::SpriteRenderer>(); }

// A beach hangs from `edge` (`down`: its sand below the origin) with its sand stretched over `sandLength` to its
// shore; its decoration lies at `decorationY`, or is put away where it would collide.
void placeBeach(host::GameObject& beach, bool down, float edge, float sandLength, float decorationY,
                bool decorationShown) {
    // The two beaches mirror each other: a sand length of 2 puts the shore at local y -2 for the
    // top beach and 2 for the bottom one.
    const float dir = down ? -1.0f : 1.0f;
    // The beach moves before its decoration is placed, because moving the parent afterwards would
    // carry the decoration away from its height.
    beach.setPosition({0, edge, 0});
    host::GameObject& decoration = *beach.child(0);
    decoration.setActive(decorationShown);
    const host::Vec3 d = decoration.position();
    decoration.setPosition({d.x, decorationY, d.z});
    host::GameObject& sand = *beach.child(1);
    const float sandHeight = spriteOfChild(beach, 1).sprite->size.y;
    // The scale is relative to the sprite's own height: sand 2 high that must cover 3 is stretched
    // by 1.5. The shore is a sibling of the sand, so it is shifted and not stretched.
    sand.setLocalScale({1, sandLength / sandHeight, 1});
    host::GameObject& shore = *beach.child(2);
    shore.setLocalPosition({0, dir * sandLength, 0});
}

}  // namespace

Backdrop::Backdrop(const host::Component& owner, const GameSceneRefs& refs, HudLabels& hud)
    : owner_(owner),
      hud_(hud),
      waves_(refs.waves),
      waveBall_(refs.waveBallBottom),
      waveTube_(refs.waveTubeBottom),
      bottomBeach_(refs.beachBottom),
      topBeach_(refs.beachTop),
      caveInner_(refs.caveInner),
      caveOuter_(refs.caveOuter),
      caveRim_(refs.caveRim),
      ropes_(refs.ropes) {}

void Backdrop::startWaveSway() {
    // Remembered before the tween starts, because the position changes from then on.
    waveStartX_ = waves_->position().x;
    host::TweenManager& tweens = owner_.host().tweens();
    auto sway = tweens.sequence(*waves_);
    sway->append(tweens.moveX(*waves_, waveStartX_ + kWaveSway, kWaveSwaySeconds)->setEase(host::Ease::InOutQuad));
    sway->append(tweens.moveX(*waves_, waveStartX_, kWaveSwaySeconds)->setEase(host::Ease::InOutQuad));
    // The second leg ends where the first began, so the five-second cycle repeats without a jump.
    sway->setLoops(-1);
}

void Backdrop::placeBeaches(const ScreenLayout& layout) {
    placeBeach(*topBeach_, true, layout.topBeachEdge, layout.topSandLength, layout.topDecorationY,
               layout.topDecorationShown);
    placeBeach(*bottomBeach_, false, layout.bottomBeachEdge, layout.bottomSandLength, layout.bottomDecorationY,
               layout.bottomDecorationShown);
}

void Backdrop::AdvanceBackground(int round, bool transition) {
    ThemeManager& themes = ThemeManager::getInstance();
    // The ThemeManager keeps the current index, so rounds that need no change stop here.
    if (!themes.UpdateBackgroundIndexIfNeeded(round)) return;
    spriteOfChild(*bottomBeach_, 0).sprite = themes.GetBeachBottomDecorationSprite();
    spriteOfChild(*topBeach_, 0).sprite = themes.GetBeachTopDecorationSprite();
    hud_.tintHudTexts(themes.GetHudTextPrimaryColor());
    // Under a special theme the ropes keep the sprites they have.
    if (!themes.IsSpecialThemeActive()) {
        for (const auto& rope : ropes_) {
            host::SpriteRef sprite = themes.GetRopeSprite();
            // The swapper's regular sprite and the one on show are set together so that they
            // agree.
            rope->get<ThemeImageSwapper>()->regularSprite = sprite;
            rope->get<host::SpriteRenderer>()->sprite = sprite;
        }
    }
    dressBackdrop(transition);
}

// The colours of the band: faded together over half a second, or set at once.
void Backdrop::dressBackdrop(bool transition) {
    ThemeManager& themes = ThemeManager::getInstance();
    host::Camera& camera = *owner_.host().mainCamera();
    const host::Color wave = themes.GetWaveColor();
    // The camera's background is a plain field without color() and setColor(), so its entry is
    // written out by hand.
    std::vector<Paint> paints = {
        {&camera, [&camera] { return camera.backgroundColor; }, [&camera](host::Color c) { camera.backgroundColor = c; },
         themes.GetBackgroundColor()},
        paint(*waveBall_, wave),
        paint(*waveTube_, wave),
        paint(spriteOfChild(*bottomBeach_, 1), themes.GetBeachBottomColor()),
        paint(spriteOfChild(*bottomBeach_, 2), themes.GetBeachBottomColor()),
        paint(spriteOfChild(*topBeach_, 1), themes.GetBeachTopColor()),
        paint(spriteOfChild(*topBeach_, 2), themes.GetBeachTopColor()),
        paint(*caveInner_, themes.GetCaveColor()),
        paint(*caveOuter_, themes.GetCaveRippleColor()),
        paint(*caveRim_, themes.GetCaveRimColor()),
    };
    // The children of the waves take the same colour as the ball and the tube, and each needs a
    // sprite renderer.
    for (host::GameObject* w : waves_->children()) paints.push_back(paint(*w->get<host::SpriteRenderer>(), wave));
    for (const Paint& p : paints) {
        // Each colour gets a tween of its own, starting from whatever its getter returns, with the
        // target fixed when the list was built.
        if (transition)
            owner_.host().tweens().to(*p.owner, p.get, p.set, p.target, kFadeSeconds);
        else
            p.set(p.target);
    }
}

}  // namespace sharkpack
