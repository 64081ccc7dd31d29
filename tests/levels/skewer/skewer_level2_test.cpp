/*
 * Plays the grilling scene: the skewer is seasoned, turned, seasoned again and taken off before it
 * burns. The scene builds its pieces from the record in the global arrays, so changes to the
 * record must come before it is opened. The tests follow the pieces by their pictures, from raw
 * through browning to grilled or burnt, and the turns by the sign of the stick's vertical scale.
 */
#include "levels/skewer/skewer_level2.h"

#include "support/grill_play.h"
#include "support/matchers.h"
#include "support/skewer_play.h"

namespace cindrovale {
namespace {

constexpr auto hand = "Indication_Hand.png";

/// Opens the grill on the record's first pieces, set side by side.
void openGrill(Player& player) {
    // Centres lie 112 apart, from 225 to 785 in the sixth slot. Types and indexes are left alone,
    // so a test can empty a slot beforehand.
    for (int slot = 0; slot < skewerSlotCount; ++slot) posSkewer[slot] = {225 + 112 * slot, 72};
    player.open(ScreenManager::onSkewer_Level2);
}

/// How many pieces of the record are on the screen at that stage.
int piecesAt(PieceStage stage) {
    int count = 0;
    for (int slot = 0; slot < skewerSlotCount; ++slot) {
        const Piece piece = pieceInSlot(slot);
        // exists() is asked first so that an empty slot is skipped. Pieces are found by picture,
        // so two slots holding the same piece would both count for one visible sprite.
        count += piece.exists() && Player::sees(piece.picture(stage));
    }
    return count;
}

TEST(SkewerGrill, SkewerLiesOnTheGrillAndIsServedOnEveryShapeOfScreen) {
    for (const PixelSize screen : {tabletScreen, wideScreen, phoneScreen, uprightScreen}) {
        Player player(screen);
        openGrill(player);
        EXPECT_THAT(player.hostCalls, Contains("loadAdmob"));
        player.waitForInput();
        const float fit = player.screen().fitScale;
        EXPECT_THAT(player.get("grill.png").scale, IsAt(fit, fit));
        EXPECT_THAT(player.get("progress_bar.png").position,
                    IsAt(player.point(489, 596) - Vec2{49 * fit, 0}));
        EXPECT_THAT(player.get("fruit3_animation1.png").boundingBox().min.x,
                    testing::FloatEq(posSkewer[2].x - 40));
        playGrillStep(player, Aim::AtTheFoodOrGrater);
        playSkewerGrill(player);
        EXPECT_EQ(piecesAt(PieceStage::Grilled), skewerSlotCount);
        player.waitUntil([] { return LevelNumber == 3; }, "the serving scene");
    }
}

TEST(SkewerGrill, BottleLetGoShortSlidesBackAndOneThatArrivesPoursForThreeSeconds) {
    Player player;
    player.show<Skewer_Level2>();
    EXPECT_THAT(player.waitForInput(), IsAbout(7));
    player.sounds.clear();
    // A tap on the stick during the salt's turn must do nothing; a sound from it would break the
    // list below.
    player.tap("stick.png");
    player.drag({895, 218}, {900, 400});
    player.waitForInput();
    EXPECT_THAT(player.get("salt_bottle.png").position, IsAt(895, 218));
    EXPECT_THAT(player.sounds, ElementsAre("tool_pick_up.mp3", "tool_back_to_place.mp3"));

    player.sounds.clear();
    player.press({895, 218});
    player.move({488, 414});
    const float dropped = player.now();
    const auto pours = [&] { return !player.particles("sw_salt_d1.plist").empty(); };
    EXPECT_THAT(player.waitUntil(pours, "the salt"), IsAbout(0.6f));
    EXPECT_THAT(player.waitUntil(std::not_fn(pours), "the salt to stop"), IsAbout(3));
    player.waitForInput();
    // 0.6 s to the first grains and 3 s of pouring make 3.6 s; the other 3.5 s pass before the
    // pepper can be taken.
    EXPECT_THAT(player.now() - dropped, IsAbout(7.1f));
    EXPECT_TRUE(player.sees("pepper_bottle.png"));
    EXPECT_THAT(player.sounds, ElementsAre("tool_pick_up.mp3", "loop add_powder.mp3", "stop",
                                           "particle.mp3", HasSubstr(".mp3")));
}

TEST(SkewerGrill, TurnBrownsThePiecesOnceHoweverOftenItIsTapped) {
    Player player;
    openGrill(player);
    for (int task = 1; task <= 3; ++task) playGrillStep(player);
    EXPECT_EQ(piecesAt(PieceStage::Browning), skewerSlotCount);
    player.wait(0.45f);
    // A tap in mid-turn must not start a second turn, which would bring the vertical scale back to
    // +0.7.
    player.tap("stick.png");
    EXPECT_EQ(piecesAt(PieceStage::Grilled), skewerSlotCount);
    player.waitFor(hand);
    EXPECT_TRUE(player.sees("salt_bottle.png"));
    EXPECT_THAT(player.get("stick.png").scale, IsAt(0.7f, -0.7f));
    EXPECT_THAT(player.get("stick.png").position, IsAt(272, 393));
}

TEST(SkewerGrill, SkewerTakenOffAtTheLastMomentDoesNotBurn) {
    Player player;
    openGrill(player);
    cookUntilDone(player);
    // Burning comes about 3 s after the skewer is done, so this tap has 0.1 s to spare.
    player.wait(2.9f);
    player.tap("stick.png");
    EXPECT_THAT(player.waitFor("BT_Level_Next.png"), IsAbout(3));
    EXPECT_EQ(piecesAt(PieceStage::Grilled), skewerSlotCount);
    EXPECT_THAT(player.get("stick.png").scale, IsAt(0.7f, 0.7f));
    EXPECT_FALSE(player.sees("progress_bar.png"));
}

TEST(SkewerGrill, SkewerLeftTooLongBurnsAndComesBackRawWithoutItsUnknownPiece) {
    Player player;
    // Type 0 makes no piece, which leaves five of the six slots filled.
    skewer_Food_Type[1] = 0;
    openGrill(player);
    cookUntilDone(player);
    EXPECT_THAT(player.waitFor("smile3.png"), IsAbout(3));
    player.snap("skewer-grill-burnt");
    // A burnt skewer cannot be rescued by a tap; the scene replays with the same five pieces raw.
    player.tap("stick.png");
    EXPECT_EQ(piecesAt(PieceStage::Burnt), 5);
    EXPECT_THAT(player.waitUntil([] { return director().isChangingScene(); }, "the replay"),
                IsAbout(1.5f));
    player.waitForInput();
    EXPECT_EQ(piecesAt(PieceStage::Raw), 5);
}

}  // namespace
}  // namespace cindrovale
