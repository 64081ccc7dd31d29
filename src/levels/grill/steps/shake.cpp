/*
 * Tips a shaker over the food, shows its powder for a moment and fades the seasoning in on the
 * meal. The tool, the powder and the overlays each run a script of their own, all started together
 * in use(), so a change to one delay has to be matched in the others.
 */
#include "levels/grill/meal_steps.h"

namespace cindrovale {
namespace {

class ShakeStep : public ShakerStep {
public:
    ShakeStep(GrillStation& station, Meal& meal, const Shake& shake)
        : ShakerStep(station, addBottle(station, shake.shaker), shake.shaker),
          pourPoint(station.point(shake.at)),
          overlays(meal.addSeasoning(shake.overlay, shake.staysOn)) {
        powder.visible = false;
    }

private:
    void use() override {
        tool.run(sequence(tipOver(pourPoint), jumpTo(1, pourPoint, {.height = 15, .jumps = 2}),
                          delay(0.4f), putAway()));
        powder.run(sequence(delay(1.6f), show(), toolSound(ToolSound::Shake), delay(0.3f), hide(),
                            toolSound(ToolSound::StopAll)));
        // The fade runs from 1.7 to 2.7 seconds, so it starts while the powder is out, from 1.6 to
        // 1.9.
        for (Sprite* overlay : overlays) overlay->run(sequence(delay(1.7f), fadeTo(1, 255)));
    }

    const Vec2 pourPoint;
    const std::vector<Sprite*> overlays;
    ParticleSystem& powder = addPowder();
};

}  // namespace

std::unique_ptr<GrillStep> makeStep(GrillStation& station, Meal& meal, const Shake& shake) {
    return std::make_unique<ShakeStep>(station, meal, shake);
}

}  // namespace cindrovale
