#include "levels/grill/tool_step.h"

namespace cindrovale {

using Hand = GrillStation::Hand;

ToolStep::ToolStep(GrillStation& station, Sprite& tool, const ToolRoute& route)
    : station(station), tool(tool), rest(station.point(route.rest)), route(route) {}

void ToolStep::enter() {
    tool.run(sequence(moveTo(0.7f, rest), station.hint()));
}

void ToolStep::hint() {
    station.restFood();
    station.dropZone->position = station.grillPoint(route.dropZone);
    station.pointHand(Hand::Touch, route.toolHand);
    tool.tag = touchableTag;
}

void ToolStep::press(const Touch& touch) {
    if (finger || tool.tag != touchableTag || !tool.boundingBox().contains(touch.location)) return;
    ToolTapCommon(touch.id);
    onPickUp();
}

void ToolStep::ToolTapCommon(int touchId) {
    station.playPickUpSound();
    finger = touchId;
    station.hideHand(Hand::Touch);
    station.pointHand(Hand::Target, route.targetHand);
}

void ToolStep::drag(const Touch& touch) {
    if (finger != touch.id) return;
    tool.position = touch.location;
    if (!onDrag()) return;
    leaveFinger();
    use();
}

bool ToolStep::onDrag() {
    return tool.boundingBox().intersects(station.dropZone->boundingBox());
}

void ToolStep::release(const Touch& touch) {
    if (finger == touch.id) sendHome();
}

void ToolStep::watchFinger() {
    // No release is heard of a touch that is cancelled, or that ends while a prompt is open.
    if (finger && !director().isFingerDown(*finger)) sendHome();
}

void ToolStep::leaveFinger() {
    finger.reset();
    // A prompt that closes can turn input on at any time; the tag keeps a moving tool out of reach.
    tool.tag = usedTag;
    station.TouchStatus(false);
    station.hideHand(Hand::Target);
}

void ToolStep::sendHome() {
    leaveFinger();
    station.playLetGoSound();
    tool.run(sequence(slideHome(), station.hint()));
}

Action ToolStep::slideHome() {
    return moveTo(0.5f, rest);
}

}  // namespace cindrovale
