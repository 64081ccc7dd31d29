#include "engine/services/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/log.h"
#include "engine/services/files.h"

namespace engine {
namespace {

constexpr int channels = 32;
constexpr int musicChannel = 0;
constexpr int effectsGroup = -1;
constexpr int endlessly = -1;

using StereoSample = std::array<Sint16, 2>;

bool isAudible(StereoSample sample) {
    constexpr int hush = 48;
    return std::abs(sample[0]) > hush || std::abs(sample[1]) > hush;
}

int mixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

}  // namespace

/// A decoded file without the silence that MP3 pads both ends with, so that it loops with no gap.
struct Audio::Sound {
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    explicit Sound(const std::filesystem::path& path)
        : whole(Mix_LoadWAV(path.c_str()), Mix_FreeChunk) {
        if (!whole) return;
        std::span samples(reinterpret_cast<StereoSample*>(whole->abuf),
                          whole->alen / sizeof(StereoSample));
        while (!samples.empty() && !isAudible(samples.front())) samples = samples.subspan(1);
        while (!samples.empty() && !isAudible(samples.back())) {
            samples = samples.first(samples.size() - 1);
        }
        if (samples.empty()) return;
        trimmed.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                        static_cast<Uint32>(samples.size_bytes())));
    }

    Chunk whole;
    Chunk trimmed{nullptr, Mix_FreeChunk};
};

Audio::Audio() {
    // SDL probes the processor on first use, without a lock. A sound decoded while another thread
    // is probing finds no converter and fails, so have it done before any such thread starts.
    SDL_HasSSE2();
    hasDevice_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
    if (!hasDevice_) {
        logWarning("no audio device, so the game is silent: %s", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(channels);
    Mix_ReserveChannels(1);
    Mix_GroupChannel(musicChannel, effectsGroup + 1);
}

Audio::~Audio() {
    decodingMusic_ = {};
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
    if (file != musicFile_) {
        musicFile_ = file;
        music_.reset();
        decodingMusic_ = std::async(std::launch::async, [path = files().assetPath(file)] {
            return std::make_unique<Sound>(path);
        });
    }
    if (music_ && music_->trimmed) Mix_PlayChannel(musicChannel, music_->trimmed.get(), endlessly);
}

void Audio::update() {
    using namespace std::chrono_literals;
    if (!isBackgroundMusicPlaying() || !decodingMusic_.valid()) return;
    if (decodingMusic_.wait_for(0s) != std::future_status::ready) return;
    music_ = decodingMusic_.get();
    if (music_->trimmed) {
        Mix_PlayChannel(musicChannel, music_->trimmed.get(), endlessly);
    } else {
        logMissingAsset(musicFile_);
    }
}

void Audio::pauseBackgroundMusic() {
    if (musicState_ != Music::Playing) return;
    musicState_ = Music::Paused;
    if (hasDevice_) Mix_Pause(musicChannel);
}

void Audio::resumeBackgroundMusic() {
    if (musicState_ != Music::Paused) return;
    musicState_ = Music::Playing;
    if (hasDevice_) Mix_Resume(musicChannel);
}

void Audio::setBackgroundMusicVolume(float volume) {
    musicVolume_ = volume;
    if (hasDevice_) Mix_Volume(musicChannel, mixerVolume(volume));
}

void Audio::startEffect(const std::string& file, Cue cue) {
    announce(cue, file);
    if (!hasDevice_) return;
    auto& sound = effects_[file];
    if (!sound) {
        sound = std::make_unique<Sound>(files().assetPath(file));
        if (!sound->trimmed) logMissingAsset(file);
    }
    if (!sound->trimmed) return;
    Mix_PlayChannel(-1, sound->trimmed.get(), cue == Cue::LoopedEffect ? endlessly : 0);
}

void Audio::stopAllEffects() {
    announce(Cue::EffectsStopped, "");
    if (hasDevice_) Mix_HaltGroup(effectsGroup);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    if (!hasDevice_) return;
    for (int channel = musicChannel + 1; channel < channels; ++channel) {
        Mix_Volume(channel, mixerVolume(volume));
    }
}

void Audio::announce(Cue cue, const std::string& file) const {
    if (listener) listener(cue, file);
}

}  // namespace engine
