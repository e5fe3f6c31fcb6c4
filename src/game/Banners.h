#pragma once

#include <vector>

#include "host/GameObject.h"
#include "host/Ref.h"

namespace host {
class Component;
}

namespace sharkpack {

class AchievementMeta;
class SceneAudio;
struct GameSceneAssets;

// The banners that slide across the HUD for the achievements a turn earned.
class Banners {
public:
    Banners(const host::Component& owner, const GameSceneAssets& assets, SceneAudio& audio,
            host::Ref<host::GameObject> hudCanvas)
        : owner_(owner), assets_(assets), audio_(audio), hudCanvas_(std::move(hudCanvas)) {}

    // All start at once, stacked with the last on top; the top one leaves first.
    void ShowAchieves(const std::vector<AchievementMeta>& list);
    void ShowAchievement(const AchievementMeta& meta, float lingerTime);

private:
    const host::Component& owner_;
    const GameSceneAssets& assets_;
    SceneAudio& audio_;
    host::Ref<host::GameObject> hudCanvas_;
};

}  // namespace sharkpack
