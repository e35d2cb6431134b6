#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Math.h"

namespace Frontend {

class Painter;

// What a sprite drawing gets besides the painter.
struct SpriteArgs {
  std::string_view name;
  int number = -1;      // the digits ending the name ("atom_cycle_07" -> 7), -1 when none
  Engine::Color color;  // the image's colour with every alpha applied: the tint
  float time = 0.0f;    // seconds, for gentle animation
};

using SpriteFn = std::function<void(Painter&, const SpriteArgs&)>;

// Sprites are drawn, not loaded: a table from name patterns to drawing functions. A pattern is
// matched against the whole name, case-insensitively, '*' standing for any run of characters.
// The most recently added matching pattern wins, so a caller can override any built-in look:
//   library.Add("reactor_rod_*", [](Painter& p, const SpriteArgs& a) { ... });
// Built in: the main field's atoms ("atom_cycle_NN" discs in DataBase::cycleColors,
// "atom_element_NNN" tiles), their shine, lattice, contour, same-level marker and glow, slots,
// buttons, panels, bars, rings, discs, darkening layers and a few icons. A name no pattern
// matches is a rounded rectangle of the image's colour (noted once in the log); an empty name
// is a plain rectangle.
class SpriteLibrary {
 public:
  SpriteLibrary();

  void Add(std::string pattern, SpriteFn fn);
  // The drawing for a name (never null).
  const SpriteFn& Find(std::string_view name);
  // The pattern that decides a name, "" for the fallback.
  std::string PatternFor(std::string_view name);

  static bool Matches(std::string_view pattern, std::string_view name);
  static int TrailingNumber(std::string_view name);

 private:
  int IndexFor(std::string_view name);

  struct Entry {
    std::string pattern;
    SpriteFn fn;
  };
  std::vector<Entry> entries_;
  SpriteFn plain_;
  SpriteFn unknown_;
  std::unordered_map<std::string, int> cache_;  // -1 plain, -2 unknown
};

}  // namespace Frontend
