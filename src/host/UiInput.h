#pragma once

#include <vector>

#include "host/Input.h"
#include "host/Ref.h"
#include "host/Render.h"

namespace host {

class Scene;

// Routes each frame's touches to the UI buttons of the loaded scene: a touch that begins on a button holds it,
// and clicks it when it ends there. The host owns one and runs it after the touch list is built and before
// behaviours update.
class UiInput {
public:
    void dispatch(Scene& scene);

private:
    // A touch that began on the UI, and the button it holds, if any.
    struct Press {
        int fingerId;
        Ref<Button> button;
    };

    Press* pressOf(int fingerId);
    void releaseAll();
    void began(Scene& scene, const Touch& touch, bool& listBuilt);
    void follow(const Touch& touch);

    const Scene* scene_ = nullptr;  // the scene the presses belong to
    std::vector<Press> presses_;
    DrawList drawList_;
    std::vector<Ref<Button>> clicks_;
};

}  // namespace host
