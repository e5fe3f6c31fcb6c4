#pragma once

#include "Score.h"

namespace soundgen {

// The regular theme: sunny calypso in C major, marimba then steel pan over bass, strummed chords and shakers.
Score sunnyScore();
// The spooky theme: a playful D minor waltz, organ and theremin over plucked bass and a ticking clock.
Score spookyScore();

}  // namespace soundgen
