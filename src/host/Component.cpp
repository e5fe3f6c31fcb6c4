/*
 * Forwards scene, host and destruction requests to the owning game object, so object_ must be set
 * by attaching first.
 */
#include "host/Component.h"

#include "host/GameObject.h"
#include "host/Scene.h"

namespace host {

Scene& Component::scene() const { return object_->scene(); }

Host& Component::host() const { return object_->host(); }

bool Component::activeAndEnabled() const { return enabled_ && alive() && object_->activeInHierarchy(); }

void Component::destroy() { object_->scene().queueDestroy(*this); }

}  // namespace host
