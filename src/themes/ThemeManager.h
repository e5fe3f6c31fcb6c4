#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/GameObject.h"
#include "host/Ref.h"
#include "themes/ActiveTheme.h"

namespace sharkpack {

class ThemeImageSwapper;

// The theme in force and the backdrop index (score band). Every theme-dependent look is asked here and
// forwarded to the package of that theme; the packages live on a theme-package object of the game scene.
class ThemeManager {
public:
    // Created on first use with the theme last chosen in the save data.
    static ThemeManager& getInstance();
    // Drops the instance so that the next getInstance starts as a new process would.
    static void resetInstance();

    ThemeManager();

    // True while no live theme-package object is attached (it dies with the game scene).
    bool NeedsThemePackage() const { return !themePackage; }
    // Attaches the object carrying both packages and applies the theme in force; ignored while one is attached.
    void IntializeThemes(host::GameObject& tPackage);
    void SetTheme(bool specialTheme);
    bool IsSpecialThemeActive() const { return specialThemeActive; }
    // Switches theme, forgets the band (so that the backdrop redresses) and records the choice for the next save.
    void ToggleTheme();

    void ResetBackgroundIndex() { mostRecentBackgroundIndex = -1; }
    // Moves to the band of `currentScore`; true when it differs from the band in force.
    bool UpdateBackgroundIndexIfNeeded(int currentScore);
    int backgroundIndex() const { return mostRecentBackgroundIndex; }

    // Looks of the theme in force at the current band. They need an attached package: asking without one is a
    // programming error, checked by an assertion.
    host::Color GetDialogBackgroundColor() const;
    host::Color GetWaveColor() const;
    host::Color GetBeachBottomColor() const;
    host::Color GetBeachTopColor() const;
    host::SpriteRef GetBeachBottomDecorationSprite() const;
    host::SpriteRef GetBeachTopDecorationSprite() const;
    host::Color GetCaveColor() const;
    host::Color GetCaveRippleColor() const;
    host::Color GetCaveRimColor() const;
    host::Color GetHudTextPrimaryColor() const;
    host::Color GetGameTextPrimaryColor() const;
    host::Color GetGameTextScoreColor() const;
    const host::Template& GetSplatterTemplate() const;
    host::SpriteRef GetRopeSprite() const;
    const std::vector<host::SpriteRef>& GetPersonSprites() const;
    host::Color GetRaftBaseColor(int squareRim) const;
    host::Color GetRaftOutlineColor(int squareRim) const;
    host::Color GetRaftOutlineUnderColor(int squareRim) const;
    std::optional<std::vector<host::SpriteRef>> GetPersonTops(int chumPerson) const;
    host::AudioClipRef GetYelpClip(int chumPerson) const;
    // The sea, with alpha in 0–255 units like the package's colour vector.
    host::Color GetBackgroundColor(float alpha) const;
    host::Color GetBackgroundColor() const { return GetBackgroundColor(255); }
    // The intro runs before any package exists, so its colour is the same in both themes.
    host::Color GetIntroBackgroundColor() const { return host::Color::rgba255(38, 168, 223); }

    // Shows the swapper's picture for the theme in force, once per theme change.
    void ThemifyImage(ThemeImageSwapper& imageSwapper) const;

private:
    ActiveTheme& theme() const;

    host::Ref<host::GameObject> themePackage;
    ActiveTheme* activeTheme = nullptr;
    // What release builds fall back on when no package is attached: the theme's fixed colours, no pictures.
    std::unique_ptr<ActiveTheme> bareRegular, bareSpecial;
    bool specialThemeActive = true;
    int mostRecentBackgroundIndex = -1;
};

}  // namespace sharkpack
