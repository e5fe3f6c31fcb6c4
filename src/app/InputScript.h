#pragma once

#include <string>
#include <vector>

#include "host/Math.h"

namespace app {

// One scripted event: TIME EVENT ARGS, TIME in seconds since start.
struct ScriptEvent {
    enum class Kind { Down, Move, Up, Back, FocusLost, FocusGained, Pause, Resume, Quit, Kill };

    double time = 0;
    Kind kind = Kind::Down;
    host::Vec2 position;  // pixels, origin bottom-left (touch events only)
    int line = 0;
};

struct ScriptParse {
    std::vector<ScriptEvent> events;
    std::string error;  // empty on success; names the line otherwise
};

// Parses the whole script before anything runs. `source` names it in errors.
ScriptParse parseScript(const std::string& text, const std::string& source);
ScriptParse loadScript(const std::string& path);

}  // namespace app
