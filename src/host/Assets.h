#pragma once

#include <string>

namespace host {

// The folder that holds the game's art, sounds and fonts: $SHARKPACK_ASSETS when
// set, else the one the build was made from.
const std::string& assetDir();
// A path under the asset folder.
std::string assetPath(const std::string& relative);

}  // namespace host
