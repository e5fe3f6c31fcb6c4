#pragma once

#include <map>
#include <string>
#include <variant>

namespace sharkpack {

// Named analytics events with parameter maps.
class AnalyticsManager {
public:
    using Value = std::variant<int, bool, std::string>;
    using Params = std::map<std::string, Value>;

    static AnalyticsManager& getInstance();
    static void resetInstance();

    void logEvent(const std::string& name, const Params& params = {});
};

}  // namespace sharkpack
