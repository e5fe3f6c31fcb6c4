#pragma once

#include "host/Scene.h"

namespace sharkpack {

// The "ThemePackage" object: a RegularPackage and a HalloweenPackage with every slot filled. Until the art
// lands the sprites are plain shapes; the yelp clips stay empty until the sounds do.
host::Template themePackageTemplate();

}  // namespace sharkpack
