/*
 * Checks the game scene as a whole: which objects it is built from, how it begins or resumes a
 * game, how it fits the screen and language, when it saves, and how the menu, the back key and the
 * clock work together. Tests start the scene through the shared fixture, change something on the
 * host or the script, and read the result from named objects or from the script's parts. Labels,
 * camera and key presses are handled while a frame runs, so `frames(1)` stands between a change
 * and its check. Saving is judged by SavedData's write counter together with the stored board.
 */
#include "host/Camera.h"
#include "persistence/SavedData.h"
#include "support/GameFixture.h"
#include "themes/ThemeManager.h"

namespace {

using sharkpack::GameSceneScript;
using sharkpack::SavedBoardData;
using sharkpack::SavedData;

class GameSceneTest : public testing_support::GameTest {
protected:
    // Stores a game in progress, as an earlier session would have.
    void storeGame(int round, int sharks) {
        // Has to run before `startGame`, which picks up the stored board as the scene starts.
        auto board = std::make_unique<SavedBoardData>();
        board->currentRound = round;
        board->sharkCount = sharks;
        // Set to true so that the resumed game can be seen to carry the flag over.
        board->hasSeenApproachInstruct = true;
        SavedData::getInstance().saveGameBoard(std::move(board));
    }
    // `name` must be an object of the loaded scene that has a Text, as neither lookup is checked.
    std::string textOf(const char* name) { return host->scene()->find(name)->get<host::Text>()->text; }
};

TEST_F(GameSceneTest, TheSceneHoldsEveryNamedObject) {
    host->loadScene("GameScene");
    // Must be looked up before the first frame, because the scene's start destroys this canvas and
    // a later lookup gives null.
    ASSERT_NE(host->scene()->find("HudCanvasTV"), nullptr) << "built with the scene";
    frames(1);  // the scene starts
    const char* names[] = {"GameCanvas", "HudCanvas", "MenuButton", "SharkCountX", "SharkCount", "ScoreLabel",
                           "BestScoreLabel", "ScoreText", "Lmask", "Waves", "SharksParent", "Dialog",
                           "WaveBallBottom", "WaveTubeBottom", "BeachBottom", "BeachTop", "sharknest",
                           "sharknestripples"};
    for (const char* name : names) EXPECT_NE(host->scene()->find(name), nullptr) << name;
    EXPECT_EQ(host->scene()->find("HudCanvasTV"), nullptr) << "destroyed at start";
    EXPECT_EQ(host->scene()->findAllWithTag("Rope").size(), 8u);
    EXPECT_EQ(host->scene()->findAllWithTag("ScoreHudRow").size(), 2u);
    for (const char* beach : {"BeachBottom", "BeachTop"}) EXPECT_EQ(host->scene()->find(beach)->childCount(), 3u);
}

TEST_F(GameSceneTest, ANewGameStartsItsFirstTurnOnTheRegularSea) {
    GameSceneScript& g = startGame();
    EXPECT_EQ(g.score().round(), 1);
    EXPECT_EQ(g.pack().sharkCount(), 3);
    const host::Camera& camera = *host->mainCamera();
    // On a 540 by 960 screen this is 8 + 1 = 9, half the visible height in world units. The 4.5 is
    // half the board's nine columns.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 960.0f / 540.0f * 4.5f + 1);
    EXPECT_EQ(camera.backgroundColor, host::Color::rgba255(38, 168, 223));
    // The labels get their text while a frame runs, so one is stepped before they are read.
    frames(1);
    EXPECT_EQ(textOf("ScoreLabel"), "1");
    EXPECT_EQ(textOf("BestScoreLabel"), "best score: 1") << "the first turn already counts as a best";
    EXPECT_EQ(textOf("ScoreText"), "score: ");
    EXPECT_FALSE(SavedData::getInstance().hasSavedGame());
}

// A desktop window may be reshaped mid-game: the board's full width stays in view at every shape.
TEST_F(GameSceneTest, TheCameraRefitsWhenTheScreenChangesShape) {
    startGame();
    const host::ScreenInfo shapes[] = {{700, 1000, 160}, {540, 1400, 160}, {1080, 1920, 320}};
    for (const host::ScreenInfo& shape : shapes) {
        host->setScreen(shape);
        frames(1);
        // With size = height / width * 4.5 + 1, the visible width comes to 9 + 2 * width / height.
        // For 700 by 1000 the size is about 7.43 and the width 10.4, which is the nine columns
        // plus 1.4 of margin.
        const float visibleWidth = 2 * host->mainCamera()->orthographicSize * static_cast<float>(shape.width) /
                                   static_cast<float>(shape.height);
        EXPECT_NEAR(visibleWidth, 9 + 2 * static_cast<float>(shape.width) / static_cast<float>(shape.height), 1e-3f)
            << shape.width << "x" << shape.height;
    }
}

TEST_F(GameSceneTest, LabelsFollowTheDeviceLanguage) {
    // Set before the scene starts, so that the labels are made in this language.
    platform.language = "fr-FR";
    startGame();
    frames(1);
    EXPECT_EQ(textOf("BestScoreLabel"), "Meilleur score : 1");
}

TEST_F(GameSceneTest, AStoredGameResumesWithoutAdvancingTheTurn) {
    storeGame(7, 12);
    // Read after the write made by `storeGame`, so an unchanged count below means that resuming
    // wrote nothing.
    const int writes = SavedData::getInstance().writeCount();
    GameSceneScript& g = startGame();
    EXPECT_EQ(g.score().round(), 7);
    EXPECT_EQ(g.pack().sharkCount(), 12);
    EXPECT_TRUE(g.hints().hasSeenApproachInstruct());
    EXPECT_TRUE(SavedData::getInstance().hasSavedGame()) << "the stored board stays until the next save";
    EXPECT_EQ(SavedData::getInstance().writeCount(), writes);
}

TEST_F(GameSceneTest, LosingFocusThenBeingPausedSavesOnce) {
    GameSceneScript& g = startGame();
    g.score().resumeAt(4);
    SavedData& saved = SavedData::getInstance();
    const int writes = saved.writeCount();
    // Leaving the app can report both a loss of focus and a pause. The first one saves, and the
    // second must not write the same board again.
    host->setFocus(false);
    host->setPaused(true);
    EXPECT_EQ(saved.writeCount(), writes + 1);
    ASSERT_TRUE(saved.hasSavedGame());
    EXPECT_EQ(saved.getSavedBoardData()->currentRound, 4);
    host->setPaused(false);
    host->setFocus(true);
    EXPECT_EQ(saved.writeCount(), writes + 1) << "regaining focus saves nothing";
}

TEST_F(GameSceneTest, PausingInTheFirstTurnStoresNothing) {
    startGame();
    host->setFocus(false);
    EXPECT_FALSE(SavedData::getInstance().hasSavedGame());
}

TEST_F(GameSceneTest, ASaveOfOneRunIsReadByTheNext) {
    GameSceneScript& first = startGame();
    first.score().resumeAt(5);
    // Neither 5 nor 9 is what a new game starts with (round 1, three sharks), so the values read
    // after the restart must come from the save.
    first.pack().resumeWith(9);
    host->quit();  // quitting goes through the same save as losing focus
    GameSceneScript& next = restart();
    EXPECT_EQ(next.score().round(), 5);
    EXPECT_EQ(next.pack().sharkCount(), 9);
}

TEST_F(GameSceneTest, BackKeyQuitsOnlyWhenNothingIsOpen) {
    GameSceneScript& g = startGame();
    g.GoToMenu();
    // This press belongs to the open menu and must not reach the quit. After `ResumePlay` the same
    // key does ask the host to quit.
    host->input().pressBack();
    frames(1);
    EXPECT_FALSE(host->quitRequested()) << "the menu is open";
    g.ResumePlay();
    host->input().pressBack();
    frames(1);
    EXPECT_TRUE(host->quitRequested());
}

TEST_F(GameSceneTest, TheMenuFreezesTheGameClockAndHidesTheHud) {
    GameSceneScript& g = startGame();
    // Differs from the normal speed of 1, so the check after `ResumePlay` shows that the scale
    // found by the menu is restored, not a fixed value.
    host->time().timeScale = 4;
    g.GoToMenu();
    EXPECT_EQ(host->time().timeScale, 0);
    EXPECT_TRUE(g.session().inGamePaused());
    const host::GameObject& hud = *host->scene()->find("HudCanvas");
    EXPECT_FALSE(hud.activeSelf());
    EXPECT_FALSE(g.dialog()->activeSelf());
    g.ResumePlay();
    EXPECT_EQ(host->time().timeScale, 4);
    EXPECT_TRUE(hud.activeSelf());
    EXPECT_FALSE(g.session().inGamePaused());
}

// The best score gets room on a squat screen, and gives it back when the window is made taller.
TEST_F(GameSceneTest, SquatScreensWidenTheBestScore) {
    // 1600 / 1080 is about 1.48 and counts as squat. The later 1920 / 1080 is about 1.78 and does
    // not, so the label returns from 600 to 500.
    host->setScreen({1080, 1600, 320});
    GameSceneScript& g = startGame();
    EXPECT_TRUE(g.isSquatDevice());
    EXPECT_FLOAT_EQ(host->scene()->find("BestScoreLabel")->rect()->sizeDelta.x, 600);
    host->setScreen({1080, 1920, 320});
    frames(1);
    EXPECT_FLOAT_EQ(host->scene()->find("BestScoreLabel")->rect()->sizeDelta.x, 500);
}

TEST_F(GameSceneTest, TheSeaWavesSwayForEver) {
    GameSceneScript& g = startGame();
    const float start = g.backdrop().waveStartX();
    const host::GameObject& waves = *host->scene()->find("Waves");
    runFor(2.5f);
    // One sway takes 5 seconds: 0.4 to the right in the first half and back in the second. A
    // further 1.25 seconds is half of the way out on the next pass, hence 0.2.
    EXPECT_NEAR(waves.position().x, start + 0.4f, 1e-3);
    runFor(2.5f);
    EXPECT_NEAR(waves.position().x, start, 1e-3);
    runFor(1.25f);
    // The tolerance is wider because the waves are caught in motion. At an average of 0.16 a
    // second, one frame more or less already shifts them by almost 0.003.
    EXPECT_NEAR(waves.position().x, start + 0.2f, 1e-2) << "still swaying on the next pass";
}

}  // namespace
