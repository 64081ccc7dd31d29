/*
 * Opens the photo scene with a plain, a missing and a damaged photo, then tries its buttons. The
 * photo travels through one file: the scene loads it into the frame, and sharing writes the framed
 * picture back under the same name. Pixels at one point inside the frame tell whether the photo is
 * there, while the recorded host calls tell what the buttons and the timer asked for.
 */
#include "menus/last_screen.h"

#include "app/links.h"
#include "app/screen_manager.h"
#include "engine/services/files.h"
#include "support/matchers.h"

namespace cindrovale {
namespace {

constexpr Pixel magenta{255, 0, 255, 255};
constexpr Vec2 inPhoto{300, 250};

// A single colour survives JPEG compression nearly unchanged, so a small tolerance is enough to
// recognise it.
void savePlainPhoto() {
    Image photo({64, 48});
    std::ranges::fill(photo.pixels, magenta);
    files().write(photoFile, encodeJpeg(photo).value());
}

TEST(LastScreen, SharesTheFramedPhotoWithoutTheButtons) {
    Player player;
    savePlainPhoto();
    player.open(ScreenManager::onPhoto);
    player.wait(1.1f);
    const Image shown = player.screenshot();
    EXPECT_THAT(pixelAt(shown, inPhoto), LooksLike(magenta, 8));

    player.tap("BT_Share.png");
    player.waitForInput();
    EXPECT_THAT(player.hostCalls, Contains("ShareImageJNI").Times(1));
    const Image shared = decodeImage(files().read(photoFile).value()).value();
    // The shared picture has replaced the 64 by 48 photo and is as large as the screen.
    ASSERT_EQ(shared.size, tabletScreen);
    EXPECT_THAT(pixelAt(shared, inPhoto), LooksLike(magenta, 8));
    // This point lies on the home button on screen. In the shared picture it must show something
    // else, as the buttons are left out.
    const Vec2 onHome = player.get("BT_Menu.png").position + Vec2{0, 25};
    EXPECT_THAT(pixelAt(shared, onHome), Not(LooksLike(pixelAt(shown, onHome), 40)));
}

TEST(LastScreen, MissingOrDamagedPhotoLeavesAnEmptyFrame) {
    Player player;
    const auto photoArea = [&] {
        player.open(ScreenManager::onPhoto);
        player.wait(0.6f);
        EXPECT_TRUE(player.sees("whiteFrame.png"));
        return pixelAt(player.screenshot(), inPhoto);
    };
    // Taken before a photo is saved, this is the colour of the empty frame that the damaged photo
    // is compared with.
    const Pixel withoutPhoto = photoArea();
    savePlainPhoto();
    // The file exists but breaks off after 100 bytes, so it takes another path than a missing one.
    files().write(photoFile, files().read(photoFile)->substr(0, 100));
    EXPECT_EQ(photoArea(), withoutPhoto);
}

TEST(LastScreen, OffersAnInterstitialAndTheStoreButIgnoresTheKeys) {
    Player player;
    player.open(ScreenManager::onPhoto);
    // Calls made while opening are dropped, so the wait ends at the first one the running scene
    // makes.
    player.hostCalls.clear();
    EXPECT_THAT(player.waitUntil([&] { return !player.hostCalls.empty(); }, "an interstitial"),
                IsAbout(1.5f));
    player.pressKey();
    player.tap("BT_Level_MoreApps.png");
    player.tap("BT_Rate.png");
    player.tap("BT_Rate.png");  // Too soon: the button is still pulsing.
    player.wait(1);
    // The exact list also proves that the key and the second tap on the rating button asked for
    // nothing.
    EXPECT_THAT(player.hostCalls,
                ElementsAre("loadChartboost", std::string("showMoreApps ") + links::makersGames,
                            std::string("showMoreApps ") + links::thisGame));
    EXPECT_TRUE(player.isOn<LastScreen>());
}

}  // namespace
}  // namespace cindrovale
