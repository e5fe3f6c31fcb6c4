// Feeds arbitrary argument lists (the input split at NUL bytes) to the command-line parser. It must never
// crash, and whatever it accepts must be usable as given: a screen the game plays on, positive finite clocks
// and limits, a replay that keeps off the data folder. Build and run with tools/fuzz.sh.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Options.h"
#include "host/ScreenBounds.h"

namespace {

bool usable(const app::Options& o) {
    const bool window = host::screenProblem({o.windowWidth, o.windowHeight, o.dpi.value_or(160)}).empty();
    const bool step = std::isfinite(o.frameStep) && o.frameStep > 0 && o.frameStep <= 1;
    const bool seconds = !o.seconds || (std::isfinite(*o.seconds) && *o.seconds > 0);
    const bool frames = !o.frames || *o.frames > 0;
    const bool replay = o.replayPath.empty() || o.dataDir.empty();
    const bool games = !o.games || *o.games > 0;
    return window && step && seconds && frames && replay && games && o.monkeyEvents > 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    const app::ParseResult parsed = app::parseOptions(args);
    if (parsed.error.empty() && !usable(parsed.options)) std::abort();
    (void)app::usage();
    return 0;
}
