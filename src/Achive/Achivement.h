#pragma once
#include <array>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Math-Text-UI/LargeNum.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

class AchBlock;
class CircleChangeObj;
class StarsBlock;

// The 15 achievement tracks: each compares one lifetime counter of the game with its table of
// thresholds; claiming a level gives a science point. Also the notification dot and the rank
// block of the scientist rank.
class Achivement : public Engine::Component {
 public:
  Engine::GameObject* achiveON = nullptr;
  Engine::GameObject* achivePanel = nullptr;
  Engine::Text* statusTxt = nullptr;
  Engine::Text* statusTxt1 = nullptr;
  AchBlock* sciensStatusBlock = nullptr;
  StarsBlock* starsBlock = nullptr;
  Engine::Text* antimSpeedTxt = nullptr;
  Engine::GameObject* particlsS = nullptr;

  AchBlock* tapsAchiveBlock = nullptr;
  AchBlock* openAtomAchiveBlock = nullptr;
  CircleChangeObj* cyrcleAtomsTarget = nullptr;
  AchBlock* createAtomsBlock = nullptr;
  AchBlock* timeInGameBlock = nullptr;
  AchBlock* prestigeGameBlock = nullptr;
  AchBlock* antimaterGameBlock = nullptr;
  AchBlock* knowGameBlock = nullptr;
  AchBlock* energyBlock = nullptr;
  AchBlock* caughtParticlesBlock = nullptr;
  AchBlock* resetProgressGameBlock = nullptr;
  AchBlock* reactorMultiplierGameBlock = nullptr;
  AchBlock* technoPointGameBlock = nullptr;
  AchBlock* colliderGameBlock = nullptr;
  AchBlock* cardGeneratorLvlGameBlock = nullptr;
  AchBlock* createdCardinGenGameBlock = nullptr;

  std::array<int, 45> scientStatus_Array{};
  int sciencPoints = 0;

  std::vector<int> tapsArr;
  int taps_Lvl = 0;
  std::vector<int> openAtomsArr;
  int openAtoms_Lvl = 0;
  std::vector<int> atomsCreatorArr;
  int atomsCreator_Lvl = 0;
  std::vector<int> timerArr;
  int timer_Lvl = 0;
  std::vector<float> prestigeArr;
  int prestige_Lvl = 0;
  std::vector<float> anitmaterArr;
  int anitmater_Lvl = 0;
  std::vector<float> knowArr;
  int know_Lvl = 0;
  std::vector<LargeNum> energyArr;
  int energy_Lvl = 0;
  std::vector<int> coughtParticlesArr;
  int coughtParticles_Lvl = 0;
  std::vector<int> resetProgressArr;
  int resetProgress_Lvl = 0;
  std::vector<double> reactorMultArr;
  int reactorMult_Lvl = 0;
  std::vector<int> technoPointArr;
  int technoPoint_Lvl = 0;
  std::vector<double> colliderMultArr;
  int colliderMult_Lvl = 0;
  std::vector<double> cardGenLVL_Arr;
  int cardGenLVL_Lvl = 0;
  std::vector<double> createdCard_Arr;
  int createdCard_Lvl = 0;

  std::array<int, 45> qauntBonusForLvl{};

  static constexpr const char* tapsStr = "taps";
  static constexpr const char* researchStr = "research";
  static constexpr const char* atomcreatStr = "atomcreat";
  static constexpr const char* timerStr = "timeingame";
  static constexpr const char* prestigeStr = "prestiges";
  static constexpr const char* antimaterStr = "antimaterA";
  static constexpr const char* knowStr = "knowA";
  static constexpr const char* energyStr = "energyA";
  static constexpr const char* coughtParticlesStr = "coughtParticlesA";
  static constexpr const char* resetProgressStr = "resetProgressA";
  static constexpr const char* reactorMultStr = "reactorMultA";
  static constexpr const char* technoPointStr = "technoPointA";
  static constexpr const char* colliderMultStr = "colliderMultA";
  static constexpr const char* cardGenLVLStr = "cardGenLVL";
  static constexpr const char* createdCardStr = "createdCardStr";
  static constexpr const char* sciencPointsStr = "scienPoints";

  // Levels in all 15 tables: the most science points the tracks can give.
  static constexpr int allTrackLevels = 574;

  Achivement();

