/*
 * Lets a seeded toddler loose on a table of start scenes, one test for each, and then plays an
 * ordinary meal to show that the game still works. The index of the scene goes into the seed,
 * which also picks the screen, the meal and whether the first spell is online.
 */
#include "support/toddler.h"

#include "app/screen_manager.h"
#include "support/matchers.h"
#include "support/meal_play.h"
#include "support/web_service.h"

namespace cindrovale {
namespace {

struct Start {
    const char* name;
    void (*open)();
    int food;
};

// The name is both quoted and pasted: START(Photo, 1) becomes {"Photo", ScreenManager::onPhoto,
// 1}. It also serves as the test's name, so it has to be unique in the table.
#define START(scene, food)                     \
    Start {                                    \
#scene, ScreenManager::on##scene, food \
    }

const std::array starts{
    START(Splash, 1),
    START(LevelSelect, 1),
    START(FoodSelection, 1),
    START(Food1Grill, 1),
    START(Food2Grill, 2),
    START(Food3Grill, 3),
    START(Food4Grill, 4),
    START(Food5Grill, 5),
    START(Food6Grill, 6),
    START(FoodGrill7to11, 9),
    START(Food12Grill, 12),
    START(Food7_Ingrediants, 7),
    START(Food8_Ingrediants, 8),
    START(Food9_Ingrediants, 9),
    START(Food10_Ingrediants, 10),
    START(Food11_Ingrediants, 11),
    START(Food10_Cutting, 10),
    START(Food11_Cutting, 11),
    START(Decoration1, 3),
    START(Food12_Decoration, 12),
    START(Skewer_Level1, 1),
    START(Skewer_Level2, 1),
    START(Skewer_Level3, 1),
    START(Photo, 1),
};

// A variable that is set but holds no number makes stol throw, which fails the test.
long fromEnvironment(const char* name, long absent) {
    const char* value = std::getenv(name);
    return value ? std::stol(value) : absent;
}

using ToddlerStartingIn = testing::TestWithParam<std::size_t>;

// TODDLER_EVENTS (for each scene) and TODDLER_SEED make a longer or a different run of this.
TEST_P(ToddlerStartingIn, BreaksNothing) {
    const Start& start = starts[GetParam()];
    // No two scenes share a seed: with 24 starts, TODDLER_SEED=2 and index 5 give 2 * 24 + 5 = 53.
    const auto seed =
        static_cast<unsigned>(fromEnvironment("TODDLER_SEED", 0) * starts.size() + GetParam());
    const std::array screens{PixelSize{512, 384}, PixelSize{800, 360}, PixelSize{384, 512}};
    WebService service;
    Player player(screens[seed % screens.size()]);
    service.online()(player);
    player.framesPerDraw = 600;
    Toddler toddler(player, seed);

    const long events = fromEnvironment("TODDLER_EVENTS", 2000);
    // The limit is checked only between spells, so the last one may overshoot it. Going online or
    // offline alternates from spell to spell, and the food is set anew before each opening because
    // play may have changed it.
    for (unsigned spell = 0; toddler.events() < events; ++spell) {
        player.online = (seed + spell) % 2 == 0;
        SelectedFood = start.food;
        player.open(start.open);
        for (int round = 0; round < 4; ++round) {
            toddler.play(250);
            toddler.calmDown();
        }
        toddler.goHome();
    }

    player.grantsRewards = true;
    playMeal(player, static_cast<int>(seed % (lastFood + 1)));
    std::printf("%ld events\n", toddler.events());
}

INSTANTIATE_TEST_SUITE_P(Every, ToddlerStartingIn, testing::Range<std::size_t>(0, starts.size()),
                         [](auto index) { return starts[index.param].name; });

}  // namespace
}  // namespace cindrovale
