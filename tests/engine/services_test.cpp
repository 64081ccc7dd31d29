/*
 * Exercises settings, files, audio and packaged assets through a running player. Failures are
 * provoked for real: settings files are damaged between restarts, the process is denied disk
 * space, and the audio driver is given a name that does not exist. The service should then carry
 * on and leave a single warning in the player's list for each problem.
 */
#include <SDL_mixer.h>
#include <sys/resource.h>

#include <csignal>

#include "support/matchers.h"

namespace fs = std::filesystem;

namespace cindrovale {
namespace {

TEST(Settings, SurviveARestartWhateverTheyHold) {
    // A quote, a backslash, a line break, a zero byte and a byte that is not valid UTF-8. The
    // length is given because the zero would otherwise end the string.
    const std::string odd("\"\\\n\0\xff", 5);
    Player player;
    settings().set("number", -7);
    settings().set("text", odd);
    player.restart();
    EXPECT_EQ(settings().getInt("number"), -7);
    EXPECT_EQ(settings().getString("text"), odd);
    EXPECT_EQ(settings().getInt("text"), 0);
}

TEST(Settings, ADamagedFileIsSetAsideAndTheDefaultsAreUsed) {
    Player player;
    player.step();
    int round = 0;
    for (const std::string& damage :
         {std::string("{\"isSound\": fal"), std::string(), std::string(500'000, '['),
          "{\"n\": 0." + std::string(20, '0') + "1e-2147483639}"}) {
        files().write("settings.json", damage);
        player.restart();
        player.step();
        EXPECT_TRUE(settings().getBool("isSound"));
        // The number in the name grows with each round, so earlier damaged files are kept.
        EXPECT_EQ(files().read(formatted("settings.json.damaged-%d", ++round)), damage);
        EXPECT_THAT(player.warnings, SizeIs(round));
    }
}

TEST(Files, AFullDiskIsReportedOnceAndDamagesNothing) {
    Player player;
    player.step();
    const auto before = files().read("settings.json");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 100 bytes; the hard one stays, so that the usual limit can be
    // restored.
    const rlimit tiny{100, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    for (int value = 1; value <= 3; ++value) {
        settings().set("number", value);
        player.step();
    }
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(player.warnings, ElementsAre(HasSubstr("cannot save")));
    EXPECT_EQ(settings().getInt("number"), 3);
    EXPECT_EQ(files().read("settings.json"), before);
    // One entry means that the failed saves left no partial file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(player.dataFolder()), {}), 1);
}

TEST(Audio, EffectsAreStoppedAndMutedWithoutTouchingTheMusic) {
    Player player;
    player.show<Layer>();
    // Opening the screen may have started effects, and the count of playing channels below must
    // include just the loop.
    audio().stopAllEffects();
    audio().playBackgroundMusic(backgroundMusic);
    audio().loopEffect("drag.mp3");

    audio().setEffectsVolume(0);
    // An argument of -1 asks for the volume without changing it.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio().stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());

    audio().pauseBackgroundMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    audio().playBackgroundMusic(backgroundMusic);
    EXPECT_FALSE(Mix_PausedMusic());
}

TEST(Assets, TheMusicHasNoSilenceAtItsSeam) {
    const Player player;
    Mix_Chunk* music = Mix_LoadWAV(files().assetPath(backgroundMusic).c_str());
    // The length is in bytes and a sample takes two. The player has to exist by now, since the
    // mixer decodes into the format of the open device.
    const std::span samples(reinterpret_cast<const Sint16*>(music->abuf), music->alen / 2);
    const auto audible = testing::Contains(testing::Gt(50));
    EXPECT_GT(samples.size(), 45 * 44100 * 2);
    EXPECT_THAT(std::vector(samples.begin(), samples.begin() + 800), audible);
    EXPECT_THAT(std::vector(samples.end() - 800, samples.end()), audible);
    Mix_FreeChunk(music);
}

TEST(Audio, WithoutADeviceTheGameSaysSoOnceAndPlaysOn) {
    // The driver is picked when the player starts, so the variable is set before that and removed
    // straight after, for the sake of later cases.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    Player player;
    unsetenv("SDL_AUDIODRIVER");
    audio().playEffect("playSound.mp3");
    player.wait(1);
    EXPECT_THAT(player.warnings, ElementsAre(HasSubstr("no audio device")));
}

TEST(Assets, EveryPackagedFileLoads) {
    Player player;
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(files().assetPath(""))) {
        const std::string name = entry.path().filename();
        if (name.ends_with(".mp3")) audio().playEffect(name);
        if (name.ends_with(".plist")) ParticleSystem{name};
        if (name.ends_with(".png")) {
            EXPECT_TRUE(decodeImage(files().readAsset(name).value())) << name;
            ++pictures;
        }
    }
    // Without this, an empty folder would pass.
    EXPECT_GT(pictures, 600);
    EXPECT_THAT(player.warnings, IsEmpty());
}

}  // namespace
}  // namespace cindrovale
