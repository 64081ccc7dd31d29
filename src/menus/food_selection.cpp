/*
 * Lays out a sideways list of food plates from one table and starts the scene of the plate that is
 * tapped. On early visits the list first glides to its end and back with input off. A tap on a
 * locked food may end at the video prompt; otherwise the number goes into the shared
 * `SelectedFood`, and after a second that number is looked up in the table to find the scene.
 */
#include "menus/food_selection.h"

#include <algorithm>

#include "app/keys.h"

namespace cindrovale {

struct FoodSelection::Food {
    int number;
    // Opens the first scene of this food.
    void (*foodRoute)();
    /// None for a free food.
    std::optional<int> videoKeyIndex{};
    /// An ornament that swings over the plate; it locks nothing.
    bool hasPlateLock = false;
};

namespace {

/// From left to right.
constexpr std::array<FoodSelection::Food, 12> foods{{
    {1, ScreenManager::onFood1Grill},
    {8, ScreenManager::onFood8_Ingrediants, {}, true},
    {10, ScreenManager::onFood10_Cutting, {}, true},
    {4, ScreenManager::onFood4Grill, 3},
    {5, ScreenManager::onFood5Grill, 4},
    {6, ScreenManager::onFood6Grill, 5},
    {7, ScreenManager::onFood7_Ingrediants, 6},
    {2, ScreenManager::onFood2Grill, 1},
    {9, ScreenManager::onFood9_Ingrediants, 7},
    {3, ScreenManager::onFood3Grill, 2},
    {11, ScreenManager::onFood11_Cutting, 8},
    {12, ScreenManager::onFood12Grill, 9},
}};

// The plates stand at 300, 800 and so on up to 300 + 11 * 500 = 5800, which fits the list's inner
// width of 6060. A further plate needs a wider list.
constexpr float firstPlateX = 300;
constexpr float plateSpacing = 500;
constexpr int hintedVisits = 8;
constexpr float glideSeconds = 2;

}  // namespace

FoodSelection::FoodSelection()
    : LevelFrame({.interstitial = nullptr, .nextPicture = "BT_Level_Back.png"}) {}

void FoodSelection::addSprites() {
    tableSprite = addScenery("selection_table.png", {554, 188});
    foodList = add(std::make_unique<ScrollView>(ScrollView::Direction::Horizontal, point(1024, 320),
                                                Vec2{6060 * fitScale, 321 * fitScaleY}),
                   {.at = point(0, 85), .z = 20});
    for (float x = firstPlateX; const Food& food : foods) {
        addPlate(food, x);
        x += plateSpacing;
    }
}

void FoodSelection::addPlate(const Food& food, float x) {
    auto* plate = foodList->inner().add<Button>(
        "selection_plate.png",
        {.at = Vec2{x, 160} * fitScale, .scale = fitScale, .z = 10, .tag = food.number});
    plate->pressZoom = 0;
    // The food is captured by reference, which holds because it lives in the constant table and
    // outlasts the screen.
    plate->onClick = [this, &food, plate] { touchbtn1(food, *plate); };
    plate->add<Sprite>(formatted("selection_meat%d.png", food.number),
                       {.at = plate->centre() + Vec2{0, 25}});
    if (food.videoKeyIndex) addVideoBadge(*plate, *food.videoKeyIndex, {228, 143}, 2);
    if (food.hasPlateLock) {
        plate->add<Sprite>("lock.png", {.at = {228, 643}, .anchor = Vec2{0.5f, 1}, .z = 10})
            ->run(repeatForever(rotateTo(2, -5), rotateTo(2, 5)));
    }
}

void FoodSelection::switchInput(bool on) {
    LevelFrame::switchInput(on);
    // The list has a switch of its own, so that it cannot be scrolled while input is off.
    foodList->enabled = on;
}

void FoodSelection::ToolEntry() {
    // Once the stored count has reached 8, the glide is skipped and input comes on at once.
    if (settings().getInt(keys::scrollHints) >= hintedVisits) return TouchStatus(true);
    foodList->scrollToEnd(glideSeconds);
    scheduleOnce(glideSeconds, [this] { CallIntertial(); });
}

void FoodSelection::CallIntertial() {
    // Counted at the turning point, so a visit that ends before the list has reached its end does
    // not use up a hint.
    settings().set(keys::scrollHints, settings().getInt(keys::scrollHints) + 1);
    foodList->scrollToStart(glideSeconds);
    // Input returns after 1.5 seconds, half a second before the glide back is over.
    run(sequence(delay(1.5f), inputOn()));
}

void FoodSelection::touchbtn1(const Food& food, Button& plate) {
    // When the prompt comes up, the tap ends here, with `SelectedFood` unchanged and input still
    // on.
    if (food.videoKeyIndex && promptsForVideo(*food.videoKeyIndex)) {
        return logDebug("Tag=%d", food.number);
    }
    SelectedFood = food.number;
    // Keeps a second tap from choosing another food during the second in which the stars play.
    TouchStatus(false);
    DelayParticle(Burst::Stars, plate);
    scheduleOnce(1, [this] { Next_Wait(Exit::Onward); });
}

void FoodSelection::Next_Wait(Exit /*exit*/) {
    // The table is in display order, so a food is found by its number and not by its position: 8
    // is the second entry. The result is used unchecked, so `SelectedFood` has to be a number from
    // the table.
    std::ranges::find(foods, SelectedFood, &Food::number)->foodRoute();
}

void FoodSelection::onTouchesEnded(const Touch& touch) {
    logPoint("Move", touch.location);
    logPoint("temploc loc", convertToNodeSpace(touch.location));
}

}  // namespace cindrovale
