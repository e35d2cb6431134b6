/*
 * Declares the object through which managers find one another and through which resources change.
 * Other classes take a manager from its pointers, or call a writer or rate method, which works on
 * the data held by those managers. StartBlock has to run before `sin` or `td` is used, and the
 * manager pointers must be set before the methods that follow them are called.
 */
#pragma once
#include <memory>

#include "Engine/Core/Component.h"
#include "Math-Text-UI/LargeNum.h"

// Names are enough here because the class holds pointers; a source file that uses a manager has to
// include that manager's own header.
class OpenClosePanels;
class OpenCloseSciensPanels;
class OpenCloseCollider;
class DataBase;
class DataBaseReactor;
class DataBaseSciens;
class DataBaseResearh;
class ResearchPanel;
class DataBaseCollider;
class DataMedals;
class DataBaseComputer;
class DataBaseAI;
class DataBaseCardGenerator;
class DataBaseOnlineFirst;
class AllSlots;
class AtomCreater;
class Corefuser;
class MnPr;
class InfoTexts;
class UpgradeMoney;
class UpgForAntimater;
class Save;
class ShopManager;
class Prestige;
class Achivement;
class InfoPanelAtoms;
class AllSlotsReactorMerge;
class ProgressBarRaector;
class ReactorProgress;
class AllScienist;
class AI;
class AIFrame;
class ShopSciens;
class ShopLegend;
class LearningScients;
class AllTraps;
class AntimaterCreator;
class ParticleMan;
class MedalManag;
class ComputerLineProgress;
class AllLines;
class LearningComp;
class FakeObj;
class FakEczo;
class TranslateData;
class Language;
class LearningMngr2;
class UpForReward;
class LocationLoader;
class TransitionToReactor;
class MenuPanel;
class GiftShops;
class GamePlatform;
class LeaderBoardData;
class CardProgress;
class TotalCardBonus;
class ShopPanel;
class AuthentificoationForOnline;
class OnlineEventControler;
class MnPr_OnlineFirst;
class BonusForOnlinePoints;
class DataBaseGetPrizeOnline;
class OpenClose_OnlineFirst_Panel;
class AntimaterInfoPanel;
class SaveControler;

// The hub: one instance reachable through `sin`, holding a reference to every manager and the
// shared text table, and the only writer of the main resources.
class LnObj : public Engine::Component {
 public:
  // Null until a hub has run StartBlock, and null again once the registered hub is destroyed, so
  // code that can run outside that span tests it first, as Sorts does.
  static inline LnObj* sin = nullptr;

