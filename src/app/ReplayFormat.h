#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/Input.h"
#include "host/Platform.h"

// The replay file: its records and its text (see docs/desktop.md). Apart from the host's plain types, only the
// standard library: the replay fuzzer builds this file on its own.
namespace app {

// The replay file's own version: a file of another one, or from another game version, is refused.
inline constexpr int kReplayFormat = 1;

// A file of the data folder that a replay starts from, and the most a run of the game leaves in it.
struct RecordedFile {
    std::string_view name;
    std::size_t maxBytes;
};
// The save file, the game service's file and the current analytics logs: what a run reads or appends to.
// Rotated logs and anything else in the folder stay out.
std::span<const RecordedFile> recordedFiles();

// Files of the data folder, by name, with their bytes.
using DataFiles = std::vector<std::pair<std::string, std::string>>;

// Everything a run starts from besides its input, so that a replay starts from the same.
struct ReplayStart {
    std::string gameVersion = SHARKPACK_VERSION;
    uint64_t seed = 0;
    host::ScreenInfo screen;
    std::string language;
    bool skipIntro = false;
    DataFiles dataFiles;  // the recorded files as they were before the first frame
};

// One recorded step: an input call or application event, or a frame with the real seconds it lasted.
struct ReplayStep {
    bool isFrame = false;
    float delta = 0;
    host::InputEvent event;
};

struct Replay {
    ReplayStart start;
    std::vector<ReplayStep> steps;
};

// The text of a replay, in the pieces the recorder writes as they happen: the start up to "input", each
// step as one line, and kReplayEnd.
std::string formatStart(const ReplayStart& start);
std::string formatStep(const ReplayStep& step);
inline constexpr std::string_view kReplayEnd = "end\n";

struct ReplayLoad {
    Replay replay;
    std::string error;  // empty on success; names the file (and the versions when they differ)
};

// A replay comes from anyone: every value is held to what a recorded run can hold (finite numbers, a screen
// the game plays on, the recorded files within their sizes), and anything else is refused with the line.
ReplayLoad parseReplay(const std::string& text, const std::string& source);
ReplayLoad loadReplay(const std::string& path);

}  // namespace app
