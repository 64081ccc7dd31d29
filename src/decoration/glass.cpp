/*
 * Lets the juice sink by one unit a frame while the glass is held, with a looping sound and
 * quieter music. hold and letGo switch this state, and drinkIfHeld advances it.
 */
#include "decoration/glass.h"

#include <utility>

namespace cindrovale {
namespace {

constexpr float musicWhileDrinking = 0.4f;

}  // namespace

Glass::Glass(Node& scene, const Placement& placement)
    : glassBack(scene.add<Sprite>("juice_glass_back.png", placement)),
      juiceSprite(glassBack->add<Sprite>("juice1.png", {.at = glassBack->centre(), .z = 1})),
      glassFront(scene.add<Sprite>("juice_glass_front.png", placement)) {}

Glass::~Glass() {
    // Every way out has stopped the effects, and those playing now belong to the next scene.
    if (glassHeld) audio().setBackgroundMusicVolume(1);
}

void Glass::hold() {
    audio().stopAllEffects();
    glassHeld = true;
    if (!canSink()) return;
    audio().setBackgroundMusicVolume(musicWhileDrinking);
    audio().loopEffect("drinkGlass.mp3");
    juiceSprite->position.y -= 1;
}

void Glass::letGo() {
    // A release without a hold must not cut off other effects.
    if (!std::exchange(glassHeld, false)) return;
    audio().stopAllEffects();
    audio().setBackgroundMusicVolume(1);
}

void Glass::drinkIfHeld() {
    if (!glassHeld) return;
    if (canSink()) juiceSprite->position.y -= 1;
    // Reported once only, as the flag is never cleared.
    if (glassEmptied || juiceSprite->position.y > juiceSprite->centre().y - 50) return;
    glassEmptied = true;
    logDebug("TotalCount=%d", 1);
}

bool Glass::canSink() const {
    // With the glass's centre at 200, the last step goes from 50 to 49.
    return juiceSprite->position.y >= glassBack->centre().y - 150;
}

}  // namespace cindrovale
