/*
 * Follows the ways out of the level choice: forward to the food list, and back to the title by the
 * home button or a key. Each way out is timed, and the first accepted choice must win over
 * whatever comes during the change of scene.
 */
#include "menus/level_select.h"

#include "app/screen_manager.h"
#include "menus/food_selection.h"
#include "menus/splash.h"
#include "support/matchers.h"

namespace cindrovale {
namespace {

TEST(LevelSelect, TheFirstChoiceHoldsEvenDuringTheJumpIn) {
    Player player;
    player.open(ScreenManager::onLevelSelect);
    EXPECT_THAT(player.hostCalls, testing::IsSupersetOf({"loadAdmob", "showAd"}));
    player.wait(0.5f);
    player.tap("BT_Level_2_1.png");
    player.pressKey();
    // A closed overlay hands input back in the next step. That must not reopen the choice, or the
    // tap on the other picture would lead elsewhere.
    RingIndex = overlayClosedCode;
    player.step();
    player.tap("BT_Level_1_2.png");
    EXPECT_THAT(player.waitForScreen<FoodSelection>(), IsAbout(1.18f));
}

TEST(LevelSelect, HomeAndAnyKeyLeadBackToTheTitle) {
    Player player(wideScreen);
    player.open(ScreenManager::onLevelSelect);
    player.tap("BT_Menu.png");
    player.wait(0.3f);
    // The distance grows with the screen's fit, while the corner point is already converted.
    const Vec2 gap{100 * player.screen().fitScale, 0};
    EXPECT_THAT(player.get("BT_Home.png").position, IsAt(player.point(68, 600) + gap));
    player.tap("BT_Home.png");
    EXPECT_THAT(player.waitForScreen<Splash>(), IsAbout(0.25f));

    player.open(ScreenManager::onLevelSelect);
    player.pressKey();
    EXPECT_THAT(player.waitForScreen<Splash>(), IsAbout(0.25f));
}

}  // namespace
}  // namespace cindrovale
