/*
 * Makes and caches the textures that pictures and circles are drawn from. ImageTextures turns
 * asset files into size-bucketed textures or surfaces of an exact size, and DiscTextures draws
 * circles per bucket. Rasters takes exact surfaces from ImageTextures, bakes tint, flips and turn
 * into them and holds the results under a byte budget. startFrame() has to come before a frame's
 * steady() calls, which rely on the frame number, budget and lists it sets. Textures left undrawn
 * are released by the evict() methods, which compare frame numbers.
 */
#include "host/sdl/Rasters.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/Assets.h"
#include "host/Platform.h"

namespace host {

namespace {

// Decoded pictures kept for baking again: the largest of a 1080-pixel-wide board (its sand) several times over.
constexpr std::size_t kDecodedKeptBytes = 8u << 20;

// Clamped first, so that values beyond a disc's rim on either side give 0 or 255; 0.5 gives 128.
Uint8 coverage(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

std::size_t bytesOf(const SDL_Surface& s) { return static_cast<std::size_t>(s.pitch) * static_cast<std::size_t>(s.h); }

SDL_Surface* argbSurface(int width, int height) {
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
}

// Takes `surface`; the same picture as ARGB8888 at exactly width × height (stretched when it is not: smoothly,
// or where SDL cannot, as a very thin picture, by its nearest pixels).
SDL_Surface* exactArgb(SDL_Surface* surface, int width, int height) {
    if (!surface) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!argb || (argb->w == width && argb->h == height)) return argb;
    // With blending off, the scaled blit copies alpha as it is instead of mixing the picture into
    // the empty target.
    SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
    SDL_Surface* sized = argbSurface(width, height);
    if (sized && SDL_SoftStretchLinear(argb, nullptr, sized, nullptr) != 0 &&
        SDL_BlitScaled(argb, nullptr, sized, nullptr) != 0) {
        SDL_FreeSurface(sized);
        sized = nullptr;
    }
    SDL_FreeSurface(argb);
    return sized;
}

Uint32 pixelAt(const SDL_Surface* s, int x, int y) {
    // The pitch is in bytes, so the row is found on a byte pointer before the cast to pixels.
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

// Colours summed with their alpha as weight, so that a transparent neighbour's colour does not darken an edge.
struct Premultiplied {
    double alpha = 0, red = 0, green = 0, blue = 0;
};

// Adds `weight` of the picture's colour at (u, v) in its pixels (a pixel's centre at +0.5), interpolated
// between the four nearest; transparent outside the picture.
void addBilinear(const SDL_Surface* s, double u, double v, double weight, Premultiplied& sum) {
    // Shifted so that whole numbers fall on pixel centres: u = 3.0 gives fx = 2.5, so x0 = 2 and
    // tx = 0.5, half of pixel 2 and half of pixel 3.
    const double fx = u - 0.5, fy = v - 0.5;
    // floor rather than a plain cast: u = 0.2 gives fx = -0.3, which must start at pixel -1
    // (outside, skipped); a cast would give 0 and a negative tx.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const double tx = fx - x0, ty = fy - y0;
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            const int x = x0 + i, y = y0 + j;
            if (x < 0 || y < 0 || x >= s->w || y >= s->h) continue;
            const Uint32 p = pixelAt(s, x, y);
            const double a = weight * (i ? tx : 1 - tx) * (j ? ty : 1 - ty) * (p >> 24);
            sum.alpha += a;
            sum.red += a * ((p >> 16) & 0xFF);
            sum.green += a * ((p >> 8) & 0xFF);
            sum.blue += a * (p & 0xFF);
        }
    }
}

Uint32 packed(const Premultiplied& sum) {
    // Only transparent points were summed, and dividing by their alpha would be 0 / 0.
    if (sum.alpha <= 0) return 0;
    // Dividing by the summed alpha gives the plain colour back. Half a weight of opaque red sums
    // to alpha 127.5 and red 127.5 × 255, which packs as alpha 128 with red still 255.
    const auto channel = [&](double c) { return static_cast<Uint32>(std::lround(c / sum.alpha)); };
    return (static_cast<Uint32>(std::lround(sum.alpha)) << 24) | (channel(sum.red) << 16) |
           (channel(sum.green) << 8) | channel(sum.blue);
}

// As SDL's blitters modulate a source pixel: each channel times the modulation, divided by 255, rounded down.
Uint32 modulate(Uint32 p, SDL_Color tint) {
    // 200 modulated by 128 is 25600 / 255, rounded down to 100; a modulation of 255 leaves a
    // channel unchanged.
    const auto times = [&](int shift, Uint8 by) { return (((p >> shift) & 0xFF) * by / 255) << shift; };
    return times(24, tint.a) | times(16, tint.r) | times(8, tint.g) | times(0, tint.b);
}

bool turnedByQuarters(int turn) { return turn % kQuarterTurn == 0; }

// Turn 8 of 64 is an eighth of a circle, 45 degrees.
double turnRadians(int turn) { return turn * 6.283185307179586 / kTurnSteps; }

}  // namespace

