#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "host/sdl/DrawCommands.h"

namespace host {

// Where a frame is being drawn: a texture, or none for the window or surface itself.
struct RenderTarget {
    SDL_Texture* texture = nullptr;

    void select(SDL_Renderer* sdl) const;
};

// Fills the target (or `rect` on it) with an opaque colour, whatever is there.
void fillOpaque(SDL_Renderer* sdl, SDL_Color colour, const SDL_Rect* rect = nullptr);

// The items drawn first in a frame (the board), kept in a texture of the frame's size over the background, so
// that a frame copies one picture instead of drawing them all again.
// Where the items it holds change (boxes left, entered or moved), the texture is drawn again under a clip; an
// item SDL may draw differently clipped is drawn after the texture each frame instead while it changes, with any
// item after it that it overlaps, and joins the texture when the texture is drawn whole. Nothing else draws
// between them, so the frame comes out as if every item were drawn in order.
class BoardLayer {
public:
    explicit BoardLayer(SDL_Renderer* sdl) : sdl_(sdl) {}
    ~BoardLayer();
    BoardLayer(const BoardLayer&) = delete;
    BoardLayer& operator=(const BoardLayer&) = delete;

    // Draws the background and items [0, count) of `commands` onto `target`, a frame `width` by `height`.
    void draw(const DrawCommands& commands, std::size_t count, SDL_Color background, int width, int height,
              const RenderTarget& target);

private:
    using FrameNumber = std::uint64_t;
    struct Seen {
        const void* key;
        std::uint64_t signature;
        FrameNumber changed;  // the frame its signature last changed
    };
    struct Held {
        const void* key;
        std::uint64_t signature;
        PixelBounds bounds;
        std::size_t position;  // in draw order among the layer's items
    };

    void reserve(std::size_t count);
    void follow(const DrawCommands& commands, std::size_t count);
    void split(const DrawCommands& commands, std::size_t count, bool join);
    bool holds(const void* key) const;
    void remember();
    bool prepareTexture(int width, int height);
    bool findChanges();
    bool keptInOrder() const;
    void mergeNearby();
    bool updatable(const DrawCommands& commands) const;
    void update(const DrawCommands& commands, SDL_Color background);
    void redraw(const DrawCommands& commands, SDL_Color background);
    void hold();

    SDL_Renderer* sdl_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    SDL_Color background_{};
    FrameNumber frame_ = 0;
    FrameNumber redrawn_ = 0;  // when the texture was last drawn whole
    std::vector<Seen> seen_;        // last frame's items, by key
    std::vector<Seen> current_;     // this frame's, in draw order
    std::vector<std::size_t> layer_, overlay_;  // this frame's items in each, in draw order
    std::vector<PixelBounds> overlayBounds_;
    std::vector<const void*> heldKeys_;  // the keys of held_, sorted
    std::vector<Held> held_;   // what the texture shows, in draw order
    std::vector<Held> wanted_;  // what it should show this frame
    std::vector<Held> byKey_, wantedByKey_;
    static constexpr std::size_t kNotKept = static_cast<std::size_t>(-1);
    std::vector<std::size_t> kept_;  // by held position: where a kept item is among the wanted ones
    std::vector<PixelBounds> changes_;  // where the texture differs from what it should show
};

}  // namespace host
