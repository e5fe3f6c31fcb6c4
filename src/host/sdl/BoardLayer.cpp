#include "host/sdl/BoardLayer.h"

#include <algorithm>

namespace host {

namespace {

// An item whose commands changed within this many frames is drawn over the layer rather than in it: what
// moves or fades keeps the layer from being drawn again every frame.
constexpr std::uint64_t kSettleFrames = 30;
// Settled items not in the layer join it at most this often, unless it is drawn again for other reasons.
constexpr std::uint64_t kJoinFrames = 120;

template <class Entry>
void sortByKey(std::vector<Entry>& entries) {
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::less<const void*>()(a.key, b.key);
    });
}

bool sameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

void RenderTarget::select(SDL_Renderer* sdl) const {
    SDL_SetRenderTarget(sdl, texture);
}

void fillOpaque(SDL_Renderer* sdl, SDL_Color colour, const SDL_Rect* rect) {
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, colour.r, colour.g, colour.b, 255);
    SDL_RenderFillRect(sdl, rect);
}

BoardLayer::~BoardLayer() {
    if (texture_) SDL_DestroyTexture(texture_);
}

void BoardLayer::draw(const DrawCommands& commands, std::size_t count, SDL_Color background, int width, int height,
                      const RenderTarget& target) {
    ++frame_;
    follow(commands, count);
    // Items that settled join the layer when it is drawn again anyway, or after a while.
    split(commands, count, frame_ - redrawn_ >= kJoinFrames);
    if (!holdsLayer(background, width, height)) split(commands, count, true);
    remember();
    if (layer_.empty() || (!holdsLayer(background, width, height) && !prepareTexture(width, height))) {
        // Nothing settled yet, or no texture for it: the board is drawn straight, as without the layer.
        fillOpaque(sdl_, background);
        commands.replay(sdl_, 0, count);
        return;
    }
    if (!holdsLayer(background, width, height)) {
        redraw(commands, count, background);
        target.select(sdl_);
    }
    const SDL_Rect whole{0, 0, width, height};
    SDL_RenderCopy(sdl_, texture_, nullptr, &whole);
    for (std::size_t i : overlay_) commands.replay(sdl_, i, i + 1);
}

// When each item last changed: new ones, or ones whose commands differ from the last frame's, now.
void BoardLayer::follow(const DrawCommands& commands, std::size_t count) {
    current_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const DrawCommands::Item& item = commands.items()[i];
        const auto it = std::lower_bound(seen_.begin(), seen_.end(), item.key, [](const Seen& s, const void* key) {
            return std::less<const void*>()(s.key, key);
        });
        const bool known = it != seen_.end() && it->key == item.key;
        const bool same = known && it->signature == item.signature;
        current_.push_back({item.key, item.signature, same ? it->changed : frame_, known ? it->overlaid : frame_});
    }
}

// Items that changed lately go over the layer, and with them every later item they overlap, so that each
// still draws over everything before it that it covers. An item stays over the layer for a while after it
// was last taken there for what it overlaps: one that something moving keeps touching and leaving would have
// the layer drawn again each time. Without `join`, only items the layer holds may be in it.
void BoardLayer::split(const DrawCommands& commands, std::size_t count, bool join) {
    layer_.clear();
    overlay_.clear();
    overlayBounds_.clear();
    wanted_.clear();
    covered_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const PixelBounds& bounds = commands.items()[i].bounds;
        const Seen& seen = current_[i];
        const bool still = frame_ - seen.changed >= kSettleFrames;
        const bool covers = std::any_of(overlayBounds_.begin(), overlayBounds_.end(),
                                        [&](const PixelBounds& b) { return b.overlaps(bounds); });
        if (still && !covers && frame_ - seen.overlaid >= kSettleFrames && (join || holds(seen.key))) {
            layer_.push_back(i);
            wanted_.push_back({seen.key, seen.signature, bounds, wanted_.size()});
        } else {
            if (still && covers) covered_.push_back(i);
            overlay_.push_back(i);
            if (!bounds.empty()) overlayBounds_.push_back(bounds);
        }
    }
}

bool BoardLayer::holds(const void* key) const {
    return std::binary_search(heldKeys_.begin(), heldKeys_.end(), key, std::less<const void*>());
}

void BoardLayer::remember() {
    for (std::size_t i : covered_) current_[i].overlaid = frame_;
    seen_.assign(current_.begin(), current_.end());
    sortByKey(seen_);
}

bool BoardLayer::holdsLayer(SDL_Color background, int width, int height) const {
    if (!texture_ || width != width_ || height != height_ || !sameColour(background, background_)) return false;
    return std::equal(held_.begin(), held_.end(), wanted_.begin(), wanted_.end(), [](const Held& a, const Held& b) {
        return a.key == b.key && a.signature == b.signature;
    });
}

bool BoardLayer::prepareTexture(int width, int height) {
    if (texture_ && width == width_ && height == height_) return true;
    if (texture_) SDL_DestroyTexture(texture_);
    held_.clear();
    heldKeys_.clear();
    width_ = width;
    height_ = height;
    texture_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture_) return false;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    return true;
}

// The area where what the texture holds differs from what it should: the boxes of the items that left it,
// came into it or changed, before and after. None when the rest cannot be kept (the items it keeps changed
// their order, or nothing is held).
std::optional<PixelBounds> BoardLayer::changedArea() {
    if (held_.empty()) return std::nullopt;
    byKey_.assign(held_.begin(), held_.end());
    wantedByKey_.assign(wanted_.begin(), wanted_.end());
    sortByKey(byKey_);
    sortByKey(wantedByKey_);
    kept_.assign(held_.size(), kNotKept);
    PixelBounds area;
    auto was = byKey_.begin();
    auto is = wantedByKey_.begin();
    const auto before = [](const Held& a, const Held& b) { return std::less<const void*>()(a.key, b.key); };
    while (was != byKey_.end() || is != wantedByKey_.end()) {
        if (is == wantedByKey_.end() || (was != byKey_.end() && before(*was, *is))) {
            area = area.united((was++)->bounds);
        } else if (was == byKey_.end() || before(*is, *was)) {
            area = area.united((is++)->bounds);
        } else {
            if (was->signature == is->signature) kept_[was->position] = is->position;
            else area = area.united(was->bounds).united(is->bounds);
            ++was;
            ++is;
        }
    }
    std::size_t last = 0;
    for (std::size_t position : kept_) {
        if (position == kNotKept) continue;
        if (position < last) return std::nullopt;
        last = position;
    }
    return area;
}

void BoardLayer::redraw(const DrawCommands& commands, std::size_t count, SDL_Color background) {
    const bool sameFrame = !held_.empty() && sameColour(background, background_);
    std::optional<PixelBounds> area = sameFrame ? changedArea() : std::nullopt;
    if (area && !commands.exactUnderClip(0, count, *area)) area.reset();
    RenderTarget{texture_}.select(sdl_);
    if (!area || !area->empty()) {
        // SDL fills a pixel for an empty rectangle.
        const SDL_Rect changed = area ? area->rect() : SDL_Rect{0, 0, width_, height_};
        fillOpaque(sdl_, background, &changed);
        for (std::size_t i : layer_) commands.replay(sdl_, i, i + 1, area);
    }
    held_.assign(wanted_.begin(), wanted_.end());
    heldKeys_.clear();
    for (const Held& h : held_) heldKeys_.push_back(h.key);
    std::sort(heldKeys_.begin(), heldKeys_.end(), std::less<const void*>());
    background_ = background;
    redrawn_ = frame_;
}

}  // namespace host
