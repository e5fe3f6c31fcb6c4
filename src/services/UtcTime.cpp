/*
 * Formats a clock time as UTC text in whole seconds, through gmtime_r so that concurrent callers
 * share no static buffer.
 */
#include "services/UtcTime.h"

#include <ctime>

namespace sharkpack {

std::string isoUtc(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[32];
    const size_t length = std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return std::string(buffer, length);
}

}  // namespace sharkpack
