#pragma once

#include "levels/grill/grill_station.h"

namespace cindrovale {

constexpr HandPose foodHand{{464, 416}, 180};

/// A step that waits for one tap on the food.
class FoodStep : public GrillStep {
public:
    /// Lets the food sizzle until it is half done.
    void enter() override;
    void hint() override;
    void press(const Touch& touch) final;

protected:
    explicit FoodStep(GrillStation& station, HandPose hand = foodHand);

    virtual void onTap() = 0;

    GrillStation& station;
    Sprite& food;

private:
    const HandPose hand;
};

/// The last step: the food is done after 3 s, and must be tapped within 3 s more. If it is not,
/// it burns and the level starts again.
class ServeWindow : public FoodStep {
public:
    void enter() override;
    void hint() final;

protected:
    using FoodStep::FoodStep;

    /// The tap came in time. Input is off, and the food and the marker have stopped.
    virtual void serve() = 0;
    virtual void showBurnt() = 0;

private:
    void onTap() final;
    void burn();
};

}  // namespace cindrovale
