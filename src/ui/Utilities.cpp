/*
 * Derives one scale factor from the host's reported screen density and keeps it in a shared
 * instance, beside static helpers for screen shape and sprite alpha. The constructor reads the
 * current host, so one must be in place before the first getInstance call.
 */
#include "ui/Utilities.h"

#include <cstdio>
#include <string>

#include "host/Host.h"
#include "host/Render.h"
#include "host/Singleton.h"

namespace sharkpack {

namespace {
host::SingletonSlot<Utilities> slot;

constexpr float kSquatAspect = 1.7f;
}  // namespace

Utilities& Utilities::getInstance() {
    return slot.get([] { return std::make_unique<Utilities>(); });
}

void Utilities::resetInstance() { slot.reset(); }

Utilities::Utilities() {
    // A device that reports no density would make every drag infinitely long; read it as a plain screen.
    const float dpi = host::Host::current().screen().dpi;
    // 320 dpi gives 2, so a drag of 100 pixels counts as 50 points.
    screenDensity = (dpi > 0 ? dpi : kFallbackDpi) / 160.0f;
    char value[32];
    std::snprintf(value, sizeof value, "%g", screenDensity);
    host::debuglog::write(std::string("screen dens ") + value);
}

bool Utilities::isSquatDevice() const {
    const host::ScreenInfo& screen = host::Host::current().screen();
    return isSquatShape(screen.width, screen.height);
}

bool Utilities::isSquatShape(int width, int height) {
    // The casts keep the fraction: 1920 / 1080 is 1.78, not squat.
    return static_cast<float>(height) / static_cast<float>(width) < kSquatAspect;
}

void Utilities::setAlpha(host::GameObject& gObj, float val) {
    if (auto* renderer = gObj.get<host::SpriteRenderer>()) setAlpha(*renderer, val);
}

void Utilities::setAlpha(host::SpriteRenderer& rend, float val) { rend.setColor(rend.color().withAlpha(val)); }

}  // namespace sharkpack
