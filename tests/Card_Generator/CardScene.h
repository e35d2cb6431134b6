/*
 * Sets up the generator for tests but leaves StartBlock to them, so a test can first change
 * record() and then start from it. The accessors look their objects up on each call and hand out
 * references to the scene's own objects, so writes through them reach the game state.
 */
#pragma once
// The hub scene with the module generator's objects built in, a lab with the five legendary
// seats, and a seeded chance source.
#include <vector>

#include "Card_Generator/CardProgress.h"
#include "Card_Generator/EnergoCard.h"
#include "Card_Generator/SlotForEnergoCard.h"
#include "Card_Generator/TotalCardBonus.h"
#include "Engine/Core/Random.h"
#include "Main_Singlton/HubScene.h"
#include "Main_Singlton/SaveMain.h"
#include "Scenes/BuildCardGenerator.h"
#include "Sciens/AllScienist.h"
#include "Sciens/LegendaryScientist.h"

struct CardScene : HubScene {
  AllScienist* lab = nullptr;

  CardScene() {
    // Seeding with a fixed number before anything is built makes the rolls repeat from run to run.
    Engine::Random::InitState(20240601);
    BuildCardGenerator(*scene, *hub, nullptr);
    lab = Make<AllScienist>("AllScienist");
    for (int i = 0; i < 5; ++i) lab->legendaryScientists.push_back(Make<LegendaryScientist>("Legend"));
    hub->allScienist = lab;
  }
  // The random source is static and outlives the scene, so its queue is emptied for the next one.
  ~CardScene() { Engine::Random::ClearQueue(); }

  CardProgress& cp() const { return *cardProgress; }
  SaveMain& record() const { return save->SVM; }
  SlotForEnergoCard& slot(int i) const { return *cardProgress->allCardCells.allSlots[static_cast<size_t>(i)]; }
  EnergoCard& slotCard(int i) const { return *slot(i).card; }
  EnergoCard& pending() const { return *cardProgress->newCard; }
  EnergoCard& compare() const { return *cardProgress->card_ForCompare; }

  // 33 values with the given kinds set.
  static SaveMain::Shared<float> Values(std::initializer_list<std::pair<int, float>> kinds) {
    // Kinds must lie in 0 to 32, since the index is not checked.
    auto v = std::make_shared<std::vector<float>>(33, 0.0f);
    for (auto [k, x] : kinds) (*v)[static_cast<size_t>(k)] = x;
    return v;
  }
};
