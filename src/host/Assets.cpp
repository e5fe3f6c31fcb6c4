#include "host/Assets.h"

#include <cstdlib>
#include <filesystem>

namespace host {

const std::string& assetDir() {
    static const std::string dir = [] {
        const char* env = std::getenv("SHARKPACK_ASSETS");
        return std::string(env && *env ? env : SHARKPACK_ASSET_DIR);
    }();
    return dir;
}

// A build from source keeps what the build generates (the synthesized sounds) beside the sources;
// an installed game, or one pointed at a folder, finds everything in that one folder.
std::string assetPath(const std::string& relative) {
    std::string path = assetDir() + "/" + relative;
#ifdef SHARKPACK_GENERATED_ASSET_DIR
    if (!std::getenv("SHARKPACK_ASSETS") && !std::filesystem::exists(path))
        return std::string(SHARKPACK_GENERATED_ASSET_DIR) + "/" + relative;
#endif
    return path;
}

}  // namespace host
