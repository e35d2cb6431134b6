#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
class SlotReserch;
class TranslateData;

// The research card: describes the selected cell of the research tree and sells its next level
// for knowledge; the recalculations that are too heavy per purchase run when it is hidden.
class infoResearchCard : public Engine::Component {
 public:
  Engine::Text* costTxt = nullptr;
  Engine::Text* researchNameTxt = nullptr;
  Engine::Text* blockResearchTxt = nullptr;
  Engine::Text* valueNowTxt = nullptr;
  Engine::Button* byBttn = nullptr;
  Engine::GameObject* noAccessToResearch = nullptr;
  Engine::GameObject* reserchEffect = nullptr;
  Engine::Image* bonusImg = nullptr;
  Engine::GameObject* bonusRect = nullptr;
  Engine::Text* bonusValueText = nullptr;
  // The shared text table, taken at each showing.
  const TranslateData* td = nullptr;
  // One colour per tier of the shown cell.
  std::vector<Engine::Color> allColor;
  // The shown branch's price table; the research model's own array, never a copy.
  const std::vector<float>* costArr = nullptr;

  // The size of the branch's picture: wide for the auto-merge and the carriage.
  void ImageSize(int num);

  // The AppointData family: the price of the next level or "MAX", and the buy button.
  void AppointData(const std::vector<float>& costArray, int lvlNov, const std::vector<float>& bonusArray);
  void AppointData_AutoMerge(const std::vector<float>& costArray, int lvlNov, int bonusArray);
  // Strict: pressable only while the cell's level is the branch's level.
  void AppointData(const std::vector<float>& costArray, int lvlNov, const std::vector<int>& bonusArray);
  void AppointData(const std::vector<float>& costArray, int lvlNov, const std::vector<int16_t>& bonusArray);
  void AppointData_OneGex(const std::vector<float>& costArray, int lvlNov, float bonusArray);

  // The buy button: the selected branch's handler, then the purchase's sound, effect and tier text.
  void Researh();
  // Keeps the buy button in step with the knowledge while the card is shown.
  void CheckPuschase();
  // A blocked cell shows the no-access notice instead of the buy button.
  void CheckBlockedStatus();
  // The rest of the slot-up, reactor and data-centre effects, once per hiding.
  void CalcDefferedBonus();

  void Research_AntimaterMining();
  void Research_AntimaterOffline();
  void Research_AutoMerge();
  void Research_MoreKnowledge();
  void Research_OfflineKnowledge();
  void Research_SlotUp();
  void Research_Reactor();
  void Research_Neitrino();
  void Research_StudySpeed();
  void Research_OpenCarriage();
  void Research_AntimaterVolumeCollider();
  void Research_ParticleCollider();
  void Research_FirstMedal();
  void Research_SecondMedal();
  void Research_ThirdMedal();
  void Research_FourthMedal();
  void Research_MaxExzo();
  void Research_CompLine_Profit();
  void Research_CompLine_Prestige();
  void Research_CompLine_Offline();
  void Research_DiscStartGen();
  void Research_MoreFragments();
  void Research_MoreDrawings();

  // The branch's total effect now and what its next level adds, as the card shows them.
  std::string NowText(int branch) const;
  std::string NextText(int branch) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool subscribed_ = false;
  // The price and button of the selected cell's branch, and its cost table.
  void AppointBranch(int branch);
  // The title in the tier's colour and the branch's picture.
  void WriteTitle(const SlotReserch& cell);
  // The common purchase up to the new level: false (nothing changed) when the price is not
  // affordable or the branch is at its end.
  bool Buy(const std::vector<float>& cost, int& level, int levels);
  void AppointPlain(const std::vector<float>& costArray, int lvlNov, bool strict);
  void WriteNow(int branch);
  void WriteNext(int branch);
  // The tree after a purchase of a tiered branch, or of a single cell.
  void ChangeRow(int branch, int level);
  void ChangeCell(int level);
  void TreeMarks();
  void MedalPurchase(int& level, const std::vector<float>& cost, const std::vector<int>& inc, int& reduction,
                     int branch);
};
