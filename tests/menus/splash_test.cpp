/*
 * Plays the title scene: the timed intro, the idle animation, the buttons, the prompts and the
 * social panel. Input stays off for about 13.5 seconds of intro, and much of the checking concerns
 * who may switch it on again afterwards. Overlays report through the globals RingIndex and
 * isWebPosterLoaded, which the scene reads in its next step, so tests set them and then step once.
 * Results are read from recorded sounds, host calls and opened links.
 */
#include "menus/splash.h"

#include <set>

#include "app/entry_points.h"
#include "app/links.h"
#include "app/screen_manager.h"
#include "menus/level_select.h"
#include "support/matchers.h"

namespace cindrovale {
namespace {

void sitOutIntro(Player& player) {
    player.waitForInput();
    player.wait(0.5f);
    // The intro's own sounds and host calls are dropped, so later checks see only what the test
    // itself caused.
    player.sounds.clear();
    player.hostCalls.clear();
}

TEST(Splash, LoadingScreenKeepsTimeWithItsSoundTrack) {
    Player player;
    EXPECT_THAT(player.sounds, ElementsAre("music carnival fair food.mp3"));
    // The rows must be in order of time, because the clock only runs forward while each sound is
    // awaited.
    const std::pair<const char*, float> firstHeardAt[] = {
        {"main panel tap.mp3", 0}, {"cake_tap.mp3", 3.68f}, {"item go woosh.mp3", 5.1f},
        {"Char_jump.mp3", 8.1f},   {"whoo_came.mp3", 12},
    };
    for (const auto& [sound, time] : firstHeardAt) {
        player.waitUntil([&] { return player.sounds.back() == sound; }, sound);
        EXPECT_THAT(player.now(), IsAbout(time)) << sound;
        // The loading picture is still up at 8.1 seconds and gone at 12.
        EXPECT_EQ(player.sees("loading_bg.png"), time < 11);
    }
    EXPECT_THAT(player.sounds, Contains("main panel tap.mp3").Times(9));
    EXPECT_THAT(player.sounds, Contains("item go woosh.mp3").Times(6));
}

TEST(Splash, TakesNoInputUntilTheIntroIsOverAndThenOnePressOfPlay) {
    Player player;
    player.waitFor("play.png");
    player.wait(1);
    // The play button is already visible here, but the intro is still running, so both taps and
    // the key must be lost.
    player.tap("play.png");
    player.tap("BT_Exit_Rateus.png");
    player.pressKey();
    player.waitForInput();
    EXPECT_THAT(player.now(), IsAbout(13.5f));
    EXPECT_THAT(player.sounds, Not(Contains("playSound.mp3")));
    EXPECT_TRUE(isSplash);

    player.tap("play.png");
    // The first tap has left the title for good: the second may not add another burst of hearts,
    // nor the key open the exit prompt.
    player.tap("play.png");
    player.pressKey();
    EXPECT_THAT(player.particles("Pink_Hearts.plist"), SizeIs(1));
    EXPECT_FALSE(isSplash || player.sees("Alert_Exit2.png"));
    EXPECT_THAT(player.waitForScreen<LevelSelect>(), IsAbout(1.2f));
}

TEST(Splash, FoodKeepsItsPlaceAndTheMeatItsSizeThroughTheIdleHops) {
    Player player(wideScreen);
    // On this screen the fit is 1.40625. The meat turns round by changing the sign of its
    // horizontal scale, so only -1.40625 and 1.40625 may appear.
    const float fit = 1080.0f / 768;
    const Sprite& meat = *player.all("splash_meat.png").front();
    // The set keeps each different value once and in rising order. A size that crept up or down
    // from hop to hop would add a third value and fail the test.
    std::set<float> facings;
    player.wait(19.1f);  // Just between two hops.
    for (int hops = 0; hops < 12; ++hops, player.wait(3.2f)) {
        EXPECT_THAT(meat.position, IsAt(player.point(848, 229)));
        EXPECT_THAT(player.get("splash_skewer.png").position, IsAt(player.point(701, 276)));
        EXPECT_THAT(player.get("splash_food2.png").position, IsAt(227, 139));
        EXPECT_FLOAT_EQ(meat.scale.y, fit);
        facings.insert(meat.scale.x);
    }
    EXPECT_THAT(facings, ElementsAre(testing::FloatEq(-fit), testing::FloatEq(fit)));
}

TEST(Splash, EverySecondVisitAsksForAnInterstitialEvenOffline) {
    Player player;
    // The calls add up over the visits. The first visit makes none, the second one, the third adds
    // nothing and the fourth makes the second.
    for (const int interstitials : {0, 1, 1, 2}) {
        EXPECT_THAT(player.hostCalls, Contains("loadChartboost").Times(interstitials));
        player.open(ScreenManager::onSplash);
    }
    EXPECT_THAT(player.hostCalls, Not(Contains("showAd")));
}

TEST(Splash, PosterHoldsInputOffAndAnEarlyCloseWaitsForTheIntro) {
    Player player;
    // The poster is reported closed while the intro still runs. Input must come at the usual time,
    // and the report is cleared only in the step after that.
    isWebPosterLoaded = posterState::closed;
    player.waitForInput();
    EXPECT_THAT(player.now(), IsAbout(13.5f));
    player.step();
    EXPECT_EQ(isWebPosterLoaded, posterState::idle);

    // Set by hand, the state alone must switch input off in one step and on again in another.
    isWebPosterLoaded = posterState::onScreen;
    player.step();
    EXPECT_FALSE(player.screen().isInputOn());
    isWebPosterLoaded = posterState::closed;
    player.step();
    EXPECT_TRUE(player.screen().isInputOn());
}

TEST(Splash, HandBackUnderTheLoadingScreenWaitsForTheIntro) {
    Player player;
    player.wait(0.5f);
    RingIndex = overlayClosedCode;
    player.step();
    // The hand-back has just been taken under the loading screen. If it had switched input on,
    // these taps would reach the store button and the corner behind it.
    player.tap("BT_Exit_Rateus.png");
    player.tap(player.point(70, 705));
    player.pressKey();
    EXPECT_THAT(player.hostCalls, Not(Contains(HasSubstr("showMoreApps"))));
    EXPECT_THAT(player.all("social_media_alert.png"), IsEmpty());
    player.waitForInput();
    EXPECT_THAT(player.now(), IsAbout(13.5f));
    // The code has been used up, so it cannot hand input back a second time.
    EXPECT_EQ(RingIndex, 0);
}

TEST(Splash, HandBackUnderAnOpenPromptWaitsForItsAnswer) {
    Player player;
    sitOutIntro(player);
    player.pressKey();
    RingIndex = overlayClosedCode;  // As the more-games list does when its first icon arrives.
    player.step();
    // The prompt still owns the screen, so the hand-back must not wake the buttons beneath it.
    EXPECT_FALSE(player.screen().isInputOn());
    player.tap("play.png");
    EXPECT_TRUE(player.isOn<Splash>());

    player.tap("BT_no.png");
    player.waitForInput();
    EXPECT_FALSE(player.sees("Alert_Exit2.png"));
}

TEST(Splash, SmallButtonsOpenTheStoreAndSwitchTheSound) {
    Player player;
    sitOutIntro(player);
    player.tap("BT_Level_MoreApps.png");
    player.tap("BT_Exit_Rateus.png");
    EXPECT_THAT(player.hostCalls, Contains(std::string("showMoreApps ") + links::makersGames));
    EXPECT_THAT(player.hostCalls, Contains(std::string("showMoreApps ") + links::thisGame));

    player.tap("BT_Sound.png");
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // The button changes its picture with the sound, so the second tap looks for the muted one.
    // The sound list was emptied after the intro, so finding the music there proves that it was
    // started anew.
    player.tap("BT_Mute.png");
    EXPECT_THAT(player.sounds, Contains("music carnival fair food.mp3"));
}

TEST(Splash, ExitPromptStaysOnNoAndQuitsOnYes) {
    Player player;
    sitOutIntro(player);
    player.pressKey();
    EXPECT_THAT(player.hostCalls, Contains("isAvailAd"));
    player.wait(0.5f);
    player.snap("title-exit-prompt");
    player.tap("BT_no.png");
    player.tap("BT_yes.png");  // The prompt is answered already.
    player.waitForInput();
    EXPECT_FALSE(director().hasEnded() || player.sees("Alert_Exit2.png"));

    // A prompt answered with no must leave the key able to open a fresh one.
    player.pressKey();
    player.tap("BT_yes.png");
    EXPECT_TRUE(director().hasEnded());
}

TEST(Splash, YesLeavesQuittingToTheHostWhenAnInterstitialIsReady) {
    Player player;
    sitOutIntro(player);
    player.pressKey();
    // The host's answer to isAvailAd arrives through this entry point. From then on, yes hands the
    // closing over to the host and does not end the director.
    entry::AvailAd();
    player.step();
    player.tap("BT_yes.png");
    // A repeated yes may not ask twice; the exact list below would show it.
    player.tap("BT_yes.png");
    // Calls to hideAd are not what is tested here, and they would disturb the exact order.
    std::erase(player.hostCalls, "hideAd");
    EXPECT_THAT(player.hostCalls,
                ElementsAre("isAvailAd", "setValueForCheckScreen closeApp", "loadAdmob"));
    EXPECT_FALSE(director().hasEnded() || isAvail);
}

TEST(Splash, SocialPanelOpensEachLinkOnceAndHandsInputBack) {
    Player player;
    sitOutIntro(player);
    player.tap("BT_info.png");
    player.wait(1);
    player.tap("BT_twitter.png");  // The panel is still growing.
    player.wait(0.4f);
    player.snap("title-social-panel");
    for (const char* icon :
         {"BT_facebook.png", "BT_twitter.png", "BT_youtube.png", "privacy.png"}) {
        // The second tap comes at once and must be ignored; the wait lets the next icon be
        // accepted. The early tap on the Twitter icon would show up as a first entry too many.
        player.tap(icon);
        player.tap(icon);
        player.wait(0.8f);
    }
    EXPECT_THAT(player.openedLinks,
                ElementsAre(links::facebook, links::twitter, links::youtube, links::privacyPolicy));

    player.tap("web_close.png");
    EXPECT_THAT(player.waitForInput(), IsAbout(1.9f));
    EXPECT_THAT(player.all("social_media_alert.png"), IsEmpty());
    EXPECT_THAT(player.particles("Pink_Hearts.plist"), IsEmpty());
}

}  // namespace
}  // namespace cindrovale
