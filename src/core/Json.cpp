/*
 * Reads JSON text into Values, and quotes strings for writing. parse() runs a Parser that moves
 * one cursor, pos_, through the text: parseValue chooses a branch by the next character, and
 * objects and arrays call it again one level deeper. Numbers are whole 64-bit integers; a fraction
 * or an exponent fails the whole parse. Parsed strings come out as well-formed UTF-8, whatever
 * bytes went in.
 */
#include "core/Json.h"

#include <charconv>
#include <cstdio>
#include <utility>

namespace sharkpack::json {

namespace {

// Splits the code point into groups of six bits behind a lead byte: U+20AC becomes E2 82 AC. It
// does not check for surrogates or values beyond U+10FFFF; parseEscape has to rule those out
// first.
void appendUtf8(std::string& out, uint32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// How many bytes at the start of `text` make one well-formed UTF-8 character, or, when they make none, how
// many to replace by one U+FFFD (the longest start of a character there, at least one byte).
struct Utf8Step {
    std::size_t length;
    bool valid;
};

// Needs at least one byte, as the lead is read without a check.
Utf8Step nextUtf8(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {1, true};
    std::size_t length = 0;
    // The second byte's range excludes overlong forms, surrogates and code points beyond U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // Stray continuation bytes (80 to BF) end here, as do C0, C1 and F5 to FF, which start no
        // character.
        return {1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        // For E2 82 41 this stops at i = 2 and returns length 2: the two bytes become one U+FFFD,
        // and the 41 is read next as "A".
        if (i >= text.size() || byte(i) < low || byte(i) > high) return {i, false};
        // The narrowed range holds for the second byte only; later ones take the full 80 to BF.
        low = 0x80;
        high = 0xBF;
    }
    return {length, true};
}

// Recursive descent over the text; every failure is a nullopt that unwinds to the caller.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<Value> document() {
        std::optional<Value> value = parseValue(0);
        skipSpace();
        // Anything but white space after the value fails the document, so "1 2" is refused.
        if (pos_ != text_.size()) return std::nullopt;
        return value;
    }

private:
    std::optional<Value> parseValue(std::size_t depth) {
        skipSpace();
        // The document's own value has depth 0 and each container adds one, so this check bounds
        // the recursion however deeply the input nests.
        if (pos_ == text_.size() || depth > kMaxDepth) return std::nullopt;
        switch (text_[pos_]) {
            case '{': return wrap(parseObject(depth));
            case '[': return wrap(parseArray(depth));
            case '"': return wrap(parseString());
            case 't': return literal("true", Value{true});
            case 'f': return literal("false", Value{false});
            case 'n': return literal("null", Value{nullptr});
            default: return wrap(parseInteger());
        }
    }

    template <class T>
    static std::optional<Value> wrap(std::optional<T> parsed) {
        if (!parsed) return std::nullopt;
        return Value{std::move(*parsed)};
    }

    std::optional<Value> literal(std::string_view word, Value value) {
        // Only the word itself is compared: "truex" passes here and fails in the caller, which
        // finds an "x" where a comma, a bracket or the end must be.
        if (text_.substr(pos_, word.size()) != word) return std::nullopt;
        pos_ += word.size();
        return value;
    }

    std::optional<Object> parseObject(std::size_t depth) {
        ++pos_;
        Object object;
        // The empty object is settled before the loop, which demands a key on each turn; so a
        // comma before the closing brace is refused.
        if (consume('}')) return object;
        do {
            skipSpace();
            if (pos_ == text_.size() || text_[pos_] != '"') return std::nullopt;
            std::optional<std::string> key = parseString();
            if (!key || !consume(':')) return std::nullopt;
            std::optional<Value> value = parseValue(depth + 1);
            if (!value) return std::nullopt;
            // Duplicate keys are all kept, in the order read; member() then finds the first.
            object.push_back({std::move(*key), std::move(*value)});
        } while (consume(','));
        if (!consume('}')) return std::nullopt;
        return object;
    }

    std::optional<Array> parseArray(std::size_t depth) {
        ++pos_;
        Array array;
        if (consume(']')) return array;
        do {
            // After a trailing comma, as in "[1,]", this meets the bracket, which parseInteger
            // refuses for want of digits.
            std::optional<Value> value = parseValue(depth + 1);
            if (!value) return std::nullopt;
            array.push_back(std::move(*value));
        } while (consume(','));
        if (!consume(']')) return std::nullopt;
        return array;
    }

