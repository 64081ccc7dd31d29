/*
 * Plays music and effects through SDL's mixer. Cues are announced, and the music state and volumes
 * stored, before the check for a device, so the rest of the game sees the same on a silent
 * machine. Effects stay loaded in `effects_` until the end, so a repeated one is read from disk
 * once.
 */
#include "engine/services/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.h"
#include "engine/services/files.h"

namespace engine {
namespace {

constexpr int channels = 32;
constexpr int anyChannel = -1;
constexpr int everyChannel = -1;
constexpr int endlessly = -1;

// The mixer's full volume is 128, so 0.5 gives 64.
int mixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

}  // namespace

Audio::Audio() {
    // SDL probes the processor on first use, without a lock, and a conversion on another thread
    // meanwhile fails. So have it done before any such thread starts.
    SDL_HasSSE2();
    hasDevice_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
    if (!hasDevice_) {
        logWarning("no audio device, so the game is silent: %s", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    // Up to 32 effects can sound at once; one started while all channels are busy is not heard.
    Mix_AllocateChannels(channels);
    setBackgroundMusicVolume(1);
}

Audio::~Audio() {
    // Music and effects are freed by the mixer's own functions, so they have to go before it is
    // closed.
    music_.reset();
    effects_.clear();
    if (hasDevice_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::playBackgroundMusic(const std::string& file) {
    announce(Cue::Music, file);
    musicState_ = Music::Playing;
    if (!hasDevice_) return;
    // The new piece is loaded first; the assignment then frees the old one, which also stops it.
    music_ =
        std::shared_ptr<Mix_Music>(Mix_LoadMUS(files().assetPath(file).c_str()), Mix_FreeMusic);
    if (!music_) return logMissingAsset(file);
    Mix_PlayMusic(static_cast<Mix_Music*>(music_.get()), endlessly);
}

void Audio::pauseBackgroundMusic() {
    // Without this check, a pause before any music would let a later resume report music as
    // playing.
    if (musicState_ != Music::Playing) return;
    musicState_ = Music::Paused;
    if (hasDevice_) Mix_PauseMusic();
}

void Audio::resumeBackgroundMusic() {
    if (musicState_ != Music::Paused) return;
    musicState_ = Music::Playing;
    if (hasDevice_) Mix_ResumeMusic();
}

void Audio::setBackgroundMusicVolume(float volume) {
    musicVolume_ = volume;
    if (hasDevice_) Mix_VolumeMusic(mixerVolume(volume));
}

void Audio::startEffect(const std::string& file, Cue cue) {
    announce(cue, file);
    if (!hasDevice_) return;
    auto& sound = effects_[file];
    // A failed load leaves the entry null, so the next call tries the file again.
    if (!sound) sound.reset(Mix_LoadWAV(files().assetPath(file).c_str()), Mix_FreeChunk);
    if (!sound) return logMissingAsset(file);
    // The last argument counts repeats, so 0 plays the effect once.
    Mix_PlayChannel(anyChannel, sound.get(), cue == Cue::LoopedEffect ? endlessly : 0);
}

void Audio::stopAllEffects() {
    announce(Cue::EffectsStopped, "");
    if (hasDevice_) Mix_HaltChannel(everyChannel);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    // The volume belongs to the channels, not to the sounds, so it also holds for effects started
    // later.
    if (hasDevice_) Mix_Volume(everyChannel, mixerVolume(volume));
}

void Audio::announce(Cue cue, const std::string& file) const {
    if (listener) listener(cue, file);
}

}  // namespace engine
