#include "app/AimControls.h"

#include <algorithm>
#include <cmath>

#include "game/GameSceneScript.h"
#include "host/Camera.h"
#include "host/GameObject.h"
#include "host/Host.h"
#include "ui/DialogScript.h"
#include "ui/Utilities.h"

namespace sharkpack {

namespace {

constexpr float kDragPoints = 80;       // well past the length that arms and strengthens an aim
constexpr float kMaxDragShare = 0.35f;  // of the screen's shorter side, so the drag stays on screen

bool heldOrPressed(const host::Input& input, host::Key key) { return input.keyHeld(key) || input.keyPressed(key); }

bool awaitingShot(const host::Scene* scene) {
    const GameSceneScript* game = scene ? GameSceneScript::find(*scene) : nullptr;
    return game && game->aiming().aimingShark() && !game->session().inGamePaused();
}

// The board with nothing over it: the HUD's menu button shows (the menu hides it) and no dialog is open.
bool boardUncovered(const host::Scene* scene) {
    const host::GameObject* menuButton = scene ? scene->find("MenuButton") : nullptr;
    return menuButton && menuButton->activeInHierarchy() && !DialogScript::IsShowing(scene->find("Dialog"));
}

float wrapDegrees(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

}  // namespace

AimDrag dragFor(float shotDegrees, const host::ScreenInfo& screen, float screenDensity) {
    const float width = static_cast<float>(screen.width), height = static_cast<float>(screen.height);
    const host::Vec2 centre{width * 0.5f, height * 0.5f};
    const float length = std::min(kDragPoints * screenDensity, kMaxDragShare * std::min(width, height));
    const float radians = shotDegrees * host::kDegToRad;
    return {centre, centre - host::Vec2{std::cos(radians), std::sin(radians)} * length};
}

void AimControls::beforeFrame(host::Host& host) {
    host::Input& input = host.input();
    const bool awaiting = awaitingShot(host.scene());
    if (fingerDown_ && !awaiting) {
        // The shot went another way (a mouse, the menu): the finger lets go without shooting.
        input.pointerCancel(kFinger);
        fingerDown_ = releasing_ = false;
    }
    using host::Key;
    if (input.keyPressed(Key::PadStart)) openMenu(host);
    if (input.keyPressed(Key::Escape)) escape(host);
    if (releasing_) return releaseOnceSeen(host);
    if (menuTapDue_) {
        menuTapDue_ = false;
        return tapMenu(host);
    }
    const bool steering = steer(host);
    const AimDrag drag = currentDrag(host);
    if (steering && awaiting && !fingerDown_) {
        input.pointerDown(kFinger, drag.from);
        moveTo(host, drag.to);
        fingerDown_ = true;
    } else if (fingerDown_ && drag.to != sent_) {
        moveTo(host, drag.to);
    }
    if (input.keyPressed(Key::Space) || input.keyPressed(Key::Enter) || input.keyPressed(Key::PadA))
        shoot(host, awaiting);
}

void AimControls::moveTo(host::Host& host, host::Vec2 to) {
    host.input().pointerMove(kFinger, to);
    sent_ = to;
}

AimDrag AimControls::currentDrag(const host::Host& host) const {
    return dragFor(aimDegrees_, host.screen(), Utilities::getInstance().screenDensity);
}

// Turns the aim by the keys held, or points it along the stick; true while either asks for aiming.
bool AimControls::steer(host::Host& host) {
    using host::Key;
    const host::Input& input = host.input();
    const host::Vec2 stick{input.axis(host::Axis::LeftX), input.axis(host::Axis::LeftY)};
    if (stick.length() >= kStickDeadZone) {
        aimDegrees_ = wrapDegrees(std::atan2(stick.y, stick.x) / host::kDegToRad);
        return true;
    }
    const bool left = heldOrPressed(input, Key::Left) || heldOrPressed(input, Key::A);
    const bool right = heldOrPressed(input, Key::Right) || heldOrPressed(input, Key::D);
    if (left == right) return false;
    const float rate = input.keyHeld(Key::Shift) ? kFineTurnDegreesPerSecond : kTurnDegreesPerSecond;
    aimDegrees_ = wrapDegrees(aimDegrees_ + (left ? rate : -rate) * host.time().unscaledDeltaTime);
    return true;
}

// Puts the finger down for the whole drag if it is not down yet, then lets go once the game has seen it.
void AimControls::shoot(host::Host& host, bool awaitingShot) {
    const bool wasDown = fingerDown_;
    if (!wasDown) {
        if (!awaitingShot) return;
        const AimDrag drag = currentDrag(host);
        host.input().pointerDown(kFinger, drag.from);
        moveTo(host, drag.to);
        fingerDown_ = true;
    }
    releasing_ = true;
    if (wasDown) releaseOnceSeen(host);
}

// A move and a release in one frame would hide the move from the game, and the shot would miss the last turn
// of the aim: the finger comes up only after the game has seen it where it was sent.
void AimControls::releaseOnceSeen(host::Host& host) {
    const host::Touch* touch = host.input().touch(kFinger);
    if (!touch || touch->phase == host::TouchPhase::Began || touch->position != sent_) return;
    host.input().pointerUp(kFinger, sent_);
    fingerDown_ = releasing_ = false;
}

// The menu button is tapped once the finger is up. A finger that aims lets go of the aim first: it goes back
// to where it went down, which disarms the aim as for a person who drags back, and comes up without a shot
// (the menu opening under an aim would let it go and shoot).
void AimControls::openMenu(host::Host& host) {
    menuTapDue_ = true;
    if (!fingerDown_ || releasing_) return;
    moveTo(host, currentDrag(host).from);
    releasing_ = true;
}

// Escape opens the menu from the board; over the menu or a dialog it is the back key, which closes the menu and
// the menu's dialogs. It never quits the game: on the desktop the window's close button does.
void AimControls::escape(host::Host& host) {
    if (boardUncovered(host.scene()))
        openMenu(host);
    else
        host.input().pressBack();
}

void AimControls::tapMenu(host::Host& host) {
    host::GameObject* menu = host.scene() ? host.scene()->find("MenuButton") : nullptr;
    if (!menu || !menu->activeInHierarchy()) return;
    const host::Vec2 at = host::screenPointOf(*menu);
    host.input().pointerDown(kMenuFinger, at);
    host.input().pointerUp(kMenuFinger, at);
}

}  // namespace sharkpack
