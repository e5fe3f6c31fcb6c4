#pragma once

#include <optional>

#include "host/Component.h"
#include "host/GameObject.h"

namespace sharkpack {

// A list's window on its object's rect: the rows go under content(), top first, and what does not fit scrolls
// under a finger dragged up or down over the window, never past the first row or the last. The window clips
// its rows.
class ScrollList : public host::Behaviour {
public:
    void Awake() override;
    void Update() override;

    // Rows are placed from its top edge down, anchored to that edge.
    host::GameObject& content() const { return *content_; }
    // How tall the rows are together.
    void setContentHeight(float height);
    // How far the rows are scrolled up, 0 at the first row and at most maxOffset().
    float offset() const { return offset_; }
    float maxOffset() const;
    void scrollTo(float offset);

private:
    void drag(float pixels);

    host::Ref<host::GameObject> content_;
    float contentHeight_ = 0;
    float offset_ = 0;
    std::optional<int> finger_;
};

}  // namespace sharkpack
