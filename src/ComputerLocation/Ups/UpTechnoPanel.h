#pragma once
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
class BlockTechnoUp;
class UpTechnoProgress;

// The techno-upgrade shop: the techno points held, one row per upgrade and the nine purchases,
// each of which calls the recalculation of the location that reads the upgrade at once.
class UpTechnoPanel : public Engine::Component {
 public:
  // Row numbers, the order of the names in the text grids.
  enum Row : int32_t {
    energyRow = 0,
    knowledgeRow,
    neitrinoRow,
    autoMergeRow,
    antimaterRow,
    trapVolumeRow,
    chargeParticleRow,
    cardGenerationSpeedRow,
    drawingCostRow,
    rowCount
  };

  Engine::Text* tp_ValTxt = nullptr;
  Engine::Text* topText_TrTxt = nullptr;
  BlockTechnoUp* energy = nullptr;
  BlockTechnoUp* knowledge = nullptr;
  BlockTechnoUp* neitrino = nullptr;
  BlockTechnoUp* autoMerge = nullptr;
  BlockTechnoUp* antimater = nullptr;
  BlockTechnoUp* trapVolume = nullptr;
  BlockTechnoUp* chargeParticle = nullptr;
  BlockTechnoUp* cardGenerationSpeed = nullptr;
  BlockTechnoUp* drawingCost = nullptr;
  // The data centre's upgrades; the model replaces the instance in place, so this stays valid.
  UpTechnoProgress* uprg = nullptr;
  // Shown once the data centre has been restarted at least once.
  Engine::GameObject* goldTtrazistorPanel = nullptr;

  void AppointTranslate();
  // Every row set up from the current levels.
  void AppointAllBlocks();
  void CheckAllBttn();
  // After the model replaced its upgrades (cloud load, full reset).
  void LoadGame();

  void UP_EnergyBonus();
  void UP_KnowBonus();
  void UP_NeitrinoBonus();
  // Adds the table's entry at the purchase count to the auto-merge charges; refused once the
  // table is spent.
  void Up_AutoMerge();
  void Up_AntimaterForMerge();
  void Up_TrapVolumeCollider();
  void Up_ChargeParticlesCollider();
  void Up_GenerationSpeed();
  void Up_DrawingCost();

  BlockTechnoUp* RowOf(int32_t num) const;

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  // What a row shows and costs at the current levels.
  struct RowState {
    int32_t purchases = 0;
    int32_t cap = 0;
    double value = 0;
    int32_t cost = 0;
    const std::vector<float>* table = nullptr;
    int32_t kind = 0;
  };
  bool TakeUpgrades();
  bool StateOf(int32_t num, RowState& out) const;
  void SetUpRow(int32_t num);
  // The price taken when it is covered and a purchase remains.
  bool Pay(int32_t num);
  // The row rewritten, its effect shown, every button checked again.
  void Bought(int32_t num);
  void ShowPoints();
  bool translating_ = false;
};
