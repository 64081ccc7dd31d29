#pragma once

#include "support/player.h"

namespace cindrovale {

/// Where a child takes a tool that has been picked up.
enum class Aim { WhereTheHandPoints, AtTheFoodOrGrater };

/// The food on the grill; of several pieces, the main one.
Sprite& grillFood();

/// Waits for the next hint at the grill and does as it says.
void playGrillStep(Player& player, Aim aim = Aim::WhereTheHandPoints);

/// Plays on until the food is done and asks to be taken off.
void cookUntilDone(Player& player, Aim aim = Aim::WhereTheHandPoints);

/// Plays whichever meal's grill level has just opened, up to the press of Next.
void playGrill(Player& player);

}  // namespace cindrovale
