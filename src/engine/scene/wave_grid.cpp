/*
 * Ripples the children by a tween that rewrites `wave_`, which is copied into their draw state.
 */
#include "engine/scene/wave_grid.h"

#include <numbers>

#include "engine/actions/actions.h"
#include "engine/graphics/renderer.h"

namespace engine {

Action WaveGrid::waves(float seconds, Waves waves) {
    // One wave is one full turn, so three waves take the phase from 0 to 6π.
    const float fullPhase = 2 * std::numbers::pi_v<float> * static_cast<float>(waves.count);
    return tween(seconds, [=, this](Node&) {
        return [=, this](float t) { wave_ = Wave{waves.tiles, waves.amplitude, fullPhase * t}; };
    });
}

void WaveGrid::governChildren(DrawState& state) const {
    // `wave_` keeps its last value after the tween, so this check is what ends the ripple.
    if (isRunningActions()) state.wave = wave_;
}

}  // namespace engine
