#pragma once

#include "engine/scene/node.h"
#include "engine/scene/skeleton_data.h"

namespace engine {

/// Pictures on a tree of bones. The root bone sits at the node's position.
class SkeletonAnimation : public Node {
public:
    SkeletonAnimation(const std::string& skeletonFile, const std::string& atlasFile);

    /// Plays the animation once, and holds its last pose.
    void setAnimation(const std::string& name);

protected:
    void update(float seconds) override { time_ += seconds; }
    void draw(const Transform& toScreen) override;

private:
    SkeletonData::Pose poseOf(std::size_t bone) const;
    const std::string& attachmentOf(std::size_t slot) const;

    SkeletonData data_;
    SkeletonData::Animation animation_;
    float time_ = 0;
};

}  // namespace engine
