#pragma once

#include <memory>
#include <vector>

#include "app/InputScript.h"
#include "app/Options.h"

namespace host {
class Backend;
class Host;
}  // namespace host

namespace app {

// One run of the game, a frame at a time, for a caller that owns the loop (a browser calls it once per
// animation frame). Starting takes the data folder and opens the window; throws std::runtime_error as run() does.
class Run {
public:
    Run(const Options& options, const std::vector<ScriptEvent>& script);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // The run stopped before its first frame (a bad replay, a save it must leave alone); finish() says how.
    bool refused() const;
    // Runs one frame; false once the run is over (the game quit, a limit came, a replay ended).
    bool frame();
    // Writes the screenshot and dump asked for and lets the singletons go. Returns the exit code.
    int finish();

    host::Host& host();
    host::Backend& backend();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Runs the game until it quits or a --seconds/--frames limit ends it, then
// writes the screenshot and dump that were asked for. Returns the exit code.
int run(const Options& options, const std::vector<ScriptEvent>& script);

}  // namespace app
