#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <optional>

namespace engine {

/// A point or a size. The origin is at the bottom left and y runs up.
using Vec2 = glm::vec2;
using PixelSize = glm::ivec2;
using Transform = glm::mat3;

/// A scale factor, given as one number or as one for each axis.
struct Scale : Vec2 {
    constexpr Scale(float both) : Vec2(both, both) {}
    constexpr Scale(float across, float up) : Vec2(across, up) {}
    constexpr Scale(Vec2 perAxis) : Vec2(perAxis) {}
};

/// An upright box. Its edges count as inside.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    bool hasArea() const { return min.x < max.x && min.y < max.y; }
    bool contains(Vec2 point) const;
    bool intersects(const Rect& other) const;
    /// What the two have in common; it has no area if they are apart.
    Rect overlap(const Rect& other) const;
};

/// Scales, turns clockwise, then moves. `skew` turns the x axis further than the y axis.
Transform makeTransform(Vec2 position, Vec2 scale = {1, 1}, float degrees = 0, float skew = 0);

Vec2 transformed(const Transform& transform, Vec2 point);

/// The upright box around the transformed one.
Rect transformed(const Transform& transform, const Rect& box);

/// The point that `transform` takes to `point`; none if the transform flattens everything.
std::optional<Vec2> untransformed(const Transform& transform, Vec2 point);

}  // namespace engine
