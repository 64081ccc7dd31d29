#pragma once

#include "frame/level_frame.h"
#include "levels/grill/grill_step.h"

namespace cindrovale {

/// Marks the one tool, or the food, that the child may touch now.
constexpr int touchableTag = 10;
constexpr int usedTag = 9;

/// Where a hint hand bobs in the design space, and how it is turned.
struct HandPose {
    Vec2 at;
    float degrees;
};

/// How far along the cooking bar the marker has come.
namespace doneness {
constexpr float raw = 18;
constexpr float warm = 132;
constexpr float halfDone = 247;
constexpr float done = 380;
constexpr float burnt = 487;
}  // namespace doneness

/// The barbecue in the backyard, on which meals and skewers are cooked: the grill and the cooking
/// bar make their entrance, and then the steps follow one another. What is public is for the steps.
class GrillStation : public LevelFrame {
public:
    /// One hand points at what to touch, the other at where a held tool should go.
    enum class Hand { Touch = 1, Target = 2 };

    /// Opens the next step.
    void ToolEntry();
    /// Lets the step show what to touch; input comes on a moment later.
    void HandIndication();
    // The same, as steps of a script.
    Action nextStep();
    Action hint();

    /// Like `point`, but as high over the grill as the grill's own scale makes it. The two differ
    /// on a tall screen, for a grill that keeps its shape.
    Vec2 grillPoint(Vec2 design) const;

    void pointHand(Hand hand, HandPose pose);
    void hideHand(Hand hand);

    /// Wobbles the food about its spot until its actions are stopped.
    void sizzle();
    void restFood();
    /// The marker's run of 3 s to a place on the bar.
    static Action cookUntil(float place);
    /// A burst of stars on the food, and a voice of praise.
    Action cheer();

    /// Adds a tool or a bowl at a design point, at a share of the uniform scale.
    Sprite& addProp(const std::string& picture, Vec2 at, int z, float share = 1);

    virtual void playPickUpSound() { playTapSound(); }
    /// For a tool that is let go off target.
    virtual void playLetGoSound() {}

    using LevelFrame::dropRibbons;
    using LevelFrame::Exit;
    using LevelFrame::inputOn;
    using LevelFrame::Next_Wait;
    using LevelFrame::playPoint;
    using LevelFrame::revealNext;

    Sprite* grillSprite = nullptr;
    Sprite* foodSprite = nullptr;
    Sprite* progressBar = nullptr;
    Sprite* smileFace = nullptr;
    /// Never seen: its box is what a dragged tool must meet.
    Sprite* dropZone = nullptr;

protected:
    using LevelFrame::LevelFrame;

    /// Builds the scenery, with the grill and the bar off screen. The bar will land at `barAt`.
    void addGrill(Scale grillScale, Vec2 barAt);
    /// Puts the food on the grill, where it will land at `spot`.
    void addFood(const std::string& picture, Vec2 spot, const Placement& start);
    void addStep(std::unique_ptr<GrillStep> step) { steps.push_back(std::move(step)); }

    /// The entrance of 6 s, which ends in the first step.
    void startScript() override;
    /// Writes the end of a touch to the debug log.
    virtual void logRelease(Vec2 touchLocation) const = 0;

private:
    /// Turning input off also holds it off against a hint that was about to turn it on.
    void switchInput(bool on) final;
    void onTouchesBegan(const Touch& touch) final;
    void onTouchesMoved(const Touch& touch) final;
    void onTouchesEnded(const Touch& touch) final;
    void checkSchedule() final;

    /// Null during the entrance.
    GrillStep* currentStep() const { return grillTask > 0 ? steps[grillTask - 1].get() : nullptr; }

    std::vector<std::unique_ptr<GrillStep>> steps;
    /// The number of the step under way, from 1.
    std::size_t grillTask = 0;
    /// Runs the wait between a hint and its input.
    Node* const inputTimer = add(std::make_unique<Node>());
    Vec2 foodSpot{};
    Vec2 barSpot{};
};

}  // namespace cindrovale
