#pragma once

#include <vector>

#include "Signal.h"

namespace soundgen {

// Every clip peaks inside this window: loud, yet never at full scale.
constexpr float kPeakCeilingDb = -1.5f;
constexpr float kPeakFloorDb = -2.8f;
// Effects sit at one loudness; the music plays about 6 dB under them.
constexpr float kEffectRmsDb = -13.5f;
constexpr float kMusicRmsDb = -19.5f;

// A clip's channels, all of one length (one for mono, two for stereo).
using Channels = std::vector<Signal>;

struct Level {
    float peakDb;
    float rmsDb;
};

float toDb(float amplitude);
float fromDb(float db);
Level measure(const Channels& channels);

// Ramps the first and last `seconds` to silence so a one-shot never clicks on or off.
void fadeEdges(Signal& signal, float seconds);
// Brings the clip to `targetRmsDb`, taming peaks above the ceiling with a look-ahead limiter, then settles the
// peak inside the window (the peak window wins where the two disagree).
void normalize(Channels& channels, float targetRmsDb);

}  // namespace soundgen
