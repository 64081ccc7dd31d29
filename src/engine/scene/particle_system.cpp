/*
 * Simulates and draws the particles of one emitter. Each update moves the living ones, drops those
 * past their lifespan and then adds new ones, which are therefore first drawn at age 0. A particle
 * draws its random values once at birth; after that its size, rotation and colour depend only on
 * its age. Once emission is over and the last particle is gone, updates do nothing.
 */
#include "engine/scene/particle_system.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>

namespace engine {
namespace {

Colour pick(const std::array<Varying, 4>& channels) {
    const Colour colour{channels[0].pick(), channels[1].pick(), channels[2].pick(),
                        channels[3].pick()};
    // A wide spread can take a channel below zero, so it is raised to 0; there is no upper limit
    // here.
    return glm::max(colour, 0.0f);
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& file)
    : file_(file), emitter_(Emitter::load(file)) {
    // An emitter that failed to load has no picture to fetch. The texture stays null, and `draw`
    // never reaches it because no particle is born.
    if (emitter_.maxParticles > 0) setPicture(emitter_.picture);
}

void ParticleSystem::setPicture(const std::string& picture) {
    emitter_.picture = picture;
    texture_ = textureCache().get(picture);
}

void ParticleSystem::update(float seconds) {
    const bool emitting = emitter_.duration < 0 || elapsed_ < emitter_.duration;
    if (!emitting && particles_.empty()) return;
    for (Particle& particle : particles_) move(particle, seconds);
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifespan; });
    if (emitting) emit(seconds);
    if (particles_.empty()) particles_.shrink_to_fit();
}

void ParticleSystem::emit(float seconds) {
    // Cuts the last step to the time left: with 0.02 seconds to go, a step of 0.05 emits for 0.02.
    if (emitter_.duration >= 0) seconds = std::min(seconds, emitter_.duration - elapsed_);
    elapsed_ += seconds;
    // Fractions carry over between frames: 50 per second over 0.03 seconds makes 1.5, so one is
    // born and 0.5 stays owed.
    owed_ += emitter_.perSecond * seconds;
    while (owed_ >= 1 && particles_.size() < emitter_.maxParticles) {
        particles_.push_back(newParticle());
        owed_ -= 1;
    }
    // While the system is full the debt would keep growing and burst out later; at most one
    // particle is carried on.
    owed_ = std::min(owed_, 1.0f);
}

ParticleSystem::Particle ParticleSystem::newParticle() const {
    const float direction = glm::radians(emitter_.direction.pick());
    return {
        .position = {emitter_.x.pick(), emitter_.y.pick()},
        .velocity = Vec2{std::cos(direction), std::sin(direction)} * emitter_.speed.pick(),
        .radialAcceleration = emitter_.radialAcceleration.pick(),
        .tangentialAcceleration = emitter_.tangentialAcceleration.pick(),
        .age = 0,
        .lifespan = std::max(0.01f, emitter_.lifespan.pick()),
        .startSize = std::max(0.0f, emitter_.startSize.pick()),
        .endSize = std::max(0.0f, emitter_.endSize.pick()),
        .startRotation = emitter_.startRotation.pick(),
        .endRotation = emitter_.endRotation.pick(),
        .startColour = pick(emitter_.startColour),
        .endColour = pick(emitter_.endColour),
    };
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    const float distance = glm::length(particle.position);
    // A particle exactly at the origin has no outward direction, so both accelerations that depend
    // on it are zero there.
    const Vec2 outwards = distance > 0 ? particle.position / distance : Vec2{};
    const Vec2 acceleration = emitter_.gravity + outwards * particle.radialAcceleration +
                              Vec2{-outwards.y, outwards.x} * particle.tangentialAcceleration;
    // The new velocity is used for the move in the same step. The sideways part above is the
    // outward direction turned a quarter anticlockwise.
    particle.velocity += acceleration * seconds;
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
}

void ParticleSystem::draw(const Transform& toScreen) {
    if (particles_.empty()) return;
    std::vector<Quad> quads;
    quads.reserve(particles_.size());
    for (const Particle& p : particles_) {
        // Stays below 1, because `update` has erased every particle that reached its lifespan.
        const float t = p.age / p.lifespan;
        const Vec2 half{glm::mix(p.startSize, p.endSize, t) / 2};
        const float turn = glm::mix(p.startRotation, p.endRotation, t);
        quads.push_back({toScreen * makeTransform(p.position, {1, 1}, turn),
                         {-half, half},
                         glm::mix(p.startColour, p.endColour, t)});
    }
    renderer().draw(*texture_, quads, emitter_.blend);
}

}  // namespace engine
