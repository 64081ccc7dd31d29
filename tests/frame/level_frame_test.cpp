/*
 * Plays through what levels have in common: the folding menu, sound switch, store, next button,
 * exit and video prompts, and hint hands. Most cases use a bare level that turns its input on at
 * once and counts its exits instead of moving on. Taps go to sprites by picture name, and the
 * results are read from what is shown, the sounds played and the calls made to the host. Two cases
 * open real grill and cutting screens to check their layout and key handling.
 */
#include "frame/level_frame.h"

#include "app/entry_points.h"
#include "app/keys.h"
#include "app/links.h"
#include "app/screen_manager.h"
#include "levels/grill/food_grills.h"
#include "overlays/my_ads.h"
#include "support/matchers.h"

namespace cindrovale {
namespace {

/// A level with nothing in it but a locked item.
class BareLevel : public LevelFrame {
public:
    BareLevel() : LevelFrame({}) {}

    using LevelFrame::ArrowMove;
    using LevelFrame::HandMove;
    using LevelFrame::handSprites;
    using LevelFrame::promptsForVideo;
    using LevelFrame::revealNext;

    static constexpr int lockedKey = 42;
    int exits = 0;

private:
    void addSprites() override { addVideoBadge(*bgSprite, lockedKey, {200, 200}); }
    // Without this, waitForInput() in openLevel() would have nothing to wait for.
    void startScript() override { TouchStatus(true); }
    // The exit is only counted, so the level stays on screen and a second exit would show.
    void Next_Wait(Exit /*exit*/) override { ++exits; }
};

BareLevel& openLevel(Player& player) {
    indexScene = 1;
    BareLevel& level = player.show<BareLevel>();
    player.waitForInput();
    // Sounds from opening the level are dropped, which lets a case list exactly those it causes.
    player.sounds.clear();
    return level;
}

// The same tap opens and closes the menu, so what this does depends on its state. The wait covers
// the slide, during which further taps are ignored.
void foldMenu(Player& player) {
    player.tap("BT_Menu.png");
    player.wait(0.2f);
}

TEST(LevelFrame, MenuFoldsOutAndInOnEveryShapeOfScreen) {
    for (const PixelSize screen : {tabletScreen, wideScreen, squareScreen}) {
        Player player(screen);
        openLevel(player).revealNext(Burst::Sparkle);
        // The layout is designed for 1024 by 768. The smaller ratio keeps buttons undistorted on
        // every shape, while point() converts their positions.
        const float fit = std::min(screen.x / 1024.0f, screen.y / 768.0f);
        EXPECT_THAT(player.get("BT_Menu.png").position, IsAt(player.point(68, 600)));
        EXPECT_THAT(player.get("BT_Level_MoreApps.png").position, IsAt(player.point(956, 600)));
        EXPECT_THAT(player.get("BT_Level_Next.png").position, IsAt(player.point(956, 500)));
        EXPECT_FALSE(player.sees("BT_Home.png"));

        player.tap("BT_Menu.png");
        player.tap("BT_Menu.png");  // Too soon: the items are locked while they slide.
        player.wait(0.3f);
        player.snap("menu-open");
        // The items come to rest 100 and 200 design units to the right of the menu button at x =
        // 68.
        EXPECT_THAT(player.get("BT_Home.png").position, IsAt(player.point(168, 600)));
        EXPECT_THAT(player.get("BT_Sound.png").position, IsAt(player.point(268, 600)));
        EXPECT_THAT(player.get("BT_Menu.png").scale, IsAt(fit, fit));

        foldMenu(player);
        EXPECT_FALSE(player.sees("BT_Home.png") || player.sees("BT_Sound.png"));
    }
}

/// The scales of the seven hint hands, and the order they are drawn at.
std::vector<std::pair<Vec2, int>> hands() {
    std::vector<std::pair<Vec2, int>> found;
    for (const Sprite* hand : Player::all("Indication_Hand.png")) {
        found.emplace_back(hand->scale, hand->z());
    }
    return found;
}

TEST(LevelFrame, GrillAndPrepFormsFitAWideScreen) {
    Player player({1280, 720});
    player.open(ScreenManager::onFood1Grill);
    // The screen stretches by 1280 / 1024 = 1.25 across and 720 / 768 = 0.9375 up. The small hands
    // have 0.7 of that: 0.875 and 0.65625.
    const std::pair small{Vec2{0.875f, 0.65625f}, 16};
    const std::pair whole{Vec2{1.25f, 0.9375f}, 16};
    EXPECT_THAT(hands(), ElementsAre(small, small, small, small, small, small, whole));
    const Sprite& background = *player.all("bg.png").front();
    EXPECT_THAT(background.position, IsAt(640, 360));
    EXPECT_THAT(background.scale, IsAt(1.25f, 0.9375f));
    EXPECT_EQ(player.screen().childByTag(MyAds::bannerTag)->z(), 105);

    player.open(ScreenManager::onFood10_Cutting);
    // Here the hands keep their shape by using the smaller factor both ways, and 0.7 * 0.9375 is
    // 0.65625. The table further down is still stretched.
    const std::pair smallShape{Vec2{0.65625f}, 12};
    const std::pair wholeShape{Vec2{0.9375f}, 12};
    EXPECT_THAT(hands(), ElementsAre(smallShape, smallShape, smallShape, smallShape, smallShape,
                                     wholeShape, wholeShape));
    const Sprite& table = *player.all("screen2_table.png").front();
    // The design height of 131 times 0.9375 gives 122.8125.
    EXPECT_THAT(table.position, IsAt(640, 122.8125f));
    EXPECT_THAT(table.scale, IsAt(1.25f, 0.9375f));
    const auto dust = player.particles("backDustyParticles.plist");
    ASSERT_THAT(dust, SizeIs(1));
    EXPECT_EQ(dust.front()->parent(), player.all("bg.png").front());
    EXPECT_EQ(dust.front()->globalZ, 1);
}

TEST(LevelFrame, OnlyFood12GrillHearsTheBackKeyBeforeItsScriptTurnsInputOn) {
    for (const bool food12 : {false, true}) {
        Player player;
        indexScene = 1;
        if (food12) {
            player.show<Food12Grill>();
        } else {
            player.show<Food1Grill>();
        }
        // There is no wait for input here, so the key arrives before the script has turned it on.
        player.sounds.clear();
        player.pressKey();
        player.step();
        EXPECT_EQ(player.sees("Alert_Exit.png"), food12);
        EXPECT_EQ(player.sounds.empty(), !food12);
    }
}

TEST(LevelFrame, SoundSwitchResumesTheMusicAndIsRememberedAfterARestart) {
    Player player;
    openLevel(player);
    foldMenu(player);
    player.tap("BT_Sound.png");
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().effectsVolume(), 0);
    player.tap("BT_Mute.png");
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().effectsVolume(), 1);
    // No start of the music was recorded, so it was paused and resumed rather than played anew.
    EXPECT_THAT(player.sounds, Not(Contains(HasSubstr("music"))));
    player.show<BareLevel>();
    EXPECT_THAT(player.sounds, Not(Contains(HasSubstr("music"))));  // It plays on.
    EXPECT_THAT(player.all("BT_Sound.png"), SizeIs(1));

