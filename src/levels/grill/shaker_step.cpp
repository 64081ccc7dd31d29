/*
 * Holds what shaker steps share: making the bottle and its powder, tipping the bottle over a
 * point, and putting it away. putAway() ends by opening the next step, so it belongs last in a
 * step's script.
 */
#include "levels/grill/shaker_step.h"

namespace cindrovale {

// Static, because the bottle must exist before the constructor that takes it can run.
Sprite& ShakerStep::addBottle(GrillStation& station, const Shaker& shaker) {
    return station.addProp(shaker.bottle, shaker.parking, 4);
}

ShakerStep::ShakerStep(GrillStation& station, Sprite& bottle, const Shaker& shaker)
    : ToolStep(station, bottle, {.rest = {895, 218}, .toolHand = {{887, 381}, 210}}),
      shaker(shaker) {}

ParticleSystem& ShakerStep::addPowder() {
    auto& powder = *tool.add<ParticleSystem>(
        shaker.powder, {.at = {72, 183}, .scale = shaker.powderScale, .rotation = -180});
    if (shaker.grain) powder.setPicture(shaker.grain);
    return powder;
}

Action ShakerStep::tipOver(Vec2 at) {
    return sequence(place(at), rotateTo(0.5f, -120), delay(0.1f));
}

Action ShakerStep::putAway() {
    return sequence(together(moveTo(1, rest), rotateTo(0.5f, 0)), station.cheer(), delay(0.5f),
                    moveTo(0.5f, station.point(upperParking)), delay(0.5f), station.nextStep());
}

}  // namespace cindrovale
