#pragma once
#include <memory>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
class TranslateData;

// The profit breakdown of one atom level: the base profit, every multiplier that has a row, and
// the final profit per second.
class ProfitBlockAtoms : public Engine::Component {
 public:
  Engine::Text* startText = nullptr;
  Engine::Text* superconductivityText = nullptr;
  Engine::Text* neitrinoText = nullptr;
  Engine::Text* reactorText = nullptr;
  Engine::Text* valueNowText = nullptr;
  Engine::Text* slotBounsText = nullptr;
  Engine::Text* collBounsText = nullptr;
  Engine::Text* superpositionText = nullptr;
  Engine::Text* technoPointUP_TrText = nullptr;

  Engine::Text* startValue = nullptr;
  Engine::Text* superconductivityValue = nullptr;
  Engine::Text* superpositionValue = nullptr;
  Engine::Text* neitrinoBonus = nullptr;
  Engine::Text* reactorBonus = nullptr;
  Engine::Text* valueNow = nullptr;
  Engine::Text* slotBonusNow = nullptr;
  Engine::Text* collBonusNow = nullptr;
  Engine::Text* technoPointUP_ValueText = nullptr;

  // Its own text table, built on the first breakdown and kept.
  std::unique_ptr<TranslateData> td;

  // Rows that exist only once their location is researched or visited.
  Engine::GameObject* reactor = nullptr;
  Engine::GameObject* knowledge = nullptr;
  Engine::GameObject* compLine = nullptr;
  Engine::GameObject* colliderPr = nullptr;

  // The techno-point upgrade whose name labels its row: the energy upgrade.
  static constexpr int energyTechnoUpgrade = 0;

  ProfitBlockAtoms();
  ~ProfitBlockAtoms() override;

  void AssignText(int num);
  void CheckLokations();

  // The factor of the final value: every energy multiplier that has a row here.
  static double RowsMultiplier();
};
