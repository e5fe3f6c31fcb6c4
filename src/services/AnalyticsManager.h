#pragma once

#include <memory>
#include <string>

#include "services/AnalyticsClients.h"

namespace sharkpack {

// Sends the game's named analytics events to two back ends: the event client, always present, and the hit
// client, which may be missing. Events are fire-and-forget: a back end that fails changes nothing in play.
class AnalyticsManager {
public:
    using Value = AnalyticsValue;
    using Params = AnalyticsParams;

    // The game's instance, with both back ends from the start: they write "analytics-events.jsonl" and
    // "analytics-hits.jsonl" in the current host's data folder (see FileAnalyticsClients.h).
    static AnalyticsManager& getInstance();
    static void resetInstance();
    // The desktop's hit client, the one the game's instance starts with; a scene that supplies it again just
    // replaces it with a new one over the same file.
    static std::unique_ptr<HitAnalyticsClient> makeDesktopHitClient();

    explicit AnalyticsManager(std::unique_ptr<EventAnalyticsClient> eventClient);
    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;

    // Until a hit client is supplied, events reach the event client only.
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
