#include "game/ScreenLayout.h"

#include <algorithm>

#include "core/GameLimits.h"
#include "host/ScreenBounds.h"
#include "ui/Utilities.h"

namespace sharkpack {

namespace {

constexpr float kHudWidth = 1080;        // HUD units across the screen
constexpr float kHudClearance = 10;      // HUD units between the lowest score row and the coral
constexpr float kWaveBandHeight = 40;    // HUD units of the wave band along the bottom of the screen
constexpr float kCameraMargin = 1;       // world units of view above and below the board at the width fit
constexpr float kHintBoxHeight = 1.2f;   // the hint label's box, world units
constexpr float kSquatHintScale = 0.85f;
constexpr float kFingerHintY = -4.5f;
constexpr float kSquatFingerHintY = -3.82f;
// The beaches' sea edges meet the coral: the top one a little above its edge, the bottom one a little inside.
constexpr float kTopShoreY = kCoralEdge + 0.13f;
constexpr float kBottomShoreY = -kCoralEdge + 0.1f;
constexpr float kBeachOverhang = 0.23f;  // past the screen's edge, so that no sea shows above the sand
// The decorations lie near the water: the top one's strip just above its shore, the bottom one's lower down.
constexpr float kTopDecorationY = kTopShoreY + 0.55f, kTopDecorationHalfHeight = 0.225f;
constexpr float kBottomDecorationY = kBottomShoreY - 2, kBottomDecorationHalfHeight = 0.35f;
constexpr float kDecorationClearance = 0;  // the strips carry their own transparent margin

}  // namespace

ScreenLayout layoutForScreen(int width, int height) {
    ScreenLayout l;
    const float aspect = static_cast<float>(height) / static_cast<float>(std::max(width, 1));
    l.squat = Utilities::isSquatShape(width, height);
    // The board's 9 units fill the width with a margin; a screen wider than the widest is fitted as the widest.
    const float fitted = std::max(aspect, 1 / host::kWidestGameAspect);
    l.cameraHalfHeight = fitted * kMapSize * 0.5f + kCameraMargin;
    const float hudPerWorld = kHudWidth * aspect / (2 * l.cameraHalfHeight);

    l.hintScale = l.squat ? kSquatHintScale : 1;
    l.hintY = -kCoralEdge - kHintBoxHeight * l.hintScale / 2;
    l.fingerHintY = l.squat ? kSquatFingerHintY : kFingerHintY;
    const float hintBottom = -kCoralEdge - kHintBoxHeight * l.hintScale;
    const float lowestBottomEdge = hintBottom - kWaveBandHeight / hudPerWorld;

    // The camera rises from the board's centre only when the score rows need it, as far as the hint allows.
    const float hudDepth = (kHudRowsDepth + kHudClearance) / hudPerWorld;
    const float rise = kCoralEdge + hudDepth - l.cameraHalfHeight;
    l.cameraY = rise <= 0 ? 0 : std::clamp(l.cameraHalfHeight + lowestBottomEdge, 0.0f, rise);
    const float top = l.cameraY + l.cameraHalfHeight, bottom = l.cameraY - l.cameraHalfHeight;
    l.hudScale = std::min(1.0f, (top - kCoralEdge) / hudDepth);
    l.hudBottom = top - kHudRowsDepth * l.hudScale / hudPerWorld;

    l.topBeachEdge = top + kBeachOverhang;
    l.topSandLength = l.topBeachEdge - kTopShoreY;
    l.bottomBeachEdge = bottom - kBeachOverhang;
    l.bottomSandLength = kBottomShoreY - l.bottomBeachEdge;
    l.topDecorationY = kTopDecorationY;
    l.topDecorationShown = kTopDecorationY + kTopDecorationHalfHeight + kDecorationClearance <= l.hudBottom;
    l.bottomDecorationY = kBottomDecorationY;
    l.bottomDecorationShown =
        kBottomDecorationY + kBottomDecorationHalfHeight + kDecorationClearance <= hintBottom &&
        kBottomDecorationY - kBottomDecorationHalfHeight >= bottom + kWaveBandHeight / hudPerWorld;
    return l;
}

}  // namespace sharkpack
