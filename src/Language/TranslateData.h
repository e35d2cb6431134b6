#pragma once
#include <array>
#include <string>
#include <vector>

// The text table: every visible text, one entry per text, each holding one text per language
// (17, in the order of Language::langv) or, for grids, one per item and language. Built once by
// the hub and only read afterwards. Languages without their own wording yet show English.
class TranslateData {
 public:
  static constexpr int languageCount = 17;
  static constexpr int elementCount = 172;
  static constexpr int rankCount = 43;
  static constexpr int reactorBonusRows = 7;
  static constexpr int english = 1;

  using Text = std::array<std::string, languageCount>;
  using ElementRow = std::array<std::string, elementCount>;
  using RankRow = std::array<std::string, rankCount>;

  // Element symbols and Latin names, the same in every language.
  ElementRow atomsCharName;
  ElementRow atomsLatinName;
  // [language][element]
  std::array<ElementRow, languageCount> atomsTranslateName;
  // [language][rank]
  std::array<RankRow, languageCount> sciensStatus;
  // [bonus][language]; rows 0..5 describe the reactor bonuses, row 6 repeats the choice title.
  std::array<Text, reactorBonusRows> reactorBonusDescription;

  Text loadCloud;
  Text loadSucces;
  Text failLoad;
  Text saveCloud;
  Text saveReadyCloud;
  Text manualMerge;
  Text startValue;
  Text antimaterBust_EUPG;
  Text neitrinoBonus;
  Text reactorBonus;
  Text valueNow;
  Text slotBonus;
  Text colliderBonus;
  Text fieldSuperposition1;
  Text noAccessToLacation;
  Text needEnergy;
  Text buyLabAccess;
  Text lvlNowExzoPart_Rct;
  Text antimaterMiner;
  Text antimater_forMerge__OnlineBonus;
  Text achivmetnValue;
  Text researchValue;
  Text reactorValue;
  Text modules_tr;
  Text colliderValue;
  Text onlineBonus;
  Text tecnoPoints;
  Text displayOnScreen;
  Text restoreInfoWindowBtn_AtInfo;
  Text status_ACH;
  Text congratulated_ACH;
  Text descriptAboutStatus_ACH;
  Text bonusForAchive_ACH;
  Text newCircle;
  Text congratlations1;
  Text newAbility;
  Text youWin;
  Text congratlationsEND;
  Text descriptAbility12;
  Text AbilityMedal;
  Text minigameAbility;
  Text timeToReload;
  Text chooseBonusReactor;
  Text confirmReasctorBonus;
  Text resourceConnected_Reactor;
  Text lastReactorTr;
  Text finishreactorTr;
  Text upTermosintez_Lrng2;
  Text playMinigame_Lrng2;
  Text useAntimater_Lrng2;
  Text upScienseStatus_Lrng2;
  Text getInfo_Lrng2;
  Text firstRemind_shopGift_Txt;
  Text infinity;

  TranslateData();
};