  // Level properties: the level while below the table's length; past it the block is filled
  // and the last index is returned, so the last threshold stays in use.
  int Taps_Lvl();
  int OpenAtoms_Lvl();
  int AtomsCreator_Lvl();
  int Timer_Lvl();
  int Prestige_Lvl();
  int Anitmater_Lvl();
  int Know_Lvl();
  int Energy_Lvl();
  int CoughtParticles_Lvl();
  int ResetProgress_Lvl();
  int ReactorMult_Lvl();
  int TecnoPoint_Lvl();
  int ColliderMult_Lvl();
  int CardGenLVL_Lvl();
  int CreatedCard_Lvl();

  // Block refresh, one overload per form: integer, research, time, float, antimatter, energy,
  // double. The unnamed trailing arguments are part of the forms and not read.
  void ManageAchiveBlock(AchBlock* block, int valueNow, int cost);
  void ManageAchiveBlock(AchBlock* block, int valueNow, int cost, int atomCircle);
  void ManageAchiveBlock(AchBlock* block, int valueNow, int cost, char format);
  void ManageAchiveBlock(AchBlock* block, float valueNow, float cost);
  void ManageAchiveBlock(AchBlock* block, float valueNow, float cost, int flag);
  void ManageAchiveBlock(AchBlock* block, LargeNum valueNow, LargeNum cost);
  void ManageAchiveBlock(AchBlock* block, double valueNow, double cost);
  // The rank block, with the science points and the threshold of the current rank.
  void ManageAchiveBlock_Sciens(AchBlock* block, int valueNow, int cost);

  // Shows the dot when anything can be claimed, hides it otherwise.
  void CheckReadyAch();
  // Both rank labels := the rank's name in the current language.
  void SciensStatusTXT();
  // Handler of generatorCardChangeLvl_Event.
  void CardGeneratorLVLChange();
  // Full refresh when the achievements panel opens (call after the panel is shown).
  void OpenAchivePanel();

  // Claims, one per track, bound to the blocks' claim buttons: a science point and the next
  // threshold. A complete track's claim does nothing.
  void GetAchiveBonus_Taps();
  void GetAchiveBonus_ReserchAtoms();
  void GetAchiveBonus_CreateAtoms();
  void GetAchiveBonus_Timer();
  void GetAchiveBonus_Prestige();
  void GetAchiveBonus_Antimater();
  void GetAchiveBonus_Know();
  void GetAchiveBonus_Energy();
  void GetCoughtParticle();
  void GetResetGame();
  void GetReactorMultiplier();
  void GetTechnoPointsAch();
  void GetColliderAch();
  void GetGeneratorLvlAch();
  void GetStartGenerationAch();

  // The rank claim (the rank-change panel's confirm): pays quants and raises the rank by one.
  // Does nothing unless the points reach the current rank's threshold below the last rank.
  void GetAchiveBonus_Scienist();
  // Sets the rank when numStatus is 0 to 42; any other value is ignored.
  void ScienistStatus(int numStatus);
  // Quants the claim out of the given rank pays: its table entry and the module bonus.
  int RankClaimQuants(int rank) const;

  void LoadDataAchiveLvl(const std::string& str, int& lvl, int maxLvl, AchBlock* achBlock);
  void LoadDataAchive_SciensPoints(const std::string& str, int& lvl, int maxLvl, AchBlock* achBlock);
  void SaveLvlData(const std::string& str, int lvl);

  // Threshold of the current rank.
  int RankThreshold() const;
  // Science points of the current rank's step (the rank's threshold less the one before it).
  int RankStep() const;
  // Lights the rank's stars for the points gathered in the current step.
  void StarsColors();

  // Loads the levels and the points and refreshes every block; the loader runs it again after a
  // cloud save has been applied.
  void Start() override;
  // After the settings store has been wiped: every track back to level 0, no points, every
  // block open again and the dot hidden.
  void ResetGame();

 protected:
  void OnDestroy() override;

 private:
  bool ShowVisuals() const;
  // Track i (0 to 14, in table order) refreshed with its counter and current threshold.
  void RefreshTrack(int track);
  void Claim(int track, int& lvl, int (Achivement::*level)(), const char* key, AchBlock* block);
  void PlayClaimEffect();
  void WriteAntimSpeed();
  void RaiseDot(bool ready, const AchBlock* block);
  void LoadAllLevels();
  void RefreshAllTracks();
  // Stars and rank block from the current points.
  void RefreshRank();
  // The threshold of the rank before the current one (0 for the first rank).
  int PreviousRankThreshold() const;
  bool subscribed_ = false;
};
