#pragma once

#include "host/AudioSource.h"
#include "host/Ref.h"
#include "rules/Struggle.h"

namespace sharkpack {

// Process-wide session state: the two long-lived audio sources, the sound
// switch (kept in the save file) and the struggle tier (never saved).
class GameManager {
public:
    static GameManager& getInstance();

    static constexpr int strugglingThreshold = rules::kStrugglingThreshold;

    // Audio. Each operation does nothing (or answers false) until its source is set.
    void InitializeGlobalSound(host::AudioSource& source);
    void InitializeGlobalMusic(host::AudioSource& source);
    void playGlobalSound(const host::AudioClipRef& clip);
    bool isPlayingGlobalSound() const;
    bool isSoundOn() const;
    void toggleSound();
    void PlayBackgroundMusicIfNotAlreadyPlaying(const host::AudioClipRef& musicClip);
    void StopBackgroundMusic();

    // Struggle tier.
    void NewScore(int val);
    void PlayerCaveCovered(int score);
    void SetStruggleTier();
    void GameStarted() { SetStruggleTier(); }
    StruggleTier tier() const { return struggleTier; }
    int triesWithoutBasicSuccess() const { return numTriesWithoutBasicSuccess; }

    // Drops the instance so that the next getInstance starts as a new process would.
    static void resetInstance();

private:
    void follow(rules::Struggle s);

    host::Ref<host::AudioSource> globalAudio;
    host::Ref<host::AudioSource> globalMusic;
    int numTriesWithoutBasicSuccess = 0;
    StruggleTier struggleTier = StruggleTier::None;
};

}  // namespace sharkpack
