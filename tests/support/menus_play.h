#pragma once

#include "support/player.h"

/// Plays the menu screens. Each routine starts on its scene, or in the fade into it, and ends
/// with the press that leaves it.
namespace cindrovale {

/// Watches the loading screen and the intro, and presses play.
void playTitle(Player& player);

void chooseSkewers(Player& player);
void chooseMeals(Player& player);

/// Scrolls to the food, unlocks it with a video if need be, and taps it.
void chooseFood(Player& player, int food);

void sharePhotoAndGoHome(Player& player);

}  // namespace cindrovale
