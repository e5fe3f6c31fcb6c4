#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/Component.h"
#include "host/GameObject.h"
#include "host/Scene.h"

namespace sharkpack {

// How a button looks: the primary one is the way on; the secondary one stands back, for the choice that
// costs something (restarting throws the game away).
enum class ButtonLook { Primary, Secondary };

// One button of a dialog.
struct DialogAction {
    DialogAction(std::optional<std::string> text, std::function<void()> callback,
                 ButtonLook buttonLook = ButtonLook::Primary)
        : action(std::move(callback)), buttTxt(std::move(text)), look(buttonLook) {}

    std::function<void()> action;  // none makes the button unpressable
    std::optional<std::string> buttTxt;  // none reads "OK"
    ButtonLook look;
    int fontSizeOverride = -1;  // -1 keeps the template's size
};

// What a dialog shows.
struct DialogConfig {
    std::string title;
    std::optional<std::string> msg;
    std::vector<DialogAction> buttStuffs;
    int scoreToShow = 0;  // 0 or less shows no score
    bool isFinal = false;  // the end-of-game layout
    bool newBest = false;  // with isFinal: the game has just set the best score, and the best-score line says so
    bool playAgainSymbol = false;
    bool sharkthing = false;  // the shark picture instead of the life picture
    bool sharkH = false;      // the picture's special-theme image
};

// The pieces a dialog is built from.
struct DialogTemplates {
    host::Template cover, background, lifePicture, sharkPicture, title, currentScore, trophy, message, button,
        secondaryButton, playAgainSymbol;
};

// The one modal dialog of a scene: a cover, a panel that springs open, and on it a picture, a title,
// maybe a score and a message, and a column of buttons. Any press first disables every button, so an
// action runs at most once.
class DialogScript : public host::Behaviour {
public:
    explicit DialogScript(DialogTemplates t) : templates(std::move(t)) {}

    // Whether the dialog of a scene's object is showing (no dialog object: none is).
    static bool IsShowing(const host::GameObject* dialogObject);

    bool ShowDialog(DialogConfig config);
    bool IsShowing() const { return static_cast<bool>(background); }
    void HideDialog();
    void FillDialog();
    host::GameObject& CreateButton(std::function<void()> action, const std::optional<std::string>& buttText,
                                   ButtonLook look = ButtonLook::Primary);
    void ShowMessage(const std::string& msg);
    void DisableDialog() { SetDialogEnabled(false); }
    void SetDialogEnabled(bool dEnabled);
    void HandleThemeChange();

    DialogTemplates templates;
    host::Ref<host::GameObject> background;
    host::Ref<host::GameObject> msgLabel;
    std::optional<std::vector<host::Ref<host::GameObject>>> butts;
    std::optional<DialogConfig> dialogConfig;
    bool buttsDisabled = false;

private:
    // The parts that the filling and a theme change come back to, kept as they are made: a scene may hold
    // two dialogs (the game's and the menu's), and each reaches only its own.
    struct Parts {
        host::Ref<host::GameObject> cover, title, score;
    };

    host::GameObject& add(const host::Template& t, const char* name, host::Vec2 at);
    host::GameObject& add(const host::Template& t, host::Vec2 at);
    void fillPicture(const DialogConfig& config);
    void fillTitleAndScore(const DialogConfig& config);
    void fillBestScore(bool newBest);
    void fillButtons(const DialogConfig& config);

    Parts parts_;
};

}  // namespace sharkpack
