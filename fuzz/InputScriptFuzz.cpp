// Feeds arbitrary text to the input-script parser. It must never crash, and what it accepts must make
// sense to the frame loop: finite times that never go backwards, finite positions, and no events at all
// beside an error. Build and run with tools/fuzz.sh.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const app::ScriptParse parsed = app::parseScript(text, "fuzz");
    if (!parsed.error.empty()) {
        if (!parsed.events.empty()) std::abort();
        return 0;
    }
    double last = 0;
    for (const app::ScriptEvent& e : parsed.events) {
        if (!std::isfinite(e.time) || e.time < last || !std::isfinite(e.position.x) || !std::isfinite(e.position.y))
            std::abort();
        last = e.time;
    }
    return 0;
}