    foldMenu(player);
    player.tap("BT_Sound.png");
    // The restart happens while muted. The next level therefore starts no music, and unmuting has
    // to start it from the beginning.
    player.restart();
    openLevel(player);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().effectsVolume(), 0);
    foldMenu(player);
    player.tap("BT_Mute.png");
    EXPECT_THAT(player.sounds, Contains("music carnival fair food.mp3"));
}

TEST(LevelFrame, MoreGamesOpensTheStoreAndHomeLeaves) {
    Player player;
    openLevel(player);
    player.hostCalls.clear();
    player.tap("BT_Level_MoreApps.png");
    player.tap("BT_Level_MoreApps.png");  // Nothing locks the item while it pulses.
    // The macro is a string literal, which the compiler joins with its neighbours.
    const std::string storeSearch =
        "showMoreApps " CINDROVALE_STORE "/store/search?q=pub:Zorvanta+LLC";
    EXPECT_THAT(player.hostCalls, ElementsAre(storeSearch, storeSearch));
    EXPECT_THAT(player.sounds, ElementsAre("playSound.mp3", "playSound.mp3"));
    player.wait(0.4f);
    // The second tap came during the first pulse, and the two together must not leave the item
    // enlarged or shrunk.
    EXPECT_THAT(player.get("BT_Level_MoreApps.png").scale, IsAt(1, 1));

    foldMenu(player);
    player.sounds.clear();
    LevelNumber = 1;
    player.tap("BT_Home.png");
    EXPECT_THAT(player.sounds, ElementsAre("stop", "playSound.mp3"));
    // The level stays for about a quarter of a second after the tap, and LevelNumber is back at 0
    // once it has gone.
    EXPECT_THAT(player.waitUntil([&] { return !player.isOn<BareLevel>(); }, "home"),
                IsAbout(0.25f));
    EXPECT_EQ(LevelNumber, 0);
}

TEST(LevelFrame, NextTakesOnePressAndOnlyOnceItIsShown) {
    Player player;
    BareLevel& level = openLevel(player);
    // The button is not shown yet, so the tap aims at the place where it will be. The wait gives a
    // delayed exit the time to appear.
    player.tap(player.point(956, 500));
    player.wait(1);
    EXPECT_EQ(level.exits, 0);

    level.revealNext(Burst::Sparkle);
    player.sounds.clear();
    player.tap("BT_Level_Next.png");
    EXPECT_THAT(player.sounds, ElementsAre("stop", "playSound.mp3"));
    EXPECT_TRUE(player.sees("BT_Level_Next.png"));  // It stays for its pulse.
    EXPECT_THAT(player.waitUntil([&] { return level.exits > 0; }, "the exit"), IsAbout(0.4f));
    // After the first press, neither another press nor the back key may have any effect, even a
    // second later.
    player.tap("BT_Level_Next.png");
    player.pressKey();
    player.wait(1);
    EXPECT_EQ(level.exits, 1);
    EXPECT_FALSE(player.sees("Alert_Exit.png"));
}

