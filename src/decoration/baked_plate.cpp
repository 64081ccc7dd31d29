/*
 * Draws the laid table into two screen-sized pictures and then cuts holes in them as the player
 * eats and drinks. bake has to come first, because it clears both pictures and would wipe out
 * earlier holes. Both brushes blend with Erase, so a stamp removes pixels instead of adding them.
 */
#include "decoration/baked_plate.h"

namespace cindrovale {
namespace {

constexpr int glassBackZ = 9;
constexpr int emptyPlateZ = 10;
constexpr int servedZ = 11;
constexpr int glassFrontZ = 12;

RenderTexture* addPicture(DesignLayer& scene, int z) {
    return scene.add(std::make_unique<RenderTexture>(scene.visibleSize),
                     {.at = scene.visibleSize / 2.0f, .z = z, .visible = false});
}

}  // namespace

BakedPlate::BakedPlate(DesignLayer& scene)
    : emptyPlateTexture(addPicture(scene, emptyPlateZ)), servedTexture(addPicture(scene, servedZ)) {
    juiceEraser.blend = biteStamp.blend = Blend::Erase;
    juiceEraser.scale = scene.fitScale;
    biteStamp.scale = 0.85f * scene.fitScale;
}

void BakedPlate::bake(const std::vector<Part>& parts) {
    for (RenderTexture* picture : {servedTexture, emptyPlateTexture}) {
        picture->visible = true;
        picture->clear({0, 0, 0, 1});
    }
    // Food can be a child of its plate, and would be drawn along with it.
    for (const auto& [node, role] : parts) {
        if (role == Role::Food) node->visible = false;
    }
    for (const auto& [node, role] : parts) {
        // Shown just long enough to be captured. Food ends up hidden, or the live sprite would
        // still be there after its picture was bitten away.
        node->visible = true;
        if (role != Role::Leftover) servedTexture->capture({node});
        if (role != Role::Food) emptyPlateTexture->capture({node});
        node->visible = role != Role::Food;
    }
}

void BakedPlate::drawTextureRendering1(Glass& glass) {
    glass.glassBack->setZ(glassBackZ);
    glass.glassFront->setZ(glassFrontZ);
    // Both pictures need the window, since a hole in the upper one alone would show the lower one
    // and not the juice.
    for (RenderTexture* picture : {emptyPlateTexture, servedTexture}) {
        picture->stamp(juiceEraser, {glass.glassFront->position});
    }
}

void BakedPlate::drawTextureRendering(Vec2 at) {
    servedTexture->stamp(biteStamp, {at});
}

}  // namespace cindrovale
