// The synthesised clips: one per key, deterministic, audible, never clipping.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scenes/BuildSounds.h"
#include "frontend/SoundSynth.h"

namespace {

using Frontend::SoundSynth;

// Root mean square, the measure of loudness here. The sum is kept in double so that tens of
// thousands of small squares do not lose precision, and an empty clip gives 0 instead of dividing
// by zero. Samples 0.3 and -0.4 give sqrt(0.25 / 2), about 0.354.
float Rms(const std::vector<float>& s) {
  double sum = 0.0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// Largest distance from zero on either side, 0 for an empty clip. A NaN sample is passed over,
// because comparing it with p is false and std::max then keeps p.
float Peak(const std::vector<float>& s) {
  float p = 0.0f;
  for (float v : s) p = std::max(p, std::fabs(v));
  return p;
}

// The keys the game plays; every one has its own recipe.
const std::vector<std::string> kGameKeys = {
    "AdsBonusAppears", "AiOPen", "AMcollision", "AMdestroy", "atomborn", "button", "Button_2", "CellsMixing",
    "chosencell", "ColliderInjection", "CompFCoinUp", "CompLineBoostUp", "CompTechnoCardInfo", "CompTransistors",
    "CompUpButton", "corefuse", "EnergyGen", "LocationMenu", "menuopen", "moduleFinish", "NeironReady", "newatom",
    "noresourse", "Online_Crit", "Online_Damage", "Online_ElementUP", "Online_GetMEVS", "Online_Impulse",
    "Online_Miss", "Online_Prestige", "tapButton", "TrapsFull", "upparams"};

TEST(SoundSynth, EveryGameKeyHasAnAudibleCleanClip) {
  const SoundSynth synth(44100);
  for (const std::string& key : kGameKeys) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(SoundSynth::HasRecipe(key));
    const std::vector<float> s = synth.Render(key);
    // Stops here on an empty clip, since front() and back() below need at least one sample.
    ASSERT_FALSE(s.empty());
    // One sample of slack covers rounding: a length of 0.25 s means 11025 samples, and 11024 to
    // 11026 pass.
    EXPECT_NEAR(static_cast<double>(s.size()), std::ceil(SoundSynth::LengthSeconds(key) * 44100.0), 1.0);
    // 44100 samples at this rate are exactly one second.
    EXPECT_LE(s.size(), 44100u) << "effects are short";
    EXPECT_GT(Rms(s), 0.02f) << "audible";
    EXPECT_LE(Peak(s), SoundSynth::kPeak + 1e-6f) << "below full scale: no clipping when converted";
    EXPECT_GT(Peak(s), 0.3f);
    // No click: starts from silence and fades out.
    EXPECT_LT(std::fabs(s.front()), 0.05f);
    EXPECT_LT(std::fabs(s.back()), 0.01f);
    // Needed besides the Peak checks, which do not notice NaN. ASSERT ends the test at the first
    // bad sample instead of reporting thousands.
    for (float v : s) ASSERT_TRUE(std::isfinite(v));
  }
}

// Uses two separate synths and exact equality, so neither state kept in an instance nor unseeded
// noise may reach the samples. The last key is not one of the game's.
TEST(SoundSynth, SameKeySameSamplesEveryTime) {
  const SoundSynth a(44100);
  const SoundSynth b(44100);
  for (const char* key : {"corefuse", "menuopen", "CellsMixing", "some_new_key"}) {
    EXPECT_EQ(a.Render(key), b.Render(key)) << key;
  }
}

TEST(SoundSynth, KeysSoundDifferent) {
  // Half the usual rate halves the work of comparing all 528 pairs of the 33 keys.
  const SoundSynth synth(22050);
  std::vector<std::vector<float>> clips;
  for (const std::string& key : kGameKeys) clips.push_back(synth.Render(key));
  for (std::size_t i = 0; i < clips.size(); ++i) {
    // Starting at i + 1 takes each pair once and never compares a clip with itself.
    for (std::size_t j = i + 1; j < clips.size(); ++j) {
      const auto& x = clips[i];
      const auto& y = clips[j];
      // Compared over the longer clip, the shorter padded with silence.
      const std::size_t n = std::max(x.size(), y.size());
      double diff = 0.0;
      double energy = 0.0;
      for (std::size_t k = 0; k < n; ++k) {
        const double a = k < x.size() ? x[k] : 0.0;
        const double b = k < y.size() ? y[k] : 0.0;
        diff += (a - b) * (a - b);
        energy += a * a + b * b;
      }
      // The ratio is 0 for equal clips, about 1 for unrelated ones and 2 for one clip inverted. A
      // change of volume alone hardly counts: constant levels 0.5 and 0.3 give 0.04 / 0.34, about
      // 0.12, and fail.
      EXPECT_GT(diff / energy, 0.2) << kGameKeys[i] << " vs " << kGameKeys[j];
    }
  }
}

TEST(SoundSynth, PitchIsPlaybackSpeed) {
  const SoundSynth synth(44100);
  const std::vector<float> normal = synth.Render("upparams", 1.0f);
  const std::vector<float> fast = synth.Render("upparams", 2.0f);
  // Double speed leaves half the samples; the slack of 2 absorbs the rounding of both lengths.
  EXPECT_NEAR(static_cast<double>(fast.size()), normal.size() / 2.0, 2.0);
  EXPECT_LE(Peak(fast), SoundSynth::kPeak + 1e-6f);
  // A pitch of 0 or NaN plays at normal speed rather than forever.
  EXPECT_EQ(synth.Render("upparams", 0.0f).size(), normal.size());
  // NaN needs its own case because every ordering comparison with it is false, so a plain test for
  // pitch <= 0 would let it through.
  EXPECT_EQ(synth.Render("upparams", std::nanf("")).size(), normal.size());
}

TEST(SoundSynth, UnknownKeysStillSoundAndDiffer) {
  const SoundSynth synth(44100);
  const std::vector<float> a = synth.Render("reactor_hum");
  const std::vector<float> b = synth.Render("collider_zap");
  EXPECT_FALSE(SoundSynth::HasRecipe("reactor_hum"));
  EXPECT_GT(Rms(a), 0.02f);
  EXPECT_GT(Rms(b), 0.02f);
  // Holds as soon as the lengths or a single sample differ, a much weaker demand than the energy
  // ratio used for the game's own keys.
  EXPECT_NE(a, b);
  EXPECT_NEAR(static_cast<double>(a.size()), std::ceil(SoundSynth::LengthSeconds("reactor_hum") * 44100.0), 1.0);
}

TEST(SoundSynth, MusicLoopsWithoutASeam) {
  const SoundSynth synth(44100);
  EXPECT_TRUE(SoundSynth::IsMusicKey("MainMusic"));
  EXPECT_FALSE(SoundSynth::IsMusicKey("corefuse"));
  const std::vector<float> m = synth.Render("music");
  // More than four seconds, and enough samples for the front and back reads below.
  ASSERT_GT(m.size(), 44100u * 4);
  EXPECT_LE(Peak(m), SoundSynth::kPeak + 1e-6f);
  EXPECT_GT(Rms(m), 0.05f);
  // The step from the last sample back to the first is no bigger than a step inside the clip.
  float maxStep = 0.0f;
  for (std::size_t i = 1; i < m.size(); ++i) maxStep = std::max(maxStep, std::fabs(m[i] - m[i - 1]));
  // The steepest step inside the clip sets the scale: if it is 0.04, a jump of up to 0.06 at the
  // loop point passes.
  EXPECT_LE(std::fabs(m.front() - m.back()), maxStep * 1.5f);
}

// The game's own sound list plays only clips with their own recipe, and its music is a loop.
TEST(SoundSynth, TheGamesSoundListIsFullySynthesised) {
  const std::vector<Sounds> list = SoundList();
  std::vector<std::string> keys;
  for (const Sounds& s : list) {
    EXPECT_TRUE(SoundSynth::HasRecipe(s.clip)) << s.clip;
    EXPECT_FALSE(SoundSynth::IsMusicKey(s.clip)) << s.clip;
    keys.push_back(s.name);
  }
  // Compares order as well as content, so a sound added to or moved in the game's list needs the
  // same change in kGameKeys. Names are compared here, while the recipe checks above look at the
  // clip.
  EXPECT_EQ(keys, kGameKeys);
  EXPECT_TRUE(SoundSynth::IsMusicKey(kBackgroundMusicClip));
  // Music is recognised by IsMusicKey and not by a recipe, so the two lookups must stay apart for
  // this clip.
  EXPECT_FALSE(SoundSynth::HasRecipe(kBackgroundMusicClip));
}

}  // namespace
