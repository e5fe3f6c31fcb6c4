#pragma once

#include <vector>

#include "host/GameObject.h"
#include "host/Ref.h"
#include "host/Render.h"

namespace host {
class Component;
}

namespace sharkpack {

class HudLabels;
struct ScreenLayout;
struct GameSceneRefs;

// The backdrop follows the score's band of ten and the theme: the sea, the waves, the beaches with their
// decorations, the cave, the ropes and the HUD's text colours.
class Backdrop {
public:
    Backdrop(const host::Component& owner, const GameSceneRefs& refs, HudLabels& hud);

    // The waves sway from side to side, for as long as the scene lasts.
    void startWaveSway();
    float waveStartX() const { return waveStartX_; }
    // When `round` has entered a new band, dresses the backdrop for it, fading or at once.
    void AdvanceBackground(int round, bool transition);
    // The beaches reach from the screen's edges to the board's.
    void placeBeaches(const ScreenLayout& layout);

private:
    void dressBackdrop(bool transition);

    const host::Component& owner_;
    HudLabels& hud_;
    host::Ref<host::GameObject> waves_;
    float waveStartX_ = 0;
    host::Ref<host::Image> waveBall_;
    host::Ref<host::Image> waveTube_;
    host::Ref<host::GameObject> bottomBeach_;
    host::Ref<host::GameObject> topBeach_;
    host::Ref<host::SpriteRenderer> caveInner_;
    host::Ref<host::SpriteRenderer> caveOuter_;
    host::Ref<host::SpriteRenderer> caveRim_;
    std::vector<host::Ref<host::GameObject>> ropes_;
};

}  // namespace sharkpack
