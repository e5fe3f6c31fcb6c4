// Rasterizes SVG files the way the game does and lays them out on one contact sheet, so art can be
// reviewed at the size it is drawn:
//   sharkpack_artpreview OUT.png CELL_PIXELS [--bg RRGGBB|none] FILE.svg...
// Each picture is fitted into a CELL_PIXELS square over a checkerboard (or the given colour, or nothing);
// one picture with --bg none is a plain icon of CELL_PIXELS square.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Both markers are negative so that they can't collide with an RRGGBB value, which runs from 0 to
// FFFFFF.
constexpr long kCheckerboard = -1;
constexpr long kTransparent = -2;

// Returns a surface the caller must free, or null if the file can't be opened or rendered. A
// height of 0 makes SDL_image keep the aspect ratio, so the picture is first fitted by width and
// rendered again only if it comes out too tall.
SDL_Surface* rasterFitting(const char* path, int cell) {
    SDL_RWops* rw = SDL_RWFromFile(path, "rb");
    if (!rw) return nullptr;
    SDL_Surface* wide = IMG_LoadSizedSVG_RW(rw, cell, 0);
    if (wide && wide->h > cell) {
        // In a cell of 64, a picture rendered at 64 by 128 is redone at width 64 * 64 / 128 = 32,
        // giving 32 by 64. The floor of 1 matters because a width of 0 would mean automatic size.
        const int width = std::max(1, wide->w * cell / wide->h);
        SDL_FreeSurface(wide);
        // The first load has consumed the stream, so it must be rewound before the second.
        SDL_RWseek(rw, 0, RW_SEEK_SET);
        wide = IMG_LoadSizedSVG_RW(rw, width, 0);
    }
    SDL_RWclose(rw);
    return wide;
}

void paintBackground(SDL_Surface* sheet, SDL_Rect cell, long bg) {
    if (bg == kTransparent) return;
    if (bg != kCheckerboard) {
        // Unpacks the colour byte by byte: FF8000 becomes 255, 128, 0.
        SDL_FillRect(sheet, &cell, SDL_MapRGB(sheet->format, (bg >> 16) & 255, (bg >> 8) & 255, bg & 255));
        return;
    }
    const int tile = 8;
    for (int y = 0; y < cell.h; y += tile)
        for (int x = 0; x < cell.w; x += tile) {
            SDL_Rect r{cell.x + x, cell.y + y, tile, tile};
            const Uint8 v = ((x / tile + y / tile) % 2) ? 200 : 240;
            SDL_FillRect(sheet, &r, SDL_MapRGB(sheet->format, v, v, v));
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUT.png CELL_PIXELS [--bg RRGGBB] FILE.svg...\n", argv[0]);
        return 2;
    }
    // Text that isn't a number yields 0, which the check below the loop rejects.
    const int cell = std::atoi(argv[2]);
    long bg = kCheckerboard;
    std::vector<const char*> files;
    for (int i = 3; i < argc; ++i) {
        // The option may stand anywhere among the files, and the last one given applies to the
        // whole sheet.
        if (std::string(argv[i]) == "--bg" && i + 1 < argc) {
            const std::string colour = argv[++i];
            bg = colour == "none" ? kTransparent : std::strtol(colour.c_str(), nullptr, 16);
        }
        else files.push_back(argv[i]);
    }
    if (cell <= 0 || files.empty()) {
        std::fprintf(stderr, "nothing to draw\n");
        return 2;
    }
    // Keeps the grid near square: 5 files give 3 columns, and (5 + 3 - 1) / 3 = 2 rows.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(files.size()))));
    const int rows = (static_cast<int>(files.size()) + columns - 1) / columns;
    const int pad = 4;
    // Padding lies only between cells, hence the subtraction: 3 columns of 64 are 3 * 68 - 4 = 200
    // wide, and a single picture gets exactly its cell.
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * (cell + pad) - pad, rows * (cell + pad) - pad, 32,
                                                        SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 90, 90, 90, bg == kTransparent ? 0 : 255));
    int failures = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        SDL_Rect box{static_cast<int>(i % columns) * (cell + pad), static_cast<int>(i / columns) * (cell + pad), cell,
                     cell};
        paintBackground(sheet, box, bg);
        SDL_Surface* picture = rasterFitting(files[i], cell);
        // A failed picture leaves its cell with the background alone. The rest are still drawn and
        // the sheet saved, but the exit code becomes 1.
        if (!picture) {
            std::fprintf(stderr, "%s: %s\n", files[i], IMG_GetError());
            ++failures;
            continue;
        }
        // Centres the shorter side: a picture 32 wide in a cell of 64 starts 16 pixels in.
        SDL_Rect at{box.x + (cell - picture->w) / 2, box.y + (cell - picture->h) / 2, picture->w, picture->h};
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(picture, nullptr, sheet, &at);
        SDL_FreeSurface(picture);
    }
    const int saved = IMG_SavePNG(sheet, argv[1]);
    SDL_FreeSurface(sheet);
    if (saved != 0) {
        std::fprintf(stderr, "%s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
