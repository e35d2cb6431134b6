#pragma once
#include <string>

// Element symbols and translated names of atom levels, read from the hub's text table with
// every index checked first.
class AtomNames {
 public:
  AtomNames() = delete;

  // Element index of a level: level mod 118 (0 for a negative level).
  static int ElementIndex(int level);
  // The element symbol ("H" .. "Og"); empty when no text table or entry exists.
  static std::string Symbol(int level);
  // The element's name in the current language; empty when unavailable.
  static std::string TranslatedName(int level);
};
