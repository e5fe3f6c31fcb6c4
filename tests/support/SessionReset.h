#pragma once

#include "localization/LocalizationManager.h"
#include "persistence/GameManager.h"
#include "persistence/SavedData.h"
#include "themes/ThemeManager.h"

namespace testing_support {

// Drops every process-wide singleton, so the next use starts as a new process would.
inline void resetSession() {
    sharkpack::GameManager::resetInstance();
    sharkpack::LocalizationManager::resetInstance();
    sharkpack::SavedData::resetInstance();
    sharkpack::ThemeManager::resetInstance();
}

}  // namespace testing_support
