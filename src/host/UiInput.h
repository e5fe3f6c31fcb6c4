#pragma once

namespace host {

class Scene;

// Routes this frame's touches to UI buttons. Runs after the touch list is built
// and before behaviours update.
void dispatchUiInput(Scene& scene);

}  // namespace host
