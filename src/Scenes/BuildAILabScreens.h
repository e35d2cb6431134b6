#pragma once
#include <array>

namespace Engine {
class Button;
class GameObject;
class Scene;
}  // namespace Engine
class AIFrame;
class AIPAnel;
class AI_Bonus_BBtn;
class ButtonAI_Man;
class ConstBonusInfoPanel;
class LnObj;
class NeironOrderPanel;
class Panel_AI_Bonus;

// The AI lab's screens as built.
struct AILabScreens {
  // The frame on the lab's screen with its two faces and their controls.
  AIFrame* frame = nullptr;
  Engine::Button* buyKnow = nullptr;
  Engine::Button* buyQuants = nullptr;
  Engine::Button* openLines = nullptr;
  Engine::Button* createNeiron = nullptr;
  // Energy pair, data-centre pair.
  std::array<AI_Bonus_BBtn*, 2> shortcuts{};

  // The neuron printer, on the main panel layer.
  NeironOrderPanel* order = nullptr;
  ButtonAI_Man* sizeSwitch = nullptr;
  Engine::Button* orderClose = nullptr;
  Engine::Button* orderOne = nullptr;
  Engine::Button* orderTen = nullptr;
  Engine::Button* orderAntimater = nullptr;
  Engine::Button* orderQuants = nullptr;

  // The lines' panel, on the lab's panel layer, with each line's assign button (by line number),
  // each pair's bonus button and the injections line's info button.
  AIPAnel* lines = nullptr;
  Engine::Button* linesClose = nullptr;
  std::array<Engine::Button*, 7> assign{};
  std::array<Engine::Button*, 3> pairBonus{};
  Engine::Button* injectionsInfo = nullptr;

  Panel_AI_Bonus* bonus = nullptr;
  Engine::Button* bonusClose = nullptr;
  ConstBonusInfoPanel* info = nullptr;
  Engine::Button* infoClose = nullptr;
  Engine::GameObject* noNeirons = nullptr;
  Engine::Button* noNeironsClose = nullptr;
};

// Puts the AI lab on the lab's screen: its frame in the screen's top band (the hub's AIFrame moves
// there from the managers), its panels under the lab's panel layer and the neuron printer on the
// main panel layer. Call after the lab's screen and both panel layers are built.
AILabScreens BuildAILabScreens(Engine::Scene& scene, LnObj& hub, Engine::GameObject* labRoot,
                               Engine::GameObject* labPanels);
