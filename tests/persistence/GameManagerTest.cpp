/*
 * Calls the session manager directly, with no game played, and checks the tier it keeps through
 * losses, starts and turn ends, and how it gates sound and music. The fixture makes two audio
 * sources but does not hand them to the manager, so each audio test decides whether it has any.
 * What was heard is then read from the session's audio.
 */
#include "host/AudioSource.h"
#include "persistence/GameManager.h"
#include "persistence/SavedData.h"
#include "support/SessionFixture.h"

namespace {

using sharkpack::GameManager;
using sharkpack::StruggleTier;

class GameManagerTest : public testing_support::SessionTest {
protected:
    GameManager* gm = nullptr;
    host::AudioSource* sound = nullptr;
    host::AudioSource* music = nullptr;
    // All three clips hold only zero samples: the tests tell them apart by name or count what was
    // played.
    host::AudioClipRef beep = host::AudioClip::fromSamples("beep", 8000, 1, std::vector<int16_t>(800));
    host::AudioClipRef tune = host::AudioClip::fromSamples("tune", 8000, 1, std::vector<int16_t>(800));
    host::AudioClipRef otherTune = host::AudioClip::fromSamples("other", 8000, 1, std::vector<int16_t>(800));

    void SetUp() override {
        SessionTest::SetUp();
        gm = &GameManager::getInstance();
        // The tests dereference sound and music, so load must have run this callback by the time
        // SetUp returns.
        load([this](host::Scene& s) {
            host::GameObject& o = s.create("GlobalSound");
            sound = &o.add<host::AudioSource>();
            music = &o.add<host::AudioSource>();
        });
    }
};

// The tier's rules are tested in tests/rules; here, that the session manager keeps what they give.
TEST_F(GameManagerTest, TheTierFollowsLossesStartsAndTurnEnds) {
    gm->PlayerCaveCovered(19);
    EXPECT_EQ(gm->tier(), StruggleTier::Struggling);
    // Scoring 20 clears the tier but not the count of tries, which stays at 1; GameStarted then
    // brings Struggling back from that count.
    gm->NewScore(20);
    EXPECT_EQ(gm->tier(), StruggleTier::None);
    EXPECT_EQ(gm->triesWithoutBasicSuccess(), 1);
    gm->GameStarted();
    EXPECT_EQ(gm->tier(), StruggleTier::Struggling) << "a new game starts in the tier its losses give";
    gm->PlayerCaveCovered(5);
    EXPECT_EQ(gm->tier(), StruggleTier::StrugglingMightily);
    gm->NewScore(51);
    gm->GameStarted();
    EXPECT_EQ(gm->tier(), StruggleTier::None);
    EXPECT_EQ(gm->triesWithoutBasicSuccess(), 0);
}

TEST_F(GameManagerTest, AudioIsSilentUntilSourcesAreSet) {
    gm->playGlobalSound(beep);
    gm->PlayBackgroundMusicIfNotAlreadyPlaying(tune);
    EXPECT_FALSE(gm->isPlayingGlobalSound());
    EXPECT_TRUE(audio.played().empty());
    EXPECT_FALSE(audio.musicPlaying());
}

TEST_F(GameManagerTest, MusicStartsOnceAndSoundSwitchStopsIt) {
    gm->InitializeGlobalSound(*sound);
    gm->InitializeGlobalMusic(*music);
    EXPECT_TRUE(music->loop);
    EXPECT_FLOAT_EQ(music->volume, 0.8f);

    // The second request comes while "tune" plays and must be ignored, not queued.
    gm->PlayBackgroundMusicIfNotAlreadyPlaying(tune);
    gm->PlayBackgroundMusicIfNotAlreadyPlaying(otherTune);
    EXPECT_EQ(audio.musicName(), "tune") << "a playing tune is not switched";

    gm->toggleSound();
    EXPECT_FALSE(gm->isSoundOn());
    EXPECT_FALSE(audio.musicPlaying()) << "turning sound off stops the music at once";
    gm->playGlobalSound(beep);
    EXPECT_TRUE(audio.played().empty());

    gm->toggleSound();
    EXPECT_FALSE(audio.musicPlaying()) << "music waits until a scene asks for it";
    // One sound, not two: the beep asked for while sound was off is lost, not kept for later.
    gm->playGlobalSound(beep);
    EXPECT_EQ(audio.played().size(), 1u);
    EXPECT_EQ(sharkpack::SavedData::getInstance().writeCount(), 0) << "the switch lives in memory until a save";
}

}  // namespace
