#pragma once

#include "engine/scene/layer.h"

namespace cindrovale {

/// One thing that the child does at the grill. A step adds its own props when it is made, and
/// ends by opening the next one.
class GrillStep {
public:
    virtual ~GrillStep() = default;

    /// Its turn has come: it brings in what it needs, and then asks for the hint.
    virtual void enter() = 0;
    /// Shows what to touch.
    virtual void hint() = 0;

    virtual void press(const engine::Touch& touch) = 0;
    virtual void drag(const engine::Touch& /*touch*/) {}
    virtual void release(const engine::Touch& /*touch*/) {}
    /// Runs in every frame in which input is on.
    virtual void watchFinger() {}
};

}  // namespace cindrovale
