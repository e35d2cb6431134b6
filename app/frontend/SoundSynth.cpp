/*
 * Turns a sound key and a pitch into mono float samples by additive synthesis. Render sends music
 * keys to a looping pad; other keys get a recipe from a fixed table, or one derived from the key's
 * hash. RenderNote mixes each note of the recipe into a shared buffer, Normalise then sets the
 * peak, and a short fade closes the clip. The hash also seeds the noise, so a key, pitch and
 * sample rate give the same samples again.
 */
#include "frontend/SoundSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

namespace Frontend {

// Mixes the bytes in order, so both content and order count. The cast to unsigned char gives the
// same hash whether plain char is signed or not. Changing a constant here changes the derived
// blips, the pad chords and the noise.
std::uint64_t StableHash(std::string_view s) {
  std::uint64_t h = 1469598103934665603ULL;
  for (char c : s) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

namespace {

constexpr double kTau = 6.28318530717958647692;

enum class Wave { Sine, Soft, Triangle };

struct Partial {
  double ratio = 1.0;
  double gain = 1.0;
};

// One voice of a recipe: a tone gliding from f0 to f1 with an attack and an exponential decay,
// and optionally a share of low-passed noise.
struct Note {
  // Times are in seconds at pitch 1; RenderNote divides them by the pitch and multiplies the
  // frequencies by it.
  double start = 0.0;
  double length = 0.1;
  double f0 = 440.0;
  // The glide raises f1 / f0 to a power, so both frequencies must be above zero.
  double f1 = 440.0;
  double gain = 1.0;
  double attack = 0.004;
  // After this many seconds past the attack the level is down to about 37 %.
  double decay = 0.08;  // time constant of the exponential fall
  Wave wave = Wave::Sine;
  std::vector<Partial> partials;  // empty: the fundamental alone
  double noise = 0.0;        // share of noise in the voice
  double noiseCutoff = 0.2;  // one-pole coefficient, 0..1 (higher is brighter)
  double vibratoHz = 0.0;
  double vibratoDepth = 0.0;  // ratio
};

struct Recipe {
  double length = 0.3;
  double master = 1.0;  // below 1 keeps a quiet sound quiet after normalising
  std::vector<Note> notes;
};

// Small builders for the recipe table.
Note Pop(double start, double f0, double f1, double length, double gain = 1.0) {
  Note n;
  n.start = start;
  n.f0 = f0;
  n.f1 = f1;
  n.length = length;
  n.gain = gain;
  n.attack = 0.002;
  // By the note's end the level has fallen to about 6 %, and RenderNote's release fade takes away
  // the rest.
  n.decay = length * 0.35;
  n.partials = {{1.0, 1.0}, {2.0, 0.18}};
  return n;
}

Note Chime(double start, double f, double length, double gain = 1.0) {
  Note n;
  n.start = start;
  n.f0 = n.f1 = f;
  n.length = length;
  n.gain = gain;
  n.attack = 0.003;
  n.decay = length * 0.3;
  // A bell's inharmonic partials, softly.
  n.partials = {{1.0, 1.0}, {2.0, 0.35}, {2.76, 0.22}, {5.4, 0.08}};
  return n;
}

Note Tick(double start, double f, double length, double gain = 1.0) {
  Note n;
  n.start = start;
  n.f0 = f;
  n.f1 = f * 0.92;
  n.length = length;
  n.gain = gain;
  n.attack = 0.001;
  n.decay = length * 0.25;
  n.wave = Wave::Triangle;
  n.noise = 0.15;
  n.noiseCutoff = 0.5;
  return n;
}

Note Sweep(double start, double f0, double f1, double length, double noise, double gain = 1.0) {
  Note n;
  n.start = start;
  n.f0 = f0;
  n.f1 = f1;
  n.length = length;
  n.gain = gain;
  // The slow rise over a quarter of the length makes the note swell where the other builders
  // strike at once.
  n.attack = length * 0.25;
  n.decay = length * 0.6;
  n.partials = {{1.0, 1.0}, {1.5, 0.25}};
  n.noise = noise;
  n.noiseCutoff = 0.12;
  return n;
}

Note Buzz(double start, double f0, double f1, double length, double gain = 1.0) {
  Note n;
  n.start = start;
  n.f0 = f0;
  n.f1 = f1;
  n.length = length;
  n.gain = gain;
  n.attack = 0.004;
  n.decay = length * 0.5;
  n.wave = Wave::Soft;
  // The two nearly equal partials beat against each other, which gives the roughness: at 200 Hz
  // the second lies at 202 Hz and they beat twice a second.
  n.partials = {{1.0, 1.0}, {1.01, 0.6}};
  return n;
}

Note Thump(double start, double f0, double length, double noise, double gain = 1.0) {
  Note n;
  n.start = start;
  n.f0 = f0;
  n.f1 = f0 * 0.45;
  n.length = length;
  n.gain = gain;
  n.attack = 0.001;
  n.decay = length * 0.3;
  n.noise = noise;
  n.noiseCutoff = 0.08;
  return n;
}

// Equal-tempered note frequency: semitones from A4.
double Semi(double s) { return 440.0 * std::pow(2.0, s / 12.0); }

// The table is built on the first call and shared from then on. std::less<> lets callers look up a
// string_view without building a std::string; keys match by exact case.
const std::map<std::string, Recipe, std::less<>>& Recipes() {
  static const std::map<std::string, Recipe, std::less<>> table = [] {
    std::map<std::string, Recipe, std::less<>> t;
    auto add = [&t](const char* key, double length, std::vector<Note> notes, double master = 1.0) {
      Recipe r;
      r.length = length;
      r.master = master;
      r.notes = std::move(notes);
      // emplace keeps the first recipe if a key is added twice.
      t.emplace(key, std::move(r));
    };
    // The main field.
    add("atomborn", 0.14, {Pop(0.0, 620.0, 210.0, 0.13)}, 0.8);
    add("tapButton", 0.07, {Tick(0.0, 1250.0, 0.06)}, 0.6);
    add("chosencell", 0.12, {Pop(0.0, 900.0, 1150.0, 0.11, 0.9)}, 0.65);
    add("corefuse", 0.55,
        {Pop(0.0, 300.0, 520.0, 0.08, 0.6), Chime(0.03, Semi(7), 0.5), Chime(0.03, Semi(14), 0.45, 0.4)}, 0.9);
    add("newatom", 0.75,
        {Chime(0.0, Semi(3), 0.3, 0.8), Chime(0.1, Semi(7), 0.3, 0.8), Chime(0.2, Semi(10), 0.35, 0.8),
         Chime(0.3, Semi(15), 0.45, 1.0)});
    add("EnergyGen", 0.35, {Thump(0.0, 140.0, 0.33, 0.1), Sweep(0.02, 220.0, 330.0, 0.3, 0.0, 0.25)}, 0.55);
    // Buttons and panels.
    add("button", 0.06, {Tick(0.0, 820.0, 0.055)}, 0.6);
    add("Button_2", 0.08, {Tick(0.0, 610.0, 0.07), Tick(0.0, 1220.0, 0.05, 0.3)}, 0.6);
    add("menuopen", 0.22, {Sweep(0.0, 320.0, 720.0, 0.2, 0.35)}, 0.6);
    add("LocationMenu", 0.2, {Pop(0.0, Semi(-2), Semi(-2), 0.09, 0.8), Pop(0.08, Semi(5), Semi(5), 0.11)}, 0.65);
    add("upparams", 0.34, {Chime(0.0, Semi(0), 0.16, 0.8), Chime(0.09, Semi(7), 0.25)}, 0.8);
    add("noresourse", 0.24, {Buzz(0.0, 233.0, 165.0, 0.22)}, 0.55);
    add("moduleFinish", 0.6,
        {Chime(0.0, Semi(-5), 0.25, 0.7), Chime(0.12, Semi(0), 0.25, 0.7), Chime(0.24, Semi(4), 0.35, 0.9)}, 0.85);
    add("TrapsFull", 0.5, {Chime(0.0, Semi(12), 0.2), Chime(0.15, Semi(12), 0.3, 0.7)}, 0.75);
    add("AdsBonusAppears", 0.4,
        {Sweep(0.0, Semi(-12), Semi(0), 0.15, 0.0, 0.5), Chime(0.12, Semi(9), 0.28)}, 0.7);
    add("AiOPen", 0.36, {Sweep(0.0, 180.0, 540.0, 0.32, 0.05)}, 0.6);
    add("NeironReady", 0.42, {Chime(0.0, Semi(2), 0.2, 0.7), Chime(0.1, Semi(9), 0.3)}, 0.75);
    add("CellsMixing", 0.5, {Sweep(0.0, 400.0, 300.0, 0.48, 0.6, 0.9)}, 0.55);
    // The collider and the mini game.
    add("AMcollision", 0.18, {Thump(0.0, 300.0, 0.16, 0.4)}, 0.7);
    add("AMdestroy", 0.16, {Pop(0.0, 1400.0, 500.0, 0.15), Tick(0.0, 2400.0, 0.04, 0.4)}, 0.65);
    add("ColliderInjection", 0.45, {Sweep(0.0, 120.0, 900.0, 0.42, 0.3)}, 0.6);
    // The data centre.
    add("CompFCoinUp", 0.2, {Pop(0.0, Semi(15), Semi(15), 0.08, 0.7), Pop(0.07, Semi(20), Semi(20), 0.12)}, 0.6);
    add("CompLineBoostUp", 0.3, {Sweep(0.0, 500.0, 1100.0, 0.28, 0.1)}, 0.6);
    add("CompTechnoCardInfo", 0.24, {Chime(0.0, Semi(4), 0.22, 0.8)}, 0.6);
    add("CompTransistors", 0.34, {Tick(0.0, 1500.0, 0.05), Tick(0.08, 1700.0, 0.05), Tick(0.16, 1900.0, 0.12)},
        0.6);
    add("CompUpButton", 0.16, {Pop(0.0, 700.0, 980.0, 0.15)}, 0.6);
    // The online event.
    add("Online_Crit", 0.3, {Thump(0.0, 260.0, 0.2, 0.5), Chime(0.04, Semi(19), 0.25, 0.7)}, 0.75);
    add("Online_Damage", 0.26, {Buzz(0.0, 180.0, 90.0, 0.24, 0.9)}, 0.6);
    add("Online_ElementUP", 0.55,
        {Chime(0.0, Semi(5), 0.2, 0.7), Chime(0.1, Semi(10), 0.2, 0.7), Chime(0.2, Semi(17), 0.33)}, 0.8);
    add("Online_GetMEVS", 0.3, {Pop(0.0, 500.0, 1300.0, 0.12, 0.8), Chime(0.08, Semi(12), 0.2, 0.6)}, 0.7);
    add("Online_Impulse", 0.22, {Sweep(0.0, 900.0, 200.0, 0.2, 0.25)}, 0.6);
    add("Online_Miss", 0.2, {Sweep(0.0, 600.0, 350.0, 0.18, 0.5, 0.7)}, 0.45);
    add("Online_Prestige", 0.85,
        {Chime(0.0, Semi(0), 0.4, 0.6), Chime(0.15, Semi(4), 0.4, 0.6), Chime(0.3, Semi(7), 0.4, 0.6),
         Chime(0.45, Semi(12), 0.4)},
        0.85);
    return t;
  }();
  return table;
}

// A blip from the key's name for keys without a recipe.
Recipe Derived(std::string_view key) {
  // Separate parts of the hash choose pitch, shape and length, so keys that share one of them can
  // still differ in the others. The base runs from Semi(-2), 392 Hz, to Semi(19), about 1319 Hz,
  // and the length from 0.12 to 0.32 seconds.
  const std::uint64_t h = StableHash(key);
  static constexpr int kPentatonic[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
  const double base = Semi(kPentatonic[h % 10] - 2.0);
  const int shape = static_cast<int>((h >> 8) % 4);
  const double length = 0.12 + static_cast<double>((h >> 16) % 9) * 0.025;
  Recipe r;
  // The clip outlasts its notes by 0.02 seconds, so the closing fade in Render falls on silence at
  // pitch 1.
  r.length = length + 0.02;
  r.master = 0.6;
  switch (shape) {
    case 0:
      r.notes = {Pop(0.0, base, base * 1.5, length)};
      break;
    case 1:
      r.notes = {Chime(0.0, base, length)};
      break;
    case 2:
      // The second pop, a fourth higher, starts at 45 % while the first lasts until 50 %, so the
      // two overlap slightly and end with the length.
      r.notes = {Pop(0.0, base, base, length * 0.5), Pop(length * 0.45, base * 1.335, base * 1.335, length * 0.55)};
      break;
    default:
      r.notes = {Sweep(0.0, base * 1.5, base, length, 0.2)};
      break;
  }
  return r;
}

// Only the characters of s are lowered, so part must be given in lower case.
bool ContainsNoCase(std::string_view s, std::string_view part) {
  if (part.size() > s.size()) return false;
  for (std::size_t i = 0; i + part.size() <= s.size(); ++i) {
    bool ok = true;
    for (std::size_t k = 0; k < part.size() && ok; ++k)
      ok = std::tolower(static_cast<unsigned char>(s[i + k])) == part[k];
    if (ok) return true;
  }
  return false;
}

constexpr double kMusicLength = 8.0;

// A slow pad of a few chord tones, each a whole number of cycles and of tremolo periods long,
// so the clip loops without a click.
std::vector<float> RenderPad(std::string_view key, int rate, double pitch) {
  const std::uint64_t h = StableHash(key);
  // A higher pitch shortens the loop as faster playback would: 8 seconds become 4 at pitch 2.
  const double length = kMusicLength / pitch;
  const std::size_t n = static_cast<std::size_t>(std::llround(length * rate));
  std::vector<float> out(n, 0.0f);
  static constexpr double kChords[2][4] = {{-21.0, -14.0, -9.0, -5.0}, {-19.0, -12.0, -7.0, -2.0}};
  const double* chord = kChords[h % 2];
  for (int v = 0; v < 4; ++v) {
    double f = Semi(chord[v]) * pitch;
    // For example, 130.81 Hz makes about 1046.5 cycles in 8 seconds and would jump by half a cycle
    // at the seam; rounded to 1047 cycles it becomes 130.875 Hz.
    f = std::round(f * length) / length;  // whole cycles in the loop
    // Voice v swells v + 1 times per loop, and the phase offset of v * 1.3 below keeps the voices
    // from swelling together. The amplitude stays between 0.2 and 1.
    const double tremolo = (1.0 + v) / length;
    for (std::size_t i = 0; i < n; ++i) {
      const double t = static_cast<double>(i) / rate;
      const double amp = 0.6 + 0.4 * std::sin(kTau * tremolo * t + v * 1.3);
      out[i] += static_cast<float>(amp * (std::sin(kTau * f * t) + 0.2 * std::sin(kTau * 2.0 * f * t)));
    }
  }
  return out;
}

double WaveAt(Wave w, double phase) {
  switch (w) {
    case Wave::Soft:
      // tanh flattens the sine's crests and adds overtones; dividing by tanh(2.5) brings the peaks
      // back to 1 and -1.
      return std::tanh(2.5 * std::sin(phase)) / std::tanh(2.5);
    case Wave::Triangle: {
      const double x = phase / kTau;
      const double frac = x - std::floor(x);
      // The triangle starts at 1, reaches -1 half a cycle later and returns. Its high start makes
      // no click because the envelope is 0 at the first sample.
      return 4.0 * std::fabs(frac - 0.5) - 1.0;
    }
    case Wave::Sine:
    default:
      return std::sin(phase);
  }
}

// Adds the note to what out already holds, so overlapping notes mix; the caller must pass a zeroed
// buffer of the clip's size. pitch must be above zero, which SafePitch ensures.
void RenderNote(const Note& note, std::uint64_t seed, int rate, double pitch, std::vector<float>& out) {
  const double start = note.start / pitch;
  const double length = note.length / pitch;
  // The lower limits keep the divisions in the envelope away from zero and stop short notes at
  // high pitch from starting with a click.
  const double attack = std::max(0.001, note.attack / pitch);
  const double decay = std::max(0.005, note.decay / pitch);
  // The fade-out takes 12 ms, or 30 % of a note shorter than 40 ms.
  const double release = std::min(0.012, length * 0.3);
  const std::size_t first = static_cast<std::size_t>(start * rate);
  const std::size_t count = static_cast<std::size_t>(length * rate);
  static const std::vector<Partial> kFundamental(1, Partial{});
  const std::vector<Partial>& partials = note.partials.empty() ? kFundamental : note.partials;
  std::vector<double> phases(partials.size(), 0.0);
  // xorshift never leaves a state of zero, so one bit is forced on.
  std::uint64_t state = seed | 1ULL;
  double lowpassed = 0.0;
  // The second condition cuts off a note that would run past the end of the clip.
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double u = t / length;
    // The glide is even in musical intervals, not in hertz: from 900 to 200 Hz it passes about 424
    // Hz halfway.
    double f = note.f0 * std::pow(note.f1 / note.f0, u) * pitch;
    if (note.vibratoHz > 0.0) f *= 1.0 + note.vibratoDepth * std::sin(kTau * note.vibratoHz * t);
    // During the attack the exponent is 0 and the level climbs in a straight line; the decay
    // counts only from the attack's end, so the two parts meet at 1.
    double env = std::min(1.0, t / attack) * std::exp(-(t - std::min(t, attack)) / decay);
    const double toEnd = length - t;
    // The half cosine falls smoothly from 1 at the start of the release to 0 at the note's end.
    if (toEnd < release) env *= 0.5 - 0.5 * std::cos(3.14159265358979 * toEnd / release);
    double s = 0.0;
    for (std::size_t p = 0; p < partials.size(); ++p) {
      // The phase is summed sample by sample because f changes along the glide; computing it as f
      // times t would bend the pitch wrongly.
      phases[p] += kTau * f * partials[p].ratio / rate;
      s += partials[p].gain * WaveAt(note.wave, phases[p]);
    }
    if (note.noise > 0.0) {
      // xorshift: the same noise for the same key on every run.
      state ^= state << 13;
      state ^= state >> 7;
      state ^= state << 17;
      // The top 53 bits, as many as a double holds exactly, give 0 to 1, which is then stretched
      // to -1 to 1.
      const double white = static_cast<double>(state >> 11) / 9007199254740992.0 * 2.0 - 1.0;
      // Each step moves a fraction noiseCutoff of the way to the new random value, so a small
      // fraction smooths out the high frequencies. The filter also lowers the level, which the
      // factor 3 below raises again.
      lowpassed += note.noiseCutoff * (white - lowpassed);
      s = s * (1.0 - note.noise) + lowpassed * note.noise * 3.0;
    }
    out[first + i] += static_cast<float>(s * env * note.gain);
  }
}

// Scales the loudest sample to kPeak * master, whatever the notes summed to: a master of 0.6 gives
// a peak of 0.432.
void Normalise(std::vector<float>& s, double master) {
  float peak = 0.0f;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  // A silent or empty clip has no peak to divide by and stays as it is.
  if (peak <= 0.0f) return;
  const float k = static_cast<float>(SoundSynth::kPeak * master) / peak;
  for (float& v : s) v *= k;
}

}  // namespace

SoundSynth::SoundSynth(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : 44100) {}

bool SoundSynth::IsMusicKey(std::string_view key) {
  return ContainsNoCase(key, "music") || ContainsNoCase(key, "ambient") || ContainsNoCase(key, "background");
}

bool SoundSynth::HasRecipe(std::string_view key) { return Recipes().count(key) != 0; }

const std::vector<std::string>& SoundSynth::KnownKeys() {
  // The keys come out in the map's sorted order. Music keys and keys with derived sounds are not
  // listed.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (const auto& [name, r] : Recipes()) k.push_back(name);
    return k;
  }();
  return keys;
}

float SoundSynth::LengthSeconds(std::string_view key) {
  // This order matches Render. A key without a music name that is played through RenderMusic lasts
  // MusicLengthSeconds instead.
  if (IsMusicKey(key)) return static_cast<float>(kMusicLength);
  auto it = Recipes().find(key);
  return static_cast<float>(it != Recipes().end() ? it->second.length : Derived(key).length);
}

namespace {
// Makes any pitch usable as a divisor: the sign is dropped, values up to 0.01, NaN and infinity
// become 1, and the rest is held within 0.25 to 4. So -2 gives 2, 0 gives 1 and 10 gives 4.
double SafePitch(float pitch) {
  double p = std::fabs(static_cast<double>(pitch));
  // Written as a negated comparison because NaN fails every comparison and so lands here too.
  if (!(p > 0.01) || !std::isfinite(p)) p = 1.0;
  return std::clamp(p, 0.25, 4.0);
}
}  // namespace

float SoundSynth::MusicLengthSeconds() { return static_cast<float>(kMusicLength); }

std::vector<float> SoundSynth::RenderMusic(std::string_view key, float pitch) const {
  std::vector<float> music = RenderPad(key, sampleRate_, SafePitch(pitch));
  // Music peaks at half of kPeak, 0.36.
  Normalise(music, 0.5);
  return music;
}

std::vector<float> SoundSynth::Render(std::string_view key, float pitch) const {
  const double p = SafePitch(pitch);
  if (IsMusicKey(key)) return RenderMusic(key, pitch);
  auto it = Recipes().find(key);
  const Recipe recipe = it != Recipes().end() ? it->second : Derived(key);
  const std::size_t n = static_cast<std::size_t>(std::ceil(recipe.length / p * sampleRate_));
  std::vector<float> out(n, 0.0f);
  const std::uint64_t seed = StableHash(key);
  // Adding the index varies the seed from note to note.
  for (std::size_t i = 0; i < recipe.notes.size(); ++i) RenderNote(recipe.notes[i], seed + i, sampleRate_, p, out);
  // Normalising after all notes are mixed keeps their relative gains.
  Normalise(out, recipe.master);
  // The last voice may end exactly at the clip's end; make sure the clip ends in silence.
  const std::size_t tail = std::min<std::size_t>(n, static_cast<std::size_t>(0.004 * sampleRate_));
  // Walks backwards from the last sample, which becomes 0, over 4 ms or 176 samples at 44100 Hz.
  // It only lowers samples, so the peak limit still holds.
  for (std::size_t i = 0; i < tail; ++i) out[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(tail);
  return out;
}

}  // namespace Frontend
