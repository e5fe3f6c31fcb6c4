/*
 * Shows each earned achievement as a banner sliding across the HUD. ShowAchieves gives every entry
 * its own waiting time, and ShowAchievement fills in the texts, starts the banner off to one side
 * and queues its slide in, wait and slide out. The end of that sequence destroys the banner, so
 * nobody else has to keep track of it.
 */
#include "achievements/AchievementMeta.h"
#include "game/GameSceneScript.h"
#include "host/Canvas.h"
#include "host/Host.h"
#include "host/Tween.h"
#include "themes/ThemeManager.h"

namespace sharkpack {

namespace {
constexpr float kLingerStep = 2.5f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kBannerY = 150;
constexpr float kEdgeOverlap = 20;
}  // namespace

void GameSceneScript::ShowAchieves(const std::vector<AchievementMeta>& list) {
    // All start at once, stacked with the last on top; the top one leaves first.
    const auto count = static_cast<float>(list.size());
    // Earlier entries wait longer: three achievements stay 7.5, 5 and 2.5 seconds, so the last one
    // goes first and uncovers the one below it.
    for (size_t i = 0; i < list.size(); ++i) ShowAchievement(list[i], (count - static_cast<float>(i)) * kLingerStep);
}

void GameSceneScript::ShowAchievement(const AchievementMeta& meta, float lingerTime) {
    host::GameObject& banner = scene().instantiate(assets.achievementBannerTemplate, &*hudCanvas);
    const auto texts = banner.getAllInChildren<host::Text>();
    if (texts.size() < 2) return;
    ThemeManager& themes = ThemeManager::getInstance();
    if (meta.title) {
        texts[0]->text = *meta.title;
        texts[0]->setColor(themes.GetGameTextScoreColor());
    }
    if (meta.description) {
        texts[1]->text = *meta.description;
        texts[1]->setColor(themes.GetGameTextPrimaryColor());
    }
    const float referenceWidth = hudCanvas->get<host::Canvas>()->referenceResolution.x;
    // Half of both widths, less the overlap: a reference width of 1000 and a banner of 600 give
    // 780. The same distance, negated, is where the banner leaves.
    const float a = (referenceWidth + banner.rectSize().x) * 0.5f - kEdgeOverlap;
    banner.makeRect().anchoredPosition = {a, kBannerY};
    host::TweenManager& tweens = host().tweens();
    auto slide = tweens.sequence(banner);
    slide->append(tweens.moveLocalX(banner, 0, kSlideSeconds)->setEase(host::Ease::OutBack));
    slide->appendInterval(lingerTime);
    slide->append(tweens.moveX(banner, -a, kSlideSeconds)->setEase(host::Ease::Linear));
    // The callback holds a Ref and tests it, because the banner may be gone before the sequence
    // ends.
    host::Ref<host::GameObject> ref(banner);
    slide->onComplete([ref] {
        if (ref) ref->destroy();
    });
    playAudioClip(assets.achieveClip);
}

}  // namespace sharkpack
