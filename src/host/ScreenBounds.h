#pragma once

#include <string>

#include "host/Platform.h"

// What a screen the game plays on can be. Past these bounds no turn can be played (a drag that aims does not
// fit on the screen) or a frame costs more memory than any display needs. Only the standard library and
// headers: the fuzzers build this file on its own.
namespace host {

inline constexpr int kMinScreenSide = 240;   // pixels
inline constexpr int kMaxScreenSide = 8192;  // an 8K display, either way round
inline constexpr int kMaxScreenAspect = 3;   // the longer side at most this many times the shorter
inline constexpr float kMinScreenDpi = 30;
inline constexpr float kMaxScreenDpi = 1000;
// The keys' and the built-in player's drag is a third of the shorter side; on half an inch it still reaches
// the length that arms a strong aim.
inline constexpr float kMinScreenInches = 0.5f;
// The widest the game's area may be, width over height (7:10): the board, the score rows above it and the hint
// line below it still clear each other there; wider windows get bars of the sea colour at the sides.
inline constexpr float kWidestGameAspect = 0.7f;

// Empty when the game can be played on `screen`, otherwise why not, as a phrase for an error message.
std::string screenProblem(const ScreenInfo& screen);

// `screen` brought within the bounds (a window can be dragged to any size, a display report any density):
// the frame is then shown letterboxed in the window's game area.
ScreenInfo withinScreenBounds(ScreenInfo screen);

}  // namespace host
