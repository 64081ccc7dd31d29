/*
 * Plays a grill level by following the hint hand. Each step waits for the hand, then uses the tool
 * on the side table if there is one, or else taps the food. Steps repeat until the food shows that
 * it is done, and one last step takes it off.
 */
#include "support/grill_play.h"

namespace cindrovale {
namespace {

constexpr auto hand = "Indication_Hand.png";
constexpr auto lemon = "meat12_lemon.png";

void snap(Player& player, const std::string& moment) {
    const bool skewer = Player::sees("stick.png");
    player.snap((skewer ? "skewer-grill-" : formatted("grill%d-", SelectedFood)) + moment);
}

void waitForHint(Player& player) {
    player.waitFor(hand);
    player.waitForInput();
}

/// The tool on the side table, if there is one.
Sprite* waitingTool() {
    for (const char* picture :
         {"salt_bottle.png", "pepper_bottle.png", "chili_bottle.png", "garlic_bottle.png",
          "brown_sugar_bottle.png", "cheese_piece.png", "small_bowl.png", lemon}) {
        if (Sprite* tool = Player::find(picture)) return tool;
    }
    return nullptr;
}

void rub(Player& player, Vec2 at) {
    const Vec2 reach = player.point(30, 0);
    // Strokes swing between 30 design units left and right of the target. Input going off means
    // that the lemon has done its work; after 40 strokes the caller reports the failure.
    for (int strokes = 0; strokes < 40 && player.screen().isInputOn(); ++strokes) {
        player.slide(strokes % 2 ? at + reach : at - reach);
        if (strokes == 5) snap(player, "rubbing");
    }
}

void useTool(Player& player, const Sprite& tool, Aim aim) {
    const std::string name = tool.picture().substr(0, tool.picture().find('.'));
    snap(player, name + "-hint");
    player.press(player.centreOf(tool));
    snap(player, name + "-held");
    const Sprite* grater = player.find("gratar.png");
    // The hand is looked up after the press, so it must still be showing while the tool is held.
    const Vec2 target = aim == Aim::WhereTheHandPoints
                            ? player.handTip()
                            : player.centreOf(grater ? *grater : grillFood());
    player.slide(target);
    if (tool.picture() == lemon) rub(player, target);
    if (player.screen().isInputOn()) throw std::runtime_error(name + " was not taken at the grill");
    player.release();
    if (tool.picture() == lemon) return;
    player.wait(grater ? 7 : 1.7f);
    snap(player, name + "-at-work");
}

void tapFood(Player& player, Aim aim, const std::string& purpose) {
    snap(player, purpose + "-hint");
    player.tap(aim == Aim::WhereTheHandPoints ? player.handTip() : player.centreOf(grillFood()));
    // A tap that counts makes the hint disappear at once, so a hand still in view means that it
    // missed.
    if (player.sees(hand)) throw std::runtime_error("the food took no tap for its " + purpose);
}

}  // namespace

Sprite& grillFood() {
    return dynamic_cast<Sprite&>(*Player::all("grill.png").at(0)->children().back());
}

void playGrillStep(Player& player, Aim aim) {
    waitForHint(player);
    if (const Sprite* tool = waitingTool()) return useTool(player, *tool, aim);
    tapFood(player, aim, player.sees("smile2.png") ? "take-off" : "flip");
}

void cookUntilDone(Player& player, Aim aim) {
    // The hand is awaited before each look at the smile, so this returns with the take-off hint
    // showing and that step still to be played.
    for (player.waitFor(hand); !player.sees("smile2.png"); player.waitFor(hand))
        playGrillStep(player, aim);
}

void playGrill(Player& player) {
    cookUntilDone(player);
    playGrillStep(player);
    player.wait(1.5f);
    snap(player, "served");
    player.tap("BT_Level_Next.png");
}

}  // namespace cindrovale
