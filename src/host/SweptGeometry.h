#pragma once

// Exact geometry of a circle moving through circles and boxes, for the swept
// bodies of Physics.cpp. Private to the host's physics.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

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

// World-space axis-aligned box.
struct Aabb {
    Vec2 low, high;

    bool overlaps(const Aabb& o) const {
        return low.x <= o.high.x && o.low.x <= high.x && low.y <= o.high.y && o.low.y <= high.y;
    }
};

Aabb boundsOf(const Obstacle& obstacle);

// Boxes filed under every cell of a uniform grid that they cover, so that the boxes that may hold a point are
// those of its cell. Storage is kept from one build to the next.
class BoxGrid {
public:
    static constexpr int kMaxCellsAcross = 64;

    // Files boxes 0..count-1 (`boundsOf(k)` gives box k) over `area`, in cells of about `cell` a side.
    template <class BoundsOf>
    void build(const Aabb& area, float cell, uint32_t count, BoundsOf&& boundsOf) {
        const Vec2 size = area.high - area.low;
        cell = std::max({cell, size.x / kMaxCellsAcross, size.y / kMaxCellsAcross, 1e-3f});
        origin_ = area.low;
        inverseCell_ = 1 / cell;
        columns_ = std::clamp(static_cast<int>(std::ceil(size.x * inverseCell_)), 1, kMaxCellsAcross);
        rows_ = std::clamp(static_cast<int>(std::ceil(size.y * inverseCell_)), 1, kMaxCellsAcross);
        start_.assign(static_cast<size_t>(columns_ * rows_) + 1, 0);
        for (uint32_t k = 0; k < count; ++k) forCells(boundsOf(k), [&](size_t c) { ++start_[c + 1]; });
        for (size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
        items_.resize(start_.back());
        next_.assign(start_.begin(), start_.end() - 1);
        for (uint32_t k = 0; k < count; ++k) forCells(boundsOf(k), [&](size_t c) { items_[next_[c]++] = k; });
    }

    // Storage for a grid of the most cells and `items` filings, made before any build needs it.
    void reserve(size_t items) {
        constexpr size_t kMostCells = static_cast<size_t>(kMaxCellsAcross) * kMaxCellsAcross + 1;
        start_.reserve(kMostCells);
        next_.reserve(kMostCells);
        items_.reserve(items);
    }

    // Each box that may hold `point`, once.
    template <class Visit>
    void visit(Vec2 point, Visit&& visit) const {
        if (start_.empty()) return;
        const size_t c = cellAt(point.y, origin_.y, rows_) * static_cast<size_t>(columns_) +
                         cellAt(point.x, origin_.x, columns_);
        for (uint32_t k = start_[c]; k < start_[c + 1]; ++k) visit(items_[k]);
    }

private:
    size_t cellAt(float at, float origin, int cells) const {
        return static_cast<size_t>(std::clamp(static_cast<int>(std::floor((at - origin) * inverseCell_)), 0, cells - 1));
    }
    template <class Each>
    void forCells(const Aabb& box, Each&& each) const {
        const size_t x0 = cellAt(box.low.x, origin_.x, columns_), x1 = cellAt(box.high.x, origin_.x, columns_);
        const size_t y0 = cellAt(box.low.y, origin_.y, rows_), y1 = cellAt(box.high.y, origin_.y, rows_);
        for (size_t y = y0; y <= y1; ++y)
            for (size_t x = x0; x <= x1; ++x) each(y * static_cast<size_t>(columns_) + x);
    }

    Vec2 origin_;
    float inverseCell_ = 1;
    int columns_ = 0, rows_ = 0;
    std::vector<uint32_t> start_, items_, next_;
};

}  // namespace host::swept
