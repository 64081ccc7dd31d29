#pragma once

#include "support/player.h"

namespace cindrovale {

/// Plays the cutting level that has just opened. It leaves by itself, so this ends with the
/// ingredient level just opened.
void playCutting(Player& player);

/// Plays the ingredient level that has just opened, up to and including the press of Next.
void playIngredients(Player& player);

/// Rubs to and fro with the finger that is down at `spot`.
void rubAround(Player& player, Vec2 spot, float seconds);

}  // namespace cindrovale
