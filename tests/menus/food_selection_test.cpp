/*
 * Plays the food list: its scrolling hint, its video locks and the prompt that a locked food
 * opens. The stored hint count decides whether the list glides on arrival, so each test sets it or
 * waits the glide out before choosing. Badges stand for locks, and SelectedFood and
 * requestVideoItemIndex carry the choice out of the scene.
 */
#include "menus/food_selection.h"

#include "app/entry_points.h"
#include "app/keys.h"
#include "support/matchers.h"
#include "support/menus_play.h"

namespace cindrovale {
namespace {

int badgesShown() {
    return static_cast<int>(std::ranges::count(Player::all("video_btn.png"), true, &Node::visible));
}

TEST(FoodSelection, ListGlidesToItsEndAndBackOnTheFirstEightVisits) {
    Player player;
    // With 7 visits stored, the first showing is the eighth and still glides; the one after the
    // restart does not.
    settings().set(keys::scrollHints, 7);
    player.show<FoodSelection>();
    player.wait(2);
    // Neither the tap nor the key may act during the glide, so no prompt darkens the screen.
    player.tap("selection_meat12.png");
    player.pressKey();
    EXPECT_THAT(player.all("black_screen.png"), IsEmpty());
    EXPECT_THAT(player.waitForInput(), IsAbout(1.47f));
    player.wait(0.6f);
    EXPECT_NEAR(player.centreOf(player.get("selection_meat1.png")).x, 300, 0.1f);

    player.restart();
    player.show<FoodSelection>();
    EXPECT_THAT(player.waitForInput(), IsAbout(0));
    player.wait(1);
    EXPECT_TRUE(player.sees("selection_meat1.png"));
}

TEST(FoodSelection, EveryFoodIsFreeOrUnlockedByItsOwnVideo) {
    constexpr int free = 0;
    // Entry n belongs to food n + 1: food 4 has key 3, food 8 is free and food 12 has key 9.
    constexpr std::array videoKeys{free, 1, 2, 3, 4, 5, 6, free, 7, free, 8, 9};
    Player player;
    settings().set(keys::scrollHints, 8);
    int locked = 9;
    for (int food = 1; const int key : videoKeys) {
        SCOPED_TRACE(food);
        // Cleared each round, so that a free food cannot pass or fail on the key left by the food
        // before it.
        requestVideoItemIndex = free;
        player.open(ScreenManager::onFoodSelection);
        EXPECT_EQ(badgesShown(), locked);
        chooseFood(player, food);
        EXPECT_EQ(requestVideoItemIndex, key);
        EXPECT_THAT(player.waitUntil([&] { return !player.isOn<FoodSelection>(); }, "the level"),
                    IsAbout(1.25f));
        EXPECT_EQ(SelectedFood, food++);
        // An unlocked food stays unlocked on later visits. After foods 1 to 4, three videos are
        // used up and 6 badges remain.
        if (key != free) --locked;
    }
}

TEST(FoodSelection, ClosedPromptLeavesTheLockUntilALateRewardLiftsIt) {
    Player player;
    player.show<FoodSelection>();
    player.wait(4.1f);
    player.scrollTo("selection_meat4.png");
    player.tap("selection_meat4.png");
    const Vec2 resting = player.centreOf(player.get("selection_meat4.png"));
    // The list under an open prompt must not follow the finger.
    player.drag(player.point(950, 120), player.point(750, 120));
    EXPECT_THAT(player.centreOf(player.get("selection_meat4.png")), IsAt(resting));
    player.tap("web_close.png");
    EXPECT_TRUE(player.screen().isInputOn());
    EXPECT_EQ(badgesShown(), 9);

    // The reward arrives after the prompt was closed, yet it still lifts the lock of food 4, so
    // the next tap chooses it at once.
    entry::myCppFunction();
    player.step();
    EXPECT_EQ(badgesShown(), 8);
    player.tap("selection_meat4.png");
    EXPECT_EQ(SelectedFood, 4);
}

}  // namespace
}  // namespace cindrovale
