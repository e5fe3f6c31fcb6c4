#include "app/Replay.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "host/Host.h"

namespace app {

namespace {

// A relative path with no step up: it names a file below whatever folder it is joined to.
bool staysInside(const std::string& path) {
    const std::filesystem::path p(path);
    if (path.empty() || p.is_absolute() || p.has_root_name()) return false;
    return std::none_of(p.begin(), p.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

using Kind = host::InputEvent::Kind;

constexpr const char* kMagic = "sharkpack-replay";

// Event names in the file, by Kind.
constexpr std::array<const char*, 12> kKindNames = {"down", "move", "up",    "cancel", "back",  "key-down",
                                                    "key-up", "axis", "focus", "pause",  "quit", "screen"};
constexpr std::array<const char*, static_cast<size_t>(host::Key::Count)> kKeyNames = {
    "left", "right", "a", "d", "shift", "space", "enter", "pad-a", "pad-start"};
constexpr std::array<const char*, static_cast<size_t>(host::Axis::Count)> kAxisNames = {"left-x", "left-y"};

// Floats as hexadecimal, so a replay gets back the very bits that were recorded.
std::string exact(float value) {
    char text[48];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
    return text;
}

template <size_t N>
std::optional<int> indexOf(const std::array<const char*, N>& names, const std::string& name) {
    const auto it = std::find_if(names.begin(), names.end(), [&](const char* n) { return name == n; });
    if (it == names.end()) return std::nullopt;
    return static_cast<int>(it - names.begin());
}

bool parseFloat(const std::string& text, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

std::string formatEvent(const host::InputEvent& e) {
    std::string line = kKindNames[static_cast<size_t>(e.kind)];
    const auto add = [&](const std::string& word) { line += " " + word; };
    switch (e.kind) {
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp:
        add(std::to_string(e.id));
        add(exact(e.position.x));
        add(exact(e.position.y));
        break;
    case Kind::PointerCancel: add(std::to_string(e.id)); break;
    case Kind::KeyDown:
    case Kind::KeyUp: add(kKeyNames[static_cast<size_t>(e.id)]); break;
    case Kind::AxisMoved:
        add(kAxisNames[static_cast<size_t>(e.id)]);
        add(exact(e.value));
        break;
    case Kind::Focus:
    case Kind::Pause: add(e.value != 0 ? "1" : "0"); break;
    case Kind::Screen:
        add(std::to_string(e.id));
        add(exact(e.position.x));
        add(exact(e.position.y));
        break;
    case Kind::Back:
    case Kind::Quit: break;
    }
    return line;
}

// The arguments after an event's name; false when they do not fit it.
bool parseEventArgs(Kind kind, const std::vector<std::string>& args, host::InputEvent& e) {
    const auto count = [&](size_t n) { return args.size() == n; };
    switch (kind) {
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp:
    case Kind::Screen:
        return count(3) && std::sscanf(args[0].c_str(), "%d", &e.id) == 1 && parseFloat(args[1], e.position.x) &&
               parseFloat(args[2], e.position.y);
    case Kind::PointerCancel: return count(1) && std::sscanf(args[0].c_str(), "%d", &e.id) == 1;
    case Kind::KeyDown:
    case Kind::KeyUp: {
        const auto key = count(1) ? indexOf(kKeyNames, args[0]) : std::nullopt;
        return key && (e.id = *key, true);
    }
    case Kind::AxisMoved: {
        const auto axis = count(2) ? indexOf(kAxisNames, args[0]) : std::nullopt;
        return axis && (e.id = *axis, true) && parseFloat(args[1], e.value);
    }
    case Kind::Focus:
    case Kind::Pause: return count(1) && (args[0] == "0" || args[0] == "1") && (e.value = args[0] == "1", true);
    case Kind::Back:
    case Kind::Quit: return count(0);
    }
    return false;
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// Reads the file line by line, data files by their byte count.
class Reader {
public:
    Reader(const std::string& text, const std::string& source) : text_(text), source_(source) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    std::string line() {
        const size_t end = std::min(text_.find('\n', pos_), text_.size());
        std::string l = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        ++lineNumber_;
        return l;
    }
    bool bytes(size_t count, std::string& out) {
        if (count > text_.size() - pos_ || (pos_ + count < text_.size() && text_[pos_ + count] != '\n')) return false;
        out = text_.substr(pos_, count);
        pos_ += count + 1;
        lineNumber_ += static_cast<int>(std::count(out.begin(), out.end(), '\n')) + 1;
        return true;
    }
    std::string error(const std::string& what) const {
        return source_ + ":" + std::to_string(lineNumber_) + ": " + what;
    }

private:
    const std::string& text_;
    const std::string& source_;
    size_t pos_ = 0;
    int lineNumber_ = 0;
};

std::string versionError(const std::string& source, int format, const std::string& game) {
    return source + ": a replay of sharkpack " + (game.empty() ? "(unknown)" : game) + " in replay format " +
           std::to_string(format) + "; this is sharkpack " SHARKPACK_VERSION ", which plays replay format " +
           std::to_string(kReplayFormat) + " from its own version only";
}

// The game version a replay of any format names, if it can be found.
std::string recordedVersion(const std::string& text) {
    const size_t at = text.find("\ngame ");
    if (at == std::string::npos) return "";
    const size_t from = at + 6;
    return text.substr(from, text.find('\n', from) - from);
}

// The header after the format line, up to "input"; an error message or empty.
std::string parseStart(Reader& in, ReplayStart& start, int format, const std::string& source) {
    start.gameVersion.clear();
    while (!in.atEnd()) {
        const std::string line = in.line();
        const std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        if (w[0] == "game" && w.size() == 2) {
            start.gameVersion = w[1];
            if (format != kReplayFormat || start.gameVersion != SHARKPACK_VERSION)
                return versionError(source, format, start.gameVersion);
        } else if (w[0] == "seed" && w.size() == 2) {
            char* end = nullptr;
            start.seed = std::strtoull(w[1].c_str(), &end, 10);
            if (*end) return in.error("bad seed '" + w[1] + "'");
        } else if (w[0] == "screen" && w.size() == 4) {
            if (std::sscanf(w[1].c_str(), "%d", &start.screen.width) != 1 ||
                std::sscanf(w[2].c_str(), "%d", &start.screen.height) != 1 || !parseFloat(w[3], start.screen.dpi))
                return in.error("bad screen '" + line + "'");
        } else if (w[0] == "language") {
            start.language = w.size() == 2 ? w[1] : "";
        } else if (w[0] == "skip-intro" && w.size() == 2) {
            start.skipIntro = w[1] == "1";
        } else if (w[0] == "file" && w.size() >= 3) {
            const size_t space = line.find(' ', 5);
            const std::string path = line.substr(space + 1);
            // A replay comes from anywhere: its files go into the data folder and nowhere else.
            if (!staysInside(path)) return in.error("file " + path + " would land outside the data folder");
            std::string bytes;
            if (!in.bytes(std::strtoull(w[1].c_str(), nullptr, 10), bytes))
                return in.error("file " + path + " is cut short");
            start.dataFiles.emplace_back(path, std::move(bytes));
        } else if (w[0] == "input" && w.size() == 1) {
            return start.gameVersion.empty() ? versionError(source, format, "") : "";
        } else {
            return in.error("unknown line '" + line + "'");
        }
    }
    return in.error("no input section");
}

}  // namespace

ReplayRecorder::ReplayRecorder(const std::string& path, const ReplayStart& start, const host::Host& host)
    : out_(path, std::ios::binary | std::ios::trunc), host_(host) {
    if (!out_) throw std::runtime_error("cannot write the replay " + path);
    out_ << kMagic << " " << kReplayFormat << "\n"
         << "game " << start.gameVersion << "\n"
         << "seed " << start.seed << "\n"
         << "screen " << start.screen.width << " " << start.screen.height << " " << exact(start.screen.dpi) << "\n"
         << "language " << start.language << "\n"
         << "skip-intro " << (start.skipIntro ? 1 : 0) << "\n";
    for (const auto& [name, bytes] : start.dataFiles)
        out_ << "file " << bytes.size() << " " << name << "\n" << bytes << "\n";
    out_ << "input\n";
    out_.flush();
}

ReplayRecorder::~ReplayRecorder() { out_ << "end\n"; }

void ReplayRecorder::onInput(const host::InputEvent& event) {
    if (!host_.inFrame()) out_ << formatEvent(event) << "\n";
}

void ReplayRecorder::frame(float delta) {
    // Flushed every frame: a run that crashes leaves a replay of everything up to the crash.
    out_ << "frame " << exact(delta) << "\n";
    out_.flush();
}

ReplayLoad parseReplay(const std::string& text, const std::string& source) {
    ReplayLoad result;
    Reader in(text, source);
    const std::vector<std::string> first = words(in.line());
    int format = 0;
    if (first.size() != 2 || first[0] != kMagic || std::sscanf(first[1].c_str(), "%d", &format) != 1) {
        result.error = source + ": not a sharkpack replay";
        return result;
    }
    if (format != kReplayFormat) {
        result.error = versionError(source, format, recordedVersion(text));
        return result;
    }
    if (result.error = parseStart(in, result.replay.start, format, source); !result.error.empty()) return result;
    while (!in.atEnd()) {
        const std::string line = in.line();
        std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        if (w[0] == "end" && w.size() == 1) return result;
        ReplayStep step;
        if (w[0] == "frame") {
            step.isFrame = true;
            if (w.size() != 2 || !parseFloat(w[1], step.delta) || !(step.delta >= 0)) {
                result.error = in.error("bad frame '" + line + "'");
                return result;
            }
        } else {
            const std::optional<int> kind = indexOf(kKindNames, w[0]);
            step.event.kind = static_cast<Kind>(kind.value_or(0));
            if (!kind || !parseEventArgs(step.event.kind, {w.begin() + 1, w.end()}, step.event)) {
                result.error = in.error("bad input '" + line + "'");
                return result;
            }
        }
        result.replay.steps.push_back(step);
    }
    return result;  // no "end": the recorded run stopped short (a crash); it plays up to there
}

ReplayLoad loadReplay(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {{}, "cannot read the replay " + path};
    std::ostringstream text;
    text << in.rdbuf();
    return parseReplay(text.str(), path);
}

bool ReplayPlayer::deliverNextFrame(host::Host& host, float& delta) {
    const std::vector<ReplayStep>& steps = replay_.steps;
    for (; next_ < steps.size(); ++next_) {
        if (steps[next_].isFrame) {
            delta = steps[next_++].delta;
            return true;
        }
        apply(host, steps[next_].event);
    }
    return false;
}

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
    case Kind::Screen: host.setScreen({e.id, static_cast<int>(e.position.x), e.position.y}); break;
    }
}

DataFiles readDataFiles(const std::string& folder) {
    DataFiles files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file()) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files.emplace_back(std::filesystem::relative(it->path(), folder).string(), bytes.str());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool writeDataFiles(const std::string& folder, const DataFiles& files) {
    std::error_code error;
    for (const auto& [name, bytes] : files) {
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        std::filesystem::create_directories(path.parent_path(), error);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out.flush()) return false;
    }
    std::filesystem::create_directories(folder, error);
    return !error;
}

}  // namespace app
