/*
 * Checks how the desktop answers the calls that the game makes through AdmobHelper: connection,
 * ads, rewards, links and sharing.
 */
#include "hosts/desktop/desktop_host.h"

#include "app/admob_helper.h"
#include "app/keys.h"
#include "app/links.h"
#include "support/matchers.h"

namespace cindrovale {
namespace {

/// The game on the player's engine, answered by the desktop.
class Desktop : public testing::Test {
protected:
    Player player{tabletScreen};
    // Built after the player and destroyed before it.
    DesktopHost host;
};

TEST_F(Desktop, IsOfflineWithoutAServiceHasNoAdsAndGrantsEveryReward) {
    EXPECT_FALSE(AdmobHelper::isInternetConnected());
    links::webService = "https://service.example";
    EXPECT_TRUE(AdmobHelper::isInternetConnected());

    // Starts as true so that the false below can only be an answer. The JNI probe reports
    // IsBannerShow as "hidden", so true after showAd() means that no banner shows.
    isAvail = true;
    requestVideoItemIndex = 9;
    AdmobHelper::showAd();
    AdmobHelper::isAvailAd();
    AdmobHelper::loadAdcolony_Reward();
    player.step();
    EXPECT_TRUE(IsBannerShow);
    EXPECT_FALSE(isAvail);
    EXPECT_TRUE(settings().getBool(keys::videoUnlocked(9)));
}

TEST_F(Desktop, OpensOnlyWebLinks) {
    // Only the last passes: the scheme counts in any letter case, and the rest of the link arrives
    // unchanged. A line break rules out a link that otherwise begins well.
    for (const char* link : {"file:///etc/passwd", "/bin/sh", "--help", "javascript:1", "",
                             "http://a\nb", "HTTPS://a.example/$(x) y"}) {
        AdmobHelper::showMoreApps(link);
    }
    EXPECT_THAT(player.openedLinks, ElementsAre("HTTPS://a.example/$(x) y"));
}

TEST_F(Desktop, SharingKeepsEveryPhotoInThePicturesFolder) {
    const TemporaryFolder home;
    setenv("HOME", home.path().c_str(), 1);
    // Without this variable the settings folder falls back to .config under HOME, where the next
    // line puts the file.
    unsetenv("XDG_CONFIG_HOME");
    replaceFile(home.path() / ".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/My Bilder\"\n");
    AdmobHelper::ShareImageJNI();
    EXPECT_THAT(player.openedLinks, IsEmpty());

    for (const char* photo : {"first", "second"}) {
        files().write(photoFile, photo);
        AdmobHelper::ShareImageJNI();
    }
    ASSERT_THAT(player.openedLinks, SizeIs(2));
    EXPECT_THAT(player.openedLinks[0], testing::StartsWith(home.path() / "My Bilder/"));
    // Still readable after the second share, so each photo got a file of its own.
    EXPECT_EQ(readFile(player.openedLinks[0]), "first");
    EXPECT_EQ(readFile(player.openedLinks[1]), "second");
}

}  // namespace
}  // namespace cindrovale
