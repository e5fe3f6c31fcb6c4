/*
 * Settles the data folder once, at construction, so an unusable one throws there, while language
 * and link requests are answered on each call from the stored override and mode.
 */
#include "host/sdl/SdlPlatform.h"

#include <SDL2/SDL.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace host {

namespace {

std::string systemDataDir(const std::string& appName) {
    char* pref = SDL_GetPrefPath(appName.c_str(), appName.c_str());
    if (!pref) throw std::runtime_error(std::string("cannot find a data folder: ") + SDL_GetError());
    std::string dir(pref);
    // SDL hands over ownership of the path, so it is freed once copied.
    SDL_free(pref);
    return dir;
}

std::string chooseDataDir(const std::string& appName, const std::string& override) {
    // Trailing slashes go, so "/saves//" becomes "/saves", but a lone "/" stays.
    std::string dir = override.empty() ? systemDataDir(appName) : override;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    std::error_code ec;
    // A folder that already exists sets no error.
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir))
        throw std::runtime_error("cannot use data folder " + dir + ": " + (ec ? ec.message() : "not a folder"));
    return dir;
}

}  // namespace

SdlPlatform::SdlPlatform(const std::string& appName, const std::string& dataDirOverride,
                         const std::string& languageOverride, Links links)
    : dataDir_(chooseDataDir(appName, dataDirOverride)), language_(languageOverride), links_(links) {}

std::string SdlPlatform::systemLanguage() const {
    if (!language_.empty()) return language_;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "en";
    std::string code = locales[0].language ? locales[0].language : "en";
    // "pt" with "BR" gives "pt-BR"; a country without a language is ignored, leaving plain "en".
    if (locales[0].language && locales[0].country) code += std::string("-") + locales[0].country;
    SDL_free(locales);
    return code;
}

bool SdlPlatform::openUrl(const std::string& url) {
    if (links_ == Links::ToDesktop) return SDL_OpenURL(url.c_str()) == 0;
    // Logging counts as success, so the caller sees the link as opened.
    debuglog::write("link not opened outside this run: " + url);
    return true;
}

}  // namespace host
