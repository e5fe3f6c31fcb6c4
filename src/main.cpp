/*
 * Takes the command line to a run: help and version are answered without one, and a script is
 * loaded before it starts. Error messages go to stderr, so stdout carries just the help or version
 * text from here.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "app/Options.h"
#include "app/Runner.h"

namespace {
constexpr int kUsageError = 2;
}

int main(int argc, char** argv) {
    // argv[0], the program's name, is left out.
    const app::ParseResult parsed = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "sharkpack: %s\nTry 'sharkpack --help'.\n", parsed.error.c_str());
        return kUsageError;
    }
    const app::Options& options = parsed.options;
    if (options.showHelp) {
        std::fputs(app::usage().c_str(), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("sharkpack %s\n", SHARKPACK_VERSION);
        return 0;
    }
    // Without a script path this stays as constructed and its events are passed on unchanged.
    app::ScriptParse script;
    if (!options.scriptPath.empty()) {
        script = app::loadScript(options.scriptPath);
        if (!script.error.empty()) {
            std::fprintf(stderr, "sharkpack: %s\n", script.error.c_str());
            return kUsageError;
        }
    }
    // An exception out of the run ends with 1, while bad options or an unusable script have
    // already ended with 2.
    try {
        return app::run(options, script.events);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sharkpack: %s\n", e.what());
        return 1;
    }
}
