/*
 * Plays the cutting scenes of foods 10 and 11 through a simulated player and checks pictures,
 * positions, sounds and timing. Dragging the knife to the meat starts a stroke that then runs by
 * itself, while letting go sooner sends the knife home. Times come from the player's own clock, so
 * a wait added between steps shifts the expected numbers.
 */
#include "levels/prep/recipes.h"
#include "support/matchers.h"
#include "support/prep_play.h"

namespace cindrovale {
namespace {

using testing::_;

Sprite& openAndWaitForKnife(Player& player, void (*level)() = ScreenManager::onFood10_Cutting) {
    player.open(level);
    player.waitForInput();
    // Drops the sounds of the arrival, so a test's list begins with its first touch.
    player.sounds.clear();
    return player.get("knife.png");
}

TEST(CuttingLevel, FollowingTheHandLeadsToTheSameFoodsBowl) {
    for (const PixelSize screen : {tabletScreen, wideScreen, phoneScreen, uprightScreen}) {
        Player player(screen);
        player.open(ScreenManager::onFood10_Cutting);
        playCutting(player);
        EXPECT_TRUE(player.isOn<Food10_Ingrediants>());
        player.open(ScreenManager::onFood11_Cutting);
        playCutting(player);
        EXPECT_TRUE(player.isOn<Food11_Ingrediants>());
    }
}

TEST(CuttingLevel, AKnifeBroughtOnlyAsFarAsTheMeatCuts) {
    for (const PixelSize screen : {tabletScreen, wideScreen, phoneScreen}) {
        Player player(screen);
        for (const auto& [level, meat] :
             {std::pair{&ScreenManager::onFood10_Cutting, "meat10_cutting1.png"},
              {&ScreenManager::onFood11_Cutting, "meat11_cutting1.png"}}) {
            player.press(player.centreOf(openAndWaitForKnife(player, level)));
            const Sprite& food = player.get(meat);
            // The offset is in the food's own units and is converted to the screen, so the end
            // point scales with the food.
            const Vec2 nearEnd = food.convertToWorldSpace(food.centre() + Vec2{130, 0});
            player.move(nearEnd);
            EXPECT_FALSE(player.sees("meat10_cutting_line.png")) << meat << " at " << screen.x;
        }
    }
}

TEST(CuttingLevel, TheStrokeRunsToTimeWhateverTheChildDoes) {
    Player player;
    Sprite& knife = openAndWaitForKnife(player, ScreenManager::onFood11_Cutting);
    player.press(player.centreOf(knife));
    player.move({500, 200});
    // The stroke begins on the move above, not on release, so the clock is read before the finger
    // does anything else.
    const float cutAt = player.now();

    player.move({100, 100});
    player.release();
    player.tap(player.centreOf(knife));
    player.pressKey();
    player.waitFor("meat11_cutting2.png");
    EXPECT_THAT(player.now() - cutAt, IsAbout(2.5f));
    EXPECT_THAT(knife.position, IsAt(485, -15));
    EXPECT_THAT(player.sounds, ElementsAre("tool_pick_up.mp3", _, "loop knife_cut.mp3", "stop"));

    player.waitUntil([] { return director().isChangingScene(); }, "the exit");
    EXPECT_THAT(player.now() - cutAt, IsAbout(4));
}

TEST(CuttingLevel, AKnifeLetGoEarlyGoesBackAndIsHintedAgain) {
    Player player(wideScreen);
    Sprite& knife = openAndWaitForKnife(player);
    const Vec2 rest = knife.position;
    const Vec2 hint = player.handTip();
    // The scene is scaled by 1.40625 and shifted sideways only: 900 becomes 1265.625 + 225 =
    // 1490.625, and 135 becomes about 189.84.
    EXPECT_THAT(rest, IsAt(900 * 1.40625f + 225, 135 * 1.40625f));

    // A drag that starts away from the knife must not pick it up, even when it ends on the meat.
    player.drag({100, 300}, player.centreOf(player.get("meat10_cutting1.png")));
    EXPECT_THAT(player.sounds, IsEmpty());

    player.drag(player.centreOf(knife), {1300, 700});
    EXPECT_FALSE(player.sees("Indication_Hand.png"));
    EXPECT_THAT(player.waitForInput(), IsAbout(0.25f));
    EXPECT_THAT(player.sounds, ElementsAre("tool_pick_up.mp3", "stop", "tool_back_to_place.mp3"));
    EXPECT_THAT(knife.position, IsAt(rest));
    EXPECT_THAT(player.handTip(), IsAt(hint));
    playCutting(player);
}

}  // namespace
}  // namespace cindrovale
