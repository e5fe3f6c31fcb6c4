/*
 * Presents achievements as banners on the HUD canvas, each with its own tween sequence and a
 * sound. ShowAchieves only works out how long each banner stays; ShowAchievement builds it from
 * the template, sends it in, lets it wait and sends it out the other side. The sequence owns the
 * clean-up, so Banners keeps no list of what is showing.
 */
#include "game/Banners.h"

#include "achievements/AchievementMeta.h"
#include "game/GameSceneAssets.h"
#include "game/SceneAudio.h"
#include "host/Canvas.h"
#include "host/Host.h"
#include "host/Render.h"
#include "host/Tween.h"
#include "themes/ThemeManager.h"

namespace sharkpack {

namespace {
constexpr float kLingerStep = 2.5f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kBannerY = 150;
constexpr float kEdgeOverlap = 20;
}  // namespace

void Banners::ShowAchieves(const std::vector<AchievementMeta>& list) {
    const auto count = static_cast<float>(list.size());
    // The wait shrinks by one step per entry: two achievements stay 5 and 2.5 seconds, so the
    // covered one is still there when the top one leaves.
    for (size_t i = 0; i < list.size(); ++i) ShowAchievement(list[i], (count - static_cast<float>(i)) * kLingerStep);
}

void Banners::ShowAchievement(const AchievementMeta& meta, float lingerTime) {
    host::GameObject& banner = owner_.scene().instantiate(assets_.achievementBannerTemplate, hudCanvas_.get());
    const auto texts = banner.getAllInChildren<host::Text>();
    if (texts.size() < 2) return;
    ThemeManager& themes = ThemeManager::getInstance();
    // A missing title or description leaves the template's own text and colour in place.
    if (meta.title) {
        texts[0]->text = *meta.title;
        texts[0]->setColor(themes.GetGameTextScoreColor());
    }
    if (meta.description) {
        texts[1]->text = *meta.description;
        texts[1]->setColor(themes.GetGameTextPrimaryColor());
    }
    const float referenceWidth = hudCanvas_->get<host::Canvas>()->referenceResolution.x;
    // With a reference width of 800 and a banner of 400 this is 580, the starting offset; the exit
    // uses -580.
    const float a = (referenceWidth + banner.rectSize().x) * 0.5f - kEdgeOverlap;
    banner.makeRect().anchoredPosition = {a, kBannerY};
    host::TweenManager& tweens = owner_.host().tweens();
    auto slide = tweens.sequence(banner);
    slide->append(tweens.moveLocalX(banner, 0, kSlideSeconds)->setEase(host::Ease::OutBack));
    slide->appendInterval(lingerTime);
    slide->append(tweens.moveX(banner, -a, kSlideSeconds)->setEase(host::Ease::Linear));
    // Captured as a Ref, so that a banner destroyed early is noticed rather than destroyed twice.
    host::Ref<host::GameObject> ref(banner);
    slide->onComplete([ref] {
        if (ref) ref->destroy();
    });
    audio_.playAudioClip(assets_.achieveClip);
}

}  // namespace sharkpack
