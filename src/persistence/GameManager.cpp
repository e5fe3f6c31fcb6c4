#include "persistence/GameManager.h"

#include <memory>

#include "host/Singleton.h"
#include "persistence/SavedData.h"

namespace sharkpack {

namespace {
constexpr float kMusicVolume = 0.8f;
constexpr int kBasicSuccessScore = 50;  // a score above this clears the record of early losses
}  // namespace

namespace {
host::SingletonSlot<GameManager> slot;
}

GameManager& GameManager::getInstance() {
    return slot.get([] { return std::make_unique<GameManager>(); });
}

void GameManager::resetInstance() { slot.reset(); }

void GameManager::InitializeGlobalSound(host::AudioSource& source) { globalAudio = &source; }

void GameManager::InitializeGlobalMusic(host::AudioSource& source) {
    globalMusic = &source;
    source.loop = true;
    source.volume = kMusicVolume;
}

void GameManager::playGlobalSound(const host::AudioClipRef& clip) {
    if (clip && globalAudio && isSoundOn()) globalAudio->playOneShot(clip);
}

bool GameManager::isPlayingGlobalSound() const {
    return globalAudio && isSoundOn() && globalAudio->isPlaying();
}

bool GameManager::isSoundOn() const { return SavedData::getInstance().isSoundOn(); }

void GameManager::toggleSound() {
    SavedData::getInstance().setSoundOn(!isSoundOn());
    if (!isSoundOn()) StopBackgroundMusic();
}

void GameManager::PlayBackgroundMusicIfNotAlreadyPlaying(const host::AudioClipRef& musicClip) {
    if (!musicClip || !globalMusic || !isSoundOn() || globalMusic->isPlaying()) return;
    globalMusic->clip = musicClip;
    globalMusic->play();
}

void GameManager::StopBackgroundMusic() {
    if (globalMusic) globalMusic->stop();
}

void GameManager::NewScore(int val) {
    if (val <= strugglingThreshold) return;
    struggleTier = StruggleTier::None;
    if (val > kBasicSuccessScore) numTriesWithoutBasicSuccess = 0;
}

void GameManager::PlayerCaveCovered(int score) {
    if (score > strugglingThreshold) return;
    const bool firstLoss = numTriesWithoutBasicSuccess == 0;
    ++numTriesWithoutBasicSuccess;
    struggleTier = firstLoss ? StruggleTier::Struggling : StruggleTier::StrugglingMightily;
}

void GameManager::SetStruggleTier() {
    if (numTriesWithoutBasicSuccess == 1)
        struggleTier = StruggleTier::Struggling;
    else if (numTriesWithoutBasicSuccess >= 2)
        struggleTier = StruggleTier::StrugglingMightily;
}

}  // namespace sharkpack
