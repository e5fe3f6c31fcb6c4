/*
 * Gates the game's calls to the game service behind one sign-in. The constructor activates the
 * client, connect asks it to sign in, and the result sets isEnabled, which the report and screen
 * methods check before passing anything on.
 */
#include "services/GameConnectManager.h"

#include <cmath>
#include <utility>

#include "host/Host.h"
#include "host/Singleton.h"
#include "services/GameServiceIds.h"
#include "services/LocalGameService.h"

namespace sharkpack {

namespace {

host::SingletonSlot<GameConnectManager> slot;

// Clients call the completion without testing it, and an empty std::function would throw, so
// reports pass this.
void ignoreResult(bool) {}

}  // namespace

GameConnectManager& GameConnectManager::getInstance() {
    return slot.get([] {
        return std::make_unique<GameConnectManager>(std::make_unique<LocalGameServiceClient>(
            LocalGameServiceConfig{.dataDir = host::Host::current().platform().dataDir()}));
    });
}

void GameConnectManager::resetInstance() { slot.reset(); }

GameConnectManager::GameConnectManager(std::unique_ptr<GameServiceClient> client) : client_(std::move(client)) {
    client_->activate();
}

void GameConnectManager::connect() {
    if (connectAttempted) return;
    // Both flags are set before signIn because a client may answer within the call, as the offline
    // one does; set afterwards, connecting would stay true.
    connectAttempted = true;
    connecting = true;
    client_->signIn([this, token = lifetime_.token()](bool success) {
        if (!token->alive) return;
        isEnabled = success;
        connecting = false;
    });
}

const LocalGameServiceClient* GameConnectManager::localService() const {
    return dynamic_cast<const LocalGameServiceClient*>(client_.get());
}

void GameConnectManager::showLeaderboards() {
    if (isEnabled) client_->showLeaderboardUI();
}

void GameConnectManager::showAchievements() {
    if (isEnabled) client_->showAchievementsUI();
}

void GameConnectManager::submitNewScore(int64_t score) {
    if (isEnabled) client_->reportScore(std::string(game_service_ids::bestScoreLeaderboard), score, ignoreResult);
}

void GameConnectManager::submitAchievement(const std::string& achievementID, double progress) {
    // 99.9 is reported as 99, so rounding never completes an achievement early.
    if (isEnabled) client_->reportProgress(achievementID, progress > 100 ? 100.0 : std::floor(progress), ignoreResult);
}

}  // namespace sharkpack
