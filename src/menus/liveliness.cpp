/*
 * Supplies idle motion: scenery rocking about its lower edge, and small hops that end at a given
 * spot or where they began.
 */
#include "menus/liveliness.h"

namespace cindrovale {

void addRockingScenery(DesignLayer& screen, const std::array<Vec2, 3>& feet) {
    const auto rock = [&](const char* file, Vec2 foot, Action there, Action back) {
        Sprite* piece = screen.addScenery(file, foot, 1);
        piece->anchor = {0.5f, 0};
        piece->run(repeatForever(std::move(there), std::move(back)));
    };
    rock("BG_LevelSelection2.png", feet[0], rotateTo(5, 10), rotateTo(5, -10));
    rock("BG_LevelSelection1.png", feet[1], rotateTo(5, -8), rotateTo(5, 8));
    rock("BG_LevelSelection2.png", feet[2], rotateTo(5, 10), rotateTo(5, -9, -10));
}

Action hopTo(Vec2 spot) {
    return jumpTo(1, spot, {.height = 50});
}

void hopOneOf(const std::array<Sprite*, 3>& sprites) {
    Sprite& sprite = *sprites[randomBelow(3)];
    // The sprite's position now is also the landing spot, so it should be at rest when this is
    // called. A hop takes one second.
    sprite.run(hopTo(sprite.position));
}

}  // namespace cindrovale
