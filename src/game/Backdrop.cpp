#include <functional>
#include <vector>

#include "game/Chum.h"
#include "game/GameSceneScript.h"
#include "host/Camera.h"
#include "host/Host.h"
#include "host/Tween.h"
#include "themes/ThemeImageSwapper.h"
#include "themes/ThemeManager.h"

namespace sharkpack {

namespace {

constexpr float kFadeSeconds = 0.5f;

// One colour of the backdrop: how to read and write it, and which owner a fade belongs to.
struct Paint {
    const host::Lifetime* owner;
    std::function<host::Color()> get;
    std::function<void(host::Color)> set;
    host::Color target;
};

template <class Tinted>
Paint paint(Tinted& t, host::Color target) {
    return {&t, [&t] { return t.color(); }, [&t](host::Color c) { t.setColor(c); }, target};
}

host::SpriteRenderer& spriteOfChild(host::GameObject& o, size_t index) { return *o.child(index)->get<host::SpriteRenderer>(); }

}  // namespace

host::GameObject& GameSceneScript::placeBeach(const char* name, float edgeY, float squatOffset, float offset) {
    host::GameObject& beach = *scene().find(name);
    beach.setPosition({0, edgeY + (isSquatDevice() ? squatOffset : offset), 0});
    if (isSquatDevice()) beach.setLocalScale({1, 1, 1});
    return beach;
}

void GameSceneScript::AdvanceBackground(bool transition) {
    ThemeManager& themes = ThemeManager::getInstance();
    if (!themes.UpdateBackgroundIndexIfNeeded(round)) return;

    host::Camera& camera = *host().mainCamera();
    const float cameraY = camera.object().position().y;
    if (!wbb) wbb = scene().find("WaveBallBottom")->get<host::Image>();
    if (!wtb) wtb = scene().find("WaveTubeBottom")->get<host::Image>();
    if (!bottomBeach) bottomBeach = placeBeach("BeachBottom", cameraY - camera.orthographicSize, -0.5f, 0);
    if (!topBeach) topBeach = placeBeach("BeachTop", cameraY + camera.orthographicSize, 1, 0.23f);
    spriteOfChild(*bottomBeach, 0).sprite = themes.GetBeachBottomDecorationSprite();
    spriteOfChild(*topBeach, 0).sprite = themes.GetBeachTopDecorationSprite();
    if (!caveInner) caveInner = scene().find("sharknest")->get<host::SpriteRenderer>();
    if (!caveOuter) caveOuter = scene().find("sharknestripples")->get<host::SpriteRenderer>();
    scoreText->setColor(themes.GetHudTextPrimaryColor());
    bestScoreLabel->setColor(themes.GetHudTextPrimaryColor());
    if (!themes.IsSpecialThemeActive()) {
        for (host::GameObject* rope : scene().findAllWithTag("Rope")) {
            host::SpriteRef sprite = themes.GetRopeSprite();
            rope->get<ThemeImageSwapper>()->regularSprite = sprite;
            rope->get<host::SpriteRenderer>()->sprite = sprite;
        }
    }
    dressBackdrop(transition);
}

// The colours of the band: faded together over half a second, or set at once.
void GameSceneScript::dressBackdrop(bool transition) {
    ThemeManager& themes = ThemeManager::getInstance();
    host::Camera& camera = *host().mainCamera();
    const host::Color wave = themes.GetWaveColor();
    std::vector<Paint> paints = {
        {&camera, [&camera] { return camera.backgroundColor; }, [&camera](host::Color c) { camera.backgroundColor = c; },
         themes.GetBackgroundColor()},
        paint(*wbb, wave),
        paint(*wtb, wave),
        paint(spriteOfChild(*bottomBeach, 1), themes.GetBeachBottomColor()),
        paint(spriteOfChild(*bottomBeach, 2), themes.GetBeachBottomColor()),
        paint(spriteOfChild(*topBeach, 1), themes.GetBeachTopColor()),
        paint(spriteOfChild(*topBeach, 2), themes.GetBeachTopColor()),
        paint(*caveInner, themes.GetCaveColor()),
        paint(*caveOuter, themes.GetCaveRippleColor()),
    };
    for (host::GameObject* w : waves->children()) paints.push_back(paint(*w->get<host::SpriteRenderer>(), wave));
    for (const Paint& p : paints) {
        if (transition)
            host().tweens().to(*p.owner, p.get, p.set, p.target, kFadeSeconds);
        else
            p.set(p.target);
    }
}

void GameSceneScript::ThemeChanged() {
    AdvanceBackground(false);
    for (const auto& effect : splatterSystems)
        if (effect) effect->destroy();
    splatterSystems.clear();
    ThemeManager& themes = ThemeManager::getInstance();
    roundLabel->setColor(themes.GetGameTextScoreColor());
    if (instructLabel) instructLabel->get<host::Text>()->setColor(themes.GetHudTextPrimaryColor());
    completeBoardPieceMovements();
    if (enemySquares) replaceRafts();
    if (themes.IsSpecialThemeActive()) playAudioClip(assets.evilLaughClip);
}

// New rafts with the same lives on the same squares; each draws a person of the new theme when it starts.
void GameSceneScript::replaceRafts() {
    std::vector<host::Ref<host::GameObject>> replaced;
    for (const auto& old : *enemySquares) {
        if (!old) continue;
        Chum& oldChum = *old->get<Chum>();
        const host::Vec3 at = old->position();
        oldChum.SimpleDestroy();
        host::GameObject& raft = scene().instantiate(assets.chumTemplate, at);
        Chum& chum = *raft.get<Chum>();
        chum.skipFadeIn = true;
        chum.chumLife = oldChum.chumLife;
        colorChum(raft, at.x, at.y, true);
        replaced.emplace_back(raft);
    }
    *enemySquares = std::move(replaced);
}

}  // namespace sharkpack
