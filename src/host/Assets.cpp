#include "host/Assets.h"

#include <cstdlib>
#include <filesystem>

// Where `cmake --install` puts the assets, relative to the installed binary's folder.
#ifndef SHARKPACK_INSTALLED_ASSETS
#define SHARKPACK_INSTALLED_ASSETS "../share/sharkpack"
#endif

namespace host {

namespace {

struct AssetRoot {
    std::string dir;
    bool isSourceTree = false;  // the build's generated assets (the synthesized sounds) live elsewhere
};

// The asset folder of an installed game, beside its binary wherever the prefix put it; empty when there is none.
std::string installedAssetDir() {
    std::error_code error;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const std::filesystem::path dir = (binary.parent_path() / SHARKPACK_INSTALLED_ASSETS).lexically_normal();
    return std::filesystem::is_directory(dir, error) ? dir.string() : std::string();
}

// $SHARKPACK_ASSETS, then an installed game's folder, then the sources the build was made from.
const AssetRoot& assetRoot() {
    static const AssetRoot root = [] {
        if (const char* env = std::getenv("SHARKPACK_ASSETS"); env && *env) return AssetRoot{env, false};
        if (std::string installed = installedAssetDir(); !installed.empty()) return AssetRoot{installed, false};
        return AssetRoot{SHARKPACK_ASSET_DIR, true};
    }();
    return root;
}

}  // namespace

const std::string& assetDir() { return assetRoot().dir; }

std::string assetPath(const std::string& relative) {
    std::string path = assetDir() + "/" + relative;
#ifdef SHARKPACK_GENERATED_ASSET_DIR
    if (assetRoot().isSourceTree && !std::filesystem::exists(path))
        return std::string(SHARKPACK_GENERATED_ASSET_DIR) + "/" + relative;
#endif
    return path;
}

}  // namespace host
