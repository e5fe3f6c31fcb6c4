#pragma once

#include "host/Component.h"
#include "host/GameObject.h"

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
    void open(const char* title, const std::vector<std::string>& lines);

    int leaderboardRequests_ = 0;
    int achievementRequests_ = 0;
    host::Ref<host::GameObject> screen_;
};

}  // namespace sharkpack
