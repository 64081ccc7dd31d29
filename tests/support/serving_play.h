#pragma once

#include "decoration/courses.h"
#include "support/player.h"

namespace cindrovale {

/// Plays whichever serving scene has just opened, up to the press of the camera.
void playServing(Player& player);

// Its steps.

/// Takes the bottle and zigzags over the food for that long, without letting go.
void squeezeSauce(Player& player, float seconds);
/// Sauces the food, if the scene has a bottle, and presses Next.
void sauceFood(Player& player);
/// Opens the item's list, scrolls to it and taps it once.
void tapItem(Player& player, Item item);
/// Like `tapItem`, but watches a video for the item if it is locked.
void chooseItem(Player& player, Item item);
/// Chooses all four courses, one of them locked, and waits for Next.
void dressPlate(Player& player);
/// Bites the main dish, in that many different places.
void takeBites(Player& player, int bites);
/// Puts a finger on the glass, above the food, and leaves it there.
void holdGlass(Player& player);

}  // namespace cindrovale
