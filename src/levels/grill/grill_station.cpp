/*
 * Plays the entrance and then a list of steps, one at a time. The grill, food and bar hop in on
 * staggered delays, and the marker's first run ends in ToolEntry(), which opens step one; after
 * that a step opens its successor through nextStep(). HandIndication() shows the current step's
 * hint and turns input on shortly after. Touches are passed to the step under way, and before the
 * first step there is none to receive them.
 */
#include "levels/grill/grill_station.h"

namespace cindrovale {
namespace {

constexpr Vec2 grillSpot{489, 167};
constexpr float markerHeight = 30;

Action hopIn(float after, Vec2 target) {
    return sequence(delay(after), jumpTo(1, target, {.height = 50}));
}

}  // namespace

void GrillStation::addGrill(Scale grillScale, Vec2 barAt) {
    addScenery("small_table.png", {908, 112});
    addScenery("bg1.png");
    grillSprite = add<Sprite>("grill.png", {.at = point(-489, 167), .scale = grillScale});
    grillSprite->add<ParticleSystem>("fire.plist", {.at = {347, 389}});
    grillSprite->add<Sprite>("grill1.png", {.at = grillSprite->centre()});
    progressBar = addScenery("progress_bar.png", {440, 1396});
    barSpot = barAt;
    // A child of the bar, so the doneness places are measured along the bar's own picture and hold
    // wherever the bar lands.
    smileFace = progressBar->add<Sprite>("smile1.png",
                                         {.at = {doneness::raw, markerHeight}, .visible = false});
    dropZone = add<Sprite>("web_close.png", {.scale = fitScale, .z = -15, .visible = false});
}

void GrillStation::addFood(const std::string& picture, Vec2 spot, const Placement& start) {
    foodSpot = spot;
    foodSprite = grillSprite->add<Sprite>(picture, start);
}

Sprite& GrillStation::addProp(const std::string& picture, Vec2 at, int z, float share) {
    return *add<Sprite>(picture, {.at = point(at), .scale = share * fitScale, .z = z});
}

void GrillStation::startScript() {
    grillSprite->run(hopIn(0, point(grillSpot)));
    foodSprite->run(hopIn(1, foodSpot));
    progressBar->run(hopIn(2, barSpot));
    // The bar hops from 2 s to 3 s, so the marker appears as it lands. The food has been down
    // since 2 s and can start to wobble. The run to `warm` takes 3 s more, which opens the first
    // step at 6 s.
    smileFace->run(sequence(delay(3), show(), call([this] { sizzle(); }), cookUntil(doneness::warm),
                            nextStep()));
}

void GrillStation::switchInput(bool on) {
    // The wait has a node of its own, so it can be cancelled here without stopping the station's
    // other actions.
    if (!on) inputTimer->stopAllActions();
    LevelFrame::switchInput(on);
}

void GrillStation::ToolEntry() {
    // Counted up first, because the count starts from 1: the first call makes it 1 and enters
    // steps[0]. Call this only while a step is left, as the index is not checked against the list.
    ++grillTask;
    currentStep()->enter();
}

void GrillStation::HandIndication() {
    // The hint below runs at once, so the step has marked what may be touched before input comes
    // on 0.3 s later.
    inputTimer->run(sequence(delay(0.3f), inputOn()));
    currentStep()->hint();
}

Action GrillStation::nextStep() {
    return call([this] { ToolEntry(); });
}

Action GrillStation::hint() {
    return call([this] { HandIndication(); });
}

Vec2 GrillStation::grillPoint(Vec2 design) const {
    // Scales the offset from the grill's spot, not the whole point. For {464, 416} the offset is
    // {-25, 249}: -25 is scaled by the screen's width factor and 249 by the grill's own height
    // scale.
    return point(grillSpot) + (design - grillSpot) * Vec2{fitScaleX, grillSprite->scale.y};
}

void GrillStation::pointHand(Hand hand, HandPose pose) {
    ArrowMove(*handSprites[static_cast<int>(hand)], grillPoint(pose.at), pose.degrees);
}

void GrillStation::hideHand(Hand hand) {
    handSprites[static_cast<int>(hand)]->visible = false;
}

void GrillStation::sizzle() {
    // Ends an earlier wobble first, so that two never pull at the food together.
    restFood();
    foodSprite->run(repeatForever(moveTo(0.3f, foodSpot + 10.0f), moveTo(0.3f, foodSpot - 10.0f)));
}

void GrillStation::restFood() {
    foodSprite->stopAllActions();
    foodSprite->position = foodSpot;
}

Action GrillStation::cookUntil(float place) {
    // Takes 3 s whatever the distance, and steps time their own delays by that.
    return moveTo(3, {place, markerHeight});
}

Action GrillStation::cheer() {
    return sequence(burstOn(*foodSprite, Burst::Success), praise());
}

void GrillStation::onTouchesBegan(const Touch& touch) {
    if (GrillStep* step = currentStep()) step->press(touch);
}

void GrillStation::onTouchesMoved(const Touch& touch) {
    if (GrillStep* step = currentStep()) step->drag(touch);
}

void GrillStation::onTouchesEnded(const Touch& touch) {
    logRelease(touch.location);
    if (GrillStep* step = currentStep()) step->release(touch);
}

void GrillStation::checkSchedule() {
    LevelFrame::checkSchedule();
    if (GrillStep* step = currentStep(); step && isInputOn()) step->watchFinger();
}

}  // namespace cindrovale
