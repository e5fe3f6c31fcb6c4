#pragma once

#include <functional>

#include "host/Component.h"

namespace sharkpack {

// The first turn's aiming guide: while it lies on the raft, the raft stops blinking.
class AimProjection : public host::Behaviour {
public:
    // Set by the game that makes the guide: told false when the guide comes onto a raft, true when it leaves it.
    void reportTo(std::function<void(bool highlightOn)> highlight) { highlight_ = std::move(highlight); }

    void OnTriggerEnter2D(host::Collider2D& other) override;
    void OnTriggerExit2D(host::Collider2D& other) override;

private:
    std::function<void(bool)> highlight_;
};

}  // namespace sharkpack
