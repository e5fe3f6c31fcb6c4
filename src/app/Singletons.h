#pragma once

namespace app {

// Drops every process-wide singleton of the game, so that the next use starts as a new process would.
// The achievements go first: they are registered with the save file.
void resetSingletons();

}  // namespace app
