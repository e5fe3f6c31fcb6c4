#include "host/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/Assets.h"
#include "host/Camera.h"
#include "host/Canvas.h"
#include "host/Host.h"
#include "host/Particles.h"
#include "host/Platform.h"
#include "host/Render.h"
#include "host/Scene.h"
#include "host/sdl/BoardLayer.h"
#include "host/sdl/DrawCommands.h"
#include "host/sdl/Fonts.h"
#include "host/sdl/Rasters.h"

namespace host {

namespace {

// The caches are swept every kSweepInterval frames.
constexpr FrameNumber kSweepInterval = 60;

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Uint8 toByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

SDL_Color toSdl(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

float distance(Vec2 a, Vec2 b) { return (b - a).length(); }

// Text lines rendered white at a pixel size (coloured by the vertices when drawn); with an outline, only the
// glyphs' rims of that many pixels, on a line that many pixels wider on every side.
class TextTextures {
public:
    explicit TextTextures(SDL_Renderer* sdl) : sdl_(sdl) {}
    ~TextTextures() { destroyAll(lines_); }

    // Null when the line cannot be rendered (an empty line, a font error).
    const CachedTexture* get(const std::string& text, int pixels, bool bold, int outline, FrameNumber now) {
        auto it = lines_.find(KeyView{text, pixels, bold, outline});
        if (it == lines_.end()) {
            SDL_Surface* surface = TTF_RenderUTF8_Blended(Fonts::shared().font(pixels, bold, outline), text.c_str(),
                                                          SDL_Color{255, 255, 255, 255});
            it = lines_.emplace(Key{text, pixels, bold, outline}, makeTexture(sdl_, surface)).first;
        }
        it->second.lastUse = now;
        return it->second.texture ? &it->second : nullptr;
    }

    void evict(FrameNumber now) { evictIdle(lines_, now); }

private:
    struct Key {
        std::string text;
        int pixels;
        bool bold;
        int outline;
    };
    struct KeyView {
        std::string_view text;
        int pixels;
        bool bold;
        int outline;
    };
    // Ordered by a view of the key, so that looking a line up copies no string.
    struct KeyLess {
        using is_transparent = void;
        static auto tie(const Key& k) { return std::tuple(k.pixels, k.bold, k.outline, std::string_view(k.text)); }
        static auto tie(const KeyView& k) { return std::tuple(k.pixels, k.bold, k.outline, k.text); }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return tie(a) < tie(b);
        }
    };

    SDL_Renderer* sdl_;
    std::map<Key, CachedTexture, KeyLess> lines_;
};

// Collects quads (window pixels, origin bottom-left) and records them as one draw per texture, to be replayed.
class Painter {
public:
    explicit Painter(DrawCommands& commands) : commands_(commands) {}

    void setTargetHeight(int height) { height_ = static_cast<float>(height); }

    void add(const Quad& quad, Color color, bool flipX = false, bool flipY = false) {
        const SDL_Color c = toSdl(color);
        const int base = static_cast<int>(vertices_.size());
        for (size_t i = 0; i < quad.size(); ++i) {
            const float u = (i == 1 || i == 2) != flipX ? 1.0f : 0.0f;
            const float v = (i == 0 || i == 1) != flipY ? 1.0f : 0.0f;
            vertices_.push_back({{quad[i].x, height_ - quad[i].y}, c, {u, v}});
        }
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    }

