/*
 * Runs the whole app through a simulated `Player` and checks what outlasts a single scene: saved
 * settings, orientation, trips to the background, calls from another thread, and the navigation
 * globals. State is read from the same globals and services that the game uses.
 */
#include <thread>

#include "app/entry_points.h"
#include "app/keys.h"
#include "app/screen_manager.h"
#include "support/matchers.h"

namespace cindrovale {
namespace {

TEST(GameApp, DefaultsAreWrittenOnceAndUnlocksLastOneRun) {
    Player player;
    EXPECT_TRUE(settings().getBool("isSound"));
    EXPECT_EQ(settings().getInt("getPosterTurnIndex"), 1);
    settings().set("isSound", false);
    // Both unlocks are gone after the restart, while the changed `isSound` is kept: a default must
    // not overwrite a saved choice.
    settings().set("V4VC_PlayVideo1", true);
    settings().set("V4VC_PlayVideo125", true);

    player.restart();
    EXPECT_FALSE(settings().getBool("isSound"));
    EXPECT_FALSE(settings().getBool("V4VC_PlayVideo1") || settings().getBool("V4VC_PlayVideo125"));
}

TEST(GameApp, ASquareScreenCountsAsPortrait) {
    for (const auto& [screen, expected] :
         {std::pair{tabletScreen, 1}, {squareScreen, 2}, {uprightScreen, 2}}) {
        const Player player(screen);
        EXPECT_EQ(deviceOrientation, expected);
    }
}

TEST(GameApp, TheBackgroundStopsTimeAndMusicWhichReturnsOnlyIfSoundIsOn) {
    Player player;
    int frames = 0;
    // Counts frames. The trip may add one; if time ran on in the background, the one-second wait
    // would add many more.
    director().runningScene()->schedule(0, [&] { ++frames; });
    for (const bool soundOn : {true, false}) {
        settings().set(keys::isSound, soundOn);
        frames = 0;
        player.send(Signal::EnteredBackground);
        player.wait(1);
        EXPECT_FALSE(audio().isBackgroundMusicPlaying());
        player.send(Signal::EnteringForeground);
        EXPECT_EQ(frames, 1);
        EXPECT_EQ(audio().isBackgroundMusicPlaying(), soundOn);
    }
}

TEST(EntryPoints, TakeEffectOnTheEnginesThreadInOrder) {
    Player player;
    requestVideoItemIndex = 77;
    // Joined before the first check, so the calls have been made by then and still show no effect
    // until `step`. `NotAvailAd` comes before `AvailAd`, so `isAvail` ends up true only if the
    // order is kept.
    std::thread([] {
        entry::NotAvailAd();
        entry::AvailAd();
        entry::myCppFunction();
        entry::myInternetMessage();
        entry::endGame();
    }).join();
    EXPECT_FALSE(isAvail || director().hasEnded());

    player.step();
    EXPECT_TRUE(isAvail && director().hasEnded());
    EXPECT_TRUE(settings().getBool("V4VC_PlayVideo77") && settings().getBool("V4VC_VideoAdd"));
    EXPECT_THAT(player.messageBoxes, ElementsAre("No Ad to show: "));
}

TEST(ScreenManager, SetsTheNavigationGlobalsAndIgnoresASecondChange) {
    Player player;
    ScreenManager::onSkewer_Level2();
    // Both calls arrive during the fade. If let through, the first would set `indexScene` to 0 and
    // the second `LevelNumber` to 0.
    ScreenManager::onSplash();
    ScreenManager::onLevelSelect();
    EXPECT_THAT(player.waitUntil([] { return !director().isChangingScene(); }, "the fade"),
                IsAbout(0.25f));
    EXPECT_EQ(indexScene, 1);
    EXPECT_EQ(LevelNumber, 2);
}

}  // namespace
}  // namespace cindrovale
