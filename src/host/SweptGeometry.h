#pragma once

// Exact geometry of a circle moving through circles and boxes, for the swept
// bodies of Physics.cpp. Private to the host's physics.

#include <optional>

#include "host/Math.h"

namespace host::swept {

// A box's own axes in the world. Turns within a hair of a quarter turn snap
// to exact axes, so that the faces of upright boxes have exact normals.
struct Frame {
    Vec2 origin;
    float cos = 1, sin = 0;

    static Frame snapped(Vec2 origin, float cos, float sin);
    Vec2 toLocal(Vec2 world) const;
    Vec2 toLocalDirection(Vec2 world) const;
    Vec2 toWorld(Vec2 local) const;
    Vec2 toWorldDirection(Vec2 local) const;
};

// What a swept circle can meet: a circle, or a box given by its corners in its frame.
struct Obstacle {
    enum class Shape { Circle, Box };
    Shape shape = Shape::Circle;
    Vec2 centre;  // circle
    float radius = 0;  // circle
    Frame frame;  // box
    Vec2 min, max;  // box
};

// Normals point from the obstacle toward the circle; points lie on the obstacle.
struct Hit {
    float t = 0;  // fraction of the move done when the circle touches
    Vec2 normal;
    Vec2 point;
};

struct Separation {
    float gap = 0;  // between the surfaces; negative while they overlap
    Vec2 normal;
    Vec2 point;
};

Separation separation(const Obstacle& obstacle, Vec2 centre, float radius);

// First touch of a circle moving by `move` toward the obstacle. One that already
// touches or overlaps hits at once if it moves further in, and not at all otherwise.
std::optional<Hit> sweep(const Obstacle& obstacle, Vec2 centre, float radius, Vec2 move);

// `v` mirrored off a surface with unit normal `n`; an axis normal negates one component and nothing else.
Vec2 reflect(Vec2 v, Vec2 n);

inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace host::swept
