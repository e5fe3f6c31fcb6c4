#pragma once

#include <vector>

#include "app/InputScript.h"
#include "app/Options.h"

namespace app {

// Runs the game until it quits or a --seconds/--frames limit ends it, then
// writes the screenshot and dump that were asked for. Returns the exit code.
int run(const Options& options, const std::vector<ScriptEvent>& script);

}  // namespace app
