#pragma once

namespace host {

class Scene;

// Routes this frame's touches to UI buttons. Runs after the touch list is built
// and before behaviours update.
void dispatchUiInput(Scene& scene);

// True while the touch of `fingerId` (including the frame it ends in) began on a UI element that takes
// touches (a button or a raycast-target image), so that game code can leave that touch alone.
bool uiCapturedTouch(int fingerId);

}  // namespace host