    // Called with pos_ on the opening quote; returns with pos_ just past the closing one. Text
    // that ends before that is a failure.
    std::optional<std::string> parseString() {
        ++pos_;
        std::string out;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') return out;
            // Raw control characters, a line break among them, must be written as escapes inside a
            // string.
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c != '\\') {
                appendCharacter(out);
            } else if (!parseEscape(out)) {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // The character whose first byte was just read; invalid UTF-8 becomes U+FFFD, so that what is read can
    // always be written back as JSON.
    void appendCharacter(std::string& out) {
        // The caller has already stepped past the first byte, hence the - 1 here and in the final
        // advance.
        const Utf8Step step = nextUtf8(text_.substr(pos_ - 1));
        if (step.valid)
            out += text_.substr(pos_ - 1, step.length);
        else
            out += kReplacementCharacter;
        pos_ += step.length - 1;
    }

    bool parseEscape(std::string& out) {
        if (pos_ == text_.size()) return false;
        const char c = text_[pos_++];
        // The two strings pair up by position: "n" is at index 5, and so is the line feed it
        // stands for.
        constexpr std::string_view simple = "\"\\/bfnrt";
        constexpr std::string_view meaning = "\"\\/\b\f\n\r\t";
        if (const auto at = simple.find(c); at != std::string_view::npos) {
            out += meaning[at];
            return true;
        }
        if (c != 'u') return false;
        std::optional<uint32_t> unit = hex4();
        // A low surrogate with no high one before it is refused; a high one must be followed at
        // once by an escaped low one.
        if (!unit || (*unit >= 0xDC00 && *unit < 0xE000)) return false;
        if (*unit >= 0xD800 && *unit < 0xDC00) {
            if (text_.substr(pos_, 2) != "\\u") return false;
            pos_ += 2;
            const std::optional<uint32_t> low = hex4();
            if (!low || *low < 0xDC00 || *low >= 0xE000) return false;
            unit = 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00);
        }
        appendUtf8(out, *unit);
        return true;
    }

    std::optional<uint32_t> hex4() {
        uint32_t unit = 0;
        const char* begin = text_.data() + pos_;
        if (text_.size() - pos_ < 4) return std::nullopt;
        const auto [end, error] = std::from_chars(begin, begin + 4, unit, 16);
        // from_chars stops at the first character that is not a hex digit, so "12g4" ends early
        // and is refused.
        if (error != std::errc{} || end != begin + 4) return std::nullopt;
        pos_ += 4;
        return unit;
    }

    std::optional<int64_t> parseInteger() {
        const std::size_t start = pos_;
        if (text_[pos_] == '-') ++pos_;
        const std::size_t digits = pos_;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
        const std::size_t count = pos_ - digits;
        // Refuses a lone minus and leading zeros: "0" and "-0" pass, "007" does not.
        if (count == 0 || (count > 1 && text_[digits] == '0')) return std::nullopt;
        if (pos_ < text_.size() && (text_[pos_] == '.' || text_[pos_] == 'e' || text_[pos_] == 'E')) {
            return std::nullopt;
        }
        int64_t value = 0;
        // Starts at the sign, so the lowest int64 fits too. A number out of range is a failure,
        // not clamped.
        const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + pos_, value);
        if (error != std::errc{} || end != text_.data() + pos_) return std::nullopt;
        return value;
    }

    // On a mismatch the character stays unread, so a caller can try a comma first and then the
    // closing bracket.
    bool consume(char c) {
        skipSpace();
        if (pos_ == text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    void skipSpace() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' ||
                                       text_[pos_] == '\r')) {
            ++pos_;
        }
    }

    // A view, not a copy: the text has to outlive the parser.
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // The cast matters where char is signed: bytes from 0x80 up would be negative and
                // pass for control characters. They are copied unchanged, so the result is valid
                // UTF-8 only if the input was.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                    out += escape;
                } else {
                    out += c;
                }
        }
    }
    return out + '"';
}

std::optional<Value> parse(std::string_view text) { return Parser(text).document(); }

// Searches from the front and returns null when the key is absent. The pointer leads into
// `object`, so it lasts no longer than that object does.
const Value* member(const Object& object, std::string_view key) {
    for (const auto& [name, value] : object) {
        if (name == key) return &value;
    }
    return nullptr;
}

}  // namespace sharkpack::json
