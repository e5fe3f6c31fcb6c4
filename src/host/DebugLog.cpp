/*
 * Sends log lines to stderr and to registered listeners, through one process-wide state created on
 * first use.
 */
#include <cstdio>
#include <map>

#include "host/Platform.h"

namespace host::debuglog {

namespace {
struct State {
    std::map<int, Listener> listeners;
    int next = 1;
    bool verbose = false;
    bool quiet = false;
};
State& state() {
    static State s;
    return s;
}

// Quiet silences only stderr; listeners still receive the line, in ascending handle order.
void emit(const std::string& line, bool toStderr) {
    auto& s = state();
    if (toStderr && !s.quiet) std::fprintf(stderr, "%s\n", line.c_str());
    for (auto& [id, listener] : s.listeners) listener(line);
}
}  // namespace

void write(const std::string& line) { emit(line, state().verbose); }

void warn(const std::string& line) { emit(line, true); }

// Handles start at 1 and are not reused, so passing a stale one to unlisten erases nothing.
int listen(Listener listener) {
    auto& s = state();
    s.listeners[s.next] = std::move(listener);
    return s.next++;
}

void unlisten(int handle) { state().listeners.erase(handle); }

void setVerbose(bool verbose) { state().verbose = verbose; }

void setQuiet(bool quiet) { state().quiet = quiet; }

}  // namespace host::debuglog
