#include "achievements/AchievementsManager.h"

#include <memory>

#include "host/Singleton.h"

namespace sharkpack {

namespace {
host::SingletonSlot<AchievementsManager> slot;
}

AchievementsManager& AchievementsManager::getInstance() {
    return slot.get([] { return std::make_unique<AchievementsManager>(); });
}

void AchievementsManager::resetInstance() { slot.reset(); }

void AchievementsManager::NewGameStarted() {}

}  // namespace sharkpack
