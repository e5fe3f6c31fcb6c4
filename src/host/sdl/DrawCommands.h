#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace host {

// A texture as a command names it: the serial tells textures apart even when a released texture's address is
// given to a new one.
struct TextureRef {
    SDL_Texture* texture = nullptr;
    std::uint64_t serial = 0;  // 0 for no texture
};

// The texture with its serial, numbered the first time it is seen.
TextureRef textureRef(SDL_Texture* texture);

// A box of target pixels that a command may touch, origin top-left; empty when right <= left or bottom <= top.
struct PixelBounds {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    bool overlaps(const PixelBounds& other) const;
    PixelBounds united(const PixelBounds& other) const;
    PixelBounds intersected(const PixelBounds& other) const;
    SDL_Rect rect() const { return {left, top, right - left, bottom - top}; }
};

// One frame's drawing as SDL calls, recorded per draw item in draw order, to be replayed onto any target. The
// storage is kept from frame to frame, so a steady frame allocates nothing.
class DrawCommands {
public:
    struct Item {
        const void* key;  // what draws it, the same from frame to frame
        std::size_t first, end;  // its commands
        std::uint64_t signature;  // of its commands, clipping included
        PixelBounds bounds;  // what its commands may touch
        bool exactUnderClip;  // whether clipping its commands to any area draws exactly what they draw there
    };

    void clear();
    // The commands that follow belong to a new item.
    void beginItem(const void* key);

    void copy(TextureRef texture, const SDL_FRect& box, SDL_Color color);
    void copyTurned(TextureRef texture, const SDL_FRect& box, SDL_Color color, double degrees, SDL_RendererFlip flip);
    void geometry(TextureRef texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
    void fillRect(const SDL_FRect& box, SDL_Color color);
    void setClip(const SDL_Rect& clip);
    void clearClip();

    const std::vector<Item>& items() const { return items_; }
    // Replays items [first, end), or the items listed (in draw order); with `limit`, nothing is drawn outside it.
    void replay(SDL_Renderer* sdl, std::size_t first, std::size_t end,
                const std::optional<PixelBounds>& limit = std::nullopt) const;
    void replay(SDL_Renderer* sdl, const std::vector<std::size_t>& items,
                const std::optional<PixelBounds>& limit = std::nullopt) const;

private:
    enum class Op : std::uint8_t { Copy, CopyTurned, Geometry, FillRect, SetClip, ClearClip };
    struct Command {
        Op op = Op::Copy;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Color color{};
        TextureRef texture;
        SDL_FRect box{};
        SDL_Rect clip{};
        double degrees = 0;
        std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        bool scaled = false;  // a copy whose size differs from its texture's
        bool exactUnderClip() const;
    };

    void add(const Command& command);
    void endItem();
    std::uint64_t signatureOf(const Command& command) const;
    PixelBounds boundsOf(const Command& command) const;
    static void clipTo(SDL_Renderer* sdl, const std::optional<PixelBounds>& limit);
    void replayItem(SDL_Renderer* sdl, std::size_t i, const std::optional<PixelBounds>& limit) const;
    void run(SDL_Renderer* sdl, const Command& command, const std::optional<PixelBounds>& limit) const;

    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Item> items_;
    std::optional<SDL_Rect> clip_;  // in force while recording
};

}  // namespace host
