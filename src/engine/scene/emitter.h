#pragma once

#include <array>
#include <string>

#include "engine/core/random.h"
#include "engine/graphics/renderer.h"

namespace engine {

/// A number that each particle draws for itself.
struct Varying {
    float middle = 0;
    float spread = 0;

    float pick() const { return randomAround(middle, spread); }
};

/// What a particle file says. Directions are in degrees anticlockwise from the x axis.
struct Emitter {
    /// Reads a packaged plist file; a missing or damaged one is logged and emits nothing.
    static Emitter load(const std::string& file);

    std::size_t maxParticles = 0;
    /// Negative for an endless emitter.
    float duration = 0;
    float perSecond = 0;
    Vec2 gravity{};
    Varying x, y;
    Varying lifespan;
    Varying direction, speed;
    Varying radialAcceleration, tangentialAcceleration;
    Varying startSize, endSize;
    Varying startRotation, endRotation;
    std::array<Varying, 4> startColour, endColour;
    Blend blend = Blend::Normal;
    std::string picture;
};

}  // namespace engine
