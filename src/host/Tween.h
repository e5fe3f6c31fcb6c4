#pragma once

namespace host {

// Placeholder until the tween facility lands.
class TweenManager {
public:
    void update(float, float) {}
};

}  // namespace host
