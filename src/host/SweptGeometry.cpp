#include "host/SweptGeometry.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace host::swept {

namespace {

// Sine of a ten-thousandth of a degree, with a little room for the rounding of a turn given in degrees.
constexpr float kSnapTolerance = 2e-6f;

// Length that is exact whenever the vector lies on an axis.
float exactLength(Vec2 v) {
    if (v.x == 0) return std::abs(v.y);
    if (v.y == 0) return std::abs(v.x);
    return v.length();
}

Vec2 unit(Vec2 v, Vec2 fallback) {
    const float length = exactLength(v);
    return length > 0 ? v / length : fallback;
}

// When a point at `offset` from a circle's centre, moving by `move`, first comes within `reach` of it; only for
// a point still outside and closing in.
std::optional<float> approachTime(Vec2 offset, Vec2 move, float reach) {
    const float closing = dot(offset, move);
    const float outside = dot(offset, offset) - reach * reach;
    if (outside <= 0 || closing >= 0) return std::nullopt;
    const float discriminant = closing * closing - dot(move, move) * outside;
    if (discriminant < 0) return std::nullopt;
    const float t = (-closing - std::sqrt(discriminant)) / dot(move, move);
    if (t > 1) return std::nullopt;
    return t;
}

// A circle already touching an obstacle hits it at once when it moves further in.
std::optional<Hit> pressing(const Separation& contact, Vec2 move) {
    if (dot(move, contact.normal) >= 0) return std::nullopt;
    return Hit{0, contact.normal, contact.point};
}

Separation separateCircle(const Obstacle& o, Vec2 centre, float radius) {
    const Vec2 offset = centre - o.centre;
    const Vec2 normal = unit(offset, {0, 1});
    return {exactLength(offset) - o.radius - radius, normal, o.centre + normal * o.radius};
}

Separation separateBox(const Obstacle& o, Vec2 centre, float radius) {
    const Vec2 p = o.frame.toLocal(centre);
    const Vec2 nearest{std::clamp(p.x, o.min.x, o.max.x), std::clamp(p.y, o.min.y, o.max.y)};
    const Vec2 outside = p - nearest;
    if (outside != Vec2{}) {
        const float distance = exactLength(outside);
        return {distance - radius, o.frame.toWorldDirection(outside / distance), o.frame.toWorld(nearest)};
    }
    // The centre is inside: the way out is through the nearest face.
    struct Face {
        float depth;
        Vec2 normal, point;
    };
    const Face faces[] = {
        {p.x - o.min.x, {-1, 0}, {o.min.x, p.y}},
        {o.max.x - p.x, {1, 0}, {o.max.x, p.y}},
        {p.y - o.min.y, {0, -1}, {p.x, o.min.y}},
        {o.max.y - p.y, {0, 1}, {p.x, o.max.y}},
    };
    const Face& exit = *std::min_element(std::begin(faces), std::end(faces),
                                         [](const Face& a, const Face& b) { return a.depth < b.depth; });
    return {-exit.depth - radius, o.frame.toWorldDirection(exit.normal), o.frame.toWorld(exit.point)};
}

std::optional<Hit> sweepCircle(const Obstacle& o, Vec2 centre, float radius, Vec2 move) {
    const auto t = approachTime(centre - o.centre, move, o.radius + radius);
    if (!t) return std::nullopt;
    const Vec2 normal = unit(centre + move * *t - o.centre, {0, 1});
    return Hit{*t, normal, o.centre + normal * o.radius};
}

// In the box's frame the circle's centre meets the box grown by the radius: straight faces, then quarter
// circles around the corners. Entering through a face's strip is a face hit; otherwise only that corner's
// circle can be hit. `start` is where the circle stands, clear of the box.
std::optional<Hit> sweepBox(const Obstacle& o, Vec2 centre, float radius, Vec2 move, const Separation& start) {
    const Vec2 p = o.frame.toLocal(centre);
    const Vec2 d = o.frame.toLocalDirection(move);
    const float from[2] = {p.x, p.y}, step[2] = {d.x, d.y};
    const float low[2] = {o.min.x - radius, o.min.y - radius}, high[2] = {o.max.x + radius, o.max.y + radius};
    float enter = 0, leave = 1;
    int enterAxis = -1;  // none: the centre starts inside the grown box, next to a corner
    for (int k = 0; k < 2; ++k) {
        if (step[k] == 0) {
            if (from[k] < low[k] || from[k] > high[k]) return std::nullopt;
            continue;
        }
        float t0 = (low[k] - from[k]) / step[k], t1 = (high[k] - from[k]) / step[k];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            enterAxis = k;
        }
        leave = std::min(leave, t1);
    }
    if (enter > leave) return std::nullopt;

