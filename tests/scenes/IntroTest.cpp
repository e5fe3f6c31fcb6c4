/*
 * Measures how long the intro scene runs and checks what carries over from it into the game scene.
 * Each test builds a fresh host, through introLength or by hand, and steps it frame by frame. The
 * session is reset along the way, so the tests that change a setting save it first.
 */
#include "host/Camera.h"
#include "persistence/GameManager.h"
#include "persistence/SavedData.h"
#include "ui/IntroScript.h"
#include "support/GameFixture.h"

namespace {

using sharkpack::GameManager;
using sharkpack::IntroScript;

class IntroTest : public testing_support::GameTest {
protected:
    // Loads the intro with an intro sound of `seconds`; returns the real time at which the game scene took over.
    double introLength(float seconds, bool skip = false) {
        // The old host has to go first: assigning the new one directly would build it while the
        // old one still existed, with the session reset underneath it.
        host.reset();
        testing_support::resetSession();
        host = std::make_unique<host::Host>(platform, audio, host::ScreenInfo{540, 960, 160}, 1);
        scenes::registerScenes(*host, skip);
        host->loadScene("IntroScene");
        auto& intro = *host->scene()->find("IntroScript")->get<IntroScript>();
        // Swapped in before the first frame runs. At 1000 samples a second on one channel, 1.5 s
        // makes 1500 samples.
        intro.sharkIntroClip =
            host::AudioClip::fromSamples("intro", 1000, 1, std::vector<int16_t>(static_cast<size_t>(seconds * 1000)));
        // Stops after 600 frames, so an intro that fails to end gives a wrong time instead of a
        // hang.
        for (int i = 0; i < 600 && host->scene()->name() != "GameScene"; ++i) frames(1);
        return host->time().unscaledTime;
    }
};

TEST_F(IntroTest, TheIntroLastsUntilJustAfterItsSoundAtMostThreeSeconds) {
    const struct {
        float sound;
        bool soundOn;
        // Seconds, plus one frame of a 60th. The 4 s sound meets the three-second cap; with sound
        // off, the same 1.5 s clip gives 2.1 instead of 1.67.
        double length;
    } table[] = {{1.5f, true, 1.67 + 1.0 / 60}, {4, true, 3.0 + 1.0 / 60}, {1.5f, false, 2.1 + 1.0 / 60}};
    for (const auto& c : table) {
        sharkpack::SavedData::getInstance().setSoundOn(c.soundOn);
        sharkpack::SavedData::getInstance().saveData();
        EXPECT_NEAR(introLength(c.sound), c.length, 0.04) << c.sound << " s of sound, sound " << c.soundOn;
    }
}

TEST_F(IntroTest, TheAudioSourcesOutliveTheIntro) {
    // A 4 s clip outlasts the three-second intro, so it still has a second to play when GameScene
    // takes over.
    introLength(4);
    EXPECT_EQ(host->scene()->name(), "GameScene");
    int kept = 0;
    host->scene()->forEachObject([&](host::GameObject& o) { kept += o.get<sharkpack::GlobalSound>() != nullptr; });
    EXPECT_EQ(kept, 2);
    EXPECT_TRUE(GameManager::getInstance().isPlayingGlobalSound()) << "the intro sound plays on across the load";
}

TEST_F(IntroTest, SkippingTheIntroStillSetsUpTheSession) {
    EXPECT_LT(introLength(4, true), 0.05);
    int kept = 0;
    host->scene()->forEachObject([&](host::GameObject& o) { kept += o.get<sharkpack::GlobalSound>() != nullptr; });
    EXPECT_EQ(kept, 2);
    EXPECT_FALSE(GameManager::getInstance().isPlayingGlobalSound()) << "no intro sound when skipped";
}

TEST_F(IntroTest, TheIntroIsSeaBlueInEitherTheme) {
    for (const bool special : {false, true}) {
        sharkpack::SavedData::getInstance().setSpecialThemeActive(special);
        sharkpack::SavedData::getInstance().saveData();
        host.reset();
        testing_support::resetSession();
        host = std::make_unique<host::Host>(platform, audio, host::ScreenInfo{540, 960, 160}, 1);
        scenes::registerScenes(*host);
        host->loadScene("IntroScene");
        frames(1);
        EXPECT_EQ(host->mainCamera()->backgroundColor, host::Color::rgba255(38, 168, 223));
    }
}

}  // namespace
