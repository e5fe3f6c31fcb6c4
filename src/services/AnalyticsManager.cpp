#include "services/AnalyticsManager.h"

#include <utility>

#include "host/Singleton.h"
#include "services/AnalyticsLog.h"

namespace sharkpack {

namespace {

host::SingletonSlot<AnalyticsManager> slot;

// Later values of a kind replace earlier ones; booleans have no place in a hit.
struct HitFiller {
    EventHit& hit;
    void operator()(int value) const { hit.value = value; }
    void operator()(bool) const {}
    void operator()(const std::string& value) const { hit.label = value; }
};

}  // namespace

AnalyticsManager& AnalyticsManager::getInstance() {
    return slot.get(
        [] { return std::make_unique<AnalyticsManager>(makeLoggedEventClient(AnalyticsLog::inDataFolder())); });
}

void AnalyticsManager::resetInstance() { slot.reset(); }

std::unique_ptr<HitAnalyticsClient> AnalyticsManager::makeDesktopHitClient() {
    return makeLoggedHitClient(AnalyticsLog::inDataFolder());
}

AnalyticsManager::AnalyticsManager(std::unique_ptr<EventAnalyticsClient> eventClient)
    : eventClient_(std::move(eventClient)) {}

void AnalyticsManager::logEvent(const std::string& name, const Params& params) {
    eventClient_->logCustomEvent(name, params);
    if (!hitClient_) return;
    EventHit hit{.category = "Event", .action = name, .label = std::nullopt, .value = std::nullopt};
    for (const auto& entry : params) std::visit(HitFiller{hit}, entry.second);
    hitClient_->sendHit(hit);
}

}  // namespace sharkpack
