#pragma once

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include "support/player.h"

namespace glm {

inline void PrintTo(vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace glm

namespace engine {

inline void PrintTo(Pixel p, std::ostream* out) {
    *out << formatted("rgba(%d, %d, %d, %d)", p.r, p.g, p.b, p.a);
}

}  // namespace engine

namespace cindrovale {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// A point within `tolerance` of (x, y).
MATCHER_P3(IsNear, x, y, tolerance, "") {
    return glm::distance(Vec2{arg}, Vec2{x, y}) <= static_cast<float>(tolerance);
}

inline auto IsAt(float x, float y) {
    return IsNear(x, y, 0.01f);
}
inline auto IsAt(Vec2 point) {
    return IsAt(point.x, point.y);
}

/// A time that is right to within the few frames that a tap itself takes.
inline auto IsAbout(float seconds) {
    return testing::FloatNear(seconds, 3.5f * Player::frameSeconds);
}

/// The pixel at a point counted from the lower left, as everywhere in the game.
inline Pixel pixelAt(const Image& image, Vec2 point) {
    return image.at(static_cast<int>(point.x), image.size.y - 1 - static_cast<int>(point.y));
}

/// How far apart two colours are in the channel in which they differ most.
inline int difference(Pixel a, Pixel b) {
    return std::max(
        {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

MATCHER_P2(LooksLike, colour, tolerance, "") {
    return difference(arg, colour) <= tolerance;
}

}  // namespace cindrovale
