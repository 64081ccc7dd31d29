/*
 * Maps the game's bursts and tool noises to particle and sound files and plays them. The plain
 * functions act at once; the Action versions wrap them so that they run when a script reaches that
 * step.
 */
#include "frame/feedback.h"

namespace cindrovale {
namespace {

// The firework files are numbered from 0, so this count covers fW_0 to fW_4.
constexpr int fireworks = 5;

constexpr std::array praiseVoices{
    "awesome.mp3",  "fabuslous.mp3",  "fantastic.mp3",    "have_so_much_funn.mp3", "impressive.mp3",
    "nicework.mp3", "perfect-04.mp3", "thank_kindly.mp3", "woderful.mp3",
};

std::string fileOf(Burst burst) {
    switch (burst) {
        case Burst::Success: return "success.plist";
        case Burst::Sparkle: return "successSparkle_small.plist";
        case Burst::Dots: return "successParticles.plist";
        case Burst::Stars: return "cloth_stars.plist";
        // Leaves the switch for the random choice below; the other bursts have one fixed file.
        case Burst::Firework: break;
    }
    return formatted("fW_%d.plist", randomBelow(fireworks));
}

}  // namespace

void DelayParticle(Burst burst, Node& parent, int z) {
    audio().playEffect("particle.mp3");
    parent.add<ParticleSystem>(fileOf(burst), {.at = parent.centre(), .z = z});
}

void onFeedBackSound() {
    // The range follows the array's size, so a voice added to the list joins the draw.
    audio().playEffect(praiseVoices[randomBelow(praiseVoices.size())]);
}

void DelaySound(ToolSound sound) {
    switch (sound) {
        case ToolSound::Shake: return audio().playEffect("add_powder.mp3");
        case ToolSound::ShakeLooped: return audio().loopEffect("add_powder.mp3");
        case ToolSound::Grate: return audio().playEffect("buter.mp3");
        case ToolSound::Scrub: return audio().playEffect("scrubber.mp3");
        // This silences the other effects too, not just the looped shake.
        case ToolSound::StopAll: return audio().stopAllEffects();
    }
}

Action burstOn(Node& parent, Burst burst) {
    // The parent is held by reference, so it must still exist when the step runs.
    return call([&parent, burst] { DelayParticle(burst, parent); });
}

Action praise() {
    return call(onFeedBackSound);
}

Action toolSound(ToolSound sound) {
    return call([sound] { DelaySound(sound); });
}

}  // namespace cindrovale
