#pragma once
#include <vector>

#include "Scenes/BuildScienceLabPanels.h"

namespace Engine {
class Button;
class GameObject;
class Scene;
class ScrollRect;
}  // namespace Engine
class LnObj;
class MedalOffOPen;
class Paralax;
class ResearchPanel;
class infoResearchCard;

// The science lab's screen as built.
struct ScienceLabWiring {
  Engine::GameObject* root = nullptr;
  // The layer of the lab's modal panels, over the lab's location menu.
  Engine::GameObject* panels = nullptr;
  // The research tree's open control on the lab's screen, its panel and close control.
  Engine::Button* treeOpen = nullptr;
  ResearchPanel* researchPanel = nullptr;
  Engine::Button* treeClose = nullptr;
  // The field of rows and cells the player pans, its view and the layers following it.
  Engine::GameObject* field = nullptr;
  Engine::ScrollRect* scroll = nullptr;
  std::vector<Paralax*> layers;
  infoResearchCard* card = nullptr;
  Engine::Button* cardClose = nullptr;
  MedalOffOPen* medal = nullptr;
  Engine::Button* medalClose = nullptr;
  ScienceLabPanels shell;
};

// Fills the lab's screen (built hidden by the locations' builder): the panel layer with the
// switchboard's backdrop, the research tree with its card, and the lab's shell panels. Call
// after the locations are built.
ScienceLabWiring BuildScienceLab(Engine::Scene& scene, LnObj& hub);
