#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sharkpack::json {

// `text` as a JSON string: quoted, with '"', '\\' and every control character escaped, so that it always stays
// on one line. Other bytes pass unchanged (the game's texts are UTF-8).
std::string quoted(std::string_view text);

struct Value;
struct Member;
using Array = std::vector<Value>;
// Members in the order of the text, so a reader can check the order as well as the keys. (A struct of its
// own rather than a pair, which would need Value complete before Value can be defined.)
using Object = std::vector<Member>;

struct Value {
    std::variant<std::nullptr_t, bool, int64_t, std::string, Array, Object> data;
};

struct Member {
    std::string name;
    Value value;
};

// Nesting deeper than this is refused, which bounds the reader's recursion on a damaged file.
inline constexpr std::size_t kMaxDepth = 16;

// The one JSON value that makes up `text` (with spaces around it), or nullopt when `text` is anything else.
// Numbers must be integers that fit 64 bits: the game's files hold no others. Strings come back as UTF-8, each
// invalid sequence in the text replaced by U+FFFD.
std::optional<Value> parse(std::string_view text);

// The value of the first member named `key`, or null.
const Value* member(const Object& object, std::string_view key);

// The value as T (one of the variant's types), or null when it holds something else.
template <class T>
const T* as(const Value* value) {
    return value ? std::get_if<T>(&value->data) : nullptr;
}

}  // namespace sharkpack::json
