#include "services/GameConnectManager.h"

#include <memory>

#include "host/Singleton.h"

namespace sharkpack {

namespace {
host::SingletonSlot<GameConnectManager> slot;
}

GameConnectManager& GameConnectManager::getInstance() {
    return slot.get([] { return std::make_unique<GameConnectManager>(); });
}

void GameConnectManager::resetInstance() { slot.reset(); }

void GameConnectManager::connect() {}

void GameConnectManager::submitNewScore(int) {}

}  // namespace sharkpack
