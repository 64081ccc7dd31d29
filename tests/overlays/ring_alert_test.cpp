/*
 * Follows the web poster through its life: it is downloaded, slides in over the title, opens its
 * link, is closed and cached, and returns in the photo scene. Five posters take turns, and the
 * settings hold the next turn, the last one shown and a cached mark for each, while the pictures
 * lie in files. The tests damage or withhold one of these at a time. Throughout, input must stay
 * off while a poster is up and come back once it is closed.
 */
#include "overlays/ring_alert.h"

#include "app/keys.h"
#include "menus/last_screen.h"
#include "overlays/ring_alert_extra.h"
#include "support/online_game.h"

namespace cindrovale {
namespace {

class Poster : public OnlineGame {
protected:
    static constexpr auto poster = "web_poster1.png";
    static constexpr Vec2 middle{512, 384};

    Poster() {
        // Plain red makes the poster easy to recognise by one pixel in the middle.
        service.serve(WebService::widePoster, plainPicture(red));
        service.serve(WebService::gameList, service.gamesDocument(1));
    }

    /// Launches again, and waits until whatever poster there is has slid in.
    void relaunchAt(int turn) {
        // The turn is stored before the restart, so that the new launch starts from it.
        settings().set(keys::posterTurn, turn);
        player->restart();
        player->waitForWeb();
        player->wait(1);
    }

    void launchAndClose() {
        launch();
        player->waitForWeb();
        player->wait(1);
        closeOverlay();
    }

    /// The first turn's poster becomes another, and one before it in the list must not count.
    void changeFirstPoster() {
        // The first entry has no picture and must be passed over. The second has its keys in the
        // other order and a link with a percent sign and a space, which must come through
        // unchanged.
        service.serve(WebService::posterList,
                      R"({"banner1": [{"bannerlandscape": "", "ituneslink": "https://old.example"},
                          {"ituneslink": "market://new?a=%s b", "bannerlandscape": ")" +
                          service.url("/new.png") + R"("}]})");
    }

    static bool isCached(int turn) { return settings().getBool(keys::posterCached(turn)); }
    int downloads() const { return service.requestsFor(WebService::widePoster); }
};

TEST_F(Poster, BouncesInHoldsTheTitleAndOpensItsLinkUntilItIsClosed) {
    launch();
    player->waitForWeb();
    // The poster first goes 30 units past the middle, then 30 short of it, and rests at 384 after
    // 0.8 seconds.
    for (const auto& [seconds, y] : {std::pair{0.4f, 414}, {0.2f, 354}, {0.2f, 384}}) {
        player->wait(seconds);
        EXPECT_THAT(player->get(poster).position, IsNear(512, y, 1));
    }
    settle();
    EXPECT_THAT(colourAt(middle), LooksLike(red, 2));
    // A key, a tap beside the poster and one on the play button beneath it may together open the
    // poster's link just once.
    player->pressKey();
    player->tap(Vec2{20, 384});
    player->tap("play.png");
    EXPECT_THAT(storePages(), ElementsAre(WebService::posterLink(1)));

    const Vec2 closeAt = Player::centreOf(player->get("web_close.png"));
    player->tap(closeAt);
    // The second tap on the same spot must not close twice, which could move the turn on past 2.
    player->tap(closeAt);
    EXPECT_THAT(player->waitForInput(), IsAbout(1));
    EXPECT_THAT(player->all(poster), IsEmpty());
    EXPECT_TRUE(player->sees("play.png"));
    EXPECT_EQ(settings().getInt(keys::posterTurn), 2);
}

TEST_F(Poster, FiveTakeTurnsAndTheSecondRoundComesFromTheCache) {
    launch();
    // The sixth launch comes round to turn 1 again. Its picture is in the cache, so the downloads
    // stop at five.
    for (const int turn : {1, 2, 3, 4, 5, 1}) {
        player->waitForWeb();
        player->wait(1);
        player->hostCalls.clear();
        player->tap(middle);
        EXPECT_THAT(storePages(), ElementsAre(WebService::posterLink(turn)));
        EXPECT_THAT(colourAt(middle), LooksLike(red, 2));
        closeOverlay();
        EXPECT_EQ(settings().getInt(keys::lastPoster), turn);
        player->restart();
    }
    EXPECT_EQ(downloads(), 5);
}

TEST_F(Poster, OneClosedWhileSlidingInIsCachedUnderItsOwnTurn) {
    launch();
    player->waitForWeb();
    // The bounce lasts 0.8 seconds, so the poster is still moving when it is closed.
    player->wait(0.45f);
    closeOverlay();
    EXPECT_TRUE(isCached(1));
    // A missing file becomes an empty string, which fails the comparison instead of stopping the
    // test.
    EXPECT_EQ(claimedImageSize(files().read("webPoster1.png").value_or("")), PixelSize(900, 670));
    // Closing moves the turn on to 2, but the picture must still be saved under 1.
    EXPECT_FALSE(files().read("webPoster2.png"));
}

TEST_F(Poster, AChangedLinkNeverGoesWithTheOldPicture) {
    launchAndClose();
    changeFirstPoster();
    // The new picture cannot be fetched yet. Neither launch may fall back on the old one, since a
    // tap would then open a link that does not belong to it.
    for (int launches = 0; launches < 2; ++launches) {
        relaunchAt(1);
        EXPECT_FALSE(player->sees(poster));
        EXPECT_FALSE(isCached(1));
    }
    service.serve("/new.png", plainPicture(blue));
    relaunchAt(1);
    EXPECT_THAT(colourAt(middle), LooksLike(blue, 2));
    player->tap(middle);
    EXPECT_THAT(storePages(), ElementsAre("market://new?a=%s b"));
}

