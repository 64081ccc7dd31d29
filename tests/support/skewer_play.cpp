/*
 * Plays the two skewer levels, the threading and the grill. Threading picks a piece from its tray,
 * gives the loose piece time to appear and drags it to the stick; the return of input then lets
 * the next piece start. The cooking itself is left to the grill helpers.
 */
#include "support/skewer_play.h"

#include "support/grill_play.h"

namespace cindrovale {
namespace {

using namespace pieceCategory;

void watchVideo(Player& player) {
    player.snap("threading-video");
    player.tap("BT_video_ad.png");
    player.waitForInput();
}

}  // namespace

void tapTray(Player& player, Piece piece) {
    if (const std::string tab = formatted("label%d.png", piece.category); player.sees(tab)) {
        player.tap(tab);
        player.wait(0.3f);
    }
    player.scrollTo(piece.buttonPicture());
    player.tap(piece.buttonPicture());
}

Vec2 tipOfStick() {
    const Sprite& stick = Player::get("stick.png");
    // The point is the right end of the picture at half height, measured in the stick's own space
    // before the conversion.
    return stick.convertToWorldSpace({stick.contentSize.x, stick.centre().y});
}

void threadPiece(Player& player, Piece piece) {
    tapTray(player, piece);
    if (player.sees("BT_video_ad.png")) {
        watchVideo(player);
        // The video only unlocks the piece, so its tray has to be tapped once more to pick it.
        tapTray(player, piece);
    }
    player.wait(0.6f);
    player.snap("threading-picked");
    player.drag(player.centreOf(player.get(piece.picture(PieceStage::Loose))), tipOfStick());
    player.waitForInput();
}

void playThreading(Player& player) {
    player.waitForInput();
    player.snap("threading-start");
    for (const Piece piece : {Piece{meat, 1}, Piece{vegetable, 4}, Piece{fruit, 2}, Piece{meat, 4},
                              Piece{vegetable, 6}, Piece{fruit, 9}}) {
        threadPiece(player, piece);
    }
    player.waitFor("BT_Level_Next.png");
    player.wait(0.5f);
    player.snap("threading-done");
    player.tap("BT_Level_Next.png");
}

void playSkewerGrill(Player& player) {
    cookUntilDone(player);
    playGrillStep(player);
    player.waitFor("BT_Level_Next.png");
    player.snap("skewer-grill-served");
    player.tap("BT_Level_Next.png");
}

}  // namespace cindrovale
