/*
 * Replaces the running scene and keeps the navigation globals in step with it. Most entries go
 * through `fadeTo`, which sets `indexScene` to 1 and `LevelNumber` to its argument before the
 * change; the splash and the photo screen go to `goToScene` directly and set less. A request that
 * comes while a change is under way is dropped, not queued.
 */
#include "app/globals.h"
#include "app/screen_manager.h"
#include "decoration/decoration1.h"
#include "decoration/food12_decoration.h"
#include "engine/scene/director.h"
#include "levels/grill/food_grills.h"
#include "levels/prep/recipes.h"
#include "levels/skewer/skewer_level1.h"
#include "levels/skewer/skewer_level2.h"
#include "levels/skewer/skewer_level3.h"
#include "menus/food_selection.h"
#include "menus/last_screen.h"
#include "menus/level_select.h"
#include "menus/splash.h"

namespace cindrovale {
namespace {

constexpr float fadeSeconds = 0.25f;

template <class Destination>
void goToScene(float fade) {
    // Runs while the old scene is still up, so textures in use there are kept and just the
    // leftovers go.
    textureCache().removeUnusedTextures();
    director().replaceScene(createScene<Destination>(), fade);
}

template <class Destination>
void fadeTo(int level = 1) {
    // Tested before the globals are written, so a dropped request leaves them describing the scene
    // that is on its way. During the fade to `Skewer_Level2`, a call to `onLevelSelect` leaves
    // `LevelNumber` at 2, not 0.
    if (director().isChangingScene()) return;
    indexScene = 1;
    LevelNumber = level;
    goToScene<Destination>(fadeSeconds);
}

}  // namespace

void ScreenManager::onSplash() {
    if (director().isChangingScene()) return;
    indexScene = 0;
    // At startup there is no scene to fade from, so the first one appears at once.
    goToScene<Splash>(director().runningScene() ? fadeSeconds : 0);
}

void ScreenManager::onLevelSelect() {
    fadeTo<LevelSelect>(0);
}

void ScreenManager::onFoodSelection() {
    fadeTo<FoodSelection>();
}

void ScreenManager::onFood1Grill() {
    fadeTo<Food1Grill>();
}

void ScreenManager::onFood2Grill() {
    fadeTo<Food2Grill>();
}

void ScreenManager::onFood3Grill() {
    fadeTo<Food3Grill>();
}

void ScreenManager::onFood4Grill() {
    fadeTo<Food4Grill>();
}

void ScreenManager::onFood5Grill() {
    fadeTo<Food5Grill>();
}

void ScreenManager::onFood6Grill() {
    fadeTo<Food6Grill>();
}

void ScreenManager::onFoodGrill7to11() {
    fadeTo<FoodGrill7to11>();
}

void ScreenManager::onFood12Grill() {
    fadeTo<Food12Grill>();
}

void ScreenManager::onFood7_Ingrediants() {
    fadeTo<Food7_Ingrediants>();
}

void ScreenManager::onFood8_Ingrediants() {
    fadeTo<Food8_Ingrediants>();
}

void ScreenManager::onFood9_Ingrediants() {
    fadeTo<Food9_Ingrediants>();
}

void ScreenManager::onFood10_Ingrediants() {
    fadeTo<Food10_Ingrediants>();
}

void ScreenManager::onFood11_Ingrediants() {
    fadeTo<Food11_Ingrediants>();
}

void ScreenManager::onFood10_Cutting() {
    fadeTo<Food10_Cutting>();
}

void ScreenManager::onFood11_Cutting() {
    fadeTo<Food11_Cutting>();
}

void ScreenManager::onDecoration1() {
    fadeTo<Decoration1>();
}

void ScreenManager::onFood12_Decoration() {
    fadeTo<Food12_Decoration>();
}

void ScreenManager::onSkewer_Level1() {
    fadeTo<Skewer_Level1>();
}

void ScreenManager::onSkewer_Level2() {
    fadeTo<Skewer_Level2>(2);
}

void ScreenManager::onSkewer_Level3() {
    fadeTo<Skewer_Level3>(3);
}

void ScreenManager::onPhoto() {
    // Cuts without a fade, and leaves `indexScene` and `LevelNumber` as the previous scene had
    // them.
    if (!director().isChangingScene()) goToScene<LastScreen>(0);
}

}  // namespace cindrovale
