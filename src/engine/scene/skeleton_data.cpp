/*
 * Turns a JSON skeleton and its text atlas into a `SkeletonData`. The small JSON helpers answer an
 * absent or mistyped value with null, an empty range or a default, so the readers need no checks
 * of their own. The atlas is read first, because attachments look up their regions in it. Bones,
 * slots and animations follow in that order, since later ones refer to earlier ones by name and
 * are stored by index.
 */
#include "engine/scene/skeleton_data.h"

#include <rapidjson/document.h>

#include <cstdio>
#include <sstream>

#include "engine/core/log.h"
#include "engine/services/files.h"

namespace engine {
namespace {

using Json = rapidjson::Value;

/// The member, or null if there is none.
const Json& member(const Json& object, const char* name) {
    // A default-made value is JSON null, so lookups can be chained: without `skins`, asking the
    // result for `default` gives null again.
    static const Json absent;
    return object.IsObject() && object.HasMember(name) ? object[name] : absent;
}

// The empty array is static because the returned range points into it after this call ends.
auto elements(const Json& array) {
    static const Json empty(rapidjson::kArrayType);
    return (array.IsArray() ? array : empty).GetArray();
}

auto members(const Json& object) {
    static const Json empty(rapidjson::kObjectType);
    return (object.IsObject() ? object : empty).GetObject();
}

float number(const Json& value, float absent = 0) {
    return value.IsNumber() ? value.GetFloat() : absent;
}

std::string text(const Json& value) {
    return value.IsString() ? value.GetString() : "";
}

Vec2 pair(const Json& object, const char* x, const char* y, float absent = 0) {
    return {number(member(object, x), absent), number(member(object, y), absent)};
}

// Scale falls back to 1 and the rest to 0, so an object with none of these members gives the
// identity pose.
SkeletonData::Pose readPose(const Json& json) {
    return {pair(json, "x", "y"), number(member(json, "rotation")),
            pair(json, "scaleX", "scaleY", 1)};
}

// `first` names the member that goes into the value's x. Rotation keys thus carry their angle in
// x.
std::vector<SkeletonData::Key> readKeys(const Json& timeline, const char* first, float absent) {
    std::vector<SkeletonData::Key> keys;
    for (const Json& json : elements(timeline)) {
        const Json& curve = member(json, "curve");
        // Handles on the curve's own end points make it a straight line, so a key without a curve
        // changes evenly.
        auto& key = keys.emplace_back(
            SkeletonData::Key{number(member(json, "time")), pair(json, first, "y", absent),
                              text(curve) == "stepped", Vec2{0}, Vec2{1}});
        // [0.25, 0, 0.75, 1] gives the handles (0.25, 0) and (0.75, 1). The count also keeps the
        // indexing below within bounds.
        if (elements(curve).Size() == 4) {
            key.firstHandle = {number(curve[0]), number(curve[1])};
            key.secondHandle = {number(curve[2]), number(curve[3])};
        }
    }
    return keys;
}

/// Looking up a name that the files do not define throws `std::out_of_range`.
struct Reader {
    SkeletonData data;
    std::map<std::string, Rect> regions;
    // Name to index in `data.bones` and `data.slots`, needed just while reading.
    std::map<std::string, std::size_t> bones, slots;

    // The first line that is not empty names the texture. After it, a line without a colon opens a
    // region, and the lines with colons describe that region.
    void readAtlas(const std::string& atlas) {
        std::istringstream lines(atlas);
        std::string line;
        std::string region;
        Vec2 corner{};
        while (std::getline(lines, line)) {
            if (line.empty()) continue;
            if (!data.atlas) {
                data.atlas = textureCache().get(line);
            } else if (line.find(':') == std::string::npos) {
                region = line;
            } else if (Vec2 size;
                       std::sscanf(line.c_str(), " size: %f , %f", &size.x, &size.y) == 2) {
                // The atlas measures `xy` down from the top, but the rectangle's y runs up from
                // the bottom. On a texture 512 high, a region at y 100 and 50 high runs from 512 -
                // 100 - 50 = 362 to 412. The region is stored here, so its `xy` line must come
                // before its `size`.
                const Vec2 low{corner.x,
                               static_cast<float>(data.atlas->size().y) - corner.y - size.y};
                regions[region] = {low, low + size};
            } else {
                std::sscanf(line.c_str(), " xy: %f , %f", &corner.x, &corner.y);
            }
        }
    }

    void readBone(const Json& json) {
        const std::string parent = text(member(json, "parent"));
        // The parent is looked up before this bone is entered, so a child listed ahead of its
        // parent throws.
        data.bones.push_back(
            {parent.empty() ? std::nullopt : std::optional(bones.at(parent)), readPose(json)});
        bones[text(member(json, "name"))] = data.bones.size() - 1;
    }

    void readSlot(const Json& json, const Json& skin) {
        const std::string name = text(member(json, "name"));
        SkeletonData::Slot slot{
            bones.at(text(member(json, "bone"))), text(member(json, "attachment")), {}};
        for (const auto& [region, attachment] : members(member(skin, name.c_str()))) {
            // The box is centred on the attachment's origin: 40 by 20 gives (-20, -10) to (20,
            // 10).
            const Vec2 half = pair(attachment, "width", "height") / 2.0f;
            slot.attachments[text(region)] = {.transform = readPose(attachment).transform(),
                                              .box = {-half, half},
                                              .source = regions.at(text(region))};
        }
        slots[name] = data.slots.size();
        data.slots.push_back(std::move(slot));
    }

    SkeletonData::Animation readAnimation(const Json& json) const {
        SkeletonData::Animation animation;
        for (const auto& [bone, timelines] : members(member(json, "bones"))) {
            // A scale key that lacks x or y means 1 there, where the other timelines mean 0.
            animation.bones[bones.at(text(bone))] = {
                readKeys(member(timelines, "rotate"), "angle", 0),
                readKeys(member(timelines, "translate"), "x", 0),
                readKeys(member(timelines, "scale"), "x", 1)};
        }
        for (const auto& [slot, timelines] : members(member(json, "slots"))) {
            for (const Json& key : elements(member(timelines, "attachment"))) {
                // The map sorts by time, so the keys may come in any order; of two at the same
                // time, the later in the file wins.
                animation.attachments[slots.at(text(slot))][number(member(key, "time"))] =
                    text(member(key, "name"));
            }
        }
        return animation;
    }

    void readSkeleton(const Json& json) {
        for (const Json& bone : elements(member(json, "bones"))) readBone(bone);
        const Json& skin = member(member(json, "skins"), "default");
        for (const Json& slot : elements(member(json, "slots"))) readSlot(slot, skin);
        for (const auto& [name, animation] : members(member(json, "animations"))) {
            data.animations[text(name)] = readAnimation(animation);
        }
    }
};

}  // namespace

SkeletonData SkeletonData::load(const std::string& skeletonFile, const std::string& atlasFile) {
    rapidjson::Document document;
    // Text that cannot be read or parsed leaves the document null, which `readSkeleton` takes as
    // one without bones or slots.
    document.Parse(readFile(files().assetPath(skeletonFile)).value_or(""));
    Reader reader;
    try {
        reader.readAtlas(files().readAsset(atlasFile).value_or(""));
        reader.readSkeleton(document);
    } catch (const std::out_of_range&) {
        // One unknown name discards the whole result, so a caller does not get half a skeleton.
        reader.data = {};
    }
    if (reader.data.slots.empty()) logMissingAsset(skeletonFile);
    return reader.data;
}

}  // namespace engine
