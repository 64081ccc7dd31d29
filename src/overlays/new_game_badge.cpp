/*
 * Shows a pulsing badge on the title once the featured game's icon is at hand. addTo() uses the
 * icon kept from an earlier visit, or else starts two requests in a row: the JSON with the icon's
 * address and the store link, then the picture. A failed or unreadable JSON reply leaves the badge
 * hidden, and a hidden badge takes no taps.
 */
#include "overlays/new_game_badge.h"

#include "app/admob_helper.h"

namespace cindrovale {
namespace {

constexpr WebDocument featuredGame{
    .path = "/webservice/api/singlegame/34", .cacheFile = "singlegame.json", .logsPath = false};

}  // namespace

NewGameBadge* NewGameBadge::addTo(DesignLayer& title, Vec2 at) {
    auto* badge = title.add(std::make_unique<NewGameBadge>(),
                            {.at = at, .scale = title.fitScale, .z = 14, .visible = false});
    badge->run(repeatForever(pressPulse(title.fitScale, 0.95f, 0.25f)));
    if (isNewGameTextureLoaded) {
        badge->showIcon();
    } else if (AdmobHelper::isInternetConnected()) {
        badge->web.requestDocument(
            [badge](const HttpResponse& reply) { badge->onSingleGameJsonResponse(reply); });
    }
    return badge;
}

NewGameBadge::NewGameBadge() : Sprite("web_New_Game_Frame.png"), web(*this, featuredGame) {
    badgeIcon = add<Sprite>("web_new_game_icon.png",
                            {.at = centre() + Vec2{0, 13}, .scale = 1.0784314f, .z = -1});
    add<Sprite>("web_rays.png", {.at = centre(), .z = -2})->run(repeatForever(rotateBy(4, 360)));
}

void NewGameBadge::tapAt(Vec2 point) const {
    if (!visible || !boundingBox().contains(point)) return;
    playTapSound();
    AdmobHelper::showMoreApps(webIconLink_Stable);
}

void NewGameBadge::onSingleGameJsonResponse(const HttpResponse& reply) {
    if (WebClient::hasFailed(reply)) return;
    web.writeFileFromRequest(reply);
    const auto games =
        WebClient::loadDataWithRapidJson(reply, "singlegame", {"icon", "ituneslink"});
    if (!games) return;
    // The loop overwrites this one slot, so the last entry of the list wins, for the icon and the
    // link alike.
    std::string& iconUrl = webStrIconURL1[1];
    for (int i = 0; const WebEntry& game : *games) {
        iconUrl = game[0];
        webIconLink_Stable = game[1];
        logDebug("URL Value icon is%d: %s", i++, iconUrl.c_str());
    }
    web.getProfilePictureFromServer(
        iconUrl, [this](const TexturePtr& icon) { onSingleGameIconResponse(icon); });
}

void NewGameBadge::onSingleGameIconResponse(const TexturePtr& icon) {
    // An icon that arrives while isSplash is off is dropped without setting the loaded flag, so
    // the next addTo() requests it again if there is a connection.
    if (!isSplash) return;
    webNewGameTexture = icon;
    isNewGameTextureLoaded = true;
    showIcon();
}

void NewGameBadge::showIcon() {
    badgeIcon->setTexture(webNewGameTexture);
    visible = true;
}

}  // namespace cindrovale
