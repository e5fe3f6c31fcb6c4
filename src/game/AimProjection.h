#pragma once

#include "host/Component.h"

namespace sharkpack {

class GameSceneScript;

// The first turn's aiming guide: while it lies on the raft, the raft stops blinking.
class AimProjection : public host::Behaviour {
public:
    GameSceneScript* gameSceneScript = nullptr;

    void Start() override;
    void OnTriggerEnter2D(host::Collider2D& other) override;
    void OnTriggerExit2D(host::Collider2D& other) override;
};

}  // namespace sharkpack
