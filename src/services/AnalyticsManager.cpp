/*
 * Builds the game's shared manager over two file clients and passes each named event to both. The
 * event client gets the parameters whole; for the hit client they are folded into one label and
 * one value by visiting them in turn.
 */
#include "services/AnalyticsManager.h"

#include <utility>

#include "host/Host.h"
#include "host/Singleton.h"
#include "services/FileAnalyticsClients.h"

namespace sharkpack {

namespace {

host::SingletonSlot<AnalyticsManager> slot;

// Later values of a kind replace earlier ones; booleans have no place in a hit.
struct HitFiller {
    // A reference, since logEvent makes a new filler for each parameter and their results must
    // gather in one hit.
    EventHit& hit;
    void operator()(int value) const { hit.value = value; }
    void operator()(bool) const {}
    void operator()(const std::string& value) const { hit.label = value; }
};

AnalyticsFileOptions inDataFolder() { return {.dataDir = host::Host::current().platform().dataDir()}; }

}  // namespace

AnalyticsManager& AnalyticsManager::getInstance() {
    return slot.get([] {
        auto manager = std::make_unique<AnalyticsManager>(makeFileEventClient(inDataFolder()));
        manager->setHitClient(makeDesktopHitClient());
        return manager;
    });
}

void AnalyticsManager::resetInstance() { slot.reset(); }

std::unique_ptr<HitAnalyticsClient> AnalyticsManager::makeDesktopHitClient() {
    return makeFileHitClient(inDataFolder());
}

AnalyticsManager::AnalyticsManager(std::unique_ptr<EventAnalyticsClient> eventClient)
    : eventClient_(std::move(eventClient)) {}

void AnalyticsManager::logEvent(const std::string& name, const Params& params) {
    eventClient_->logCustomEvent(name, params);
    if (!hitClient_) return;
    EventHit hit{.category = "Event", .action = name, .label = std::nullopt, .value = std::nullopt};
    // For newBest=true and score=12 the label stays empty and the value becomes 12.
    for (const auto& entry : params) std::visit(HitFiller{hit}, entry.second);
    hitClient_->sendHit(hit);
}

}  // namespace sharkpack
