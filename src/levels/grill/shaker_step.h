#pragma once

#include "levels/grill/tool_step.h"

namespace cindrovale {

struct Shaker {
    const char* bottle;
    /// Where it waits off screen.
    Vec2 parking;
    const char* powder;
    float powderScale;
    /// The picture of one grain, if it is not the powder's own.
    const char* grain = nullptr;
};

constexpr Vec2 upperParking{1395, 218};
constexpr Vec2 lowerParking{1293, 169};

constexpr Shaker saltShaker{"salt_bottle.png", upperParking, "sw_salt_d1.plist", 1};
constexpr Shaker pepperShaker{"pepper_bottle.png", lowerParking, "pepper.plist", 0.9f};

/// A step in which a shaker is brought to the grill, tips over the food and is put away.
class ShakerStep : public ToolStep {
public:
    static Sprite& addBottle(GrillStation& station, const Shaker& shaker);

protected:
    ShakerStep(GrillStation& station, Sprite& bottle, const Shaker& shaker);

    /// Starts the powder falling from the bottle's mouth.
    ParticleSystem& addPowder();

    static Action tipOver(Vec2 at);
    /// Back to the table, praise, off the screen, and on to the next step.
    Action putAway();

private:
    const Shaker shaker;
};

}  // namespace cindrovale
