#pragma once

#include "host/Scene.h"

namespace sharkpack {

// The "ThemePackage" object: a RegularPackage and a HalloweenPackage with every picture slot filled from
// assets/art (people/ and world/); the yelp clips stay empty until the sounds do.
host::Template themePackageTemplate();

}  // namespace sharkpack
