#include "app/Singletons.h"

#include "achievements/AchievementsManager.h"
#include "host/BackgroundWrites.h"
#include "localization/LocalizationManager.h"
#include "persistence/GameManager.h"
#include "persistence/SavedData.h"
#include "services/AnalyticsManager.h"
#include "services/GameConnectManager.h"
#include "ui/Utilities.h"
#include "themes/ThemeManager.h"

namespace app {

void resetSingletons() {
    sharkpack::AchievementsManager::resetInstance();
    sharkpack::AnalyticsManager::resetInstance();
    sharkpack::GameConnectManager::resetInstance();
    sharkpack::GameManager::resetInstance();
    sharkpack::LocalizationManager::resetInstance();
    sharkpack::SavedData::resetInstance();
    sharkpack::ThemeManager::resetInstance();
    sharkpack::Utilities::resetInstance();
    // Dropping them may have handed over a last write: the run ends only once it is on disk.
    host::background_writes::drain();
}

}  // namespace app
