#pragma once

#include <string>

#include "host/Platform.h"

namespace host {

// The desktop platform: SDL's per-user data folder and preferred locales,
// each overridable from the command line (or SHARKPACK_DATA_DIR for the folder).
class SdlPlatform : public Platform {
public:
    // Empty overrides mean "ask the system". Throws std::runtime_error when the
    // data folder cannot be found or created.
    SdlPlatform(const std::string& dataDirOverride, const std::string& languageOverride);

    const std::string& dataDir() const override { return dataDir_; }
    std::string systemLanguage() const override;
    bool openUrl(const std::string& url) override;

private:
    std::string dataDir_;
    std::string language_;
};

}  // namespace host
