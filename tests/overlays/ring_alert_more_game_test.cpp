/*
 * Plays the list of further games that the service supplies, and checks how the promotions fit
 * each screen. The title loads the list and its icons; the button then opens the list if all
 * sixteen games are complete, and otherwise leads to the store. Other scenes reuse what the title
 * loaded, but only online and once the title has opened it. Replies are served, spoiled or counted
 * through the fixture's service, so the tests can tell fetching from reuse.
 */
#include "overlays/ring_alert_more_game.h"

#include "app/links.h"
#include "engine/scene/label.h"
#include "menus/level_select.h"
#include "support/online_game.h"
#include "support/web_play.h"

namespace cindrovale {
namespace {

constexpr auto moreGamesButton = "BT_Level_MoreApps.png";

class MoreGames : public OnlineGame {
protected:
    // Without a poster nothing covers the title's buttons.
    MoreGames() { service.serve(WebService::posterList, "", 404); }

    void openList() {
        // What the tap leads to is judged by the host calls, so earlier ones must go first.
        player->hostCalls.clear();
        player->tap(moreGamesButton);
        player->wait(0.8f);
    }

    /// Counted among the last sixteen, because the title's unseen copy has its own.
    static Sprite& box(int index) { return *Player::all("game_box.png").rbegin()[15 - index]; }
};

TEST_F(MoreGames, ShowsSixteenGamesThatOpenTheirLinksAndScrollWithoutOpeningAny) {
    service.serve(WebService::gameList, service.gamesDocument(100));
    service.serve(WebService::iconPath(5), plainPicture(red));
    launch();
    settle();
    EXPECT_FALSE(player->sees("game_box.png"));
    // Of the hundred games offered, only numbers 0 to 15 are used, so the icon of number 16 is
    // never asked for.
    EXPECT_EQ(service.requestsFor(WebService::iconPath(16)), 0);

    openList();
    EXPECT_FALSE(isInputOn());
    EXPECT_THAT(box(0).position, IsAt(210, 956));
    EXPECT_THAT(box(15).position, IsAt(621, 60));
    EXPECT_THAT(colourAt(box(5).convertToWorldSpace({59, 59})), LooksLike(red, 2));
    EXPECT_EQ(dynamic_cast<Label&>(*box(5).children().back()).text(), "Wobbly Jelly");
    player->tap(Player::centreOf(box(5)));
    // The drag starts over the boxes and moves the list up to bring box 15 within reach. It must
    // not count as a tap, which the exact list of links would show.
    player->drag({300, 100}, {300, 620});
    player->wait(2);
    player->tap(Player::centreOf(box(15)));
    EXPECT_THAT(storePages(), ElementsAre(WebService::gameLink(5), WebService::gameLink(15)));

    player->tap("web_close.png");
    EXPECT_THAT(player->waitForInput(), IsAbout(0.6f));
    EXPECT_FALSE(player->sees("game_box.png"));
}

TEST_F(MoreGames, OtherScenesOpenItOnlyOnlineAndOnceTheTitleHas) {
    launch();
    settle();
    // Tells whether the button opened the list. Either the list is up and input is off, or a store
    // page was opened and input stays on; a mixture fails.
    const auto photoSceneOpensList = [&] {
        player->open(ScreenManager::onPhoto);
        openList();
        EXPECT_EQ(storePages().empty(), player->sees("game_box.png"));
        EXPECT_EQ(storePages().empty(), !isInputOn());
        return storePages().empty();
    };
    // The icons are loaded by now, but the title has not yet opened the list, so the store is
    // used.
    EXPECT_FALSE(photoSceneOpensList());

    player->open(ScreenManager::onSplash);
    settle();
    openList();
    closeOverlay();
    EXPECT_TRUE(photoSceneOpensList());
    closeOverlay();
    EXPECT_TRUE(isInputOn());
    // One request each over all these visits shows that the list and its icons were reused.
    EXPECT_EQ(service.requestsFor(WebService::gameList), 1);
    EXPECT_EQ(service.requestsFor(WebService::iconPath(15)), 1);

    player->online = false;
    EXPECT_FALSE(photoSceneOpensList());
}

TEST_F(MoreGames, AnIncompleteListLeadsToTheStoreUntilALaterVisitCompletesIt) {
    const auto expectStore = [&] {
        settle();
        openList();
        EXPECT_THAT(storePages(), ElementsAre(links::makersGames));
    };
    // One game short of sixteen counts as incomplete.
    service.serve(WebService::gameList, service.gamesDocument(15));
    launch();
    expectStore();

    service.serve(WebService::gameList, service.gamesDocument(16));
    service.serve(WebService::iconPath(3), "not a picture");
    player->open(ScreenManager::onSplash);
    expectStore();
    // The unreadable icon 3 did not keep the next one from being fetched.
    EXPECT_EQ(service.requestsFor(WebService::iconPath(4)), 1);

    // Once the missing icon arrives, the list is complete and opens.
    service.serve(WebService::iconPath(3), plainPicture(red));
    player->open(ScreenManager::onSplash);
    settle();
    openList();
    EXPECT_TRUE(player->sees("game_box.png"));
}

TEST_F(MoreGames, AnIconThatArrivesAfterPlayLeavesTheNextLoadingScreenUntouchable) {
    // One bad icon keeps the list incomplete, so the next visit to the title loads again.
    service.serve(WebService::iconPath(3), "not a picture");
    launch();
    settle();
    player->tap("play.png");
    player->waitForScreen<LevelSelect>();
    player->open(ScreenManager::onSplash);
    player->waitForWeb();
    player->wait(0.5f);
    // Icon 0 was asked for again, so its reply came while the second loading screen was up. The
    // hand-back it brings must not let the taps below through.
    EXPECT_EQ(service.requestsFor(WebService::iconPath(0)), 2);
    EXPECT_EQ(service.requestsFor(WebService::iconPath(2)), 1);
    player->tap("BT_Exit_Rateus.png");
    player->tap(Player::point(70, 705));
    EXPECT_THAT(storePages(), IsEmpty());
    EXPECT_THAT(player->all("social_media_alert.png"), IsEmpty());
    EXPECT_FALSE(isInputOn());
}

TEST_F(MoreGames, OddNamesStayInsideTheirBoxes) {
    std::string games = service.gamesDocument(16);
    for (const auto& [name, odd] : {std::pair<std::string, std::string>{"Cupcake Party", ""},
                                    {"Ice Cream Stand", std::string(100'000, 'W')},
                                    {"Doughnut Dash", R"(%s%n\n\ud83c\udf69\udc00\u0000)"}}) {
        // The served names must contain the one looked for; otherwise replace throws and the test
        // stops.
        games.replace(games.find(name), name.size(), odd);
    }
    service.serve(WebService::gameList, games);
    launch();
    settle();
    openList();
    for (const int index : {0, 1, 2}) {
        // The label is the box's last child, so its right edge is measured in the box's own units.
        EXPECT_LT(box(index).children().back()->boundingBox().max.x, box(index).contentSize.x);
    }
}

TEST_F(MoreGames, SaysSoAndHandsBackWhenTheConnectionIsLostAsItOpens) {
    Player offline;
    offline.open(ScreenManager::onLevelSelect);
    offline.waitForInput();
    // Input is switched off first, so that finding it on at the end proves the failed opening gave
    // it back.
    offline.screen().TouchStatus(false);
    RingAlert_MoreGame::open(offline.screen());
    offline.step();
    EXPECT_THAT(offline.messageBoxes, ElementsAre(HasSubstr("No connection to store")));
    EXPECT_TRUE(isInputOn());
}

/// The backdrop covers the screen, and the picture and its close button lie within it.
void expectCentredOnScreen(const std::string& picture) {
    // A hundredth of a unit is added on every side to allow for rounding.
    const Rect screen{{-0.01f, -0.01f}, director().visibleSize() + 0.01f};
    EXPECT_THAT(Player::centreOf(Player::get(picture)), IsAt(screen.centre()));
    EXPECT_THAT(Player::get("black_screen.png").boundingBox().max, IsAt(director().visibleSize()));
    for (const Node* node : {&Player::get(picture), &Player::get("web_close.png")}) {
        // Going through the world transform takes in the scale of every parent, which the node's
        // own size leaves out.
        const Rect box = transformed(node->toWorld(), Rect{{}, node->contentSize});
        EXPECT_TRUE(screen.contains(box.min) && screen.contains(box.max)) << picture;
    }
}

using Promotions = OnlineGame;

TEST_F(Promotions, AreCentredAndFitOnEveryShapeOfScreen) {
    for (const PixelSize screen : {phoneScreen, uprightScreen, squareScreen}) {
        SCOPED_TRACE(screen.x);
        // A square screen does not count as wide and gets the upright pictures.
        const bool wide = screen.x > screen.y;
        launch(screen);
        settle();
        expectCentredOnScreen(wide ? "web_poster1.png" : "web_posterPortrait.png");
        closeOverlay();
        EXPECT_TRUE(loadSavedTexture("webPoster1.png"));
        player->tap(moreGamesButton);
        player->wait(0.8f);
        expectCentredOnScreen(wide ? "web_moregameAlert.png" : "web_moregameAlert1.png");
    }
    // The upright and the square launch each fetched this picture once.
    EXPECT_EQ(service.requestsFor(WebService::uprightPoster), 2);
}

TEST_F(Promotions, CanBePlayedThroughByTouchesAlone) {
    for (const PixelSize screen : {tabletScreen, wideScreen, uprightScreen}) {
        launch(screen);
        if (!player->album.empty()) player->album /= std::to_string(screen.x);
        playPromotions(*player);
        EXPECT_THAT(storePages(), IsEmpty());
        EXPECT_THAT(player->warnings, IsEmpty());
    }
}

}  // namespace
}  // namespace cindrovale
