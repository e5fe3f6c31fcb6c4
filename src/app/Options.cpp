/*
 * Turns the command line into an Options value or a single error message, and holds the help text.
 * parseOptions() walks the arguments once and looks each up in two tables: flags, which set a
 * bool, and options with a value, whose setter checks the value and stores it. Rules that involve
 * two options are checked after the walk, by combinationProblem(), because the options may come in
 * any order. The first error ends the parse.
 */
#include "app/Options.h"

#include <functional>
#include <map>

#include "app/InputText.h"
#include "app/ParseNumber.h"
#include "host/ScreenBounds.h"

namespace app {

namespace {

// The density the window size is checked at on its own; the pair is checked again with --dpi.
constexpr float kPlainDpi = 160;

// Splits at the first 'x', so "540x960" gives 540 and 960. The size must also pass the host's own
// screen check, at a plain density. w and h are written only when everything holds, so a refused
// size leaves the old one whole.
bool parseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    int width, height;
    if (x == std::string::npos || !parseNumber(std::string_view(text).substr(0, x), width) ||
        !parseNumber(std::string_view(text).substr(x + 1), height) ||
        !host::screenProblem({width, height, kPlainDpi}).empty())
        return false;
    w = width;
    h = height;
    return true;
}

using ValueSetter = std::function<bool(Options&, const std::string&)>;

// Built from the host's limits, so the message follows when they change.
const std::string kWindowExpected = "WIDTHxHEIGHT in pixels, for example 540x960: each side " +
                                    std::to_string(host::kMinScreenSide) + " to " +
                                    std::to_string(host::kMaxScreenSide) + ", the longer at most " +
                                    std::to_string(host::kMaxScreenAspect) + " times the shorter";
const std::string kDpiExpected = "dots per inch, " + std::to_string(static_cast<int>(host::kMinScreenDpi)) + " to " +
                                 std::to_string(static_cast<int>(host::kMaxScreenDpi));

// Options that take a value; the setter says whether the value is acceptable.
const std::map<std::string, std::pair<ValueSetter, std::string>>& valueOptions() {
    // Each name leads to a setter and to the words that complete "expected ..." and "needs a
    // value: ..." in the errors. A setter returns false to refuse the value. The text options use
    // the comma operator to store the value and yield true in one expression; they refuse only an
    // empty value, such as the one in "--lang=". Whether a file or folder can be used is not
    // checked here.
    static const std::map<std::string, std::pair<ValueSetter, std::string>> table = {
        {"--window", {[](Options& o, const std::string& v) { return parseSize(v, o.windowWidth, o.windowHeight); },
                      kWindowExpected}},
        {"--seconds", {[](Options& o, const std::string& v) {
                           double s;
                           // Zero is refused along with negative numbers: a run must have some
                           // length.
                           if (!parseNumber(v, s) || s <= 0) return false;
                           o.seconds = s;
                           return true;
                       },
                       "a positive number of seconds"}},
        {"--frames", {[](Options& o, const std::string& v) {
                          long long n;
                          if (!parseNumber(v, n) || n <= 0) return false;
                          o.frames = n;
                          return true;
                      },
                      "a positive whole number"}},
        {"--frame-step", {[](Options& o, const std::string& v) {
                              float s;
                              // Zero would leave simulated time standing still, and the upper
                              // limit keeps one frame from jumping too far.
                              if (!parseNumber(v, s) || s <= 0 || s > kMaxFrameStep) return false;
                              o.frameStep = s;
                              return true;
                          },
                          "seconds per headless frame, above 0 and at most 1"}},
        {"--seed", {[](Options& o, const std::string& v) {
                        uint64_t n;
                        // There is no range check after the parse, so 0 is a seed like the others.
                        if (!parseNumber(v, n)) return false;
                        o.seed = n;
                        return true;
                    },
                    "a whole number"}},
        {"--dpi", {[](Options& o, const std::string& v) {
                       float d;
                       // Written as "not inside the range" so that a NaN, for which every
                       // comparison is false, is refused too.
                       if (!parseNumber(v, d) || !(d >= host::kMinScreenDpi && d <= host::kMaxScreenDpi)) return false;
                       o.dpi = d;
                       return true;
                   },
                   kDpiExpected}},
        {"--data-dir", {[](Options& o, const std::string& v) { return !v.empty() && (o.dataDir = v, true); }, "a folder"}},
        {"--lang", {[](Options& o, const std::string& v) { return !v.empty() && (o.language = v, true); },
                    "a language code such as en, fr or zh-Hant"}},
        {"--screenshot", {[](Options& o, const std::string& v) { return !v.empty() && (o.screenshotPath = v, true); },
                          "a PNG file to write"}},
        {"--script", {[](Options& o, const std::string& v) { return !v.empty() && (o.scriptPath = v, true); },
                      "an input script file"}},
        {"--dump", {[](Options& o, const std::string& v) { return !v.empty() && (o.dumpPath = v, true); },
                    "a JSON file to write"}},
        {"--record", {[](Options& o, const std::string& v) { return !v.empty() && (o.recordPath = v, true); },
                      "a replay file to write"}},
        {"--replay", {[](Options& o, const std::string& v) { return !v.empty() && (o.replayPath = v, true); },
                      "a replay file to play back"}},
        {"--frame-times", {[](Options& o, const std::string& v) { return !v.empty() && (o.frameTimesPath = v, true); },
                           "a text file to write"}},
        {"--games", {[](Options& o, const std::string& v) {
                         int n;
                         if (!parseNumber(v, n) || n <= 0) return false;
                         o.games = n;
                         return true;
                     },
                     "a positive whole number"}},
        {"--monkey", {[](Options& o, const std::string& v) {
                          uint64_t n;
                          // Setting the optional seed, even to 0, is what tells a run with
                          // --monkey from one without it.
                          if (!parseNumber(v, n)) return false;
                          o.monkeySeed = n;
                          return true;
                      },
                      "a whole number, the seed of the random input"}},
        {"--events", {[](Options& o, const std::string& v) {
                          // Parsed straight into the option, so a zero or negative count is stored
                          // before it is refused. The error that follows is what tells the caller
                          // not to use it.
                          return parseNumber(v, o.monkeyEvents) && o.monkeyEvents > 0;
                      },
                      "a positive whole number"}},
    };
    return table;
}

// Each flag points to the bool member it sets, so a new flag needs only an entry here, its member
// in Options and a line in usage(). Two names may share a member, as -h and --help do.
const std::map<std::string, bool Options::*>& flagOptions() {
    static const std::map<std::string, bool Options::*> table = {
        {"--help", &Options::showHelp}, {"-h", &Options::showHelp},      {"--version", &Options::showVersion},
        {"--headless", &Options::headless},      {"--skip-intro", &Options::skipIntro},
        {"--autoplay", &Options::autoplay},      {"--verbose", &Options::verbose},
    };
    return table;
}

// What no single option can say on its own; an error message or empty.
std::string combinationProblem(const Options& o) {
    if (!o.replayPath.empty() && !o.dataDir.empty())
        return "--data-dir cannot go with --replay: a replay always plays in a scratch folder of its own, so that "
               "the save in your data folder stays as it was";
    // Without --dpi there is no pair to check: parseSize() has already tested a given window size
    // on its own.
    if (!o.dpi) return "";
    // Each value can be fine alone and the pair still fail: 240x400 passes at the plain 160 dpi,
    // but at 1000 dpi it is 0.24 inch across, less than the half inch that usage() asks for. The
    // window here may also be the default one, when only --dpi was given.
    const std::string problem = host::screenProblem({o.windowWidth, o.windowHeight, *o.dpi});
    if (problem.empty()) return "";
    return "--window " + std::to_string(o.windowWidth) + "x" + std::to_string(o.windowHeight) +
           " does not go with --dpi: " + problem;
}

}  // namespace

