#pragma once

#include "ui/DialogScript.h"

namespace scenes {

// The pieces of the game's dialogs, in reference pixels of a 1080 × 1920 canvas.
sharkpack::DialogTemplates dialogTemplates();

}  // namespace scenes
