#pragma once

#include "host/GameObject.h"
#include "host/Render.h"
#include "host/Scene.h"
#include "ui/BaseScene.h"
#include "ui/GameUnderMenu.h"

namespace sharkpack {

class DialogScript;

// The menu's own objects, filled in by its template as it builds them.
struct MenuRefs {
    host::Ref<host::Image> coverScreen;              // "CoverScreenM"
    host::Ref<host::GameObject> playButton;          // "PlayButt"
    host::Ref<host::GameObject> restartButton;       // "RestartButt"
    host::Ref<host::Image> soundImage;               // the picture of "Sound"
    host::Ref<host::GameObject> themeToggle;         // "ThemeToggle"
    host::Ref<host::GameObject> rateButton;          // "RateButt"
    host::Ref<host::GameObject> nextObjectiveLayer;  // "NextObjectiveLayer"
    host::Ref<DialogScript> dialogMenu;              // on "DialogMenu"
};

// The in-game menu, an overlay over the paused game: resume, restart after a confirmation, the game
// service's screens, the store link (where the platform has a store page), sound on/off and the theme switch
// (locked until a best of 25).
// The game clock stands still meanwhile, so its animations run on real time.
class MenuScript : public BaseScene {
public:
    static constexpr const char* kStoreLinkPrefix = "market://details?id=";
    static constexpr const char* kPackageIdentifier = "org.sharkpack.game";

    MenuScript(host::SpriteRef on, host::SpriteRef off, host::Template nextObjectivePanel)
        : soundOn(std::move(on)), soundOff(std::move(off)), nextAchieveTemplate(std::move(nextObjectivePanel)) {}

    GameUnderMenu* gameScene = nullptr;
    host::Ref<host::Image> soundImage;
    host::SpriteRef soundOn, soundOff;
    host::Template nextAchieveTemplate;
    host::Ref<host::GameObject> nextAchieve;
    host::Ref<host::GameObject> themeToggleButt;
    bool buttIconsPositioned = false;

    // The template hands over the objects it has built, before the menu starts.
    void setRefs(MenuRefs refs);

    void Start() override;
    void Update() override;

    void PlayGame();
    void RestartGame();
    void HighScores();
    void Achievements();
    void RateGame();
    void ToggleSound();
    void ToggleTheme();

private:
    void updateSoundIcon();
    void adjustButtonIcon(host::GameObject& buttWithIcon, float iconWidth, float textLeftPadding);
    void GoToGameScene();
    void confirmedRestart();
    void showLockedThemeDialog();
    void recolourNextObjective();
    void swapImages();
    DialogScript& dialogMenu();

    MenuRefs refs_;
};

// The HUD's menu button: opens the menu over the game.
class HudScript : public host::Behaviour {
public:
    GameUnderMenu* game = nullptr;  // set by the game when its scene starts

    void Start() override;
    void MenuButtonPress();
};

}  // namespace sharkpack
