/*
 * Runs the seasoning of one food, with `taskNumber` deciding what a touch can do. From Salt to
 * Sauce, a bottle is picked up and carried until the probe meets the unseen zone, where pour()
 * takes over and moves the task on. In Rub, moves over the meat are counted until finishRub()
 * starts the marinating, which ends with the reveal of Next. `pickedItem` tells the two kinds of
 * touch apart: it is the meat during a rub and a bottle otherwise.
 */
#include "levels/prep/ingredient_level.h"

namespace cindrovale {
namespace {

constexpr Vec2 bowlPlace{425, 206};

// At this count the separate layers give way to one blended picture.
constexpr int rubsToBlend = 4;
// Rubs count at most once every half second, so eight of them take at least 3.5 seconds.
constexpr int rubsToFinish = 8;

}  // namespace

IngredientLevel::IngredientLevel(const IngredientRecipe& ingredientRecipe)
    : PrepLevel({.interstitial = ingredientRecipe.interstitial,
                 .menuBar = {.moreGamesPulse = ingredientRecipe.moreGamesPulse},
                 .playAreaCentre = bowlPlace.x},
                {.tool = {870, 300}, .hand = {980, 230}}),
      recipe(ingredientRecipe) {}

void IngredientLevel::addSprites() {
    detectHorizontal =
        add<Sprite>("detect_hotizontal.png", {.at = Vec2{435, 430} * fitScale + Vec2{wideShift, 0},
                                              .scale = stretch * Vec2{2, 1.5f},
                                              .z = 11,
                                              .opacity = 0});
    addProbe();
    addBowl();
    addSeasoning(Salt, recipe.powders[Salt].powder.bottle, "2");
    addSeasoning(Pepper, recipe.powders[Pepper].powder.bottle, "3");
    addSeasoning(Third, recipe.powders[Third].powder.bottle, "4");
    addSeasoning(Sauce, "sauce_bottle.png", "4_1");

    TouchStatus(false);
    // Needs the bottles from addSeasoning(), and brings in the one for the first task, Salt.
    bringInBottle(0.5f);
}

void IngredientLevel::addBowl() {
    const Placement onTheTable{.at = playPoint(bowlPlace), .scale = fitScale};
    bowlSprite = add<Sprite>("meat_bowl.png", onTheTable);
    // The meat hangs in a grid of its own, so the waves of a rub bend the meat and its layers but
    // not the bowl.
    meatGrid = bowlSprite->add(std::make_unique<WaveGrid>());
    meatSprite = meatGrid->add<Sprite>(meatPicture("1"), {.at = {285, 251}});
    // The front wall is a sprite of its own in the same place as the bowl, so that pour() can put
    // a bottle between the two.
    bowlRim = add<Sprite>("meat_bowl1.png", onTheTable);
    plasticWrap = add<Sprite>("meat_bowl_plastic.png",
                              {.at = playPoint(bowlPlace.x, 1500), .scale = fitScale, .z = 10});
}

void IngredientLevel::addSeasoning(Task task, const char* bottlePicture, const char* layerStage) {
    auto& [bottle, shadow, layer] = seasonings[task];
    // Lies on the meat from the start at opacity 0; pour() fades it in.
    layer = meatSprite->add<Sprite>(meatPicture(layerStage),
                                    {.at = meatSprite->centre(), .opacity = 0});
    bottle = add<Sprite>(bottlePicture, {.at = offstage(322 * fitScale), .scale = fitScale});
    if (task != Sauce) {
        shadow = bottle->add<Sprite>("bottle_shadow.png", {.at = bottle->centre(), .z = -1});
    }
}

std::string IngredientLevel::meatPicture(const char* stage) const {
    // Food 7 at stage "4_1" gives "meat7_anination4_1.png". The spelling is part of the file
    // names.
    return formatted("meat%d_anination%s.png", recipe.food, stage);
}

void IngredientLevel::onTouchesBegan(const Touch& touch) {
    const Vec2 inBowl = bowlSprite->convertToNodeSpace(touch.location);
    logPoint("nodeBowl1", inBowl);
    followFinger(touch);
    // The bottle tasks come first in Task and double as indexes into `seasonings`, so their order
    // must not change.
    if (taskNumber <= Sauce) {
        Sprite& bottle = *seasonings[taskNumber].bottle;
        if (!bottle.boundingBox().contains(touch.location)) return;
        pickUp(bottle, *bowlSprite);
        // The meat is a descendant of the bowl, so its box is compared with the touch in the
        // bowl's space, not on the screen.
        showBottleHeld(true);
    } else if (taskNumber == Rub && meatSprite->boundingBox().contains(inBowl)) {
        pickedItem = meatSprite;
        hideHand();
    }
}

void IngredientLevel::onTouchesMoved(const Touch& touch) {
    logPoint("Move", touch.location);
    logPoint("node_Bowl1", bowlSprite->convertToNodeSpace(touch.location));
    if (pickedItem == meatSprite) {
        rub();
    } else if (pickedItem) {
        pickedItem->position = touch.location;
        // pour() clears `pickedItem`, so further moves of the same touch neither drag the bottle
        // nor pour again.
        if (probeMeets(*detectHorizontal, touch.location)) pour();
    }
}

void IngredientLevel::onTouchesEnded(const Touch& /*touch*/) {
    // Lifting the finger only pauses the rub. `rubCount` is kept, so the child can reach the full
    // count in several goes.
    if (pickedItem == meatSprite) {
        pickedItem = nullptr;
        audio().stopAllEffects();
        meatGrid->stopAllActions();
        askForRub();
    } else if (pickedItem) {
        sendBack(*pickedItem);
        showBottleHeld(false);
    }
}

void IngredientLevel::askForRub() {
    pointDownAt(*bowlSprite, 80);
}

void IngredientLevel::rub() {
    // The pause between two rubs that count is a wait on the background.
    if (bgSprite->isRunningActions()) return;
    bgSprite->run(delay(0.5f));
    if (!soundBusy) soapSound();
    meatGrid->run(
        repeatForever(meatGrid->waves(10, {.tiles = {40, 10}, .count = 15, .amplitude = 20})));

    ++rubCount;
    logDebug("count is %d", rubCount);
    if (rubCount == rubsToBlend) blendSeasonings();
    if (rubCount == rubsToFinish) finishRub();
}

// Plays at most once a second, though rubs can count twice as often. The flag is cleared by the
// timer, not by the end of the sound.
void IngredientLevel::soapSound() {
    soundBusy = true;
    audio().playEffect("mixingSpoon.mp3");
    scheduleOnce(1, [this] { changeSoundVarValue(); });
}

void IngredientLevel::changeSoundVarValue() {
    soundBusy = false;
}

void IngredientLevel::blendSeasonings() {
    // The new picture already shows the seasonings as one, so all four layers fade out over it.
    for (const Seasoning& seasoning : seasonings) seasoning.layer->run(fadeTo(1, 0));
    meatSprite->setPicture(meatPicture("5"));
}

void IngredientLevel::finishRub() {
    // Clears `pickedItem`, so lifting the finger after the last rub doesn't ask for another.
    completeTask();
    taskNumber = Done;
    meatSprite->setPicture(meatPicture("6"));
    // The release no longer stops the waves once `pickedItem` is null, so they are stopped here.
    meatGrid->stopAllActions();
    run(sequence(delay(0.5f), burstOn(*bowlRim, Burst::Success)));
    run(sequence(delay(1.1f), call([this] { marinate(); })));
}

void IngredientLevel::marinate() {
    // The wrap is down at 1 second and stays until at least 4.25. The meat changes at 2, under the
    // wrap, and wobbles from 4 to 4.75, before the celebration at 5.
    plasticWrap->run(sequence(moveTo(1, playPoint(bowlPlace)), delay(3), praise(), delay(0.25f),
                              moveTo(1, playPoint(bowlPlace.x, 1200))));
    meatSprite->run(sequence(delay(2), changePicture(meatPicture("7")), delay(2),
                             scaleTo(0.25f, {1, 0.95f}), scaleTo(0.25f, {0.95f, 1}),
                             scaleTo(0.25f, 1)));
    run(sequence(delay(5), call([this] { celebrateAndRevealNext(); })));
}

void IngredientLevel::Next_Wait(Exit /*exit*/) {
    TouchStatus(false);
    ScreenManager::onFoodGrill7to11();
}

}  // namespace cindrovale
