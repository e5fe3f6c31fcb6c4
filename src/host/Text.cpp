/*
 * Measures text and breaks it into lines for a box. MeasuredText cuts its text once into pieces
 * that cannot be split and keeps their widths in ems, taken from the metrics current at that
 * moment. Wrapping, the unwrapped width and size fitting all run the same line breaker over those
 * stored pieces, so a new size or box needs no new measuring. Installing other metrics raises a
 * generation counter but leaves stored pieces as they were; the text must be measured again to
 * pick up the new widths.
 */
#include "host/Text.h"

#include <algorithm>

namespace host {

namespace {

// Scripts written without spaces, where a line may break between any two characters. Hangul is
// left out: Korean separates words with spaces.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

bool isClosingPunctuation(char32_t c) {
    // Small kana and the long-vowel mark are in here too, since a line may not start with them
    // either.
    static constexpr std::u32string_view closing =
        U",.!?:;)]}%、。，．：；？！）」』】〉》〕ー…ゃゅょっァィゥェォャュョッぁぃぅぇぉ";
    return closing.find(c) != std::u32string_view::npos;
}

bool isOpeningPunctuation(char32_t c) {
    static constexpr std::u32string_view opening = U"([{（「『【〈《〔";
    return opening.find(c) != std::u32string_view::npos;
}

// One CJK side is enough, so a line may also break between a Latin word and a CJK character.
// Punctuation then vetoes it: "字。" and "(字" each stay together.
bool mayBreakBetween(char32_t before, char32_t after) {
    return (breaksAnywhere(before) || breaksAnywhere(after)) && !isClosingPunctuation(after) &&
           !isOpeningPunctuation(before);
}

// Good enough to lay out with before a font is loaded: CJK and Hangul are square, Latin about half as wide.
class EstimatedMetrics : public TextMetrics {
public:
    // Example: "ab c" gives 0.55 + 0.55 + 0.3 + 0.55 = 1.95 ems, or about 2.05 in bold. Hangul
    // needs its own test because breaksAnywhere() leaves it out.
    float width(std::string_view utf8, bool bold) const override {
        float ems = 0;
        for (size_t pos = 0; pos < utf8.size();) {
            const char32_t c = nextCodePoint(utf8, pos);
            ems += c == U' ' ? 0.3f : (breaksAnywhere(c) || (c >= 0xAC00 && c <= 0xD7AF)) ? 1.0f : 0.55f;
        }
        return bold ? ems * 1.05f : ems;
    }
    float lineHeight() const override { return 1.2f; }
    float baseline() const override { return 0.95f; }
    InkExtent ink(std::string_view utf8, bool) const override {
        // Starts at zero reach, so an empty run or one of spaces alone reports no ink.
        InkExtent reach;
        for (size_t pos = 0; pos < utf8.size();) {
            const char32_t c = nextCodePoint(utf8, pos);
            if (c == U' ') continue;
            reach.top = std::max(reach.top, breaksAnywhere(c) ? 0.85f : 0.75f);
            reach.bottom = -0.2f;
        }
        return reach;
    }
};

const TextMetrics* g_metrics = nullptr;
int g_metricsGeneration = 0;

// Relative slack for rounding when widths go from ems to units and back: a box 100 wide accepts up
// to 100.01.
constexpr float kFitTolerance = 1e-4f;

}  // namespace

// Needs pos < s.size(). The lead byte gives the number of continuation bytes, and each of those
// adds six bits: E3 81 82 goes 0x3, 0xC1, 0x3042.
char32_t nextCodePoint(std::string_view s, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // A sequence cut off by the end of the text yields its lead byte and advances by one, so
    // callers' loops still end.
    if (extra && pos + extra >= s.size()) {
        ++pos;
        return lead;
    }
    char32_t c = extra ? lead & (0x3F >> extra) : lead;
    for (int i = 1; i <= extra; ++i) c = (c << 6) | (byte(pos + i) & 0x3F);
    pos += 1 + extra;
    return c;
}


const TextMetrics& textMetrics() {
    static const EstimatedMetrics estimate;
    return g_metrics ? *g_metrics : estimate;
}

void setTextMetrics(const TextMetrics* metrics) {
    g_metrics = metrics;
    // Counts every call, even one that installs the same pointer again.
    ++g_metricsGeneration;
}

int textMetricsGeneration() { return g_metricsGeneration; }

float TextLayout::width() const {
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return widest;
}

void MeasuredText::measure(std::string_view text, bool bold) {
    // Copied first, because `all` views the stored copy and the pieces hold byte offsets into it.
    text_.assign(text);
    bold_ = bold;
    pieces_.clear();
    const TextMetrics& metrics = textMetrics();
    lineHeight_ = metrics.lineHeight();
    const float spaceWidth = metrics.width(" ", bold_);
    const std::string_view all = text_;

    bool open = false, lineHasPiece = false, newLinePending = false;
    float spacesPending = 0;
    char32_t previous = 0;
    const auto close = [&](size_t end) {
        if (!open) return;
        Piece& p = pieces_.back();
        p.end = end;
        // The run is measured as a whole rather than summed by character, so the metrics see
        // neighbouring glyphs together.
        p.width = metrics.width(all.substr(p.begin, end - p.begin), bold_);
        open = false;
    };
    const auto openAt = [&](size_t begin) {
        // Spaces at the start of a line get no width, and as the piece begins after them, wrapped
        // lines leave them out as well.
        pieces_.push_back({begin, begin, 0, lineHasPiece ? spacesPending : 0, newLinePending});
        open = lineHasPiece = true;
        newLinePending = false;
        spacesPending = 0;
    };
    for (size_t pos = 0; pos < all.size();) {
        const size_t begin = pos;
        const char32_t c = nextCodePoint(all, pos);
        if (c == U'\n') {
            close(begin);
            // A line without pieces gets an empty one to keep its height: "a\n\nb" becomes a, an
            // empty piece and b, thus three lines.
            if (!lineHasPiece) pieces_.push_back({begin, begin, 0, 0, newLinePending});
            newLinePending = true;
            lineHasPiece = false;
            spacesPending = 0;
            previous = 0;
        } else if (c == U' ' || c == U'\t') {
            close(begin);
            spacesPending += spaceWidth;
            previous = 0;
        } else {
            if (open && mayBreakBetween(previous, c)) close(begin);
            if (!open) openAt(begin);
            previous = c;
        }
    }
    close(all.size());
    // Text ending in a newline has one more, empty line after it. Empty text has no pieces and so
    // no lines.
    if (newLinePending) pieces_.push_back({all.size(), all.size(), 0, 0, true});
}

namespace {

// Greedy line breaking over measured pieces: calls onLine(first, last, widthEms) for each line.
template <class Pieces, class OnLine>
void breakLines(const Pieces& pieces, float limitEms, OnLine&& onLine) {
    size_t first = 0;
    float width = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const auto& p = pieces[i];
        if (i == 0) {
            width = p.width;
            continue;
        }
        const float extended = width + p.spaceBefore + p.width;
        // The first piece of a line is taken without a width check, which is how an oversized
        // piece ends up alone on its line. The space before a piece counts only when the piece
        // joins the line.
        if (p.newLineBefore || (limitEms > 0 && extended > limitEms * (1 + kFitTolerance))) {
            onLine(first, i - 1, width);
            first = i;
            width = p.width;
        } else {
            width = extended;
        }
    }
    if (!pieces.empty()) onLine(first, pieces.size() - 1, width);
}

}  // namespace

