#pragma once

#include "achievements/AchievementsManager.h"
#include "localization/LocalizationManager.h"
#include "persistence/GameManager.h"
#include "persistence/SavedData.h"
#include "services/AnalyticsManager.h"
#include "services/GameConnectManager.h"
#include "sharks/Utilities.h"
#include "themes/ThemeManager.h"

namespace testing_support {

// Drops every process-wide singleton, so the next use starts as a new process would.
inline void resetSession() {
    sharkpack::AchievementsManager::resetInstance();
    sharkpack::AnalyticsManager::resetInstance();
    sharkpack::GameConnectManager::resetInstance();
    sharkpack::GameManager::resetInstance();
    sharkpack::LocalizationManager::resetInstance();
    sharkpack::SavedData::resetInstance();
    sharkpack::ThemeManager::resetInstance();
    sharkpack::Utilities::resetInstance();
}

}  // namespace testing_support
