#pragma once

namespace sharkpack {

// Where the game scene puts its camera, HUD, beaches and hints on a screen of a given shape. World units are
// the board's (its coral border spans ±5.5); HUD units are the HUD canvas's reference pixels (1080 wide).
struct ScreenLayout {
    bool squat = false;  // height / width below 1.7: the hint and the finger take their squat places
    float cameraHalfHeight = 0;
    float cameraY = 0;
    // The score rows and the menu button, scaled about the top of the screen so that they fit above the board.
    float hudScale = 1;
    float hudBottom = 0;  // world y of the lowest score row's bottom edge
    // Each beach hangs from the screen's edge to the board's: `edge` is its origin's world y, `sandLength` the
    // distance from there to the sand's sea edge. A decoration shows only where it clears the HUD and the hint.
    float topBeachEdge = 0, topSandLength = 0;
    float bottomBeachEdge = 0, bottomSandLength = 0;
    float topDecorationY = 0, bottomDecorationY = 0;
    bool topDecorationShown = true, bottomDecorationShown = true;
    float hintY = 0, hintScale = 1;
    float fingerHintY = 0;
};

// The score rows reach this far below the top of the screen at full size, in HUD units; the scene's rows and
// menu button are built within it.
inline constexpr float kHudRowsDepth = 273;
// The coral border's outer edge, in world units from the cave.
inline constexpr float kCoralEdge = 5.5f;

// The layout for a screen of `width` × `height` pixels. Screens wider than host::kWidestGameAspect (which the
// window's game area never gives, though a scripted resize may) keep the widest layout, with more sea beside it.
ScreenLayout layoutForScreen(int width, int height);

}  // namespace sharkpack
