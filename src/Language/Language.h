#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "Engine/Core/Component.h"
#include "Engine/Debug.h"
#include "Engine/UI/Text.h"
#include "Language/TranslateData.h"

namespace Engine {
class Image;
}

// The player's language: the index every text is read at, chosen from the device language at
// the first start and kept under the settings key "Lang"; switched by the settings arrows. Also
// the main text binder: one pass writes the labels of the main screens from the text table, and
// every change is announced on EventMaster::changeTranslate_Event.
class Language : public Engine::Component {
 public:
  // Order: Russian, English, Spanish, German, Portuguese, French, Italian, Korean, Japanese,
  // Norwegian, Swedish, Polish, Chinese, Turkish, Hungarian, Czech, Romanian. Only Language
  // writes it; 0 until StartBlock has chosen.
  static inline int langv = 0;
  static constexpr int languageCount = TranslateData::languageCount;
  static constexpr const char* langKey = "Lang";

  // Reads langv.
  static int Lang() { return langv; }
  // Stores a language with the wrap rule: below 0 gives 16, above 16 gives 0.
  static void Lang(int value);

  // The flag pictures by language (sprite names the front end draws).
  std::array<std::string, languageCount> allLangImage = {
      "flag_ru", "flag_en", "flag_es", "flag_de", "flag_pt", "flag_fr", "flag_it", "flag_ko", "flag_ja",
      "flag_no", "flag_sv", "flag_pl", "flag_zh", "flag_tr", "flag_hu", "flag_cs", "flag_ro"};
  // The flag of the settings screen of the games-service platform, and of the other platforms.
  Engine::Image* mainImage = nullptr;
  Engine::Image* mainImage_IOS = nullptr;
  // The shared table, taken in StartBlock.
  const TranslateData* td = nullptr;

  // Chooses the language ("Lang", else the device language, stored) and activates it. Called
  // once by the loader's second stage.
  void StartBlock();
  // Flag, labels, then changeTranslate_Event.
  void LanguageActivation();
  // A language arrow: n is its step (-1 or +1). Moves the language with the wrap rule, plays
  // "button", rewrites flag and labels, stores "Lang", raises changeTranslate_Event.
  void LanguageActivationBttn(int n);
  // Writes every bound label from its entry in the current language, and the rank labels.
  void AppointText();

  // Label i shows the grid's text at row i, column num, for every label given. A grid has
  // at least as many rows as labels and more columns than num; a call outside that writes only
  // what is in range and logs the fault.
  template <class Grid>
  static void AppointArrayText(std::span<Engine::Text* const> texts, const Grid& str, int num);

  // The language of a device language: a code ("ru", "zh", ...) or an English name ("Russian",
  // "ChineseTraditional", ...). Russian and Belarusian give 0, each of the other sixteen its own
  // index, anything else English (1).
  static int IndexOfSystemLanguage(const std::string& language);

  // A label field and the entry it shows.
  struct Binding {
    Engine::Text* Language::*label;
    const TranslateData::Text TranslateData::*entry;
    const char* labelName;
    const char* entryName;
  };
  // All labels of the binder pass, screen by screen.
  static std::span<const Binding> Bindings();
  // The label field of that name, nullptr if there is none.
  Engine::Text** LabelField(std::string_view labelName);

  static void ResetStatics() { langv = 0; }

