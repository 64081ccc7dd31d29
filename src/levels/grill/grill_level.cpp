/*
 * Turns a recipe into a playable level. addSprites() builds the grill, the food and its Meal, then
 * one step for each recipe line in order, while startScript() changes the food's picture during
 * the entrance that the station plays. Next_Wait() either replays the recipe's level or goes on to
 * a decoration screen.
 */
#include "levels/grill/grill_level.h"

#include "levels/grill/meal_steps.h"

namespace cindrovale {
namespace {

FrameStyle withVanishingNext(FrameStyle style) {
    style.nextVanishes = true;
    return style;
}

}  // namespace

GrillLevel::GrillLevel(GrillRecipe recipe, const FrameStyle& frameStyle)
    : GrillStation(withVanishingNext(frameStyle)), recipe(std::move(recipe)) {}

void GrillLevel::addSprites() {
    SelectedFood = recipe.food;
    addGrill(stretch, point(440, 596));
    addFood(Meal::picture(recipe.food, recipe.raw), recipe.rest,
            {.at = recipe.rest + Vec2{0, 1000}});
    // Must come before the steps, which are made with a reference to this Meal.
    meal.emplace(*foodSprite, recipe);
    for (const RecipeStep& line : recipe.steps) {
        std::visit([this](const auto& step) { addStep(makeStep(*this, *meal, step)); }, line);
    }
}

void GrillLevel::startScript() {
    GrillStation::startScript();
    // The second change falls at 4.5 + 1.5 = 6 s, just when the station's entrance ends and the
    // first step opens.
    run(sequence(delay(4.5f), call([this] { GrillAction(); }), delay(1.5f),
                 call([this] { meal->show(recipe.seared); })));
}

void GrillLevel::Next_Wait(Exit exit) {
    if (exit == Exit::Replay) return recipe.replay();
    TouchStatus(false);
    SelectedFood == 12 ? ScreenManager::onFood12_Decoration() : ScreenManager::onDecoration1();
}

void GrillLevel::logRelease(Vec2 touchLocation) const {
    logPoint("Move", touchLocation);
    logPoint("temploc loc", convertToNodeSpace(touchLocation));
    for (const auto& child : children()) {
        const auto* prop = dynamic_cast<const Sprite*>(child.get());
        if (prop && prop->picture() == recipe.loggedProp) {
            logPoint("nodeAlert", prop->convertToNodeSpace(touchLocation));
        }
    }
}

}  // namespace cindrovale
