#pragma once

#include <string>

#include "host/Component.h"
#include "host/GameObject.h"
#include "localization/LzKey.h"

namespace sharkpack {

class LocalGameServiceClient;
class ScrollList;

// The local game service's screens, drawn in the game: the leaderboard and the achievements. The overlay
// watches the service's screen requests and opens the asked-for list over the menu, with a close button.
// Only requests made while this overlay exists count: a menu opened later does not show a screen asked for
// (and closed) under an earlier one.
//
// The leaderboard lists place, score and day (UTC, yyyy-mm-dd) in columns, the best game highlighted; the
// achievements list every achievement of the catalogue with its badge, title, description and progress bar,
// earned or locked as the save file says. Both lists scroll when they do not fit, and say so when they are empty.
class ServiceScreens : public host::Behaviour {
public:
    void Awake() override;
    void Update() override;

private:
    // The panel under its heading, with the screen's badge and the close button.
    host::GameObject& open(LzKey title, const char* badge);
    void showLeaderboard(const LocalGameServiceClient& service);
    void showAchievements();
    // The scrolling window of the panel, its top `top` below the panel's top.
    ScrollList& list(host::GameObject& panel, float top);
    // Shrinks the panel on a window too short for it.
    void fit();

    int leaderboardRequests_ = 0;
    int achievementRequests_ = 0;
    host::Ref<host::GameObject> screen_;
};

}  // namespace sharkpack
