// Feeds the replay reader three times per input: the bytes as a whole file (magic, format and version
// checks), after a header of this game's version (the start and input lines), and after a header that also
// frames a recorded data file of the input's own bytes with the right byte count (the file checks). The
// replay has no checksum to wrap. Whatever the reader accepts must hold only what a recorded run can (finite
// numbers, frames and screens within bounds, known files within their sizes) and come back the same when
// written and read again. Build and run with tools/fuzz.sh.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/Options.h"
#include "app/ReplayFormat.h"
#include "host/ScreenBounds.h"

namespace {

using Kind = host::InputEvent::Kind;

const std::string kHeader = "sharkpack-replay 1\ngame " SHARKPACK_VERSION "\n";

bool same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

bool sameStep(const app::ReplayStep& a, const app::ReplayStep& b) {
    return a.isFrame == b.isFrame && same(a.delta, b.delta) && a.event.kind == b.event.kind && a.event.id == b.event.id &&
           same(a.event.position.x, b.event.position.x) && same(a.event.position.y, b.event.position.y) &&
           same(a.event.value, b.event.value);
}

bool sameReplay(const app::Replay& a, const app::Replay& b) {
    const app::ReplayStart &s = a.start, &t = b.start;
    if (s.gameVersion != t.gameVersion || s.seed != t.seed || s.screen.width != t.screen.width ||
        s.screen.height != t.screen.height || !same(s.screen.dpi, t.screen.dpi) || s.language != t.language ||
        s.skipIntro != t.skipIntro || s.dataFiles != t.dataFiles || a.steps.size() != b.steps.size())
        return false;
    for (size_t i = 0; i < a.steps.size(); ++i)
        if (!sameStep(a.steps[i], b.steps[i])) return false;
    return true;
}

bool recordable(const app::ReplayStart& start) {
    if (!host::screenProblem(start.screen).empty()) return false;
    for (size_t i = 0; i < start.dataFiles.size(); ++i) {
        const auto& [name, bytes] = start.dataFiles[i];
        bool known = false;
        for (const app::RecordedFile& file : app::recordedFiles())
            known = known || (file.name == name && bytes.size() <= file.maxBytes);
        for (size_t k = 0; k < i; ++k) known = known && start.dataFiles[k].first != name;
        if (!known) return false;
    }
    return true;
}

bool recordable(const app::ReplayStep& step) {
    if (step.isFrame) return std::isfinite(step.delta) && step.delta >= 0 && step.delta <= app::kMaxFrameStep;
    const host::InputEvent& e = step.event;
    const bool finite = std::isfinite(e.position.x) && std::isfinite(e.position.y) && std::isfinite(e.value);
    switch (e.kind) {
    case Kind::KeyDown:
    case Kind::KeyUp: return e.id >= 0 && e.id < static_cast<int>(host::Key::Count);
    case Kind::AxisMoved: return finite && e.id >= 0 && e.id < static_cast<int>(host::Axis::Count);
    case Kind::Screen:
        return host::screenProblem({e.id, static_cast<int>(e.position.x), e.position.y}).empty() &&
               e.position.x == std::trunc(e.position.x);
    default: return finite;
    }
}

void check(const std::string& text) {
    const app::ReplayLoad load = app::parseReplay(text, "fuzz");
    if (!load.error.empty()) return;
    const app::Replay& replay = load.replay;
    if (!recordable(replay.start)) std::abort();
    std::string written = app::formatStart(replay.start);
    for (const app::ReplayStep& step : replay.steps) {
        if (!recordable(step)) std::abort();
        written += app::formatStep(step);
    }
    written += app::kReplayEnd;
    const app::ReplayLoad again = app::parseReplay(written, "again");
    if (!again.error.empty() || !sameReplay(again.replay, replay)) std::abort();
}

// The header, then one recorded file (chosen by the first byte, its length by the next two) framed with the
// right byte count around the input's own bytes, then the rest of the input.
std::string withDataFile(const uint8_t* data, size_t size) {
    if (size < 3) return kHeader;
    const auto files = app::recordedFiles();
    const app::RecordedFile& file = files[data[0] % files.size()];
    const size_t length = std::min<size_t>((size_t{data[1]} << 8 | data[2]), size - 3);
    const std::string bytes(reinterpret_cast<const char*>(data + 3), length);
    const std::string rest(reinterpret_cast<const char*>(data + 3 + length), size - 3 - length);
    return kHeader + "file " + std::to_string(length) + " " + std::string(file.name) + "\n" + bytes + "\n" + rest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    check(text);
    check(kHeader + text);
    check(withDataFile(data, size));
    return 0;
}
