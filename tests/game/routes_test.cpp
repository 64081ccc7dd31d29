/*
 * Plays each meal from the splash screen to the shared photo and back, and compares the scenes
 * passed, with the interstitials asked for in each, to a route written out by hand. record()
 * builds the actual list frame by frame while the player works through the title and the meal;
 * itineraryOf() builds the expected one. Both name a scene by its typeid name, so the two lists
 * compare as plain strings. The recorder has to be in place before the first scene plays.
 */
#include "app/keys.h"
#include "decoration/decoration1.h"
#include "decoration/food12_decoration.h"
#include "levels/grill/food_grills.h"
#include "levels/prep/recipes.h"
#include "levels/skewer/skewer_level1.h"
#include "levels/skewer/skewer_level2.h"
#include "levels/skewer/skewer_level3.h"
#include "menus/food_selection.h"
#include "menus/last_screen.h"
#include "menus/level_select.h"
#include "menus/splash.h"
#include "support/matchers.h"
#include "support/meal_play.h"
#include "support/menus_play.h"

namespace cindrovale {
namespace {

constexpr auto firstNetwork = "loadAdmob";
constexpr auto secondNetwork = "loadChartboost";

/// A scene's class, and the interstitials that it asks for.
using Visit = std::pair<std::string, std::string>;
using Itinerary = std::vector<Visit>;

template <class L>
Visit visit(const char* interstitial = "") {
    return {typeid(L).name(), interstitial};
}

Itinerary itineraryOf(int food) {
    const Visit sharedGrill = visit<FoodGrill7to11>();
    const Visit serving = visit<Decoration1>(firstNetwork);
    // Indexed by food, with the skewer meal's three levels in the first row, so the order of the
    // rows matters. For food 7 the finished route is Splash, LevelSelect, FoodSelection,
    // Food7_Ingrediants, FoodGrill7to11, Decoration1, LastScreen and LevelSelect again.
    const std::array<Itinerary, lastFood + 1> levels{{
        {visit<Skewer_Level1>(secondNetwork), visit<Skewer_Level2>(firstNetwork),
         visit<Skewer_Level3>(secondNetwork)},
        {visit<Food1Grill>(secondNetwork), serving},
        {visit<Food2Grill>(secondNetwork), serving},
        {visit<Food3Grill>(secondNetwork), serving},
        {visit<Food4Grill>(secondNetwork), serving},
        {visit<Food5Grill>(secondNetwork), serving},
        {visit<Food6Grill>(secondNetwork), serving},
        {visit<Food7_Ingrediants>(secondNetwork), sharedGrill, serving},
        {visit<Food8_Ingrediants>(secondNetwork), sharedGrill, serving},
        {visit<Food9_Ingrediants>(secondNetwork), sharedGrill, serving},
        {visit<Food10_Cutting>(secondNetwork), visit<Food10_Ingrediants>(), sharedGrill, serving},
        {visit<Food11_Cutting>(secondNetwork), visit<Food11_Ingrediants>(), sharedGrill, serving},
        {visit<Food12Grill>(secondNetwork), visit<Food12_Decoration>(firstNetwork)},
    }};
    const Visit modes = visit<LevelSelect>(firstNetwork);
    Itinerary route{visit<Splash>(), modes};
    if (food != skewerMeal) route.push_back(visit<FoodSelection>());
    route.insert(route.end(), levels.at(food).begin(), levels.at(food).end());
    route.insert(route.end(), {visit<LastScreen>(secondNetwork), modes});
    return route;
}

/// What the host is asked during a change of scene counts for the scene that comes in.
void record(Player& player, Itinerary& visits) {
    // The callback holds references, so visits has to live as long as the player runs frames. The
    // index heard marks how far hostCalls has been read, so that list may only grow meanwhile.
    // Calls made during a change stay unread until it ends. A second interstitial in one scene is
    // appended to the first, which makes the entry unlike any expected one.
    player.afterFrame = [&, heard = std::size_t{0}]() mutable {
        if (director().isChangingScene()) return;
        const std::string scene = typeid(Player::screen()).name();
        if (visits.empty() || visits.back().first != scene) visits.emplace_back(scene, "");
        while (heard < player.hostCalls.size()) {
            const std::string& call = player.hostCalls[heard++];
            if (call == firstNetwork || call == secondNetwork) visits.back().second += call;
        }
    };
}

using Route = testing::TestWithParam<int>;

TEST_P(Route, RunsFromLaunchToTheSharedPhotoAndHome) {
    const int food = GetParam();
    const std::array screens{tabletScreen, wideScreen, phoneScreen, uprightScreen};
    // Spreads the foods over the four screens: food 6 gives 6 % 4 = 2, the phone.
    const PixelSize screen = screens[food % screens.size()];
    Itinerary visits;
    Player player(screen);
    record(player, visits);
    player.playThrough(playTitle);
    playMeal(player, food);

    EXPECT_EQ(visits, itineraryOf(food));
    EXPECT_EQ(SelectedFood, food == skewerMeal ? 1 : food);
    EXPECT_THAT(player.hostCalls, Contains("ShareImageJNI"));
    EXPECT_TRUE(settings().getBool(keys::videoWatched));
    EXPECT_EQ(decodeImage(files().read(photoFile).value()).value().size, screen);
    EXPECT_EQ(audio().backgroundMusicVolume(), 1);
    EXPECT_THAT(player.openedLinks, IsEmpty());
    EXPECT_THAT(player.warnings, IsEmpty());
}

// Range leaves out its end, hence the + 1 to take in lastFood.
INSTANTIATE_TEST_SUITE_P(Meals, Route, testing::Range(skewerMeal, lastFood + 1), [](auto food) {
    return food.param == skewerMeal ? "Skewer" : formatted("Food%d", food.param);
});

}  // namespace
}  // namespace cindrovale
