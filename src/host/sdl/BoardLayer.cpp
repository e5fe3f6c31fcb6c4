#include "host/sdl/BoardLayer.h"

#include <algorithm>

namespace host {

namespace {

// An item SDL may draw differently clipped whose commands changed within this many frames is drawn over the
// layer rather than in it: what moves or fades keeps the layer from being drawn again whole every frame.
constexpr std::uint64_t kSettleFrames = 30;
// Such items, once settled, join the layer at most this often, unless it is drawn again whole for other reasons.
constexpr std::uint64_t kJoinFrames = 120;
// Changes closer than this are drawn again as one box.
constexpr int kNearPixels = 16;
// Beyond 1/kMostChangedShare of the frame changed, the texture is drawn again whole: one pass over the items.
constexpr std::size_t kMostChangedShare = 3;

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
    reserve(count);
    follow(commands, count);
    // Items SDL may draw differently clipped join the layer when it is drawn whole anyway, or after a while.
    split(commands, count, frame_ - redrawn_ >= kJoinFrames);
    const bool sameFrame = texture_ && width == width_ && height == height_ && sameColour(background, background_);
    const bool inPlace = sameFrame && findChanges() && updatable(commands);
    if (!inPlace) split(commands, count, true);
    remember();
    if (layer_.empty() || (!inPlace && !prepareTexture(width, height))) {
        // Nothing settled yet, or no texture for it: the board is drawn straight, as without the layer.
        fillOpaque(sdl_, background);
        commands.replay(sdl_, 0, count);
        return;
    }
    if (!inPlace) {
        redraw(commands, background);
    } else if (!changes_.empty()) {
        update(commands, background);
    }
    target.select(sdl_);
    const SDL_Rect whole{0, 0, width, height};
    SDL_RenderCopy(sdl_, texture_, nullptr, &whole);
    commands.replay(sdl_, overlay_);
}

// Room for twice `count` items in every list kept per item, once the board outgrows them: they would otherwise
// grow a step at a time over many frames.
void BoardLayer::reserve(std::size_t count) {
    if (current_.capacity() >= count) return;
    const std::size_t room = 2 * count;
    for (auto* list : {&seen_, &current_}) list->reserve(room);
    for (auto* list : {&layer_, &overlay_, &kept_}) list->reserve(room);
    for (auto* list : {&held_, &wanted_, &byKey_, &wantedByKey_}) list->reserve(room);
    overlayBounds_.reserve(room);
    heldKeys_.reserve(room);
    changes_.reserve(2 * room);  // an item's box before and after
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
        current_.push_back({item.key, item.signature, same ? it->changed : frame_});
    }
}

// Items SDL may draw differently clipped that changed lately go over the layer, and with them every later item
// they overlap, so that each still draws over everything before it that it covers. Without `join`, of the items
// SDL may draw differently clipped only those the layer holds may be in it: one joining has the layer drawn
// again whole.
void BoardLayer::split(const DrawCommands& commands, std::size_t count, bool join) {
    layer_.clear();
    overlay_.clear();
    overlayBounds_.clear();
    wanted_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const DrawCommands::Item& item = commands.items()[i];
        const PixelBounds& bounds = item.bounds;
        const Seen& seen = current_[i];
        const bool still = item.exactUnderClip || frame_ - seen.changed >= kSettleFrames;
        const bool covers = std::any_of(overlayBounds_.begin(), overlayBounds_.end(),
                                        [&](const PixelBounds& b) { return b.overlaps(bounds); });
        if (still && !covers && (join || item.exactUnderClip || holds(seen.key))) {
            layer_.push_back(i);
            wanted_.push_back({seen.key, seen.signature, bounds, wanted_.size()});
        } else {
            overlay_.push_back(i);
            if (!bounds.empty()) overlayBounds_.push_back(bounds);
        }
    }
}

bool BoardLayer::holds(const void* key) const {
    return std::binary_search(heldKeys_.begin(), heldKeys_.end(), key, std::less<const void*>());
}

