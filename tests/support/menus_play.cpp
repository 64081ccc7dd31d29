/*
 * Plays the menus by waiting for a screen to settle, taking a picture of it and tapping the button
 * that leads on. Each routine leaves its last press unfollowed, so the caller has to wait for the
 * next scene.
 */
#include "support/menus_play.h"

#include "menus/food_selection.h"
#include "menus/last_screen.h"
#include "menus/level_select.h"
#include "menus/splash.h"

namespace cindrovale {
namespace {

/// Waits for input, and closes a poster that stands in its way.
void waitPastPoster(Player& player) {
    // The poster is looked for before every frame, so one that turns up during the wait is closed
    // as well.
    player.waitUntil(
        [&] {
            if (player.sees("web_close.png")) player.tap("web_close.png");
            return player.screen().isInputOn();
        },
        "input");
}

void chooseMode(Player& player, const std::string& button) {
    player.waitForScreen<LevelSelect>();
    player.wait(1);
    player.snap("modes");
    player.tap(button);
}

}  // namespace

void playTitle(Player& player) {
    player.waitForScreen<Splash>();
    if (player.sees("loading_bg.png")) {
        player.wait(3);
        player.snap("title-loading");
    }
    player.waitFor("play.png");
    waitPastPoster(player);
    player.wait(2);
    player.snap("title");
    player.tap("play.png");
}

void chooseSkewers(Player& player) {
    chooseMode(player, "BT_Level_1_2.png");
}

void chooseMeals(Player& player) {
    chooseMode(player, "BT_Level_2_1.png");
}

void chooseFood(Player& player, int food) {
    const std::string picture = formatted("selection_meat%d.png", food);
    player.waitForScreen<FoodSelection>();
    player.waitForInput();
    player.wait(0.5f);
    player.scrollTo(picture);
    player.snap("foods");
    player.tap(picture);
    // No prompt means that the first tap already chose the food. Otherwise that tap only raised
    // the prompt, so once the video has been granted and input is back, the picture needs a second
    // tap.
    if (!player.sees("Alert_video_ad.png")) return;
    player.snap("foods-video-prompt");
    player.tap("BT_video_ad.png");
    player.waitForInput();
    player.tap(picture);
}

void sharePhotoAndGoHome(Player& player) {
    player.waitForScreen<LastScreen>();
    player.wait(2);
    waitPastPoster(player);
    player.snap("photo");
    player.tap("BT_Share.png");
    player.waitForInput();
    player.tap("BT_Menu.png");
}

}  // namespace cindrovale
