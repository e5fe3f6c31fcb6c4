#include "host/Assets.h"

#include <cstdlib>

namespace host {

const std::string& assetDir() {
    static const std::string dir = [] {
        const char* env = std::getenv("SHARKPACK_ASSETS");
        return std::string(env && *env ? env : SHARKPACK_ASSET_DIR);
    }();
    return dir;
}

std::string assetPath(const std::string& relative) { return assetDir() + "/" + relative; }

}  // namespace host
