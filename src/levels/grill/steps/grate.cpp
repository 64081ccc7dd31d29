/*
 * Has the child bring cheese to a grater, then plays the grating without further input. enter()
 * slides in the grater, the bowl and the cheese once the marker has run, and use() swaps the
 * dragged cheese for a copy fixed to the grater. From there three scripts run side by side, for
 * the grater, the cheese on it and the layer on the food, matched only by their durations.
 */
#include "levels/grill/meal_steps.h"
#include "levels/grill/tool_step.h"

namespace cindrovale {
namespace {

// The cheese lies between its bowl and the bowl's front rim.
constexpr int bowlZ = 4;
constexpr int cheeseZ = 5;
constexpr int rimZ = 6;

// The ends of the cheese's stroke along the grater.
constexpr Vec2 strokeTop{59, 146};
constexpr Vec2 strokeBottom{61, 66};

ToolRoute cheeseRoute(const Grate& grate) {
    return {.rest = {882, 187},
            .toolHand = {{892, 313}, 210},
            .dropZone = grate.dropZone,
            .targetHand = {grate.targetHand, 180}};
}

class GrateStep : public ToolStep {
public:
    // The cheese waits 800 design units to the right of its rest at the same height, so it slides
    // in level.
    GrateStep(GrillStation& station, Meal& meal, const Grate& grate)
        : ToolStep(station, station.addProp("cheese_piece.png", {1682, 187}, cheeseZ),
                   cheeseRoute(grate)),
          grate(grate),
          grater(station.addProp("gratar.png", {1162, 460}, 0)),
          graterCheese(
              *grater.add<Sprite>("cheese_piece.png", {.at = strokeTop, .visible = false})),
          cheeseOverlay(meal.addTopping(grate.overlay, grate.cooked)),
          cheeseBowl(station.addProp("meat_bowl.png", bowlParking, bowlZ, 0.4f)),
          cheeseBowlRim(station.addProp("meat_bowl1.png", bowlParking, rimZ, 0.4f)) {}

private:
    // The grater arrives at 3.7 s, the bowl and cheese together at 3.8 s. The hint hangs on the
    // cheese's script, so it waits for the last of them.
    void enter() override {
        station.sizzle();
        station.smileFace->run(station.cookUntil(grate.doneness));
        grater.run(sequence(delay(3), moveTo(0.7f, station.point(grate.path.start))));
        for (Sprite* part : {&cheeseBowl, &cheeseBowlRim}) {
            part->run(sequence(delay(3.1f), moveTo(0.7f, station.point(bowlRest))));
        }
        tool.run(sequence(delay(3.1f), moveTo(0.7f, rest), station.hint()));
    }

    // Lifts the cheese out from between the bowl and its rim; slideHome() puts it back there once
    // the slide is over.
    void onPickUp() override { tool.setZ(heldZ); }

    Action slideHome() override {
        return sequence(ToolStep::slideHome(), call([this] { tool.setZ(cheeseZ); }));
    }

    void use() override {
        tool.visible = false;
        graterCheese.visible = true;
        const auto sweepTo = [this](Vec2 end) { return moveTo(3, station.point(end)); };
        const auto& [start, sweepEnd, exit] = grate.path;
        // One sweep and two return trips make five moves of 3 s, or 15 s. The last delay of 0.5 s
        // gives the bowl time to leave before the next step opens.
        grater.run(sequence(sweepTo(sweepEnd),
                            repeat(2, sequence(sweepTo(start), sweepTo(sweepEnd))), delay(0.5f),
                            moveTo(0.5f, station.point(exit)), station.cheer(), delay(0.5f),
                            call([this] { clearTable(); }), delay(0.5f), station.nextStep()));
        // Seven moves of 2 s, with strokes ending at 2, 6, 10 and 14 s. The cheese shrinks to 0.8,
        // 0.5, 0.3 and then 0 of its size, so it is used up 1 s before the grater stops sweeping.
        graterCheese.run(sequence(stroke(0.8f), moveTo(2, strokeTop), stroke(0.5f),
                                  moveTo(2, strokeTop), stroke(0.3f), moveTo(2, strokeTop),
                                  stroke(0)));
        const auto thickenTo = [](int opacity) {
            return sequence(delay(2), toolSound(ToolSound::Grate), fadeTo(0, opacity));
        };
        // The layer thickens in jumps after each 2 s delay, with opacity 100, 150, 200 and then
        // 255, so it is full well before the cheese is gone.
        cheeseOverlay.run(
            sequence(delay(2), fadeTo(0, 100), thickenTo(150), thickenTo(200), thickenTo(255)));
    }

    /// One pass down the grater, which leaves that share of the cheese.
    Action stroke(float left) {
        return sequence(moveTo(2, strokeBottom), call([this] { CheeseAction(); }), scaleTo(0, left),
                        toolSound(ToolSound::Grate));
    }

    void CheeseAction() {
        grater.add<ParticleSystem>("cheese.plist", {.at = {61, 131}, .scale = 0.9f, .z = -1});
    }

    void clearTable() {
        for (Sprite* part : {&cheeseBowl, &cheeseBowlRim})
            part->run(moveTo(0.5f, station.point(bowlParking)));
    }

    const Grate grate;
    // Must stay declared before `graterCheese`, whose initialiser adds a child to it.
    Sprite& grater;
    Sprite& graterCheese;
    Sprite& cheeseOverlay;
    Sprite& cheeseBowl;
    Sprite& cheeseBowlRim;
};

}  // namespace

std::unique_ptr<GrillStep> makeStep(GrillStation& station, Meal& meal, const Grate& grate) {
    return std::make_unique<GrateStep>(station, meal, grate);
}

}  // namespace cindrovale
