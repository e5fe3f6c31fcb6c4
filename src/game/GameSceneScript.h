#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameLimits.h"
#include "game/GameSceneAssets.h"
#include "host/AudioSource.h"
#include "host/GameObject.h"
#include "host/Math.h"
#include "host/Render.h"
#include "host/Random.h"
#include "persistence/GameManager.h"
#include "persistence/SaveObject.h"
#include "rules/Board.h"
#include "ui/BaseScene.h"
#include "ui/GameUnderMenu.h"

namespace sharkpack {

class AchievementMeta;
class DialogScript;

// The controller of the game scene and owner of everything that belongs to one
// game: the board, the score, the pack, the per-turn counters and the scene
// references. A new game is always a fresh load of the scene.
class GameSceneScript : public BaseScene, public GameUnderMenu {
public:
    static constexpr int mapSize = kMapSize;
    static constexpr int newEnemyPerRoundLimit = 6;
    static constexpr int maxRound = kMaxRound;

    explicit GameSceneScript(GameSceneAssets assets) : assets(std::move(assets)) {}

    // The one controller, found through the object tagged "GameScene".
    static GameSceneScript* find(const host::Scene& scene);

    // Life cycle.
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool hasFocus) override { setPaused(!hasFocus); }
    void OnApplicationPause(bool pauseStatus) override { setPaused(pauseStatus); }

    // What the menu asks of the game.
    int currentScore() const override { return round; }
    void openMenu() override { GoToMenu(); }
    void returnFromMenu() override { ResumePlay(); }
    void abandonGame() override { ClearBoardAndPostScoreForDefiniteRoundOver(); }
    void redressForTheme() override { ThemeChanged(); }

    void setPaused(bool paused);
    void GoToMenu();
    void ResumePlay();
    void PlayMusic();
    void playAudioClip(const host::AudioClipRef& clip);
    int GetCurrentRound() const { return round; }
    bool isSquatDevice() const;
    void ReloadScene();

    // Board model.
    static float SqIndexToEnemyPos(int index) { return rules::squareCentre(index); }
    static int EnemyPosToSqIndex(float pos) { return rules::squareIndex(pos); }
    static int SquareRim(const host::GameObject& piece);
    static bool EnemyInDangerZone(const host::GameObject& piece);
    bool DeclareMoveToSquare(int row, int col);
    host::Vec2 MoveToSquare(host::GameObject& piece, int squareRow, int squareCol);
    void BuildMap();

    // Saving and resuming a game in progress.
    std::unique_ptr<SavedBoardData> buildSaveBoardData() const;
    void saveProgress();
    void CompleteBoardPieceMovementsIfNeeded();

    // Touch aiming.
    static constexpr int numAimReticles = 10;
    void HandleTouch();
    void TouchBegan(host::Vec2 position);
    void TouchMoved(host::Vec2 position);
    void TouchEnded();
    void UpdateAimReticles();
    void RemoveAimReticles();
    host::Vec2 convertScreenPosToMapPos(host::Vec2 screenPos) const;

    // Launch and turn resolution.
    static constexpr float roundTransitionTime = 0.5f;
    void LaunchSharks(host::Vec2 launchVel);
    void LaunchShark(host::GameObject& shark, host::Vec2 vel);
    void SharkCollision(bool isFloat);
    void SharkLeftMap(bool wasWrestler);
    void ResetSharksAndBeginRound();
    void ShimmyLightning(host::GameObject& lt);

    // Hint label and first-raft highlight.
    void CreateInstructLabelIfNeeded();
    void ToggleHighlightOnFirstEnemy(bool highlightOn);

    // Enemies.
    void colorChum(host::GameObject& chum, float posX, float posY, bool skipTween = false);
    void EnemyBit();
    void EnemyDestroyed(host::GameObject& enemy);
    void EnemySplatter(host::Vec3 atPos);
    void RecoupSplatter(host::GameObject& effect);
    void RemoveInstructLabel();

    // Turn advance and spawning.
    void AdvanceEnemies();
    host::Vec2 AdvancePieceTowardCenter(host::GameObject& piece);
    // A free, eligible outer square, or none when every one is taken.
    std::optional<host::Vec3> GetRandomEnemySpawnPosition();

    // Shark increasers.
    void AdvanceSharkIncreasers();
    void SharkIncreaseAcquired(host::GameObject& increaser);
    void NewSharkToCave(host::GameObject& increaser);
    void HighlightCave();

    // Turn-end bookkeeping.
    void PrepareNewRound();
    void UpdateScoreProgress();
    void ShowAchieves(const std::vector<AchievementMeta>& list);
    void ShowAchievement(const AchievementMeta& meta, float lingerTime);

    // Backdrop.
    void AdvanceBackground(bool transition);
    void ThemeChanged();

    void AdvanceRound();
    void PrepareNewRoundIfAppropriate();

    // The end of a game.
    void PostScoreForDefiniteRoundOver();
    void ClearBoardAndPostScoreForDefiniteRoundOver();
    void ShowNextAchieveAndThenReloadScene();

    GameSceneAssets assets;

