#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "services/AnalyticsClients.h"
#include "services/RotatingLogFile.h"
#include "services/UtcTime.h"

namespace sharkpack {

// The desktop's analytics back ends: each appends one JSON object per line to its own file in the data folder.
inline constexpr std::string_view kAnalyticsEventsFile = "analytics-events.jsonl";
inline constexpr std::string_view kAnalyticsHitsFile = "analytics-hits.jsonl";

struct AnalyticsFileOptions {
    std::string dataDir;
    WallClock clock = std::chrono::system_clock::now;
    std::uintmax_t maxBytes = RotatingLogFile::kDefaultMaxBytes;
};

// {"time":"2024-05-01T09:30:00Z","event":"Round Over","params":{"newBest":true,"score":12}}
std::unique_ptr<EventAnalyticsClient> makeFileEventClient(const AnalyticsFileOptions& options);
// {"time":"2024-05-01T09:30:00Z","category":"Event","action":"Round Over","label":null,"value":12}
std::unique_ptr<HitAnalyticsClient> makeFileHitClient(const AnalyticsFileOptions& options);

}  // namespace sharkpack
