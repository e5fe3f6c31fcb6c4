#pragma once

#include <string>

#include "host/Platform.h"

namespace host {

// The desktop platform: SDL's per-user data folder (named after the app) and preferred locales, each of which
// the app may override.
class SdlPlatform : public Platform {
public:
    // Where links go: to the desktop's handler, or, for runs that must reach nothing outside the process
    // (headless ones and replays), to the debug log.
    enum class Links { ToDesktop, ToLog };

    // Empty overrides mean "ask the system". Throws std::runtime_error when the
    // data folder cannot be found or created.
    SdlPlatform(const std::string& appName, const std::string& dataDirOverride, const std::string& languageOverride,
                Links links);

    const std::string& dataDir() const override { return dataDir_; }
    std::string systemLanguage() const override;
    bool openUrl(const std::string& url) override;
    // The store link is the Android store's; no desktop store lists the game.
    bool hasStorePage() const override { return false; }

private:
    std::string dataDir_;
    std::string language_;
    Links links_;
};

}  // namespace host
