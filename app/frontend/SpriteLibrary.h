#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {
class GameObject;
}

namespace Frontend {

class Painter;

// What a sprite drawing gets besides the painter.
struct SpriteArgs {
  std::string_view name;
  int number = -1;      // the digits ending the name ("atom_cycle_07" -> 7), -1 when none
  Engine::Color color;  // the image's colour with every alpha applied: the tint
  float time = 0.0f;    // seconds, for gentle animation
  // The object the image sits on, when drawn in a scene: an atom disc reads its level from the
  // symbol written on it (the disc's name tells only the cycle).
  const Engine::GameObject* object = nullptr;
};

using SpriteFn = std::function<void(Painter&, const SpriteArgs&)>;

// Sprites are drawn, not loaded: a table from name patterns to drawing functions. A pattern is
// matched against the whole name, case-insensitively, '*' standing for any run of characters.
// The most recently added matching pattern wins, so a caller can override any built-in look:
//   library.Add("reactor_rod_*", [](Painter& p, const SpriteArgs& a) { ... });
// Built in: the main field's atoms ("atom_cycle_NN" discs in the colour of the atom's level,
// rimmed with DataBase::cycleColors[NN]; "atom_element_NNN" tiles), their shine, lattice,
// contour, same-level marker and glow, slots, buttons, panels, bars, rings, discs, darkening
// layers, the icons of every screen, the reactor by level and its rods, and the collider's
// traps and shot controls. A name no pattern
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

  // The colour of an atom level (0 .. DataBase::maxAtomLvl - 1): the same every run, and clearly
  // different from the levels next to it. Light colours for a dark symbol, deep ones for a
  // light symbol, so the symbol reads on it either way.
  static Engine::Color LevelColor(int level, bool lightSymbol);
  // The level an atom disc shows, read from the element symbol on its object or on a direct
  // child; -1 when there is none.
  static int LevelOnDisc(const Engine::GameObject& object, int cycle, Engine::Color* symbolColor = nullptr);

 private:
  // The icons of the screens and the looks of the reactor and the collider (SpriteIcons.cpp).
  void AddIcons();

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
