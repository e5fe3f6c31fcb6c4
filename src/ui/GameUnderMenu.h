#pragma once

namespace sharkpack {

// What the in-game menu and the HUD's menu button ask of the game they sit over. The game scene's controller
// answers; the menu knows nothing else of it.
class GameUnderMenu {
public:
    virtual int currentScore() const = 0;
    virtual void openMenu() = 0;
    virtual void returnFromMenu() = 0;
    // The player restarts: the game in progress ends and its score is posted.
    virtual void abandonGame() = 0;
    // The theme was switched under the menu: the scene dresses itself anew.
    virtual void redressForTheme() = 0;

protected:
    ~GameUnderMenu() = default;
};

}  // namespace sharkpack
