/*
 * Walks through the menus on four screen shapes using the shared play helpers, from the title to a
 * food, then from the photo scene home and on to the first skewer level.
 */
#include "levels/skewer/skewer_level1.h"
#include "menus/food_selection.h"
#include "support/matchers.h"
#include "support/menus_play.h"

namespace cindrovale {
namespace {

TEST(Menus, CanBePlayedOnEveryShapeOfScreen) {
    for (const PixelSize screen : {tabletScreen, wideScreen, phoneScreen, uprightScreen}) {
        SCOPED_TRACE(screen.x);
        Player player(screen);
        // Each width gets its own folder, so pictures from one shape do not replace another's. An
        // empty path means no album and is left so.
        if (!player.album.empty()) player.album /= std::to_string(screen.x);
        playTitle(player);
        chooseMeals(player);
        chooseFood(player, 12);
        player.wait(1.5f);
        EXPECT_EQ(SelectedFood, 12);
        EXPECT_FALSE(player.isOn<FoodSelection>());

        player.open(ScreenManager::onPhoto);
        sharePhotoAndGoHome(player);
        chooseSkewers(player);
        EXPECT_THAT(player.waitForScreen<Skewer_Level1>(), IsAbout(1.25f));
    }
}

}  // namespace
}  // namespace cindrovale
