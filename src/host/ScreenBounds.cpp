/*
 * Checks a screen's size and density against shared limits: screenProblem returns a phrase for the
 * first rule broken, and withinScreenBounds alters the values until they pass. Both settle the
 * density before calling leastSide, whose cast to int needs a finite number.
 */
#include "host/ScreenBounds.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

constexpr float kFallbackDpi = 160;

// The shorter side a screen of this density needs.
int leastSide(float dpi) { return std::max(kMinScreenSide, static_cast<int>(std::ceil(dpi * kMinScreenInches))); }

// The decimal point stops the erasing, so whole zeros survive: 160.000000 becomes "160." and then
// "160", while 0.500000 becomes "0.5".
std::string text(float value) {
    std::string number = std::to_string(value);
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') number.pop_back();
    return number;
}

}  // namespace

std::string screenProblem(const ScreenInfo& s) {
    const auto inside = [](int side) { return side >= kMinScreenSide && side <= kMaxScreenSide; };
    if (!inside(s.width) || !inside(s.height))
        return "each side must be " + std::to_string(kMinScreenSide) + " to " + std::to_string(kMaxScreenSide) +
               " pixels";
    const int shorter = std::min(s.width, s.height), longer = std::max(s.width, s.height);
    if (longer > shorter * kMaxScreenAspect)
        return "the longer side must be at most " + std::to_string(kMaxScreenAspect) + " times the shorter";
    // Negating the range test makes NaN fail too.
    if (!(s.dpi >= kMinScreenDpi && s.dpi <= kMaxScreenDpi))
        return "the density must be " + text(kMinScreenDpi) + " to " + text(kMaxScreenDpi) + " dots per inch";
    if (shorter < leastSide(s.dpi))
        return "at " + text(s.dpi) + " dots per inch the shorter side must be at least " +
               std::to_string(leastSide(s.dpi)) + " pixels (half an inch)";
    return "";
}

ScreenInfo withinScreenBounds(ScreenInfo s) {
    // std::clamp would let NaN through, so non-finite densities take the fallback.
    s.dpi = std::isfinite(s.dpi) ? std::clamp(s.dpi, kMinScreenDpi, kMaxScreenDpi) : kFallbackDpi;
    s.width = std::clamp(s.width, leastSide(s.dpi), kMaxScreenSide);
    s.height = std::clamp(s.height, leastSide(s.dpi), kMaxScreenSide);
    // Only the longer side shrinks, so the minimum still holds: 8192 by 240 at 160 dpi becomes 720
    // by 240.
    s.width = std::min(s.width, s.height * kMaxScreenAspect);
    s.height = std::min(s.height, s.width * kMaxScreenAspect);
    return s;
}

}  // namespace host
