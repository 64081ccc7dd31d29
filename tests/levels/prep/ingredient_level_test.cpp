/*
 * Plays the marinating scenes of foods 7 to 11 through a simulated player. Four bottles come in
 * turn and pour once they are dragged to the meat; then the meat is rubbed until it is done and
 * the scene leaves. All tests but the first stay with food 9, and helpers open that level, pour a
 * number of bottles and empty the recorded sounds, so that what follows is checked alone.
 */
#include <algorithm>

#include "levels/prep/recipes.h"
#include "support/matchers.h"
#include "support/prep_play.h"

namespace cindrovale {
namespace {

using testing::_;

struct Food {
    int number;
    void (*open)();
    const char* thirdBottle;
    bool asksForAd;
};

constexpr Food foods[]{
    {7, ScreenManager::onFood7_Ingrediants, "brown_sugar_bottle.png", true},
    {8, ScreenManager::onFood8_Ingrediants, "brown_sugar_bottle.png", true},
    {9, ScreenManager::onFood9_Ingrediants, "chili_bottle.png", true},
    {10, ScreenManager::onFood10_Ingrediants, "chili_bottle.png", false},
    {11, ScreenManager::onFood11_Ingrediants, "chili_bottle.png", false},
};

// This picture belongs to food 9, so helpers that look for the meat work only in the scene that
// openLevel opens.
constexpr auto rawMeat = "meat9_anination1.png";
constexpr auto hand = "Indication_Hand.png";

void openLevel(Player& player) {
    player.open(ScreenManager::onFood9_Ingrediants);
    player.waitForInput();
    player.sounds.clear();
}

/// Brings the waiting bottle straight to the meat. The drop is one frame ago on return.
void dropOnMeat(Player& player) {
    player.press(player.handTip());
    player.move(player.centreOf(player.get(rawMeat)));
}

// Needs a level that waits for input. After fewer than four bottles the next one is left waiting;
// after four the meat is ready for rubbing. The wait in the loop is needed because a bottle takes
// no touch until it has arrived.
void pourBottles(Player& player, int count) {
    while (count-- > 0) {
        dropOnMeat(player);
        player.release();
        player.waitForInput();
    }
    player.sounds.clear();
}

TEST(IngredientLevel, EveryFoodIsMarinatedByFollowingTheHand) {
    for (const PixelSize screen : {tabletScreen, wideScreen, phoneScreen}) {
        Player player(screen);
        player.framesPerDraw = 600;
        for (const Food& food : foods) {
            SCOPED_TRACE(formatted("food %d at %d", food.number, screen.x));
            SelectedFood = food.number;
            player.hostCalls.clear();
            player.open(food.open);
            // The bool compares as 1 or 0, so this asks for exactly one call or none.
            EXPECT_EQ(std::ranges::count(player.hostCalls, "loadChartboost"), food.asksForAd);
            EXPECT_THAT(player.all(food.thirdBottle), SizeIs(1));
            playIngredients(player);
            EXPECT_TRUE(player.sees(formatted("meat%d_anination7.png", food.number)));
            EXPECT_THAT(player.waitUntil([] { return director().isChangingScene(); }, "the exit"),
                        IsAbout(0.4f));
        }
    }
}

TEST(IngredientLevel, ABottlePoursAtTheMeatButNotWhereItIsPickedUp) {
    for (const PixelSize screen :
         {tabletScreen, wideScreen, phoneScreen, squareScreen, uprightScreen}) {
        SCOPED_TRACE(screen.x);
        Player player(screen);
        openLevel(player);
        for (const char* bottle :
             {"salt_bottle.png", "pepper_bottle.png", "chili_bottle.png", "sauce_bottle.png"}) {
            const Rect box = player.get(bottle).boundingBox();
            const Vec2 nearEdge{box.min.x + 1, box.centre().y};
            player.press(nearEdge);
            // One unit of movement at the bottle's left edge must leave input on, since a pour
            // would turn it off.
            player.move(nearEdge + Vec2{0, 1});
            EXPECT_TRUE(player.screen().isInputOn()) << bottle;
            player.move(player.centreOf(player.get(rawMeat)));
            // Input goes off on the move, before the release, because reaching the meat is what
            // starts the pour. The test stops here on failure, as the next bottle comes only after
            // a pour.
            ASSERT_FALSE(player.screen().isInputOn()) << bottle;
            player.release();
            player.waitForInput();
        }
    }
}

TEST(IngredientLevel, AShakerPoursToTimeAndTheNextBottleFollows) {
    Player player;
    openLevel(player);
    pourBottles(player, 2);
    Sprite& chili = player.get("chili_bottle.png");
    const Sprite& layer = *player.all("meat9_anination4.png").front();
    dropOnMeat(player);
    const float droppedAt = player.now();

    player.wait(0.75f);
    // The chili reuses the pepper's effect with another picture, and the pepper was poured
    // earlier, so the last system in the list is taken.
    const ParticleSystem& powder = *player.particles("pepper.plist").back();
    EXPECT_EQ(powder.picture(), "red_chilli_dot.png");
    EXPECT_THAT(chili.position, IsNear(430, 500, 7));
    EXPECT_EQ(chili.rotation, -150);
    EXPECT_EQ(layer.opacity, 0);

    player.waitUntil([&] { return !powder.visible; }, "the powder to stop");
    // Powder is in the air at 0.75 s and stops at 4.75 s, which is 4 s later. The next bottle is
    // ready after another 2.25 s, at 7 s.
    EXPECT_THAT(player.now() - droppedAt, IsAbout(4.75f));
    EXPECT_THAT(chili.position, IsAt(600, 500));

    player.waitForInput();
    EXPECT_THAT(player.now() - droppedAt, IsAbout(7));
    EXPECT_EQ(layer.opacity, 255);
    EXPECT_FALSE(player.sees("chili_bottle.png"));
    EXPECT_THAT(player.get("sauce_bottle.png").position, IsAt(870, 300));
    EXPECT_THAT(player.sounds, ElementsAre("tool_pick_up.mp3", _, "loop pour_sugar.mp3", "stop", _,
                                           "particle.mp3", "whoo_came.mp3"));
}

TEST(IngredientLevel, TheSauceStreamsForFourSecondsAndThenTheMeatIsHinted) {
    Player player;
    openLevel(player);
    pourBottles(player, 3);
    dropOnMeat(player);
    EXPECT_THAT(player.waitFor("sauce_animation1.png"), IsAbout(0.75f));
    const Sprite& stream = player.get("sauce_animation1.png");
    // This wait and the next add up to the stream's length: 0.2 + 3.8 = 4 s.
    EXPECT_THAT(player.waitFor("sauce_animation2.png"), IsAbout(0.2f));
    EXPECT_THAT(player.waitUntil([&] { return !stream.visible; }, "the end"), IsAbout(3.8f));
    EXPECT_THAT(player.get("sauce_bottle1.png").position, IsAt(600, 485));
    EXPECT_THAT(player.waitForInput(), IsAbout(1.25f));
    EXPECT_THAT(player.get(hand).position, IsNear(385, 286, 10));
    EXPECT_THAT(player.sounds,
                ElementsAre("tool_pick_up.mp3", _, "loop drag.mp3", "stop", _, "particle.mp3"));
}

TEST(IngredientLevel, ABottleLetGoEarlyGoesBackAsItWas) {
    Player player;
    openLevel(player);
    const Vec2 hint = player.handTip();
    player.press(hint);
    player.slide({800, 100});
    EXPECT_FALSE(player.sees("bottle_shadow.png"));
    player.release();
    EXPECT_THAT(player.waitForInput(), IsAbout(0.25f));
    EXPECT_THAT(player.sounds, ElementsAre("tool_pick_up.mp3", "stop", "tool_back_to_place.mp3"));
    EXPECT_THAT(player.get("salt_bottle.png").position, IsAt(870, 300));
    EXPECT_TRUE(player.sees("bottle_shadow.png"));
    EXPECT_THAT(player.handTip(), IsAt(hint));

    pourBottles(player, 3);
    // The old hint still fits because the sauce waits where the salt did, at (870, 300). Lifting
    // it swaps its picture, and letting go has to restore it.
    player.press(hint);
    EXPECT_TRUE(player.sees("sauce_bottle1.png"));
    player.release();
    EXPECT_TRUE(player.sees("sauce_bottle.png"));
}

TEST(IngredientLevel, EightRubsHalfASecondApartFinishTheMeatEvenWithABreak) {
    Player player;
    openLevel(player);
    const Vec2 meat = player.centreOf(player.get(rawMeat));
    player.drag(meat, meat + Vec2{50, 0}, 2);  // Too early to count.
    pourBottles(player, 4);

    player.press(meat);
    EXPECT_FALSE(player.sees(hand));
    // Rubs half a second apart fall at 0, 0.5, 1 and 1.5 s. After 1.4 s three have counted and the
    // meat still looks raw; 0.2 s more brings the fourth, half of the eight, and the next picture.
    rubAround(player, meat, 1.4f);
    EXPECT_TRUE(player.sees(rawMeat));
    rubAround(player, meat, 0.2f);
    EXPECT_TRUE(player.sees("meat9_anination5.png"));
    player.release();
    EXPECT_THAT(player.sounds, ElementsAre("mixingSpoon.mp3", "mixingSpoon.mp3", "stop"));
    EXPECT_TRUE(player.sees(hand));
    player.wait(1);
    EXPECT_FALSE(player.sees("meat9_anination2.png") || player.sees("meat9_anination4_1.png"));

    player.press(meat);
    // The first four rubs survive the release, so four more are enough: 1.45 s is just short of
    // the last one at 1.5 s, and 1.53 s is past it.
    rubAround(player, meat, 1.45f);
    EXPECT_TRUE(player.screen().isInputOn());
    rubAround(player, meat, 0.08f);
    EXPECT_TRUE(player.sees("meat9_anination6.png"));
    EXPECT_THAT(player.waitFor("meat9_anination7.png"), IsAbout(3.1f));
    EXPECT_THAT(player.get("meat_bowl_plastic.png").position, IsAt(425, 206));
    EXPECT_THAT(player.waitFor("BT_Level_Next.png"), IsAbout(4.5f));
    EXPECT_FALSE(player.sees("meat_bowl_plastic.png"));

    player.sounds.clear();
    player.drag(meat, meat + Vec2{50, 0}, 1);
    EXPECT_THAT(player.sounds, IsEmpty());
}

TEST(IngredientLevel, TheMeatRipplesOnlyWhileItIsRubbed) {
    Player player;
    openLevel(player);
    pourBottles(player, 4);
    player.wait(1);
    const Vec2 meat = player.centreOf(player.get(rawMeat));
    player.press(meat);
    // Taken with the finger down because pressing hides the hand, which would otherwise count as a
    // change. For the same reason the meat is pressed again before the last comparison.
    const Image still = player.screenshot();
    const auto shareChanged = [&] {
        const Image now = player.screenshot();
        float changed = 0;
        for (float x = -150; x < 150; ++x) {
            for (float y = -50; y < 50; ++y) {
                const Vec2 at = meat + Vec2{x, y};
                // Adds 1 for a sample that differs by more than 30. With 300 by 100 samples, the
                // 0.1 limit below means over 3000 changed, and 0.03 means fewer than 900.
                changed += difference(pixelAt(still, at), pixelAt(now, at)) > 30;
            }
        }
        return changed / (300 * 100);
    };

    rubAround(player, meat, 0.3f);
    EXPECT_GT(shareChanged(), 0.1f);
    player.release();
    player.press(meat);
    EXPECT_LT(shareChanged(), 0.03f);
}

TEST(IngredientLevel, InterruptedDragsAndStrayFingersLeaveItPlayable) {
    Player player;
    openLevel(player);
    const Vec2 bottle = player.handTip();

    player.press(bottle);
    player.slide({800, 200});
    // Whatever a second finger does, releasing the first must still bring the bottle home, where
    // the next press looks for it.
    player.press({100, 100}, 1);
    player.release(1);
    player.release();
    player.waitForInput();

    player.press(bottle);
    player.slide({800, 200});
    // No release is sent here: going to the background has to send the held bottle home by itself.
    // The 0.5 s wait is longer than the 0.25 s return.
    player.send(Signal::EnteredBackground);
    player.send(Signal::EnteringForeground);
    player.wait(0.5f);
    EXPECT_THAT(player.get("salt_bottle.png").position, IsAt(870, 300));

    player.press(bottle);
    player.slide({800, 200});
    // The key opens the exit prompt in mid-drag, so the release arrives while the prompt is up.
    // The bottle must still be home once the prompt is closed.
    player.pressKey();
    player.release();
    player.wait(0.5f);
    player.tap("BT_Exit_Close.png");
    player.wait(2);

    EXPECT_THAT(player.get("salt_bottle.png").position, IsAt(870, 300));
    playIngredients(player);
}

}  // namespace
}  // namespace cindrovale
