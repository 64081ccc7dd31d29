// The eating phase of ServingScene: the bake, the photo, the bites and the camera button.

#include <algorithm>

#include "decoration/serving_scene.h"
#include "frame/photo.h"

namespace cindrovale {
namespace {

constexpr std::size_t bitesInAMeal = 10;
constexpr std::array firstBiteVoices{"yummy.mp3", "tasty.mp3", "my_favorite-02.mp3"};

}  // namespace

void ServingScene::GeneratingRenderTexture() {
    std::vector<BakedPlate::Part> parts{
        {bgSprite, Role::Setting}, {tableSprite, Role::Setting}, {plateSprite, Role::Setting}};
    parts.insert(parts.end(), mainDish.begin(), mainDish.end());
    parts.push_back({sideDishPlate, Role::Setting});
    // Only the side items get their role here; the parts of `mainDish` bring their own.
    for (Sprite* item : sideItems()) parts.push_back({item, Role::Food});
    bakedPlate.bake(parts);
}

void ServingScene::GeneratingRenderTexture2() {
    savePhoto({menuBar, categoryPanel});
}

// A bounding box is in the space of the node's parent, so the touch is converted for each food
// separately.
bool ServingScene::isOnFood(Vec2 at) const {
    const auto isTouched = [at](const Node* food) {
        return food->boundingBox().contains(food->parent()->convertToNodeSpace(at));
    };
    return isTouched(biteTarget) || std::ranges::any_of(sideItems(), isTouched);
}

void ServingScene::takeBite(Vec2 at) {
    run(sequence(delay(0.3f), call([this] { commentOnBite(); })));
    // The count goes up inside the log call. `logDebug` is a function, so its argument is
    // evaluated even when the line is not printed.
    logDebug("Count=%zu", ++biteCount);
    audio().playEffect("eat_sound_effect.mp3");
    add<ParticleSystem>("biting.plist", {.at = at, .z = 14});
    bakedPlate.drawTextureRendering(at);
}

// Runs after `takeBite` has raised the count, so the index cannot fall below 0. Bites 1 to 3 play
// entries 0 to 2, and later ones are silent.
void ServingScene::commentOnBite() const {
    if (biteCount <= firstBiteVoices.size()) audio().playEffect(firstBiteVoices[biteCount - 1]);
}

// Bites and drink may be finished in either order. `cameraShown` lets the reveal start only once,
// though `checkSchedule` keeps asking.
void ServingScene::revealCameraIfFinished() {
    if (cameraShown || biteCount < bitesInAMeal || !glass->isEmptied()) return;
    cameraShown = true;
    nextMenuItem->run(
        sequence(delay(0.5f), call([this] { revealNext(Burst::Firework); }), delay(1), praise()));
}

}  // namespace cindrovale
