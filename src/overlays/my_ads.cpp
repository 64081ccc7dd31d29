/*
 * Shares one strip of the screen between the host's ad banner and three house banners. A check
 * every 0.1 seconds decides whose turn it is, and counts towards the next product while the house
 * banner is on. Two switches settle what is seen: opacity tells whether the house banner is on,
 * and visible picks the product. BannerNo, BannerSec and WhichGame are shared between banners, so
 * the rotation carries on from one scene to the next.
 */
#include "overlays/my_ads.h"

#include "app/admob_helper.h"
#include "app/links.h"
#include "engine/services/shell.h"

namespace cindrovale {
namespace {

// Counted in checks of 0.1 seconds, so a product stays for about 6 seconds of house banner time.
constexpr int ticksPerProduct = 60;

struct Product {
    const char* link;
    const char* logLine;
};

constexpr std::array products{
    Product{links::velquina, "Open Link 1"},
    Product{links::sorbanet, "Open Link 2"},
    Product{links::tamrillo, "Open Link3"},
};

bool namesProduct(int number) {
    return number >= 1 && number <= std::ssize(products);
}

}  // namespace

void MyAds::addTo(Node& scene) {
    scene.add(create<MyAds>(), {.z = 105, .tag = bannerTag});
}

MyAds::MyAds() : DesignLayer(isLandscape() ? designSpace : Vec2{designSpace.y, designSpace.x}) {}

void MyAds::init() {
    const Vec2 at = stripCentre();
    block = add<Sprite>(isLandscape() ? "block_landscape.png" : "block_portraint.png",
                        {.at = at, .scale = stretch, .globalZ = 2, .visible = false});
    for (int number = 1; Sprite * &banner : banners) {
        banner = add<Sprite>(
            formatted(AccountNo == 1 ? "banner_ad_%d.png" : "banner_ad_h4w%d.png", number++),
            {.at = at, .scale = fitScale, .globalZ = 3, .opacity = 0});
    }
    followRotation();
    touchArea =
        add<Sprite>("banner_touch.png", {.at = at, .scale = fitScale, .globalZ = 4, .opacity = 0});
    getIt = touchArea->add<Sprite>("BT_get_it.png", {.at = {630, 42}, .globalZ = 5, .opacity = 0});
    if (AccountNo == 2) {
        // The button goes out of sight, but its opacity still serves as the on/off flag, so the
        // sprite has to exist.
        getIt->position = {6300, 420};
        getIt->scale = 0;
    }
    schedule(0.1f, [this] { checkSchedule(); });
    // The banner of the scene that a fade is leaving can turn the rotation, too.
    schedule(0, [this] { followRotation(); });
}

Vec2 MyAds::stripCentre() const {
    const Vec2 top = isLandscape() ? Vec2{512, 717} : Vec2{384, 973};
    if (bannerAdLocation == 1) return point(top);
    return bannerAdLocation == 2 ? point(top.x, 50) : Vec2{};
}

void MyAds::checkSchedule() {
    block->visible = !AdManage;
    const bool online = !AdManage && AdmobHelper::isInternetConnected();
    // The host gets the strip only with a connection and with IsBannerShow unset; otherwise the
    // house banner steps in. AdManage turns both off.
    const bool hostsTurn = online && !IsBannerShow;
    const bool ownTurn = !AdManage && !hostsTurn;
    if (hostsTurn) {
        AdmobHelper::showAd();
    } else {
        AdmobHelper::hideAd();
        logDebug("hide ad%d", AdManage ? 1 : (online ? 2 : 3));
    }
    showOwnBanner(ownTurn);
    if (ownTurn) countTowardsRotation();
}

void MyAds::showOwnBanner(bool on) {
    getIt->opacity = on ? 255 : 0;
    for (Sprite* banner : banners) banner->opacity = getIt->opacity;
}

void MyAds::countTowardsRotation() {
    if (++BannerSec != ticksPerProduct) return;
    BannerSec = 0;
    // Starting from WhichGame 1, the pair WhichGame and BannerNo goes to 2 and 3, then 3 and 1,
    // then 1 and 2.
    WhichGame = WhichGame % 3 + 1;
    BannerNo = WhichGame % 3 + 1;
}

void MyAds::followRotation() {
    // Before the first turn all three stay visible.
    if (!namesProduct(BannerNo)) return;
    for (Sprite* banner : banners) banner->visible = banner == banners[BannerNo - 1];
}

void MyAds::onTouchesBegan(const Touch& touch) {
    if (getIt->opacity == 0 || !touchArea->boundingBox().contains(touch.location)) return;
    playTapSound();
    logDebug("Banner no is %d", BannerNo);
    if (!namesProduct(BannerNo)) return;
    const Product& product = products[BannerNo - 1];
    logDebug("%s", product.logLine);
    shell().openURL(product.link);
}

void MyAds::onTouchesEnded(const Touch& touch) {
    logPoint("Move", touch.location);
    logPoint("temp", block->convertToNodeSpace(touch.location));
}

}  // namespace cindrovale
