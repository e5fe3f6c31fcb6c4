#include "game/GameSceneScript.h"

#include <string>

#include "achievements/AchievementsManager.h"
#include "host/Camera.h"
#include "host/Host.h"
#include "host/Tween.h"
#include "localization/LocalizationManager.h"
#include "persistence/GameManager.h"
#include "persistence/SavedData.h"
#include "services/GameConnectManager.h"
#include "ui/MenuScript.h"
#include "ui/DialogScript.h"
#include "ui/Utilities.h"
#include "themes/ThemeManager.h"

namespace sharkpack {

namespace {
constexpr float kWaveSway = 0.4f;
constexpr float kWaveSwaySeconds = 2.5f;
constexpr float kSquatCameraY = -0.2f;
constexpr float kSquatHudRowLift = 33;
constexpr float kSquatBestScoreWidth = 600;
const host::Vec2 kSharkCountShiftedPosition{0.5f, 0.8f};
}  // namespace

GameSceneScript* GameSceneScript::find(const host::Scene& scene) {
    host::GameObject* o = scene.findWithTag("GameScene");
    return o ? o->get<GameSceneScript>() : nullptr;
}

void GameSceneScript::Start() {
    audioSource_ = object().get<host::AudioSource>();
    GameConnectManager::getInstance().connect();

    ThemeManager& themes = ThemeManager::getInstance();
    if (themes.NeedsThemePackage()) themes.IntializeThemes(scene().instantiate(assets.themePackageTemplate));
    themes.ResetBackgroundIndex();

    host::Camera* camera = host().mainCamera();
    camera->backgroundColor = themes.GetBackgroundColor();
    fitCameraToScreen();
    if (isSquatDevice()) {
        host::Vec3 p = camera->object().position();
        camera->object().setPosition({p.x, kSquatCameraY, p.z});
    }

    lookUpSceneObjects();
    startWaveSway();
    sharkCaveFlash = scene().instantiate(assets.caveFlashTemplate);
    Utilities::setAlpha(*sharkCaveFlash, 0);
    raiseHudRowsOnSquatScreens();
    BuildMap();
    GameManager::getInstance().GameStarted();

    if (SavedData::getInstance().hasSavedGame())
        resumeStoredGame();
    else
        startNewGame();
}

host::Text* GameSceneScript::findText(const char* name) const {
    host::GameObject* o = scene().find(name);
    return o ? o->get<host::Text>() : nullptr;
}

void GameSceneScript::lookUpSceneObjects() {
    gameCanvas = scene().find("GameCanvas");
    gameCanvas->makeRect().sizeDelta = {mapSize, mapSize};
    hudCanvas = scene().find("HudCanvas");
    mainCanvas = hudCanvas;
    if (host::GameObject* tv = scene().find("HudCanvasTV")) tv->destroy();
    menuButt = scene().find("MenuButton");
    if (auto* hud = menuButt->get<HudScript>()) hud->game = this;

    enemySquares.emplace();
    sharkIncreasers.emplace();

    ThemeManager& themes = ThemeManager::getInstance();
    sharkCountXLabel = findText("SharkCountX");
    sharkCountLabel = findText("SharkCount");
    sharkCountBasePosition = sharkCountLabel->object().rect()->anchoredPosition;
    sharkCountShiftedPosition = kSharkCountShiftedPosition;
    roundLabel = findText("ScoreLabel");
    roundLabel->setColor(themes.GetGameTextScoreColor());
    bestScoreLabel = findText("BestScoreLabel");
    bestScoreLabel->setColor(themes.GetHudTextPrimaryColor());
    scoreText = findText("ScoreText");
    scoreText->setColor(themes.GetHudTextPrimaryColor());
    lightningMask = scene().find("Lmask");
    waves = scene().find("Waves");
    waveStartX = waves->position().x;
    sharksParent = scene().find("SharksParent");
    dialog = scene().find("Dialog");
}

void GameSceneScript::startWaveSway() {
    host::TweenManager& tweens = host().tweens();
    auto sway = tweens.sequence(*waves);
    sway->append(tweens.moveX(*waves, waveStartX + kWaveSway, kWaveSwaySeconds)->setEase(host::Ease::InOutQuad));
    sway->append(tweens.moveX(*waves, waveStartX, kWaveSwaySeconds)->setEase(host::Ease::InOutQuad));
    sway->setLoops(-1);
}

void GameSceneScript::raiseHudRowsOnSquatScreens() {
    if (!isSquatDevice()) return;
    for (host::GameObject* row : scene().findAllWithTag("ScoreHudRow")) row->makeRect().anchoredPosition.y += kSquatHudRowLift;
    bestScoreLabel->object().makeRect().sizeDelta.x = kSquatBestScoreWidth;
}

void GameSceneScript::startNewGame() {
    if (ThemeManager::getInstance().IsSpecialThemeActive()) {
        playAudioClip(assets.evilLaughClip);
        skipAdvanceClip = true;
    }
    AchievementsManager::getInstance().NewGameStarted();
    AdvanceRound();
}

// The 9-unit board spans the screen width with half a unit of margin on each side. The squat-screen layout is
// chosen once, at start; a window reshaped later keeps it and only refits, so the board stays in view.
void GameSceneScript::fitCameraToScreen() {
    const host::ScreenInfo& screen = host().screen();
    fittedWidth_ = screen.width;
    fittedHeight_ = screen.height;
    host().mainCamera()->orthographicSize =
        static_cast<float>(screen.height) / static_cast<float>(screen.width) * mapSize * 0.5f + 1;
}

void GameSceneScript::Update() {
    if (host().screen().width != fittedWidth_ || host().screen().height != fittedHeight_) fitCameraToScreen();
    HandleTouch();
    if (!inGamePaused && !DialogScript::IsShowing(dialog.get()) && host().input().backPressed()) host().quit();
    refreshHudLabels();
    refreshPackLabel();
}

// "x" and the pack size beside the cave while aiming and releasing; moved aside when a raft sits above the cave.
void GameSceneScript::refreshPackLabel() {
    if (!aimingShark && sharksStillToLaunch <= 0) {
        sharkCountXLabel->text.clear();
        sharkCountLabel->text.clear();
        return;
    }
    const int shown = aimingShark && sharksStillToLaunch <= 0 ? sharkCount : sharksStillToLaunch;
    static const std::string times = "x";
    sharkCountXLabel->text = times;
    sharkCountLabel->text = std::to_string(shown);
    const host::Vec2 target = gameBoard[5][4] ? sharkCountShiftedPosition : sharkCountBasePosition;
    host::RectTransform& number = *sharkCountLabel->object().rect();
    if (number.anchoredPosition == target) return;
    number.anchoredPosition = target;
    sharkCountXLabel->object().rect()->anchoredPosition = {target.x, target.y - 0.1f};
}

void GameSceneScript::refreshHudLabels() {
    roundLabel->text = std::to_string(round);
    bestScoreLabel->text = LocalizationManager::getInstance().GetString(LzKey::BestScore) +
                           std::to_string(SavedData::getInstance().getBestScore());
}

void GameSceneScript::setPaused(bool paused) {
    if (paused == isPaused) return;
    isPaused = paused;
    if (paused && enemySquares) saveProgress();
}

void GameSceneScript::GoToMenu() {
    // Two fingers on the menu button in one frame press it twice; a second menu would keep the frozen clock.
    if (inGamePaused) return;
    host::Time& time = host().time();
    timeScaleToResume = time.timeScale;
    time.timeScale = 0;
    inGamePaused = true;
    hudCanvas->setActive(false);
    dialog->setActive(false);
    inGameMenu = scene().instantiate(assets.inGameMenuTemplate);
    if (auto* menu = inGameMenu->get<MenuScript>()) menu->gameScene = this;
    if (aimStartPosition) TouchEnded();
}

void GameSceneScript::ResumePlay() {
    dialog->setActive(true);
    dialogScript().HandleThemeChange();
    hudCanvas->setActive(true);
    inGamePaused = false;
    host().time().timeScale = timeScaleToResume;
    PlayMusic();
}

void GameSceneScript::PlayMusic() {
    GameManager::getInstance().PlayBackgroundMusicIfNotAlreadyPlaying(
        ThemeManager::getInstance().IsSpecialThemeActive() ? assets.musicSpecialClip : assets.musicClip);
}

void GameSceneScript::playAudioClip(const host::AudioClipRef& clip) {
    if (clip && audioSource_ && GameManager::getInstance().isSoundOn()) audioSource_->playOneShot(clip);
}

bool GameSceneScript::isSquatDevice() const { return Utilities::getInstance().isSquatDevice(); }

void GameSceneScript::ReloadScene() { host().loadScene(scene().name()); }

}  // namespace sharkpack
