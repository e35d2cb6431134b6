/*
 * Builds the main field's tables. The constructor fills sprite names and symbol colours, while the
 * profit table stays empty until StartBlock runs, and BaseProfit answers zero until then. A level
 * splits into a circle (level / 118) and an element (level % 118 + 1); the circle picks the disc
 * colour and the element picks the tint.
 */
#include "Main_Singlton/DataBase.h"

#include <cstdio>
#include <span>

#include "Math-Text-UI/Calc.h"

namespace {

using Engine::Color;

constexpr double kFirstProfit = 1;
constexpr double kProfitFactor = 2.15;

// These repeat the initial values in the header. ResetStatics copies them back, so a price changed
// in one place only would differ after a reset.
constexpr std::array<double, 5> kLocEnergy = {5e7, 0, 1e15, 7.5e20, 0};
constexpr std::array<int, 5> kLocQuants = {100, 150, 200, 350, 100};

// Relative luminance of a colour, for choosing an ink that reads on it.
float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// Linear mix: t = 0 gives a, t = 1 gives b. The result is opaque whatever the alpha of the inputs.
Color Blend(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

// Block of the periodic table of element number z (1..118): 0 s, 1 p, 2 d, 3 f.
int Block(int z) {
  // Helium (2) counts as s here. The f ranges stop at 70 and 102, so 71 and 103 fall to d. What no
  // range or list names is p, for example 5 or 113.
  if (z <= 2) return 0;
  if ((z >= 57 && z <= 70) || (z >= 89 && z <= 102)) return 3;
  if ((z >= 21 && z <= 30) || (z >= 39 && z <= 48) || (z >= 71 && z <= 80) || (z >= 103 && z <= 112)) return 2;
  static constexpr int sBlock[] = {3, 4, 11, 12, 19, 20, 37, 38, 55, 56, 87, 88};
  for (int s : sBlock)
    if (z == s) return 0;
  return 1;
}

}  // namespace

// Indexed by level / cyrcleLength: 2360 / 118 gives 20 entries, and the last level, 2359, uses
// entry 19.
const std::array<Color, DataBase::cyrcleCount> DataBase::cycleColors = {
    Color::FromBytes(0x3A, 0x86, 0xFF), Color::FromBytes(0xFF, 0x6B, 0x6B), Color::FromBytes(0x2E, 0xC4, 0xB6),
    Color::FromBytes(0xFF, 0xBE, 0x0B), Color::FromBytes(0x83, 0x38, 0xEC), Color::FromBytes(0x06, 0xD6, 0xA0),
    Color::FromBytes(0xFB, 0x56, 0x07), Color::FromBytes(0x11, 0x8A, 0xB2), Color::FromBytes(0xEF, 0x47, 0x6F),
    Color::FromBytes(0x7C, 0xB5, 0x18), Color::FromBytes(0x5E, 0x60, 0xCE), Color::FromBytes(0xF4, 0xA2, 0x61),
    Color::FromBytes(0x00, 0xB4, 0xD8), Color::FromBytes(0xC7, 0x7D, 0xFF), Color::FromBytes(0xE6, 0x39, 0x46),
    Color::FromBytes(0x2A, 0x9D, 0x8F), Color::FromBytes(0xFF, 0xD1, 0x66), Color::FromBytes(0x9D, 0x4E, 0xDD),
    Color::FromBytes(0x43, 0xAA, 0x8B), Color::FromBytes(0xD4, 0xAF, 0x37)};

DataBase::DataBase()
    : atomsSprt(DefaultAtomSprites()), atomsColorSprt(DefaultCycleSprites()), colors_Atomas(DefaultSymbolColors()) {}

void DataBase::StartBlock() {
  // The first instance stays registered; a later one still builds its own table.
  if (instanse == nullptr) instanse = this;
  mainscene = true;
  // Sized first, because the span passed on the next line covers only elements that exist.
  // Assigning afresh also makes a repeated call start from zeros.
  atomsProfitArray.assign(maxAtomLvl, LargeNum(0.0f, 0));
  Calc::ArrayCalculate(std::span<LargeNum>(atomsProfitArray), kFirstProfit, kProfitFactor);
}

LargeNum DataBase::BaseProfit(int level) const {
  if (level < 0 || level >= static_cast<int>(atomsProfitArray.size())) return LargeNum(0.0f, 0);
  return atomsProfitArray[static_cast<size_t>(level)];
}

std::vector<std::string> DataBase::DefaultAtomSprites() {
  std::vector<std::string> names;
  names.reserve(cyrcleLength);
  char buf[32];
  for (int z = 1; z <= cyrcleLength; ++z) {
    // Names count from 1 but the vector from 0: index 0 holds "atom_element_001". The cycle names
    // below count from 0 like their index.
    std::snprintf(buf, sizeof buf, "atom_element_%03d", z);
    names.emplace_back(buf);
  }
  return names;
}

std::vector<std::string> DataBase::DefaultCycleSprites() {
  std::vector<std::string> names;
  names.reserve(cyrcleCount);
  char buf[32];
  for (int c = 0; c < cyrcleCount; ++c) {
    std::snprintf(buf, sizeof buf, "atom_cycle_%02d", c);
    names.emplace_back(buf);
  }
  return names;
}

std::vector<Color> DataBase::DefaultSymbolColors() {
  // Light ink on dark discs, dark ink on light ones; a quarter of the block's hue mixed in so
  // that s, p, d and f elements are told apart at a glance.
  static constexpr Color kLightInk{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr Color kDarkInk = Color::FromBytes(0x1B, 0x1B, 0x2F);
  static constexpr Color kBlockHue[4] = {Color::FromBytes(0xFF, 0xE0, 0x66), Color::FromBytes(0xA0, 0xE7, 0xE5),
                                         Color::FromBytes(0xFF, 0xAD, 0xAD), Color::FromBytes(0xCD, 0xB4, 0xDB)};
  std::vector<Color> colors;
  colors.reserve(maxAtomLvl);
  for (int level = 0; level < maxAtomLvl; ++level) {
    // Level 119 gives disc 119 / 118 = 1 and element 119 % 118 + 1 = 2, so the second circle's
    // disc with the s hue.
    Color disc = cycleColors[static_cast<size_t>(level / cyrcleLength)];
    // The first disc has a luminance of about 0.50 and gets light ink; the fourth, at about 0.75,
    // gets dark ink.
    Color ink = Luminance(disc) > 0.55f ? kDarkInk : kLightInk;
    colors.push_back(Blend(ink, kBlockHue[Block(level % cyrcleLength + 1)], 0.25f));
  }
  return colors;
}

void DataBase::ResetStatics() {
  instanse = nullptr;
  mainscene = false;
  LocAccess_Cost_En = kLocEnergy;
  LocAccess_Cost_Qu = kLocQuants;
}
