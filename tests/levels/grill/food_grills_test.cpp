/*
 * Cooks each dish of a table on its grill, once properly and once until it burns, and compares the
 * pictures, positions and timing with the table. The fixture opens the level and reads the food's
 * state from the numbers in its picture names. The same table thus covers levels with a class of
 * their own and the one shared by foods 7 to 11.
 */
#include "levels/grill/food_grills.h"

#include <set>

#include "support/grill_play.h"
#include "support/matchers.h"

namespace cindrovale {
namespace {

struct Dish {
    int food;
    void (*level)();
    Vec2 rest;
    Vec2 served;
    /// The numbers of the food's pictures, in the order in which they first show.
    std::vector<int> pictures;
    /// What still shows when it is done, and when it has burnt.
    std::set<int> done, burnt;
};

// PrintToStringParamName turns this text into the test's name, so it has to stay unique and free
// of spaces and punctuation.
void PrintTo(const Dish& dish, std::ostream* out) {
    *out << "food" << dish.food;
}

// The list begins at 7 because the shared grill receives food that was prepared in earlier scenes.
// It skips 10, the burnt picture, which must not show in a well cooked run. Served, the food lies
// 50 higher: food 7 goes from (367, 383) to (367, 433).
Dish marinated(int food, Vec2 rest) {
    return {food,
            ScreenManager::onFoodGrill7to11,
            rest,
            rest + Vec2{0, 50},
            {7, 8, 9, 11, 12, 13, 14},
            {9, 13, 14},
            {10}};
}

Dish thriceSeasoned(int food, void (*level)(), Vec2 rest, Vec2 served) {
    return {food,           level, rest, served, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12},
            {5, 7, 11, 12}, {5, 8}};
}

const Dish dishes[]{
    {1,
     ScreenManager::onFood1Grill,
     {349, 421},
     {349, 460},
     {1, 2, 3, 4, 5, 6, 8, 9, 10, 11},
     {6, 10, 11},
     {7}},
    {2, ScreenManager::onFood2Grill, {315, 437}, {350, 517}, {1, 2, 3, 4, 5, 6}, {6}, {7}},
    thriceSeasoned(3, ScreenManager::onFood3Grill, {349, 421}, {349, 450}),
    thriceSeasoned(4, ScreenManager::onFood4Grill, {349, 421}, {349, 500}),
    {5, ScreenManager::onFood5Grill, {346, 374}, {346, 400}, {1, 2, 3, 4, 5, 6, 7}, {7}, {8}},
    thriceSeasoned(6, ScreenManager::onFood6Grill, {329, 421}, {329, 500}),
    marinated(7, {367, 383}),
    marinated(8, {349, 421}),
    marinated(9, {346, 374}),
    marinated(10, {349, 375}),
    marinated(11, {345, 376}),
    {12, ScreenManager::onFood12Grill, {335, 389}, {350, 517}, {1, 2, 3, 4, 5, 6}, {6}, {7}},
};

class EveryGrill : public testing::TestWithParam<Dish> {
protected:
    void open(Player& player) const {
        player.framesPerDraw = 600;
        // Only the shared grill needs to be told its food.
        SelectedFood = dish.level == ScreenManager::onFoodGrill7to11 ? dish.food : 9;
        player.open(dish.level);
    }

    /// The numbers of the pictures that show on the food.
    std::set<int> shownPictures() const {
        // The underscore keeps food 1 from matching the pictures of food 12. From
        // "meat1_anination10.png" the rest is "10.png", and stoi stops at the dot and gives 10.
        // Pieces that share a picture count once, as the result is a set.
        const std::string series = formatted("meat%d_anination", dish.food);
        std::set<int> numbers;
        grillFood().forEach([&](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            if (sprite && Player::isShown(node) && sprite->picture().starts_with(series)) {
                numbers.insert(std::stoi(sprite->picture().substr(series.size())));
            }
        });
        return numbers;
    }

    const Dish& dish = GetParam();
};

TEST_P(EveryGrill, IsCookedByFollowingTheHand) {
    for (const PixelSize screen : {tabletScreen, wideScreen, phoneScreen, uprightScreen}) {
        SCOPED_TRACE(screen.x);
        Player player(screen);
        // Gives each screen its own folder, so that the runs don't overwrite each other's
        // pictures.
        if (!player.album.empty()) player.album /= std::to_string(screen.x);
        open(player);
        std::vector<int> pictures;
        // Runs every frame on the level's own scene, so it can be set only after open(). Pictures
        // that first show in the same frame are noted in ascending order.
        player.screen().schedule(0, [&] {
            for (const int number : shownPictures()) {
                if (std::ranges::count(pictures, number) == 0) pictures.push_back(number);
            }
        });
        // The shared grill is the one that asks for no interstitial here.
        EXPECT_EQ(std::ranges::count(player.hostCalls, "loadChartboost") == 0,
                  dish.level == ScreenManager::onFoodGrill7to11);

        playGrill(player);
        EXPECT_EQ(pictures, dish.pictures);
        EXPECT_EQ(shownPictures(), dish.done);
        EXPECT_THAT(grillFood().position, IsAt(dish.served));
        EXPECT_FALSE(player.sees("BT_Level_Next.png"));
        player.wait(0.7f);
        EXPECT_FALSE(player.sees("grill.png"));
        EXPECT_EQ(SelectedFood, dish.food);
    }
}

TEST_P(EveryGrill, TakesToolsBroughtToTheFoodAndStartsAgainOnceBurnt) {
    for (const PixelSize screen : {tabletScreen, wideScreen, phoneScreen}) {
        SCOPED_TRACE(screen.x);
        Player player(screen);
        player.album.clear();
        open(player);
        // Type information outlives the scene, so it can still be compared after the replay has
        // replaced the screen.
        const std::type_info& level = typeid(player.screen());
        cookUntilDone(player, Aim::AtTheFoodOrGrater);

        EXPECT_THAT(player.waitFor("smile3.png"), IsAbout(3));
        EXPECT_EQ(shownPictures(), dish.burnt);
        EXPECT_THAT(grillFood().position, IsAt(dish.rest));
        EXPECT_FALSE(player.sees("Indication_Hand.png") || player.screen().isInputOn());

        EXPECT_THAT(player.waitUntil([&] { return !player.sees("smile3.png"); }, "the replay"),
                    IsAbout(1.75f));
        EXPECT_TRUE(typeid(player.screen()) == level);
        EXPECT_THAT(shownPictures(), ElementsAre(dish.pictures.front()));
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryGrill, testing::ValuesIn(dishes),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace cindrovale
