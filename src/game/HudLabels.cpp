/*
 * Writes the score, best score and pack size into labels the scene already holds, and fits them to
 * the screen. start records the places and the width as built, and layOut works from those
 * records, so start has to run before the first layOut. The refresh methods only set texts and
 * move the pack label; colours and the score's pulse are changed by separate calls.
 */
#include "game/HudLabels.h"

#include <string>

#include "game/GameSceneRefs.h"
#include "game/ScreenLayout.h"
#include "host/Host.h"
#include "host/Tween.h"
#include "localization/LocalizationManager.h"
#include "themes/ThemeManager.h"

namespace sharkpack {

namespace {
constexpr float kSquatBestScoreWidth = 600;
constexpr float kScorePulse = 1.22f;
constexpr float kScorePulseSeconds = 0.2f;
const host::Vec2 kSharkCountShiftedPosition{0.5f, 0.8f};
}  // namespace

HudLabels::HudLabels(const host::Component& owner, const GameSceneRefs& refs)
    : owner_(owner),
      sharkCountXLabel_(refs.sharkCountX),
      sharkCountLabel_(refs.sharkCount),
      roundLabel_(refs.scoreLabel),
      bestScoreLabel_(refs.bestScoreLabel),
      scoreText_(refs.scoreText) {
    // The places are zero until start fills them in.
    for (const auto& row : refs.scoreHudRows) scaledFromTop_.emplace_back(row, host::Vec2{});
    scaledFromTop_.emplace_back(refs.menuButton, host::Vec2{});
}

void HudLabels::start() {
    ThemeManager& themes = ThemeManager::getInstance();
    sharkCountBasePosition_ = sharkCountLabel_->object().rect()->anchoredPosition;
    sharkCountShiftedPosition_ = kSharkCountShiftedPosition;
    roundLabel_->setColor(themes.GetGameTextScoreColor());
    bestScoreLabel_->setColor(themes.GetHudTextPrimaryColor());
    scoreText_->setColor(themes.GetHudTextPrimaryColor());
    for (auto& [object, place] : scaledFromTop_) place = object->makeRect().anchoredPosition;
    bestScoreBaseWidth_ = bestScoreLabel_->object().makeRect().sizeDelta.x;
}

void HudLabels::layOut(const ScreenLayout& layout) {
    for (const auto& [object, place] : scaledFromTop_) {
        // Scaled from the recorded place and not from the current one, so repeated layouts do not
        // add up: a place of 100 at scale 0.8 gives 80 every time.
        object->makeRect().anchoredPosition = place * layout.hudScale;
        object->setLocalScale({layout.hudScale, layout.hudScale, 1});
    }
    bestScoreLabel_->object().makeRect().sizeDelta.x = layout.squat ? kSquatBestScoreWidth : bestScoreBaseWidth_;
}

void HudLabels::refresh(int round, int bestScore) {
    roundLabel_->text = std::to_string(round);
    // No separator is added, so any space before the number has to come from the localized text.
    bestScoreLabel_->text = LocalizationManager::getInstance().GetString(LzKey::BestScore) + std::to_string(bestScore);
}

void HudLabels::refreshPackLabel(bool aiming, int sharksStillToLaunch, int sharkCount, bool raftAboveCave) {
    // With a pack of 10, aiming shows x10, three releases later it shows x7, and after the last
    // release both labels are blank.
    if (!aiming && sharksStillToLaunch <= 0) {
        sharkCountXLabel_->text.clear();
        sharkCountLabel_->text.clear();
        return;
    }
    const int shown = aiming && sharksStillToLaunch <= 0 ? sharkCount : sharksStillToLaunch;
    static const std::string times = "x";
    sharkCountXLabel_->text = times;
    sharkCountLabel_->text = std::to_string(shown);
    const host::Vec2 target = raftAboveCave ? sharkCountShiftedPosition_ : sharkCountBasePosition_;
    host::RectTransform& number = *sharkCountLabel_->object().rect();
    // The "x" moves only together with the number, so an unchanged target needs no work. Shifted,
    // the number sits at (0.5, 0.8) and the "x" at (0.5, 0.7).
    if (number.anchoredPosition == target) return;
    number.anchoredPosition = target;
    sharkCountXLabel_->object().rect()->anchoredPosition = {target.x, target.y - 0.1f};
}

void HudLabels::pulseScore() {
    host::TweenManager& tweens = owner_.host().tweens();
    host::GameObject& label = roundLabel_->object();
    // The second scale starts when the first ends: 0.2 seconds up to 1.22, then 0.2 back to 1.
    auto pulse = tweens.sequence(label);
    pulse->append(tweens.scale(label, kScorePulse, kScorePulseSeconds)->setEase(host::Ease::OutQuart));
    pulse->append(tweens.scale(label, 1, kScorePulseSeconds)->setEase(host::Ease::InQuart));
}

void HudLabels::tintHudTexts(host::Color color) {
    scoreText_->setColor(color);
    bestScoreLabel_->setColor(color);
}

void HudLabels::tintScore(host::Color color) { roundLabel_->setColor(color); }

}  // namespace sharkpack
