/*
 * Finds the UI font, keeps its file in memory and serves both drawing, with fonts opened per size,
 * and layout, with measurements in ems taken at one large size. Multiplying ems by a pixel size
 * gives pixels, so one measurement serves every size. The const methods fill caches and may close
 * fonts, without locking, so they are not for use from several threads at once.
 */
#include "host/sdl/Fonts.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "host/Assets.h"
#include "host/FontCoverage.h"

namespace host {

namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// Widths are measured at this size and scaled: big enough that hinting hardly rounds them.
constexpr int kMeasureSize = 100;
// Open sizes kept (text that scales in an animation passes through many).
constexpr size_t kMaxOpenFonts = 24;
// Measured pieces kept before the width cache starts over (counters make new ones all the time).
constexpr size_t kMaxCachedWidths = 20000;

bool isFontFile(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char may hold.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".ttf" || ext == ".ttc";
}

std::string bundledFont() {
    std::error_code error;
    std::vector<std::filesystem::path> found;
    // With the error code, a missing folder yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(assetPath("fonts"), error))
        if (entry.is_regular_file() && isFontFile(entry.path())) found.push_back(entry.path());
    if (found.empty()) return {};
    // Directory order is unspecified; taking the smallest path picks the same font on each run.
    return std::min_element(found.begin(), found.end())->string();
}

}  // namespace

std::string findFontPath() {
    // A variable set to nothing counts as unset. The path is not checked here, so a wrong one does
    // not fall back to the other fonts.
    if (const char* env = std::getenv("SHARKPACK_FONT"); env && *env) return env;
    if (std::string bundled = bundledFont(); !bundled.empty()) return bundled;
    if (std::filesystem::exists(kSystemFont)) return kSystemFont;
    throw std::runtime_error("no font found: install the Debian package fonts-wqy-microhei or set "
                             "SHARKPACK_FONT=/path/to/font.ttf");
}

Fonts& Fonts::shared() {
    // Built by the first call; if the constructor throws, the next call tries again. make_unique
    // could not reach the private constructor.
    static std::unique_ptr<Fonts> fonts(new Fonts(findFontPath()));
    return *fonts;
}

Fonts::Fonts(const std::string& path) : path_(path), data_(path) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    TTF_Font* measure = font(kMeasureSize, false);
    lineHeight_ = static_cast<float>(TTF_FontLineSkip(measure)) / kMeasureSize;
    // A line is drawn with the font's height centred in its box, the baseline an ascent below the height's top.
    const float slack = static_cast<float>(TTF_FontLineSkip(measure) - TTF_FontHeight(measure)) / 2;
    // With a line skip of 120, a height of 116 and an ascent of 90, the slack is 2 and the
    // baseline 0.92 em.
    baseline_ = (slack + static_cast<float>(TTF_FontAscent(measure))) / kMeasureSize;
}

Fonts::~Fonts() {
    // Fonts must be closed before TTF_Quit and while data_, which they read from, still exists;
    // members go only after this body.
    for (auto& [key, entry] : open_) TTF_CloseFont(entry.font);
    TTF_Quit();
}

TTF_Font* Fonts::open(int pixelSize, bool bold, int outline) const {
    SDL_RWops* rw = SDL_RWFromConstMem(data_.data(), static_cast<int>(data_.size()));
    // The 1 hands the stream to SDL_ttf, which closes it with the font. The font keeps reading
    // from data_, which is not copied.
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!font) throw std::runtime_error("cannot open the font " + path_ + ": " + TTF_GetError());
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    return font;
}

// The pointer stays owned here, and a later call with another key may close it to make room, so
// fetch it again rather than storing it. Sizes below 1 open as 1 and negative outlines as 0.
TTF_Font* Fonts::font(int pixelSize, bool bold, int outline) const {
    const auto key = std::make_tuple(std::max(pixelSize, 1), bold, std::max(outline, 0));
    if (auto it = open_.find(key); it != open_.end()) {
        // A running count serves as the clock: the entry with the lowest number was used longest
        // ago.
        it->second.lastUse = ++uses_;
        return it->second.font;
    }
    if (open_.size() >= kMaxOpenFonts) {
        const auto lessUsed = [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; };
        const auto oldest = std::min_element(open_.begin(), open_.end(), lessUsed);
        TTF_CloseFont(oldest->second.font);
        open_.erase(oldest);
    }
    TTF_Font* font = open(std::get<0>(key), bold, std::get<2>(key));
    open_[key] = {font, ++uses_};
    return font;
}

float Fonts::width(std::string_view utf8, bool bold) const {
    auto& cache = widths_[bold ? 1 : 0];
    // The copy also supplies the terminating null that SDL_ttf needs and a string_view may lack.
    std::string key(utf8);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (cache.size() >= kMaxCachedWidths) cache.clear();
    int w = 0, h = 0;
    TTF_SizeUTF8(font(kMeasureSize, bold), key.c_str(), &w, &h);
    // A text 250 pixels wide at size 100 is 2.5 ems, so 50 pixels at size 20.
    const float ems = static_cast<float>(w) / kMeasureSize;
    cache.emplace(std::move(key), ems);
    return ems;
}

InkExtent Fonts::ink(std::string_view utf8, bool bold) const {
    auto& cache = glyphInk_[bold ? 1 : 0];
    InkExtent reach;
    // No step in the loop header: nextCodePoint moves pos on.
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t c = nextCodePoint(utf8, pos);
        auto it = cache.find(c);
        if (it == cache.end()) {
            int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
            InkExtent glyph;
            // A glyph without height, such as a space, or without metrics is cached with the
            // default extent, so it is not looked up again.
            if (TTF_GlyphMetrics32(font(kMeasureSize, bold), c, &minX, &maxX, &minY, &maxY, &advance) == 0 &&
                maxY > minY)
                glyph = {static_cast<float>(maxY) / kMeasureSize, static_cast<float>(minY) / kMeasureSize};
            it = cache.emplace(c, glyph).first;
        }
        reach.top = std::max(reach.top, it->second.top);
        // Heights count upwards from the baseline, so parts below it are negative and the lowest
        // is the minimum: a minY of -20 gives -0.2 em.
        reach.bottom = std::min(reach.bottom, it->second.bottom);
    }
    return reach;
}

void installFontMetrics() {
    Fonts& fonts = Fonts::shared();
    // Repeated calls leave metrics that are already installed alone.
    if (&textMetrics() != &fonts) setTextMetrics(&fonts);
}

}  // namespace host

namespace host {

std::vector<char32_t> glyphsMissingFromUiFont(std::string_view utf8) {
    TTF_Font* font = Fonts::shared().font(32, false);
    std::vector<char32_t> missing;
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t c = nextCodePoint(utf8, pos);
        // Control characters, such as line breaks, are not reported. A missing character is listed
        // once for each time it occurs, in text order.
        if (c >= 0x20 && !TTF_GlyphIsProvided32(font, c)) missing.push_back(c);
    }
    return missing;
}

}  // namespace host