// The surface is freed whether or not the texture could be made. After a failure width and height
// may still be set, so callers test `texture`.
CachedTexture makeTexture(SDL_Renderer* sdl, SDL_Surface* surface) {
    CachedTexture t;
    if (!surface) return t;
    t.texture = SDL_CreateTextureFromSurface(sdl, surface);
    t.width = surface->w;
    t.height = surface->h;
    SDL_FreeSurface(surface);
    if (t.texture) {
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    }
    return t;
}

void destroy(CachedTexture& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    t.texture = nullptr;
}

int sizeBucket(float pixels) {
    const float p = std::clamp(pixels, 4.0f, 4096.0f);
    // Rounds up to the next quarter power of two: 100 gives ceil(26.58) = 27, and 2^6.75 is 107.6,
    // so 108. The small subtractions keep float error from pushing a size already on a step to the
    // next one: 64 stays 64.
    return static_cast<int>(std::ceil(std::exp2(std::ceil(std::log2(p) * 4 - 1e-3f) / 4) - 1e-3f));
}

// --- ImageTextures ---

ImageTextures::~ImageTextures() {
    // This has to run before the SDL renderer is destroyed, since that frees its textures too.
    for (Entry& entry : entries_) destroyAll(entry.sizes);
    for (Decoded& d : decoded_) SDL_FreeSurface(d.surface);
}

int ImageTextures::idOf(const std::string& path) {
    // An id is the index of the entry in entries_, which only grows, so ids stay valid. A path
    // that failed keeps its entry as well, so its file is not read again.
    auto [it, fresh] = ids_.try_emplace(path, static_cast<int>(entries_.size()));
    if (fresh) {
        entries_.emplace_back().path = path;
        load(entries_.back());
    }
    return entries_[it->second].failed ? -1 : it->second;
}

SDL_Texture* ImageTextures::bucketed(int id, Vec2 pixels, FrameNumber now) {
    // The id indexes unchecked: it must come from idOf() and not be -1.
    Entry& entry = entries_[id];
    if (entry.failed) return nullptr;
    // Until the first raster the picture's own aspect is unknown (0), and that of the box asked
    // for stands in.
    const float aspect = entry.aspect > 0 ? entry.aspect : pixels.x / std::max(pixels.y, 1.0f);
    // The width at which the picture covers both sides of the box: with aspect 2, a box of 100 ×
    // 80 needs max(100, 160) = 160, which falls in bucket 182.
    const float wanted = std::max(pixels.x, pixels.y * aspect);
    const int width = entry.svg ? sizeBucket(wanted) : 0;
    auto it = std::find_if(entry.sizes.begin(), entry.sizes.end(), [&](const auto& s) { return s.first == width; });
    CachedTexture* t = it != entry.sizes.end() ? &it->second : raster(entry, width);
    if (!t) return nullptr;
    // A new raster starts with lastUse 0 and would look long idle to evict() without this.
    t->lastUse = now;
    return t->texture;
}

SDL_Surface* ImageTextures::exact(int id, int width, int height) {
    Entry& entry = entries_[id];
    if (entry.failed) return nullptr;
    if (Decoded* kept = findDecoded(id, width, height)) {
        kept->lastUse = ++decodedUses_;
        // The caller frees what it gets, so it is handed a copy and the kept surface stays here.
        return SDL_DuplicateSurface(kept->surface);
    }
    SDL_Surface* surface = exactArgb(decode(entry, width, height), width, height);
    if (!surface) {
        // One failure rules the image out for good: later calls here and in bucketed() return null
        // at once.
        fail(entry, std::string("cannot decode: ") + IMG_GetError());
        return nullptr;
    }
    keepDecoded(id, *surface);
    return surface;
}

