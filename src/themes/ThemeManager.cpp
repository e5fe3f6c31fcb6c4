/*
 * Keeps which theme is in force and answers look queries by forwarding them to that theme's
 * package. IntializeThemes attaches a package object and SetTheme points activeTheme at one of its
 * two packages; the getters reach it through theme(). Band-dependent looks use
 * mostRecentBackgroundIndex, which is -1 until UpdateBackgroundIndexIfNeeded is given a score, so
 * the band has to be set before they are asked for. ThemifyImage works from the specialThemeActive
 * flag alone and needs no package.
 */
#include "themes/ThemeManager.h"

#include <cassert>
#include <memory>

#include "host/Render.h"
#include "host/Singleton.h"
#include "persistence/SavedData.h"
#include "themes/HalloweenPackage.h"
#include "themes/RegularPackage.h"
#include "themes/ThemeImageSwapper.h"

namespace sharkpack {

namespace {

host::SingletonSlot<ThemeManager> slot;

constexpr host::Color kTransparent{0, 0, 0, 0};
constexpr host::Color kWhite{1, 1, 1, 1};

// An empty picture hides the graphic; a picture hidden that way shows again in plain white.
void showOrHide(host::Tinted& graphic, const host::SpriteRef& picture) {
    // Tints other than full transparency are left alone, so a coloured graphic keeps its colour
    // when one real picture replaces another.
    if (!picture)
        graphic.setColor(kTransparent);
    else if (graphic.color() == kTransparent)
        graphic.setColor(kWhite);
}

}  // namespace

ThemeManager& ThemeManager::getInstance() {
    return slot.get([] {
        auto manager = std::make_unique<ThemeManager>();
        // The saved choice replaces the member's default of true before the manager is handed out,
        // so IntializeThemes picks the matching package.
        manager->specialThemeActive = SavedData::getInstance().lastActiveThemeWasSpecial();
        return manager;
    });
}

void ThemeManager::resetInstance() { slot.reset(); }

ThemeManager::ThemeManager()
    : bareRegular(std::make_unique<RegularPackage>()), bareSpecial(std::make_unique<HalloweenPackage>()) {}

void ThemeManager::IntializeThemes(host::GameObject& tPackage) {
    if (!NeedsThemePackage()) return;
    // Must come before SetTheme, which reads it. For a new scene this also replaces the
    // activeTheme pointer into the package that died.
    themePackage = &tPackage;
    SetTheme(specialThemeActive);
}

// Only repoints activeTheme and leaves specialThemeActive as it was, which is why ToggleTheme
// flips the flag itself. With no live package the pointer becomes null.
void ThemeManager::SetTheme(bool specialTheme) {
    host::GameObject* package = themePackage.get();
    if (!package) {
        activeTheme = nullptr;
    } else if (specialTheme) {
        activeTheme = package->get<HalloweenPackage>();
    } else {
        activeTheme = package->get<RegularPackage>();
    }
}

void ThemeManager::ToggleTheme() {
    specialThemeActive = !specialThemeActive;
    // No score of 0 or more gives -1, so the next UpdateBackgroundIndexIfNeeded returns true even
    // for the same band.
    mostRecentBackgroundIndex = -1;
    SetTheme(specialThemeActive);
    SavedData::getInstance().setSpecialThemeActive(specialThemeActive);
}

bool ThemeManager::UpdateBackgroundIndexIfNeeded(int currentScore) {
    // Each band is ten points wide and the remainder starts the backdrops over: with 4
    // backgrounds, score 37 gives 3 and score 40 gives 4 % 4 = 0. A package must report at least
    // one background, or this divides by zero.
    const int index = (currentScore / 10) % theme().GetNumberOfBackgrounds();
    if (index == mostRecentBackgroundIndex) return false;
    mostRecentBackgroundIndex = index;
    return true;
}

ActiveTheme& ThemeManager::theme() const {
    // activeTheme lives on themePackage, so it is only safe to use while that object is alive.
    const bool attached = themePackage && activeTheme;
    assert(attached && "no theme package attached");
    if (attached) return *activeTheme;
    // Release builds go on with the theme's fixed colours and no pictures rather than stop.
    return specialThemeActive ? *bareSpecial : *bareRegular;
}

host::Color ThemeManager::GetDialogBackgroundColor() const { return theme().GetDialogBackgroundColor(); }
host::Color ThemeManager::GetWaveColor() const { return theme().GetWaveColor(mostRecentBackgroundIndex); }
host::Color ThemeManager::GetBeachBottomColor() const { return theme().GetBeachBottomColor(mostRecentBackgroundIndex); }
host::Color ThemeManager::GetBeachTopColor() const { return theme().GetBeachTopColor(mostRecentBackgroundIndex); }
host::Color ThemeManager::GetCaveColor() const { return theme().GetCaveColor(mostRecentBackgroundIndex); }
// Goes through the wave colour, so a change there changes the ripples too.
host::Color ThemeManager::GetCaveRippleColor() const { return GetWaveColor(); }
host::Color ThemeManager::GetCaveRimColor() const { return theme().GetCaveRimColor(mostRecentBackgroundIndex); }
host::SpriteRef ThemeManager::GetRopeSprite() const { return theme().GetRopeSprite(mostRecentBackgroundIndex); }

host::SpriteRef ThemeManager::GetBeachBottomDecorationSprite() const {
    return theme().GetBeachBottomDecorationSprite(mostRecentBackgroundIndex);
}

host::SpriteRef ThemeManager::GetBeachTopDecorationSprite() const {
    return theme().GetBeachTopDecorationSprite(mostRecentBackgroundIndex);
}

host::Color ThemeManager::GetHudTextPrimaryColor() const {
    return theme().GetHudTextPrimaryColor(mostRecentBackgroundIndex);
}

host::Color ThemeManager::GetGameTextPrimaryColor() const {
    return theme().GetGameTextPrimaryColor(mostRecentBackgroundIndex);
}

host::Color ThemeManager::GetGameTextScoreColor() const {
    return theme().GetGameTextScoreColor(mostRecentBackgroundIndex);
}

const host::Template& ThemeManager::GetSplatterTemplate() const { return theme().GetSplatterTemplate(); }
const std::vector<host::SpriteRef>& ThemeManager::GetPersonSprites() const { return theme().GetPersonSprites(); }
host::Color ThemeManager::GetRaftBaseColor(int squareRim) const { return theme().GetRaftBaseColor(squareRim); }
host::Color ThemeManager::GetRaftOutlineColor(int squareRim) const { return theme().GetRaftOutlineColor(squareRim); }

host::Color ThemeManager::GetRaftOutlineUnderColor(int squareRim) const {
    return theme().GetRaftOutlineUnderColor(squareRim);
}

std::optional<std::vector<host::SpriteRef>> ThemeManager::GetPersonTops(int chumPerson) const {
    return theme().GetPersonTops(chumPerson);
}

host::AudioClipRef ThemeManager::GetYelpClip(int chumPerson) const { return theme().GetYelpClip(chumPerson); }

host::Color ThemeManager::GetBackgroundColor(float alpha) const {
    const host::Vec3 sea = theme().GetBackgroundColor(mostRecentBackgroundIndex);
    // Scales 0–255 units to 0–1: a channel of 51 becomes 0.2.
    return {sea.x / 255, sea.y / 255, sea.z / 255, alpha / 255};
}

void ThemeManager::ThemifyImage(ThemeImageSwapper& imageSwapper) const {
    // Without this test a second call in the special theme would add halloweenShift again. A fresh
    // swapper in the regular theme also stops here: its flag starts false and its object is
    // already laid out that way.
    if (imageSwapper.showingSpecialThemeImage == specialThemeActive) return;
    imageSwapper.showingSpecialThemeImage = specialThemeActive;
    const host::SpriteRef& picture = specialThemeActive ? imageSwapper.halloweenSprite : imageSwapper.regularSprite;

    host::GameObject& object = imageSwapper.object();
    host::SpriteRenderer* renderer = object.get<host::SpriteRenderer>();
    host::Image* image = renderer ? nullptr : object.get<host::Image>();
    if (renderer) {
        renderer->sprite = picture;
        showOrHide(*renderer, picture);
    } else if (image) {
        image->sprite = picture;
        if (imageSwapper.canvasSizeReg != host::Vec2{}) {
            object.makeRect().sizeDelta =
                specialThemeActive ? imageSwapper.canvasSizeSpecial : imageSwapper.canvasSizeReg;
        }
        showOrHide(*image, picture);
    }

    if (imageSwapper.halloweenShift == host::Vec2{}) return;
    // The shift is relative, so moves made in between survive: with {0, 12}, y goes from 5 to 17
    // in the special theme and back to 5 in the regular one.
    const host::Vec2 offset = specialThemeActive ? imageSwapper.halloweenShift : -imageSwapper.halloweenShift;
    if (renderer) {
        const host::Vec3 position = object.position();
        object.setPosition({position.x + offset.x, position.y + offset.y, position.z});
    } else if (image) {
        object.makeRect().anchoredPosition += offset;
    }
}

}  // namespace sharkpack
