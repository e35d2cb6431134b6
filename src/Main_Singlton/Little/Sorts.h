#pragma once
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"

class Corefuser;
class LnObj;

// Sorts the main field's atoms from the highest level to the lowest, empty slots last: by the
// button, and after every merge while auto-merge runs.
class Sorts : public Engine::Component {
 public:
  Corefuser* corefuser = nullptr;
  LnObj* linkObject = nullptr;
  // One level per atom of the field, made on first use.
  std::vector<std::int32_t> atomsNum;

  // The button: nothing while auto-merge runs.
  void SortAtoms();
  // Only while auto-merge runs; rewrites only the atoms whose level changes.
  void AutoSortAtoms();

 private:
  // Fills atomsNum with the field's levels, highest first; false without a field.
  bool SortedLevels();
};
