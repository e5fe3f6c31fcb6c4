#pragma once

#include <string>
#include <vector>

#include "host/Component.h"
#include "host/GameObject.h"
#include "localization/LzKey.h"

namespace sharkpack {

// The local game service's screens, drawn in the game: the leaderboard and the achievements. The overlay
// watches the service's screen requests and opens the asked-for list over the menu, with a close button.
// Only requests made while this overlay exists count: a menu opened later does not show a screen asked for
// (and closed) under an earlier one.
class ServiceScreens : public host::Behaviour {
public:
    void Awake() override;
    void Update() override;

private:
    // A list under its heading, or the empty text when there is nothing to list.
    void open(LzKey title, const std::vector<std::string>& lines, LzKey emptyText);

    int leaderboardRequests_ = 0;
    int achievementRequests_ = 0;
    host::Ref<host::GameObject> screen_;
};

}  // namespace sharkpack
