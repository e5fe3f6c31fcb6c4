#include "services/AnalyticsManager.h"

#include <memory>

#include "host/Singleton.h"

namespace sharkpack {

namespace {
host::SingletonSlot<AnalyticsManager> slot;
}

AnalyticsManager& AnalyticsManager::getInstance() {
    return slot.get([] { return std::make_unique<AnalyticsManager>(); });
}

void AnalyticsManager::resetInstance() { slot.reset(); }

void AnalyticsManager::logEvent(const std::string&, const Params&) {}

}  // namespace sharkpack
