/*
 * Checks sound playback without any audio output. An AudioSource works out for itself how long a
 * clip plays, from the length in AudioClipRegistry and its pitch, and pushes commands to the
 * AudioEvents queue for a front end to drain. The tests step the scene in 1/8 s frames and look at
 * both sides, the source's own state and the queued commands. Registry, queue and mixer are
 * reached through static calls and shared between tests, so the fixture and the scene's teardown
 * have to reset them.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Media/AudioClipRegistry.h"
#include "Engine/Media/AudioEvents.h"
#include "Engine/Media/AudioMixer.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/Debug.h"
#include "UITestSupport.h"

using namespace Engine;

namespace {

using Kind = AudioCommand::Kind;

class MediaAudioTest : public UITest::UIFixture {
 protected:
  // Clips and commands left by an earlier test would change lengths and counts here, so both are
  // emptied first. "music" is registered at 2 s, 16 ticks; other names get the default length.
  void SetUp() override {
    UIFixture::SetUp();
    AudioClipRegistry::Clear();
    AudioClipRegistry::SetLength("music", 2.0f);
    AudioEvents::Clear();
  }
  // Clears the registry once more, after the base teardown, so that the length of "music" does not
  // reach tests outside this fixture.
  void TearDown() override {
    UIFixture::TearDown();
    AudioClipRegistry::Clear();
  }
  void Tick(int n = 1) { Steps(n, 0.125); }
  // Play on awake is turned off, so these sources start when a test calls Play or PlayOneShot and
  // not by themselves.
  AudioSource* Source(const std::string& clip) {
    auto* s = scene->CreateObject("Sound")->AddComponent<AudioSource>();
    s->clip = clip;
    s->playOnAwake = false;
    return s;
  }
  // Looks at the queue without draining it, so later checks in the same test still see the earlier
  // commands.
  static std::vector<Kind> Kinds() {
    std::vector<Kind> out;
    for (const AudioCommand& c : AudioEvents::Pending()) out.push_back(c.kind);
    return out;
  }
};

}  // namespace

TEST_F(MediaAudioTest, ASourcePlaysForItsClipLengthOverPitchOrUntilStoppedWhenLooping) {
  struct Case {
    const char* clip;
    float pitch;
    bool loop;
    int ticksPlaying;  // frames of 1/8 s during which it still plays
  };
  // Each count is the last tick on which the sound is still heard, one short of its end. "music"
  // at pitch 2 takes 2 / 2 = 1 s, 8 ticks, hence 7; at -0.5 the sign is ignored for the length and
  // 2 / 0.5 = 4 s gives 31.
  const Case cases[] = {
      {"button", 1.0f, false, 3},  // the default half second
      {"music", 1.0f, false, 15},
      {"music", 2.0f, false, 7},
      {"music", -0.5f, false, 31},  // backwards at half speed
      {"music", 1.0f, true, 200},
  };
  scene->Begin();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.clip << " pitch " << c.pitch << " loop " << c.loop);
    AudioSource* s = Source(c.clip);
    s->pitch = c.pitch;
    s->loop = c.loop;
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    Tick(c.ticksPlaying);
    EXPECT_TRUE(s->isPlaying());
    Tick();
    EXPECT_EQ(s->isPlaying(), c.loop);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
  }
}

TEST_F(MediaAudioTest, OneShotsPausesAndRestartsKeepThePlayingStateRight) {
  scene->Begin();
  AudioSource* s = Source("music");
  s->PlayOneShot("button", 0.5f);
  EXPECT_TRUE(s->isPlaying()) << "a one-shot counts as playing";
  // The unregistered "button" has the default half second, so its one-shot is over after exactly
  // these four ticks.
  Tick(4);
  EXPECT_FALSE(s->isPlaying());

  s->Play();
  Tick(8);  // 1 s of the 2 s clip
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(s->isPaused());
  // 5 s of pause, longer than the whole clip, during which the position stays at 1 s. The
  // remaining second then takes 8 more ticks, 7 and the final one below.
  Tick(40);
  EXPECT_FLOAT_EQ(s->time(), 1.0f);
  s->UnPause();
  Tick(7);
  EXPECT_TRUE(s->isPlaying()) << "the pause does not eat into the clip";
  Tick();
  EXPECT_FALSE(s->isPlaying());

  s->Play();
  Tick(12);
  s->Play();  // a restart plays the whole clip again
  // 24 ticks, or 3 s, have passed since the first Play, beyond the 2 s clip. The source still
  // plays because the second Play set it back to the start, leaving 0.5 s to go.
  Tick(12);
  EXPECT_TRUE(s->isPlaying());
  s->PlayOneShot("music");
  s->Stop();
  EXPECT_FALSE(s->isPlaying()) << "Stop silences the one-shots too";
}

TEST_F(MediaAudioTest, CommandsCarryWhatTheFrontEndNeedsAndFollowTheSourcesLife) {
  GameObject* o = scene->CreateObject("Music");
  auto* s = o->AddComponent<AudioSource>();
  s->clip = "music";
  s->loop = true;
  s->volume = 0.7f;
  s->outputMixerGroup = "MusicFX";
  scene->Begin();  // play on awake
  ASSERT_EQ(AudioEvents::Pending().size(), 1u);
  const AudioCommand first = AudioEvents::Pending().front();
  EXPECT_EQ(first.kind, Kind::Play);
  EXPECT_EQ(first.key, "music");
  EXPECT_EQ(first.volume, 0.7f);
  EXPECT_TRUE(first.loop);
  EXPECT_EQ(first.mixerGroup, "MusicFX");
  EXPECT_EQ(first.sourceId, s->id());

  Tick();
  EXPECT_EQ(AudioEvents::Pending().size(), 1u) << "nothing changed, nothing sent";
  s->volume = 0.2f;
  s->mute = true;
  // Volume and mute were both changed before this tick, and they go out together in a single
  // Update.
  Tick();
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Update}));
  EXPECT_EQ(AudioEvents::Pending().back().volume, 0.2f);
  EXPECT_TRUE(AudioEvents::Pending().back().mute);

  s->PlayOneShot("button", 0.5f);
  // 0.2 * 0.5. The exact comparison holds because halving a float changes just its exponent, and
  // 0.1f and 0.2f have the same digits.
  EXPECT_EQ(AudioEvents::Pending().back().volume, 0.1f) << "the one-shot's volume includes the scale";
  // Hiding the object queues a Stop, which is the fourth command in the list below; showing it
  // again queues the second Play.
  o->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  o->SetActive(true);  // plays on enable again
  s->Stop();
  s->Stop();  // already silent: no second command
  std::vector<AudioCommand> drained = AudioEvents::Drain();
  std::vector<Kind> kinds;
  for (const AudioCommand& c : drained) kinds.push_back(c.kind);
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Play, Kind::Update, Kind::PlayOneShot, Kind::Stop, Kind::Play,
                                      Kind::Stop}));
  EXPECT_TRUE(AudioEvents::Pending().empty());

  Source("")->Play();
  Source("x")->PlayOneShot("");
  EXPECT_TRUE(AudioEvents::Pending().empty()) << "nothing to play, nothing sent";

  std::vector<std::string> warnings;
  Debug::SetSink([&](Debug::Level level, std::string_view text) {
    if (level == Debug::Level::Warning) warnings.emplace_back(text);
  });
  AudioSource* off = Source("button");
  off->SetEnabled(false);
  off->Play();
  off->PlayOneShot("button");
  // The sink holds a reference to the local list of warnings, so it has to be replaced before the
  // test ends.
  Debug::SetSink({});
  EXPECT_FALSE(off->isPlaying());
  EXPECT_TRUE(AudioEvents::Pending().empty()) << "a disabled source stays silent";
  // One warning for Play and one for PlayOneShot.
  EXPECT_EQ(warnings, (std::vector<std::string>(2, "Can not play a disabled audio source")));
}

TEST_F(MediaAudioTest, TheQueueKeepsOnlyTheNewestCommands) {
  for (int i = 0; i < 300; ++i) {
    AudioCommand c;
    c.key = std::to_string(i);
    AudioEvents::Push(c);
  }
  EXPECT_EQ(AudioEvents::Pending().size(), AudioEvents::kCapacity);
  // With a capacity of 256, 300 pushes drop the oldest 44, keys "0" to "43", so "44" is now at the
  // front. Drain hands the rest out oldest first.
  EXPECT_EQ(AudioEvents::droppedCount(), 300u - AudioEvents::kCapacity);
  EXPECT_EQ(AudioEvents::Pending().front().key, "44");
  EXPECT_EQ(AudioEvents::Drain().back().key, "299");
  EXPECT_TRUE(AudioEvents::Pending().empty());

  AudioEvents::Push(AudioCommand{});
  scene.reset();  // a teardown empties it
  EXPECT_TRUE(AudioEvents::Pending().empty());
}

TEST_F(MediaAudioTest, MixerExposesTheTwoLevelsInDecibelsAndATeardownRestoresThem) {
  AudioMixer& mixer = AudioMixer::Main();
  // A value no level has, so a GetFloat that returned true without writing would be caught.
  float v = 123.0f;
  for (const char* name : {"SoundFX", "MusicFX"}) {
    EXPECT_TRUE(mixer.GetFloat(name, v));
    EXPECT_EQ(v, 0.0f) << name;
  }
  EXPECT_TRUE(mixer.SetFloat("SoundFX", -80.0f));
  EXPECT_TRUE(mixer.GetFloat("SoundFX", v));
  EXPECT_EQ(v, -80.0f);
  // Exactly 0 and not the 0.0001 that the decibel formula gives for -80: the bottom of the scale
  // is silence.
  EXPECT_EQ(mixer.GroupGain("SoundFX"), 0.0f);
  EXPECT_EQ(mixer.GroupGain("MusicFX"), 1.0f);
  v = 5.0f;
  EXPECT_FALSE(mixer.SetFloat("Master", -10.0f)) << "not exposed";
  EXPECT_FALSE(mixer.GetFloat("Master", v));
  EXPECT_EQ(v, 5.0f) << "a failed read leaves the output alone";
  // NaN is refused even for an exposed name.
  EXPECT_FALSE(mixer.SetFloat("MusicFX", std::nanf("")));

  scene.reset();
  EXPECT_TRUE(mixer.GetFloat("SoundFX", v));
  EXPECT_EQ(v, 0.0f) << "a new scene starts with the levels on";
}

// The gain is 10^(dB / 20), so -20 dB gives 0.1 and +20 dB gives 10, with no cap at 1. From -80 dB
// down, and for NaN, it is 0. The tolerance of 1e-5 is fine enough to tell that 0 from the
// formula's 0.0001.
TEST(MediaAudioGainTest, DecibelsMapToLinearGain) {
  const float inf = std::numeric_limits<float>::infinity();
  const std::pair<float, float> cases[] = {
      {0.0f, 1.0f},  {-80.0f, 0.0f}, {-100.0f, 0.0f}, {-inf, 0.0f},        {std::nanf(""), 0.0f},
      {-20.0f, 0.1f}, {-40.0f, 0.01f}, {20.0f, 10.0f}, {-6.0206f, 0.5f},
  };
  for (auto [dB, gain] : cases) {
    EXPECT_NEAR(AudioMixer::DbToLinear(dB), gain, 1e-5f) << dB << " dB";
  }
  EXPECT_EQ(AudioMixer::LinearToDb(1.0f), 0.0f);
  EXPECT_EQ(AudioMixer::LinearToDb(0.0f), -80.0f);
  // The formula would give -180 dB here and minus infinity for a gain of 0; both are held at -80,
  // the level that maps back to silence.
  EXPECT_EQ(AudioMixer::LinearToDb(1e-9f), -80.0f);
  EXPECT_NEAR(AudioMixer::LinearToDb(0.5f), -6.0206f, 1e-3f);
}