  // First-start panel
  Engine::Text* top_FLr = nullptr;
  Engine::Text* main_FLr = nullptr;
  Engine::Text* bottom_FLr = nullptr;
  Engine::Text* numberFormatStart_FLr = nullptr;
  // Tutorial completion panel
  Engine::Text* congratLearn = nullptr;
  Engine::Text* congratLearnHeader = nullptr;
  Engine::Text* getGiftLearn = nullptr;
  // Main screen
  Engine::Text* energy_mainTxt = nullptr;
  Engine::Text* enciclopedia_MnScr = nullptr;
  // Encyclopedia and new-element panel
  Engine::Text* encyclopediaTitle_AtInfo = nullptr;
  Engine::Text* elemInfoTitle_AtInfo = nullptr;
  Engine::Text* newAtmos_NewAtInfo = nullptr;
  Engine::Text* congratulation_NewAtInfo = nullptr;
  Engine::Text* interstFact_NewAtInfo = nullptr;
  Engine::Text* refuse_NewAtomInfo = nullptr;
  Engine::Text* restoreInfoWindowBtn_AtInfo = nullptr;
  Engine::Text* encyclopediaTitleMenu_AtInfo = nullptr;
  Engine::Text* interstFact_AtInfo = nullptr;
  // Achievements panel
  Engine::Text* achive_ACH = nullptr;
  Engine::Text* status_ACH = nullptr;
  Engine::Text* energy_ACH = nullptr;
  Engine::Text* caughtPartic_ACH = nullptr;
  Engine::Text* reset_ACH = nullptr;
  Engine::Text* reactorMult_ACH = nullptr;
  Engine::Text* generLvl_ACH = nullptr;
  Engine::Text* createdCard_ACH = nullptr;
  Engine::Text* taps_ACH = nullptr;
  Engine::Text* openAtoms_ACH = nullptr;
  Engine::Text* createdAtoms_ACH = nullptr;
  Engine::Text* timer_ACH = nullptr;
  Engine::Text* prestige_ACH = nullptr;
  Engine::Text* antimaret_ACH = nullptr;
  Engine::Text* know_ACH = nullptr;
  Engine::Text* techno_ACH = nullptr;
  Engine::Text* collider_ACH = nullptr;
  Engine::Text* energyDiscr_ACH = nullptr;
  Engine::Text* caughtDiscr_ACH = nullptr;
  Engine::Text* resetDiscr_ACH = nullptr;
  Engine::Text* reactorMultDiscr_ACH = nullptr;
  Engine::Text* energy_ACH1 = nullptr;
  Engine::Text* caughtPartic_ACH1 = nullptr;
  Engine::Text* reset_ACH1 = nullptr;
  Engine::Text* reactorMult_ACH1 = nullptr;
  Engine::Text* generLvl_ACH_Top = nullptr;
  Engine::Text* createdCard_ACH_Top = nullptr;
  Engine::Text* generLvl_ACH_Descript = nullptr;
  Engine::Text* createdCard_ACH_Descript = nullptr;
  // Achievement explanations
  Engine::Text* clickLearn_Ach = nullptr;
  Engine::Text* openAtomLearn_Ach = nullptr;
  Engine::Text* createdAtomLearn_Ach = nullptr;
  Engine::Text* timerLearn_Ach = nullptr;
  Engine::Text* prestigeLearn_Ach = nullptr;
  Engine::Text* antimaterLearn_Ach = nullptr;
  Engine::Text* knowLearn_Ach = nullptr;
  Engine::Text* clickLearnTop_Ach = nullptr;
  Engine::Text* openAtomLearnTop_Ach = nullptr;
  Engine::Text* createdAtomLearnTop_Ach = nullptr;
  Engine::Text* timerLearnTop_Ach = nullptr;
  Engine::Text* prestigeLearnTop_Ach = nullptr;
  Engine::Text* antimaterLearnTop_Ach = nullptr;
  Engine::Text* knowLearnTop_Ach = nullptr;
  Engine::Text* technoLearnTop_ACH = nullptr;
  Engine::Text* colliderLearnTop_ACH = nullptr;
  Engine::Text* technoLearn_ACH = nullptr;
  Engine::Text* colliderLearn_ACH = nullptr;
  // Offline bonus panel
  Engine::Text* offlinePanel_Off = nullptr;
  Engine::Text* offlinePanelDiscription_Off = nullptr;
  Engine::Text* offlinePanelTitle_Off = nullptr;
  // Energy upgrades
  Engine::Text* topText_UPG = nullptr;
  Engine::Text* termoSintez_UPG = nullptr;
  Engine::Text* termoSintezDescrip_UPG = nullptr;
  Engine::Text* creationTime_UPG = nullptr;
  Engine::Text* creationTimeDescript_UPG = nullptr;
  Engine::Text* doubleAtoms_UPG = nullptr;
  Engine::Text* doubleAtomsDescript_UPG = nullptr;
  Engine::Text* atomLvlPlus_UPG = nullptr;
  Engine::Text* atomLvlPlusDescript_UPG = nullptr;
  Engine::Text* upALLLines_UPG = nullptr;
  // Antimatter upgrades
  Engine::Text* topText_EUPG = nullptr;
  Engine::Text* fieldSuperposition = nullptr;
  Engine::Text* fieldSuperDescript_EUPG = nullptr;
  // Neutrino panel
  Engine::Text* topText_NTR = nullptr;
  Engine::Text* descriotions_NTR = nullptr;
  Engine::Text* oneNeitrinoBust_NTR = nullptr;
  Engine::Text* totalBust_NTR = nullptr;
  Engine::Text* neitrinoNow_NTR = nullptr;
  Engine::Text* buttonTitle_NTR = nullptr;
  // Boosts panel
  Engine::Text* topText_ADS = nullptr;
  Engine::Text* doubleEnergy_NTR = nullptr;
  Engine::Text* doubleAntimater_NTR = nullptr;
  Engine::Text* autoMerging_NTR = nullptr;
  Engine::Text* createdTime_NTR = nullptr;
  Engine::Text* atomRew_NTR = nullptr;
  Engine::Text* bigContract_NTR = nullptr;
  // Settings screen
  Engine::Text* topText_MN = nullptr;
  Engine::Text* languageText_MN = nullptr;
  Engine::Text* tester_MN = nullptr;
  Engine::Text* ourGame_MN = nullptr;
  Engine::Text* soicalMedia_MN = nullptr;
  Engine::Text* sound_MN = nullptr;
  Engine::Text* music_MN = nullptr;
  Engine::Text* rateUs_MN = nullptr;
  Engine::Text* resetGameText_MN = nullptr;
  Engine::Text* resetGameDescript_MN = nullptr;
  Engine::Text* resetGameCooldownText_MN = nullptr;
  Engine::Text* saveButtonText_MN = nullptr;
  Engine::Text* loadButtonText_MN = nullptr;
  Engine::Text* savePanelDescriptionText_MN = nullptr;
  Engine::Text* loadPanelDescriptionText_MN = nullptr;
  Engine::Text* numberFormat_MN = nullptr;
  Engine::Text* resetGamePanelHeaderText_MN = nullptr;
  Engine::Text* resetGamePanelButtonText_MN = nullptr;
  Engine::Text* savePanelHeaderText_MN = nullptr;
  Engine::Text* loadPanelHeaderText_MN = nullptr;
  // Settings screen, second variant
  Engine::Text* topText_MN_IOS = nullptr;
  Engine::Text* languageText_MN_IOS = nullptr;
  Engine::Text* tester_MN_IOS = nullptr;
  Engine::Text* soicalMedia_MN_IOS = nullptr;
  Engine::Text* sound_MN_IOS = nullptr;
  Engine::Text* music_MN_IOS = nullptr;
  Engine::Text* rateUs_MN_IOS = nullptr;
  Engine::Text* numberFormat_MN_IOS = nullptr;
  Engine::Text* resetGameText_MN_IOS = nullptr;
  // Reactor
  Engine::Text* reactorCongratText_Rct = nullptr;
  Engine::Text* reactorGetPriceText_Rct = nullptr;
  Engine::Text* bySlotDescription_Rct = nullptr;
  Engine::Text* bySlotRepairAll_Rct = nullptr;
  Engine::Text* exzoParticle_Rct = nullptr;
  Engine::Text* descriptExzoParticle_Rct = nullptr;
  Engine::Text* lvlNowExzoPart_Rct = nullptr;
  Engine::Text* profitNowExzoPatr_Rct = nullptr;
  Engine::Text* lvlUpExzo_Rct = nullptr;
  Engine::Text* byExzoParticle_Rct = nullptr;
  Engine::Text* descriptionProgBar_Rct = nullptr;
  Engine::Text* topLearn_Rct = nullptr;
  Engine::Text* descripLearning_Rct = nullptr;
  Engine::Text* recover_Rct = nullptr;
  Engine::Text* upLearn_Rct = nullptr;
  Engine::Text* doubleClick_Rct = nullptr;
  Engine::Text* byExzoLearn_Rct = nullptr;
  Engine::Text* fillingGenerat_Rct = nullptr;
  Engine::Text* energyMultiplayer_Rct = nullptr;
  Engine::Text* researchExoDescr_Rct = nullptr;
  Engine::Text* moveToResearchBtn_Rct = nullptr;
  Engine::Text* reactorCongratHeader_Rct = nullptr;
  Engine::Text* bySlotWarning_Rct = nullptr;
  Engine::Text* byExzoParticleInfo_Rct = nullptr;
  Engine::Text* topTextProgBar_Rct = nullptr;
  Engine::Text* lvlProgBar_Rct = nullptr;
  Engine::Text* incProfitProgBar_Rct = nullptr;
  Engine::Text* researchExoHeader_Rct = nullptr;
  // Science lab: access, tutorial and main screen
  Engine::Text* labAccessDescript = nullptr;
  Engine::Text* topLearningScn = nullptr;
  Engine::Text* descriptionLearningScn = nullptr;
  Engine::Text* scientistLearningScn = nullptr;
  Engine::Text* studyLearningScn = nullptr;
  Engine::Text* knowledgeLearningScn = nullptr;
  Engine::Text* resaerchLearningScn = nullptr;
  Engine::Text* knowMainScn = nullptr;
  Engine::Text* labAccessAttentionText = nullptr;
  Engine::Text* reserchMainScn = nullptr;
  // Science lab: scientist shop, scientist card and university
  Engine::Text* typicalScienShopScn = nullptr;
  Engine::Text* legendaryShopScn = nullptr;
  Engine::Text* topSceinsCardShopScn = nullptr;
  Engine::Text* knowSceinsCardShopScn = nullptr;
  Engine::Text* costHireSciensCardShopScn = nullptr;
  Engine::Text* hireSciensCardShopScn = nullptr;
  Engine::Text* universFilling = nullptr;
  Engine::Text* breakContractSciense = nullptr;
  Engine::Text* breakContractDescriptSciense = nullptr;
  Engine::Text* hireWithQuanta = nullptr;
  Engine::Text* byUniverSlotScn = nullptr;
  Engine::Text* costStudySceinsCardScn = nullptr;
  Engine::Text* costStudySceinsCardScnMAX = nullptr;
  Engine::Text* StudySciensCardSScn = nullptr;
  Engine::Text* rewardSciensCardSScn = nullptr;
  Engine::Text* valueNowScn = nullptr;
  Engine::Text* lvlsceinsCardShopScn = nullptr;
  Engine::Text* breakContractSciense1 = nullptr;
  Engine::Text* topSceinsCardScn = nullptr;
  Engine::Text* lvlsceinsCardScn = nullptr;
  Engine::Text* knowSceinsCardScn = nullptr;
  // Science lab: legendary scientists
  Engine::Text* shopLegerndaryCard = nullptr;
  Engine::Text* cost_legendaryShopPanel = nullptr;
  Engine::Text* hire_legendaryShopPanel = nullptr;
  Engine::Text* legendCardTopScn = nullptr;
  Engine::Text* legendCardLevelScn = nullptr;
  Engine::Text* legendCardCotsToStudyScn = nullptr;
  Engine::Text* legendCardStudyScn = nullptr;
  Engine::Text* educateWithQuanta = nullptr;
  Engine::Text* shopLegendaryScient_DescrCard = nullptr;
  Engine::Text* legendaryScient_DescrCard = nullptr;
  Engine::Text* shopLegendaryReactor_DescrCard = nullptr;
  Engine::Text* legendaryReactor_DescrCard = nullptr;
  Engine::Text* legendaryCollider_DescrCard = nullptr;
  Engine::Text* legendaryCollider_ShopDescrCard = nullptr;
  Engine::Text* legendSciense_Descript_CompLine = nullptr;
  Engine::Text* legendScienseShop_Descript_CompLine = nullptr;
  Engine::Text* shopEnergoScient_DescrCard = nullptr;
  Engine::Text* legendary_EnergoScient_DescrCard = nullptr;
  // Science lab: medals and research cards
  Engine::Text* reserchBttScn = nullptr;
  Engine::Text* buyMedalText = nullptr;
  Engine::Text* researchCardLevel = nullptr;
  Engine::Text* reserchCardParameterNow = nullptr;
  Engine::Text* researchCardBttnText = nullptr;
  Engine::Text* openMedalWarning = nullptr;
  Engine::Text* noAccessResearch = nullptr;
  // Collider access
  Engine::Text* noAccessTOCollider_Collider = nullptr;
  Engine::Text* attention_Collider = nullptr;
  Engine::Text* openColliderForQuanta = nullptr;
  // Review prompt
  Engine::Text* topRwv = nullptr;
  Engine::Text* descriptionRwv = nullptr;
  // Collider
  Engine::Text* colliderAutoOFFDescrTxt_Info = nullptr;
  Engine::Text* colliderOffPanelDescrText_Info = nullptr;
  Engine::Text* colliderLearningTopText_Info = nullptr;
  Engine::Text* colliderLearningDescrText_Info = nullptr;
  Engine::Text* colliderLearningTrapDescr_Info = nullptr;
  Engine::Text* colliderLearningAMTrapDescr_Info = nullptr;
  Engine::Text* colliderLearningBuyInjDescr_Info = nullptr;
  Engine::Text* colliderLearningMainBtnDescr_Info = nullptr;
  Engine::Text* colliderLearningMagnStorDescr_Info = nullptr;
  Engine::Text* colliderLegendaryScDescr_Info = nullptr;
  Engine::Text* byAttemptBtnByBtn_Coll = nullptr;
  Engine::Text* panelsAutoColliderInfo_Coll = nullptr;
  Engine::Text* panelsByAttemptInfoHead_Coll = nullptr;
  Engine::Text* panelsByAttemptInfoQuaDescr_Coll = nullptr;
  Engine::Text* panelsByAttemptInfoSetNumber_Coll = nullptr;
  Engine::Text* panelsByAttemptInfoCost_Coll = nullptr;
  Engine::Text* buy500injQua_Coll = nullptr;
  Engine::Text* panelsByTrapInfoDescrText_Coll = nullptr;
  Engine::Text* panelsByTrapInfoActivateAll_Coll = nullptr;
  Engine::Text* panelsUpTrapInfoHead_Coll = nullptr;
  Engine::Text* panelsUpTrapInfoDescrText_Coll = nullptr;
  Engine::Text* panelsUpTrapInfoProfitValueNow_Coll = nullptr;
  Engine::Text* panelsUpTrapInfoBttnIncMult_Coll = nullptr;
  Engine::Text* panelsUpTrapInfoBttnIncMult1_Coll = nullptr;
  Engine::Text* panelsUpTrapInfoBttnVolumeTrap_Coll = nullptr;
  Engine::Text* panelsUpTrapInfoBttnDiscr_Coll = nullptr;
  Engine::Text* panelsUpMaxTrapInfoBttnDiscr_Coll = nullptr;
  Engine::Text* panelsAntimatterBoxHead_Coll = nullptr;
  Engine::Text* panelsAntimatterBoxBonusQuaDescr_Coll = nullptr;
  Engine::Text* panelsAboutCarriegeHead_Coll = nullptr;
  Engine::Text* panelsAboutCarriegeDescr_Coll = nullptr;
  Engine::Text* panelsAutoColliderInfoDescr_Coll = nullptr;
  Engine::Text* panelsAutoColliderInfoAutoActivation_Coll = nullptr;
  Engine::Text* autoInjectionTop_Coll = nullptr;
  Engine::Text* attention_Info = nullptr;
  Engine::Text* attentionByTrap_Info = nullptr;
  Engine::Text* colliderOffPanelattention_Info = nullptr;
  Engine::Text* byIngections_Coll = nullptr;
  Engine::Text* energyMultiplayer_Coll = nullptr;
  Engine::Text* chargeParticles_Coll = nullptr;
  // Data centre
  Engine::Text* circle_CompLine = nullptr;
  Engine::Text* compOfferText_CompLine = nullptr;
  Engine::Text* learnGetConductors_CompLine = nullptr;
  Engine::Text* learnGetConductorsInfo_CompLine = nullptr;
  Engine::Text* learnGoOpenInfo_CompLine = nullptr;
  Engine::Text* transistorsPrestigeButton_CompLine = nullptr;
  Engine::Text* setManuallyText_CompLine = nullptr;
  Engine::Text* compBlockHeader_CompLine = nullptr;
  Engine::Text* flops_CompLine = nullptr;
  Engine::Text* upgr_CompLine = nullptr;
  Engine::Text* compLearnCostText_CompLine = nullptr;
  // AI lab
  Engine::Text* createNeiron_AI = nullptr;

 private:
  void ShowFlag();
};

template <class Grid>
void Language::AppointArrayText(std::span<Engine::Text* const> texts, const Grid& str, int num) {
  const std::size_t rows = std::min(texts.size(), str.size());
  if (rows < texts.size()) Engine::Debug::LogError("Language: more labels than grid rows");
  if (num < 0 || (!str.empty() && static_cast<std::size_t>(num) >= str[0].size())) {
    Engine::Debug::LogError("Language: grid column " + std::to_string(num) + " out of range");
    return;
  }
  for (std::size_t i = 0; i < rows; ++i)
    if (texts[i]) texts[i]->text = str[i][static_cast<std::size_t>(num)];
}
