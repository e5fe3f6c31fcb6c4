/*
 * Hands the swapper to the ThemeManager, which does the swapping.
 */
#include "themes/ThemeImageSwapper.h"

#include "themes/ThemeManager.h"

namespace sharkpack {

void ThemeImageSwapper::SwapImage() { ThemeManager::getInstance().ThemifyImage(*this); }

}  // namespace sharkpack
