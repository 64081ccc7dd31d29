/*
 * Shows a scrolling two-column grid of games, either from a fresh download or from what an earlier
 * one left in the globals. The download is a chain: the JSON reply fills the globals and builds a
 * hidden grid, then icons come one at a time, the first making the grid pop in and the last
 * setting `isLoadedAllImageFromServer`. With that flag at 1, `init` skips the network. `mode`
 * refers to the global `AlertIndex_MoreGame`; handing back clears it, so replies that come later
 * return at once.
 */
#include "overlays/ring_alert_more_game.h"

#include "engine/scene/label.h"
#include "engine/services/files.h"
#include "engine/services/shell.h"
#include "engine/widgets/scroll_view.h"

namespace cindrovale {
namespace {

constexpr WebDocument gameList{"/webservice/api/moregames/34", "moregame.json"};
constexpr float rowHeight = 128;
constexpr Vec2 nameAt{120, 90};
constexpr float nameMargin = 20;

struct Layout {
    const char* panel;
    const char* frame;
    const char* box;
    Vec2 frameAt;
    Vec2 closeAt;
    float listHeight;
    std::array<float, 2> columns;
    /// From the top of the list to the middle of its first row.
    float firstRowDrop;
    /// The close button sticks out, which a nearly square screen has to make room for.
    float heightNeeded;
};

// The two columns lie evenly about `frameAt.x`: (210 + 621) / 2 = 415.5. The list starts at x 0 of
// the panel, so both are on the same scale and have to change together.
constexpr Layout wide{
    .panel = "web_moregameAlert.png",
    .frame = "web_alert_upper.png",
    .box = "game_box.png",
    .frameAt = {415.5f, 338},
    .closeAt = {788, 636},
    .listHeight = 580,
    .columns = {210, 621},
    .firstRowDrop = 68,
    .heightNeeded = 692,
};

constexpr Layout upright{
    .panel = "web_moregameAlert1.png",
    .frame = "web_alert_upper1.png",
    .box = "game_box1.png",
    .frameAt = {376, 510},
    .closeAt = {704, 987},
    .listHeight = 920,
    .columns = {192, 560},
    .firstRowDrop = 60,
    .heightNeeded = 1050,
};

const Layout& layout() {
    return isLandscape() ? wide : upright;
}

// Counts full rows, so it serves both as the height of the whole list and as the distance from the
// first row down to the row of box `count`. Boxes 4 and 5 both give 2 * 128 = 256. The total takes
// in the last row when `CallCount` is even.
float heightOfBoxes(int count) {
    const int rows = count / 2;
    return static_cast<float>(rows) * rowHeight;
}

// The positions in `game` follow the key order given in `onMoreGamesJsonResponse`. There is no
// bound here: `loadDataWithRapidJson` has already refused more than `mostWebEntries` games.
void storeGames(const WebEntries& games) {
    for (int i = 0; const WebEntry& game : games) {
        webStrIconURL[i] = game[0];
        webStrMoregameURL[i] = game[1];
        webStrName[i] = game[2];
        logDebug("URL Value icon is%d: %s", i, webStrIconURL[i].c_str());
        logDebug("URL Value ituneslink is%d: %s", i, webStrMoregameURL[i].c_str());
        logDebug("URL Value appname is%d: %s", i, webStrName[i].c_str());
        ++i;
    }
}

}  // namespace

RingAlert_MoreGame* RingAlert_MoreGame::open(Node& scene) {
    // Written before the overlay is made, because `init` can already hand back, and a later write
    // would undo that.
    AlertIndex_MoreGame = moreGamesOpen;
    return scene.add(create<RingAlert_MoreGame>(), {.z = 101, .tag = overlayTag});
}

void RingAlert_MoreGame::preload(Node& scene) {
    RingAlert_MoreGame* overlay = open(scene);
    // `popIn` makes the panel visible here too, so this flag is what keeps `isShowing` false.
    overlay->isPreload = true;
    overlay->position = {50000, 6000};
    overlay->scale = 0;
}

// The second limit is the height: in the wide layout a visible height of 519 allows at most 519 /
// 692 = 0.75, however large `fitScale` is.
RingAlert_MoreGame::RingAlert_MoreGame()
    : WebOverlay(gameList, AlertIndex_MoreGame),
      panelScale(std::min(fitScale, visibleSize.y / layout().heightNeeded)) {}

bool RingAlert_MoreGame::isReady() {
    // `{"moregame":[]}` is 15 characters, so the saved file has to be longer than that. A missing
    // file reads as empty and fails as well.
    constexpr std::size_t longestEmptyList = 15;
    return isLoadedAllImageFromServer == 1 &&
           files().read(gameList.cacheFile).value_or("").size() > longestEmptyList;
}

void RingAlert_MoreGame::init() {
    TouchStatus(false);
    if (isLoadedAllImageFromServer != 1) return startDownload();
    buildGrid();
    // Needs `buildGrid` to have run, since that fills `gameIcons` in the same order as
    // `webTexture`.
    for (int i = 0; i < CallCount; ++i) gameIcons[i]->setTexture(webTexture[i]);
    popIn();
}

void RingAlert_MoreGame::buildGrid() {
    dimSprite = addScenery("black_screen.png");
    dimSprite->opacity = dimOpacity;
    panelSprite = add<Sprite>(layout().panel, {.at = point(512, 384), .scale = 0});
    // Hidden until `popIn`, so the grid can be built while the connecting picture is still up.
    dimSprite->visible = panelSprite->visible = false;

    const float width = panelSprite->contentSize.x;
    auto* scrollList =
        panelSprite->add(std::make_unique<ScrollView>(ScrollView::Direction::Vertical,
                                                      Vec2{width, layout().listHeight},
                                                      Vec2{width, heightOfBoxes(CallCount)}),
                         {.at = {0, 18}});
    for (int i = 0; i < CallCount; ++i) addBox(scrollList->inner(), i);
    panelSprite->add<Sprite>(layout().frame, {.at = layout().frameAt});
    addButton(*panelSprite, "web_close.png", {.at = layout().closeAt}, [this] { onwebClose(); });
}

void RingAlert_MoreGame::addBox(Node& list, int index) {
    // Rows are measured down from the top of the list. In the wide layout box 3 sits at x 621, and
    // 68 + 128 = 196 below the top.
    const Vec2 at{layout().columns[index % 2],
                  heightOfBoxes(CallCount) - layout().firstRowDrop - heightOfBoxes(index)};
    Button* box = addButton(list, layout().box, {.at = at, .tag = index},
                            [this, index] { onwebMoreApp(index); });
    gameIcons.push_back(box->add<Sprite>("web_icon.png", {.at = {59, 59.5f}}));
    const TextStyle style{.font = "Arial_Rounded_MT_Bold.ttf",
                          .size = 18,
                          .maxWidth = box->contentSize.x - nameAt.x - nameMargin};
    box->add(std::make_unique<Label>(webStrName[index], style),
             {.at = nameAt, .anchor = Vec2{0, 0.5f}});
}

void RingAlert_MoreGame::popIn() {
    TouchStatus(true);
    dimSprite->visible = panelSprite->visible = true;
    panelSprite->run(sequence(scaleTo(0.5f, 1.1f * panelScale), scaleTo(0.2f, panelScale)));
}

void RingAlert_MoreGame::startDownload() {
    if (!AdmobHelper::isInternetConnected()) {
        giveUp();
        shell().showMessageBox("No connection to store",
                               "Please check your internet connection and try again");
        return;
    }
    connectingLayer = add(std::make_unique<Node>(), {.z = 15});
    connectingLayer->add<Sprite>("web_connecting_alert.png",
                                 {.at = point(512, 384), .scale = stretch, .opacity = dimOpacity});
    connectingLayer
        ->add<Sprite>("web_progress_loading.png", {.at = point(512, 360), .scale = fitScale})
        ->run(repeatForever(rotateBy(1.5f, 360)));
    web.requestDocument([this](const HttpResponse& reply) { onMoreGamesJsonResponse(reply); });
}

void RingAlert_MoreGame::onMoreGamesJsonResponse(const HttpResponse& reply) {
    if (mode != moreGamesOpen) return;
    if (WebClient::hasFailed(reply)) {
        connectingLayer->removeFromParent();
        return giveUp();
    }
    logDebug("Http Test, dump data: ");
    web.writeFileFromRequest(reply);
    const auto games =
        WebClient::loadDataWithRapidJson(reply, "moregame", {"icon", "ituneslink", "appname"});
    if (!games) return leave();
    // Has to come before the next two calls: `buildGrid` reads the names from the globals and
    // `requestNextIcon` the icon addresses.
    storeGames(*games);
    buildGrid();
    requestNextIcon();
}

// The next request starts from the reply to the last one. If no usable picture comes, the chain
// stops there and the loaded flag stays unset, so a later opening downloads again.
void RingAlert_MoreGame::requestNextIcon() {
    web.getProfilePictureFromServer(webStrIconURL[iconIndex], [this](const TexturePtr& icon) {
        onMoreGamesIconResponse(icon);
    });
}

void RingAlert_MoreGame::onMoreGamesIconResponse(const TexturePtr& icon) {
    if (mode != moreGamesOpen) return;
    if (!isSplash) return handBack();
    gameIcons[iconIndex]->setTexture(icon);
    webTexture[iconIndex] = icon;
    // One icon is enough to show the grid; the others replace their placeholders as they arrive.
    if (++iconIndex == 1) {
        connectingLayer->removeFromParent();
        popIn();
    }
    if (iconIndex < CallCount) return requestNextIcon();
    isLoadedAllImageFromServer = 1;
}

void RingAlert_MoreGame::giveUp() {
    // The download runs behind the poster, which keeps the title's input off for as long as it
    // shows.
    if (isWebPosterLoaded != posterState::onScreen) isWebPosterLoaded = posterState::closed;
    handBack();
}

void RingAlert_MoreGame::onwebClose() {
    playTapSound();
    TouchStatus(false);
    panelSprite->run(
        sequence(scaleTo(0.3f, panelScale), scaleTo(0.3f, 0), call([this] { onwebCloseDelay(); })));
}

void RingAlert_MoreGame::onwebCloseDelay() {
    // Hands back before the removal, because the overlay may not outlive it.
    giveUp();
    removeFromParent();
}

}  // namespace cindrovale
