// The browser's entry point: the page (web/page.js) starts the game with its arguments once the data folder
// is loaded from IndexedDB, and the browser calls a frame at each animation frame; the page reaches the
// game through the functions below.
#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Runner.h"
#include "app/SceneDump.h"
#include "host/Host.h"
#include "host/Scene.h"
#include "host/StorageFlush.h"
#include "host/sdl/SdlWindowBackend.h"

namespace {

// The page's hooks (web/page.js); each one is optional there.
EM_JS(void, tellPageCommitted, (), { if (Module.sharkpackCommitted) Module.sharkpackCommitted(); });
EM_JS(void, tellPageReady, (), { if (Module.sharkpackReady) Module.sharkpackReady(); });
EM_JS(void, tellPageEnded, (int code), { if (Module.sharkpackEnded) Module.sharkpackEnded(code); });

constexpr const char* kGameScene = "GameScene";

std::unique_ptr<app::Run> g_run;
bool g_over = false;
bool g_readyTold = false;
std::string g_dump;  // the last one handed out; after the run the final scene's

void end(int code) {
    g_over = true;
    tellPageEnded(code);
}

void frame() {
    if (g_run->frame()) {
        const host::Scene* scene = g_run->host().scene();
        if (!g_readyTold && scene && scene->name() == kGameScene) {
            g_readyTold = true;
            tellPageReady();
        }
        return;
    }
    emscripten_cancel_main_loop();
    g_dump = app::dumpScene(g_run->host());
    end(g_run->finish());
}

bool running() { return g_run && !g_over; }

}  // namespace

extern "C" {

// The scene dump as --dump writes it, as JSON text; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* sharkpack_scene_dump() {
    if (running()) g_dump = app::dumpScene(g_run->host());
    return g_dump.c_str();
}

// The page was hidden or shown again: the game pauses (which stores a game in progress) or goes on, as an
// app sent to the background does. The browser runs no frame while the page is hidden, so this is at once.
EMSCRIPTEN_KEEPALIVE void sharkpack_page_hidden(int hidden) {
    if (running()) g_run->host().setPaused(hidden != 0);
}

// The browser's back gesture: the game's back key.
EMSCRIPTEN_KEEPALIVE void sharkpack_back() {
    if (running()) g_run->host().input().pressBack();
}

}  // extern "C"

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "sharkpack: %s\n", parsed.error.c_str());
        end(2);
        return 2;
    }
    try {
        g_run = std::make_unique<app::Run>(parsed.options, std::vector<app::ScriptEvent>{});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sharkpack: %s\n", e.what());
        end(1);
        return 1;
    }
    if (g_run->refused()) {
        end(g_run->finish());
        return 1;
    }
    host::storage::onCommit(tellPageCommitted);
    if (auto* window = dynamic_cast<host::SdlWindowBackend*>(&g_run->backend())) window->framesPacedElsewhere();
    // Returns at once; the runtime stays, and the browser calls frame() at every animation frame.
    emscripten_set_main_loop(frame, 0, 0);
    return 0;
}
