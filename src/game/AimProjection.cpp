#include "game/AimProjection.h"

#include "game/GameSceneScript.h"
#include "core/Layers.h"
#include "host/Physics.h"

namespace sharkpack {

namespace {
bool onRaftLayer(host::Collider2D& other) { return other.object().layer() == layers::kRaft; }
}  // namespace

void AimProjection::Start() { gameSceneScript = GameSceneScript::find(scene()); }

void AimProjection::OnTriggerEnter2D(host::Collider2D& other) {
    if (gameSceneScript && onRaftLayer(other)) gameSceneScript->ToggleHighlightOnFirstEnemy(false);
}

void AimProjection::OnTriggerExit2D(host::Collider2D& other) {
    if (gameSceneScript && onRaftLayer(other)) gameSceneScript->ToggleHighlightOnFirstEnemy(true);
}

}  // namespace sharkpack
