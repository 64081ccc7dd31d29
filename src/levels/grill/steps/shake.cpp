#include "levels/grill/meal_steps.h"
#include "levels/grill/tool_step.h"

namespace cindrovale {
namespace {

class ShakeStep : public ToolStep {
public:
    ShakeStep(GrillStation& station, Meal& meal, const Shake& shake)
        : ToolStep(station, station.addProp(shake.shaker.bottle, shake.shaker.parking, 4),
                   shakerRoute),
          pourPoint(station.point(shake.at)),
          overlays(meal.addSeasoning(shake.overlay, shake.staysOn)) {
        const Shaker& shaker = shake.shaker;
        powder = tool.add<ParticleSystem>(
            shaker.powder,
            {.at = {72, 183}, .scale = shaker.powderScale, .rotation = -180, .visible = false});
        if (shaker.grain) powder->setPicture(shaker.grain);
    }

private:
    void use() override {
        tool.run(sequence(place(pourPoint), rotateTo(0.5f, -120), delay(0.1f),
                          jumpTo(1, pourPoint, {.height = 15, .jumps = 2}), delay(0.4f),
                          together(moveTo(1, rest), rotateTo(0.5f, 0)), station.cheer(),
                          delay(0.5f), moveTo(0.5f, station.point(1395, 218)), delay(0.5f),
                          station.nextStep()));
        powder->run(sequence(delay(1.6f), show(), toolSound(ToolSound::Shake), delay(0.3f), hide(),
                             toolSound(ToolSound::StopAll)));
        for (Sprite* overlay : overlays) overlay->run(sequence(delay(1.7f), fadeTo(1, 255)));
    }

    const Vec2 pourPoint;
    const std::vector<Sprite*> overlays;
    ParticleSystem* powder = nullptr;
};

}  // namespace

std::unique_ptr<GrillStep> makeStep(GrillStation& station, Meal& meal, const Shake& shake) {
    return std::make_unique<ShakeStep>(station, meal, shake);
}

}  // namespace cindrovale
