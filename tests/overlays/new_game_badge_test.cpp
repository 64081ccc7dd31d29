/*
 * Checks the badge for a new game on the title, whose icon comes from the web service. It must
 * ignore taps until the intro is over, open its link afterwards, and stay available for the rest
 * of the run without being fetched again.
 */
#include "support/online_game.h"

namespace cindrovale {
namespace {

class Badge : public OnlineGame {
protected:
    static constexpr auto frame = "web_New_Game_Frame.png";
    static constexpr Vec2 spot{903, 671};

    Badge() {
        // With both lists failing, no poster covers the badge and their hand-backs come early,
        // under the loading screen.
        service.serve(WebService::posterList, "", 404);
        service.serve(WebService::gameList, "", 404);
        service.serve(WebService::iconPath(1), plainPicture(blue));
    }
};

TEST_F(Badge, TakesTapsOnceTheIntroIsOverAndIsKeptForTheRun) {
    launch();
    player->waitForWeb();
    player->step();
    EXPECT_FALSE(isInputOn());  // The failed lists have handed back under the loading screen.
    player->tap(spot);
    EXPECT_THAT(storePages(), IsEmpty());

    for (int visit = 0; visit < 2; ++visit) {
        settle();
        EXPECT_THAT(colourAt(spot), LooksLike(blue, 2));
        player->tap(spot);
        // A tap beside the badge must not count as one on it.
        player->tap(spot - Vec2{100, 0});
        EXPECT_THAT(storePages(), ElementsAre(WebService::featuredLink));
        // The second visit is offline, so the badge can only come from what the first one kept.
        player->online = false;
        player->open(ScreenManager::onSplash);
    }
    EXPECT_EQ(service.requestsFor(WebService::featuredGame), 1);
}

TEST_F(Badge, AfterPlayWasTappedItWaitsForTheNextVisitWithAPoster) {
    // The icon is held back until play has been tapped, so it arrives too late for the visit that
    // asked for it.
    service.hold(WebService::iconPath(1));
    launch();
    player->wait(introSeconds);
    player->tap(spot);
    EXPECT_THAT(storePages(), IsEmpty());
    player->tap("play.png");
    player->wait(2);
    service.release(WebService::iconPath(1));

    // The first visit after that still goes without the badge; the second shows it.
    for (const bool shows : {false, true}) {
        player->open(ScreenManager::onSplash);
        settle();
        EXPECT_EQ(player->sees(frame), shows);
    }
}

}  // namespace
}  // namespace cindrovale
