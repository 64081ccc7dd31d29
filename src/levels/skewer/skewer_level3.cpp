/*
 * Serves two copies of the recorded skewer, each as a bare stick with a second, loaded stick at
 * the same spot. The two roles in `mainDish` tell them apart.
 */
#include "levels/skewer/skewer_level3.h"

#include "levels/skewer/skewer_pieces.h"

namespace cindrovale {
namespace {

// From where the plate starts, so that they lie on it once it is served.
constexpr Vec2 toStickA{-168, 27};
constexpr Vec2 toStickB{-145, -10};

}  // namespace

void Skewer_Level3::addMainDish() {
    // The plate comes first because `addStick` places each stick from the plate's position. The
    // leftovers are added before the food, so they lie beneath it.
    addPlate("decoration_dish.png");
    addStick(toStickA, Role::Leftover);
    addStick(toStickB, Role::Leftover);
    Sprite* skewerStickA = addStick(toStickA, Role::Food);
    Sprite* skewerStickB = addStick(toStickB, Role::Food);
    addPieces(*skewerStickA, PieceStage::Grilled);
    addPieces(*skewerStickB, PieceStage::Grilled);
    biteTarget = skewerStickA;
}

Sprite* Skewer_Level3::addStick(Vec2 fromPlate, Role role) {
    auto* stick = add<Sprite>("stick.png", {.at = plateSprite->position + fromPlate * fitScale,
                                            .scale = 0.4f * fitScale,
                                            .rotation = -10});
    mainDish.push_back({stick, role});
    return stick;
}

}  // namespace cindrovale