ImageTextures::Decoded* ImageTextures::findDecoded(int id, int width, int height) {
    for (Decoded& d : decoded_)
        if (d.id == id && d.width == width && d.height == height) return &d;
    return nullptr;
}

// A copy of a picture just decoded, within kDecodedKeptBytes: the least recently asked for go first.
void ImageTextures::keepDecoded(int id, const SDL_Surface& surface) {
    const std::size_t bytes = bytesOf(surface);
    // A picture above the whole limit would make the loop below empty decoded_ and then read past
    // its end.
    if (bytes > kDecodedKeptBytes) return;
    // Two pictures of 1024 × 1024 (4 MiB each) just fit; a third pushes out the one used longest
    // ago. While the test holds, decodedBytes_ is above 0, so there is an element to remove.
    while (decodedBytes_ + bytes > kDecodedKeptBytes) {
        const auto oldest = std::min_element(decoded_.begin(), decoded_.end(),
                                             [](const Decoded& a, const Decoded& b) { return a.lastUse < b.lastUse; });
        decodedBytes_ -= bytesOf(*oldest->surface);
        SDL_FreeSurface(oldest->surface);
        decoded_.erase(oldest);
    }
    SDL_Surface* copy = SDL_DuplicateSurface(const_cast<SDL_Surface*>(&surface));
    // Keeping a copy is optional: without one nothing is counted, and the caller still has its
    // surface.
    if (!copy) return;
    decoded_.push_back({id, surface.w, surface.h, copy, ++decodedUses_});
    decodedBytes_ += bytes;
}

void ImageTextures::evict(FrameNumber now) {
    // Only textures go by age; an entry keeps its file's bytes, so a dropped size can be
    // rasterized again without reading the file.
    for (Entry& entry : entries_) evictIdle(entry.sizes, now);
}

void ImageTextures::fail(Entry& entry, const std::string& why) {
    entry.failed = true;
    debuglog::warn("image " + entry.path + ": " + why);
}

void ImageTextures::load(Entry& entry) {
    const std::string file = assetPath(entry.path);
    size_t size = 0;
    void* data = SDL_LoadFile(file.c_str(), &size);
    if (!data) return fail(entry, "cannot read " + file);
    entry.bytes.assign(static_cast<char*>(data), static_cast<char*>(data) + size);
    SDL_free(data);
    // The end of the name decides, in lower case, not the contents.
    entry.svg = entry.path.size() >= 4 && entry.path.compare(entry.path.size() - 4, 4, ".svg") == 0;
}

// An SVG rasterized to fit width × height (its own size for 0 × 0); a PNG at its own size.
SDL_Surface* ImageTextures::decode(Entry& entry, int width, int height) {
    // SDL reads entry.bytes in place, so they must stay unchanged until the close below.
    // IMG_Load_RW gets 0 so that it does not close the stream itself, which leaves one close for
    // both formats.
    SDL_RWops* rw = SDL_RWFromConstMem(entry.bytes.data(), static_cast<int>(entry.bytes.size()));
    SDL_Surface* surface = entry.svg ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    return surface;
}

CachedTexture* ImageTextures::raster(Entry& entry, int width) {
    // Height 0 lets the SVG's height follow from its width; a PNG ignores both.
    CachedTexture t = makeTexture(sdl_, decode(entry, width, 0));
    if (!t.texture) {
        fail(entry, std::string("cannot decode: ") + IMG_GetError());
        return nullptr;
    }
    entry.aspect = static_cast<float>(t.width) / static_cast<float>(std::max(t.height, 1));
    entry.sizes.emplace_back(width, t);
    // Points into the vector, so it holds only until sizes gains or loses an element; bucketed()
    // uses it at once.
    return &entry.sizes.back().second;
}

// --- DiscTextures ---