TEST(LevelFrame, ExitPromptRatesStaysAndLeaves) {
    Player player;
    openLevel(player);
    player.pressKey();
    player.wait(0.5f);
    player.snap("exit-prompt");
    // The menu button lies under the prompt and must not react, which the missing home item
    // confirms. Rating opens the store and leaves the prompt up.
    player.tap("BT_Menu.png");
    player.tap("BT_Exit_Rateus.png");
    EXPECT_FALSE(player.sees("BT_Home.png"));
    EXPECT_THAT(player.hostCalls, Contains(std::string("showMoreApps ") + links::thisGame));

    player.tap("BT_Exit_Close.png");
    player.tap("BT_Exit_No_now.png");  // The prompt is answered already.
    // Closing the prompt gives input back after a quarter of a second, and the tap on the other
    // answer in between is ignored.
    EXPECT_THAT(player.waitForInput(), IsAbout(0.25f));
    EXPECT_TRUE(player.isOn<BareLevel>());
    EXPECT_FALSE(player.sees("Alert_Exit.png"));

    player.pressKey();
    player.tap("BT_Exit_No_now.png");
    // The prompt disappears at once, but the level follows only after the quarter second.
    EXPECT_FALSE(player.sees("Alert_Exit.png"));
    player.wait(0.25f);
    EXPECT_FALSE(player.isOn<BareLevel>());
}

TEST(LevelFrame, VideoPromptUnlocksOnlyOnAReward) {
    Player player;
    BareLevel& level = openLevel(player);
    // The video is requested but brings no reward, so closing the prompt leaves the badge in
    // place.
    player.grantsRewards = false;
    ASSERT_TRUE(level.promptsForVideo(BareLevel::lockedKey));
    player.snap("video-prompt");
    player.tap("BT_video_ad.png");
    EXPECT_THAT(player.hostCalls, Contains("loadAdcolony_Reward"));
    player.tap("web_close.png");
    EXPECT_TRUE(level.isInputOn());
    EXPECT_TRUE(player.sees("video_btn.png"));

    ASSERT_TRUE(level.promptsForVideo(BareLevel::lockedKey));
    // This entry point delivers the reward. One step later the prompt and the badge are gone, and
    // the item no longer asks for a video.
    entry::myCppFunction();
    player.step();
    EXPECT_TRUE(level.isInputOn());
    EXPECT_FALSE(player.sees("Alert_video_ad.png") || player.sees("video_btn.png"));
    EXPECT_FALSE(level.promptsForVideo(BareLevel::lockedKey));
}

TEST(LevelFrame, HandBobsTenUnitsAndSwaysWithTheWidthOfTheScreen) {
    Player player(wideScreen);
    BareLevel& level = openLevel(player);
    Sprite& hand = *level.handSprites[1];
    const auto expectPath = [&](float seconds, std::initializer_list<Vec2> stops) {
        for (const Vec2 stop : stops) {
            player.wait(seconds);
            EXPECT_THAT(hand.position, IsNear(stop.x, stop.y, 0.5f));
        }
    };
    level.ArrowMove(hand, {300, 200}, 180, BareLevel::HandMove::Sway);
    // The sway of 60 design units grows with the width: 60 * 1920 / 1024 = 112.5, so the hand goes
    // from 187.5 to 412.5 and back to the middle.
    const float reach = 60 * 1920 / 1024.0f;
    expectPath(0.3f, {{300 - reach, 200}, {300, 200}, {300 + reach, 200}, {300, 200}});

    // The new movement replaces the old one on the same hand; otherwise x would keep swaying.
    level.ArrowMove(hand, {100, 100}, 210);
    EXPECT_TRUE(Player::isShown(hand));
    EXPECT_EQ(hand.rotation, 210);
    // The bob is not scaled. It repeats after three stops, going from 110 straight back to 90.
    expectPath(0.2f, {{100, 90}, {100, 100}, {100, 110}, {100, 90}});
}

TEST(LevelFrame, InputTurnedOnUnderAPromptOpensNoSecondOne) {
    Player player;
    BareLevel& level = openLevel(player);
    level.promptsForVideo(BareLevel::lockedKey);
    // Input is forced on twice while a prompt is up, and neither the key nor a second locked item
    // may then stack another prompt on it.
    level.TouchStatus(true);
    player.pressKey();
    level.TouchStatus(true);
    level.promptsForVideo(BareLevel::lockedKey + 1);
    EXPECT_THAT(player.all("black_screen.png"), SizeIs(1));

    player.tap("BT_video_ad.png");
    // The reward goes to the item that opened the prompt, not to the one asked for later.
    EXPECT_TRUE(settings().getBool(keys::videoUnlocked(BareLevel::lockedKey)));
    EXPECT_THAT(player.all("black_screen.png"), IsEmpty());
    EXPECT_TRUE(level.isInputOn());
}

}  // namespace
}  // namespace cindrovale
