#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/service.h"

struct Mix_Chunk;

namespace engine {

/// One piece of looping background music and any number of effects, by file name.
class Audio : public Service<Audio> {
public:
    enum class Cue { Effect, LoopedEffect, EffectsStopped, Music };

    Audio();
    ~Audio();

    /// Starts the music from its beginning.
    void playBackgroundMusic(const std::string& file);
    void pauseBackgroundMusic();
    /// Does nothing unless the music is paused.
    void resumeBackgroundMusic();
    /// Paused music is not playing.
    bool isBackgroundMusicPlaying() const { return musicState_ == Music::Playing; }
    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const { return musicVolume_; }

    void playEffect(const std::string& file) { startEffect(file, Cue::Effect); }
    void loopEffect(const std::string& file) { startEffect(file, Cue::LoopedEffect); }
    void stopAllEffects();
    /// Also governs the effects that are playing already.
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

    /// Told of everything that is played, whether or not there is a device to play it on.
    std::function<void(Cue, const std::string& file)> listener;

private:
    enum class Music { Stopped, Playing, Paused };

    void startEffect(const std::string& file, Cue cue);
    void announce(Cue cue, const std::string& file) const;

    bool hasDevice_ = false;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> effects_;
    /// Untyped, because the mixer's music type cannot be declared without its header.
    std::shared_ptr<void> music_;
    Music musicState_ = Music::Stopped;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

inline Audio& audio() {
    return Audio::current();
}

}  // namespace engine