TEST_F(Poster, StillShowsButIsNotMarkedCachedWhenNothingCanBeSaved) {
    launch();
    for (const char* name : {"bannerFile.json", "webPoster1.png"}) {
        // A folder of the same name makes writing the file fail. It is made after the launch,
        // before the poster is closed.
        std::filesystem::create_directory(player->dataFolder() / name);
    }
    settle();
    closeOverlay();
    EXPECT_FALSE(isCached(1));
    EXPECT_TRUE(isInputOn());
}

TEST_F(Poster, ADamagedCacheFileShowsNothingAndIsDownloadedAgainNextTime) {
    launchAndClose();
    // Turn 4 is marked as cached although no picture was saved for it, and turn 1 has only the
    // first 60 bytes of its file. Both marks must go.
    settings().set(keys::posterCached(4), true);
    files().write("webPoster1.png", files().read("webPoster1.png")->substr(0, 60));
    relaunchAt(1);
    settle();
    EXPECT_TRUE(isInputOn());
    EXPECT_FALSE(player->sees(poster) || isCached(1) || isCached(4));
    relaunchAt(1);
    EXPECT_TRUE(player->sees(poster));
    // One download came from the first launch and one from the last, so the launch that found the
    // damage fetched nothing.
    EXPECT_EQ(downloads(), 2);
}

TEST_F(Poster, ThePhotoSceneShowsTheLastOneAgainWithoutItsLinkAndSurvivesItsLoss) {
    launchAndClose();
    // Offline, the poster can only come from the saved file.
    player->online = false;
    player->open(ScreenManager::onPhoto);
    EXPECT_THAT(player->waitUntil([] { return !isInputOn(); }, "the poster"), IsAbout(1.5f));
    player->wait(1);
    EXPECT_THAT(colourAt(middle), LooksLike(red, 2));
    player->tap(middle);
    player->tap("web_close.png");
    EXPECT_THAT(player->waitForInput(), IsAbout(0.6f));
    EXPECT_THAT(storePages(), IsEmpty());
    EXPECT_THAT(player->hostCalls, Not(Contains("loadChartboost")));
    // Only the title moves the turn on; closing the poster here leaves it at 2.
    EXPECT_EQ(settings().getInt(keys::posterTurn), 2);

    files().write("webPoster1.png", "damaged");
    player->open(ScreenManager::onPhoto);
    player->wait(2.5f);
    player->tap(middle);
    EXPECT_TRUE(isInputOn());
    EXPECT_FALSE(player->sees(poster) || isCached(1));
}

TEST_F(Poster, ThePhotoScenesButtonsWaitUnderItForAShareJustBeforeItCame) {
    launchAndClose();
    for (const int framesEarly : {1, 2, 3}) {
        player->open(ScreenManager::onPhoto);
        // The share starts one to three frames before the poster is due at 1.5 seconds, so it
        // finishes with the poster already up. It must not switch input on beneath it.
        player->wait(1.5f - static_cast<float>(framesEarly) * Player::frameSeconds);
        player->tap("BT_Share.png");
        player->wait(0.9f);
        ASSERT_TRUE(player->sees(poster)) << framesEarly << " frames early";
        EXPECT_FALSE(isInputOn()) << framesEarly << " frames early";
        player->tap("BT_Menu.png");
        player->wait(0.5f);
        EXPECT_TRUE(player->isOn<LastScreen>());
        // Closing the poster is what gives the buttons back.
        closeOverlay();
        EXPECT_TRUE(isInputOn());
    }
}

TEST_F(Poster, OneThatNeverCameLeavesPromptsWorking) {
    service.serve(WebService::widePoster, "not a picture");
    launch();
    settle();
    player->pressKey();
    player->wait(0.5f);
    // This point would lie on a poster, which is 900 wide around x 512 and so reaches to 962. With
    // none there, the tap must not disturb the prompt.
    player->tap(middle + Vec2{400, 0});
    player->tap("BT_no.png");
    player->wait(0.5f);
    EXPECT_FALSE(RingAlertExtra::isOnScreen(player->screen()));
    EXPECT_TRUE(isInputOn());
}

TEST_F(Poster, OneThatArrivesAfterPlayWasTappedIsNotShown) {
    service.hold(WebService::widePoster);
    launch();
    // The request must have gone out before play is tapped; otherwise there would be no late reply
    // to test.
    takeRepliesUntil([&] { return downloads() == 1; });
    player->waitForInput();
    player->tap("play.png");
    service.release(WebService::widePoster);
    player->waitForWeb();
    EXPECT_THAT(player->all(poster), IsEmpty());
    player->wait(2);
    EXPECT_FALSE(player->sees("play.png"));
    // A poster that was not shown does not use up its turn.
    EXPECT_EQ(settings().getInt(keys::posterTurn), 1);
}

TEST_F(Poster, KeepsTheTitlesInputOffWhenTheGameListFailsBehindIt) {
    service.serve(WebService::gameList, "", 503);
    // The failure is held back until the poster is up, because a failed game list hands input back
    // to the title.
    service.hold(WebService::gameList);
    launch();
    takeRepliesUntil([] { return isWebPosterLoaded == posterState::onScreen; });
    service.release(WebService::gameList);
    settle();
    EXPECT_FALSE(isInputOn());
    closeOverlay();
    EXPECT_TRUE(isInputOn());
}

}  // namespace
}  // namespace cindrovale
