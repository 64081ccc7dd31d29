/*
 * Tips a small bowl of topping over the food. The heap and the falling pieces hang on the bowl, so
 * they move and tilt with it, while the topping on the food is an overlay owned by the Meal's
 * list. use() starts four scripts at once that make the heap vanish as the overlay appears.
 */
#include "levels/grill/meal_steps.h"
#include "levels/grill/tool_step.h"

namespace cindrovale {
namespace {

constexpr ToolRoute bowlRoute{.rest = bowlRest, .toolHand = {{872, 272}, 210}};

class PourStep : public ToolStep {
public:
    PourStep(GrillStation& station, Meal& meal, const Pour& pour)
        : ToolStep(station, station.addProp("small_bowl.png", bowlParking, 0), bowlRoute),
          pourPoint(station.point(pour.at)),
          bowlOverlay(meal.addTopping(pour.overlay, pour.cooked)) {
        toppingFill = tool.add<Sprite>(pour.topping.heap, {.at = tool.centre()});
        Sprite* toppingBowlRim = tool.add<Sprite>("small_bowl1.png", {.at = tool.centre()});
        toppingParticle = toppingBowlRim->add<ParticleSystem>(
            "onion.plist", {.at = {28, 87}, .scale = 0.6f, .rotation = 50, .visible = false});
        // Without a picture of its own, the topping falls as the pieces set in the particle file.
        if (pour.topping.piece) toppingParticle->setPicture(pour.topping.piece);
    }

private:
    void onPickUp() override { tool.setZ(heldZ); }

    void use() override {
        // The bowl tilts for 0.5 s and holds for 3.1 s, until 3.6 s. Pieces fall and the heap
        // fades from 0.5 s to 3.5 s, so the bowl stays tipped until they have finished. The
        // overlay follows slightly behind, from 0.7 s to 3.7 s.
        tool.run(sequence(place(pourPoint), rotateTo(0.5f, -50), delay(3.1f), station.cheer(),
                          rotateTo(0.5f, 0), slideHome(), delay(0.5f),
                          moveTo(0.5f, station.point(bowlParking)), station.nextStep()));
        toppingParticle->run(sequence(delay(0.5f), show(), delay(3), hide()));
        toppingFill->run(sequence(delay(0.5f), fadeTo(3, 0)));
        bowlOverlay.run(sequence(delay(0.7f), fadeTo(3, 255)));
    }

    const Vec2 pourPoint;
    Sprite& bowlOverlay;
    Sprite* toppingFill = nullptr;
    ParticleSystem* toppingParticle = nullptr;
};

}  // namespace

std::unique_ptr<GrillStep> makeStep(GrillStation& station, Meal& meal, const Pour& pour) {
    return std::make_unique<PourStep>(station, meal, pour);
}

}  // namespace cindrovale
