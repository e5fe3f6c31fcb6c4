/*
 * Scrolls a column of rows in a clipped window by moving their common parent. Update follows one
 * finger and hands its movement to drag, which turns pixels into canvas units for scrollTo.
 * setContentHeight ends there too, so the offset is clamped and the rect laid out in one place.
 */
#include "ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "host/Host.h"
#include "host/Input.h"
#include "host/Render.h"
#include "host/Scene.h"

namespace sharkpack {

void ScrollList::Awake() {
    object().add<host::RectMask>();
    host::GameObject& content = object().scene().create("rows", &object());
    host::RectTransform& r = content.makeRect();
    r.anchorMin = {0, 1};
    r.anchorMax = {1, 1};
    content_ = host::Ref<host::GameObject>(content);
    setContentHeight(0);
}

void ScrollList::setContentHeight(float height) {
    contentHeight_ = height;
    // Scrolling to the same offset clamps it anew, so a list that has become shorter is not left
    // past its last row.
    scrollTo(offset_);
}

float ScrollList::maxOffset() const { return std::max(0.0f, contentHeight_ - object().rectSize().y); }

void ScrollList::scrollTo(float offset) {
    offset_ = std::clamp(offset, 0.0f, maxOffset());
    host::RectTransform& r = *content_->rect();
    r.sizeDelta = {0, contentHeight_};
    // The rect is placed by its centre, hence the half height. With rows 2148 tall in a window of
    // 1090, maxOffset is 1058, and there the centre lies at 1058 - 1074 = -16.
    r.anchoredPosition = {0, offset_ - contentHeight_ / 2};
}

// A drag of `pixels` upwards on the screen moves the rows up with the finger.
void ScrollList::drag(float pixels) {
    const float unitPixels = std::abs(content_->lossyScale().y);
    // At a scale of 0.5, a drag of 30 pixels moves the rows 60 units; a scale of 0 would divide by
    // zero and is passed over.
    if (unitPixels > 0) scrollTo(offset_ + pixels / unitPixels);
}

void ScrollList::Update() {
    const host::Input& input = host().input();
    // A finger missing from the input is let go even if its end was not seen here; held on to, it
    // would keep new ones from scrolling.
    if (finger_ && !input.touch(*finger_)) finger_.reset();
    const host::ScreenMapping screen = host::ScreenMapping::forScreenCanvas(host().screen());
    for (const host::Touch& touch : input.touches()) {
        if (touch.phase == host::TouchPhase::Began && !finger_ &&
            host::quadContains(host::screenRect(object(), screen), touch.position)) {
            finger_ = touch.fingerId;
        } else if (finger_ == touch.fingerId) {
            drag(touch.deltaPosition.y);
            if (touch.phase == host::TouchPhase::Ended || touch.phase == host::TouchPhase::Canceled) finger_.reset();
        }
    }
}

}  // namespace sharkpack
