#pragma once

#include <memory>
#include <string>

#include "services/AnalyticsClients.h"

namespace sharkpack {

// Sends the game's named analytics events to two back ends: the event client, always present, and the hit
// client, which the intro scene supplies. Events are fire-and-forget.
class AnalyticsManager {
public:
    using Value = AnalyticsValue;
    using Params = AnalyticsParams;

    // The game's instance: its event client writes to the analytics log in the data folder.
    static AnalyticsManager& getInstance();
    static void resetInstance();
    // The desktop's hit client for the intro scene to supply; it writes to the same log.
    static std::unique_ptr<HitAnalyticsClient> makeDesktopHitClient();

    explicit AnalyticsManager(std::unique_ptr<EventAnalyticsClient> eventClient);
    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;

    // Supplied once; until then events reach the event client only.
    void setHitClient(std::unique_ptr<HitAnalyticsClient> hitClient) { hitClient_ = std::move(hitClient); }
    bool hasHitClient() const { return hitClient_ != nullptr; }

    // The event client gets `name` and `params` as they are. The hit client gets category "Event", action
    // `name`, and from the params in key order the last text as label and the last integer as value; the
    // keys and any booleans are not sent to it.
    void logEvent(const std::string& name, const Params& params = {});

private:
    std::unique_ptr<EventAnalyticsClient> eventClient_;
    std::unique_ptr<HitAnalyticsClient> hitClient_;
};

}  // namespace sharkpack
