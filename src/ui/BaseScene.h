#pragma once

#include "host/Component.h"
#include "host/GameObject.h"

namespace sharkpack {

// Common base of the scene controllers: the object that holds the scene's UI.
class BaseScene : public host::Behaviour {
public:
    host::Ref<host::GameObject> mainCanvas;
};

}  // namespace sharkpack