// An empty error in the result means success. After an error the options hold whatever was set
// before it, so look at the error first. An option given twice keeps its last value, since the
// setters overwrite.
ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        // Only names that begin with "--" are split, and at the first '=', so the value may
        // contain more of them: "--data-dir=/a=b" gives the folder "/a=b". An argument such as
        // "-h=1" stays whole and is unknown.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        // A flag with a value attached is not taken as a flag. "--headless=1" falls through to the
        // table of value options, isn't found there and is reported as unknown.
        if (auto flag = flagOptions().find(name); flag != flagOptions().end() && !inlineValue) {
            result.options.*(flag->second) = true;
            continue;
        }
        auto option = valueOptions().find(name);
        if (option == valueOptions().end()) {
            // Quotes the argument as it was typed, because `name` may have lost its "=value" part
            // by now.
            result.error = "unknown argument '" + excerpt(args[i]) + "'";
            return result;
        }
        const auto& [setter, expected] = option->second;
        if (!inlineValue) {
            // For an option at the very end there is nothing left to take, and reading on would go
            // past the arguments.
            if (i + 1 >= args.size()) {
                result.error = name + " needs a value: " + expected;
                return result;
            }
            // The next argument is the value whatever it looks like: in "--seconds -5" the setter
            // gets "-5" and refuses it. Moving i along keeps the value from being read as an
            // option of its own.
            value = args[++i];
        }
        if (!setter(result.options, value)) {
            result.error = "bad value '" + excerpt(value) + "' for " + name + ": expected " + expected;
            return result;
        }
    }
    // Runs last, when both halves of a pair are known whichever came first.
    result.error = combinationProblem(result.options);
    return result;
}