    // Per-game state.
    int round = 0;
    int sharkCount = kStartingSharkCount;
    bool achievingBestScore = false;
    bool roundOver = false;
    bool scorePosted = false;
    bool transitioningRound = false;
    bool skipAdvanceClip = false;
    bool hasSeenApproachInstruct = false;
    bool hasSeenCloseApproachInstruct = false;
    std::unique_ptr<SavedBoardData> preLaunchBoardData;
    bool preLaunchAlreadySaved = false;
    std::optional<host::Vec2> launchVelToStartTurnWith;
    bool indicateContinuingLastGame = false;
    std::optional<host::Vec2> aimStartPosition;
    host::Vec2 aimEndPosition;
    bool reachedStrongAimForThisTouch = false;
    host::Ref<host::GameObject> aimingShark;
    std::optional<std::vector<host::Ref<host::GameObject>>> aimReticles;
    host::Ref<host::GameObject> aimProjection;
    host::Ref<host::GameObject> fingerHelp;
    bool hideInstructOnTouch = false;
    int numFirstEnemyChildren = 0;
    int sharksStillToLaunch = 0;
    int sharksCompletedPath = 0;
    double unscaledLaunchStartTime = 0;  // the game clock at the launch (it spaces the releases)
    double launchStartTime = 0;          // the real-time clock at the launch (it drives the speed-up)
    host::Vec2 currentLaunchVel;
    std::vector<host::Ref<host::GameObject>> lightnings;
    double lightningFillStartTime = 0;
    double lightningFillEndTime = 0;
    int quadLightnings = 0;
    int sharkFloatSoundCount = 0;
    int sharkNonFloatSoundCount = 0;
    int wrestlersLastTurn = 0;
    bool wrestlerSeenThisSession = false;
    double pauseTime = 0;
    double currentSessionPlayStartTime = 0;
    int sharkIncreasersGottenThisRound = 0;
    int numChumDestroyedLastRound = 0;
    int numSharksAddedLastRound = 0;
    int numSharksBitesLastRound = 0;
    bool cleanSweepLastTurn = false;
    int numCloseQuarterEnemiesLastTurn = 0;
    host::Ref<host::GameObject> instructLabel;
    bool showingProtectCave = false;
    std::vector<host::Ref<host::GameObject>> splatterSystems;
    bool isPaused = false;
    bool inGamePaused = false;
    float timeScaleToResume = 0;

    // Board.
    rules::Occupancy gameBoard{};
    std::optional<std::vector<host::Ref<host::GameObject>>> enemySquares;
    std::optional<std::vector<host::Ref<host::GameObject>>> sharkIncreasers;

    // Scene references.
    host::Ref<host::GameObject> gameCanvas;
    host::Ref<host::GameObject> hudCanvas;
    host::Ref<host::GameObject> menuButt;
    host::Ref<host::Text> sharkCountXLabel;
    host::Ref<host::Text> sharkCountLabel;
    host::Vec2 sharkCountBasePosition;
    host::Vec2 sharkCountShiftedPosition;
    host::Ref<host::Text> roundLabel;
    host::Ref<host::Text> bestScoreLabel;
    host::Ref<host::Text> scoreText;
    host::Ref<host::GameObject> lightningMask;
    host::Ref<host::GameObject> waves;
    float waveStartX = 0;
    host::Ref<host::GameObject> sharksParent;
    host::Ref<host::GameObject> sharkCaveFlash;
    host::Ref<host::GameObject> dialog;
    host::Ref<host::GameObject> inGameMenu;
    host::Ref<host::Image> wbb;
    host::Ref<host::Image> wtb;
    host::Ref<host::GameObject> bottomBeach;
    host::Ref<host::GameObject> topBeach;
    host::Ref<host::SpriteRenderer> caveInner;
    host::Ref<host::SpriteRenderer> caveOuter;

private:
    void fitCameraToScreen();
    void lookUpSceneObjects();
    void startWaveSway();
    void raiseHudRowsOnSquatScreens();
    void startNewGame();
    void resumeStoredGame();
    void refreshHudLabels();
    host::Text* findText(const char* name) const;
    host::GameObject& placeBeach(const char* name, float edgeY, float squatOffset, float offset);
    void dressBackdrop(bool transition);
    void replaceRafts();
    // Every piece jumps to the end of its move, so that it stands on its square centre.
    void completeBoardPieceMovements();
    void refreshPackLabel();
    bool keepPauseBookkeeping();
    void runSpeedUpSchedule();
    void updateLightnings(bool newestCompleted, bool beginNew);
    void beginLightning();
    void completeLightning();
    void checkSessionPlayGoals();
    void showInstructions();
    void highlightSprite(host::SpriteRenderer& sprite, const std::string& id);
    void unhighlightSprite(host::SpriteRenderer* sprite, const std::string& id);
    host::Text& instructText();
    DialogScript& dialogScript() const;
    void showFinalDialog();
    void showWinDialog();
    void showHintDialog();

    host::AudioSource* audioSource_ = nullptr;
    // Each blinking layer of the first raft (by its tween's id) with the alpha it had before.
    std::map<std::string, float> alphasBeforeHighlight_;
    // The screen the camera was last fitted to; a desktop window may change it at any time.
    int fittedWidth_ = 0, fittedHeight_ = 0;
};

}  // namespace sharkpack
