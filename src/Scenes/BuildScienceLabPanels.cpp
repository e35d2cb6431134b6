#include "Scenes/BuildScienceLabPanels.h"

ScienceLabPanels BuildScienceLabPanels(Engine::Scene&, LnObj&, Engine::GameObject*, Engine::GameObject*) {
  return {};
}
