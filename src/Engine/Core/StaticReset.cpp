#include "Engine/Core/StaticReset.h"

#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {

std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void StaticReset::Register(std::function<void()> reset) {
  if (reset) Resets().push_back(std::move(reset));
}

void StaticReset::ResetAll() {
  auto& resets = Resets();
  // By index: a reset may register another one, which then runs too.
  for (std::size_t i = 0; i < resets.size(); ++i) {
    auto fn = resets[i];
    fn();
  }
  detail::EventBase::ClearAll();
  Time::Reset();
  Application::ResetRunState();
  Random::ClearQueue();
}

}  // namespace Engine
