/*
 * Pins down the single steps of the grill levels: when tools arrive, how they react to touch, how
 * long each action takes and when the food can be served. Most tests play up to a step, drop a
 * tool and read the moments that follow from a Timeline started at the drop. The times are seconds
 * of the player's clock, so a change to an animation's length shows up here. The later tests
 * disturb the play with early taps, a second finger, the exit prompt or random touches, and check
 * that the level can still go on.
 */
#include "levels/grill/food_grills.h"
#include "support/grill_play.h"
#include "support/matchers.h"

namespace cindrovale {
namespace {

constexpr auto hand = "Indication_Hand.png";
constexpr auto lemon = "meat12_lemon.png";
constexpr Vec2 lawn{120, 100};
constexpr Vec2 overFood{470, 370};

/// Plays that many steps, and waits until the next one takes input.
void playUpTo(Player& player, void (*level)(), int stepsDone) {
    player.open(level);
    for (int step = 0; step < stepsDone; ++step) playGrillStep(player);
    player.waitFor(hand);
    player.waitForInput();
}

/// Counts time from the moment it is made.
class Timeline {
public:
    explicit Timeline(Player& player) : player(player) {}

    // The time counts from the start, not from the last call: goTo(3.6f) after goTo(2) waits 1.6
    // seconds. Calls therefore have to come in ascending order.
    void goTo(float seconds) { player.wait(start + seconds - player.now()); }
    float whenItIs(const std::function<bool()>& done) {
        player.waitUntil(done, "a moment of the timeline");
        return player.now() - start;
    }
    float whenShown(const std::string& picture) {
        return whenItIs([&] { return player.sees(picture); });
    }

private:
    Player& player;
    // Needs the member above it to be set first, so the order of the two matters.
    const float start = player.now();
};

// Picks the tool up, carries it to the place and leaves the finger down, so the caller decides how
// the touch ends. Sounds are cleared between the two, so that the list holds only what the move
// sets off. The clock starts when the move is over.
Timeline drop(Player& player, const Sprite& tool, Vec2 at) {
    player.press(tool.position);
    player.sounds.clear();
    player.move(at);
    return Timeline(player);
}

long timesHeard(const Player& player, const std::string& sound) {
    return std::ranges::count(player.sounds, sound);
}

TEST(GrillSteps, EntranceBringsGrillFoodBarAndTheFirstTool) {
    Player player(wideScreen);
    player.show<Food1Grill>();
    Timeline entrance(player);
    entrance.goTo(1);
    EXPECT_THAT(player.get("grill.png").position, IsAt(player.point(489, 167)));
    EXPECT_FALSE(player.sees("meat1_anination1.png"));
    entrance.goTo(2);
    EXPECT_THAT(grillFood().position, IsAt(349, 421));
    EXPECT_THAT(entrance.whenShown("smile1.png"), IsAbout(3));
    entrance.goTo(3.6f);
    EXPECT_THAT(player.get("progress_bar.png").position, IsAt(player.point(440, 596)));
    // Ten off in both directions from the rest at (349, 421): the food is moving at this moment,
    // and is back at rest by the end of the test.
    EXPECT_THAT(grillFood().position, IsNear(339, 411, 2));
    EXPECT_THAT(entrance.whenShown("meat1_anination2.png"), IsAbout(6));
    EXPECT_THAT(entrance.whenShown(hand), IsAbout(6.7f));
    EXPECT_THAT(player.get("smile1.png").position, IsAt(132, 30));
    EXPECT_THAT(player.waitForInput(), IsAbout(0.3f));
    EXPECT_THAT(grillFood().position, IsAt(349, 421));
}

TEST(GrillSteps, ShakerSeasonsEveryPiece) {
    Player player;
    playUpTo(player, ScreenManager::onFood2Grill, 0);
    const Sprite& shaker = player.get("salt_bottle.png");
    Timeline shake = drop(player, shaker, overFood);
    // Once the shaker has reached the food, dragging on and letting go must not disturb it; all
    // the times below hold regardless.
    player.slide(lawn);
    player.release();

    const Node& powder = *player.particles("sw_salt_d1.plist").at(0);
    EXPECT_THAT(shake.whenItIs([&] { return powder.visible; }), IsAbout(1.6f));
    EXPECT_THAT(shake.whenItIs([&] { return !powder.visible; }), IsAbout(1.9f));
    EXPECT_THAT(shaker.position, IsAt(600, 468));
    EXPECT_EQ(shaker.rotation, -120);
    EXPECT_THAT(player.sounds, ElementsAre("add_powder.mp3", "stop"));
    EXPECT_THAT(shake.whenItIs([&] { return timesHeard(player, "particle.mp3"); }), IsAbout(3));
    // The three pieces share one picture, and each must have faded in fully.
    EXPECT_THAT(player.all("meat2_anination4.png"),
                testing::AllOf(SizeIs(3), testing::Each(testing::Field(&Sprite::opacity, 255))));
    EXPECT_THAT(shake.whenShown(hand), IsAbout(4.5f + 0.7f));
    EXPECT_FALSE(player.sees("salt_bottle.png"));
}

TEST(GrillSteps, ThirdShakerComesFromItsOwnPlaceAndPoursItsOwnGrains) {
    struct Case {
        void (*level)();
        const char* bottle;
        Vec2 parking;
        const char* powder;
        const char* grain;
    };
    // Only the first entry names its type; the list takes its type from that one, so the name
    // can't be dropped there.
    for (const auto& [level, bottle, parking, powder, grain] : {
             Case{ScreenManager::onFood3Grill,
                  "chili_bottle.png",
                  {1395, 218},
                  "sw_salt_d1.plist",
                  "red_chilli_dot.png"},
             {ScreenManager::onFood5Grill,
              "brown_sugar_bottle.png",
              {1293, 169},
              "pepper.plist",
              "sugar_dot.png"},
             {ScreenManager::onFood12Grill,
              "chili_bottle.png",
              {1293, 169},
              "pepper.plist",
              "particle_pepper.png"},
         }) {
        SCOPED_TRACE(bottle);
        Player player(wideScreen);
        player.open(level);
        // The bottle already exists in its parking place before its turn, so it is looked up with
        // all() and not by what shows.
        const Sprite& shaker = *player.all(bottle).at(0);
        EXPECT_THAT(shaker.position, IsAt(player.point(parking.x, parking.y)));
        const ParticleSystem* grains = nullptr;
        // Several shakers may use the same particle file, so the right system is the one that
        // hangs on this bottle.
        for (const ParticleSystem* system : player.particles(powder)) {
            if (system->parent() == &shaker) grains = system;
        }
        ASSERT_NE(grains, nullptr);
        // Two steps done make this bottle the third tool.
        for (int step = 0; step < 2; ++step) playGrillStep(player);
        player.waitFor(bottle);
        player.waitForInput();

        Timeline shake = drop(player, shaker, player.centreOf(grillFood()));
        player.release();
        EXPECT_THAT(shake.whenItIs([&] { return Player::isShown(*grains); }), IsAbout(1.6f));
        EXPECT_EQ(grains->picture(), grain);
        // It leaves by the salt's way, whichever way it came.
        shake.goTo(4.1f);
        EXPECT_THAT(shaker.position, IsAt(player.point(1395, 218)));
    }
}

TEST(GrillSteps, SharedGrillOffersTheFlipOnArrivalAndGratesAtTheFoodsOwnPlace) {
    struct Case {
        int food;
        Vec2 rest;
        Vec2 graterStart;
        Vec2 cheeseHand;
    };
    // Two foods with different values show that the places depend on the food and aren't fixed for
    // the shared level.
    for (const auto& [food, rest, graterStart, cheeseHand] : {
             Case{8, {349, 421}, {367, 418}, {370, 499}},
             {10, {349, 375}, {386, 415}, {366, 529}},
         }) {
        SCOPED_TRACE(food);
        Player player(wideScreen);
        SelectedFood = food;
        player.show<FoodGrill7to11>();
        Timeline entrance(player);
        EXPECT_THAT(entrance.whenShown(formatted("meat%d_anination8.png", food)), IsAbout(4.5f));
        EXPECT_THAT(entrance.whenShown(hand), IsAbout(6));
        EXPECT_THAT(player.get("smile1.png").position, IsAt(132, 30));
        EXPECT_THAT(grillFood().position, IsAt(rest));
        EXPECT_THAT(player.waitForInput(), IsAbout(0.3f));

        player.tap(player.centreOf(grillFood()));
        Timeline cheese(player);
        // The flip takes 2.4 seconds and the cheese and its hint another 3.8, the same as on a
        // grill with its own level.
        EXPECT_THAT(cheese.whenShown(hand), IsAbout(2.4f + 3.8f));
        EXPECT_THAT(player.get("gratar.png").position,
                    IsAt(player.point(graterStart.x, graterStart.y)));
        EXPECT_THAT(player.get("smile1.png").position, IsAt(300, 30));
        EXPECT_THAT(grillFood().position, IsAt(rest));
        player.waitForInput();
        player.press(player.get("cheese_piece.png").position);
        const Vec2 target = player.point(cheeseHand.x, cheeseHand.y);
        // While the cheese is held, the hand points to where it should go. The tolerance of 10
        // allows for the hand's own movement.
        EXPECT_THAT(player.get(hand).position, IsNear(target.x, target.y, 10));
        player.release();
    }
}

TEST(GrillSteps, FlipWaitsForItsTapAndTakesOnlyOne) {
    Player player;
    playUpTo(player, ScreenManager::onFood1Grill, 2);
    // Neither a tap beside the food nor a long wait may flip it.
    player.tap(lawn);
    player.wait(20);
    player.tap(overFood);
    Timeline flip(player);
    flip.goTo(0.3f);
    // If this second tap started the flip again, the picture below would come at 1.7 seconds, not
    // 1.4.
    player.tap(player.centreOf(grillFood()));
    EXPECT_THAT(flip.whenShown("meat1_anination6.png"), IsAbout(1.4f));
    // At the top of its leap the food is 100 above its rest, and the negative scale shows it
    // mirrored.
    EXPECT_THAT(grillFood().position, IsNear(349, 521, 2));
    EXPECT_THAT(grillFood().scale, IsAt(-1, 1));
    EXPECT_THAT(flip.whenShown(hand), IsAbout(2.4f + 3.8f));
    EXPECT_THAT(player.get("smile1.png").position, IsAt(320, 30));
}

TEST(GrillSteps, CheeseIsGratedAndTheBowlPoured) {
    Player player;
    // Four steps are three shakers and the flip, which leaves the cheese as the next one.
    playUpTo(player, ScreenManager::onFood6Grill, 4);
    const Sprite& grater = player.get("gratar.png");
    Timeline grating = drop(player, player.get("cheese_piece.png"), grater.position);
    player.release();
    EXPECT_THAT(grating.whenShown("meat6_anination9.png"), IsAbout(2));
    grating.goTo(6.1f);
    EXPECT_EQ(player.get("meat6_anination9.png").opacity, 200);
    EXPECT_THAT(player.get("cheese_piece.png").scale, IsAt(0.5f, 0.5f));
    grating.goTo(15.1f);
    EXPECT_THAT(grater.position, IsAt(450, 426));
    EXPECT_EQ(timesHeard(player, "buter.mp3"), 7);
    EXPECT_THAT(player.particles("cheese.plist"), SizeIs(4));
    EXPECT_THAT(grating.whenShown(hand), IsAbout(16.5f + 1.2f));
    EXPECT_FALSE(player.sees("gratar.png") || player.sees("meat_bowl.png"));

    player.waitForInput();
    const Sprite& bowl = player.get("small_bowl.png");
    const ParticleSystem& pieces = *player.particles("onion.plist").at(0);
    Timeline pour = drop(player, bowl, overFood);
    EXPECT_THAT(pour.whenItIs([&] { return pieces.visible; }), IsAbout(0.5f));
    // The picture is set apart from the particle file: the file is named for onion, but the grains
    // are capsicum.
    EXPECT_EQ(pieces.picture(), "Capsicum_dot.png");
    EXPECT_THAT(pour.whenItIs([&] { return !pieces.visible; }), IsAbout(3.5f));
    EXPECT_THAT(bowl.position, IsAt(440, 460));
    EXPECT_FALSE(player.sees("small_bowl_pepper.png"));
    // The sum keeps two stages apart: 5.6 seconds for the pouring and then 0.5 for the picture,
    // 6.1 in all. The serving face comes 3 after the pouring, at 8.6.
    EXPECT_THAT(pour.whenShown("meat6_anination12.png"), IsAbout(5.6f + 0.5f));
    EXPECT_THAT(pour.whenShown("smile2.png"), IsAbout(5.6f + 3));
}

TEST(GrillSteps, LemonCountsOnlyWhileItMovesOverTheFishAndKeepsItsCount) {
    Player player;
    player.show<Food12Grill>();
    EXPECT_TRUE(player.screen().isInputOn());
    player.waitFor(hand);
    const Sprite& piece = player.get(lemon);
    // Shifts the finger by one pixel on every other move, so that it never rests. This matters
    // because a lemon held still makes no progress.
    const auto scrub = [&](Vec2 at, int frames) {
        for (int i = 0; i < frames; ++i) player.move(at + Vec2{i % 2, 0});
    };

    player.press(piece.position);
    scrub(lawn, 360);
    EXPECT_EQ(timesHeard(player, "scrubber.mp3"), 0);
    scrub(overFood, 180);
    // Holding still over the fish for six seconds adds no sound and no rub.
    player.wait(6);
    EXPECT_EQ(timesHeard(player, "scrubber.mp3"), 4);
    player.release();
    EXPECT_EQ(player.sounds.back(), "stop");
    player.waitForInput();
    EXPECT_THAT(piece.scale, IsAt(0.6f, 0.6f));

    // Thirty of the fifty rubs are done.
    player.press(piece.position);
    // One rub takes six frames and counts on the first of them. The 180 frames above made 30 rubs,
    // these 114 make 19 more, and so the level is at 49 and input is still on. A single further
    // frame brings the fiftieth.
    scrub(overFood, 19 * 6);
    EXPECT_TRUE(player.screen().isInputOn());
    scrub(overFood, 1);
    EXPECT_THAT(player.waitFor(hand), IsAbout(0.5f + 1.2f));
    EXPECT_TRUE(player.sees("salt_bottle.png"));
    EXPECT_FALSE(player.sees(lemon));
}

TEST(GrillSteps, ServeWindowOpensAndClosesOnTime) {
    struct Case {
        void (*level)();
        /// Seconds after the hint.
        float tapAt;
        /// Seconds from the tap to Next; none if the food burns.
        std::optional<float> nextAfter;
    };
    // The pairs close in on the edges of the window. For food 1 it opens between 0.25 and 0.35
    // seconds after the hint, and for food 5 it is open at once and shuts between 2.95 and 3.05.
    for (const auto& [level, tapAt, nextAfter] : {
             Case{ScreenManager::onFood1Grill, 0.25f, {}},
             {ScreenManager::onFood1Grill, 0.35f, 1},
             {ScreenManager::onFood5Grill, 0, 1},
             {ScreenManager::onFood5Grill, 2.95f, 1},
             {ScreenManager::onFood5Grill, 3.05f, {}},
             {ScreenManager::onFood12Grill, 1, 0},
         }) {
        SCOPED_TRACE(tapAt);
        Player player;
        player.open(level);
        cookUntilDone(player);
        player.wait(tapAt);
        player.tap(player.centreOf(grillFood()));
        // Tests whether a value is present, not whether it is zero: the 0 of food 12 means that
        // Next shows at once.
        if (!nextAfter) {
            EXPECT_NO_THROW(player.waitFor("smile3.png"));
            player.snap("burnt");
            continue;
        }
        const Vec2 marker = player.get("smile2.png").position;
        EXPECT_THAT(player.waitFor("BT_Level_Next.png"), IsAbout(*nextAfter));
        // Longer than the three seconds in which unserved food burns, so a marker that still moved
        // would be noticed.
        player.wait(6);
        EXPECT_THAT(player.get("smile2.png").position, IsAt(marker));
        EXPECT_THAT(player.particles("ribbon_fall.plist"), SizeIs(1));
    }
}

TEST(GrillSteps, FoodThatIsNotYetDoneTakesNoTap) {
    Player player;
    // Taps are the only input from here on. The third step needs no more than that, and the taps
    // that follow it must not count as serving, so the food burns three seconds after it is done.
    playUpTo(player, ScreenManager::onFood2Grill, 2);
    while (!player.sees("smile2.png")) player.tap(overFood);
    EXPECT_THAT(player.waitFor("smile3.png"), IsAbout(3));
}

TEST(GrillSteps, ToolGoesHomeHoweverItsTouchEnds) {
    Player player;
    // All endings run on one player, one after another, so each has to leave the level waiting at
    // the same step.
    const std::function<void()> endings[]{
        [&] { player.release(); },
        [&] {
            player.send(TouchEvent{TouchPhase::Cancelled, 0, lawn});
        },
        [&] {
            player.send(Signal::EnteredBackground);
            player.send(Signal::EnteringForeground);
        },
        [&] {
            player.pressKey();
            player.release();
            player.wait(2);
            EXPECT_FALSE(player.screen().isInputOn());
            player.tap("BT_Exit_Close.png");
            player.waitUntil([&] { return !player.sees(hand); }, "the prompt to close");
        },
    };
    playUpTo(player, ScreenManager::onFood1Grill, 3);
    const Sprite& cheese = player.get("cheese_piece.png");
    // A carried cheese is drawn in front of the bowl's rim, and one at home behind it, so that it
    // seems to lie in the bowl.
    const int rimZ = player.get("meat_bowl1.png").z();
    for (const auto& ending : endings) {
        player.press(cheese.position);
        player.move(lawn);
        EXPECT_GT(cheese.z(), rimZ);
        ending();
        // The same 0.8 seconds hold after the exit prompt, although two seconds passed beneath it:
        // the way home counts from its closing.
        EXPECT_THAT(player.waitForInput(), IsAbout(0.8f));
        EXPECT_THAT(cheese.position, IsAt(882, 187));
        EXPECT_LT(cheese.z(), rimZ);
        EXPECT_THAT(player.get(hand).position, IsNear(892, 313, 10));
    }
}

TEST(GrillSteps, HintThatComesUnderTheExitPromptWaitsForItToClose) {
    Player player;
    playUpTo(player, ScreenManager::onFood1Grill, 2);
    // After the flip input stays on while the cheese comes in.
    playGrillStep(player);
    player.pressKey();
    player.waitFor(hand);
    player.wait(1);
    EXPECT_FALSE(player.screen().isInputOn());
    const Sprite& cheese = player.get("cheese_piece.png");
    // The prompt covers the level, so this whole drag must leave the cheese where it is.
    player.press(cheese.position);
    player.slide(player.get("gratar.png").position);
    player.release();
    EXPECT_THAT(cheese.position, IsAt(882, 187));

    player.tap("BT_Exit_Close.png");
    player.waitForInput();
    EXPECT_NO_THROW(playGrillStep(player));
}

TEST(GrillSteps, SecondFingerNeitherMovesNorDropsTheTool) {
    Player player;
    playUpTo(player, ScreenManager::onFood1Grill, 0);
    const Sprite& shaker = player.get("salt_bottle.png");
    player.press(shaker.position);
    player.move(lawn);
    player.press(lawn, 1);
    player.move(overFood, 1);
    // Lifting the second finger must not count as letting go of the tool, which stays with the
    // first and can still finish the step.
    player.release(1);
    player.wait(1);
    EXPECT_THAT(shaker.position, IsAt(lawn));
    player.move(overFood);
    EXPECT_NO_THROW(player.waitFor("pepper_bottle.png"));
}

TEST(GrillSteps, InputStaysOffAfterADropThatBeatsTheHint) {
    Player player;
    playUpTo(player, ScreenManager::onFood1Grill, 2);
    playGrillStep(player);
    player.waitFor(hand);
    // Doesn't wait for input, which is already on after the flip. The hint just shown must not
    // switch it on again during the grating, which takes more than 16 seconds.
    drop(player, player.get("cheese_piece.png"), player.get("gratar.png").position);
    EXPECT_GT(player.waitForInput(), 16);
}

TEST(GrillSteps, ScribblingWithInputForcedOnLeavesTheLevelPlayable) {
    for (const auto level : {ScreenManager::onFood3Grill, ScreenManager::onFood12Grill}) {
        Player player;
        player.framesPerDraw = 600;
        player.open(level);
        const auto anywhere = [] { return Vec2{randomAround(600, 350), randomAround(270, 170)}; };
        while (!player.sees("smile2.png")) {
            ASSERT_LT(player.now(), 1000) << "the level is stuck";
            // Set again on every round, since the level may switch input off in between.
            RingIndex = overlayClosedCode;
            const int finger = randomBelow(2);
            player.press(anywhere(), finger);
            player.slide(anywhere(), 0.2f, finger);
            // About half the touches are left down, so the next press can come from a finger that
            // was never lifted.
            if (randomBelow(2)) player.release(finger);
        }
        // One burst for each of the tools, and none twice.
        EXPECT_THAT(player.particles("success.plist"), SizeIs(SelectedFood == 3 ? 5 : 3));
    }
}

}  // namespace
}  // namespace cindrovale
