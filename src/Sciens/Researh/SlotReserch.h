#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// One cell of the research tree: its branch, the level it shows, where it is complete, its tier
// in its row and its look (closed, partially closed, open, complete).
class SlotReserch : public Engine::Component {
 public:
  // The selected cell, read by the research card and the purchase.
  static inline SlotReserch* slotReserch = nullptr;

  int branch = 0;
  int curent_lvl = 0;
  int max_lvl = 0;
  int block_lvl = 0;
  Engine::GameObject* thisObj = nullptr;
  Engine::GameObject* complete = nullptr;
  Engine::GameObject* blocked = nullptr;
  Engine::GameObject* connectionLine = nullptr;
  Engine::GameObject* canReaserch = nullptr;
  Engine::GameObject* choosenBlock = nullptr;
  bool workingBlock = false;
  Engine::Text* lvlInfoText = nullptr;

  void GetDatas(int branchData, int lvl, int maxLvl);
  void GetDatas_Carriagew(int branchData, int lvl, int maxLvl);
  void ChahgeLvl(int lvl);
  void ChahgeLvl_Carriagew(int lvl);
  void Closed();
  void PartiallyClosed();
  void OpenStatus();
  void BlockComplete();
  // The cell's tap: selects it and shows the research card for it.
  void PressSlot();
  // The tap of medal cell t (0 to 3): the card once the medal is received, else the medal panel.
  void PressMedalSlot(int t);

  static bool Shown(const Engine::GameObject* marker);
  bool IsComplete() const { return Shown(complete); }
  bool IsBlocked() const { return Shown(blocked); }
  void ShowCanResearch(bool can);

  static void ResetStatics() { slotReserch = nullptr; }

 protected:
  void OnDestroy() override {
    if (slotReserch == this) slotReserch = nullptr;
  }

 private:
  // The level text; the carriage cell counts carriages, one more than its level.
  void WriteLevel(int extra);
};
