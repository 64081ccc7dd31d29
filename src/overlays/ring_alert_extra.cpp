/*
 * Builds one of three panels over a dimmed scene: the exit prompt, the video prompt or the social
 * panel. Each build method fills choices with buttons and their actions, and onTouchesBegan() runs
 * the action of the button that was hit. Closing a panel leads to handBack(), which reports it
 * through RingIndex and removes the overlay; the exit prompt gets there after a short delay.
 */
#include "overlays/ring_alert_extra.h"

#include <algorithm>
#include <utility>

#include "app/admob_helper.h"
#include "app/links.h"
#include "app/screen_manager.h"
#include "engine/services/shell.h"

namespace cindrovale {
namespace {

constexpr Vec2 cornerSpot{325, 365};
constexpr Vec2 leftSpot{107, 100};
constexpr Vec2 rightSpot{257, 100};
constexpr float closeDelay = 0.25f;

struct LinkIcon {
    const char* file;
    Vec2 at;
    const char* link;
};

constexpr std::array linkIcons{
    LinkIcon{"BT_facebook.png", {92, 180}, links::facebook},
    LinkIcon{"BT_twitter.png", {182, 180}, links::twitter},
    LinkIcon{"BT_youtube.png", {272, 180}, links::youtube},
    LinkIcon{"privacy.png", {182, 90}, links::privacyPolicy},
};

Placement placementOf(int kind) {
    // RingAlert sits at z 102, so in the same scene the exit prompt stays below a poster, while
    // the social panel goes above it.
    if (kind == overlayKind::videoPrompt) return {.z = 55, .tag = RingAlertExtra::videoPromptTag};
    return {.z = kind == overlayKind::exitPrompt ? 101 : 105};
}

}  // namespace

bool RingAlertExtra::open(Node& scene, int kind) {
    // A second call while an overlay is open changes nothing, and AlertIndexEx keeps the kind of
    // the open one.
    if (isOnScreen(scene)) return false;
    AlertIndexEx = kind;
    scene.add(create<RingAlertExtra>(), placementOf(kind));
    return true;
}

bool RingAlertExtra::isOnScreen(const Node& scene) {
    return std::ranges::any_of(scene.children(), [](const auto& child) {
        return dynamic_cast<const RingAlertExtra*>(child.get()) != nullptr;
    });
}

void RingAlertExtra::init() {
    addScenery("black_screen.png")->opacity = 180;
    if (kind == overlayKind::exitPrompt) buildExitPrompt();
    if (kind == overlayKind::videoPrompt) buildVideoPrompt();
    if (kind == overlayKind::socialPanel) buildSocialPanel();
}

void RingAlertExtra::onTouchesBegan(const Touch& touch) {
    // stay() and quit() set AlertIndexEx to 0, so further presses are dropped while the prompt is
    // on its way out.
    if (AlertIndexEx != kind) return;
    if (kind == overlayKind::socialPanel && panelSprite->isRunningActions()) return;
    // The buttons are children of the panel, so the touch has to be in the panel's coordinates
    // before it is compared with their boxes.
    const Vec2 onPanel = panelSprite->convertToNodeSpace(touch.location);
    const auto hit = std::ranges::find_if(choices, [&](const Choice& choice) {
        return choice.button->boundingBox().contains(onPanel);
    });
    if (hit != choices.end()) hit->act();
}

void RingAlertExtra::buildExitPrompt() {
    const bool onTitle = indexScene == 0;
    logDebug("ex-init1");
    addPanel(onTitle ? "Alert_Exit2.png" : "Alert_Exit.png", fitScale);
    logDebug("ex-init2");
    if (onTitle) {
        addChoice("BT_no.png", rightSpot, [this] { stay(); });
        addChoice("BT_yes.png", leftSpot, [this] { quit(); });
    } else {
        addChoice("BT_Exit_Close.png", cornerSpot, [this] { stay(); });
        addChoice("BT_Exit_No_now.png", leftSpot, [this] { leaveLevel(); });
        addChoice("BT_Exit_Rateus.png", rightSpot, [] {
            playTapSound();
            AdmobHelper::showMoreApps(links::thisGame);
        });
    }
    panelSprite->run(pressPulse(fitScale, 1.1f));
}

void RingAlertExtra::buildVideoPrompt() {
    addPanel("Alert_video_ad.png", fitScale);
    addChoice("BT_video_ad.png", {182, 99}, [] {
        playTapSound();
        AdmobHelper::loadAdcolony_Reward();
    });
    addChoice("web_close.png", cornerSpot, [this] {
        playTapSound();
        handBack();
    });
}

void RingAlertExtra::buildSocialPanel() {
    audio().playEffect("popup_open.mp3");
    addPanel("social_media_alert.png", 0);
    closeButton = addChoice("web_close.png", cornerSpot, [this] { closeSocialPanel(); });
    for (const LinkIcon& icon : linkIcons) {
        // The button does not exist yet when the lambda is made, so the lambda keeps its index
        // instead. choices.size() is read before addChoice() adds the entry: the close button has
        // 0, so the first icon gets 1.
        addChoice(icon.file, icon.at, [this, &icon, index = choices.size()] {
            openLink(*choices[index].button, icon.link);
        });
    }
    // The blinking picture relies on privacy.png being the last entry of linkIcons.
    Sprite* privacy = choices.back().button;
    privacy->add<Sprite>("privacy1.png", {.at = privacy->centre(), .visible = false})
        ->run(repeatForever(delay(0.2f), show(), delay(0.2f), hide()));
    panelSprite->run(sequence(delay(0.2f), scaleTo(0.5f, {fitScale, 0.95f * fitScale}),
                              scaleTo(0.3f, {0.95f * fitScale, fitScale}),
                              scaleTo(0.3f, fitScale)));
}

void RingAlertExtra::addPanel(const char* file, float startScale) {
    panelSprite = add<Sprite>(file, {.at = point(512, 384), .scale = startScale});
}

Sprite* RingAlertExtra::addChoice(const char* file, Vec2 at, std::function<void()> act) {
    choices.push_back({panelSprite->add<Sprite>(file, {.at = at}), std::move(act)});
    return choices.back().button;
}

void RingAlertExtra::stay() {
    playTapSound();
    AlertIndexEx = 0;
    scheduleOnce(closeDelay, [this] { someDelayToSet(); });
}

void RingAlertExtra::leaveLevel() {
    audio().stopAllEffects();
    // Comes after stopAllEffects(), which would otherwise cut off the tap sound that stay() plays.
    stay();
    // The overlay lives on until closeDelay has passed, so moving it far away takes it out of
    // sight at once.
    position = {50000, 50000};
    ScreenManager::onLevelSelect();
}

void RingAlertExtra::quit() {
    AlertIndexEx = 0;
    audio().stopAllEffects();
    playTapSound();
    // The exchange clears isAvail, so a set flag leads to the ad once; with the flag down the app
    // ends at once.
    if (!std::exchange(isAvail, false)) return director().end();
    AdmobHelper::setValueForCheckScreen("closeApp");
    AdmobHelper::loadAdmob();
}

void RingAlertExtra::openLink(Sprite& icon, const char* link) {
    playTapSound();
    TouchStatus(false);
    icon.run(sequence(pressPulse(1, 0.9f), delay(0.1f), call([link] { shell().openURL(link); }),
                      delay(0.25f), call([this] { TouchStatus(true); })));
}

void RingAlertExtra::closeSocialPanel() {
    playTapSound();
    TouchStatus(false);
    closeButton->run(pressPulse(1, 0.92f));
    // hide() comes before the fade, so the last 0.5 seconds serve as a pause. handBack() follows
    // 1.9 seconds after the press.
    panelSprite->run(sequence(delay(0.4f), scaleTo(0.5f, {0.95f * fitScale, fitScale}),
                              scaleTo(0.5f, {fitScale, 0.95f * fitScale}), hide(), fadeTo(0.5f, 0),
                              call([this] { handBack(); })));
}

void RingAlertExtra::someDelayToSet() {
    AlertIndexEx = 0;
    handBack();
}

void RingAlertExtra::handBack() {
    RingIndex = overlayClosedCode;
    removeFromParent();
}

}  // namespace cindrovale
