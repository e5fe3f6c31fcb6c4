#pragma once

#include <string>

namespace host {

// The folder that holds the game's art, sounds and fonts: $SHARKPACK_ASSETS when set, else an installed
// game's folder beside its binary, else the sources the build was made from.
const std::string& assetDir();
// A path under the asset folder; in a build from source, what the build generates (the sounds) is found in
// the build's own asset folder.
std::string assetPath(const std::string& relative);

}  // namespace host
