#pragma once

#include "app/design_layer.h"

/// How the game tells a child "well done", and the noises of the tools.
namespace cindrovale {

enum class Burst { Success, Sparkle, Dots, Stars, Firework };

/// A chime, and a burst of particles in the middle of `parent`.
void DelayParticle(Burst burst, Node& parent, int z = 0);

/// One of the nine praise voices.
void onFeedBackSound();

enum class ToolSound { Shake, ShakeLooped, Grate, Scrub, StopAll };

void DelaySound(ToolSound sound);

// The same, as steps of a script.
Action burstOn(Node& parent, Burst burst);
Action praise();
Action toolSound(ToolSound sound);

}  // namespace cindrovale
