#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/graphics/quad.h"
#include "engine/graphics/texture.h"

namespace engine {

/// What a skeleton file and its atlas say. Angles here run anticlockwise, as in the file.
struct SkeletonData {
    /// Reads two packaged files; a missing or damaged one is logged and gives an empty skeleton.
    static SkeletonData load(const std::string& skeletonFile, const std::string& atlasFile);

    struct Pose {
        Vec2 position{};
        float rotation = 0;
        Vec2 scale{1, 1};

        Transform transform() const { return makeTransform(position, scale, -rotation); }
    };

    struct Bone {
        /// A parent comes before its children.
        std::optional<std::size_t> parent;
        Pose setUp;
    };

    struct Slot {
        std::size_t bone;
        std::string attachment;
        /// Each in its bone's space.
        std::map<std::string, Quad> attachments;
    };

    struct Key {
        float time;
        Vec2 value;
        /// How the value leaves for the next key: it holds, or follows a Bézier curve.
        bool stepped;
        Vec2 firstHandle, secondHandle;
    };

    struct BoneTimelines {
        std::vector<Key> rotate, translate, scale;
    };

    struct Animation {
        std::map<std::size_t, BoneTimelines> bones;
        /// For each slot, the attachment that it shows from each time on.
        std::map<std::size_t, std::map<float, std::string>> attachments;
    };

    TexturePtr atlas;
    std::vector<Bone> bones;
    /// In drawing order.
    std::vector<Slot> slots;
    std::map<std::string, Animation> animations;
};

}  // namespace engine
