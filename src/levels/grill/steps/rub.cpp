/*
 * Has the child scrub the food with a lemon until enough rubs are counted. onDrag() counts while
 * the lemon's box meets an unseen zone, with pauses that keep the count from depending on how
 * often it is called. The lemon grows and tilts in the hand, and slideHome() undoes both. use()
 * then sends lemon and bowl away and opens the next step.
 */
#include "levels/grill/meal_steps.h"
#include "levels/grill/tool_step.h"

namespace cindrovale {
namespace {

constexpr auto lemonPicture = "meat12_lemon.png";
constexpr Vec2 lemonParking{1685, 199};
constexpr ToolRoute lemonRoute{.rest = {885, 199}, .toolHand = {{887, 381}, 210}};
/// The lemon's size in its bowl, as a share of its size in the hand.
constexpr float lemonInBowl = 0.6f;

constexpr int rubsNeeded = 50;
constexpr float secondsPerRub = 0.1f;
constexpr float secondsPerScrubSound = 0.76f;

/// True at most once in `seconds`; the pause in between is a wait that runs on `timer`.
bool isDue(Node& timer, float seconds) {
    // Any running action counts as the wait, so `timer` must be a node with nothing else to play
    // meanwhile.
    if (timer.isRunningActions()) return false;
    timer.run(delay(seconds));
    return true;
}

class RubStep : public ToolStep {
public:
    RubStep(GrillStation& station, const Meal& meal)
        : ToolStep(station, station.addProp(lemonPicture, lemonParking, 5, lemonInBowl),
                   lemonRoute),
          lemonBowl(station.addProp("meat_bowl.png", bowlParking, 0, 0.4f)),
          rubZone(*station.add<Sprite>(meal.picture(1), {.at = station.point(449, 296),
                                                         .scale = 0.7f * station.stretch,
                                                         .z = 15,
                                                         .visible = false})) {
        // At 1.4 times the bowl's own 0.4 these lemons show at 0.56 of full size, close to the 0.6
        // of the one to pick up.
        for (const Vec2 at : {Vec2{386, 277}, Vec2{180, 284}}) {
            lemonBowl.add<Sprite>(lemonPicture, {.at = at, .scale = 1.4f});
        }
        lemonBowl.add<Sprite>("meat_bowl1.png", {.at = lemonBowl.centre()});
    }

private:
    void enter() override {
        ToolStep::enter();
        lemonBowl.run(moveTo(0.7f, station.point(bowlRest)));
    }

    void onPickUp() override {
        tool.scale = station.fitScale;
        tool.rotation = -150;
    }

    bool onDrag() override {
        if (!tool.boundingBox().intersects(rubZone.boundingBox())) return false;
        // The sound is timed on the lemon and the count on the zone, so neither pause holds up the
        // other.
        if (isDue(tool, secondsPerScrubSound)) DelaySound(ToolSound::Scrub);
        if (!isDue(rubZone, secondsPerRub)) return false;
        station.hideHand(GrillStation::Hand::Target);
        // True on the 50th rub alone. With 0.1 s between rubs, that takes at least 49 x 0.1 = 4.9
        // s of contact.
        return ++rubCount == rubsNeeded;
    }

    Action slideHome() override {
        return together(ToolStep::slideHome(), scaleTo(0.1f, lemonInBowl * station.fitScale),
                        rotateTo(0.1f, 0));
    }

    void use() override {
        tool.run(sequence(station.cheer(), slideHome(), moveTo(0.5f, station.point(lemonParking)),
                          station.nextStep()));
        lemonBowl.run(sequence(delay(0.5f), moveTo(0.5f, station.point(1379, 150))));
    }

    Sprite& lemonBowl;
    /// Never seen: the lemon rubs while it meets this box.
    Sprite& rubZone;
    // Not reset when the lemon is let go, so rubs add up over several drags.
    int rubCount = 0;
};

}  // namespace

std::unique_ptr<GrillStep> makeStep(GrillStation& station, Meal& meal, const Rub& /*rub*/) {
    return std::make_unique<RubStep>(station, meal);
}

}  // namespace cindrovale
