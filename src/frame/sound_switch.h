#pragma once

#include "app/design_layer.h"

namespace cindrovale {

/// What switching sound on does with music that was paused.
enum class PausedMusic { Resumes, Restarts };

/// Brings the music, the effects and a new sound item in line with the stored choice.
void SoundChecking(MenuItem& soundItem);

/// Flips the stored choice, and the music, the effects and the item with it.
void toggleSound(MenuItem& soundItem, PausedMusic pausedMusic);

}  // namespace cindrovale
