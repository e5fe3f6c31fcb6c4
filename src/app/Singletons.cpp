#include "app/Singletons.h"

#include "achievements/AchievementsManager.h"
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
}

}  // namespace app
