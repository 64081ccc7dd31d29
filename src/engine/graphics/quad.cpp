#include "engine/graphics/quad.h"

#include <cmath>

namespace engine {

Vec2 Wave::displace(Vec2 point, Vec2 screen) const {
    // Measured against the screen's height, so that the swell looks alike at every resolution.
    constexpr float height = 768;
    constexpr float eyeDistance = height / 1.1566f;
    const float lift =
        amplitude * std::sin(phase + (point.x + point.y) * 0.01f * height / screen.y);
    const Vec2 middle = screen / 2.0f;
    return middle + (point - middle) * (eyeDistance / (eyeDistance - lift));
}

}  // namespace engine
