#pragma once

#include <functional>
#include <string>
#include <vector>

namespace host {

struct ScreenInfo {
    int width = 540;   // pixels
    int height = 960;  // pixels
    float dpi = 160;   // 160 when the device reports nothing usable
};

// Device queries and the debug log.
class Platform {
public:
    virtual ~Platform() = default;

    // Folder for the save file, with a trailing '/' removed.
    virtual const std::string& dataDir() const = 0;
    // System language as a BCP 47-like code: "en", "pt-BR", "zh-Hant", "zh-TW".
    virtual std::string systemLanguage() const = 0;
    // Hands a link to the desktop (or, in a run that must stay inside the process, to the debug log); returns
    // false when nothing could open it.
    virtual bool openUrl(const std::string& url) = 0;
    // Whether the app has a page in a store of this device, where a player can rate it.
    virtual bool hasStorePage() const = 0;
};

// The debug log: one line per call, to any listeners (tests), and to stderr when the run is verbose. A problem
// the player should hear of (a file not written, a picture that would not load) reaches stderr in any run.
namespace debuglog {
void write(const std::string& line);
void warn(const std::string& line);
using Listener = std::function<void(const std::string&)>;
// Returns a handle to remove the listener with.
int listen(Listener listener);
void unlisten(int handle);
void setVerbose(bool verbose);  // every line to stderr, not only the problems
void setQuiet(bool quiet);      // no line to stderr, problems neither (listeners still get them)
}  // namespace debuglog

}  // namespace host
