#pragma once

#include <fstream>
#include <string>

#include "app/ReplayFormat.h"

namespace host {
class Host;
}

namespace app {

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

// The recorded files (recordedFiles()) found in `folder`, in that order; none when it does not exist. Throws
// std::runtime_error, naming the file, for one that is not a regular file, cannot be read or is larger than a
// replay records: a replay without it would start elsewhere.
DataFiles recordDataFiles(const std::string& folder);
// Writes the files into `folder`; false when one cannot be written.
bool writeDataFiles(const std::string& folder, const DataFiles& files);

}  // namespace app
