/*
 * Records a frame's drawing as commands grouped into items, then plays them back as SDL calls,
 * whole or cut to a limit. Every recording call ends in add(), which puts the command in the
 * newest item and updates that item's signature, bounds and exactness, so beginItem() must come
 * before the first command. Replay uses the bounds to skip items that miss the limit, so bounds
 * that are too small would lose pixels. An item that sets a clip must also clear it, since items
 * can be replayed singly.
 */
#include "host/sdl/DrawCommands.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace host {

namespace {

// Serials live in the texture's user data: a texture made at a released one's address starts without.
std::uint64_t lastSerial = 0;

// The result depends on order, so swapped values give different hashes. A zero changes the hash
// too: mix(0, 0) is not 0.
std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash * 0xFF51AFD7ED558CCDull;
}

// Takes the bit pattern rather than a conversion, which would make 0.25 and 0.75 both 0. Equal
// values with different bits, 0 and -0, count as a change.
std::uint64_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::uint64_t bitsOf(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::uint64_t packed(SDL_Color c) {
    return static_cast<std::uint64_t>(c.r) << 24 | static_cast<std::uint64_t>(c.g) << 16 |
           static_cast<std::uint64_t>(c.b) << 8 | c.a;
}

// The casts to 32 bits keep a negative coordinate from being sign-extended: -1 goes in as
// 0xFFFFFFFF.
std::uint64_t packed(const SDL_Rect& r) {
    return mix(mix(mix(static_cast<std::uint32_t>(r.x), static_cast<std::uint32_t>(r.y)),
                   static_cast<std::uint32_t>(r.w)),
               static_cast<std::uint32_t>(r.h));
}

// Rounded out, and a pixel more each way for filtering and rounding inside SDL.
PixelBounds around(float left, float top, float right, float bottom) {
    // A span from 10.2 to 20.5 becomes 9 to 22, the right edge exclusive.
    return {static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1,
            static_cast<int>(std::ceil(right)) + 1, static_cast<int>(std::ceil(bottom)) + 1};
}

// No margin here, unlike around(): a clip cuts at whole pixels. Members of DrawCommands must write
// host::boundsOf to reach this one, as their own boundsOf hides it.
PixelBounds boundsOf(const SDL_Rect& r) { return {r.x, r.y, r.x + r.w, r.y + r.h}; }

}  // namespace

TextureRef textureRef(SDL_Texture* texture) {
    if (!texture) return {};
    auto serial = reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture));
    if (serial == 0) {
        // Counted up before use, so the first serial is 1 and 0 stays free to mean both "no
        // texture" and "not numbered yet". Other code must not store its own user data in these
        // textures.
        serial = static_cast<std::uintptr_t>(++lastSerial);
        SDL_SetTextureUserData(texture, reinterpret_cast<void*>(serial));
    }
    return {texture, serial};
}

// Boxes that only share an edge do not overlap: 0 to 10 and 10 to 20 meet in 10 to 10, which is
// empty.
bool PixelBounds::overlaps(const PixelBounds& other) const { return !intersected(other).empty(); }

