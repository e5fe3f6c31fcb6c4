#pragma once

#include <memory>

#include "core/GameLimits.h"
#include "game/Aiming.h"
#include "game/Backdrop.h"
#include "game/Banners.h"
#include "game/GameBoard.h"
#include "game/GameSceneAssets.h"
#include "game/GameSceneRefs.h"
#include "game/Hints.h"
#include "game/HudLabels.h"
#include "game/Launcher.h"
#include "game/Pack.h"
#include "game/Rafts.h"
#include "game/SceneAudio.h"
#include "game/Score.h"
#include "game/Session.h"
#include "game/ShotKeeper.h"
#include "game/SpeedUp.h"
#include "game/Teacher.h"
#include "game/TurnTally.h"
#include "persistence/SaveObject.h"
#include "ui/BaseScene.h"
#include "ui/GameUnderMenu.h"

namespace sharkpack {

class DialogScript;

// The controller of the game scene. It runs the turn cycle (round start, aiming, the shot, the turn advance, the
// turn's end, the game's end) over the parts that own the game's state, and answers the menu. A new game is always
// a fresh load of the scene.
class GameSceneScript : public BaseScene, public GameUnderMenu {
public:
    static constexpr int maxRound = kMaxRound;
    static constexpr float roundTransitionTime = 0.5f;

    GameSceneScript(GameSceneAssets assets, GameSceneRefs refs);

    // The one controller, found through the object tagged "GameScene": for the app and the tests, which stand
    // outside the scene. Nothing in the scene looks for it.
    static GameSceneScript* find(const host::Scene& scene);

    // Life cycle.
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool hasFocus) override { setPaused(!hasFocus); }
    void OnApplicationPause(bool pauseStatus) override { setPaused(pauseStatus); }

    // What the menu asks of the game.
    int currentScore() const override { return GetCurrentRound(); }
    void openMenu() override { GoToMenu(); }
    void returnFromMenu() override { ResumePlay(); }
    void abandonGame() override { score_.ClearBoardAndPostScoreForDefiniteRoundOver(); }
    void redressForTheme() override { ThemeChanged(); }

    void setPaused(bool paused);
    void GoToMenu();
    void ResumePlay();
    void ThemeChanged();
    int GetCurrentRound() const { return score_.round(); }
    bool isSquatDevice() const;
    void ReloadScene();

    // The turn cycle.
    void ResetSharksAndBeginRound();
    void LaunchSharks(host::Vec2 launchVel);
    void SharkLeftMap(bool wasWrestler);
    void AdvanceRound();
    void PrepareNewRound();
    void PrepareNewRoundIfAppropriate();
    void ShowNextAchieveAndThenReloadScene();

    // Saving and resuming a game in progress.
    std::unique_ptr<SavedBoardData> buildSaveBoardData() const;
    void saveProgress();
    void CompleteBoardPieceMovementsIfNeeded();
    bool transitioningRound() const { return transitioningRound_; }

    // The parts, for the app's players and the tests.
    GameSceneAssets& assets() { return assets_; }
    const Score& score() const { return score_; }
    Score& score() { return score_; }
    const GameBoard& board() const { return board_; }
    GameBoard& board() { return board_; }
    const Pack& pack() const { return pack_; }
    Pack& pack() { return pack_; }
    Rafts& rafts() { return rafts_; }
    const TurnTally& tally() const { return tally_; }
    TurnTally& tally() { return tally_; }
    const Hints& hints() const { return hints_; }
    Banners& banners() { return banners_; }
    const Aiming& aiming() const { return aiming_; }
    const Launcher& launcher() const { return launcher_; }
    Launcher& launcher() { return launcher_; }
    const SpeedUp& speedUp() const { return speedUp_; }
    const Session& session() const { return session_; }
    const ShotKeeper& shot() const { return shot_; }
    const Backdrop& backdrop() const { return backdrop_; }
    host::GameObject* dialog() const { return refs_.dialog.get(); }
    host::GameObject* inGameMenu() const { return inGameMenu_.get(); }

private:
    void layOutForScreen();
    void lookUpSceneObjects();
    void startNewGame();
    void resumeStoredGame();
    DialogScript& dialogScript() const;
    void showFinalDialog();
    void showWinDialog();
    void showHintDialog();

    GameSceneAssets assets_;
    GameSceneRefs refs_;
    SceneAudio audio_;
    Score score_;
    GameBoard board_;
    TurnTally tally_;
    Hints hints_;
    Teacher teacher_;
    Pack pack_;
    Rafts rafts_;
    Banners banners_;
    HudLabels hud_;
    Backdrop backdrop_;
    Aiming aiming_;
    Launcher launcher_;
    SpeedUp speedUp_;
    Session session_;
    ShotKeeper shot_;
    host::Ref<host::GameObject> inGameMenu_;
    bool transitioningRound_ = false;  // the half second at the start of every turn
    bool skipAdvanceClip_ = false;     // the next turn advance plays no sound
    // The screen the scene was last laid out for; a desktop window may change it at any time.
    int fittedWidth_ = 0, fittedHeight_ = 0;
};

}  // namespace sharkpack
