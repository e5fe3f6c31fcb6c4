#include <cstdio>
#include <map>

#include "host/Platform.h"

namespace host::debuglog {

namespace {
struct State {
    std::map<int, Listener> listeners;
    int next = 1;
    bool quiet = false;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void write(const std::string& line) {
    auto& s = state();
    if (!s.quiet) std::fprintf(stderr, "%s\n", line.c_str());
    for (auto& [id, listener] : s.listeners) listener(line);
}

int listen(Listener listener) {
    auto& s = state();
    s.listeners[s.next] = std::move(listener);
    return s.next++;
}

void unlisten(int handle) { state().listeners.erase(handle); }

void setQuiet(bool quiet) { state().quiet = quiet; }

}  // namespace host::debuglog
