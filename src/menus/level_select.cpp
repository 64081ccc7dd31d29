/*
 * Offers the two modes as buttons that jump in from either side with their titles, then keeps the
 * screen moving with pulsing titles and hopping decor. A press stores the button's tag in the
 * shared `LevelNumber`, shuts off input and, a second later, opens the first scene of that mode.
 * The back key leads to the splash screen instead.
 */
#include "menus/level_select.h"

#include "app/admob_helper.h"
#include "frame/feedback.h"
#include "frame/menu_bar.h"
#include "menus/liveliness.h"

namespace cindrovale {
namespace {

// These values serve both as button tags and as `LevelNumber`, so the tag of the pressed button is
// all that has to be remembered.
constexpr int skewerMode = 1;
constexpr int mealsMode = 2;
constexpr float jumpInSeconds = 1;

/// A picture that jumps in from the side, from one design x to another.
struct Entrance {
    const char* file;
    // Starts beyond the edge of the screen, on the side it enters from: -253 is off to the left,
    // 1526 off to the right.
    float fromX;
    float toX;
};

struct Mode {
    int tag;
    Entrance button;
    Entrance title;
};

constexpr std::array modes{
    Mode{skewerMode, {"BT_Level_1_2.png", -253, 253}, {"BT_Level_1_1.png", -242, 242}},
    Mode{mealsMode, {"BT_Level_2_1.png", 1526, 726}, {"BT_Level_2_2.png", 1564, 764}},
};

}  // namespace

void LevelSelect::init() {
    AdmobHelper::loadAdmob();
    addBanners(true);
    addScenery("BG_LevelSelection.png");
    addRockingScenery(*this, {{{59, 422}, {491, 474}, {960, 395}}});
    addScenery("BG_LevelSelection_table.png", {512, 384}, 2);
    addModes();
    // Has to follow `addModes`, because the decor hangs on the mode buttons.
    addDecor();
    MenuBar* menuBar = MenuBar::addTo(
        *this,
        {.foldOutGap = 100, .pausedMusic = PausedMusic::Restarts, .home = ScreenManager::onSplash});
    // Kept as the screen's menu too, so that the back key can tell whether input is on.
    menu = menuBar;
    SoundChecking(*menuBar->soundMenuItem);
}

void LevelSelect::addModes() {
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const auto& [modeTag, button, title] = modes[i];
        modeButton[i] = add<Button>(
            button.file,
            {.at = point(button.fromX, 351), .scale = fitScale, .z = 2, .tag = modeTag});
        // The index is captured by value, as the loop variable is gone by the time of a press.
        modeButton[i]->onClick = [this, i] { onLevel(*modeButton[i]); };
        modeButton[i]->run(jumpTo(jumpInSeconds, point(button.toX, 351), {.height = 100}));

        modeTitle[i] =
            add<Sprite>(title.file, {.at = point(title.fromX, 265), .scale = fitScale, .z = 3});
        modeTitle[i]->run(jumpTo(jumpInSeconds, point(title.toX, 265), {.height = 50}));
    }
    // Waits for the jumps to land, so that the pulsing starts on titles that are in place.
    scheduleOnce(jumpInSeconds, [this] { Startaction(); });
}

void LevelSelect::addDecor() {
    const auto& [skewers, meals] = modeButton;
    // The order follows `modes`: the first button is the skewers, the second the meals. As
    // children, the decor pieces ride in with their button.
    skewerDecor = {skewers->add<Sprite>("BT_Level_1_3.png", {.at = {307, 133}, .z = 3}),
                   skewers->add<Sprite>("BT_Level_1_4.png", {.at = {230, 165}, .z = 2}),
                   skewers->add<Sprite>("BT_Level_1_5.png", {.at = {157, 194}, .z = 1})};
    mealDecor = {meals->add<Sprite>("BT_Level_2_3.png", {.at = {344, 173}}),
                 meals->add<Sprite>("BT_Level_2_4.png", {.at = {187, 182}}),
                 meals->add<Sprite>("BT_Level_2_5.png", {.at = {248, 129}})};
}

void LevelSelect::Startaction() {
    for (Sprite* title : modeTitle) title->run(repeatForever(pressPulse(fitScale, 1.1f, 1)));
    // The different intervals keep the two groups mostly out of step; they hop together at every
    // twelfth second.
    schedule(3, [this] { Itemaction1(); });
    schedule(4, [this] { Itemaction2(); });
}

void LevelSelect::Itemaction1() {
    hopOneOf(skewerDecor);
}

void LevelSelect::Itemaction2() {
    hopOneOf(mealDecor);
}

void LevelSelect::onLevel(Button& chosen) {
    playTapSound();
    LevelNumber = chosen.tag;
    DelayParticle(Burst::Stars, chosen, 10);
    TouchStatus(false);
    // The mode buttons are not items of the menu, so they are switched off one by one. This keeps
    // a second press from changing `LevelNumber` before the scene opens.
    for (Button* button : modeButton) button->touchEnabled = false;
    scheduleOnce(1, [this] { Next_Wait(); });
}

void LevelSelect::Next_Wait() {
    // A value other than `skewerMode` leads to the food selection.
    LevelNumber == skewerMode ? ScreenManager::onSkewer_Level1() : ScreenManager::onFoodSelection();
}

void LevelSelect::onKeyReleased() {
    if (!menu->enabled) return;
    playTapSound();
    // Makes the check above refuse a second release of the key while the scene is changing.
    menu->enabled = false;
    ScreenManager::onSplash();
}

void LevelSelect::onTouchesBegan(const Touch& touch) {
    logPoint("began", touch.location);
}

void LevelSelect::onTouchesMoved(const Touch& touch) {
    logPoint("Move", touch.location);
    logPoint("node", modeButton[1]->convertToNodeSpace(touch.location));
}

}  // namespace cindrovale
