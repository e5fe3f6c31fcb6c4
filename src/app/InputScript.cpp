#include "app/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace app {

namespace {

struct EventShape {
    ScriptEvent::Kind kind;
    bool takesPosition;
};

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

bool parseFinite(const std::string& word, double& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Parses one non-empty line; returns an error message or empty.
std::string parseLine(const std::vector<std::string>& words, ScriptEvent& event) {
    if (!parseFinite(words[0], event.time) || event.time < 0)
        return "time '" + words[0] + "' is not a number of seconds >= 0";
    if (words.size() < 2) return "missing event after the time";
    const auto shape = eventShapes().find(words[1]);
    if (shape == eventShapes().end())
        return "unknown event '" + words[1] +
               "' (expected down, move, up, back, focus-lost, focus-gained, pause, resume, quit or kill)";
    event.kind = shape->second.kind;
    const size_t expected = shape->second.takesPosition ? 4 : 2;
    if (words.size() != expected)
        return "'" + words[1] + "' takes " + (shape->second.takesPosition ? "two numbers X Y" : "no arguments");
    if (!shape->second.takesPosition) return {};
    double x, y;
    if (!parseFinite(words[2], x) || !parseFinite(words[3], y)) return "X and Y must be numbers of pixels";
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
        const std::string content = raw.substr(0, raw.find('#'));
        std::istringstream words(content);
        std::vector<std::string> parts;
        for (std::string w; words >> w;) parts.push_back(w);
        if (parts.empty()) continue;
        ScriptEvent event;
        event.line = lineNo;
        std::string problem = parseLine(parts, event);
        if (problem.empty() && !result.events.empty() && event.time < result.events.back().time)
            problem = "time goes backwards (the line before is at " + std::to_string(result.events.back().time) + " s)";
        if (!problem.empty()) {
            result.events.clear();
            result.error = source + " line " + std::to_string(lineNo) + ": " + problem + ": \"" + raw + "\"";
            return result;
        }
        result.events.push_back(event);
    }
    return result;
}

ScriptParse loadScript(const std::string& path) {
    std::ifstream file(path);
    if (!file) return {{}, "cannot read script " + path};
    std::stringstream text;
    text << file.rdbuf();
    return parseScript(text.str(), path);
}

}  // namespace app
