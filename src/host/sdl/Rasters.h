#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/Math.h"

namespace host {

using FrameNumber = unsigned long;
// Textures not drawn for this many frames are released.
constexpr FrameNumber kMaxIdleFrames = 300;

struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    FrameNumber lastUse = 0;
};

// Takes the surface; a null surface gives an empty texture.
CachedTexture makeTexture(SDL_Renderer* sdl, SDL_Surface* surface);
void destroy(CachedTexture& t);

// Drops the entries whose texture has not been drawn for a while.
template <class Container>
void evictIdle(Container& entries, FrameNumber now) {
    for (auto it = entries.begin(); it != entries.end();) {
        if (now - it->second.lastUse <= kMaxIdleFrames) {
            ++it;
            continue;
        }
        destroy(it->second);
        it = entries.erase(it);
    }
}

template <class Container>
void destroyAll(Container& entries) {
    for (auto& entry : entries) destroy(entry.second);
}

// Raster sizes go up in steps of 2^(1/4), so a picture is never drawn more than ~19 % below its texture's size.
int sizeBucket(float pixels);

// Image assets: the file is read once. For pictures whose size changes from frame to frame, SVGs are rasterized
// per size bucket and PNGs once at their own size; a picture can also be rasterized at an exact size.
class ImageTextures {
public:
    explicit ImageTextures(SDL_Renderer* sdl) : sdl_(sdl) {}
    ~ImageTextures();
    ImageTextures(const ImageTextures&) = delete;
    ImageTextures& operator=(const ImageTextures&) = delete;

    // A number for the image at `path`, reading the file the first time; -1 (logged once) when it cannot be used.
    int idOf(const std::string& path);
    // The image for drawing at about `pixels`; null when it cannot be decoded.
    SDL_Texture* bucketed(int id, Vec2 pixels, FrameNumber now);
    // The image at exactly width × height pixels, ARGB8888, for the caller to free; null when it cannot be decoded.
    // The last few decoded are kept, so that the same picture baked again (another tint, another turn) is copied
    // rather than rasterized again: a new backdrop's sand took three frames of rasterizing.
    SDL_Surface* exact(int id, int width, int height);

    void evict(FrameNumber now);

private:
    struct Entry {
        std::string path;
        std::vector<char> bytes;
        bool svg = false;
        bool failed = false;
        float aspect = 0;  // width / height, known after the first raster
        std::vector<std::pair<int, CachedTexture>> sizes;  // by raster width (0: the PNG's own)
    };

    struct Decoded {
        int id, width, height;
        SDL_Surface* surface;
        unsigned long lastUse;
    };

    void fail(Entry& entry, const std::string& why);
    void load(Entry& entry);
    SDL_Surface* decode(Entry& entry, int width, int height);
    CachedTexture* raster(Entry& entry, int width);
    Decoded* findDecoded(int id, int width, int height);
    void keepDecoded(int id, const SDL_Surface& surface);

    SDL_Renderer* sdl_;
    std::unordered_map<std::string, int> ids_;
    std::vector<Entry> entries_;
    std::vector<Decoded> decoded_;
    std::size_t decodedBytes_ = 0;
    unsigned long decodedUses_ = 0;
};

// White anti-aliased discs for circle shapes and particle dots, per size bucket.
class DiscTextures {
public:
    explicit DiscTextures(SDL_Renderer* sdl) : sdl_(sdl) {}
    ~DiscTextures() { destroyAll(sizes_); }
    DiscTextures(const DiscTextures&) = delete;
    DiscTextures& operator=(const DiscTextures&) = delete;

    SDL_Texture* get(float pixels, FrameNumber now);
    void evict(FrameNumber now) { evictIdle(sizes_, now); }

private:
    SDL_Renderer* sdl_;
    std::vector<std::pair<int, CachedTexture>> sizes_;
};

// Turns are counted in steps of a 64th of a full turn, counterclockwise as seen on the screen.
constexpr int kTurnSteps = 64;
constexpr int kQuarterTurn = kTurnSteps / 4;

constexpr SDL_Color kUntinted{255, 255, 255, 255};