PixelBounds PixelBounds::united(const PixelBounds& other) const {
    // An empty box must not count as a point at the origin: a new item's box united with 50 to 60
    // gives 50 to 60, not 0 to 60.
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

// Boxes that are apart give right < left, which empty() accepts but which makes rect() negative in
// size.
PixelBounds PixelBounds::intersected(const PixelBounds& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

void DrawCommands::clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    items_.clear();
    clip_.reset();
}

void DrawCommands::beginItem(const void* key) {
    // Starts with an empty command range and empty bounds; exactness starts true because add() can
    // only turn it off.
    items_.push_back({key, commands_.size(), commands_.size(), 0, {}, true});
}

void DrawCommands::copy(TextureRef texture, const SDL_FRect& box, SDL_Color color) {
    int width = 0, height = 0;
    SDL_QueryTexture(texture.texture, nullptr, nullptr, &width, &height);
    Command c;
    c.op = Op::Copy;
    c.texture = texture;
    c.box = box;
    c.color = color;
    // Fractions are dropped before comparing, so a box 64.7 wide counts as unscaled for a texture
    // 64 wide.
    c.scaled = static_cast<int>(box.w) != width || static_cast<int>(box.h) != height;
    add(c);
}

void DrawCommands::copyTurned(TextureRef texture, const SDL_FRect& box, SDL_Color color, double degrees,
                              SDL_RendererFlip flip) {
    Command c;
    c.op = Op::CopyTurned;
    c.texture = texture;
    c.box = box;
    c.color = color;
    c.degrees = degrees;
    c.flip = flip;
    add(c);
}

void DrawCommands::geometry(TextureRef texture, const std::vector<SDL_Vertex>& vertices,
                            const std::vector<int>& indices) {
    Command c;
    c.op = Op::Geometry;
    c.texture = texture;
    // Offsets, not pointers, because the shared arrays may move as they grow. The indices stay
    // relative to the command's own first vertex: after a command with 4 vertices, the next has
    // firstVertex 4 and its indices still start from 0.
    c.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    c.vertexCount = static_cast<std::uint32_t>(vertices.size());
    c.firstIndex = static_cast<std::uint32_t>(indices_.size());
    c.indexCount = static_cast<std::uint32_t>(indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    // Must follow the inserts: add() reads the stored vertices and indices for the signature and
    // bounds.
    add(c);
}

void DrawCommands::fillRect(const SDL_FRect& box, SDL_Color color) {
    Command c;
    c.op = Op::FillRect;
    c.box = box;
    c.color = color;
    add(c);
}

void DrawCommands::setClip(const SDL_Rect& clip) {
    Command c;
    c.op = Op::SetClip;
    c.clip = clip;
    add(c);
    // Kept beside the recorded command so that add() can trim the bounds of what follows. A new
    // clip replaces the one before; they do not nest.
    clip_ = clip;
}

void DrawCommands::clearClip() {
    Command c;
    c.op = Op::ClearClip;
    add(c);
    clip_.reset();
}

void DrawCommands::add(const Command& command) {
    commands_.push_back(command);
    Item& item = items_.back();
    item.end = commands_.size();
    item.signature = mix(item.signature, signatureOf(command));
    item.exactUnderClip = item.exactUnderClip && command.exactUnderClip();
    // Clip commands draw nothing, and their default box would otherwise add -1 to 1 around the
    // origin to the bounds.
    if (command.op == Op::SetClip || command.op == Op::ClearClip) return;
    const PixelBounds touched = boundsOf(command);
    // A fill from 0 to 100 touches -1 to 101; under a clip from 20 to 50 only 20 to 50 is added.
    item.bounds = item.bounds.united(clip_ ? touched.intersected(host::boundsOf(*clip_)) : touched);
}

// Fields an operation does not use hold their defaults, so one sequence serves them all. Vertices
// are hashed by content and their offsets left out, so an item's signature does not change when
// earlier items gain or lose vertices. The texture counts by serial, not by pixels: repainting it
// in place leaves the signature as it was.
std::uint64_t DrawCommands::signatureOf(const Command& c) const {
    std::uint64_t h = mix(static_cast<std::uint64_t>(c.op), c.texture.serial);
    h = mix(h, packed(c.color));
    h = mix(h, packed(c.clip));
    h = mix(mix(mix(mix(h, bitsOf(c.box.x)), bitsOf(c.box.y)), bitsOf(c.box.w)), bitsOf(c.box.h));
    h = mix(mix(h, bitsOf(c.degrees)), static_cast<std::uint64_t>(c.flip));
    for (std::uint32_t i = 0; i < c.vertexCount; ++i) {
        const SDL_Vertex& v = vertices_[c.firstVertex + i];
        h = mix(mix(mix(h, bitsOf(v.position.x)), bitsOf(v.position.y)), packed(v.color));
        h = mix(mix(h, bitsOf(v.tex_coord.x)), bitsOf(v.tex_coord.y));
    }
    for (std::uint32_t i = 0; i < c.indexCount; ++i) h = mix(h, static_cast<std::uint32_t>(indices_[c.firstIndex + i]));
    return h;
}

PixelBounds DrawCommands::boundsOf(const Command& c) const {
    switch (c.op) {
    case Op::CopyTurned: {
        // Any turn stays inside the circle through the box's corners.
        const float radius = std::hypot(c.box.w, c.box.h) / 2;
        // The centre of the box, which is what SDL turns around when run() passes a null centre. A
        // 30 by 40 box has a radius of 25.
        const float x = c.box.x + c.box.w / 2, y = c.box.y + c.box.h / 2;
        return around(x - radius, y - radius, x + radius, y + radius);
    }
    case Op::Geometry: {
        // Without vertices, reading the first one could run past the array.
        if (c.vertexCount == 0) return {};
        const SDL_FPoint first = vertices_[c.firstVertex].position;
        float left = first.x, top = first.y, right = first.x, bottom = first.y;
        for (std::uint32_t i = 1; i < c.vertexCount; ++i) {
            const SDL_FPoint p = vertices_[c.firstVertex + i].position;
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        return around(left, top, right, bottom);
    }
    default: return around(c.box.x, c.box.y, c.box.x + c.box.w, c.box.y + c.box.h);
    }
}

// A plain copy or a fill is the same pixels clipped or not. A stretched copy is not: SDL's software renderer
// steps through its source from where the clip starts. Turned copies and triangles, sampled too, are not taken
// as exact either.
bool DrawCommands::Command::exactUnderClip() const {
    // Clip commands count as exact because they draw nothing themselves; an item is exact only if
    // all its commands are.
    return (op == Op::Copy && !scaled) || op == Op::FillRect || op == Op::SetClip || op == Op::ClearClip;
}

void DrawCommands::replay(SDL_Renderer* sdl, std::size_t first, std::size_t end,
                          const std::optional<PixelBounds>& limit) const {
    // Applies to fills only; textures carry their own blend mode. It stays set after the replay,
    // and the caller's clip is removed rather than restored.
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    clipTo(sdl, limit);
    for (std::size_t i = first; i < end; ++i) replayItem(sdl, i, limit);
    SDL_RenderSetClipRect(sdl, nullptr);
}

void DrawCommands::replay(SDL_Renderer* sdl, const std::vector<std::size_t>& items,
                          const std::optional<PixelBounds>& limit) const {
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    clipTo(sdl, limit);
    for (std::size_t i : items) replayItem(sdl, i, limit);
    SDL_RenderSetClipRect(sdl, nullptr);
}

void DrawCommands::clipTo(SDL_Renderer* sdl, const std::optional<PixelBounds>& limit) {
    if (limit) {
        const SDL_Rect r = limit->rect();
        SDL_RenderSetClipRect(sdl, &r);
    } else {
        SDL_RenderSetClipRect(sdl, nullptr);
    }
}

void DrawCommands::replayItem(SDL_Renderer* sdl, std::size_t i, const std::optional<PixelBounds>& limit) const {
    const Item& item = items_[i];
    // An item that only sets clips has empty bounds, so it is skipped under any limit.
    if (limit && !item.bounds.overlaps(*limit)) return;
    for (std::size_t c = item.first; c < item.end; ++c) run(sdl, commands_[c], limit);
}

void DrawCommands::run(SDL_Renderer* sdl, const Command& c, const std::optional<PixelBounds>& limit) const {
    switch (c.op) {
    case Op::Copy:
    case Op::CopyTurned:
        SDL_SetTextureColorMod(c.texture.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture.texture, c.color.a);
        if (c.op == Op::Copy)
            SDL_RenderCopyF(sdl, c.texture.texture, nullptr, &c.box);
        else
            SDL_RenderCopyExF(sdl, c.texture.texture, nullptr, &c.box, c.degrees, nullptr, c.flip);
        // Colour and alpha modulation belong to the texture, so they are put back to neutral for
        // whatever draws it next, such as geometry, which does not set them.
        SDL_SetTextureColorMod(c.texture.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture.texture, 255);
        break;
    case Op::Geometry:
        SDL_RenderGeometry(sdl, c.texture.texture, vertices_.data() + c.firstVertex, static_cast<int>(c.vertexCount),
                           indices_.data() + c.firstIndex, static_cast<int>(c.indexCount));
        break;
    case Op::FillRect:
        SDL_SetRenderDrawColor(sdl, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRectF(sdl, &c.box);
        break;
    case Op::SetClip: {
        // The item's own clip is cut to the limit, or it would replace the limit and let drawing
        // out of it.
        const SDL_Rect r = limit ? host::boundsOf(c.clip).intersected(*limit).rect() : c.clip;
        // A clip from 0 to 10 under a limit from 30 to 40 gives a width of -20, raised here to 0.
        const SDL_Rect clip{r.x, r.y, std::max(r.w, 0), std::max(r.h, 0)};
        SDL_RenderSetClipRect(sdl, &clip);
        break;
    }
    // Back to the limit, not to no clip, so the rest of the item stays inside it.
    case Op::ClearClip: clipTo(sdl, limit); break;
    }
}

}  // namespace host