void BoardLayer::remember() {
    seen_.assign(current_.begin(), current_.end());
    sortByKey(seen_);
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

// Where what the texture holds differs from what it should show: the boxes of the items that left it, came
// into it or changed, before and after. False when the rest cannot be kept: the items it keeps changed their
// order, or it holds nothing.
bool BoardLayer::findChanges() {
    changes_.clear();
    if (held_.empty()) return false;
    byKey_.assign(held_.begin(), held_.end());
    wantedByKey_.assign(wanted_.begin(), wanted_.end());
    sortByKey(byKey_);
    sortByKey(wantedByKey_);
    kept_.assign(held_.size(), kNotKept);
    const PixelBounds screen{0, 0, width_, height_};
    const auto changed = [&](const Held& h) {
        if (const PixelBounds box = h.bounds.intersected(screen); !box.empty()) changes_.push_back(box);
    };
    auto was = byKey_.begin();
    auto is = wantedByKey_.begin();
    const auto before = [](const Held& a, const Held& b) { return std::less<const void*>()(a.key, b.key); };
    while (was != byKey_.end() || is != wantedByKey_.end()) {
        if (is == wantedByKey_.end() || (was != byKey_.end() && before(*was, *is))) {
            changed(*was++);
        } else if (was == byKey_.end() || before(*is, *was)) {
            changed(*is++);
        } else {
            if (was->signature == is->signature) {
                kept_[was->position] = is->position;
            } else {
                changed(*was);
                changed(*is);
            }
            ++was;
            ++is;
        }
    }
    if (!keptInOrder()) return false;
    mergeNearby();
    return true;
}

bool BoardLayer::keptInOrder() const {
    std::size_t last = 0;
    for (std::size_t position : kept_) {
        if (position == kNotKept) continue;
        if (position < last) return false;
        last = position;
    }
    return true;
}

// Changes this close are drawn again as one box: fewer passes over the items, each a little larger.
void BoardLayer::mergeNearby() {
    std::size_t i = 0;
    while (i < changes_.size()) {
        const PixelBounds reach{changes_[i].left - kNearPixels, changes_[i].top - kNearPixels,
                                changes_[i].right + kNearPixels, changes_[i].bottom + kNearPixels};
        const auto near = std::find_if(changes_.begin() + static_cast<std::ptrdiff_t>(i) + 1, changes_.end(),
                                       [&](const PixelBounds& b) { return reach.overlaps(b); });
        if (near == changes_.end()) {
            ++i;
            continue;
        }
        changes_[i] = changes_[i].united(*near);
        *near = changes_.back();
        changes_.pop_back();
        i = 0;  // the larger box may reach one it did not
    }
}

// Whether drawing the changes again under clips is exact and cheaper than drawing the whole texture again.
bool BoardLayer::updatable(const DrawCommands& commands) const {
    std::size_t area = 0;
    for (const PixelBounds& change : changes_)
        area += static_cast<std::size_t>(change.right - change.left) * static_cast<std::size_t>(change.bottom - change.top);
    if (area * kMostChangedShare > static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) return false;
    return std::all_of(layer_.begin(), layer_.end(), [&](std::size_t i) {
        const DrawCommands::Item& item = commands.items()[i];
        return item.exactUnderClip || std::none_of(changes_.begin(), changes_.end(), [&](const PixelBounds& change) {
                   return change.overlaps(item.bounds);
               });
    });
}

void BoardLayer::update(const DrawCommands& commands, SDL_Color background) {
    RenderTarget{texture_}.select(sdl_);
    for (const PixelBounds& change : changes_) {
        const SDL_Rect rect = change.rect();
        fillOpaque(sdl_, background, &rect);
        commands.replay(sdl_, layer_, change);
    }
    hold();
}

void BoardLayer::redraw(const DrawCommands& commands, SDL_Color background) {
    RenderTarget{texture_}.select(sdl_);
    fillOpaque(sdl_, background);
    commands.replay(sdl_, layer_);
    background_ = background;
    redrawn_ = frame_;
    hold();
}

void BoardLayer::hold() {
    held_.assign(wanted_.begin(), wanted_.end());
    heldKeys_.clear();
    for (const Held& h : held_) heldKeys_.push_back(h.key);
    std::sort(heldKeys_.begin(), heldKeys_.end(), std::less<const void*>());
}

}  // namespace host
