#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "host/Input.h"
#include "host/Platform.h"

namespace host {
class Host;
}

namespace app {

// The replay file's own version: a file of another one, or from another game version, is refused.
inline constexpr int kReplayFormat = 1;

// The files of the data folder, by path relative to it, with their bytes.
using DataFiles = std::vector<std::pair<std::string, std::string>>;

// Everything a run starts from besides its input, so that a replay starts from the same.
struct ReplayStart {
    std::string gameVersion = SHARKPACK_VERSION;
    uint64_t seed = 0;
    host::ScreenInfo screen;
    std::string language;
    bool skipIntro = false;
    DataFiles dataFiles;  // the save file and its neighbours as they were before the first frame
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

// Writes the start, then every input call and application event made from outside the game (the window,
// a script, keys, the autoplay or monkey players) and every frame, as they happen. Calls made while the
// host runs a frame come from the game itself, which makes them again in a replay, so they are left out.
class ReplayRecorder : public host::InputListener {
public:
    // Throws std::runtime_error when the file cannot be written.
    ReplayRecorder(const std::string& path, const ReplayStart& start, const host::Host& host);
    ~ReplayRecorder() override;
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    void onInput(const host::InputEvent& event) override;
    // Call just before host.frame(delta).
    void frame(float delta);

private:
    std::ofstream out_;
    const host::Host& host_;
};

struct ReplayLoad {
    Replay replay;
    std::string error;  // empty on success; names the file (and the versions when they differ)
};

ReplayLoad loadReplay(const std::string& path);
ReplayLoad parseReplay(const std::string& text, const std::string& source);

// Feeds a replay to the host frame by frame.
class ReplayPlayer {
public:
    explicit ReplayPlayer(const Replay& replay) : replay_(replay) {}

    // Makes the calls recorded before the next frame and gives that frame's recorded delta; false when no frame
    // is left (the calls after the last one have been made).
    bool deliverNextFrame(host::Host& host, float& delta);

private:
    const Replay& replay_;
    size_t next_ = 0;
};

// Makes the call that a recorded event stands for.
void apply(host::Host& host, const host::InputEvent& event);

// Every regular file under `folder` (none when it does not exist), sorted by path.
DataFiles readDataFiles(const std::string& folder);
// Writes the files into `folder`, creating it; false when one cannot be written.
bool writeDataFiles(const std::string& folder, const DataFiles& files);

}  // namespace app
