/*
 * Provides box tests and the 2D transforms that place points and boxes. Points are given a third
 * coordinate of 1, so that one matrix can scale, turn and move them.
 */
#include "engine/core/geometry.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace engine {

bool Rect::contains(Vec2 point) const {
    // Treats the point as a box without size, so the edge rule is the same for both tests.
    return intersects({point, point});
}

bool Rect::intersects(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y;
}

Rect Rect::overlap(const Rect& other) const {
    // For boxes that are apart, min ends up beyond max: spans 0 to 1 and 3 to 4 give 3 to 1.
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

Transform makeTransform(Vec2 position, Vec2 scale, float degrees, float skew) {
    const float across = glm::radians(degrees + skew);
    const float up = glm::radians(degrees);
    // The columns are the images of the two axes. At 90 degrees without skew, (1, 0) goes to (0,
    // -1), which is clockwise with y up.
    return {glm::vec3{std::cos(across), -std::sin(across), 0} * scale.x,
            glm::vec3{std::sin(up), std::cos(up), 0} * scale.y, glm::vec3{position, 1}};
}

Vec2 transformed(const Transform& transform, Vec2 point) {
    return Vec2{transform * glm::vec3{point, 1}};
}

Rect transformed(const Transform& transform, const Rect& box) {
    const Vec2 first = transformed(transform, box.min);
    Rect around{first, first};
    // After a turn any corner may be the outermost, so all four are measured.
    for (const Vec2 corner : {box.max, Vec2{box.min.x, box.max.y}, Vec2{box.max.x, box.min.y}}) {
        const Vec2 point = transformed(transform, corner);
        around = {glm::min(around.min, point), glm::max(around.max, point)};
    }
    return around;
}

std::optional<Vec2> untransformed(const Transform& transform, Vec2 point) {
    // A scale of 0 on either axis makes the determinant 0, and there is no inverse to use.
    if (std::abs(glm::determinant(transform)) < 1e-12f) return std::nullopt;
    return transformed(glm::inverse(transform), point);
}

}  // namespace engine
