#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/Math.h"

namespace host {

// Reads one UTF-8 code point at `pos` and advances past it; malformed bytes read as themselves.
char32_t nextCodePoint(std::string_view s, size_t& pos);

// How far glyphs reach above the baseline (top) and below it (bottom, negative when they do).
struct InkExtent {
    float top = 0, bottom = 0;
};

// Font measurements that text layout is computed with, in ems (units of the font size), so a
// layout does not depend on the pixel size it is later drawn at.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Advance width of a run of text at font size 1.
    virtual float width(std::string_view utf8, bool bold) const = 0;
    // Distance between two lines' baselines at font size 1.
    virtual float lineHeight() const = 0;
    // Distance from the top of a line's box down to its baseline at font size 1.
    virtual float baseline() const = 0;
    // The vertical reach of a run's glyphs at font size 1: digits stand on the baseline below the
    // capitals' height, CJK characters dip under it, accents rise to the top of the line's box.
    virtual InkExtent ink(std::string_view utf8, bool bold) const = 0;
};

// The metrics layouts use: the ones installed, else a rough per-character estimate
// (the SDL font module installs the real font's; see sdl/Fonts.h).
const TextMetrics& textMetrics();
// Installs metrics (not owned, must outlive their use); null goes back to the estimate.
void setTextMetrics(const TextMetrics* metrics);
// Changes whenever other metrics are installed, so that cached layouts know to redo themselves.
int textMetricsGeneration();

// Lines of text as broken for a box, in the units the font size was given in.
struct TextLayout {
    struct Line {
        std::string text;
        float width = 0;
    };

    float fontSize = 0;
    float lineHeight = 0;
    std::vector<Line> lines;

    float height() const { return lineHeight * static_cast<float>(lines.size()); }
    float width() const;
};

// A text split into the pieces lines may break between, measured once. Lines break at spaces and
// newlines, and between CJK characters (which have no spaces), though not before closing or after
// opening punctuation. A piece wider than the box stays whole on a line of its own.
class MeasuredText {
public:
    MeasuredText() = default;
    MeasuredText(std::string_view text, bool bold) { measure(text, bold); }

    // Measures another text in place, keeping the storage: a counter that changes makes no allocation.
    void measure(std::string_view text, bool bold);

    const std::string& text() const { return text_; }
    bool bold() const { return bold_; }

    // Breaks into lines no wider than `maxWidth` (0 or less: only at newlines).
    TextLayout wrap(float fontSize, float maxWidth) const;
    // The same into `layout`, reusing its lines' storage.
    void wrapInto(float fontSize, float maxWidth, TextLayout& layout) const;
    // Width of the widest newline-separated line without wrapping.
    float unwrappedWidth(float fontSize) const;
    // The largest size in [minSize, maxSize] whose wrapped lines fit `box`; minSize when none does.
    float fitFontSize(Vec2 box, float minSize, float maxSize) const;

private:
    struct Piece {
        size_t begin = 0, end = 0;  // byte range in text_
        float width = 0;            // ems
        float spaceBefore = 0;      // ems of the spaces in front; dropped where a line breaks
        bool newLineBefore = false;
    };

    std::string text_;
    bool bold_ = false;
    std::vector<Piece> pieces_;
    float lineHeight_ = 0;  // ems
};

}  // namespace host
