/*
 * Plays the threading scene, where pieces of meat, vegetable and fruit are tapped in a tray and
 * dragged to the tip of a stick. A tapped piece waits loose until a drag brings it to the tip, and
 * a full stick brings the Next button, which leads to the grill. Types, indexes and positions are
 * recorded in global arrays, so the first test compares them with the sprites. The others cover
 * locked pieces, overlays, lost touches and the menu buttons.
 */
#include "levels/skewer/skewer_level1.h"

#include "app/keys.h"
#include "levels/skewer/skewer_level2.h"
#include "overlays/ring_alert_more_game.h"
#include "support/matchers.h"
#include "support/skewer_play.h"

namespace cindrovale {
namespace {

using namespace pieceCategory;

constexpr Piece freeMeat{meat, 2};
constexpr auto looseMeat = "meat2_animation0.png";

void openThreading(Player& player) {
    player.open(ScreenManager::onSkewer_Level1);
    player.waitForInput();
    player.sounds.clear();
}

bool wearsBadge(Piece piece) {
    // at(0) throws if the button is not on the screen. The badge is the first child, and the empty
    // check comes first because front() needs a child to exist.
    const auto& children = Player::all(piece.buttonPicture()).at(0)->children();
    return !children.empty() && children.front()->visible;
}

TEST(Threading, SixPiecesLieSideBySideOnTheStickAndInTheRecord) {
    for (const PixelSize screen : {tabletScreen, wideScreen, phoneScreen, uprightScreen}) {
        Player player(screen);
        // Keeps the screens apart in folders named after their widths. An empty album stays empty,
        // as appending would turn it into a path.
        if (!player.album.empty()) player.album /= formatted("%d", screen.x);
        player.open(ScreenManager::onSkewer_Level1);
        playThreading(player);
        EXPECT_THAT(skewer_Food_Type, ElementsAre(1, 2, 3, 1, 2, 3, 1));
        EXPECT_THAT(skewer_Food_Index, ElementsAre(1, 4, 2, 4, 6, 9, 7));
        EXPECT_THAT(posSkewer[0], IsAt(225, 75.72418f));
        EXPECT_FLOAT_EQ(posSkewer[5].y, 72.729065f);

        const Sprite& stick = player.get("stick.png");
        ASSERT_THAT(stick.children(), SizeIs(skewerSlotCount));
        // Starting from the first piece's own left edge makes its comparison pass; from then on a
        // left edge must meet the right edge before it. After the loop this holds the right end of
        // the whole row.
        float edge = stick.children()[0]->boundingBox().min.x;
        for (int slot = 0; const auto& piece : stick.children()) {
            EXPECT_THAT(piece->position, IsAt(posSkewer[slot++]));
            EXPECT_NEAR(piece->boundingBox().min.x, edge, 0.01f);
            edge = piece->boundingBox().max.x;
        }
        EXPECT_LT(edge, stick.contentSize.x);
        EXPECT_LT(tipOfStick().x, screen.x);
        player.waitForScreen<Skewer_Level2>();
        player.waitForInput();
        EXPECT_TRUE(player.sees("fruit9_animation1.png"));
    }
}

TEST(Threading, OddPiecesAskForTheirOwnVideoAndEvenOnesAreFree) {
    // Only the ends of each run are listed. Keys rise by one per odd index: meat 9 is 7 + (9 - 1)
    // / 2 = 11, vegetable 9 is 12 + 4 = 16 and fruit 7 is 17 + 3 = 20.
    const std::pair<Piece, int> locks[]{{{meat, 1}, 7},       {{meat, 9}, 11},
                                        {{vegetable, 1}, 12}, {{vegetable, 9}, 16},
                                        {{fruit, 1}, 17},     {{fruit, 7}, 20}};
    Player player;
    openThreading(player);
    for (const auto& [piece, key] : locks) {
        tapTray(player, piece);
        EXPECT_EQ(requestVideoItemIndex, key);
        player.tap("web_close.png");
        player.waitForInput();
        EXPECT_TRUE(wearsBadge(piece));
        EXPECT_FALSE(player.sees(piece.picture(PieceStage::Loose)));
    }
    // Five meats, five vegetables and four fruits are locked: 5 + 5 + 4 = 14. Fruit 9 is odd and
    // yet free, as the locked fruits end at 7.
    EXPECT_THAT(player.all("video_btn.png"), SizeIs(14));
    EXPECT_FALSE(wearsBadge({vegetable, 10}) || wearsBadge({fruit, 9}));

    threadPiece(player, {fruit, 7});
    EXPECT_TRUE(settings().getBool(keys::videoUnlocked(20)));
    // A newly opened scene must still know the unlock, and for this piece alone.
    openThreading(player);
    EXPECT_FALSE(wearsBadge({fruit, 7}));
    EXPECT_TRUE(wearsBadge({fruit, 5}));
}

TEST(Threading, PantryIgnoresTapsUnderAPromptWhileAPieceWaitsAndOnceTheStickIsFull) {
    Player player;
    openThreading(player);
    // Silence is the proof that neither the tray tab nor the piece took the tap, so older sounds
    // are dropped first.
    const auto expectDeaf = [&](const char* when) {
        player.sounds.clear();
        player.tap("label2.png");
        player.tap("meat1.png");
        EXPECT_THAT(player.sounds, IsEmpty()) << when;
    };
    player.pressKey();
    expectDeaf("under the exit prompt");
    player.tap("BT_Exit_Close.png");
    player.waitForInput();

    tapTray(player, freeMeat);
    expectDeaf("while a piece waits");
    player.drag(player.get(looseMeat).position, tipOfStick());
    expectDeaf("while it slides");
    player.waitForInput();

    for (int more = 0; more < 5; ++more) threadPiece(player, freeMeat);
    expectDeaf("when the stick is full");
    EXPECT_NEAR(player.waitFor("BT_Level_Next.png"), 1.5f, 0.15f);
}

TEST(Threading, NextThatComesUnderAnOverlayWaitsForTheOverlayToClose) {
    const std::pair<std::function<void(Player&)>, const char*> overlays[]{
        {[](Player& player) { player.pressKey(); }, "BT_Exit_Close.png"},
        {[](Player& player) { player.tap("BT_Level_MoreApps.png"); }, "web_close.png"},
    };
    for (const auto& [open, close] : overlays) {
        Player player;
        player.online = true;
        // With both flags set the button opens the list; with neither, it calls the host's
        // showMoreApps.
        isLoadMoreGames = true;
        isLoadedAllImageFromServer = 1;
        openThreading(player);
        for (int piece = 0; piece < skewerSlotCount; ++piece) threadPiece(player, freeMeat);
        // Opened in the gap of about 1.5 s between the last piece and the Next button, so Next
        // appears beneath the overlay.
        open(player);
        player.waitFor("BT_Level_Next.png");
        player.wait(0.5f);
        player.tap("BT_Level_Next.png");
        player.wait(1);
        EXPECT_TRUE(player.isOn<Skewer_Level1>()) << close;

        player.tap(close);
        player.waitForInput();
        player.tap("BT_Level_Next.png");
        player.waitForScreen<Skewer_Level2>();
    }
}

TEST(Threading, PieceLetGoShortOfTheTipFliesBackAndTheHandShowsTheWayAgain) {
    Player player(wideScreen);
    openThreading(player);
    tapTray(player, freeMeat);
    const Sprite& piece = player.get(looseMeat);
    const Vec2 start = player.point(512, 430);
    // The finger starts to the left of the piece at (512, 430), so the piece must neither jump to
    // it nor follow.
    player.drag(player.point(200, 430), tipOfStick());
    EXPECT_THAT(piece.position, IsAt(start));

    const Vec2 middleOfStick = player.get("stick.png").position;
    player.drag(start, middleOfStick);
    // Checked right after the release, while the piece is still close to where it was dropped; the
    // flight back takes about 0.75 s.
    EXPECT_THAT(piece.position, IsNear(middleOfStick.x, middleOfStick.y, 10));
    EXPECT_FALSE(player.sees("Indication_Hand.png"));
    EXPECT_THAT(player.waitForInput(), IsAbout(0.75f));
    EXPECT_THAT(piece.position, IsAt(start));
    player.wait(1.45f);
    EXPECT_THAT(player.get("Indication_Hand.png").position,
                IsNear(tipOfStick().x, tipOfStick().y, 40));
}

TEST(Threading, PieceKeepsToItsFingerAndComesBackWhenThatTouchIsLost) {
    Player player;
    openThreading(player);
    tapTray(player, freeMeat);
    const Sprite& piece = player.get(looseMeat);
    const Vec2 start = piece.position;
    // The list would take every touch meant for a piece that was left here.
    const Vec2 overTheList{100, 200};

    player.press(start);
    player.slide(overTheList);
    // The second finger makes the very move that would thread the piece, which must stay with
    // finger 0.
    player.press({700, 450}, 1);
    player.slide(tipOfStick(), 0.1f, 1);
    player.release(1);
    EXPECT_THAT(piece.position, IsAt(overTheList));
    player.send(TouchEvent{TouchPhase::Cancelled, 0, overTheList});
    player.waitForInput();
    EXPECT_THAT(piece.position, IsAt(start));

    player.press(start);
    player.slide(overTheList);
    // The prompt opens while the piece is held, so the release arrives under it. Input stays off
    // until the prompt is closed, and the piece must be back at its start for the drag below to
    // work.
    player.pressKey();
    player.release();
    player.wait(1);
    EXPECT_FALSE(player.screen().isInputOn());
    player.tap("BT_Exit_Close.png");
    player.waitForInput();
    player.drag(start, tipOfStick());
    EXPECT_TRUE(player.sees("meat2_animation1.png"));
}

TEST(Threading, MoreGamesOpensTheListOnlyOnceTheTitleHasShownIt) {
    Player player;
    player.online = true;
    openThreading(player);
    player.tap("BT_Level_MoreApps.png");
    EXPECT_THAT(player.hostCalls, Contains(HasSubstr("showMoreApps")));

    isLoadMoreGames = true;
    isLoadedAllImageFromServer = 1;
    player.tap("BT_Level_MoreApps.png");
    EXPECT_NE(player.screen().childByTag(RingAlert_MoreGame::overlayTag), nullptr);
    EXPECT_FALSE(player.screen().isInputOn());
}

TEST(Threading, ShowsNoBannerAndItsHomeIsTheTitle) {
    Player player;
    openThreading(player);
    EXPECT_THAT(player.hostCalls, Contains("loadChartboost"));
    EXPECT_THAT(player.hostCalls, Not(Contains("showAd")));
    player.tap("BT_Menu.png");
    player.wait(0.3f);
    EXPECT_THAT(player.get("BT_Sound.png").position, IsAt(288, 695));
    player.tap("BT_Home.png");
    EXPECT_EQ(indexScene, 0);
}

}  // namespace
}  // namespace cindrovale
