#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The longest simulated frame a headless run may step, in seconds; a replay's frames are held to it too.
inline constexpr float kMaxFrameStep = 1;

// Everything the command line can set.
struct Options {
    int windowWidth = 540;
    int windowHeight = 960;
    bool headless = false;
    bool skipIntro = false;
    float frameStep = 1.0f / 60.0f;  // simulated seconds per headless frame
    std::optional<double> seconds;   // stop after this much (simulated) real time
    std::optional<long long> frames;
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string language;
    std::optional<float> dpi;
    std::string screenshotPath;
    std::string scriptPath;
    std::string dumpPath;
    std::string recordPath;  // write a replay of this run
    std::string replayPath;  // play a recorded run back instead of taking input
    std::string frameTimesPath;  // write each frame's wall and CPU time here at exit
    bool showHelp = false;
    bool showVersion = false;
    bool verbose = false;  // the whole debug log on stderr, not only the problems
    bool autoplay = false;             // the built-in player plays game after game
    std::optional<int> games;          // autoplay stops after this many games
    std::optional<uint64_t> monkeySeed;  // random input, seeded, instead of a player
    long long monkeyEvents = 20000;    // how many random input events the monkey makes
};

// Parse outcome: the options, or a message naming the offending argument.
struct ParseResult {
    Options options;
    std::string error;  // empty on success
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace app
