/*
 * Turns a recorded run into text and that text back into a replay. formatStart writes the header
 * with the data files inside it, and formatStep writes one line for each step. parseReplay goes
 * the other way: it checks the first line, lets parseStart read up to "input", then hands the
 * remaining lines to parseStep until "end" or the end of the text. One Reader carries the position
 * and line number through all of this. The helpers report a problem as a message, and the first
 * one ends the parse. The name tables serve both directions, so changing one changes the file
 * format.
 */
#include "app/ReplayFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>
#include <sstream>

#include "app/InputText.h"
#include "app/Options.h"
#include "app/ParseNumber.h"
#include "host/ScreenBounds.h"
#include "persistence/SaveCodec.h"
#include "services/FileAnalyticsClients.h"
#include "services/LocalGameService.h"

namespace app {

namespace {

using Kind = host::InputEvent::Kind;

constexpr const char* kMagic = "sharkpack-replay";
// Days of play at 60 frames a second; a bigger file is not a recording (or is /dev/zero).
constexpr std::size_t kMaxReplayBytes = std::size_t{1} << 30;

// The save's previous generation too: which of the two a start loads depends on it.
constexpr std::array<RecordedFile, 5> kRecordedFiles = {{
    {"gameData.gd", sharkpack::kSaveMaxFileBytes},
    {"gameData.gd.prev", sharkpack::kSaveMaxFileBytes},
    {sharkpack::LocalGameServiceClient::kFileName, sharkpack::LocalGameServiceClient::kMaxFileBytes},
    {sharkpack::kAnalyticsEventsFile, sharkpack::RotatingLogFile::kDefaultMaxBytes},
    {sharkpack::kAnalyticsHitsFile, sharkpack::RotatingLogFile::kDefaultMaxBytes},
}};

// Event names in the file, by Kind.
constexpr std::array<const char*, 12> kKindNames = {"down", "move", "up",    "cancel", "back",  "key-down",
                                                    "key-up", "axis", "focus", "pause",  "quit", "screen"};
// A name's position is its enum value: formatEvent indexes with the id, and the parser stores the
// found index as the id. A key added to the enum needs its name at the same position, because the
// array grows with Count and an unfilled slot is a null pointer.
constexpr std::array<const char*, static_cast<size_t>(host::Key::Count)> kKeyNames = {
    "left", "right", "a", "d", "shift", "space", "enter", "escape", "pad-a", "pad-start"};
constexpr std::array<const char*, static_cast<size_t>(host::Axis::Count)> kAxisNames = {"left-x", "left-y"};

// Floats as hexadecimal, so a replay gets back the very bits that were recorded.
std::string exact(float value) {
    // Widening a float to double is exact, so no bits are lost on the way to "%a". A frame of 1/60
    // second typically becomes 0x1.111112p-6.
    char text[48];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
    return text;
}

// The position of `name` in the table, which callers use as the enum value: "key-up" in kKindNames
// gives 6.
template <size_t N>
std::optional<int> indexOf(const std::array<const char*, N>& names, const std::string& name) {
    const auto it = std::find_if(names.begin(), names.end(), [&](const char* n) { return name == n; });
    if (it == names.end()) return std::nullopt;
    return static_cast<int>(it - names.begin());
}

// Only an exact match counts, so the names that a parsed replay passes on to writeDataFiles come
// from this table. The pointer refers to a constant table and stays valid.
const RecordedFile* recordedFile(std::string_view name) {
    const auto it = std::find_if(kRecordedFiles.begin(), kRecordedFiles.end(),
                                 [name](const RecordedFile& file) { return file.name == name; });
    return it == kRecordedFiles.end() ? nullptr : &*it;
}

// The words must match what parseEventArgs expects for the same kind, in number and order. A
// pointer pressed with id 0 at (270, 480) typically becomes "down 0 0x1.0ep+8 0x1.ep+8". Key and
// axis ids index the name tables unchecked, so they must be below Count.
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

// A screen event carries its height as a float: a whole number of pixels within the bounds.
bool isPlayableScreen(const host::InputEvent& e) {
    const float height = e.position.x;
    // The range test has to come before the cast, since converting a float that does not fit an
    // int is undefined. After it, the event meets the same screenProblem check as the header's
    // screen line.
    return height >= 0 && height <= static_cast<float>(host::kMaxScreenSide) && height == std::trunc(height) &&
           host::screenProblem({e.id, static_cast<int>(height), e.position.y}).empty();
}

// The arguments after an event's name; false when they do not fit it.
bool parseEventArgs(Kind kind, const std::vector<std::string>& args, host::InputEvent& e) {
    // The count is tested first in each case, so args is not indexed past its end. On failure `e`
    // may be partly filled; parseStep then returns an error and the step is dropped.
    const auto count = [&](size_t n) { return args.size() == n; };
    switch (kind) {
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp:
        return count(3) && parseNumber(args[0], e.id) && parseNumber(args[1], e.position.x) &&
               parseNumber(args[2], e.position.y);
    case Kind::Screen:
        return count(3) && parseNumber(args[0], e.id) && parseNumber(args[1], e.position.x) &&
               parseNumber(args[2], e.position.y) && isPlayableScreen(e);
    case Kind::PointerCancel: return count(1) && parseNumber(args[0], e.id);
    case Kind::KeyDown:
    case Kind::KeyUp: {
        const auto key = count(1) ? indexOf(kKeyNames, args[0]) : std::nullopt;
        // The comma expression stores the index and yields true, so that index 0 ("left") does not
        // count as failure. "key-down a" sets e.id to 2.
        return key && (e.id = *key, true);
    }
    case Kind::AxisMoved: {
        const auto axis = count(2) ? indexOf(kAxisNames, args[0]) : std::nullopt;
        return axis && (e.id = *axis, true) && parseNumber(args[1], e.value);
    }
    case Kind::Focus:
    // The comma makes "0" succeed as well: the value becomes 0 and the result is still true.
    case Kind::Pause: return count(1) && (args[0] == "0" || args[0] == "1") && (e.value = args[0] == "1", true);
    case Kind::Back:
    case Kind::Quit: return count(0);
    }
    return false;
}

// Splits on runs of white space, so a carriage return at the end of a line disappears. A blank
// line gives no words, and callers must test for that before they use w[0].
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// Reads the file line by line, data files by their byte count.
class Reader {
public:
    // Keeps references only: both strings must outlive the Reader.
    Reader(const std::string& text, const std::string& source) : text_(text), source_(source) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    std::string line() {
        // A last line without a newline runs to the end of the text. pos_ then stands one past the
        // size, which is why atEnd() compares with >=.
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
        // Keeps later messages on the right line: the block "a\nb" fills two lines, one newline
        // inside it plus the one that closes it.
        lineNumber_ += static_cast<int>(std::count(out.begin(), out.end(), '\n')) + 1;
        return true;
    }
    // Names the line read last, counting from 1. A failed bytes() moves nothing, so "is cut short"
    // points at the "file" line itself.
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
    return source + ": a replay of sharkpack " + (game.empty() ? "(unknown)" : excerpt(game)) + " in replay format " +
           std::to_string(format) + "; this is sharkpack " SHARKPACK_VERSION ", which plays replay format " +
           std::to_string(kReplayFormat) + " from its own version only";
}

// The game version a replay of any format names, if it can be found.
std::string recordedVersion(const std::string& text) {
    // The leading newline makes "game " match only at the start of a line, and 6 is the length of
    // the whole pattern. If no newline follows, substr stops at the end of the text.
    const size_t at = text.find("\ngame ");
    if (at == std::string::npos) return "";
    const size_t from = at + 6;
    return text.substr(from, text.find('\n', from) - from);
}

// A "file SIZE NAME" line and the bytes after it, into `files`; an error message or empty.
std::string parseFile(Reader& in, const std::vector<std::string>& w, DataFiles& files) {
    // The caller must pass at least three words. A line with more than three is refused below, as
    // no recorded name contains a space.
    const std::string& name = w[2];
    const RecordedFile* recorded = w.size() == 3 ? recordedFile(name) : nullptr;
    if (!recorded) return in.error("file '" + excerpt(name) + "' is not one a replay records");
    if (std::any_of(files.begin(), files.end(), [&name](const auto& file) { return file.first == name; }))
        return in.error("file " + name + " is there twice");
    uint64_t size = 0;
    // Zero is within the range: an empty file is recorded as such, while a missing one has no line
    // at all.
    if (!parseNumber(w[1], size) || size > recorded->maxBytes)
        return in.error("file " + name + " has a size '" + excerpt(w[1]) + "', not 0 to " +
                        std::to_string(recorded->maxBytes) + " bytes");
    std::string bytes;
    if (!in.bytes(size, bytes)) return in.error("file " + name + " is cut short");
    files.emplace_back(name, std::move(bytes));
    return "";
}

// The header after the format line, up to "input"; an error message or empty.
std::string parseStart(Reader& in, ReplayStart& start, int format, const std::string& source) {
    // A new ReplayStart already holds this build's version. Without the clear, a replay lacking a
    // "game" line would pass the test at "input".
    start.gameVersion.clear();
    // The lines may come in any order, and a repeated one replaces the earlier value, except for
    // files, which may appear once.
    while (!in.atEnd()) {
        const std::string line = in.line();
        const std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        if (w[0] == "game" && w.size() == 2) {
            start.gameVersion = w[1];
            // Tested as soon as the line is read, so a replay from another game version gets the
            // version message rather than a complaint about some later line.
            if (format != kReplayFormat || start.gameVersion != SHARKPACK_VERSION)
                return versionError(source, format, start.gameVersion);
        } else if (w[0] == "seed" && w.size() == 2) {
            if (!parseNumber(w[1], start.seed)) return in.error("bad seed '" + excerpt(w[1]) + "'");
        } else if (w[0] == "screen" && w.size() == 4) {
            host::ScreenInfo& s = start.screen;
            if (!parseNumber(w[1], s.width) || !parseNumber(w[2], s.height) || !parseNumber(w[3], s.dpi))
                return in.error("bad screen '" + excerpt(line) + "'");
            if (const std::string problem = host::screenProblem(s); !problem.empty())
                return in.error("screen '" + excerpt(line) + "': " + problem);
        } else if (w[0] == "language") {
            // formatStart writes an empty language as the bare word, which splits into one word
            // and reads back as empty here.
            start.language = w.size() == 2 ? w[1] : "";
        } else if (w[0] == "skip-intro" && w.size() == 2) {
            start.skipIntro = w[1] == "1";
        } else if (w[0] == "file" && w.size() >= 3) {
            if (std::string problem = parseFile(in, w, start.dataFiles); !problem.empty()) return problem;
        } else if (w[0] == "input" && w.size() == 1) {
            return start.gameVersion.empty() ? versionError(source, format, "") : "";
        } else {
            return in.error("unknown line '" + excerpt(line) + "'");
        }
    }
    return in.error("no input section");
}

// One line of the input section; an error message or empty.
std::string parseStep(Reader& in, const std::string& line, const std::vector<std::string>& w, ReplayStep& step) {
    if (w[0] == "frame") {
        step.isFrame = true;
        // Both ends are allowed: a frame may last from 0 up to and including kMaxFrameStep, which
        // is 1 second.
        if (w.size() != 2 || !parseNumber(w[1], step.delta) || step.delta < 0 || step.delta > kMaxFrameStep)
            return in.error("bad frame '" + excerpt(line) + "'");
        return "";
    }
    const std::optional<int> kind = indexOf(kKindNames, w[0]);
    // value_or(0) only keeps the cast defined for an unknown name. The !kind test then refuses the
    // line before its arguments are looked at.
    step.event.kind = static_cast<Kind>(kind.value_or(0));
    if (!kind || !parseEventArgs(step.event.kind, {w.begin() + 1, w.end()}, step.event))
        return in.error("bad input '" + excerpt(line) + "'");
    return "";
}

}  // namespace

std::span<const RecordedFile> recordedFiles() { return kRecordedFiles; }

std::string formatStart(const ReplayStart& start) {
    std::string text = std::string(kMagic) + " " + std::to_string(kReplayFormat) + "\n" +  //
                       "game " + start.gameVersion + "\n" +                                   //
                       "seed " + std::to_string(start.seed) + "\n" +                          //
                       "screen " + std::to_string(start.screen.width) + " " + std::to_string(start.screen.height) +
                       " " + exact(start.screen.dpi) + "\n" +  //
                       "language " + start.language + "\n" +   //
                       "skip-intro " + (start.skipIntro ? "1" : "0") + "\n";
    // The size comes first and the bytes follow unescaped, so a file may itself contain newlines
    // or a line reading "input". The newline after the bytes is not part of the size: a
    // gameData.gd holding "ab" becomes "file 2 gameData.gd", then "ab" on its own line.
    for (const auto& [name, bytes] : start.dataFiles)
        text += "file " + std::to_string(bytes.size()) + " " + name + "\n" + bytes + "\n";
    return text + "input\n";
}

std::string formatStep(const ReplayStep& step) {
    return (step.isFrame ? "frame " + exact(step.delta) : formatEvent(step.event)) + "\n";
}

ReplayLoad parseReplay(const std::string& text, const std::string& source) {
    ReplayLoad result;
    Reader in(text, source);
    const std::vector<std::string> first = words(in.line());
    int format = 0;
    // An empty text gives no words and is refused here too.
    if (first.size() != 2 || first[0] != kMagic || !parseNumber(first[1], format)) {
        result.error = source + ": not a sharkpack replay";
        return result;
    }
    // Decided before the header is parsed, since another format may have lines that parseStart
    // does not know. The game version for the message is therefore searched for in the raw text.
    if (format != kReplayFormat) {
        result.error = versionError(source, format, recordedVersion(text));
        return result;
    }
    // Here and in the loop the message is assigned and tested in one step. After an error
    // result.replay keeps what was read so far, so callers must look at `error` before using it.
    if (result.error = parseStart(in, result.replay.start, format, source); !result.error.empty()) return result;
    while (!in.atEnd()) {
        const std::string line = in.line();
        const std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        // Whatever follows "end" is ignored.
        if (w[0] == "end" && w.size() == 1) return result;
        ReplayStep step;
        if (result.error = parseStep(in, line, w, step); !result.error.empty()) return result;
        result.replay.steps.push_back(step);
    }
    return result;  // no "end": the recorded run stopped short (a crash); it plays up to there
}

ReplayLoad loadReplay(const std::string& path) {
    const InputFile file = readInputFile(path, "the replay", kMaxReplayBytes);
    if (!file.text) return {{}, file.error};
    // The path doubles as the source name that starts each error message.
    return parseReplay(*file.text, path);
}

}  // namespace app
