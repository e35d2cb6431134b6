#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// Holder of the HUD's value texts; fills them from the resource state at start.
class InfoTexts : public Engine::Component {
 public:
  Engine::Text* scoreNowTxt = nullptr;
  Engine::Text* antimaterNowTxt = nullptr;
  Engine::Text* tapsTxt = nullptr;
  Engine::Text* moneySpeed = nullptr;
  Engine::Text* antimaterSpeedTxt = nullptr;
  Engine::Text* antimateForMergeTxt = nullptr;
  Engine::Text* autoMergingTxt = nullptr;
  Engine::Text* rodBonusTxt = nullptr;
  Engine::Text* neitrinoMain_Txt = nullptr;
  Engine::Text* costFirstExzo = nullptr;
  Engine::Text* costFirstExzoByPanel = nullptr;
  Engine::Text* knowledgeTxt = nullptr;
  Engine::Text* knowledgeInReasearchTxt = nullptr;
  Engine::Text* knowledgeSpeedTxt = nullptr;
  Engine::Text* collider_multiplierTxt = nullptr;
  Engine::Text* collider_neitrino = nullptr;
  Engine::Text* collider_antimater = nullptr;
  Engine::Text* collider_knowledge = nullptr;
  Engine::Text* collider_QuaAttempt = nullptr;
  Engine::Text* oneParticleCharge_ValTxt = nullptr;
  Engine::Text* n13_ValTxt = nullptr;
  Engine::Text* technoRes = nullptr;
  Engine::Text* technoRes_speed = nullptr;
  Engine::Text* TechnoPointMain_Value = nullptr;
  Engine::Text* TechnoPointMainUPGBttn_Value = nullptr;

  // Writes 20 of the texts from the current state (start, full reset, reload).
  void StartBlock();
};
