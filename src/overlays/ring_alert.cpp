/*
 * Shows one of five web posters and keeps its picture for later. In fetch mode the JSON reply
 * gives the picture's address and the store link; the picture then comes from the turn's file if
 * the stored flag and link still hold, and from the server otherwise. In cached mode the last
 * poster comes straight from its file, without a request. Closing a fetched poster stores its
 * flag, the last turn and the next one, which carries the state over to later openings.
 */
#include "overlays/ring_alert.h"

#include <algorithm>

#include "app/keys.h"
#include "engine/scene/render_texture.h"
#include "overlays/ring_alert_extra.h"

namespace cindrovale {
namespace {

constexpr WebDocument posterList{"/webservice/api/banner/34", "bannerFile.json"};
constexpr int posterRotation = 5;
constexpr float belowScreen = -1500;

struct Layout {
    const char* placeholder;
    const char* urlKey;
    Vec2 closeAt;
};

constexpr Layout wide{"web_poster1.png", "bannerlandscape", {885, 655}};
constexpr Layout upright{"web_posterPortrait.png", "bannerportrait", {655, 885}};

const Layout& layout() {
    return isLandscape() ? wide : upright;
}

std::string posterFile(int turn) {
    return formatted("webPoster%d.png", turn);
}

// Cached mode repeats the last poster, while other modes take the next in turn. Clamping keeps the
// result within 1 to 5, so a stored 0 counts as 1.
int storedTurn(int mode) {
    const char* key = mode == posterMode::cached ? keys::lastPoster : keys::posterTurn;
    return std::clamp(settings().getInt(key), 1, posterRotation);
}

}  // namespace

void RingAlert::open(Node& scene, int mode) {
    // Has to come before create(), because the constructor takes the mode and the turn from
    // AlertIndex.
    AlertIndex = mode;
    scene.add(create<RingAlert>(), {.z = 102, .tag = overlayTag});
}

bool RingAlert::isLastPosterCached() {
    return settings().getBool(keys::posterCached(settings().getInt(keys::lastPoster)));
}

RingAlert::RingAlert() : WebOverlay(posterList, AlertIndex), turn(storedTurn(AlertIndex)) {}

void RingAlert::init() {
    TouchStatus(false);
    if (mode == posterMode::cached) return showLastPoster();
    if (!AdmobHelper::isInternetConnected()) return;
    buildFrame();
    web.requestDocument([this](const HttpResponse& reply) { onPosterJsonResponse(reply); });
}

void RingAlert::onTouchesBegan(const Touch& touch) {
    if (mode != posterMode::fetch) return;
    if (!RingAlertExtra::isOnScreen(*parent())) AlertIndexEx = 0;
    if (!posterSprite->visible || !posterSprite->boundingBox().contains(touch.location)) return;
    webPosterGameLink = settings().getString(keys::posterLink(turn));
    openStorePage(webPosterGameLink);
}

void RingAlert::buildFrame() {
    posterSprite = add<Sprite>(
        layout().placeholder, {.at = point(512, belowScreen), .scale = fitScale, .visible = false});
    closeButton = addButton(*posterSprite, "web_close.png", {.at = layout().closeAt},
                            [this] { onwebClose(); });
    TouchStatus(true);
}

void RingAlert::showLastPoster() {
    const TexturePtr picture = isLastPosterCached() ? loadSavedTexture(posterFile(turn)) : nullptr;
    if (!picture) {
        // With the flag cleared, isLastPosterCached() answers no until a poster is saved again.
        settings().set(keys::posterCached(settings().getInt(keys::lastPoster)), false);
        return handBack();
    }
    isSaved = true;
    buildFrame();
    showPoster(picture);
}

void RingAlert::onPosterJsonResponse(const HttpResponse& reply) {
    if (mode != posterMode::fetch) return;
    if (WebClient::hasFailed(reply)) return leave();
    web.writeFileFromRequest(reply);
    const auto posters = WebClient::loadDataWithRapidJson(reply, formatted("banner%d", turn),
                                                          {layout().urlKey, "ituneslink"});
    if (!posters || posters->empty()) return leave();
    webPosterURL = posters->back()[0];
    webPosterGameLink = posters->back()[1];

    // A new link counts as a new poster and makes the saved picture out of date. With the same
    // link and the flag set, the file is used and the picture's address is not requested.
    if (settings().getString(keys::posterLink(turn)) != webPosterGameLink) {
        settings().set(keys::posterLink(turn), webPosterGameLink);
        settings().set(keys::posterCached(turn), false);
    }
    if (settings().getBool(keys::posterCached(turn))) return showCachedPoster();
    web.getProfilePictureFromServer(
        webPosterURL, [this](const TexturePtr& picture) { onPosterImageResponse(picture); });
}

void RingAlert::showCachedPoster() {
    if (const TexturePtr picture = loadSavedTexture(posterFile(turn))) {
        isSaved = true;
        return showPoster(picture);
    }
    // One file that does not load clears all five flags, so each poster is downloaded again at its
    // next turn. This opening ends without a poster.
    for (int each = 1; each <= posterRotation; ++each) {
        settings().set(keys::posterCached(each), false);
    }
    webPosterGameLink.clear();
    handBack();
}

void RingAlert::onPosterImageResponse(const TexturePtr& picture) {
    if (mode != posterMode::fetch) return;
    isSplash ? showPoster(picture) : handBack();
}

void RingAlert::showPoster(const TexturePtr& picture) {
    if (mode == posterMode::fetch) isWebPosterLoaded = posterState::onScreen;
    Sprite* backdrop = addScenery("black_screen.png", {512, 384}, -1);
    backdrop->opacity = 0;
    backdrop->run(fadeTo(1, dimOpacity));
    posterSprite->setTexture(picture);
    posterSprite->visible = true;
    // The poster overshoots to 414, dips to 354 and settles at 384. Saving comes last, 0.8 seconds
    // in, so it does not hold up the movement.
    posterSprite->run(sequence(slideTo(0.4f, 414), slideTo(0.2f, 354), slideTo(0.2f, 384),
                               call([this] { generatePosterImage(); })));
}

void RingAlert::generatePosterImage() {
    if (isSaved) return;
    const Vec2 size = posterSprite->contentSize * fitScale;
    Sprite copy(posterSprite->texture(), size);
    // Centres the copy on the canvas: a size of 400 x 300 puts it at 200, 150.
    copy.position = size / 2.0f;
    RenderTexture canvas(size);
    canvas.capture({&copy});
    isSaved = canvas.saveToFile(posterFile(turn));
}

void RingAlert::onwebClose() {
    playTapSound();
    TouchStatus(false);
    Action finish = call([this] { onwebCloseDelay(); });
    if (mode == posterMode::cached) {
        posterSprite->run(sequence(scaleTo(0.3f, fitScale), scaleTo(0.3f, 0), std::move(finish)));
        return;
    }
    // The poster may still be sliding in, and so not be saved yet.
    posterSprite->stopAllActions();
    generatePosterImage();
    // A second press would stop the slide-out and start it over.
    closeButton->enabled = false;
    // isSaved is false if writing the file failed, and the poster is then downloaded again at its
    // next turn.
    settings().set(keys::posterCached(turn), isSaved);
    settings().set(keys::lastPoster, turn);
    // Turn 2 leads to 3, and turn 5 wraps round to 1.
    settings().set(keys::posterTurn, turn % posterRotation + 1);
    posterSprite->run(sequence(slideTo(0.3f, 414), slideTo(0.3f, 354), slideTo(0.4f, belowScreen),
                               std::move(finish)));
}

void RingAlert::onwebCloseDelay() {
    if (mode != posterMode::cached) isWebPosterLoaded = posterState::closed;
    leave();
}

}  // namespace cindrovale
