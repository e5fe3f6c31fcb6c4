// The limit of this machine for the windowed game's busiest frames: a minimal SDL program that draws what the
// game draws during a shot, the cheapest way SDL allows. The board is one picture copied unscaled each frame
// (a screenshot of the game's own board); the pack is the game's shark picture, rasterized once at its size on
// screen and turned once into 64 steps, copied unscaled per shark. The sharks cross the board in straight lines,
// bouncing off its sides. It presents as the game does and writes each frame's times as --frame-times does:
// "WALL_MS WORK_MS CPU_MS", where work is the frame before any wait for the display.
//
//   sharkpack_reference_draw BOARD.png SHARK.svg SHARK_WIDTH_PX SHARKS SECONDS FRAME_TIMES
//
// The window has the board's size. SDL_RENDER_DRIVER picks the renderer as for the game.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kTurnSteps = 64;
constexpr double kFramePeriodMs = 1000.0 / 60;

struct Shark {
    float x, y, vx, vy;
};

struct Times {
    double wallMs, workMs, cpuMs;
};

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "sharkpack_reference_draw: %s: %s\n", what.c_str(), SDL_GetError());
    std::exit(1);
}

SDL_Texture* load(SDL_Renderer* renderer, SDL_Surface* surface, const std::string& what) {
    if (!surface) fail("cannot load " + what);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) fail("cannot make a texture of " + what);
    return texture;
}

// The shark turned by each step, in square textures its diagonal wide, so that every turn fits.
std::vector<SDL_Texture*> turnedSharks(SDL_Renderer* renderer, SDL_Texture* shark, int width, int height, int& side) {
    side = static_cast<int>(std::ceil(std::hypot(width, height)));
    std::vector<SDL_Texture*> steps;
    for (int step = 0; step < kTurnSteps; ++step) {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, side, side);
        if (!t) fail("cannot make a turned shark");
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(renderer, t);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        const SDL_Rect at{(side - width) / 2, (side - height) / 2, width, height};
        SDL_RenderCopyEx(renderer, shark, nullptr, &at, 360.0 * step / kTurnSteps, nullptr, SDL_FLIP_NONE);
        steps.push_back(t);
    }
    SDL_SetRenderTarget(renderer, nullptr);
    return steps;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s BOARD.png SHARK.svg SHARK_WIDTH_PX SHARKS SECONDS FRAME_TIMES\n", argv[0]);
        return 2;
    }
    const int sharkWidth = std::atoi(argv[3]), sharkCount = std::atoi(argv[4]);
    const double seconds = std::atof(argv[5]);
    // No GL context to present a software frame: the window's surface goes to the display as it is.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("cannot start SDL");
    SDL_Surface* boardSurface = IMG_Load(argv[1]);
    if (!boardSurface) fail(std::string("cannot load ") + argv[1]);
    const int width = boardSurface->w, height = boardSurface->h;
    SDL_Window* window = SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    if (!window) fail("cannot open a window");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) fail("cannot make a renderer");

    SDL_Texture* board = load(renderer, boardSurface, argv[1]);
    SDL_SetTextureBlendMode(board, SDL_BLENDMODE_NONE);
    SDL_RWops* svg = SDL_RWFromFile(argv[2], "rb");
    SDL_Texture* shark = load(renderer, svg ? IMG_LoadSizedSVG_RW(svg, sharkWidth, 0) : nullptr, argv[2]);
    if (svg) SDL_RWclose(svg);
    int sharkW = 0, sharkH = 0, side = 0;
    SDL_QueryTexture(shark, nullptr, nullptr, &sharkW, &sharkH);
    const std::vector<SDL_Texture*> turned = turnedSharks(renderer, shark, sharkW, sharkH, side);

    std::mt19937 random(2);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<Shark> pack;
    for (int i = 0; i < sharkCount; ++i) {
        const float angle = unit(random) * 6.2831853f, speed = 0.2f * static_cast<float>(width) * (0.5f + unit(random));
        pack.push_back({unit(random) * static_cast<float>(width), unit(random) * static_cast<float>(height),
                        speed * std::cos(angle), speed * std::sin(angle)});
    }

    std::vector<Times> frames;
    auto last = std::chrono::steady_clock::now();
    std::clock_t lastCpu = std::clock();
    const auto end = last + std::chrono::duration<double>(seconds);
    auto nextTick = last;
    while (last < end) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        const auto start = std::chrono::steady_clock::now();
        SDL_RenderCopy(renderer, board, nullptr, nullptr);
        for (Shark& s : pack) {
            s.x += s.vx / 60;
            s.y += s.vy / 60;
            if (s.x < 0 || s.x > static_cast<float>(width)) s.vx = -s.vx;
            if (s.y < 0 || s.y > static_cast<float>(height)) s.vy = -s.vy;
            const double degrees = std::atan2(s.vy, s.vx) * 180 / 3.14159265358979;
            const int step = static_cast<int>(std::lround(degrees / 360 * kTurnSteps) + kTurnSteps) % kTurnSteps;
            const SDL_Rect at{static_cast<int>(s.x) - side / 2, static_cast<int>(s.y) - side / 2, side, side};
            SDL_RenderCopy(renderer, turned[static_cast<size_t>(step)], nullptr, &at);
        }
        SDL_RenderPresent(renderer);
        const auto worked = std::chrono::steady_clock::now();
        // Paced to 60 Hz like the game when the present does not wait for the display.
        nextTick += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double, std::milli>(kFramePeriodMs));
        if (worked < nextTick) SDL_Delay(static_cast<Uint32>(std::chrono::duration<double, std::milli>(nextTick - worked).count()));
        else nextTick = worked;
        const auto now = std::chrono::steady_clock::now();
        const std::clock_t cpu = std::clock();
        frames.push_back({std::chrono::duration<double, std::milli>(now - last).count(),
                          std::chrono::duration<double, std::milli>(worked - start).count(),
                          1000.0 * static_cast<double>(cpu - lastCpu) / CLOCKS_PER_SEC});
        last = now;
        lastCpu = cpu;
    }
    std::ofstream out(argv[6], std::ios::trunc);
    for (const Times& t : frames) out << t.wallMs << ' ' << t.workMs << ' ' << t.cpuMs << '\n';
    SDL_Quit();
    return out.flush() ? 0 : 1;
}
