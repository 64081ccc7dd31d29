#pragma once

#include <glm/vec4.hpp>

#include <optional>

#include "engine/core/geometry.h"

namespace engine {

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
using Colour = glm::vec4;

/// A rectangle of a texture, and where it is drawn.
struct Quad {
    Transform transform;
    Rect box;
    Colour tint{1, 1, 1, 1};
    /// In pixels from the texture's lower left; all of it if not given.
    std::optional<Rect> source{};
};

/// Swells that travel across the screen, lifting the picture towards the eye and away again.
struct Wave {
    PixelSize tiles;
    float amplitude;
    /// In radians.
    float phase;

    /// Where a point of a screen of that size is seen.
    Vec2 displace(Vec2 point, Vec2 screen) const;
};

}  // namespace engine
