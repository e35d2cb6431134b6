#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Cloud/DocumentStore.h"

// The team keys of the two event documents, and records read from their fields.
namespace TeamEvent {

// A counter as a 32-bit integer: a whole number in range, or nothing.
std::optional<int32_t> Counter(const Engine::Cloud::Fields& v);
// A field as text: a string as it is, anything else as its JSON.
std::string Text(const Engine::Cloud::Fields& v);

}  // namespace TeamEvent

struct Countries {
  int32_t Russia = 0;
  int32_t Chine = 0;
  int32_t Germany = 0;
  int32_t Korea = 0;
  int32_t USA = 0;
  std::string Status;
  explicit Countries(const Engine::Cloud::Fields& map);
};

struct ScientistEvent {
  int32_t Physicists = 0;
  int32_t Chemists = 0;
  int32_t Biologists = 0;
  int32_t Astronomers = 0;
  std::string Status;
  explicit ScientistEvent(const Engine::Cloud::Fields& map);
};

struct TestDict {
  std::string Name;
  int32_t Value = 0;
  TestDict(std::string name, int32_t value) : Name(std::move(name)), Value(value) {}
};
