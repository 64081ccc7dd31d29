#pragma once

#include "levels/grill/grill_station.h"

namespace cindrovale {

/// The design points of a tool's drag.
struct ToolRoute {
    /// Where it waits on the side table.
    Vec2 rest;
    HandPose toolHand;
    Vec2 dropZone{488, 414};
    HandPose targetHand{{458, 423}, 210};
};

/// Where a bowl stands on the side table, and where it waits off screen.
constexpr Vec2 bowlRest{879, 150};
constexpr Vec2 bowlParking{1679, 150};
/// Lifts a tool out of its bowl and over all other props.
constexpr int heldZ = 10;

/// A step in which one finger drags a tool from the side table to the grill. A tool that is let go
/// on the way slides home and is hinted again.
class ToolStep : public GrillStep {
public:
    /// Slides the tool in.
    void enter() override;
    void hint() final;
    void press(const Touch& touch) final;
    void drag(const Touch& touch) final;
    void release(const Touch& touch) final;
    void watchFinger() final;

protected:
    /// `tool` is a child of the station.
    ToolStep(GrillStation& station, Sprite& tool, const ToolRoute& route);

    virtual void onPickUp() {}
    /// Whether the tool, which has just followed the finger, is done with being dragged. As a rule
    /// it is as soon as it meets the drop zone.
    virtual bool onDrag();
    /// The tool has left the finger and input is off: it does its work by itself.
    virtual void use() = 0;
    /// The way back to the table.
    virtual Action slideHome();

    GrillStation& station;
    Sprite& tool;
    /// The tool's place on the table, on the screen.
    const Vec2 rest;

private:
    void ToolTapCommon(int touchId);
    void leaveFinger();
    void sendHome();

    const ToolRoute route;
    /// The touch that holds the tool.
    std::optional<int> finger;
};

}  // namespace cindrovale
