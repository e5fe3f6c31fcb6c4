/*
 * Writes a run to a replay file while it happens, and plays a parsed replay back into a host. The
 * recorder writes the start in its constructor, then a line for each outside event and each frame,
 * and the end line in its destructor. The player walks the parsed steps and turns the events back
 * into host calls through apply(). Two helpers carry the data files: one collects them from a
 * folder, the other writes them into one.
 */
#include "app/Replay.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "host/Host.h"
#include "persistence/AtomicFile.h"

namespace app {

namespace {

using Kind = host::InputEvent::Kind;

// One recorded file of `folder`, or nothing when it is not there; throws when it cannot be recorded.
std::optional<std::string> recordFile(const std::string& folder, const RecordedFile& file) {
    const std::string path = folder + "/" + std::string(file.name);
    const auto refuse = [&](const std::string& why) {
        return std::runtime_error("cannot record " + path + " for the replay: " + why);
    };
    // symlink_status does not follow links, so a symbolic link is refused below as not a regular
    // file. The not_found test comes before the error test because a missing file may set `error`
    // as well.
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::symlink_status(path, error).type();
    if (type == std::filesystem::file_type::not_found) return std::nullopt;
    if (error) throw refuse(error.message());
    if (type != std::filesystem::file_type::regular) throw refuse("it is not a regular file");
    // The size first, so that an oversized file is refused without being read.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) throw refuse(error.message());
    if (size > file.maxBytes)
        throw refuse("it holds " + std::to_string(size) + " bytes, more than the " + std::to_string(file.maxBytes) +
                     " a replay records of it");
    const std::optional<std::vector<uint8_t>> bytes = sharkpack::readWholeFile(path, file.maxBytes);
    if (!bytes) throw refuse("it cannot be read");
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace

ReplayRecorder::ReplayRecorder(const std::string& path, const ReplayStart& start, const host::Host& host)
    : out_(path, std::ios::binary | std::ios::trunc), host_(host) {
    if (!out_) throw std::runtime_error("cannot write the replay " + path);
    out_ << formatStart(start);
    // Flushed at once, so a run that dies before its first frame still leaves a complete header.
    out_.flush();
}

ReplayRecorder::~ReplayRecorder() { out_ << kReplayEnd; }

void ReplayRecorder::onInput(const host::InputEvent& event) {
    // Not flushed here: frame() pushes these lines out together with its own, before the host
    // steps that frame.
    if (!host_.inFrame()) out_ << formatStep({false, 0, event});
}

void ReplayRecorder::frame(float delta) {
    // Flushed every frame: a run that crashes leaves a replay of everything up to the crash.
    out_ << formatStep({true, delta, {}});
    out_.flush();
}

bool ReplayPlayer::deliverNextFrame(host::Host& host, float& delta) {
    const std::vector<ReplayStep>& steps = replay_.steps;
    for (; next_ < steps.size(); ++next_) {
        if (steps[next_].isFrame) {
            // next_ moves past the frame before the return, so the next call starts with the
            // events after it. With the steps down, frame, up, the first call applies "down" and
            // returns true; the second applies "up" and returns false, leaving `delta` alone.
            delta = steps[next_++].delta;
            return true;
        }
        apply(host, steps[next_].event);
    }
    return false;
}

// The casts of e.id are unchecked; in a parsed replay the id is an index into the key or axis
// names, hence in range.
void apply(host::Host& host, const host::InputEvent& e) {
    host::Input& input = host.input();
    switch (e.kind) {
    case Kind::PointerDown: input.pointerDown(e.id, e.position); break;
    case Kind::PointerMove: input.pointerMove(e.id, e.position); break;
    case Kind::PointerUp: input.pointerUp(e.id, e.position); break;
    case Kind::PointerCancel: input.pointerCancel(e.id); break;
    case Kind::Back: input.pressBack(); break;
    case Kind::KeyDown: input.keyDown(static_cast<host::Key>(e.id)); break;
    case Kind::KeyUp: input.keyUp(static_cast<host::Key>(e.id)); break;
    case Kind::AxisMoved: input.moveAxis(static_cast<host::Axis>(e.id), e.value); break;
    case Kind::Focus: host.setFocus(e.value != 0); break;
    case Kind::Pause: host.setPaused(e.value != 0); break;
    case Kind::Quit: host.quit(); break;
    // A screen event packs width, height and dpi into id, position.x and position.y. The cast
    // loses nothing in a parsed replay, where only whole heights are accepted.
    case Kind::Screen: host.setScreen({e.id, static_cast<int>(e.position.x), e.position.y}); break;
    }
}

DataFiles recordDataFiles(const std::string& folder) {
    DataFiles files;
    for (const RecordedFile& file : recordedFiles())
        if (std::optional<std::string> bytes = recordFile(folder, file)) files.emplace_back(file.name, std::move(*bytes));
    return files;
}

bool writeDataFiles(const std::string& folder, const DataFiles& files) {
    for (const auto& [name, bytes] : files) {
        std::ofstream out(std::filesystem::path(folder) / name, std::ios::binary | std::ios::trunc);
        out << bytes;
        // The flush brings out write errors still hidden in the buffer, and a failed open is
        // caught here too. Files written before the failure stay in the folder.
        if (!out.flush()) return false;
    }
    return true;
}

}  // namespace app
