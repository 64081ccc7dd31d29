/*
 * Serves the food from the grill: it jumps to its new place, and after a set wait the ribbons
 * drop, the way onward is revealed and input goes on. If the food is burnt, the meal changes its
 * picture and hides its toppings instead.
 */
#include "levels/grill/meal_steps.h"

namespace cindrovale {
namespace {

class TakeOffStep : public ServeWindow {
public:
    TakeOffStep(GrillStation& station, Meal& meal, const TakeOff& takeOff)
        : ServeWindow(station, takeOff.hand), meal(meal), takeOff(takeOff) {}

private:
    void enter() override {
        ServeWindow::enter();
        station.run(sequence(delay(0.5f), call([this] { meal.cookToppings(); })));
    }

    void serve() override {
        station.restFood();
        food.run(sequence(jumpTo(1, takeOff.to, {.height = takeOff.height}), station.cheer()));
        // This script runs beside the food's own, so `nextAfter` counts from the start of the
        // jump, not from its landing.
        station.run(sequence(delay(takeOff.nextAfter), call([this] { celebrate(); })));
    }

    void celebrate() {
        station.dropRibbons();
        station.revealNext(Burst::Sparkle);
        station.TouchStatus(true);
    }

    void showBurnt() override {
        meal.show(takeOff.burnt);
        meal.hideToppings();
    }

    Meal& meal;
    const TakeOff takeOff;
};

}  // namespace

std::unique_ptr<GrillStep> makeStep(GrillStation& station, Meal& meal, const TakeOff& takeOff) {
    return std::make_unique<TakeOffStep>(station, meal, takeOff);
}

}  // namespace cindrovale
