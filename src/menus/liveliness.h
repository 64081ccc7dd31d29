#pragma once

#include "app/design_layer.h"

/// The idle motions that the title and the mode selection share.
namespace cindrovale {

/// Adds three pieces of scenery that rock forever about their feet, at these design points.
void addRockingScenery(DesignLayer& screen, const std::array<Vec2, 3>& feet);

/// A hop of one second that lands at `spot`.
Action hopTo(Vec2 spot);

/// Makes one of the three, picked at random, hop in place.
void hopOneOf(const std::array<Sprite*, 3>& sprites);

}  // namespace cindrovale
