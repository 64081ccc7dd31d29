/*
 * Turns the food over on a tap. The hint ends the cooking side's look by melting the seasonings
 * and showing the browned picture; the tap lifts the food, mirrors it, swaps in the turned picture
 * and lowers it before the next step opens.
 */
#include "levels/grill/meal_steps.h"

namespace cindrovale {
namespace {

class FlipStep : public FoodStep {
public:
    FlipStep(GrillStation& station, Meal& meal, const Flip& flip)
        : FoodStep(station), meal(meal), flip(flip) {}

private:
    void enter() override { flip.cooksFirst ? FoodStep::enter() : station.HandIndication(); }

    void hint() override {
        FoodStep::hint();
        station.restFood();
        meal.meltSeasonings();
        meal.show(flip.browned);
    }

    void onTap() override {
        // hint() has stopped the wobble, so this is the food's exact resting place, to which it
        // returns.
        const Vec2 spot = food.position;
        food.run(sequence(moveTo(1, spot + Vec2{0, 100}), scaleTo(0.4f, {-1, 1}),
                          call([this] { meal.show(flip.turned); }), moveTo(1, spot),
                          station.nextStep()));
    }

    Meal& meal;
    const Flip flip;
};

}  // namespace

std::unique_ptr<GrillStep> makeStep(GrillStation& station, Meal& meal, const Flip& flip) {
    return std::make_unique<FlipStep>(station, meal, flip);
}

}  // namespace cindrovale
