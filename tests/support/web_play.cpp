/*
 * Walks through the web promotions on the title, waiting for pictures to appear before it goes on,
 * since web content arrives in its own time.
 */
#include "support/web_play.h"

namespace cindrovale {
namespace {

void closeOverlay(Player& player) {
    player.tap("web_close.png");
    // The overlay has to be gone before input is awaited, so that the next tap meets the title
    // beneath it.
    player.waitUntil([] { return !Player::sees("black_screen.png"); }, "the overlay to close");
    player.waitForInput();
}

}  // namespace

void playPromotions(Player& player) {
    player.waitForWeb();
    player.waitFor("web_close.png");
    player.waitFor("play.png");
    player.wait(3);
    player.snap("title-poster");
    closeOverlay(player);

    player.waitFor("web_New_Game_Frame.png");
    player.snap("title-badge");

    player.tap("BT_Level_MoreApps.png");
    player.waitFor("web_close.png");
    player.wait(1);
    player.snap("more-games-top");
    player.drag(player.point(512, 200), player.point(512, 560));
    player.wait(2);
    player.snap("more-games-end");
    closeOverlay(player);
}

}  // namespace cindrovale
