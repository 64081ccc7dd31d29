/*
 * Checks the strip that shows pictures of the makers' own products when the host's ad does not
 * fill it. The banner's state lies in globals, so a banner added to a new scene carries on where
 * the last one stopped: BannerNo is the product, BannerSec the ticks since the last turn, and
 * AdManage takes the strip away. Taps are judged by the store link they open, which must match the
 * picture on top.
 */
#include "overlays/my_ads.h"

#include "app/entry_points.h"
#include "app/screen_manager.h"
#include "support/matchers.h"

namespace cindrovale {
namespace {

using testing::EndsWith;

constexpr std::array productIds{"velquina", "sorbanet", "tamrillo&hl=en"};

// Products count from 1. A 0 from productShown makes at() throw instead of reading outside the
// array.
std::string storePage(int product) {
    return std::string("/store/apps/details?id=com.zorvanta.") + productIds.at(product - 1);
}

void showBanner(Player& player) {
    AdManage = false;
    MyAds::addTo(player.show<Layer>());
    player.wait(0.1f);
}

/// The number of the product whose picture is on top, or 0.
int productShown() {
    // Counting down means that the highest number wins when several pictures are visible together.
    for (int number = 3; number > 0; --number) {
        if (Player::sees(formatted("banner_ad_%d.png", number))) return number;
    }
    return 0;
}

TEST(HouseBanner, RotatesEverySixSecondsAndOpensWhatItShowsInANewSceneToo) {
    Player player;
    showBanner(player);
    EXPECT_EQ(productShown(), 3);
    // Before the first turn a picture is already showing, but a tap on it opens nothing.
    player.tap("BT_get_it.png");
    EXPECT_THAT(player.openedLinks, IsEmpty());

    for (const int number : {2, 3, 1}) {
        player.wait(6);
        EXPECT_EQ(productShown(), number);
        // A second banner in a new scene must neither start over nor change the product.
        showBanner(player);
        EXPECT_EQ(productShown(), number);
        player.tap("BT_get_it.png");
        // The exchange empties the list, so each round sees only the link from its own tap.
        EXPECT_THAT(std::exchange(player.openedLinks, {}),
                    ElementsAre(EndsWith(storePage(number))));
    }
}

TEST(HouseBanner, ShowsWhatItOpensWhenItTurnsDuringAFade) {
    Player player;
    player.open(ScreenManager::onLevelSelect);
    for (int ticksToGo = 1; ticksToGo <= 6; ++ticksToGo) {
        // A turn comes at 60 ticks, a tenth of a second each. Starting at 59 down to 54 lets it
        // fall at different moments of the fade.
        BannerSec = 60 - ticksToGo;
        // The scenes alternate, so each round is a real change of scene.
        player.open(ticksToGo % 2 ? ScreenManager::onFoodSelection : ScreenManager::onLevelSelect);
        const int shown = productShown();
        EXPECT_EQ(shown, BannerNo) << ticksToGo << " ticks before the turn";
        player.tap("BT_get_it.png");
        EXPECT_THAT(std::exchange(player.openedLinks, {}), ElementsAre(EndsWith(storePage(shown))));
    }
}

TEST(HouseBanner, SharesItsStripWithTheHost) {
    // One row gives the situation, what the host reports, and what must then be seen and asked of
    // the host last.
    struct Case {
        bool managed, online;
        void (*hostSays)();
        bool stripShown, ownShown;
        const char* request;
    };
    Player player;
    showBanner(player);
    // Skips the state before the first turn, in which a tap would open nothing.
    BannerNo = 1;
    // The third row matters most: the host reports its ad as shown, but without a connection our
    // own picture stays and the host is told to hide.
    for (const Case& c : {Case{false, true, entry::ShowBannerAd, true, false, "showAd"},
                          {false, true, entry::HideBannerAd, true, true, "hideAd"},
                          {false, false, entry::ShowBannerAd, true, true, "hideAd"},
                          {true, false, entry::HideBannerAd, false, false, "hideAd"}}) {
        AdManage = c.managed;
        player.online = c.online;
        c.hostSays();
        player.wait(0.1f);
        player.tap(player.point(512, 717));
        EXPECT_EQ(player.sees("block_landscape.png"), c.stripShown);
        EXPECT_EQ(productShown() != 0, c.ownShown);
        EXPECT_THAT(std::exchange(player.openedLinks, {}), SizeIs(c.ownShown ? 1 : 0));
        EXPECT_EQ(player.hostCalls.back(), c.request);
    }
}

TEST(HouseBanner, SpansTheTopOfAnUprightScreen) {
    Player player(uprightScreen);
    showBanner(player);
    const Rect strip = player.get("block_portraint.png").boundingBox();
    // The strip is 102 units high and as wide as the screen.
    EXPECT_THAT(strip.min, IsAt(0, 922));
    EXPECT_THAT(strip.max, IsAt(768, 1024));
}

}  // namespace
}  // namespace cindrovale
