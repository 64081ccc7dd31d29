// Plays the whole game unseen, and saves a screenshot of every scene, step and overlay.

#include <iostream>

#include "app/screen_manager.h"
#include "hosts/desktop/size_option.h"
#include "support/grill_play.h"
#include "support/meal_play.h"
#include "support/menus_play.h"
#include "support/web_play.h"
#include "support/web_service.h"

using namespace cindrovale;

namespace {

// Takes five pictures, after 2, 4, 6, 8 and 10 seconds of waiting.
void tourLoading(Player& player) {
    for (int moment = 0; moment < 5; ++moment) {
        player.wait(2);
        player.snap("loading");
    }
}

// Needs a player that is online with a web service, for the promotions. The links are closed again
// before the key press that brings up the quit prompt.
void tourOverlays(Player& player) {
    playPromotions(player);
    player.tap("BT_info.png");
    player.wait(1.5f);
    player.snap("social-links");
    player.tap("web_close.png");
    player.waitForInput();
    player.pressKey();
    player.wait(0.5f);
    player.snap("quit-prompt");
}

// Opens the grill directly instead of playing up to it. The key press comes while the menu is
// open, and its prompt is closed before cooking goes on. The food is then left past done until
// smile3.png appears.
void tourMishaps(Player& player) {
    player.open(ScreenManager::onFood1Grill);
    player.waitForInput();
    player.tap("BT_Menu.png");
    player.wait(0.3f);
    player.tap("BT_Sound.png");
    player.wait(0.5f);
    player.snap("menu");
    player.pressKey();
    player.wait(0.5f);
    player.snap("exit-prompt");
    player.tap("BT_Exit_Close.png");
    cookUntilDone(player);
    player.waitFor("smile3.png");
    player.snap("burnt");
}

// The inner block ends the online player, and then its service, before the second player starts
// without one. The album is switched before each part, so food 7, for example, lands in "food07".
void tour(PixelSize size, const std::filesystem::path& out) {
    {
        WebService service;
        Player player(size, service.online());
        player.album = out / "overlays";
        tourOverlays(player);
    }
    Player player(size);
    player.album = out / "title";
    tourLoading(player);
    player.playThrough(playTitle);
    for (int food = skewerMeal; food <= lastFood; ++food) {
        player.album = out / (food == skewerMeal ? "skewer" : formatted("food%02d", food));
        playMeal(player, food);
    }
    player.album = out / "mishaps";
    tourMishaps(player);
}

}  // namespace

int main(int argc, char** argv) try {
    PixelSize size = tabletScreen;
    std::filesystem::path out;
    CLI::App commandLine("Saves a screenshot of every scene, step and overlay", "tour");
    addSizeOption(commandLine, size, "The screen's size (1024x768)");
    commandLine.add_option("--out", out, "The folder for the pictures")
        ->type_name("DIR")
        ->required();
    // Returns from main by itself on a bad or missing option, and after printing help, so the tour
    // starts only with a folder given.
    CLI11_PARSE(commandLine, argc, argv);
    tour(size, out);
} catch (const std::exception& error) {
    std::cerr << "tour: " << error.what() << '\n';
    return 1;
}