    // Draws one quad whose edges run along the axes, upright or turned by a quarter, half or three quarters, as
    // a copy rather than two triangles: the software renderer copies rectangles several times faster, and its
    // triangle path smears textures turned by exactly a quarter. False, drawing nothing, for any other quad.
    bool copyAxisAligned(SDL_Texture* texture, const Quad& quad, Color color, bool flipX, bool flipY) {
        constexpr float kSlack = 1e-3f;
        const Vec2 across = quad[1] - quad[0], up = quad[3] - quad[0];
        const bool alongAxes = (std::abs(across.y) < kSlack && std::abs(up.x) < kSlack) ||
                               (std::abs(across.x) < kSlack && std::abs(up.y) < kSlack);
        if (!alongAxes || across.x * up.y - across.y * up.x <= 0) return false;  // mirrored or empty
        const float width = across.length(), height = up.length();
        const Vec2 centre = (quad[0] + quad[2]) * 0.5f;
        const SDL_FRect box{centre.x - width / 2, height_ - centre.y - height / 2, width, height};
        const SDL_Color c = toSdl(color);
        if (!texture) {
            // A plain rectangle turned by quarters is one still, with its sides swapped by odd quarters.
            const bool sideways = std::abs(across.x) < kSlack;
            const SDL_FRect filled = sideways ? SDL_FRect{centre.x - height / 2, height_ - centre.y - width / 2, height,
                                                          width}
                                              : box;
            commands_.fillRect(filled, c);
            return true;
        }
        // SDL turns clockwise on a screen whose y runs down.
        const double degrees = -std::atan2(across.y, across.x) * kRadToDeg;
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        if (degrees == 0 && flip == 0)
            commands_.copy(textureRef(texture), box, c);
        else
            commands_.copyTurned(textureRef(texture), box, c, degrees, static_cast<SDL_RendererFlip>(flip));
        return true;
    }

    void flush(SDL_Texture* texture) {
        if (vertices_.empty()) return;
        commands_.geometry(textureRef(texture), vertices_, indices_);
        vertices_.clear();
        indices_.clear();
    }

private:
    DrawCommands& commands_;
    float height_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// Where a picture's raster goes: its size in whole pixels, its turn and the centre it turns about.
struct Placement {
    int width = 0, height = 0;
    int turn = 0;  // in steps of a 64th of a turn, the nearest to the quad's
    bool alongAxes = false;  // turned by exact quarters
    Vec2 centre;  // window pixels, origin bottom-left
};

// Null for a mirrored, sheared or empty quad.
std::optional<Placement> placementOf(const Quad& quad) {
    constexpr float kSlack = 1e-3f;
    const Vec2 across = quad[1] - quad[0], up = quad[3] - quad[0];
    const float width = across.length(), height = up.length();
    Placement at;
    at.width = static_cast<int>(std::lround(width));
    at.height = static_cast<int>(std::lround(height));
    if (at.width < 1 || at.height < 1 || across.x * up.y - across.y * up.x <= 0) return std::nullopt;
    if (std::abs(across.x * up.x + across.y * up.y) > kSlack * width * height) return std::nullopt;
    const float steps = std::atan2(across.y, across.x) * kRadToDeg / 360 * kTurnSteps;
    at.turn = (static_cast<int>(std::lround(steps)) % kTurnSteps + kTurnSteps) % kTurnSteps;
    at.alongAxes = (std::abs(across.y) < kSlack && std::abs(up.x) < kSlack) ||
                   (std::abs(across.x) < kSlack && std::abs(up.y) < kSlack);
    at.centre = (quad[0] + quad[2]) * 0.5f;
    return at;
}

// The box around a quad, in SDL's coordinates (origin top-left) on a target `height` pixels tall.
SDL_Rect boundingRect(const Quad& quad, int height) {
    float minX = quad[0].x, maxX = quad[0].x, minY = quad[0].y, maxY = quad[0].y;
    for (const Vec2& p : quad) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const int left = static_cast<int>(std::floor(minX)), top = height - static_cast<int>(std::ceil(maxY));
    return {left, top, static_cast<int>(std::ceil(maxX)) - left, height - static_cast<int>(std::floor(minY)) - top};
}

Color pressedTintOf(const GameObject& object) {
    const Button* button = object.get<Button>();
    return button && button->pressed() ? button->pressedTint : Color{};
}

}  // namespace

struct SdlRenderer::Impl {
    SDL_Renderer* sdl;
    bool presentToWindow;
    bool boardLayer;
    // Only while the frame is shown at another size than its own: it is drawn here, then copied scaled.
    SDL_Texture* frame = nullptr;
    int width = 0, height = 0;
    bool drawn = false;
    SDL_Color background{};
    PixelRect shownAt;  // where the frame lies on the renderer's output
    FrameNumber now = 0;
    ImageTextures images{sdl};
    DiscTextures discs{sdl};
    TextTextures texts{sdl};
    Rasters rasters{sdl, images};
    DrawCommands commands;
    Painter painter{commands};
    BoardLayer layer{sdl};
    DrawList list;
    std::optional<ScreenMapping> world;  // none without a camera
    ScreenMapping screen;
    std::optional<SDL_Rect> mask;

