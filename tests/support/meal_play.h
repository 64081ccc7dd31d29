#pragma once

#include "support/player.h"

namespace cindrovale {

/// In place of a food's number: the skewer mode.
constexpr int skewerMeal = 0;
constexpr int lastFood = 12;

/// Plays one of the thirteen routes by touches alone: from the mode selection through cooking,
/// serving and the shared photo, and home to the mode selection again.
void playMeal(Player& player, int food);

}  // namespace cindrovale
