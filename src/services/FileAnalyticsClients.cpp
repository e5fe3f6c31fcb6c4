/*
 * Writes analytics as JSON lines, events and hits each to their own file. The clients build just
 * the inner key:value text of a record; TimedLines adds the braces and the time and hands the
 * finished line to a RotatingLogFile, created with the size limit from the options.
 */
#include "services/FileAnalyticsClients.h"

#include <utility>

#include "core/Json.h"

namespace sharkpack {

namespace {

// Gives each value its JSON form: integers and booleans stay bare, so 12 and true keep their
// types, and texts are quoted.
struct ParamText {
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(const std::string& value) const { return json::quoted(value); }
};

std::string paramsObject(const AnalyticsParams& params) {
    std::string out = "{";
    for (const auto& [key, value] : params) {
        // Size 1 means just the opening brace, so the first pair gets no comma, and empty params
        // give {}.
        if (out.size() > 1) out += ',';
        out += json::quoted(key) + ':' + std::visit(ParamText{}, value);
    }
    return out + '}';
}

// A JSON-lines file in the data folder with the time of each line.
class TimedLines {
public:
    TimedLines(const AnalyticsFileOptions& options, std::string_view fileName)
        : file_(options.dataDir + '/' + std::string(fileName), options.maxBytes), clock_(options.clock) {}

    // `fields` follow the time inside the object: `"key":value` pairs joined by commas.
    void append(const std::string& fields) {
        // The fields text must not be empty, or the comma after the time would be left dangling.
        file_.append("{\"time\":" + json::quoted(isoUtc(clock_())) + ',' + fields + '}');
    }

private:
    RotatingLogFile file_;
    WallClock clock_;
};

class FileEventClient : public EventAnalyticsClient {
public:
    explicit FileEventClient(const AnalyticsFileOptions& options) : lines_(options, kAnalyticsEventsFile) {}

    void logCustomEvent(const std::string& name, const AnalyticsParams& params) override {
        lines_.append("\"event\":" + json::quoted(name) + ",\"params\":" + paramsObject(params));
    }

private:
    TimedLines lines_;
};

class FileHitClient : public HitAnalyticsClient {
public:
    explicit FileHitClient(const AnalyticsFileOptions& options) : lines_(options, kAnalyticsHitsFile) {}

    void sendHit(const EventHit& hit) override {
        // An absent label or value is written as null, so each hit line has the same five keys.
        lines_.append("\"category\":" + json::quoted(hit.category) + ",\"action\":" + json::quoted(hit.action) +
                      ",\"label\":" + (hit.label ? json::quoted(*hit.label) : "null") +
                      ",\"value\":" + (hit.value ? std::to_string(*hit.value) : "null"));
    }

private:
    TimedLines lines_;
};

}  // namespace

std::unique_ptr<EventAnalyticsClient> makeFileEventClient(const AnalyticsFileOptions& options) {
    return std::make_unique<FileEventClient>(options);
}

std::unique_ptr<HitAnalyticsClient> makeFileHitClient(const AnalyticsFileOptions& options) {
    return std::make_unique<FileHitClient>(options);
}

}  // namespace sharkpack
