/*
 * Poses a tree of bones at the current time and draws the pictures attached to it. `draw` works
 * out each bone's transform from its keys, then looks up which picture each slot shows and places
 * it on its bone. All quads go to the renderer in one call, in slot order. Time only grows, and
 * past the last key the lookups keep returning that key's value.
 */
#include "engine/scene/skeleton_animation.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/renderer.h"

namespace engine {
namespace {

using Key = SkeletonData::Key;

/// The height of the key's curve at `x`, found by halving the interval.
float eased(const Key& key, float x) {
    // The curve is a cubic Bézier from (0, 0) to (1, 1). The search starts at t = 0.5 and steps by
    // 1/4, 1/8 and so on: if x is 0.25 and the curve is already at 0.5, t becomes 0.25. It relies
    // on x not falling as t grows.
    Vec2 point{};
    float t = 0.5f;
    for (int halvings = 2; halvings < 16; ++halvings) {
        point = 3 * (1 - t) * t * glm::mix(key.firstHandle, key.secondHandle, t) + t * t * t;
        t += std::ldexp(point.x < x ? 1.0f : -1.0f, -halvings);
    }
    return point.y;
}

Vec2 valueAt(const std::vector<Key>& keys, float time, Vec2 beforeFirst) {
    // Finds the first key later than `time`, so a key counts from its exact moment; the keys must
    // be sorted. Between keys at 1 and 3, a time of 1.5 gives the curve an x of 0.25.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return beforeFirst;
    const Key& key = next[-1];
    if (next == keys.end() || key.stepped) return key.value;
    return glm::mix(key.value, next->value,
                    eased(key, (time - key.time) / (next->time - key.time)));
}

}  // namespace

SkeletonAnimation::SkeletonAnimation(const std::string& skeletonFile, const std::string& atlasFile)
    : data_(SkeletonData::load(skeletonFile, atlasFile)) {}

void SkeletonAnimation::setAnimation(const std::string& name) {
    if (!data_.animations.contains(name)) logMissingAsset(name);
    // An unknown name yields an empty animation, which leaves every bone and slot as set up.
    animation_ = data_.animations[name];
    time_ = 0;
}

SkeletonData::Pose SkeletonAnimation::poseOf(std::size_t bone) const {
    const SkeletonData::Pose& setUp = data_.bones[bone].setUp;
    const auto found = animation_.bones.find(bone);
    if (found == animation_.bones.end()) return setUp;
    const auto& [rotate, translate, stretch] = found->second;
    // Keys are relative to the set-up pose: a set-up rotation of 30 with a key of 15 gives 45.
    // Hence the neutral values before the first key are 0 for sums and 1 for the scale.
    return {setUp.position + valueAt(translate, time_, Vec2{0}),
            setUp.rotation + valueAt(rotate, time_, Vec2{0}).x,
            setUp.scale * valueAt(stretch, time_, Vec2{1})};
}

const std::string& SkeletonAnimation::attachmentOf(std::size_t slot) const {
    const auto found = animation_.attachments.find(slot);
    if (found != animation_.attachments.end()) {
        const auto next = found->second.upper_bound(time_);
        // Before the first change the slot's own attachment applies.
        if (next != found->second.begin()) return std::prev(next)->second;
    }
    return data_.slots[slot].attachment;
}

void SkeletonAnimation::draw(const Transform& toScreen) {
    std::vector<Transform> bones;
    for (const auto& bone : data_.bones) {
        // Reads a transform computed earlier in this loop, so a parent must come before its
        // children in the data.
        const Transform parentToScreen = bone.parent ? bones[*bone.parent] : toScreen;
        bones.push_back(parentToScreen * poseOf(bones.size()).transform());
    }
    std::vector<Quad> quads;
    for (std::size_t index = 0; index < data_.slots.size(); ++index) {
        const auto& slot = data_.slots[index];
        const auto shown = slot.attachments.find(attachmentOf(index));
        // A name without a picture in this slot shows nothing.
        if (shown == slot.attachments.end()) continue;
        // A copy, so the stored quad stays relative to its bone for the next frame.
        Quad& quad = quads.emplace_back(shown->second);
        quad.transform = bones[slot.bone] * quad.transform;
    }
    if (!quads.empty()) renderer().draw(*data_.atlas, quads);
}

}  // namespace engine
