/*
 * Plays the two preparation levels by following the pointing hand. A step takes a thing where the
 * hand points, asks for the hand's place again, drags the thing there and checks that the game has
 * reacted before the finger is lifted. The cutting has to be played first, since it ends on the
 * level where the ingredients begin.
 */
#include "support/prep_play.h"

#include <cmath>

#include "levels/prep/ingredient_level.h"

namespace cindrovale {
namespace {

// Input goes off while the game runs a script, so input that is still on here means the gesture
// had no effect.
void expectScriptToRun(const std::string& after) {
    if (Player::screen().isInputOn()) throw std::runtime_error("nothing happened after " + after);
}

void snapAfter(Player& player, float seconds, const std::string& name) {
    player.wait(seconds);
    player.snap(name);
}

/// Leaves the finger down.
void takeWhatTheHandShows(Player& player, const std::string& name) {
    player.waitForInput();
    player.snap(name + "-waiting");
    player.press(player.handTip());
}

void bringToTheHand(Player& player, const std::string& name) {
    player.slide(player.handTip());
    expectScriptToRun("the drag of " + name);
    player.release();
}

}  // namespace

void playCutting(Player& player) {
    takeWhatTheHandShows(player, "cutting-knife");
    player.snap("cutting-knife-held");
    bringToTheHand(player, "the knife");
    snapAfter(player, 1, "cutting-stroke");
    snapAfter(player, 2.5f, "cutting-done");
    player.waitUntil(
        [] {
            return dynamic_cast<IngredientLevel*>(&Player::screen()) &&
                   !director().isChangingScene();
        },
        "the ingredient level");
}

void playIngredients(Player& player) {
    for (const std::string bottle : {"salt", "pepper", "spice", "sauce"}) {
        takeWhatTheHandShows(player, "ingredients-" + bottle);
        bringToTheHand(player, "the " + bottle);
        snapAfter(player, 2.5f, "ingredients-" + bottle + "-pouring");
    }

    player.waitForInput();
    // Read before the press, so that both rubs swing about the same point wherever the hand goes
    // next.
    const Vec2 meat = player.handTip();
    takeWhatTheHandShows(player, "ingredients-rub");
    rubAround(player, meat, 2.2f);
    player.snap("ingredients-rubbing");
    rubAround(player, meat, 1.6f);
    expectScriptToRun("the rub");
    player.release();
    snapAfter(player, 3.5f, "ingredients-wrapped");

    player.waitForInput();
    snapAfter(player, 0.4f, "ingredients-done");
    player.tap("BT_Level_Next.png");
}

void rubAround(Player& player, Vec2 spot, float seconds) {
    for (long left = std::lround(seconds / Player::frameSeconds); left > 0; --left) {
        // The swing reaches 40 units to either side and takes 2π/10, about 0.63 seconds, so 2.2
        // seconds give some three and a half swings.
        player.move(spot + Vec2{40 * std::sin(10 * player.now()), 0});
    }
}

}  // namespace cindrovale
