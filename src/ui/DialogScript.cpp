/*
 * Builds and tears down a modal dialog in two stages. ShowDialog puts up the cover and a flattened
 * panel and stores the config; when the opening tween completes, FillDialog builds the contents
 * from that config and then clears it. The background reference is the shared state: while it is
 * set the dialog counts as showing, and ShowMessage, SetDialogEnabled, HandleThemeChange and
 * HideDialog do nothing without it. HideDialog destroys the children and resets the state, after
 * which ShowDialog accepts a new config.
 */
#include "ui/DialogScript.h"

#include "host/Host.h"
#include "host/Render.h"
#include "host/Tween.h"
#include "localization/LocalizationManager.h"
#include "persistence/SavedData.h"
#include "themes/ThemeImageSwapper.h"
#include "themes/ThemeManager.h"

namespace sharkpack {

namespace {

constexpr float kOpenSeconds = 0.5f;
constexpr float kButtonSpacing = 225;
constexpr float kFinalButtonsY = -370;
constexpr float kButtonsY = -295;
constexpr float kFinalScoreSize = 140;
constexpr float kBestScoreSize = 80;
constexpr float kSymbolGap = 25.5f;
constexpr float kSymbolTextShift = 50;
// The best-score line is one line centred on its place, clear of the score above and the trophies below.
constexpr host::Vec2 kBestScoreBox{840, 100};
// A new best pulses twice, on the real clock like the panel.
constexpr float kNewBestGrowth = 1.12f;
constexpr float kNewBestBeatSeconds = 0.22f;
constexpr int kNewBestBeats = 4;

host::Text* textIn(host::GameObject& o) { return o.getInChildren<host::Text>(); }

void place(host::GameObject& o, host::Vec2 at) { o.makeRect().anchoredPosition = at; }

}  // namespace

// Also false for an object that carries no DialogScript.
bool DialogScript::IsShowing(const host::GameObject* dialogObject) {
    auto* dialog = dialogObject ? dialogObject->get<DialogScript>() : nullptr;
    return dialog && dialog->IsShowing();
}

// New parts become children of the dialog's own object, which is how HideDialog finds them to
// destroy.
host::GameObject& DialogScript::add(const host::Template& t, host::Vec2 at) {
    host::GameObject& o = scene().instantiate(t, &object());
    place(o, at);
    return o;
}

host::GameObject& DialogScript::add(const host::Template& t, const char* name, host::Vec2 at) {
    host::GameObject& o = add(t, at);
    o.setName(name);
    return o;
}

bool DialogScript::ShowDialog(DialogConfig config) {
    // A second request is refused, not queued; the caller learns it from the false result and its
    // config is dropped.
    if (IsShowing()) return false;
    buttsDisabled = false;
    ThemeManager& themes = ThemeManager::getInstance();
    host::GameObject& cover = scene().instantiate(templates.cover, &object());
    cover.setName("coverschma");
    // The cover template needs an Image on its root object, as the pointer is used unchecked.
    cover.get<host::Image>()->setColor(themes.GetDialogBackgroundColor());
    parts_.cover = cover;
    background = scene().instantiate(templates.background, &object());
    // Zero height makes the panel unfold vertically from a line. The tween runs on the real clock,
    // so it opens even while game time stands still.
    background->setLocalScale({1, 0, 1});
    host().tweens()
        .scale(*background, {1, 1, 1}, kOpenSeconds)
        ->setEase(host::Ease::OutBack)
        .setUpdate(host::Clock::Real)
        .onComplete([this] { FillDialog(); });
    dialogConfig = std::move(config);
    return true;
}

void DialogScript::FillDialog() {
    // HideDialog clears the config, so a dialog closed before it was filled gets no contents. A
    // second call after a finished filling stops here too.
    if (!dialogConfig) return;
    // Works on a copy, so the filling does not depend on dialogConfig staying set until the end.
    const DialogConfig config = *dialogConfig;
    fillPicture(config);
    fillTitleAndScore(config);
    fillButtons(config);
    if (config.msg) {
        ShowMessage(*config.msg);
        // ShowMessage puts the label at y 235; here it goes below the title instead. This must
        // follow fillTitleAndScore, which makes the title, and it lifts a title placed at 100 for
        // want of a score to 160.
        place(*msgLabel, {0, 110});
        place(*parts_.title, {0, 160});
    }
    dialogConfig.reset();
}

void DialogScript::fillPicture(const DialogConfig& config) {
    const bool shark = config.isFinal || config.sharkthing;
    host::GameObject& picture = add(shark ? templates.sharkPicture : templates.lifePicture, {0, 380});
    auto* swapper = picture.get<ThemeImageSwapper>();
    auto* image = picture.get<host::Image>();
    // In the regular theme this picture stays, because ThemifyImage leaves a swapper alone whose
    // flag already matches. In the special theme the swapper would choose the same sprite.
    if (config.sharkH && swapper && image) image->sprite = swapper->halloweenSprite;
}

void DialogScript::fillTitleAndScore(const DialogConfig& config) {
    ThemeManager& themes = ThemeManager::getInstance();
    host::GameObject& title = add(templates.title, "titty", {0, config.scoreToShow > 0 ? 160.0f : 100.0f});
    parts_.title = title;
    host::Text& titleText = *textIn(title);
    titleText.text = config.title;
    titleText.setColor(themes.GetGameTextPrimaryColor());
    if (config.scoreToShow > 0) {
        host::GameObject& score = scene().instantiate(templates.currentScore, &object());
        score.setName("scoreyo");
        parts_.score = score;
        host::Text& scoreText = *textIn(score);
        scoreText.text = std::to_string(config.scoreToShow);
        scoreText.setColor(themes.GetGameTextScoreColor());
        // Outside the end-of-game layout the score keeps the position and font size of its
        // template.
        if (config.isFinal) {
            scoreText.fontSize = kFinalScoreSize;
            place(score, {0, 0});
        }
    }
    if (!config.isFinal) return;
    fillBestScore(config.newBest);
    add(templates.trophy, {-360, -175});
    add(templates.trophy, {360, -175});
}

void DialogScript::fillBestScore(bool newBest) {
    host::GameObject& bestLine = add(templates.message, {0, -25});
    host::RectTransform& bestBox = bestLine.makeRect();
    bestBox.sizeDelta = kBestScoreBox;
    // With the pivot in the middle, the y of -25 given above is the line's centre, whatever its
    // box size.
    bestBox.pivot = {0.5f, 0.5f};
    host::Text& best = *textIn(bestLine);
    best.align = host::Text::Align::MiddleCenter;
    // The HUD's best-score words (a new best announces itself), so the two never show two languages at once.
    best.text = LocalizationManager::getInstance().GetString(newBest ? LzKey::NewBestScore : LzKey::BestScore) +
                std::to_string(SavedData::getInstance().getBestScore());
    best.fontSize = kBestScoreSize;
    // Equal to fontSize, so auto-sizing has no room to grow the line past 80.
    best.maxSize = kBestScoreSize;
    best.autoSize = true;
    best.bold = newBest;
    best.setColor(ThemeManager::getInstance().GetGameTextPrimaryColor());
    if (newBest)
        host().tweens()
            .scale(bestLine, kNewBestGrowth, kNewBestBeatSeconds)
            ->setEase(host::Ease::InOutQuad)
            .setLoops(kNewBestBeats, host::LoopType::Yoyo)
            .setUpdate(host::Clock::Real);
}

void DialogScript::fillButtons(const DialogConfig& config) {
    const float base = config.isFinal ? kFinalButtonsY : kButtonsY;
    const auto count = static_cast<float>(config.buttStuffs.size());
    // Centres the column on base. Three buttons in the ordinary layout start at -295 + 2 × 225 ×
    // 0.5 = -70 and go on to -295 and -520. The count is a float because an unsigned 0 - 1 would
    // wrap; with no buttons the loop just does not run.
    float y = base + (count - 1) * kButtonSpacing * 0.5f;
    for (const DialogAction& action : config.buttStuffs) {
        host::GameObject& button = CreateButton(action.action, action.buttTxt, action.look);
        place(button, {0, y});
        y -= kButtonSpacing;
        host::Text* text = textIn(button);
        if (config.playAgainSymbol && text) {
            host::GameObject& symbol = scene().instantiate(templates.playAgainSymbol, &button);
            // CreateButton has already set the wording, so the width is that of the real label:
            // 200 wide puts the symbol at -100 - 25.5 = -125.5. The label then moves right by 50
            // to make room.
            place(symbol, {-0.5f * text->preferredWidth() - kSymbolGap, -4});
            text->object().makeRect().anchoredPosition.x += kSymbolTextShift;
        }
        if (action.fontSizeOverride != -1 && text) text->fontSize = static_cast<float>(action.fontSizeOverride);
    }
}

host::GameObject& DialogScript::CreateButton(std::function<void()> action, const std::optional<std::string>& buttText,
                                            ButtonLook look) {
    host::GameObject& button =
        scene().instantiate(look == ButtonLook::Secondary ? templates.secondaryButton : templates.button, &object());
    if (host::Text* text = textIn(button)) text->text = buttText.value_or("OK");
    auto& clickable = *button.getInChildren<host::Button>();
    if (action) {
        // Added before the action so that the action has the last word: if it enables the dialog
        // again or hides it, the disabling does not come afterwards and undo that.
        clickable.addListener([this] { DisableDialog(); });
        clickable.addListener(std::move(action));
    } else {
        clickable.interactable = false;
    }
    if (!butts) butts.emplace();
    butts->emplace_back(button);
    return button;
}

void DialogScript::ShowMessage(const std::string& msg) {
    if (!IsShowing()) return;
    // A dialog holds one message at a time; a new one replaces the old.
    if (msgLabel) msgLabel->destroy();
    msgLabel = add(templates.message, {0, 235});
    host::Text& text = *textIn(*msgLabel);
    text.text = msg;
    text.setColor(ThemeManager::getInstance().GetGameTextPrimaryColor());
    const float panelWidth = background->rectSize().x;
    // Leaves 50 units free on each side: a panel 940 wide gives a label 840 wide.
    msgLabel->makeRect().sizeDelta = {panelWidth - 100, 300};
}

void DialogScript::SetDialogEnabled(bool dEnabled) {
    if (!IsShowing()) return;
    for (host::Button* button : object().getAllInChildren<host::Button>())
        if (button->object().activeInHierarchy()) button->interactable = dEnabled;
    buttsDisabled = !dEnabled;
}

void DialogScript::HandleThemeChange() {
    if (!IsShowing()) return;
    ThemeManager& themes = ThemeManager::getInstance();
    auto recolour = [&](const host::Ref<host::GameObject>& part, host::Color color) {
        // Parts not made yet are skipped, such as the title while the panel is still opening;
        // FillDialog takes the current theme's colours when it makes them.
        if (!part) return;
        if (auto* image = part->get<host::Image>()) image->setColor(color);
        if (auto* text = textIn(*part)) text->setColor(color);
    };
    recolour(parts_.cover, themes.GetDialogBackgroundColor());
    recolour(parts_.title, themes.GetGameTextPrimaryColor());
    recolour(parts_.score, themes.GetGameTextScoreColor());
    if (msgLabel) textIn(*msgLabel)->setColor(themes.GetGameTextPrimaryColor());
}

void DialogScript::HideDialog() {
    if (!IsShowing()) return;
    const auto& children = object().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->destroy();
    buttsDisabled = false;
    // From here IsShowing is false, so a new dialog can be shown straight after this call, even
    // from within a button's action.
    background = nullptr;
    msgLabel = nullptr;
    parts_ = {};
    butts.reset();
    dialogConfig.reset();
}

}  // namespace sharkpack
