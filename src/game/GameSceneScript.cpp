/*
 * Joins the parts of one game and passes the host's frame calls, pauses, menu and theme changes on
 * to them. The constructor wires the parts by reference and callback; Start prepares theme, scene
 * objects and layout, then resumes a stored game or begins a new one. From then on Update handles
 * touch and the HUD, FixedUpdate the launcher, and LateUpdate pause bookkeeping and the speed-up
 * schedule. The pause state in session_ decides which of these run.
 */
#include "game/GameSceneScript.h"

#include "achievements/AchievementsManager.h"
#include "game/ScreenLayout.h"
#include "host/Camera.h"
#include "host/Host.h"
#include "persistence/GameManager.h"
#include "persistence/SavedData.h"
#include "services/GameConnectManager.h"
#include "themes/ThemeManager.h"
#include "ui/DialogScript.h"
#include "ui/MenuScript.h"
#include "ui/Utilities.h"

namespace sharkpack {

namespace {
constexpr rules::Square kAboveCave{kCaveSquare + 1, kCaveSquare};
}  // namespace

// Members are built in the order the class declares them, whatever the order here, and board_
// keeps references to this object and to score_. The callbacks reach their targets when called, so
// they may name a part built later or, as bumped does, the launcher itself.
GameSceneScript::GameSceneScript(GameSceneAssets assets, GameSceneRefs refs)
    : assets_(std::move(assets)),
      refs_(std::move(refs)),
      audio_(assets_),
      board_(*this, score_),
      hints_(*this, assets_, score_, board_, refs_.gameCanvas),
      teacher_(score_, board_, hints_),
      pack_(*this, assets_, score_, board_, audio_),
      rafts_(*this, assets_, score_, board_, tally_, hints_, audio_, refs_.gameCanvas),
      banners_(*this, assets_, audio_, refs_.hudCanvas),
      hud_(*this, refs_),
      backdrop_(*this, refs_, hud_),
      aiming_(*this, assets_, score_,
              {.touchBegan = [this] { hints_.touchBegan(); },
               .fingerLifted = [this] { hints_.fingerLifted(); },
               .highlightRaft = [this](bool on) { hints_.ToggleHighlightOnFirstEnemy(on); },
               .armed = [this](host::Vec2 drag) { teacher_.aimed(drag); },
               .shot = [this](host::Vec2 launchVel) { LaunchSharks(launchVel); }}),
      launcher_(*this, assets_, audio_, refs_.sharksParent,
                {.leftMap = [this](bool wasWrestler) { SharkLeftMap(wasWrestler); },
                 .bumped = [this](bool isFloat) { launcher_.SharkCollision(isFloat); },
                 .tookPickup = [this](host::GameObject& pickup) { pack_.SharkIncreaseAcquired(pickup); }}),
      speedUp_(*this, assets_, score_, tally_, refs_.lightningMask) {}

// Answers null both when no object has the tag and when the tagged one lacks this script.
GameSceneScript* GameSceneScript::find(const host::Scene& scene) {
    host::GameObject* o = scene.findWithTag("GameScene");
    return o ? o->get<GameSceneScript>() : nullptr;
}

void GameSceneScript::Start() {
    audio_.attach(object().get<host::AudioSource>());
    GameConnectManager::getInstance().connect();

    ThemeManager& themes = ThemeManager::getInstance();
    // The theme package has to be in place before the background colour is read below.
    if (themes.NeedsThemePackage()) themes.IntializeThemes(scene().instantiate(assets_.themePackageTemplate));
    themes.ResetBackgroundIndex();

    host::Camera* camera = host().mainCamera();
    camera->backgroundColor = themes.GetBackgroundColor();

    // Lays the board and starts the HUD, so it comes before the layout, which places the HUD, and
    // before either way of starting play.
    lookUpSceneObjects();
    backdrop_.startWaveSway();
    pack_.createCaveFlash();
    layOutForScreen();
    board_.BuildMap(assets_.coralTemplate);
    GameManager::getInstance().GameStarted();

    if (SavedData::getInstance().hasSavedGame())
        resumeStoredGame();
    else
        startNewGame();
}

void GameSceneScript::lookUpSceneObjects() {
    mainCanvas = refs_.hudCanvas;
    if (refs_.hudCanvasTV) refs_.hudCanvasTV->destroy();
    if (auto* hud = refs_.menuButton->get<HudScript>()) hud->game = this;
    // From here laid() is true, which setPaused, ThemeChanged and the invariant checks wait for.
    board_.lay();
    hud_.start();
}

void GameSceneScript::startNewGame() {
    if (ThemeManager::getInstance().IsSpecialThemeActive()) {
        audio_.playAudioClip(assets_.evilLaughClip);
        // Set before AdvanceRound so that the flag already holds for the opening round, where the
        // laugh has just been played.
        skipAdvanceClip_ = true;
    }
    AchievementsManager::getInstance().NewGameStarted();
    AdvanceRound();
}

// The camera, the HUD, the beaches and the hints take the places of the screen's shape: at start, and again
// whenever a desktop window changes it.
void GameSceneScript::layOutForScreen() {
    const host::ScreenInfo& screen = host().screen();
    // Update compares the screen with these two values, so recording them keeps the layout from
    // being redone every frame.
    fittedWidth_ = screen.width;
    fittedHeight_ = screen.height;
    const ScreenLayout layout = layoutForScreen(screen.width, screen.height);
    host::Camera& camera = *host().mainCamera();
    camera.orthographicSize = layout.cameraHalfHeight;
    const host::Vec3 p = camera.object().position();
    // Only the height follows the layout; x and z stay as the scene set them.
    camera.object().setPosition({p.x, layout.cameraY, p.z});
    hud_.layOut(layout);
    backdrop_.placeBeaches(layout);
    hints_.layOut(layout);
}

void GameSceneScript::Update() {
    if (host().screen().width != fittedWidth_ || host().screen().height != fittedHeight_) layOutForScreen();
    if (!session_.inGamePaused()) aiming_.HandleTouch();
    // The pause state is read afresh because HandleTouch has run in between. Back quits only from
    // open play, not from under a menu or a dialog.
    if (!session_.inGamePaused() && !DialogScript::IsShowing(refs_.dialog.get()) && host().input().backPressed())
        host().quit();
    hud_.refresh(score_.round(), SavedData::getInstance().getBestScore());
    hud_.refreshPackLabel(aiming_.aimingShark() != nullptr, launcher_.sharksStillToLaunch(), pack_.sharkCount(),
                          board_.gameBoard()[kAboveCave.row][kAboveCave.col]);
}

void GameSceneScript::FixedUpdate() { launcher_.fixedStep(pack_.sharkCount()); }

void GameSceneScript::LateUpdate() {
    const double now = host().time().unscaledTime;
    // The callback moves the speed-up schedule by the seconds the bookkeeping hands it. When the
    // answer is false, the frame ends here, and neither the schedule nor the play goals advance.
    if (!session_.keepPauseBookkeeping(now, [this](double seconds) { speedUp_.shiftBy(seconds); })) return;
    if (speedUp_.running()) speedUp_.runSchedule();
    session_.checkSessionPlayGoals(host().time().unscaledTime);
}

void GameSceneScript::setPaused(bool paused) {
    // The session hears of the change in any case; progress is saved only if it answers true and
    // there is a board to store.
    if (session_.setPaused(paused) && board_.laid()) saveProgress();
}

void GameSceneScript::GoToMenu() {
    // Two fingers on the menu button in one frame press it twice; a second menu would keep the frozen clock.
    if (session_.inGamePaused()) return;
    session_.freezeUnderMenu(host().time());
    refs_.hudCanvas->setActive(false);
    refs_.dialog->setActive(false);
    inGameMenu_ = scene().instantiate(assets_.inGameMenuTemplate);
    if (auto* menu = inGameMenu_->get<MenuScript>()) menu->gameScene = this;
    // Update stops calling HandleTouch while the game is paused, so an aim under way is ended
    // here.
    if (aiming_.aiming()) aiming_.TouchEnded();
}

void GameSceneScript::ResumePlay() {
    refs_.dialog->setActive(true);
    // The theme may have been switched in the menu while the dialog was inactive, so the dialog
    // catches up once it is active again.
    dialogScript().HandleThemeChange();
    refs_.hudCanvas->setActive(true);
    session_.thawFromMenu(host().time());
    audio_.PlayMusic();
}

// After the menu's theme switch: the new theme's backdrop and rafts at once.
void GameSceneScript::ThemeChanged() {
    backdrop_.AdvanceBackground(score_.round(), false);
    rafts_.dropSplatters();
    ThemeManager& themes = ThemeManager::getInstance();
    hud_.tintScore(themes.GetGameTextScoreColor());
    hints_.recolour(themes.GetHudTextPrimaryColor());
    // Gliding pieces jump to their square centres first, so no raft is swapped in mid-move. This
    // call copes with a board not yet laid; replaceForTheme is guarded separately.
    board_.completeMovements();
    if (board_.laid()) rafts_.replaceForTheme();
    if (themes.IsSpecialThemeActive()) audio_.playAudioClip(assets_.evilLaughClip);
}

bool GameSceneScript::isSquatDevice() const { return Utilities::getInstance().isSquatDevice(); }

// Loading the scene by its own name starts it over, and Start then chooses between a stored and a
// new game.
void GameSceneScript::ReloadScene() { host().loadScene(scene().name()); }

// Dereferences without a test: the scene must have its dialog object, with a DialogScript on it.
DialogScript& GameSceneScript::dialogScript() const { return *refs_.dialog->get<DialogScript>(); }

}  // namespace sharkpack