  // These raw pointers are references, not ownership: the hub does not delete what they point to,
  // and they start as null.
  OpenClosePanels* openClosePanels = nullptr;
  OpenCloseSciensPanels* openCloseSciens = nullptr;
  OpenCloseCollider* openCloseCollider = nullptr;
  DataBase* dataBase = nullptr;
  DataBaseReactor* dataBaseReactor = nullptr;
  DataBaseSciens* dataBaseSciens = nullptr;
  // ReactorEczoPower uses this only when DataBaseResearh::instance is null; dataBaseCollider
  // serves Antimater_Speed in the same way.
  DataBaseResearh* dataBaseResearh = nullptr;
  ResearchPanel* researchPanel = nullptr;
  DataBaseCollider* dataBaseCollider = nullptr;
  DataMedals* dataMedals = nullptr;
  DataBaseComputer* dataComputerLine = nullptr;
  DataBaseAI* dataAI = nullptr;
  DataBaseCardGenerator* dataCardGener = nullptr;
  DataBaseOnlineFirst* dataOnlineFirst = nullptr;
  AllSlots* allSlots = nullptr;
  AtomCreater* atomCreater = nullptr;
  Corefuser* corefuser = nullptr;
  // Followed without a null check by most writers and rates, as are infoTxt, achivement,
  // computerLinePr and cardBonus where they are needed.
  MnPr* mnPr = nullptr;
  InfoTexts* infoTxt = nullptr;
  UpgradeMoney* upgradeMoney = nullptr;
  UpgForAntimater* upgForAntimater = nullptr;
  Save* save = nullptr;
  ShopManager* shopManager = nullptr;
  Prestige* prestige = nullptr;
  Achivement* achivement = nullptr;
  InfoPanelAtoms* infoPanelAtoms = nullptr;
  AllSlotsReactorMerge* allSlotsReactorMerge = nullptr;
  ProgressBarRaector* progressBarRaector = nullptr;
  ReactorProgress* reactorProgres = nullptr;
  AllScienist* allScienist = nullptr;
  AI* ai = nullptr;
  AIFrame* ai_frame = nullptr;
  ShopSciens* shopSciens = nullptr;
  ShopLegend* shopLegend = nullptr;
  LearningScients* learningSciense = nullptr;
  // May be null: the collider multiplier is then 0.
  AllTraps* allTraps = nullptr;
  AntimaterCreator* antimaterCreator = nullptr;
  ParticleMan* particleMan = nullptr;
  MedalManag* medalManag = nullptr;
  ComputerLineProgress* computerLinePr = nullptr;
  AllLines* allLines = nullptr;
  LearningComp* learningComp = nullptr;
  FakeObj* fakeObj = nullptr;
  FakEczo* fakeEczo = nullptr;
  // The one member here that the hub owns. StartBlock creates it, and another StartBlock replaces
  // it, which ends the life of the old table and leaves pointers to it dangling.
  std::unique_ptr<TranslateData> td;
  Language* language = nullptr;
  LearningMngr2* learningManager2 = nullptr;
  UpForReward* upForReward = nullptr;
  LocationLoader* locationLoader = nullptr;
  TransitionToReactor* transitionTo = nullptr;
  MenuPanel* menuPanel = nullptr;
  GiftShops* giftShop = nullptr;
  GamePlatform* gamePlatform = nullptr;
  LeaderBoardData* lbData = nullptr;
  CardProgress* cardProgress = nullptr;
  TotalCardBonus* cardBonus = nullptr;
  ShopPanel* shopAll = nullptr;
  ShopPanel* shopRu = nullptr;
  AuthentificoationForOnline* authentificoation = nullptr;
  OnlineEventControler* onlineControler = nullptr;
  MnPr_OnlineFirst* mnPr_Online1 = nullptr;
  BonusForOnlinePoints* onlineBonus = nullptr;
  DataBaseGetPrizeOnline* dataGetPrizeOnline = nullptr;
  OpenClose_OnlineFirst_Panel* openCloseOnline = nullptr;
  // May be null: the antimatter rates are still stored and written to their texts, and only this
  // panel's refresh is skipped.
  AntimaterInfoPanel* antimaterInfoPanel = nullptr;
  SaveControler* saveControler = nullptr;

  LnObj();
  ~LnObj() override;

  // First step of the start-up: registers the hub and builds the shared text table.
  void StartBlock();

  // Resource writers: change the value in its owner, then (as far as each applies) advance the
  // achievement track, refresh the HUD text and raise the matching event, in that order.
  // Amounts may be negative (spending); none checks the balance.

  void Score_Inc(LargeNum s);
  // Pass the cost as a positive amount; a negative one would add energy.
  void Score_Inc_Minus(LargeNum s);
  void Antimater_Inc(float s);
  void Antimater_TechnoResInc(double f, float a);
  void Know_Inc(float s);
  // The balance stops at zero if more is taken than is held.
  void Neitrino_Inc(float s);
  void IncreaseQuants(int n);
  void TechnoPoints_Inc(int n);
  void IcnFlops(double f);
  void IncreaseMainOnlineScore(int n);
  void NeironReady_Inc(int n);
  void NeironInProduct_Inc(int n);
  void CardInc(float d);
  void GeneratorCardPoint(float p);
  // Adds to the stored speed, unlike the rates below, which can be called repeatedly with the same
  // result while their inputs stay the same.
  void KnowledgeSpeed_Change(float v);

  // Derived rates, each overwriting its field.
  void Antimater_Speed();
  void AntimaterForMergeQua();
  void TotatNeitrino_MultiplierBonus();
  void TotatNeitrinoPower();
  void ReactorEczoPower();
  void CalcMultiplierCollider();
  void Flops_Speed();

  // Clears the registration whichever hub holds it, whereas OnDestroy clears only its own. The
  // next StartBlock can then register a new hub.
  static void ResetStatics() { sin = nullptr; }

 protected:
  void OnDestroy() override;
};
