#include "app/keys.h"
#include "menus/level_select.h"
#include "support/matchers.h"
#include "support/meal_play.h"
#include "support/menus_play.h"

namespace cindrovale {
namespace {

using Route = testing::TestWithParam<int>;

TEST_P(Route, RunsFromLaunchToTheSharedPhotoAndHome) {
    const int food = GetParam();
    const std::array screens{tabletScreen, wideScreen, phoneScreen, uprightScreen};
    const PixelSize screen = screens[food % screens.size()];
    Player player(screen);
    player.playThrough(playTitle);
    playMeal(player, food);

    EXPECT_TRUE(player.isOn<LevelSelect>());
    EXPECT_EQ(SelectedFood, food == skewerMeal ? 1 : food);
    EXPECT_THAT(player.hostCalls, Contains("ShareImageJNI"));
    EXPECT_TRUE(settings().getBool(keys::videoWatched));
    EXPECT_EQ(decodeImage(files().read(photoFile).value()).value().size, screen);
    EXPECT_EQ(audio().backgroundMusicVolume(), 1);
    EXPECT_THAT(player.openedLinks, IsEmpty());
    EXPECT_THAT(player.warnings, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Meals, Route, testing::Range(skewerMeal, lastFood + 1), [](auto food) {
    return food.param == skewerMeal ? "Skewer" : formatted("Food%d", food.param);
});

}  // namespace
}  // namespace cindrovale