// A picture as one draw shows it: at an exact size, tinted, flipped, then turned.
struct RasterKey {
    int image = -1;
    int width = 0, height = 0;  // before the turn
    SDL_Color tint = kUntinted;
    bool flipX = false, flipY = false;
    int turn = 0;  // in steps, 0 .. kTurnSteps - 1
};

// The pixels of a picture once it is turned: sides swapped by odd quarters, the bounding box of any other turn.
SDL_Point turnedSize(int width, int height, int turn);

// How much finer than it is drawn a picture at a free angle is rasterized before it is turned.
constexpr int kTurnFineness = 3;

// `picture` (ARGB8888, `fineness` times the size it is drawn) tinted as SDL's colour and alpha modulation tint
// a copy, flipped, then turned by `turn` steps about its centre into a new surface of turnedSize; each pixel of
// a free turn averages fineness × fineness interpolated points, so a turned edge is smooth and a stroke sharp.
SDL_Surface* bakeRaster(const SDL_Surface* picture, int fineness, SDL_Color tint, bool flipX, bool flipY, int turn);

// What a raster cache may hold on a screen of this size: three screens' worth of pixels.
std::size_t rasterBudget(int screenWidth, int screenHeight);

// Pictures with their tint, flips and turn baked in at the exact size they are drawn, so that drawing one is a
// plain unscaled copy. A picture is baked the first time it is asked for, unless it is changing: its image was
// asked for a raster not held on another frame of the last half second too (a fade, a growing banner, a shark
// turning). Baking those at once would make a raster a frame, so they are baked once the same is asked for on
// frames running: two untinted (a turning shark keeps a turn for a few frames and has no cheaper way to be
// drawn), half a second tinted (SDL tints the untinted raster cheaply meanwhile; a slow fade holds each tint for
// a few frames). So what a steady picture looks like does not depend on how often it was drawn before: one
// cached elsewhere and drawn rarely looks as one drawn every frame. The rasters held stay within a byte budget;
// beyond it the least recently drawn go, but never one drawn this frame or the last, so no raster is made and
// dropped every frame (a frame that needs more than the budget draws the rest unbaked).
class Rasters {
public:
    Rasters(SDL_Renderer* sdl, ImageTextures& images) : sdl_(sdl), images_(images) {}
    ~Rasters() { destroyAll(rasters_); }
    Rasters(const Rasters&) = delete;
    Rasters& operator=(const Rasters&) = delete;

    // Starts a frame drawn within `budget` bytes of rasters (it follows the screen's size).
    void startFrame(FrameNumber now, std::size_t budget);
    // The raster for `key` when it is held or can be baked now (see above); null otherwise (it is noted as
    // asked for) or when it cannot be made.
    const CachedTexture* steady(const RasterKey& key);
    void evict(FrameNumber now);

    std::size_t bytes() const { return bytes_; }

private:
    struct KeyHash {
        std::size_t operator()(const RasterKey& k) const;
    };
    struct KeyEqual {
        bool operator()(const RasterKey& a, const RasterKey& b) const;
    };
    struct Entry : CachedTexture {
        std::size_t bytes = 0;
    };

    // The last two frames on which an image was asked for a raster not held.
    struct Misses {
        FrameNumber last = 0, beforeLast = 0;  // 0: none
    };

    // A key asked for and not held, with the number of frames running it has been asked for.
    struct Asked {
        RasterKey key;
        int frames = 0;
    };

    int framesAsked(const RasterKey& key);
    bool changing(int image);
    const CachedTexture* bake(const RasterKey& key);
    bool makeRoom(std::size_t bytes);
    void drop(std::unordered_map<RasterKey, Entry, KeyHash, KeyEqual>::iterator it);

    SDL_Renderer* sdl_;
    ImageTextures& images_;
    std::size_t budget_ = 0, bytes_ = 0;
    FrameNumber now_ = 0;
    std::unordered_map<RasterKey, Entry, KeyHash, KeyEqual> rasters_;
    std::vector<Asked> askedNow_, askedBefore_;  // this frame and the previous one
    std::vector<Misses> misses_;  // by image
};

}  // namespace host
