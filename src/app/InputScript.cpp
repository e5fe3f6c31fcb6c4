/*
 * Turns the text of an input script into a list of timed events, or into one error that names the
 * line. loadScript() reads the file and hands its text to parseScript(), which strips comments,
 * splits each line into words and lets parseLine() check them against a table of event shapes.
 * Parsing stops at the first bad line.
 */
#include "app/InputScript.h"

#include <cmath>
#include <map>
#include <sstream>

#include "app/InputText.h"
#include "app/ParseNumber.h"

namespace app {

namespace {

struct EventShape {
    ScriptEvent::Kind kind;
    bool takesPosition;
};

// Maps an event's word to its kind and to whether X and Y follow it. A new event needs an entry
// here and its word in parseLine()'s list of expected ones.
const std::map<std::string, EventShape>& eventShapes() {
    using K = ScriptEvent::Kind;
    static const std::map<std::string, EventShape> shapes = {
        {"down", {K::Down, true}},         {"move", {K::Move, true}},     {"up", {K::Up, true}},
        {"back", {K::Back, false}},        {"focus-lost", {K::FocusLost, false}},
        {"focus-gained", {K::FocusGained, false}}, {"pause", {K::Pause, false}},
        {"resume", {K::Resume, false}},    {"quit", {K::Quit, false}},    {"kill", {K::Kill, false}},
    };
    return shapes;
}

// Far beyond any script written by hand or by a tool; a bigger file is a mistake (or /dev/zero).
constexpr std::size_t kMaxScriptBytes = 64 * 1024 * 1024;

// Parses one non-empty line; returns an error message or empty.
std::string parseLine(const std::vector<std::string>& words, ScriptEvent& event) {
    // words[0] exists because parseScript() skips lines without words.
    if (!parseNumber(words[0], event.time) || event.time < 0)
        return "time '" + excerpt(words[0]) + "' is not a number of seconds >= 0";
    if (words.size() < 2) return "missing event after the time";
    const auto shape = eventShapes().find(words[1]);
    if (shape == eventShapes().end())
        return "unknown event '" + excerpt(words[1]) +
               "' (expected down, move, up, back, focus-lost, focus-gained, pause, resume, quit or kill)";
    event.kind = shape->second.kind;
    // The count includes the time and the event word: "1.5 down 200 300" has four words, "2 back"
    // has two.
    const size_t expected = shape->second.takesPosition ? 4 : 2;
    if (words.size() != expected)
        return "'" + words[1] + "' takes " + (shape->second.takesPosition ? "two numbers X Y" : "no arguments");
    if (!shape->second.takesPosition) return {};
    double x, y;
    if (!parseNumber(words[2], x) || !parseNumber(words[3], y)) return "X and Y must be numbers of pixels";
    event.position = {static_cast<float>(x), static_cast<float>(y)};
    // Finite as a double can still overflow the float a position is held in.
    if (!std::isfinite(event.position.x) || !std::isfinite(event.position.y)) return "X and Y are out of range";
    return {};
}

}  // namespace

ScriptParse parseScript(const std::string& text, const std::string& source) {
    ScriptParse result;
    std::istringstream in(text);
    std::string raw;
    for (int lineNo = 1; std::getline(in, raw); ++lineNo) {
        // Without a '#', find() gives npos and substr() keeps the whole line.
        const std::string content = raw.substr(0, raw.find('#'));
        std::istringstream words(content);
        std::vector<std::string> parts;
        for (std::string w; words >> w;) parts.push_back(w);
        // Blank and comment-only lines are skipped but still counted, so lineNo matches what an
        // editor shows.
        if (parts.empty()) continue;
        ScriptEvent event;
        event.line = lineNo;
        std::string problem = parseLine(parts, event);
        // Equal times pass, so several events can share one moment and keep their order in the
        // file.
        if (problem.empty() && !result.events.empty() && event.time < result.events.back().time)
            problem = "time goes backwards (the line before is at " + std::to_string(result.events.back().time) + " s)";
        if (!problem.empty()) {
            // A failed parse returns no events, so a caller can't play the part before the error.
            result.events.clear();
            result.error = source + " line " + std::to_string(lineNo) + ": " + problem + ": \"" + excerpt(raw) + "\"";
            return result;
        }
        result.events.push_back(event);
    }
    return result;
}

ScriptParse loadScript(const std::string& path) {
    const InputFile file = readInputFile(path, "script", kMaxScriptBytes);
    // Only a missing text is an error; an empty file parses to a script of no events.
    if (!file.text) return {{}, file.error};
    return parseScript(*file.text, path);
}

}  // namespace app
