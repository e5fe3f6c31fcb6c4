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

// Collects quads (window pixels, origin bottom-left) and draws them with one texture per flush.
class Painter {
public:
    explicit Painter(SDL_Renderer* sdl) : sdl_(sdl) {}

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
            SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
            return SDL_RenderFillRectF(sdl_, &filled) == 0;
        }
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        // SDL turns clockwise on a screen whose y runs down.
        const double degrees = -std::atan2(across.y, across.x) * kRadToDeg;
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        const bool copied = degrees == 0 && flip == 0
                                ? SDL_RenderCopyF(sdl_, texture, nullptr, &box) == 0
                                : SDL_RenderCopyExF(sdl_, texture, nullptr, &box, degrees, nullptr,
                                                    static_cast<SDL_RendererFlip>(flip)) == 0;
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        return copied;
    }

    void flush(SDL_Texture* texture) {
        if (vertices_.empty()) return;
        SDL_RenderGeometry(sdl_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        vertices_.clear();
        indices_.clear();
    }

private:
    SDL_Renderer* sdl_;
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
    SDL_Texture* frame = nullptr;
    int width = 0, height = 0;
    bool drawn = false;
    FrameNumber now = 0;
    ImageTextures images{sdl};
    DiscTextures discs{sdl};
    TextTextures texts{sdl};
    Rasters rasters{sdl, images};
    Painter painter{sdl};
    DrawList list;
    std::optional<ScreenMapping> world;  // none without a camera
    ScreenMapping screen;
    std::optional<SDL_Rect> mask;

    Impl(SDL_Renderer* renderer, bool present) : sdl(renderer), presentToWindow(present) {}
    ~Impl() {
        if (frame) SDL_DestroyTexture(frame);
    }

    bool prepareFrame(const ScreenInfo& info) {
        if (frame && info.width == width && info.height == height) return true;
        if (frame) SDL_DestroyTexture(frame);
        drawn = false;
        width = info.width;
        height = info.height;
        frame = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!frame) {
            debuglog::warn(std::string("renderer: cannot make a frame texture: ") + SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
        return true;
    }

    void render(Scene& scene) {
        Host& host = scene.host();
        if (!prepareFrame(host.screen())) return;
        ++now;
        rasters.startFrame(now, rasterBudget(width, height));
        const Camera* camera = host.mainCamera();
        world = camera ? std::optional(ScreenMapping::forCamera(*camera)) : std::nullopt;
        screen = ScreenMapping::forScreenCanvas(host.screen());
        painter.setTargetHeight(height);

        SDL_SetRenderTarget(sdl, frame);
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        const SDL_Color background = toSdl(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
        SDL_SetRenderDrawColor(sdl, background.r, background.g, background.b, 255);
        SDL_RenderClear(sdl);

        list.build(scene);
        mask = maskRect(list.mask());
        for (const DrawItem& item : list.items()) draw(item);
        SDL_SetRenderTarget(sdl, nullptr);
        drawn = true;

        if (presentToWindow) present(background);
        if (now % kSweepInterval == 0) {
            images.evict(now);
            rasters.evict(now);
            discs.evict(now);
            texts.evict(now);
        }
    }

    // The frame, aspect kept, between bars of the scene's background colour.
    void present(SDL_Color background) {
        int outWidth = 0, outHeight = 0;
        SDL_GetRendererOutputSize(sdl, &outWidth, &outHeight);
        const PixelRect area = fitCentred(width, height, outWidth, outHeight);
        const SDL_Rect target{area.x, area.y, area.width, area.height};
        SDL_SetRenderDrawColor(sdl, background.r, background.g, background.b, 255);
        SDL_RenderClear(sdl);
        SDL_RenderCopy(sdl, frame, nullptr, &target);
        SDL_RenderPresent(sdl);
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
            const SDL_Rect r = boundingRect(corners, height);
            SDL_RenderSetClipRect(sdl, &r);
            drawUnclipped(item, *m);
            SDL_RenderSetClipRect(sdl, nullptr);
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
            SDL_RenderSetClipRect(sdl, &r);
            draw();
        } else {
            const SDL_Rect bands[] = {{0, 0, width, r.y},
                                      {0, r.y + r.h, width, height - r.y - r.h},
                                      {0, r.y, r.x, r.h},
                                      {r.x + r.w, r.y, width - r.x - r.w, r.h}};
            for (const SDL_Rect& band : bands) {
                if (band.w <= 0 || band.h <= 0) continue;
                SDL_RenderSetClipRect(sdl, &band);
                draw();
            }
        }
        SDL_RenderSetClipRect(sdl, nullptr);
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
        const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
        if (tinted) {
            SDL_SetTextureColorMod(t.texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(t.texture, tint.a);
        }
        const bool copied = SDL_RenderCopy(sdl, t.texture, nullptr, &box) == 0;
        if (tinted) {
            SDL_SetTextureColorMod(t.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(t.texture, 255);
        }
        return copied;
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
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        bool ok = shot != nullptr;
        if (ok) {
            SDL_SetRenderTarget(sdl, frame);
            ok = SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
            SDL_SetRenderTarget(sdl, nullptr);
        }
        ok = ok && IMG_SavePNG(shot, path.c_str()) == 0;
        if (!ok) debuglog::warn("screenshot " + path + ": " + SDL_GetError());
        SDL_FreeSurface(shot);
        return ok;
    }

    Color pixel(int x, int y) {
        if (!drawn || x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
        Uint32 value = 0;
        const SDL_Rect at{x, height - 1 - y, 1, 1};
        SDL_SetRenderTarget(sdl, frame);
        SDL_RenderReadPixels(sdl, &at, SDL_PIXELFORMAT_ARGB8888, &value, sizeof value);
        SDL_SetRenderTarget(sdl, nullptr);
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

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool presentToWindow) {
    installFontMetrics();
    impl_ = std::make_unique<Impl>(renderer, presentToWindow);
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::render(Scene& scene) { impl_->render(scene); }

bool SdlRenderer::saveScreenshot(const std::string& path) { return impl_->saveScreenshot(path); }

Color SdlRenderer::pixel(int x, int y) const { return impl_->pixel(x, y); }

std::size_t SdlRenderer::rasterBytes() const { return impl_->rasters.bytes(); }

}  // namespace host