    const Vec2 at = p + d * enter;
    const bool besideBox = at.y >= o.min.y && at.y <= o.max.y;
    const bool aboveOrBelow = at.x >= o.min.x && at.x <= o.max.x;
    if (enterAxis < 0 && (besideBox || aboveOrBelow)) {
        // Clear of the box by less than the grown box's rounding: it stands on that face.
        return pressing(start, move);
    }
    if (enterAxis == 0 && besideBox) {
        const bool fromLeft = d.x > 0;
        return Hit{enter, o.frame.toWorldDirection({fromLeft ? -1.0f : 1.0f, 0}),
                   o.frame.toWorld({fromLeft ? o.min.x : o.max.x, at.y})};
    }
    if (enterAxis == 1 && aboveOrBelow) {
        const bool fromBelow = d.y > 0;
        return Hit{enter, o.frame.toWorldDirection({0, fromBelow ? -1.0f : 1.0f}),
                   o.frame.toWorld({at.x, fromBelow ? o.min.y : o.max.y})};
    }
    const Vec2 corner{at.x < o.min.x ? o.min.x : o.max.x, at.y < o.min.y ? o.min.y : o.max.y};
    const auto t = approachTime(p - corner, d, radius);
    if (!t) return std::nullopt;
    const Vec2 normal = unit(p + d * *t - corner, {0, 1});
    return Hit{*t, o.frame.toWorldDirection(normal), o.frame.toWorld(corner)};
}

}  // namespace

Frame Frame::snapped(Vec2 origin, float cos, float sin) {
    if (std::abs(sin) <= kSnapTolerance) return {origin, cos > 0 ? 1.0f : -1.0f, 0};
    if (std::abs(cos) <= kSnapTolerance) return {origin, 0, sin > 0 ? 1.0f : -1.0f};
    return {origin, cos, sin};
}

Vec2 Frame::toLocal(Vec2 world) const { return toLocalDirection(world - origin); }

Vec2 Frame::toLocalDirection(Vec2 world) const { return {cos * world.x + sin * world.y, cos * world.y - sin * world.x}; }

Vec2 Frame::toWorld(Vec2 local) const { return origin + toWorldDirection(local); }

Vec2 Frame::toWorldDirection(Vec2 local) const { return {cos * local.x - sin * local.y, sin * local.x + cos * local.y}; }

Separation separation(const Obstacle& obstacle, Vec2 centre, float radius) {
    return obstacle.shape == Obstacle::Shape::Circle ? separateCircle(obstacle, centre, radius)
                                                     : separateBox(obstacle, centre, radius);
}

std::optional<Hit> sweep(const Obstacle& obstacle, Vec2 centre, float radius, Vec2 move) {
    const Separation start = separation(obstacle, centre, radius);
    if (start.gap <= 0) return pressing(start, move);
    return obstacle.shape == Obstacle::Shape::Circle ? sweepCircle(obstacle, centre, radius, move)
                                                     : sweepBox(obstacle, centre, radius, move, start);
}

Aabb boundsOf(const Obstacle& o) {
    if (o.shape == Obstacle::Shape::Circle) return {o.centre - Vec2{o.radius, o.radius}, o.centre + Vec2{o.radius, o.radius}};
    const Vec2 half = (o.max - o.min) * 0.5f;
    const Vec2 centre = o.frame.toWorld((o.min + o.max) * 0.5f);
    const float c = std::abs(o.frame.cos), s = std::abs(o.frame.sin);
    const Vec2 extent{c * half.x + s * half.y, s * half.x + c * half.y};
    return {centre - extent, centre + extent};
}

Vec2 reflect(Vec2 v, Vec2 n) {
    if (n.y == 0) return {-v.x, v.y};
    if (n.x == 0) return {v.x, -v.y};
    // In double, with the normal made unit again, the speed changes by the final rounding alone.
    const double length = std::hypot(double{n.x}, double{n.y});
    const double nx = n.x / length, ny = n.y / length;
    const double twice = 2 * (v.x * nx + v.y * ny);
    return {static_cast<float>(v.x - twice * nx), static_cast<float>(v.y - twice * ny)};
}

}  // namespace host::swept
