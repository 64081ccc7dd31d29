/*
 * Opens one bottle scene and one cutting scene and checks the moment when the first tool arrives.
 * A tap and a key are sent just before input opens and must have no effect. Then the sounds,
 * positions and hidden tools are compared with that scene's row in the table.
 */
#include "levels/prep/recipes.h"
#include "support/matchers.h"
#include "support/player.h"

namespace cindrovale {
namespace {

struct Opening {
    void (*open)();
    const char* tool;
    Vec2 waiting;
    Vec2 hand;
    std::vector<std::string> arrivalSounds;
    /// Tools that wait off the screen for a later turn.
    std::vector<const char*> parked;
};

TEST(PrepLevel, OnlyTheFirstToolComesInAndNothingAnswersUntilItWaits) {
    const Opening openings[]{
        {ScreenManager::onFood9_Ingrediants,
         "salt_bottle.png",
         {870, 300},
         {980, 230},
         {"whoo_came.mp3"},
         {"pepper_bottle.png", "chili_bottle.png", "sauce_bottle.png"}},
        {ScreenManager::onFood10_Cutting, "knife.png", {900, 135}, {980, 185}, {}, {}},
    };
    Player player;
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.tool);
        player.open(opening.open);
        const float openedAt = player.now();
        // Input opens at about 1.25 s, so the tap and the key come roughly 0.15 s too early.
        // Clearing the sounds here means that arrivalSounds lists only what is heard after this
        // point.
        player.wait(1.1f);
        player.sounds.clear();
        player.tap(player.centreOf(player.get(opening.tool)));
        player.pressKey();

        player.waitForInput();
        // The scene began with the fade that `open` sat out.
        EXPECT_THAT(player.now() - openedAt, IsAbout(1.25f));
        EXPECT_FALSE(player.sees("Alert_Exit.png"));
        EXPECT_THAT(player.sounds, testing::ElementsAreArray(opening.arrivalSounds));
        EXPECT_THAT(player.get(opening.tool).position, IsAt(opening.waiting));
        EXPECT_THAT(player.get("Indication_Hand.png").position,
                    IsNear(opening.hand.x, opening.hand.y, 10));
        for (const char* tool : opening.parked) EXPECT_FALSE(player.sees(tool)) << tool;
    }
}

}  // namespace
}  // namespace cindrovale
