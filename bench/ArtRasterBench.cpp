#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A 1440 × 2560 screen shows the 9-unit board with half a unit each side: 160 pixels per world unit. Reference
// canvas pixels (1080 wide) are 4/3 of a screen pixel.
constexpr float kWorldPixels = 160;
constexpr float kCanvasPixels = 1440.0f / 1080.0f;

// How wide each picture is drawn on that screen. Pictures not listed are drawn as wide as their folder's
// typical sprite: a person, a small world mark, a canvas button.
struct DrawnWidth {
    const char* picture;  // path under assets/art without ".svg"
    float width;          // world units, or canvas units for ui/
};
constexpr DrawnWidth kDrawnWidths[] = {
    {"world/sand", 12},         {"world/shore", 12},       {"world/rope", 3},          {"world/altRope", 3},
    {"world/ropeSpecial", 3},   {"world/aimProjection", 8}, {"world/cave", 1},          {"world/caveRipples", 1.5f},
    {"world/caveFlash", 1.2f},  {"world/coral", 3},        {"world/raft", 0.8f},       {"world/raftOutline", 0.9f},
    {"world/raftUnderOutline", 1.06f}, {"world/shark", 0.45f}, {"world/zombieShark", 0.45f},
    {"world/aimingShark", 0.6f}, {"world/pickup", 0.5f},   {"world/ripple", 0.7f},     {"world/lightningMask", 0.7f},
};
constexpr float kBeachDecorationWidth = 9;
constexpr float kWorldMarkWidth = 0.4f;
constexpr float kPersonWidth = 0.5f;
constexpr float kCanvasWidth = 300;

int pixelsFor(const std::string& picture) {
    for (const DrawnWidth& d : kDrawnWidths)
        if (picture == d.picture) return static_cast<int>(d.width * kWorldPixels);
    if (picture.starts_with("ui/")) return static_cast<int>(kCanvasWidth * kCanvasPixels);
    if (picture.starts_with("people/")) return static_cast<int>(kPersonWidth * kWorldPixels);
    const bool decoration = picture.starts_with("world/beach") || picture.starts_with("world/altBeach") ||
                            picture.starts_with("world/specialBeach");
    return static_cast<int>((decoration ? kBeachDecorationWidth : kWorldMarkWidth) * kWorldPixels);
}

struct Picture {
    std::string file;
    int width;
};

std::vector<Picture> everyPicture() {
    const fs::path root = fs::path(SHARKPACK_SOURCE_DIR) / "assets" / "art";
    std::vector<Picture> pictures;
    if (!fs::exists(root)) return pictures;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".svg") continue;
        std::string picture = fs::relative(entry.path(), root).replace_extension().generic_string();
        pictures.push_back({entry.path().string(), pixelsFor(picture)});
    }
    std::sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) { return a.file < b.file; });
    return pictures;
}

// Every SVG under assets/art rasterized once at its drawn size, as the renderer does on first sight of a
// picture: the time a cold start at 1440 × 2560 spends turning our art into pixels.
void BM_RasterizeAllArtAt1440(benchmark::State& state) {
    const std::vector<Picture> pictures = everyPicture();
    if (pictures.empty()) {
        state.SkipWithError("no art under assets/art");
        return;
    }
    long pixels = 0;
    for (auto _ : state) {
        for (const Picture& p : pictures) {
            SDL_RWops* rw = SDL_RWFromFile(p.file.c_str(), "rb");
            SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, p.width, 0) : nullptr;
            if (rw) SDL_RWclose(rw);
            if (!surface) {
                state.SkipWithError(("cannot rasterize " + p.file).c_str());
                return;
            }
            pixels += static_cast<long>(surface->w) * surface->h;
            SDL_FreeSurface(surface);
        }
    }
    state.counters["pictures"] = static_cast<double>(pictures.size());
    state.counters["Mpixels"] =
        benchmark::Counter(static_cast<double>(pixels) / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RasterizeAllArtAt1440)->Unit(benchmark::kMillisecond);

}  // namespace
