/*
 * Builds a JSON text of the loaded scene by hand in one string stream. dumpScene writes the
 * clocks, then has the scene hand over its objects one by one, and writeObject appends an entry
 * for each. Strings go through the core JSON quoting and numbers through writeNumber. The core
 * JSON parser takes whole numbers only, so it refuses a dump that holds a fraction.
 */
#include "app/SceneDump.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

#include "core/Json.h"
#include "host/Camera.h"
#include "host/Host.h"
#include "host/Render.h"

namespace app {

namespace {

// Numbers in JSON must be finite; round to keep the file readable and stable.
void writeNumber(std::ostringstream& out, double v) {
    if (!std::isfinite(v)) v = 0;
    char buf[32];
    // Six significant digits: 1234.5678 becomes 1234.57. Magnitudes under 5e-7 become a plain 0,
    // which also keeps "-0" out of the text.
    std::snprintf(buf, sizeof buf, "%.6g", std::abs(v) < 5e-7 ? 0.0 : v);
    out << buf;
}

void writeNumbers(std::ostringstream& out, std::initializer_list<double> values) {
    out << '[';
    bool first = true;
    for (double v : values) {
        if (!first) out << ", ";
        first = false;
        writeNumber(out, v);
    }
    out << ']';
}

// The first match wins: sprite, then image, then text. With none of them the entry has no "color"
// key at all.
std::optional<host::Color> colorOf(const host::GameObject& o) {
    if (auto* s = o.get<host::SpriteRenderer>()) return s->color();
    if (auto* i = o.get<host::Image>()) return i->color();
    if (auto* t = o.get<host::Text>()) return t->color();
    return std::nullopt;
}

void writeObject(std::ostringstream& out, const host::GameObject& o) {
    const host::Vec3 p = o.position();
    const host::Vec2 screen = host::screenPointOf(o);
    const host::Vec3 s = o.lossyScale();
    out << "    {\"path\": ";
    out << sharkpack::json::quoted(o.path());
    out << ", \"name\": ";
    out << sharkpack::json::quoted(o.name());
    out << ", \"tag\": ";
    out << sharkpack::json::quoted(o.tag());
    out << ", \"layer\": " << o.layer() << ", \"active\": " << (o.activeInHierarchy() ? "true" : "false");
    out << ", \"position\": ";
    writeNumbers(out, {p.x, p.y});
    out << ", \"screen\": ";
    writeNumbers(out, {screen.x, screen.y});
    out << ", \"scale\": ";
    writeNumbers(out, {s.x, s.y});
    out << ", \"rotation\": ";
    writeNumber(out, o.rotation());
    if (auto* text = o.get<host::Text>()) {
        out << ", \"text\": ";
        out << sharkpack::json::quoted(text->text);
    }
    if (auto c = colorOf(o)) {
        out << ", \"color\": ";
        writeNumbers(out, {c->r, c->g, c->b, c->a});
    }
    out << '}';
}

}  // namespace

std::string dumpScene(const host::Host& host) {
    std::ostringstream out;
    const host::Time& t = host.time();
    out << "{\n  \"scene\": ";
    out << sharkpack::json::quoted(host.scene() ? host.scene()->name() : "");
    out << ",\n  \"gameTime\": ";
    writeNumber(out, t.time);
    out << ",\n  \"realTime\": ";
    writeNumber(out, t.unscaledTime);
    out << ",\n  \"timeScale\": ";
    writeNumber(out, t.timeScale);
    out << ",\n  \"objects\": [";
    // The lambda shares this flag by reference: each entry after the first puts the comma before
    // itself, so none trails.
    bool first = true;
    if (host.scene())
        host.scene()->forEachObject([&](host::GameObject& o) {
            out << (first ? "\n" : ",\n");
            first = false;
            writeObject(out, o);
        });
    // With no scene or no objects the array closes at once, as "[]".
    out << (first ? "]\n}\n" : "\n  ]\n}\n");
    return out.str();
}

}  // namespace app