    Impl(SDL_Renderer* renderer, bool present, bool layered)
        : sdl(renderer), presentToWindow(present), boardLayer(layered) {}
    ~Impl() {
        if (frame) SDL_DestroyTexture(frame);
    }

    void render(Scene& scene) {
        Host& host = scene.host();
        ++now;
        width = host.screen().width;
        height = host.screen().height;
        rasters.startFrame(now, rasterBudget(width, height));
        const Camera* camera = host.mainCamera();
        world = camera ? std::optional(ScreenMapping::forCamera(*camera)) : std::nullopt;
        screen = ScreenMapping::forScreenCanvas(host.screen());
        background = toSdl(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
        background.a = 255;
        record(scene);
        const std::optional<RenderTarget> target = beginFrame();
        if (!target) return;
        const size_t board = boardItems(camera);
        if (board > 0) {
            layer.draw(commands, board, background, width, height, *target);
        } else {
            fillOpaque(sdl, background);
        }
        commands.replay(sdl, board, commands.items().size());
        endFrame();
        drawn = true;
        if (now % kSweepInterval == 0) {
            images.evict(now);
            rasters.evict(now);
            discs.evict(now);
            texts.evict(now);
        }
    }

    // The frame's drawing, as commands per item.
    void record(const Scene& scene) {
        painter.setTargetHeight(height);
        list.build(scene);
        mask = maskRect(list.mask());
        commands.clear();
        for (const DrawItem& item : list.items()) {
            commands.beginItem(item.component);
            draw(item);
        }
    }

    // How many items from the first are the board the camera wants kept in the layer.
    size_t boardItems(const Camera* camera) const {
        if (!boardLayer || !camera) return 0;
        const auto& items = list.items();
        const auto end = std::find_if(items.begin(), items.end(), [&](const DrawItem& item) {
            return item.onScreenCanvas || item.order >= camera->cachedLayerBelowOrder;
        });
        return static_cast<size_t>(end - items.begin());
    }

    // Selects where the frame is drawn: straight onto the output when it fills it at its own size, else into a
    // texture of its own that is then copied into its place (the same pixels as drawn there, bars or scaling aside).
    std::optional<RenderTarget> beginFrame() {
        int outWidth = 0, outHeight = 0;
        SDL_GetRendererOutputSize(sdl, &outWidth, &outHeight);
        shownAt = fitCentred(width, height, outWidth, outHeight);
        if (width == outWidth && height == outHeight) {
            if (frame) SDL_DestroyTexture(frame);
            frame = nullptr;
        } else if (!prepareFrameTexture()) {
            return std::nullopt;
        }
        const RenderTarget target{frame};
        target.select(sdl);
        return target;
    }

    bool prepareFrameTexture() {
        int w = 0, h = 0;
        if (frame && SDL_QueryTexture(frame, nullptr, nullptr, &w, &h) == 0 && w == width && h == height) return true;
        if (frame) SDL_DestroyTexture(frame);
        frame = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!frame) {
            debuglog::warn(std::string("renderer: cannot make a frame texture: ") + SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
        return true;
    }

    // A frame drawn in a texture of its own is copied into its place, aspect kept, between bars; the window shows it.
    void endFrame() {
        if (frame) {
            RenderTarget{}.select(sdl);
            SDL_SetRenderDrawColor(sdl, background.r, background.g, background.b, 255);
            SDL_RenderClear(sdl);
            const SDL_Rect area{shownAt.x, shownAt.y, shownAt.width, shownAt.height};
            SDL_RenderCopy(sdl, frame, nullptr, &area);
        }
        if (presentToWindow) SDL_RenderPresent(sdl);
    }

    const ScreenMapping* mappingFor(bool onScreenCanvas) const {
        return onScreenCanvas ? &screen : world ? &*world : nullptr;
    }

    void draw(const DrawItem& item) {
        const ScreenMapping* m = mappingFor(item.onScreenCanvas);
        if (!m) return;
        // A rect mask clips the item; one scrolled wholly out of its window draws nothing.
        if (const std::optional<PixelBox> clip = clipBox(item, *m)) {
            if (clip->max.x <= clip->min.x || clip->max.y <= clip->min.y) return;
            const Quad corners{clip->min, Vec2{clip->max.x, clip->min.y}, clip->max, Vec2{clip->min.x, clip->max.y}};
            commands.setClip(boundingRect(corners, height));
            drawUnclipped(item, *m);
            commands.clearClip();
            return;
        }
        drawUnclipped(item, *m);
    }

    void drawUnclipped(const DrawItem& item, const ScreenMapping& m) {
        switch (item.kind) {
        case DrawItem::Kind::Sprite: drawSprite(*static_cast<const SpriteRenderer*>(item.component), m); break;
        case DrawItem::Kind::Particles: drawParticles(*static_cast<const ParticleSystem*>(item.component), m); break;
        case DrawItem::Kind::Image: drawImage(*static_cast<const Image*>(item.component), m); break;
        case DrawItem::Kind::Text: drawText(*static_cast<const Text*>(item.component), m); break;
        case DrawItem::Kind::Button: break;
        }
    }

    std::optional<SDL_Rect> maskRect(const SpriteMask* m) const {
        if (!m || !m->sprite) return std::nullopt;
        const Canvas* canvas = Canvas::of(m->object());
        const ScreenMapping* mapping = mappingFor(canvas && canvas->mode == Canvas::Mode::ScreenSpace);
        if (!mapping) return std::nullopt;
        const Sprite& s = *m->sprite;
        const Vec2 min{-s.pivot.x * s.size.x, -s.pivot.y * s.size.y};
        return boundingRect(screenQuad(m->object(), min, min + s.size, *mapping), height);
    }

    // Runs `draw` under the clipping a mask interaction asks for.
    template <class Draw>
    void masked(SpriteRenderer::MaskInteraction interaction, Draw&& draw) {
        using Interaction = SpriteRenderer::MaskInteraction;
        if (interaction == Interaction::None || (interaction == Interaction::VisibleOutsideMask && !mask)) {
            draw();
            return;
        }
        if (!mask) return;  // only visible inside a mask that is not there
        const SDL_Rect& r = *mask;
        if (interaction == Interaction::VisibleInsideMask) {
            commands.setClip(r);
            draw();
        } else {
            const SDL_Rect bands[] = {{0, 0, width, r.y},
                                      {0, r.y + r.h, width, height - r.y - r.h},
                                      {0, r.y, r.x, r.h},
                                      {r.x + r.w, r.y, width - r.x - r.w, r.h}};
            for (const SDL_Rect& band : bands) {
                if (band.w <= 0 || band.h <= 0) continue;
                commands.setClip(band);
                draw();
            }
        }
        commands.clearClip();
    }

    // The texture of a sprite drawn at `pixels`; null for a plain rectangle or when it cannot be loaded.
    SDL_Texture* textureFor(const Sprite& sprite, Vec2 pixels) {
        if (!sprite.image.empty()) {
            const int id = images.idOf(sprite.image);
            return id < 0 ? nullptr : images.bucketed(id, pixels, now);
        }
        if (sprite.shape == Sprite::Shape::Circle) return discs.get(std::max(pixels.x, pixels.y), now);
        return nullptr;
    }

    static bool isPlainRect(const Sprite* sprite) {
        return !sprite || (sprite->image.empty() && sprite->shape == Sprite::Shape::Rect);
    }

    // Draws a sprite's picture (or a plain rectangle without one) into a quad.
    void paint(const Sprite* sprite, const Quad& quad, Color color, bool flipX, bool flipY) {
        if (sprite && !sprite->image.empty() && paintRaster(sprite->image, quad, color, flipX, flipY)) return;
        SDL_Texture* texture = nullptr;
        if (!isPlainRect(sprite)) {
            texture = textureFor(*sprite, {distance(quad[0], quad[1]), distance(quad[0], quad[3])});
            if (!texture) return;
        }
        if (painter.copyAxisAligned(texture, quad, color, flipX, flipY)) return;
        painter.add(quad, color, flipX, flipY);
        painter.flush(texture);
    }

    // Draws a picture from a raster of the size it appears with its tint, flips and turn baked in (see Rasters
    // for when there is one); else, while only its tint changes, from an untinted raster of that size (unturned
    // when it is turned by quarters) that SDL tints, flips and turns. False, drawing nothing, when neither is
    // there or the quad is mirrored or sheared.
    bool paintRaster(const std::string& image, const Quad& quad, Color color, bool flipX, bool flipY) {
        const std::optional<Placement> at = placementOf(quad);
        if (!at) return false;
        const int id = images.idOf(image);
        const SDL_Color tint = toSdl(color);
        if (id < 0 || tint.a == 0) return true;  // nothing to see
        RasterKey key{id, at->width, at->height, tint, flipX, flipY, at->turn};
        if (const CachedTexture* baked = rasters.steady(key)) return copyCentred(*baked, at->centre, kUntinted);
        key.tint = kUntinted;
        if (at->alongAxes) key.flipX = key.flipY = false, key.turn = 0;
        const CachedTexture* plain = rasters.steady(key);
        if (!plain) return false;
        if (at->alongAxes) return painter.copyAxisAligned(plain->texture, placedQuad(*at), color, flipX, flipY);
        return copyCentred(*plain, at->centre, tint);
    }

    // Where a box of `size` whole pixels centred near `centre` (window pixels, origin bottom-left) lies with
    // its corners on pixel corners, in SDL's coordinates.
    SDL_Rect snappedBox(Vec2 centre, SDL_Point size) const {
        const auto corner = [](float middle, int side) { return static_cast<int>(std::floor(middle - side / 2.0f + 0.5f)); };
        return {corner(centre.x, size.x), corner(static_cast<float>(height) - centre.y, size.y), size.x, size.y};
    }

    // A raster copied unscaled, SDL's plain copy, tinted by SDL unless the tint is white.
    bool copyCentred(const CachedTexture& t, Vec2 centre, SDL_Color tint) {
        const SDL_Rect box = snappedBox(centre, {t.width, t.height});
        const SDL_FRect placed{static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.w),
                               static_cast<float>(box.h)};
        commands.copy(textureRef(t.texture), placed, tint);
        return true;
    }

    // The quad of a picture of whole pixels turned by quarters, moved as snappedBox moves its footprint.
    Quad placedQuad(const Placement& at) const {
        static constexpr Vec2 kDirections[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        const int quarter = at.turn / kQuarterTurn;
        const Vec2 along = kDirections[quarter];
        const Vec2 across = along * static_cast<float>(at.width);
        const Vec2 up = Vec2{-along.y, along.x} * static_cast<float>(at.height);
        const SDL_Point footprint = quarter % 2 ? SDL_Point{at.height, at.width} : SDL_Point{at.width, at.height};
        const SDL_Rect box = snappedBox(at.centre, footprint);
        const Vec2 centre{box.x + box.w / 2.0f, static_cast<float>(height) - (box.y + box.h / 2.0f)};
        const Vec2 corner = centre - (across + up) * 0.5f;
        return {corner, corner + across, corner + across + up, corner + up};
    }

    void drawSprite(const SpriteRenderer& r, const ScreenMapping& m) {
        if (!r.sprite) return;
        const Sprite& s = *r.sprite;
        const Vec2 min{-s.pivot.x * s.size.x, -s.pivot.y * s.size.y};
        const Quad quad = screenQuad(r.object(), min, min + s.size, m);
        masked(r.maskInteraction, [&] { paint(&s, quad, r.color(), r.flipX, r.flipY); });
    }

    void drawParticles(const ParticleSystem& system, const ScreenMapping& m) {
        const auto& particles = system.particles();
        if (particles.empty()) return;
        const Sprite* sprite = system.sprite.get();
        const float aspect = sprite && sprite->size.y > 0 ? sprite->size.x / sprite->size.y : 1;
        float largest = 0;
        for (const Particle& p : particles) largest = std::max(largest, p.size);
        const float pixels = largest * m.pixelsPerUnit;
        SDL_Texture* texture = nullptr;
        if (!sprite) {
            texture = discs.get(pixels, now);
        } else if (!isPlainRect(sprite)) {
            texture = textureFor(*sprite, {pixels * aspect, pixels});
            if (!texture) return;
        }
        for (const Particle& p : particles) {
            const Vec2 half{p.size * aspect / 2, p.size / 2};
            const float radians = p.rotation * kDegToRad;
            const float c = std::cos(radians), s = std::sin(radians);
            const auto corner = [&](float x, float y) {
                return m.toPixels({p.position.x + x * c - y * s, p.position.y + x * s + y * c});
            };
            painter.add({corner(-half.x, -half.y), corner(half.x, -half.y), corner(half.x, half.y),
                         corner(-half.x, half.y)},
                        p.color);
        }
        painter.flush(texture);
    }

    void drawImage(const Image& image, const ScreenMapping& m) {
        const GameObject& o = image.object();
        Vec2 min = o.rectMin(), size = o.rectSize();
        const Sprite* sprite = image.sprite.get();
        if (image.preserveAspect && sprite && sprite->size.x > 0 && sprite->size.y > 0 && size.y > 0) {
            const float aspect = sprite->size.x / sprite->size.y;
            const bool wider = size.x / size.y > aspect;
            const Vec2 fitted = wider ? Vec2{size.y * aspect, size.y} : Vec2{size.x, size.x / aspect};
            min += (size - fitted) * 0.5f;
            size = fitted;
        }
        paint(sprite, screenQuad(o, min, min + size, m), multiply(image.color(), pressedTintOf(o)), false, false);
    }

    void drawText(const Text& text, const ScreenMapping& m) {
        const TextLayout& layout = text.layout();
        const GameObject& o = text.object();
        // Window pixels per canvas unit: the font is rasterized at the size it appears.
        const float unitPixels = std::abs(o.lossyScale().y) * m.pixelsPerUnit;
        const int pixels = static_cast<int>(std::lround(layout.fontSize * unitPixels));
        if (layout.lines.empty() || pixels < 1) return;
        const Color color = multiply(text.color(), pressedTintOf(o));
        // The texture's top lies the font's ascent above the baseline the layout puts the line on.
        const float ascent = static_cast<float>(TTF_FontAscent(Fonts::shared().font(pixels, text.bold))) / unitPixels;
        const bool upright = std::fmod(std::abs(o.rotation()), 360.0f) < 1e-3f;
        const int outline = static_cast<int>(std::lround(text.outlineWidth * unitPixels));
        const Color outlineColor = text.outlineColor.withAlpha(text.outlineColor.a * color.a);
        for (size_t i = 0; i < layout.lines.size(); ++i) {
            const std::string& line = layout.lines[i].text;
            if (const CachedTexture* t = texts.get(line, pixels, text.bold, 0, now)) {
                const float w = static_cast<float>(t->width) / unitPixels;
                const float h = static_cast<float>(t->height) / unitPixels;
                const Vec2 origin = text.lineOrigin(i, w);
                const float y = origin.y + ascent - h;
                if (outline > 0) drawTextOutline(line, pixels, text.bold, outline, o, {origin.x, y}, unitPixels, m,
                                                 outlineColor, upright);
                Quad quad = screenQuad(o, {origin.x, y}, {origin.x + w, y + h}, m);
                if (upright) snapToPixels(quad);
                painter.add(quad, color);
                painter.flush(t->texture);
            }
        }
    }

    // The rim under a line whose glyphs start at `at`: its texture is `outline` pixels larger on every side.
    void drawTextOutline(const std::string& line, int pixels, bool bold, int outline, const GameObject& o, Vec2 at,
                         float unitPixels, const ScreenMapping& m, Color color, bool upright) {
        const CachedTexture* t = texts.get(line, pixels, bold, outline, now);
        if (!t) return;
        const float margin = static_cast<float>(outline) / unitPixels;
        const Vec2 min{at.x - margin, at.y - margin};
        Quad quad = screenQuad(o, min, min + Vec2{static_cast<float>(t->width), static_cast<float>(t->height)} / unitPixels, m);
        if (upright) snapToPixels(quad);
        painter.add(quad, color);
        painter.flush(t->texture);
    }

    // Moves an upright quad so its top-left corner sits on a pixel corner: texels map one to one, crisp.
    static void snapToPixels(Quad& quad) {
        const Vec2 topLeft = quad[3];
        const Vec2 shift{std::round(topLeft.x) - topLeft.x, std::round(topLeft.y) - topLeft.y};
        for (Vec2& p : quad) p += shift;
    }

    bool saveScreenshot(const std::string& path) {
        if (!drawn) {
            debuglog::warn("screenshot " + path + ": no frame has been drawn yet");
            return false;
        }
        SDL_Surface* shot = readBack();
        const bool ok = shot && IMG_SavePNG(shot, path.c_str()) == 0;
        if (!ok) debuglog::warn("screenshot " + path + ": " + SDL_GetError());
        SDL_FreeSurface(shot);
        return ok;
    }

    // The last frame, drawn again into a texture and read from there: a window's own pixels are gone once shown.
    SDL_Surface* readBack() {
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Texture* copy = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        bool ok = shot && copy;
        if (ok) {
            RenderTarget{copy}.select(sdl);
            fillOpaque(sdl, background);
            commands.replay(sdl, 0, commands.items().size());
            ok = SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
            RenderTarget{}.select(sdl);
        }
        if (copy) SDL_DestroyTexture(copy);
        if (!ok && shot) SDL_FreeSurface(shot);
        return ok ? shot : nullptr;
    }

    Color pixel(int x, int y) {
        if (!drawn || x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
        Uint32 value = 0;
        if (presentToWindow) {
            SDL_Surface* shot = readBack();
            if (!shot) return {0, 0, 0, 0};
            value = static_cast<const Uint32*>(shot->pixels)[(height - 1 - y) * shot->pitch / 4 + x];
            SDL_FreeSurface(shot);
        } else {
            // The frame stays where it was drawn: on the surface, or in its own texture.
            const SDL_Rect at{x, height - 1 - y, 1, 1};
            RenderTarget{frame}.select(sdl);
            SDL_RenderReadPixels(sdl, &at, SDL_PIXELFORMAT_ARGB8888, &value, sizeof value);
            RenderTarget{}.select(sdl);
        }
        const auto channel = [&](int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255.0f; };
        return {channel(16), channel(8), channel(0), channel(24)};
    }
};

PixelRect fitCentred(int frameWidth, int frameHeight, int drawableWidth, int drawableHeight) {
    if (frameWidth <= 0 || frameHeight <= 0) return {0, 0, drawableWidth, drawableHeight};
    const double scale = std::min(static_cast<double>(drawableWidth) / frameWidth,
                                  static_cast<double>(drawableHeight) / frameHeight);
    const int width = static_cast<int>(std::lround(frameWidth * scale));
    const int height = static_cast<int>(std::lround(frameHeight * scale));
    return {(drawableWidth - width) / 2, (drawableHeight - height) / 2, width, height};
}

PixelRect gameAreaIn(int drawableWidth, int drawableHeight) {
    const int widest = static_cast<int>(std::lround(drawableHeight * kWidestGameAspect));
    return fitCentred(std::clamp(widest, 1, std::max(drawableWidth, 1)), std::max(drawableHeight, 1), drawableWidth,
                      drawableHeight);
}

bool boardLayerWanted() {
    const char* off = SDL_getenv("SHARKPACK_NO_BOARD_LAYER");
    return !off || std::string_view(off) != "1";
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool presentToWindow, bool boardLayer) {
    installFontMetrics();
    impl_ = std::make_unique<Impl>(renderer, presentToWindow, boardLayer);
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::render(Scene& scene) { impl_->render(scene); }

bool SdlRenderer::saveScreenshot(const std::string& path) { return impl_->saveScreenshot(path); }

Color SdlRenderer::pixel(int x, int y) const { return impl_->pixel(x, y); }

std::size_t SdlRenderer::rasterBytes() const { return impl_->rasters.bytes(); }

}  // namespace host
