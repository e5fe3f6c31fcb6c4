#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "services/AnalyticsClients.h"

namespace sharkpack {

// The desktop's analytics back end: one line per event appended to a text file,
//   2024-05-01T09:30:00Z events "Round Over" newBest=true score=12
// (UTC time, client, quoted event name, then key=value fields with texts quoted). The time only labels the
// line; nothing in the game reads it. A failed write is dropped, and only the first one reaches the debug log.
class AnalyticsLog {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    using FieldValue = std::variant<int64_t, bool, std::string>;
    using Field = std::pair<std::string, FieldValue>;

    explicit AnalyticsLog(std::string filePath, Clock clock = std::chrono::system_clock::now);

    // The log file "analytics.log" in the current host's data folder, shared by both desktop clients while
    // either is alive.
    static std::shared_ptr<AnalyticsLog> inDataFolder();

    const std::string& filePath() const { return filePath_; }
    void append(const std::string& client, const std::string& event, const std::vector<Field>& fields);

private:
    std::string filePath_;
    Clock clock_;
    bool failureReported_ = false;
};

std::unique_ptr<EventAnalyticsClient> makeLoggedEventClient(std::shared_ptr<AnalyticsLog> log);
std::unique_ptr<HitAnalyticsClient> makeLoggedHitClient(std::shared_ptr<AnalyticsLog> log);

}  // namespace sharkpack