// Only returns the text; printing it is up to the caller. The limits and defaults in it are
// written out by hand, unlike the error messages above, which take the window and density limits
// from the host's constants. When a limit, a default or an option changes, change it here as well.
std::string usage() {
    return "Usage: sharkpack [options]\n"
           "\n"
           "  -h, --help             show this help and exit\n"
           "  --version              show the version and exit\n"
           "  --verbose              print the whole debug log on stderr (by default only problems,\n"
           "                         such as a file that could not be written, are printed)\n"
           "  --window WxH           window size in pixels (default 540x960, portrait); each side\n"
           "                         240 to 8192, the longer at most 3 times the shorter\n"
           "  --headless             no window and no audio device; simulated time, never sleeps\n"
           "  --skip-intro           start straight in the game scene\n"
           "  --frame-step S         simulated seconds per headless frame (default 1/60)\n"
           "  --seconds S            stop after S seconds of (simulated) time\n"
           "  --frames N             stop after N frames\n"
           "  --seed N               seed the game's random generator (default: from the clock)\n"
           "  --data-dir DIR         folder for the save file (default: the per-user data folder;\n"
           "                         the SHARKPACK_DATA_DIR environment variable also sets it);\n"
           "                         not with --replay\n"
           "  --lang CODE            language instead of the system's, for example fr or zh-Hant\n"
           "  --dpi N                screen density in dots per inch instead of the display's,\n"
           "                         30 to 1000, with at least half an inch across the window\n"
           "  --screenshot FILE.png  write the last frame as PNG on exit (works headless)\n"
           "  --script FILE          scripted input, one 'TIME EVENT ARGS' line per event:\n"
           "                         down|move|up X Y, back, focus-lost, focus-gained, pause,\n"
           "                         resume, quit, kill; '#' starts a comment\n"
           "  --dump FILE.json       write a JSON snapshot of the scene on exit\n"
           "  --record FILE          write a replay: the start (seed, screen, language, the save,\n"
           "                         service and current log files) and every input and frame\n"
           "  --replay FILE          play a replay back (headless or in a window; input is ignored)\n"
           "                         to the state the recorded run ended in, in a scratch data\n"
           "                         folder: your own save is never read or changed\n"
           "  --frame-times FILE     write each frame's times on exit: '# first frame at UNIX_MS', then\n"
           "                         one 'WALL_MS WORK_MS CPU_MS' line per frame: its wall time, its work\n"
           "                         (without waiting for the display) and the CPU time of all the\n"
           "                         process's threads\n"
           "  --autoplay             a built-in player plays game after game, one line per game\n"
           "  --games N              with --autoplay: stop after N games\n"
           "  --monkey SEED          random taps, drags, keys, pauses and resizes, seeded\n"
           "  --events N             with --monkey: how many input events (default 20000)\n"
           "\n"
           "In a window: drag with the mouse or a finger to aim, release to shoot; Left/Right or A/D\n"
           "turn the aim (hold Shift to turn it slowly), Space or Enter shoots, Escape opens the menu\n"
           "(in the menu or a dialog it goes back), F11 or Alt+Enter toggles fullscreen; the window's\n"
           "close button quits. A game controller: left stick aims, A shoots, B is back, Start opens\n"
           "the menu.\n"
           "\n"
           "Exit status: 0 when the run ended normally, 1 when it failed (no window, a file that\n"
           "could not be written, the data folder in use by another run of the game), 2 for a bad\n"
           "command line, script or replay file.\n"
           "\n"
           "Environment: SHARKPACK_DATA_DIR, SHARKPACK_ASSETS (asset folder), SHARKPACK_FONT (font file).\n";
}

}  // namespace app