namespace {

SDL_Surface* disc(int size) {
    SDL_Surface* s = argbSurface(size, size);
    if (!s) return nullptr;
    const float r = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < size; ++x) {
            // Measured from the pixel's centre. At size 4 (r = 2), pixel (0, 1) lies 1.58 from the
            // middle, so r - d = 0.42 and its alpha is 107; the corner pixel lies 2.12 away and
            // gets 0.
            const float d = std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
            // Transparent pixels are white too, so that linear filtering does not draw a dark
            // colour into the rim.
            row[x] = (static_cast<Uint32>(coverage(r - d)) << 24) | 0xFFFFFFu;
        }
    }
    return s;
}

}  // namespace

SDL_Texture* DiscTextures::get(float pixels, FrameNumber now) {
    const int size = sizeBucket(pixels);
    auto it = std::find_if(sizes_.begin(), sizes_.end(), [&](const auto& s) { return s.first == size; });
    if (it == sizes_.end()) {
        // A size that could not be made is held as a null texture, and is not tried again until it
        // has been evicted.
        sizes_.emplace_back(size, makeTexture(sdl_, disc(size)));
        it = sizes_.end() - 1;
    }
    it->second.lastUse = now;
    return it->second.texture;
}

// --- Baking ---

SDL_Point turnedSize(int width, int height, int turn) {
    // For 100 × 50, turn 16 gives 50 × 100 and turn 32 gives 100 × 50 again; turn 8 gives
    // ceil(106.07) + 2 = 109 on both sides.
    if (turnedByQuarters(turn)) return turn / kQuarterTurn % 2 ? SDL_Point{height, width} : SDL_Point{width, height};
    const double radians = turnRadians(turn);
    const double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
    // One pixel of room on every side for the smoothed edge.
    return {static_cast<int>(std::ceil(width * c + height * s)) + 2,
            static_cast<int>(std::ceil(width * s + height * c)) + 2};
}

// Leaves `picture` with the caller, who also owns the surface returned.
SDL_Surface* bakeRaster(const SDL_Surface* picture, int fineness, SDL_Color tint, bool flipX, bool flipY, int turn) {
    // Whole-number division: the picture's sides should be multiples of `fineness`, as bake()
    // makes them, or the remainder is cut off.
    const double w = picture->w / fineness, h = picture->h / fineness;
    const SDL_Point size = turnedSize(picture->w / fineness, picture->h / fineness, turn);
    SDL_Surface* baked = argbSurface(size.x, size.y);
    if (!baked) return nullptr;
    // Quarter turns are exact, so that their pixels are the picture's own.
    static constexpr int kQuarterCos[] = {1, 0, -1, 0};
    const bool quarters = turnedByQuarters(turn);
    const double radians = turnRadians(turn);
    const double c = quarters ? kQuarterCos[turn / kQuarterTurn] : std::cos(radians);
    // The sine is the cosine a quarter turn earlier, and + 3 modulo 4 steps back by one. Turn 16
    // gives c = 0 and s = 1, turn 48 gives c = 0 and s = -1.
    const double s = quarters ? kQuarterCos[(turn / kQuarterTurn + 3) % 4] : std::sin(radians);
    const int samples = quarters ? 1 : fineness;
    // The weights of one pixel's points add up to 1 (nine of 1/9), so the summed alpha stays
    // within 255.
    const double weight = 1.0 / (samples * samples);
    // From a point of the baked raster (rows run down the screen) back into the picture: the opposite turn.
    const auto source = [&](double x, double y) {
        const double dx = x - size.x / 2.0, dy = y - size.y / 2.0;
        // A 3 × 2 picture at turn 16 bakes to 2 × 3. The centre of baked pixel (0, 0) has dx =
        // -0.5 and dy = -1, so u = 2.5 and v = 0.5: the picture's top right pixel moves to the top
        // left, counterclockwise.
        double u = c * dx - s * dy + w / 2, v = s * dx + c * dy + h / 2;
        // Drawing flips first and turns second, so going back undoes the turn above before the
        // flips.
        if (flipX) u = w - u;
        if (flipY) v = h - v;
        return std::pair{u, v};
    };
    for (int y = 0; y < size.y; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(baked->pixels) + y * baked->pitch);
        for (int x = 0; x < size.x; ++x) {
            if (quarters) {
                const auto [u, v] = source(x + 0.5, y + 0.5);
                // The centres map onto pixel centres (2.5, 0.5), so cutting off the fraction picks
                // the right pixel. The point is not scaled by `fineness`, so a quarter turn needs
                // a picture made at fineness 1.
                row[x] = modulate(pixelAt(picture, static_cast<int>(u), static_cast<int>(v)), tint);
                continue;
            }
            // Several points across the pixel, each from the finer picture: the pixel's area, not a blur.
            Premultiplied sum;
            for (int j = 0; j < samples; ++j)
                for (int i = 0; i < samples; ++i) {
                    const auto [u, v] = source(x + (i + 0.5) / samples, y + (j + 0.5) / samples);
                    // source() works in drawn pixels; multiplying by `fineness` gives the place in
                    // the finer picture.
                    addBilinear(picture, u * fineness, v * fineness, weight, sum);
                }
            // Tinted once after averaging, so the modulation rounds down once per pixel and not
            // once per point.
            row[x] = modulate(packed(sum), tint);
        }
    }
    return baked;
}

