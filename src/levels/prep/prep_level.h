#pragma once

#include "frame/level_frame.h"

namespace cindrovale {

/// A level at the kitchen table, where one tool at a time slides in and is carried to the food.
class PrepLevel : public LevelFrame {
protected:
    /// Where a tool waits to be picked up, and the hand that points at it; both design points.
    struct WaitingSpot {
        Vec2 tool;
        Vec2 hand;
    };

    /// Sets the table in `frameStyle`.
    PrepLevel(FrameStyle frameStyle, WaitingSpot spot);

    /// A point off the screen to the right, where tools come from and go to.
    Vec2 offstage(float y) const { return {1500 * fitScaleX, y}; }

    /// A step for a tool: it slides to the waiting spot.
    Action slideIn(float seconds) const;
    /// A step that points at the waiting tool and lets the child take it.
    Action offerTool();

    /// Takes the tool in hand, and points at where it must go.
    void pickUp(Sprite& tool, const Node& target);
    /// Praises the child, who lets go; input goes off for the script that follows.
    void completeTask();
    /// Returns a tool that was let go short of its target, and offers it again.
    void sendBack(Sprite& tool);

    /// Points down at the target from that many design units above it.
    void pointDownAt(const Node& target, float height);
    void hideHand() { hand().visible = false; }

    void addProbe();
    /// Whether the probe, put at that point, meets the target's box.
    bool probeMeets(const Node& target, Vec2 at);

    /// What the finger holds, if anything.
    Sprite* pickedItem = nullptr;

private:
    Sprite& hand() { return *handSprites[6]; }

    const WaitingSpot waitingSpot;
    Sprite* detectProbe = nullptr;
};

}  // namespace cindrovale
