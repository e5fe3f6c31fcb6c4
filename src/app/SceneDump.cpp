#include "app/SceneDump.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

#include "host/Camera.h"
#include "host/Host.h"
#include "host/Render.h"

namespace app {

namespace {

void writeString(std::ostringstream& out, const std::string& s) {
    out << '"';
    for (unsigned char c : s) {
        switch (c) {
        case '"': out << "\\\""; break;
        case '\\': out << "\\\\"; break;
        case '\n': out << "\\n"; break;
        case '\r': out << "\\r"; break;
        case '\t': out << "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out << buf;
            } else {
                out << c;
            }
        }
    }
    out << '"';
}

// Numbers in JSON must be finite; round to keep the file readable and stable.
void writeNumber(std::ostringstream& out, double v) {
    if (!std::isfinite(v)) v = 0;
    char buf[32];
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
    writeString(out, o.path());
    out << ", \"name\": ";
    writeString(out, o.name());
    out << ", \"tag\": ";
    writeString(out, o.tag());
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
        writeString(out, text->text);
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
    writeString(out, host.scene() ? host.scene()->name() : "");
    out << ",\n  \"gameTime\": ";
    writeNumber(out, t.time);
    out << ",\n  \"realTime\": ";
    writeNumber(out, t.unscaledTime);
    out << ",\n  \"timeScale\": ";
    writeNumber(out, t.timeScale);
    out << ",\n  \"objects\": [";
    bool first = true;
    if (host.scene())
        host.scene()->forEachObject([&](host::GameObject& o) {
            out << (first ? "\n" : ",\n");
            first = false;
            writeObject(out, o);
        });
    out << (first ? "]\n}\n" : "\n  ]\n}\n");
    return out.str();
}

}  // namespace app
