/*
 * Runs actions, timers and scene changes on an empty stage and checks positions, counts and pixels
 * at chosen moments. Each case queues its work first and then lets the player pass time. The
 * counts in the fade case show 60 frames to a second.
 */
#include "engine/stage.h"

namespace cindrovale {
namespace {

using Actions = Stage;

TEST_F(Actions, LongScriptsAndTimersDoNotDrift) {
    // Neither length is a whole number of frames.
    bool finished = false;
    int ticks = 0;
    // Each round lasts as long as its longer delay, so 100 rounds take 41 s. Rounding every round
    // up to whole frames would give 25 frames each, 41.67 s in all. The timer fits 41 / 0.11 = 372
    // whole times.
    stage.run(
        sequence(repeat(100, together(delay(0.41f), delay(0.2f))), call([&] { finished = true; })));
    stage.schedule(0.11f, [&] { ++ticks; });
    EXPECT_NEAR(player.waitUntil([&] { return finished; }, "the script"), 41, 0.02);
    EXPECT_EQ(ticks, 372);
}

TEST_F(Actions, EachStepStartsFromWhereTheNodeIsThen) {
    Node& node = *addNode(stage);
    node.run(sequence(place({100, 0}), moveTo(1, {200, 0}), jumpTo(1, {300, 0}, {50, 2})));
    node.run(sequence(delay(1), scaleTo(1, {-1, 3})));
    player.wait(0.5f);
    EXPECT_THAT(node.position, IsAt(150, 0));
    // At 1.25 s the jump is a quarter done: x is 200 + 25 and the first of two hops is at its
    // peak. The scale is a quarter of the way from 1 to -1 and to 3.
    player.wait(0.75f);
    EXPECT_THAT(node.position, IsAt(225, 50));
    EXPECT_THAT(node.scale, IsAt(0.5f, 1.5f));
    player.wait(0.75f);
    EXPECT_THAT(node.position, IsAt(300, 0));
    EXPECT_FALSE(node.isRunningActions());
}

TEST_F(Actions, RotateToTakesTheShortWayRound) {
    Node& node = *addNode(stage, {.rotation = 350});
    node.run(rotateTo(1, 30));
    // The short way is 40 degrees up through 360, so half way is 370, which equals 10.
    player.wait(0.5f);
    EXPECT_NEAR(std::remainder(node.rotation, 360), 10, 0.01);
}

TEST_F(Actions, ACallThatStopsItsOwnNodeKeepsItsInstantStepsAndWhatItStarted) {
    Node& node = *addNode(stage);
    std::vector<std::string> done;
    const auto note = [&](const char* what) {
        return call([&done, what] { done.push_back(what); });
    };
    node.run(sequence(delay(0.1f), call([&] {
                          // The stop ends the sequence beside this one too, but neither the
                          // sequence started after it nor the timer.
                          node.stopAllActions();
                          node.run(sequence(delay(0.1f), note("started")));
                      }),
                      note("right behind"), moveTo(0.001f, {9, 9}), note("later")));
    node.run(sequence(delay(0.15f), note("beside")));
    node.scheduleOnce(0.5f, [&] { done.push_back("timer"); });
    player.wait(1);
    EXPECT_THAT(done, ElementsAre("right behind", "started", "timer"));
    EXPECT_THAT(node.position, IsAt(0, 0));
}

TEST_F(Actions, RemovalFromACallBackEndsEverythingUnderTheNode) {
    Node* parent = addNode(stage);
    Node* child = addNode(*parent);
    int late = 0;
    parent->run(
        sequence(call([=] { parent->removeFromParent(); }), delay(0.001f), call([&] { ++late; })));
    child->run(call([&] { ++late; }));
    child->schedule(0, [&] { ++late; });
    const auto lifeline = child->lifeline();
    player.wait(0.1f);
    EXPECT_EQ(late, 0);
    EXPECT_TRUE(lifeline.expired());
    EXPECT_THAT(stage.children(), IsEmpty());
}

TEST_F(Actions, BothScenesRunDuringAFadeAndASecondChangeIsDropped) {
    auto next = createScene<Layer>();
    Scene* expected = next.get();
    int oldFrames = 0;
    int newFrames = 0;
    stage.schedule(0, [&] { ++oldFrames; });
    next->schedule(0, [&] { ++newFrames; });
    addSquare(stage, red, {.at = {50, 50}});
    addSquare(*next, blue, {.at = {50, 50}});
    director().replaceScene(std::move(next), 1);
    director().replaceScene(createScene<Layer>());

    player.wait(0.25f);
    // The old scene darkens during the first half of the fade and the new one brightens during the
    // second.
    EXPECT_THAT(seenAt(50, 50), LooksLike(Pixel{128, 0, 0, 255}, 2));
    player.wait(0.5f);
    EXPECT_THAT(seenAt(50, 50), LooksLike(Pixel{0, 0, 128, 255}, 2));
    player.wait(0.5f);
    EXPECT_EQ(director().runningScene(), expected);
    EXPECT_EQ(oldFrames, 60);
    EXPECT_EQ(newFrames, 75);
}

}  // namespace
}  // namespace cindrovale
