#pragma once
#include <string>
#include <vector>

#include "Engine/Serialization/NrbfValue.h"

namespace Engine {

// One object of a class as the MS-NRBF record format carries it: the class and library names
// and the members in stream order.
struct NrbfObject {
  struct Member {
    std::string name;
    NrbfValue value;
  };

  std::string className;
  // The library (code module) the class belongs to; empty for a system class.
  std::string libraryName;
  std::vector<Member> members;

  // The first member of that name, or nullptr.
  const NrbfValue* Find(const std::string& name) const {
    for (const Member& m : members)
      if (m.name == name) return &m.value;
    return nullptr;
  }
};

}  // namespace Engine
