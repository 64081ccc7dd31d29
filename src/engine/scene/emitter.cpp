/*
 * Turns a particle plist into an `Emitter`. `PropertyList` indexes the top-level dictionary by
 * key, and `Emitter::load` reads each setting from that index by name. An absent number counts as
 * 0 unless the caller gives another default, so a file that fails to load yields a particle count
 * of 0 and is rejected by the same test as a damaged one.
 */
#include "engine/scene/emitter.h"

#include <pugixml.hpp>

#include <map>

#include "engine/core/log.h"
#include "engine/services/files.h"

namespace engine {
namespace {

class PropertyList {
public:
    explicit PropertyList(const std::filesystem::path& path) {
        document_.load_file(path.c_str());
        // A plist dictionary lists each key followed by its value as the next sibling, not as a
        // child.
        for (const auto key : document_.child("plist").child("dict").children("key")) {
            values_[key.child_value()] = key.next_sibling().text();
        }
    }

    std::string text(const std::string& key) { return values_[key].as_string(); }
    float number(const std::string& key, float absent = 0) { return values_[key].as_float(absent); }
    Varying varying(const std::string& key) { return {number(key), number(key + "Variance")}; }

    // The channel name comes last: "startColor" leads to "startColorRed" and
    // "startColorVarianceRed".
    std::array<Varying, 4> colour(const std::string& key) {
        const auto channel = [&](const char* name) {
            return Varying{number(key + name), number(key + "Variance" + name)};
        };
        return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
    }

private:
    // The entries of `values_` are handles into this document, so it has to live as long as they
    // do.
    pugi::xml_document document_;
    std::map<std::string, pugi::xml_text> values_;
};

}  // namespace

Emitter Emitter::load(const std::string& file) {
    PropertyList list(files().assetPath(file));
    const float count = list.number("maxParticles");
    const Varying lifespan = list.varying("particleLifespan");
    // The lifespan must be above zero because the default emission rate divides by it: 100
    // particles living 2 seconds give 50 per second.
    if (count < 1 || lifespan.middle <= 0) {
        logMissingAsset(file);
        return {};
    }
    constexpr float keepAllBeneath = 1;
    // The source variances get a middle of 0, which spreads births around the node's own origin.
    // The acceleration variances are read by hand because their keys shorten the name, which
    // `varying` cannot derive.
    return {
        .maxParticles = static_cast<std::size_t>(count),
        .duration = list.number("duration"),
        .perSecond = list.number("emissionRate", count / lifespan.middle),
        .gravity = {list.number("gravityx"), list.number("gravityy")},
        .x = {0, list.number("sourcePositionVariancex")},
        .y = {0, list.number("sourcePositionVariancey")},
        .lifespan = lifespan,
        .direction = list.varying("angle"),
        .speed = list.varying("speed"),
        .radialAcceleration = {list.number("radialAcceleration"),
                               list.number("radialAccelVariance")},
        .tangentialAcceleration = {list.number("tangentialAcceleration"),
                                   list.number("tangentialAccelVariance")},
        .startSize = list.varying("startParticleSize"),
        .endSize = list.varying("finishParticleSize"),
        .startRotation = list.varying("rotationStart"),
        .endRotation = list.varying("rotationEnd"),
        .startColour = list.colour("startColor"),
        .endColour = list.colour("finishColor"),
        .blend = list.number("blendFuncDestination") == keepAllBeneath ? Blend::Add : Blend::Normal,
        .picture = list.text("textureFileName"),
    };
}

}  // namespace engine
