/*
 * Keeps the music, the effects volume and the item's picture in step with the flag under
 * `keys::isSound`.
 */
#include "frame/sound_switch.h"

#include "app/keys.h"

namespace cindrovale {
namespace {

void applySound(MenuItem& soundItem, bool on) {
    if (!on) {
        audio().pauseBackgroundMusic();
    } else if (!audio().isBackgroundMusicPlaying()) {
        audio().playBackgroundMusic(backgroundMusic);
    }
    audio().setEffectsVolume(on ? 1 : 0);
    soundItem.setPicture(on ? "BT_Sound.png" : "BT_Mute.png");
}

}  // namespace

void SoundChecking(MenuItem& soundItem) {
    const bool on = settings().getBool(keys::isSound);
    // With sound on and music playing, a new item is left as it is.
    if (!on || !audio().isBackgroundMusicPlaying()) applySound(soundItem, on);
}

void toggleSound(MenuItem& soundItem, PausedMusic pausedMusic) {
    const bool on = !settings().getBool(keys::isSound);
    // Must come before `applySound`, which starts the track anew if no music is playing.
    if (on && pausedMusic == PausedMusic::Resumes) audio().resumeBackgroundMusic();
    applySound(soundItem, on);
    settings().set(keys::isSound, on);
}

}  // namespace cindrovale