std::size_t rasterBudget(int screenWidth, int screenHeight) {
    // A screen of 1080 × 1920 allows 24,883,200 bytes. A side of 0 or less counts as 1.
    return 3 * sizeof(Uint32) * static_cast<std::size_t>(std::max(screenWidth, 1)) *
           static_cast<std::size_t>(std::max(screenHeight, 1));
}

// --- Rasters ---

std::size_t Rasters::KeyHash::operator()(const RasterKey& k) const {
    // Keys that KeyEqual calls equal must hash alike, so this uses no field that KeyEqual leaves
    // out. Flips sit at bits 8 and 7, above the turn (below 64), so they do not overlap.
    std::size_t h = static_cast<std::size_t>(k.image);
    for (std::size_t part : {std::size_t(k.width), std::size_t(k.height),
                             std::size_t(k.tint.r) << 24 | std::size_t(k.tint.g) << 16 | std::size_t(k.tint.b) << 8 |
                                 k.tint.a,
                             std::size_t(k.flipX) << 8 | std::size_t(k.flipY) << 7 | std::size_t(k.turn)})
        h = h * 1000003u ^ part;
    return h;
}

bool Rasters::KeyEqual::operator()(const RasterKey& a, const RasterKey& b) const {
    // Every field of RasterKey counts: one added there but not here would let two different
    // pictures share a raster.
    return a.image == b.image && a.width == b.width && a.height == b.height && a.tint.r == b.tint.r &&
           a.tint.g == b.tint.g && a.tint.b == b.tint.b && a.tint.a == b.tint.a && a.flipX == b.flipX &&
           a.flipY == b.flipY && a.turn == b.turn;
}

void Rasters::startFrame(FrameNumber now, std::size_t budget) {
    now_ = now;
    budget_ = budget;
    // The list of the frame just ended becomes the previous one. To be called once per frame: a
    // second call would empty both lists' runs, and pictures waiting to settle would start over.
    std::swap(askedNow_, askedBefore_);
    askedNow_.clear();
}

// Frames a changing picture's key must be asked for running before it is baked: untinted, tinted.
constexpr int kSettledUntinted = 2, kSettledTinted = 30;

// Notes `key` as asked for on this frame; the frames running it has been, this one included.
int Rasters::framesAsked(const RasterKey& key) {
    const auto find = [&](std::vector<Asked>& asked) {
        return std::find_if(asked.begin(), asked.end(), [&](const Asked& a) { return KeyEqual{}(a.key, key); });
    };
    // Several draws of one key on the same frame count once.
    if (auto now = find(askedNow_); now != askedNow_.end()) return now->frames;
    const auto before = find(askedBefore_);
    // Asked for on frames 10, 11 and 12, a key returns 1, 2 and 3; left out on 13, it is in
    // neither list on 14 and starts again at 1.
    askedNow_.push_back({key, before != askedBefore_.end() ? before->frames + 1 : 1});
    return askedNow_.back().frames;
}

const CachedTexture* Rasters::steady(const RasterKey& key) {
    if (auto it = rasters_.find(key); it != rasters_.end()) {
        it->second.lastUse = now_;
        return &it->second;
    }
    // changing() also records the miss, so it has to run for each key not held, before the choice
    // to bake.
    if (!changing(key.image)) return bake(key);
    // Compares the key with itself untinted, so only the tint can make a difference.
    const bool untinted = KeyEqual{}(key, {key.image, key.width, key.height, kUntinted, key.flipX, key.flipY, key.turn});
    // Null tells the caller to draw the picture another way on this frame. An untinted key is
    // baked on its second frame running, a tinted one on its thirtieth.
    return framesAsked(key) >= (untinted ? kSettledUntinted : kSettledTinted) ? bake(key) : nullptr;
}

