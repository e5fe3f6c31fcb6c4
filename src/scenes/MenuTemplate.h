#pragma once

#include "host/Scene.h"

namespace scenes {

// The in-game menu: a screen canvas over everything, with its controller, buttons and its own dialog.
host::Template inGameMenuTemplate();

}  // namespace scenes
