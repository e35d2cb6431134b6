// Sound through SDL2_mixer, and the silent run without a device.
#include <cstdlib>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "Engine/Media/AudioClipRegistry.h"
#include "Engine/Media/AudioEvents.h"
#include "Engine/Media/AudioMixer.h"
#include "FrontendTestSupport.h"
#include "frontend/AudioPlayer.h"

namespace {

using Engine::AudioCommand;

AudioCommand Command(AudioCommand::Kind kind, int source, const char* key, const char* group = "SoundFX") {
  AudioCommand c;
  c.kind = kind;
  c.sourceId = source;
  c.key = key;
  c.mixerGroup = group;
  return c;
}

// Sets an environment variable for the test's length.
struct EnvOverride {
  EnvOverride(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      had_ = true;
      old_ = old;
    }
    setenv(name, value, 1);
  }
  ~EnvOverride() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }
  const char* name_;
  bool had_ = false;
  std::string old_;
};

TEST(AudioPlayer, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
  EnvOverride driver("SDL_AUDIODRIVER", "no-such-driver");
  FrontendTest::LogCapture log;
  Engine::AudioClipRegistry::Clear();
  Engine::AudioEvents::Clear();
  Frontend::AudioPlayer::ForgetSilentNotice();
  Frontend::AudioPlayer player;
  EXPECT_FALSE(player.Open());
  EXPECT_FALSE(player.open());
  Frontend::AudioPlayer again;
  EXPECT_FALSE(again.Open());
  EXPECT_EQ(log.Count(Engine::Debug::Level::Warning, "runs silent"), 1);
  // The commands are taken all the same, and the clip lengths are known to the engine.
  Engine::AudioEvents::Push(Command(AudioCommand::Kind::PlayOneShot, 1, "corefuse"));
  player.Pump();
  EXPECT_TRUE(Engine::AudioEvents::Pending().empty());
  EXPECT_EQ(player.stats().commands, 1);
  EXPECT_EQ(player.Playing(), 0);
  EXPECT_TRUE(Engine::AudioClipRegistry::Has("corefuse"));
  EXPECT_NEAR(Engine::AudioClipRegistry::Length("corefuse"), Frontend::SoundSynth::LengthSeconds("corefuse"), 1e-6f);
}

// SDL's dummy driver consumes sound without hardware, so the whole path runs.
class AudioOnDummyDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::AudioEvents::Clear();
    Engine::AudioMixer::Main().Reset();
    if (!player.Open()) GTEST_SKIP() << "SDL's dummy audio driver is not available";
  }
  void TearDown() override {
    player.Close();
    Engine::AudioMixer::Main().Reset();
  }
  EnvOverride driver{"SDL_AUDIODRIVER", "dummy"};
  Frontend::AudioPlayer player;
};

TEST_F(AudioOnDummyDevice, PlaysStopsAndRestartsBySource) {
  Engine::AudioEvents::Push(Command(AudioCommand::Kind::Play, 7, "newatom"));
  Engine::AudioEvents::Push(Command(AudioCommand::Kind::PlayOneShot, 7, "atomborn"));
  Engine::AudioEvents::Push(Command(AudioCommand::Kind::PlayOneShot, 8, "button"));
  player.Pump();
  EXPECT_EQ(player.stats().started, 3);
  EXPECT_EQ(player.Playing(), 3);
  // Play again restarts the clip: still one voice for it.
  Engine::AudioEvents::Push(Command(AudioCommand::Kind::Play, 7, "newatom"));
  player.Pump();
  EXPECT_EQ(player.Playing(), 3);
  // Stop silences the source's clip and one-shots, not the other source.
  Engine::AudioEvents::Push(Command(AudioCommand::Kind::Stop, 7, "newatom"));
  player.Pump();
  EXPECT_EQ(player.Playing(), 1);
  EXPECT_EQ(player.stats().playsByKey.at("newatom"), 2);
}

TEST_F(AudioOnDummyDevice, MixerLevelsApplyToTheirGroup) {
  // Any key on the music level that no effect knows plays as a music loop.
  AudioCommand music = Command(AudioCommand::Kind::Play, 1, "MainTheme", "MusicFX");
  music.loop = true;
  music.volume = 0.5f;
  Engine::AudioEvents::Push(music);
  Engine::AudioEvents::Push(Command(AudioCommand::Kind::PlayOneShot, 2, "upparams"));
  player.Pump();
  ASSERT_EQ(player.Playing(), 2);
  EXPECT_FLOAT_EQ(Engine::AudioClipRegistry::Length("MainTheme"), Frontend::SoundSynth::MusicLengthSeconds());
  auto volumes = [] {
    std::vector<int> v;
    for (int ch = 0; ch < 32; ++ch)
      if (Mix_Playing(ch)) v.push_back(Mix_Volume(ch, -1));
    return v;
  };
  EXPECT_EQ(volumes(), (std::vector<int>{64, 128}));
  Engine::AudioMixer::Main().SetFloat("SoundFX", Engine::AudioMixer::kSilenceDb);
  player.Pump();
  EXPECT_EQ(volumes(), (std::vector<int>{64, 0}));
  Engine::AudioMixer::Main().SetFloat("MusicFX", -6.0f);
  player.Pump();
  EXPECT_EQ(volumes()[0], static_cast<int>(std::lround(0.5 * std::pow(10.0, -6.0 / 20.0) * 128)));
  // A sound started while its group is silent starts silent.
  Engine::AudioEvents::Push(Command(AudioCommand::Kind::PlayOneShot, 3, "button"));
  player.Pump();
  EXPECT_EQ(volumes().back(), 0);
}

}  // namespace