// Notes a miss for `image` on this frame; true when it missed on another frame of the last half second too.
bool Rasters::changing(int image) {
    // The image number is used as an index, so it must be an id from idOf() and not -1.
    if (static_cast<std::size_t>(image) >= misses_.size()) misses_.resize(static_cast<std::size_t>(image) + 1);
    Misses& m = misses_[static_cast<std::size_t>(image)];
    // Further misses on the same frame leave the record alone; otherwise two keys of one image on
    // one frame would pass for a change.
    if (m.last != now_) {
        m.beforeLast = m.last;
        m.last = now_;
    }
    // Misses on frames 100 and 120 are 20 apart, so the image is changing; on 100 and 140 it
    // counts as steady. As 0 means none, frame numbers have to start above 0.
    return m.beforeLast != 0 && now_ - m.beforeLast <= kSettledTinted;
}

const CachedTexture* Rasters::bake(const RasterKey& key) {
    const SDL_Point size = turnedSize(key.width, key.height, key.turn);
    const std::size_t bytes = sizeof(Uint32) * static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    // Room is made before the costly decoding, so a raster that cannot fit is given up early.
    if (!makeRoom(bytes)) return nullptr;
    // A picture at a free angle is turned from one rasterized finer, so that its strokes stay sharp.
    const int fineness = turnedByQuarters(key.turn) ? 1 : kTurnFineness;
    // At a free angle, 100 × 50 is rasterized at 300 × 150, nine times the pixels; only the
    // smaller baked result counts toward the budget.
    SDL_Surface* picture = images_.exact(key.image, key.width * fineness, key.height * fineness);
    if (!picture) return nullptr;
    // Nothing to bake in: the exact picture goes into the texture directly, without another
    // surface.
    const bool asIs = KeyEqual{}(key, {key.image, key.width, key.height, kUntinted, false, false, 0});
    SDL_Surface* baked = asIs ? picture : bakeRaster(picture, fineness, key.tint, key.flipX, key.flipY, key.turn);
    // makeTexture() below frees `baked`. When that is the picture itself, freeing it here would
    // free it twice.
    if (!asIs) SDL_FreeSurface(picture);
    Entry entry;
    static_cast<CachedTexture&>(entry) = makeTexture(sdl_, baked);
    if (!entry.texture) return nullptr;
    entry.bytes = bytes;
    entry.lastUse = now_;
    // Counted only once the texture exists, so a failed bake leaves the total right.
    bytes_ += bytes;
    // Elements of an unordered_map stay in place when it grows, so the pointer holds until this
    // raster is dropped.
    return &rasters_.emplace(key, entry).first->second;
}

// Drops the least recently drawn rasters until `bytes` more fit the budget; false when they cannot.
bool Rasters::makeRoom(std::size_t bytes) {
    while (bytes_ + bytes > budget_) {
        auto oldest = std::min_element(rasters_.begin(), rasters_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        // On frame 50 a raster last drawn on 49 stays and one from 48 may go. When the oldest is
        // too recent, so are the others. An empty map ends here too, for a raster larger than the
        // whole budget.
        if (oldest == rasters_.end() || oldest->second.lastUse + 1 >= now_) return false;
        drop(oldest);
    }
    return true;
}

void Rasters::drop(std::unordered_map<RasterKey, Entry, KeyHash, KeyEqual>::iterator it) {
    // Keeps bytes_ equal to the sum over the rasters held, so removals go through here rather than
    // through evictIdle().
    bytes_ -= it->second.bytes;
    destroy(it->second);
    rasters_.erase(it);
}

void Rasters::evict(FrameNumber now) {
    for (auto it = rasters_.begin(); it != rasters_.end();) {
        // Taken before drop(), which invalidates `it` but leaves iterators to other elements
        // valid.
        auto next = std::next(it);
        if (now - it->second.lastUse > kMaxIdleFrames) drop(it);
        it = next;
    }
}

}  // namespace host
