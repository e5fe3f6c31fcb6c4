#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace sharkpack {

using AnalyticsValue = std::variant<int, bool, std::string>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

// The first analytics back end: named events with their parameters.
class EventAnalyticsClient {
public:
    virtual ~EventAnalyticsClient() = default;
    virtual void logCustomEvent(const std::string& name, const AnalyticsParams& params) = 0;
};

// The second analytics back end: event hits with a category, an action, a label and a value.
struct EventHit {
    std::string category;
    std::string action;
    std::optional<std::string> label;
    std::optional<int64_t> value;
};

class HitAnalyticsClient {
public:
    virtual ~HitAnalyticsClient() = default;
    virtual void sendHit(const EventHit& hit) = 0;
};

}  // namespace sharkpack