TextLayout MeasuredText::wrap(float fontSize, float maxWidth) const {
    TextLayout layout;
    wrapInto(fontSize, maxWidth, layout);
    return layout;
}

void MeasuredText::wrapInto(float fontSize, float maxWidth, TextLayout& layout) const {
    layout.fontSize = fontSize;
    layout.lineHeight = lineHeight_ * fontSize;
    size_t count = 0;
    if (fontSize > 0) {
        breakLines(pieces_, maxWidth / fontSize, [&](size_t first, size_t last, float ems) {
            // Lines left from an earlier wrap are overwritten in place; the resize at the end
            // drops the surplus. A font size of 0 or less leaves no lines.
            if (count == layout.lines.size()) layout.lines.emplace_back();
            TextLayout::Line& line = layout.lines[count++];
            const size_t begin = pieces_[first].begin;
            line.text.assign(text_, begin, pieces_[last].end - begin);
            line.width = ems * fontSize;
        });
    }
    layout.lines.resize(count);
}

float MeasuredText::unwrappedWidth(float fontSize) const {
    float widest = 0;
    breakLines(pieces_, 0, [&](size_t, size_t, float ems) { widest = std::max(widest, ems); });
    return widest * fontSize;
}

float MeasuredText::fitFontSize(Vec2 box, float minSize, float maxSize) const {
    const auto fits = [&](float size) {
        if (size <= 0) return true;
        int lines = 0;
        float widest = 0;
        breakLines(pieces_, box.x / size, [&](size_t, size_t, float ems) {
            ++lines;
            widest = std::max(widest, ems);
        });
        // The width is checked even after wrapping, since a single piece may be wider than the
        // box.
        return widest * size <= box.x * (1 + kFitTolerance) &&
               static_cast<float>(lines) * lineHeight_ * size <= box.y * (1 + kFitTolerance);
    };
    float hi = maxSize, lo = std::min(minSize, maxSize);
    if (fits(hi)) return hi;
    if (!fits(lo)) return lo;
    // Halves the range, keeping `lo` at a size that fits and `hi` at one that does not, until they
    // are within 0.1% of each other. From 10 to 40 it tries 25 first, then 32.5 if that fits or
    // 17.5 if not. Returning `lo` means the result has itself been tested.
    for (int i = 0; i < 24 && hi - lo > hi * 1e-3f; ++i) {
        const float mid = (lo + hi) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

}  // namespace host
