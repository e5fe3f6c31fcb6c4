#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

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
    bool showHelp = false;
    bool showVersion = false;
};

// Parse outcome: the options, or a message naming the offending argument.
struct ParseResult {
    Options options;
    std::string error;  // empty on success
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace app
