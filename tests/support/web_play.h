#pragma once

#include "support/player.h"

namespace cindrovale {

/// On the title of a game just launched online: closes the poster, looks at the badge, scrolls
/// through the more-games list and closes that. It ends on the title, with input on.
void playPromotions(Player& player);

}  // namespace cindrovale
