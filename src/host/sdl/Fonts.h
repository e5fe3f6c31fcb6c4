#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL_ttf.h>

#include "host/Text.h"
#include "host/sdl/MappedFile.h"

namespace host {

// The UI font file: $SHARKPACK_FONT when set, else the first .ttf/.ttc under assets/fonts/, else the
// system's WenQuanYi Micro Hei (it covers Latin, Cyrillic, CJK and Hangul, every language of the game).
// Throws std::runtime_error when there is none.
std::string findFontPath();

// The UI font, mapped once and opened at whatever pixel sizes are drawn; also the metrics that texts are
// laid out with, so that layout and drawing agree.
class Fonts : public TextMetrics {
public:
    // Opened on first use; throws std::runtime_error when no font can be found or opened.
    static Fonts& shared();

    ~Fonts() override;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The font at a pixel size (its em), kept open for reuse; the least recently used go past a limit. With an
    // outline, it draws only the glyphs' rims, that many pixels thick on each side.
    TTF_Font* font(int pixelSize, bool bold, int outline = 0) const;

    float width(std::string_view utf8, bool bold) const override;
    float lineHeight() const override { return lineHeight_; }
    float baseline() const override { return baseline_; }
    InkExtent ink(std::string_view utf8, bool bold) const override;

private:
    explicit Fonts(const std::string& path);
    TTF_Font* open(int pixelSize, bool bold, int outline) const;

    struct Open {
        TTF_Font* font;
        unsigned long lastUse;
    };

    std::string path_;
    MappedFile data_;
    mutable std::map<std::tuple<int, bool, int>, Open> open_;
    mutable unsigned long uses_ = 0;
    float lineHeight_ = 1.2f;
    float baseline_ = 0.95f;
    mutable std::unordered_map<char32_t, InkExtent> glyphInk_[2];  // ems, by boldness
    mutable std::unordered_map<std::string, float> widths_[2];  // ems, by boldness
};

// Lays texts out with the real font from now on (windowed and headless runs alike, so that layouts do not
// depend on whether anything is drawn). Throws like Fonts::shared().
void installFontMetrics();

}  // namespace host
