/*
 * Turns analytics events and hits into lines of one text log. The two client classes convert their
 * input into a list of typed fields, and AnalyticsLog::append puts the time, client tag and event
 * name in front and writes the line. Both clients hold the log by shared pointer, so it outlives
 * whichever goes first, and a write failure reported through one stays quiet for the other.
 */
#include "services/AnalyticsLog.h"

#include <ctime>
#include <fstream>

#include "host/Host.h"
#include "host/Platform.h"

namespace sharkpack {

namespace {

// Whole seconds in UTC, such as 2024-05-01T09:30:00Z: 20 characters, well inside the 32-byte
// buffer. strftime returns 0 when the text does not fit, which gives an empty string here.
std::string utcTimestamp(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[32];
    const size_t length = std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return std::string(buffer, length);
}

// Quoted, with the escapes that keep one event on one line.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // The backslash is escaped as well as the quote, so that a text ending in one cannot hide
        // the closing quote.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out + '"';
}

struct FieldText {
    std::string operator()(int64_t value) const { return std::to_string(value); }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(const std::string& value) const { return quoted(value); }
};

struct ToFieldValue {
    AnalyticsLog::FieldValue operator()(int value) const { return int64_t{value}; }
    AnalyticsLog::FieldValue operator()(bool value) const { return value; }
    AnalyticsLog::FieldValue operator()(const std::string& value) const { return value; }
};

class LoggedEventClient : public EventAnalyticsClient {
public:
    explicit LoggedEventClient(std::shared_ptr<AnalyticsLog> log) : log_(std::move(log)) {}

    void logCustomEvent(const std::string& name, const AnalyticsParams& params) override {
        std::vector<AnalyticsLog::Field> fields;
        // The map iterates in key order, so newBest comes before score whatever order the caller
        // added them in.
        for (const auto& [key, value] : params) {
            fields.emplace_back(key, std::visit(ToFieldValue{}, value));
        }
        log_->append("events", name, fields);
    }

private:
    std::shared_ptr<AnalyticsLog> log_;
};

class LoggedHitClient : public HitAnalyticsClient {
public:
    explicit LoggedHitClient(std::shared_ptr<AnalyticsLog> log) : log_(std::move(log)) {}

    void sendHit(const EventHit& hit) override {
        std::vector<AnalyticsLog::Field> fields{{"category", hit.category}};
        if (hit.label) fields.emplace_back("label", *hit.label);
        if (hit.value) fields.emplace_back("value", *hit.value);
        log_->append("hits", hit.action, fields);
    }

private:
    std::shared_ptr<AnalyticsLog> log_;
};

}  // namespace

AnalyticsLog::AnalyticsLog(std::string filePath, Clock clock)
    : filePath_(std::move(filePath)), clock_(std::move(clock)) {}

std::shared_ptr<AnalyticsLog> AnalyticsLog::inDataFolder() {
    // A weak pointer does not keep the log alive, so it goes when its last owner does. A changed
    // data folder gets a fresh log, with failureReported_ unset again, while older clients keep
    // theirs.
    static std::weak_ptr<AnalyticsLog> shared;
    const std::string path = host::Host::current().platform().dataDir() + "/analytics.log";
    std::shared_ptr<AnalyticsLog> log = shared.lock();
    if (!log || log->filePath() != path) {
        log = std::make_shared<AnalyticsLog>(path);
        shared = log;
    }
    return log;
}

void AnalyticsLog::append(const std::string& client, const std::string& event, const std::vector<Field>& fields) {
    std::string line = utcTimestamp(clock_()) + ' ' + client + ' ' + quoted(event);
    for (const auto& [key, value] : fields) line += ' ' + key + '=' + std::visit(FieldText{}, value);
    std::ofstream out(filePath_, std::ios::app);
    out << line << '\n';
    // Flushing pushes the buffered text out now, so the test below sees a failed write as well as
    // a failed open.
    out.flush();
    if (out || failureReported_) return;
    failureReported_ = true;
    host::debuglog::write("analytics log not written: " + filePath_);
}

std::unique_ptr<EventAnalyticsClient> makeLoggedEventClient(std::shared_ptr<AnalyticsLog> log) {
    return std::make_unique<LoggedEventClient>(std::move(log));
}

std::unique_ptr<HitAnalyticsClient> makeLoggedHitClient(std::shared_ptr<AnalyticsLog> log) {
    return std::make_unique<LoggedHitClient>(std::move(log));
}

}  // namespace sharkpack
