/*
 * Looks the text up only in Start; a later language change leaves the caption, and without a Text
 * nothing happens.
 */
#include "localization/LocalizedText.h"

#include "host/GameObject.h"
#include "host/Render.h"
#include "localization/LocalizationManager.h"

namespace sharkpack {

void LocalizedText::Start() {
    if (auto* label = object().get<host::Text>()) label->text = LocalizationManager::getInstance().GetString(key);
}

}  // namespace sharkpack
