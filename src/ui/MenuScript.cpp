/*
 * Runs the in-game menu and the HUD button that opens it. The template's setRefs comes first,
 * Start then dresses the menu, and Update answers the back key and places the icons once. The menu
 * reaches the game only through the gameScene pointer, which may be null. Restarting and a locked
 * theme go by way of the one dialog in refs_, whose callbacks lead back into this class.
 */
#include "ui/MenuScript.h"

#include <functional>
#include <string>

#include "achievements/AchievementMeta.h"
#include "achievements/AchievementsManager.h"
#include "host/AudioSource.h"
#include "host/Host.h"
#include "host/Tween.h"
#include "localization/LocalizationManager.h"
#include "persistence/GameManager.h"
#include "persistence/SavedData.h"
#include "services/AnalyticsManager.h"
#include "services/GameConnectManager.h"
#include "ui/DialogScript.h"
#include "themes/ThemeImageSwapper.h"
#include "themes/ThemeManager.h"

namespace sharkpack {

namespace {
constexpr float kThemeLockSeconds = 0.5f;
constexpr float kCoverFadeSeconds = 0.3f;
std::string text(LzKey key) { return LocalizationManager::getInstance().GetString(key); }
}  // namespace

DialogScript& MenuScript::dialogMenu() { return *refs_.dialogMenu; }

// Start uses the cover, the rate button and the sound picture unchecked, so the refs must be in
// place before it runs.
void MenuScript::setRefs(MenuRefs refs) {
    refs_ = std::move(refs);
    soundImage = refs_.soundImage;
    themeToggleButt = refs_.themeToggle;
}

void MenuScript::Start() {
    updateSoundIcon();
    AnalyticsManager::getInstance().logEvent("Menu View");
    mainCanvas = object();
    ThemeManager& themes = ThemeManager::getInstance();
    refs_.coverScreen->setColor(themes.GetDialogBackgroundColor());
    // Rating needs a store page: on the desktop, and headless, there is none.
    refs_.rateButton->setActive(host().platform().hasStorePage());
    // Without a game the suggestion is made for a score of 0. When there is none, or it has no
    // description, nextAchieve stays empty and recolourNextObjective does nothing.
    const auto next = AchievementsManager::getInstance().GetNextSuggestedAchievement(gameScene ? gameScene->currentScore() : 0);
    if (!next || !next->description) return;
    nextAchieve = scene().instantiate(nextAchieveTemplate, refs_.nextObjectiveLayer.get());
    nextAchieve->child(0)->get<host::Text>()->text = *next->description;
    recolourNextObjective();
}

void MenuScript::recolourNextObjective() {
    if (!nextAchieve) return;
    const host::Color primary = ThemeManager::getInstance().GetGameTextPrimaryColor();
    nextAchieve->get<host::Text>()->setColor(primary);
    nextAchieve->child(0)->get<host::Text>()->setColor(primary);
}

void MenuScript::Update() {
    if (host().input().backPressed()) {
        // Back closes an open dialog first; it takes a further press to resume the game.
        if (dialogMenu().IsShowing())
            dialogMenu().HideDialog();
        else
            PlayGame();
        return;
    }
    if (buttIconsPositioned) return;
    buttIconsPositioned = true;
    adjustButtonIcon(*refs_.playButton, 81, 64);
    adjustButtonIcon(*refs_.restartButton, 78, 70);
}

// Places the icon by the measured width of the button's label, so a longer translation pushes it
// further left. For the play button with a label 200 wide, x is 64 / 2 - 200 / 2 - 30 - 81 / 2 =
// -138.5.
void MenuScript::adjustButtonIcon(host::GameObject& buttWithIcon, float iconWidth, float textLeftPadding) {
    const float w = buttWithIcon.getInChildren<host::Text>()->preferredWidth();
    buttWithIcon.child(1)->makeRect().anchoredPosition = {textLeftPadding * 0.5f - w * 0.5f - 30 - iconWidth * 0.5f, 0};
}

void MenuScript::updateSoundIcon() {
    soundImage->sprite = GameManager::getInstance().isSoundOn() ? soundOn : soundOff;
}

void MenuScript::PlayGame() {
    object().destroy();
    if (gameScene) gameScene->returnFromMenu();
}

void MenuScript::RestartGame() {
    DialogConfig config;
    config.title = text(LzKey::RestartConfirm);
    // Restarting throws the game away: the button that keeps it is the primary one.
    config.buttStuffs.emplace_back(text(LzKey::Yes), [this] { confirmedRestart(); }, ButtonLook::Secondary);
    config.buttStuffs.emplace_back(text(LzKey::No), [this] { dialogMenu().HideDialog(); });
    dialogMenu().ShowDialog(std::move(config));
    AnalyticsManager::getInstance().logEvent("Restart Game Dialog");
}

void MenuScript::confirmedRestart() {
    // The score to post belongs to the game in progress, so that game is ended before a new scene
    // is asked for.
    if (gameScene) gameScene->abandonGame();
    GoToGameScene();
}

void MenuScript::GoToGameScene() {
    host().time().timeScale = 1;  // the new game starts running, not frozen as under the menu
    host().loadScene("GameScene");
}

void MenuScript::HighScores() { GameConnectManager::getInstance().showLeaderboards(); }

void MenuScript::Achievements() { GameConnectManager::getInstance().showAchievements(); }

void MenuScript::RateGame() {
    const std::string link = std::string(kStoreLinkPrefix) + kPackageIdentifier;
    if (!host().platform().openUrl(link)) host::debuglog::warn("could not open " + link);
}

void MenuScript::ToggleSound() {
    GameManager& session = GameManager::getInstance();
    session.toggleSound();
    updateSoundIcon();
    if (!session.isSoundOn()) return;
    auto* own = object().get<host::AudioSource>();
    if (own && own->clip) own->playOneShot(own->clip);
}

void MenuScript::ToggleTheme() {
    ThemeManager& themes = ThemeManager::getInstance();
    // The lock bars only the way into the special theme: a player who already has it on can switch
    // back whatever the best score. With the lock at 25, a best of 24 opens the dialog and 25
    // passes.
    if (!themes.IsSpecialThemeActive() && SavedData::getInstance().getBestScore() < AchievementMeta::HighScoreVal2) {
        showLockedThemeDialog();
        return;
    }
    GameManager::getInstance().StopBackgroundMusic();
    // Everything below reads the theme now in force, so the switch comes before the cover, the
    // texts, the scene and the pictures.
    themes.ToggleTheme();
    host::TweenManager& tweens = host().tweens();
    auto& button = *themeToggleButt->get<host::Button>();
    button.interactable = false;
    // The menu can be gone before the half second is up, so the callback checks a ref instead of
    // relying on the button itself.
    host::Ref<host::Button> unlock(button);
    // On the stopped game clock this tween would not end, and the button would stay locked.
    tweens.scale(*themeToggleButt, 1, kThemeLockSeconds)->setUpdate(host::Clock::Real).onComplete([unlock] {
        if (unlock) unlock->interactable = true;
    });
    tweens.color(*refs_.coverScreen, themes.GetDialogBackgroundColor(), kCoverFadeSeconds)
        ->setUpdate(host::Clock::Real);
    recolourNextObjective();
    if (gameScene) gameScene->redressForTheme();
    swapImages();
    AnalyticsManager::getInstance().logEvent(std::string("Theme ") + (themes.IsSpecialThemeActive() ? "True" : "False"));
}

void MenuScript::showLockedThemeDialog() {
    DialogConfig config;
    config.title = text(LzKey::UnlockThemeTitle);
    config.msg = text(LzKey::UnlockThemeMessage);
    config.sharkthing = config.sharkH = true;
    config.buttStuffs.emplace_back(text(LzKey::Ok), [this] { dialogMenu().HideDialog(); });
    dialogMenu().ShowDialog(std::move(config));
    AnalyticsManager::getInstance().logEvent("Unlock Toggle Dialog");
}

// Every picture with a theme variant shows the one of the theme now in force; the sharks and waves are left out.
void MenuScript::swapImages() {
    // The loop walks a copy of the root list, so a change to the scene's own list during a swap
    // does not disturb it.
    for (host::GameObject* root : std::vector<host::GameObject*>(scene().roots())) {
        if (!root->alive() || root->name() == "Waves" || root->name() == "SharksParent") continue;
        for (ThemeImageSwapper* swapper : root->getAllInChildren<ThemeImageSwapper>())
            if (swapper->object().activeInHierarchy()) swapper->SwapImage();
    }
}

void HudScript::Start() {
    if (auto* button = object().get<host::Button>()) button->addListener([this] { MenuButtonPress(); });
}

void HudScript::MenuButtonPress() {
    // Until the game has set its pointer, a press does nothing.
    if (game) game->openMenu();
}

}  // namespace sharkpack
