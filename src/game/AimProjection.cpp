/*
 * Turns the guide's trigger contacts into the raft's highlight, off on touching a collider of the
 * raft layer and on again on leaving it.
 */
#include "game/AimProjection.h"

#include "core/Layers.h"
#include "host/GameObject.h"
#include "host/Physics.h"

namespace sharkpack {

namespace {
bool onRaftLayer(host::Collider2D& other) { return other.object().layer() == layers::kRaft; }
}  // namespace

void AimProjection::OnTriggerEnter2D(host::Collider2D& other) {
    if (highlight_ && onRaftLayer(other)) highlight_(false);
}

void AimProjection::OnTriggerExit2D(host::Collider2D& other) {
    if (highlight_ && onRaftLayer(other)) highlight_(true);
}

}  // namespace sharkpack
