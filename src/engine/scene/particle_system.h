#pragma once

#include "engine/scene/emitter.h"
#include "engine/scene/node.h"

namespace engine {

/// Emits from the moment it is in a running scene, seen or not. Its particles live in its own
/// space, so its place, rotation and scale carry them.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& file);

    const std::string& file() const { return file_; }

    /// Draws the particles with another packaged picture.
    void setPicture(const std::string& picture);
    const std::string& picture() const { return emitter_.picture; }

    std::size_t particleCount() const { return particles_.size(); }

protected:
    void update(float seconds) override;
    void draw(const Transform& toScreen) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float radialAcceleration, tangentialAcceleration;
        float age, lifespan;
        float startSize, endSize;
        float startRotation, endRotation;
        Colour startColour, endColour;
    };

    void emit(float seconds);
    Particle newParticle() const;
    void move(Particle& particle, float seconds) const;

    std::string file_;
    Emitter emitter_;
    TexturePtr texture_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    /// Particles that are due but not yet born.
    float owed_ = 0;
};

}  // namespace engine
