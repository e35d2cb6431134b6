/*
 * Puts the texts of the chosen language on the labels and shows its flag. kBindings ties each
 * label field to a text entry, and AppointText walks that table with langv as the index.
 * StartBlock settles langv from the stored preference or else from the device language;
 * LanguageActivationBttn moves it by a step afterwards. Both then show the flag, rewrite the
 * labels and raise changeTranslate_Event, in that order. StartBlock has to come first, since it
 * fetches td, and the labels are left alone while td is null.
 */
#include "Language/Language.h"

#include <cctype>
#include <string_view>

#include "Achive/Achivement.h"
#include "Atoms/FieldSound.h"
#include "Engine/Core/Application.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/GamePlatform.h"
#include "Main_Singlton/LnObj.h"

namespace {

// One row of the lookup from a device language to a text index. Several names may share an index:
// ru and be both give 0, and no, nb and nn give 9. A name should appear once, as the search stops
// at the first row that is equal.
struct DeviceLanguage {
  // Must be in lower case and hold only letters or digits, because IndexOfSystemLanguage reduces
  // its input to that form before comparing. A row spelled with a hyphen or a capital could never
  // match.
  std::string_view name;
  // Goes into langv as it stands, without the wrapping done by Lang, so it has to lie between 0
  // and languageCount - 1. It selects both the flag in allLangImage and the string inside each
  // text entry, so all three must use the same order of languages.
  int index;
};

// Codes as the device reports them, then the names of the phone engine's language list.
constexpr DeviceLanguage kDeviceLanguages[] = {
    {"ru", 0},  {"be", 0},  {"en", 1},  {"es", 2},  {"de", 3},  {"pt", 4},  {"fr", 5},
    {"it", 6},  {"ko", 7},  {"ja", 8},  {"no", 9},  {"nb", 9},  {"nn", 9},  {"sv", 10},
    {"pl", 11}, {"zh", 12}, {"tr", 13}, {"hu", 14}, {"cs", 15}, {"ro", 16},
    {"russian", 0}, {"belarusian", 0}, {"english", 1}, {"spanish", 2}, {"german", 3},
    {"portuguese", 4}, {"french", 5}, {"italian", 6}, {"korean", 7}, {"japanese", 8},
    {"norwegian", 9}, {"swedish", 10}, {"polish", 11}, {"chinese", 12}, {"chinesesimplified", 12},
    {"chinesetraditional", 12}, {"turkish", 13}, {"hungarian", 14}, {"czech", 15}, {"romanian", 16},
};

// Builds one row of kBindings, and is constexpr because that table is. The two member pointers
// name a field without needing an object: label is applied to a Language and entry to a
// TranslateData. Their types differ, so swapping them does not compile, while the two names are
// both plain strings and would swap unnoticed.
constexpr Language::Binding B(Engine::Text* Language::*label, const TranslateData::Text TranslateData::*entry,
                              const char* labelName, const char* entryName) {
  return {label, entry, labelName, entryName};
}

// Says which text entry feeds which label. One entry may feed several labels: warning fills
// bySlotWarning_Rct, attention_Info and others, so a new wording there shows on all of them. The
// strings repeat the member names by hand and the compiler does not compare them with the
// pointers; LabelField searches by the first one, so a renamed label needs its string changed as
// well. The order of the rows does not matter to AppointText as long as no label is listed twice;
// for a repeated label the later row would win.
constexpr Language::Binding kBindings[] = {
    // First-start panel
    B(&Language::top_FLr, &TranslateData::top_FLr, "top_FLr", "top_FLr"),
    B(&Language::main_FLr, &TranslateData::main_FLr, "main_FLr", "main_FLr"),
    B(&Language::bottom_FLr, &TranslateData::bottom_FLr, "bottom_FLr", "bottom_FLr"),
    B(&Language::numberFormatStart_FLr, &TranslateData::numberFormatStart_FLr, "numberFormatStart_FLr", "numberFormatStart_FLr"),
    // Tutorial completion panel
    B(&Language::congratLearn, &TranslateData::congratLearn, "congratLearn", "congratLearn"),
    B(&Language::congratLearnHeader, &TranslateData::congratulated_ACH, "congratLearnHeader", "congratulated_ACH"),
    B(&Language::getGiftLearn, &TranslateData::reactorGetPriceText_Rct, "getGiftLearn", "reactorGetPriceText_Rct"),
    // Main screen
    B(&Language::energy_mainTxt, &TranslateData::energy_ACH, "energy_mainTxt", "energy_ACH"),
    B(&Language::enciclopedia_MnScr, &TranslateData::enciclopedia_Rct, "enciclopedia_MnScr", "enciclopedia_Rct"),
    // Encyclopedia and new-element panel
    B(&Language::encyclopediaTitle_AtInfo, &TranslateData::encyclopediaTitle_AtInfo, "encyclopediaTitle_AtInfo", "encyclopediaTitle_AtInfo"),
    B(&Language::elemInfoTitle_AtInfo, &TranslateData::elemInfoTitle_AtInfo, "elemInfoTitle_AtInfo", "elemInfoTitle_AtInfo"),
    B(&Language::newAtmos_NewAtInfo, &TranslateData::newAtmos_NewAtInfo, "newAtmos_NewAtInfo", "newAtmos_NewAtInfo"),
    B(&Language::congratulation_NewAtInfo, &TranslateData::congratulation_NewAtInfo, "congratulation_NewAtInfo", "congratulation_NewAtInfo"),
    B(&Language::interstFact_NewAtInfo, &TranslateData::interstFact_NewAtInfo, "interstFact_NewAtInfo", "interstFact_NewAtInfo"),
    B(&Language::refuse_NewAtomInfo, &TranslateData::refuse_NewAtomInfo, "refuse_NewAtomInfo", "refuse_NewAtomInfo"),
    B(&Language::restoreInfoWindowBtn_AtInfo, &TranslateData::restoreInfoWindowBtn_AtInfo, "restoreInfoWindowBtn_AtInfo", "restoreInfoWindowBtn_AtInfo"),
    B(&Language::encyclopediaTitleMenu_AtInfo, &TranslateData::encyclopediaTitle_AtInfo, "encyclopediaTitleMenu_AtInfo", "encyclopediaTitle_AtInfo"),
    B(&Language::interstFact_AtInfo, &TranslateData::interstFact_NewAtInfo, "interstFact_AtInfo", "interstFact_NewAtInfo"),
    // Achievements panel
    B(&Language::achive_ACH, &TranslateData::achive_ACH, "achive_ACH", "achive_ACH"),
    B(&Language::status_ACH, &TranslateData::status_ACH, "status_ACH", "status_ACH"),
    B(&Language::energy_ACH, &TranslateData::energy_ACH, "energy_ACH", "energy_ACH"),
    B(&Language::caughtPartic_ACH, &TranslateData::caughtPartic_ACH, "caughtPartic_ACH", "caughtPartic_ACH"),
    B(&Language::reset_ACH, &TranslateData::reset_ACH, "reset_ACH", "reset_ACH"),
    B(&Language::reactorMult_ACH, &TranslateData::reactorMult_ACH, "reactorMult_ACH", "reactorMult_ACH"),
    B(&Language::generLvl_ACH, &TranslateData::generLvl_ACH, "generLvl_ACH", "generLvl_ACH"),
    B(&Language::createdCard_ACH, &TranslateData::createdCard_ACH, "createdCard_ACH", "createdCard_ACH"),
    B(&Language::taps_ACH, &TranslateData::taps_ACH, "taps_ACH", "taps_ACH"),
    B(&Language::openAtoms_ACH, &TranslateData::openAtoms_ACH, "openAtoms_ACH", "openAtoms_ACH"),
    B(&Language::createdAtoms_ACH, &TranslateData::createdAtoms_ACH, "createdAtoms_ACH", "createdAtoms_ACH"),
    B(&Language::timer_ACH, &TranslateData::timer_ACH, "timer_ACH", "timer_ACH"),
    B(&Language::prestige_ACH, &TranslateData::prestige_ACH, "prestige_ACH", "prestige_ACH"),
    B(&Language::antimaret_ACH, &TranslateData::antimaret_ACH, "antimaret_ACH", "antimaret_ACH"),
    B(&Language::know_ACH, &TranslateData::know_ACH, "know_ACH", "know_ACH"),
    B(&Language::techno_ACH, &TranslateData::techno_ACH, "techno_ACH", "techno_ACH"),
    B(&Language::collider_ACH, &TranslateData::collider_ACH, "collider_ACH", "collider_ACH"),
    B(&Language::energyDiscr_ACH, &TranslateData::energyDiscr_ACH, "energyDiscr_ACH", "energyDiscr_ACH"),
    B(&Language::caughtDiscr_ACH, &TranslateData::caughtDiscr_ACH, "caughtDiscr_ACH", "caughtDiscr_ACH"),
    B(&Language::resetDiscr_ACH, &TranslateData::resetDiscr_ACH, "resetDiscr_ACH", "resetDiscr_ACH"),
    B(&Language::reactorMultDiscr_ACH, &TranslateData::reactorMultDiscr_ACH, "reactorMultDiscr_ACH", "reactorMultDiscr_ACH"),
    B(&Language::energy_ACH1, &TranslateData::energy_ACH, "energy_ACH1", "energy_ACH"),
    B(&Language::caughtPartic_ACH1, &TranslateData::caughtPartic_ACH, "caughtPartic_ACH1", "caughtPartic_ACH"),
    B(&Language::reset_ACH1, &TranslateData::reset_ACH, "reset_ACH1", "reset_ACH"),
    B(&Language::reactorMult_ACH1, &TranslateData::reactorMult_ACH, "reactorMult_ACH1", "reactorMult_ACH"),
    B(&Language::generLvl_ACH_Top, &TranslateData::generLvl_ACH, "generLvl_ACH_Top", "generLvl_ACH"),
    B(&Language::createdCard_ACH_Top, &TranslateData::createdCard_ACH, "createdCard_ACH_Top", "createdCard_ACH"),
    B(&Language::generLvl_ACH_Descript, &TranslateData::generLvl_Descript_ACH, "generLvl_ACH_Descript", "generLvl_Descript_ACH"),
    B(&Language::createdCard_ACH_Descript, &TranslateData::createdCard_Descript_ACH, "createdCard_ACH_Descript", "createdCard_Descript_ACH"),
    // Achievement explanations
    B(&Language::clickLearn_Ach, &TranslateData::clickLearn_Ach, "clickLearn_Ach", "clickLearn_Ach"),
    B(&Language::openAtomLearn_Ach, &TranslateData::openAtomLearn_Ach, "openAtomLearn_Ach", "openAtomLearn_Ach"),
    B(&Language::createdAtomLearn_Ach, &TranslateData::createdAtomLearn_Ach, "createdAtomLearn_Ach", "createdAtomLearn_Ach"),
    B(&Language::timerLearn_Ach, &TranslateData::timerLearn_Ach, "timerLearn_Ach", "timerLearn_Ach"),
    B(&Language::prestigeLearn_Ach, &TranslateData::prestigeLearn_Ach, "prestigeLearn_Ach", "prestigeLearn_Ach"),
    B(&Language::antimaterLearn_Ach, &TranslateData::antimaterLearn_Ach, "antimaterLearn_Ach", "antimaterLearn_Ach"),
    B(&Language::knowLearn_Ach, &TranslateData::knowLearn_Ach, "knowLearn_Ach", "knowLearn_Ach"),
    B(&Language::clickLearnTop_Ach, &TranslateData::taps_ACH, "clickLearnTop_Ach", "taps_ACH"),
    B(&Language::openAtomLearnTop_Ach, &TranslateData::openAtoms_ACH, "openAtomLearnTop_Ach", "openAtoms_ACH"),
    B(&Language::createdAtomLearnTop_Ach, &TranslateData::createdAtoms_ACH, "createdAtomLearnTop_Ach", "createdAtoms_ACH"),
    B(&Language::timerLearnTop_Ach, &TranslateData::timer_ACH, "timerLearnTop_Ach", "timer_ACH"),
    B(&Language::prestigeLearnTop_Ach, &TranslateData::prestige_ACH, "prestigeLearnTop_Ach", "prestige_ACH"),
    B(&Language::antimaterLearnTop_Ach, &TranslateData::antimaret_ACH, "antimaterLearnTop_Ach", "antimaret_ACH"),
    B(&Language::knowLearnTop_Ach, &TranslateData::know_ACH, "knowLearnTop_Ach", "know_ACH"),
    B(&Language::technoLearnTop_ACH, &TranslateData::techno_ACH, "technoLearnTop_ACH", "techno_ACH"),
    B(&Language::colliderLearnTop_ACH, &TranslateData::collider_ACH, "colliderLearnTop_ACH", "collider_ACH"),
    B(&Language::technoLearn_ACH, &TranslateData::technoLearn_Ach, "technoLearn_ACH", "technoLearn_Ach"),
    B(&Language::colliderLearn_ACH, &TranslateData::colliderLearn_Ach, "colliderLearn_ACH", "colliderLearn_Ach"),
    // Offline bonus panel
    B(&Language::offlinePanel_Off, &TranslateData::offlinePanel, "offlinePanel_Off", "offlinePanel"),
    B(&Language::offlinePanelDiscription_Off, &TranslateData::offlinePanelDiscription, "offlinePanelDiscription_Off", "offlinePanelDiscription"),
    B(&Language::offlinePanelTitle_Off, &TranslateData::offlineTitlePanel, "offlinePanelTitle_Off", "offlineTitlePanel"),
    // Energy upgrades
    B(&Language::topText_UPG, &TranslateData::topText_UPG, "topText_UPG", "topText_UPG"),
    B(&Language::termoSintez_UPG, &TranslateData::termoSintez_UPG, "termoSintez_UPG", "termoSintez_UPG"),
    B(&Language::termoSintezDescrip_UPG, &TranslateData::termoSintezDescrip_UPG, "termoSintezDescrip_UPG", "termoSintezDescrip_UPG"),
    B(&Language::creationTime_UPG, &TranslateData::creationTime_UPG, "creationTime_UPG", "creationTime_UPG"),
    B(&Language::creationTimeDescript_UPG, &TranslateData::creationTimeDescript_UPG, "creationTimeDescript_UPG", "creationTimeDescript_UPG"),
    B(&Language::doubleAtoms_UPG, &TranslateData::doubleAtoms_UPG, "doubleAtoms_UPG", "doubleAtoms_UPG"),
    B(&Language::doubleAtomsDescript_UPG, &TranslateData::doubleAtomsDescript_UPG, "doubleAtomsDescript_UPG", "doubleAtomsDescript_UPG"),
    B(&Language::atomLvlPlus_UPG, &TranslateData::atomLvlPlus_UPG, "atomLvlPlus_UPG", "atomLvlPlus_UPG"),
    B(&Language::atomLvlPlusDescript_UPG, &TranslateData::atomLvlPlusDescript_UPG, "atomLvlPlusDescript_UPG", "atomLvlPlusDescript_UPG"),
    B(&Language::upALLLines_UPG, &TranslateData::upradeAll_UPG, "upALLLines_UPG", "upradeAll_UPG"),
    // Antimatter upgrades
    B(&Language::topText_EUPG, &TranslateData::topText_EUPG, "topText_EUPG", "topText_EUPG"),
    B(&Language::fieldSuperposition, &TranslateData::fieldSuperposition, "fieldSuperposition", "fieldSuperposition"),
    B(&Language::fieldSuperDescript_EUPG, &TranslateData::fieldSuperDescript_EUPG, "fieldSuperDescript_EUPG", "fieldSuperDescript_EUPG"),
    // Neutrino panel
    B(&Language::topText_NTR, &TranslateData::topText_NTR, "topText_NTR", "topText_NTR"),
    B(&Language::descriotions_NTR, &TranslateData::descriotions_NTR, "descriotions_NTR", "descriotions_NTR"),
    B(&Language::oneNeitrinoBust_NTR, &TranslateData::oneNeitrinoBust_NTR, "oneNeitrinoBust_NTR", "oneNeitrinoBust_NTR"),
    B(&Language::totalBust_NTR, &TranslateData::totalBust_NTR, "totalBust_NTR", "totalBust_NTR"),
    B(&Language::neitrinoNow_NTR, &TranslateData::neitrinoNow_NTR, "neitrinoNow_NTR", "neitrinoNow_NTR"),
    B(&Language::buttonTitle_NTR, &TranslateData::topText_NTR, "buttonTitle_NTR", "topText_NTR"),
    // Boosts panel
    B(&Language::topText_ADS, &TranslateData::topText_ADS, "topText_ADS", "topText_ADS"),
    B(&Language::doubleEnergy_NTR, &TranslateData::doubleEnergy_NTR, "doubleEnergy_NTR", "doubleEnergy_NTR"),
    B(&Language::doubleAntimater_NTR, &TranslateData::doubleAntimater_NTR, "doubleAntimater_NTR", "doubleAntimater_NTR"),
    B(&Language::autoMerging_NTR, &TranslateData::autoMerging_NTR, "autoMerging_NTR", "autoMerging_NTR"),
    B(&Language::createdTime_NTR, &TranslateData::createdTime_NTR, "createdTime_NTR", "createdTime_NTR"),
    B(&Language::atomRew_NTR, &TranslateData::atomRew_NTR, "atomRew_NTR", "atomRew_NTR"),
    B(&Language::bigContract_NTR, &TranslateData::superContract_60min, "bigContract_NTR", "superContract_60min"),
    // Settings screen
    B(&Language::topText_MN, &TranslateData::topText_MN, "topText_MN", "topText_MN"),
    B(&Language::languageText_MN, &TranslateData::languageText_MN, "languageText_MN", "languageText_MN"),
    B(&Language::tester_MN, &TranslateData::tester_MN, "tester_MN", "tester_MN"),
    B(&Language::ourGame_MN, &TranslateData::ourGame_MN, "ourGame_MN", "ourGame_MN"),
    B(&Language::soicalMedia_MN, &TranslateData::soicalMedia_MN, "soicalMedia_MN", "soicalMedia_MN"),
    B(&Language::sound_MN, &TranslateData::sound_MN, "sound_MN", "sound_MN"),
    B(&Language::music_MN, &TranslateData::music_MN, "music_MN", "music_MN"),
    B(&Language::rateUs_MN, &TranslateData::rateUs_MN, "rateUs_MN", "rateUs_MN"),
    B(&Language::resetGameText_MN, &TranslateData::resetGameText_MN, "resetGameText_MN", "resetGameText_MN"),
    B(&Language::resetGameDescript_MN, &TranslateData::resetGameDescript_MN, "resetGameDescript_MN", "resetGameDescript_MN"),
    B(&Language::resetGameCooldownText_MN, &TranslateData::resetGameCooldownText_MN, "resetGameCooldownText_MN", "resetGameCooldownText_MN"),
    B(&Language::saveButtonText_MN, &TranslateData::saveButtonText_MN, "saveButtonText_MN", "saveButtonText_MN"),
    B(&Language::loadButtonText_MN, &TranslateData::loadButtonText_MN, "loadButtonText_MN", "loadButtonText_MN"),
    B(&Language::savePanelDescriptionText_MN, &TranslateData::savePanelDescriptionText_MN, "savePanelDescriptionText_MN", "savePanelDescriptionText_MN"),
    B(&Language::loadPanelDescriptionText_MN, &TranslateData::loadPanelDescriptionText_MN, "loadPanelDescriptionText_MN", "loadPanelDescriptionText_MN"),
    B(&Language::numberFormat_MN, &TranslateData::numberFormatHeader_FLr, "numberFormat_MN", "numberFormatHeader_FLr"),
    B(&Language::resetGamePanelHeaderText_MN, &TranslateData::resetGameText_MN, "resetGamePanelHeaderText_MN", "resetGameText_MN"),
    B(&Language::resetGamePanelButtonText_MN, &TranslateData::resetGameText_MN, "resetGamePanelButtonText_MN", "resetGameText_MN"),
    B(&Language::savePanelHeaderText_MN, &TranslateData::saveButtonText_MN, "savePanelHeaderText_MN", "saveButtonText_MN"),
    B(&Language::loadPanelHeaderText_MN, &TranslateData::loadButtonText_MN, "loadPanelHeaderText_MN", "loadButtonText_MN"),
    // Settings screen, second variant
    B(&Language::topText_MN_IOS, &TranslateData::topText_MN, "topText_MN_IOS", "topText_MN"),
    B(&Language::languageText_MN_IOS, &TranslateData::languageText_MN, "languageText_MN_IOS", "languageText_MN"),
    B(&Language::tester_MN_IOS, &TranslateData::tester_MN, "tester_MN_IOS", "tester_MN"),
    B(&Language::soicalMedia_MN_IOS, &TranslateData::soicalMedia_MN, "soicalMedia_MN_IOS", "soicalMedia_MN"),
    B(&Language::sound_MN_IOS, &TranslateData::sound_MN, "sound_MN_IOS", "sound_MN"),
    B(&Language::music_MN_IOS, &TranslateData::music_MN, "music_MN_IOS", "music_MN"),
    B(&Language::rateUs_MN_IOS, &TranslateData::rateUs_MN, "rateUs_MN_IOS", "rateUs_MN"),
    B(&Language::numberFormat_MN_IOS, &TranslateData::numberFormatHeader_FLr, "numberFormat_MN_IOS", "numberFormatHeader_FLr"),
    B(&Language::resetGameText_MN_IOS, &TranslateData::resetGameText_MN, "resetGameText_MN_IOS", "resetGameText_MN"),
    // Reactor
    B(&Language::reactorCongratText_Rct, &TranslateData::reactorCongratText_Rct, "reactorCongratText_Rct", "reactorCongratText_Rct"),
    B(&Language::reactorGetPriceText_Rct, &TranslateData::reactorGetPriceText_Rct, "reactorGetPriceText_Rct", "reactorGetPriceText_Rct"),
    B(&Language::bySlotDescription_Rct, &TranslateData::bySlotDescription_Rct, "bySlotDescription_Rct", "bySlotDescription_Rct"),
    B(&Language::bySlotRepairAll_Rct, &TranslateData::bySlotRepairAll_Rct, "bySlotRepairAll_Rct", "bySlotRepairAll_Rct"),
    B(&Language::exzoParticle_Rct, &TranslateData::exzoParticle_Rct, "exzoParticle_Rct", "exzoParticle_Rct"),
    B(&Language::descriptExzoParticle_Rct, &TranslateData::descriptExzoParticle_Rct, "descriptExzoParticle_Rct", "descriptExzoParticle_Rct"),
    B(&Language::lvlNowExzoPart_Rct, &TranslateData::lvlNowExzoPart_Rct, "lvlNowExzoPart_Rct", "lvlNowExzoPart_Rct"),
    B(&Language::profitNowExzoPatr_Rct, &TranslateData::profitNowExzoPatr_Rct, "profitNowExzoPatr_Rct", "profitNowExzoPatr_Rct"),
    B(&Language::lvlUpExzo_Rct, &TranslateData::lvlUpExzo_Rct, "lvlUpExzo_Rct", "lvlUpExzo_Rct"),
    B(&Language::byExzoParticle_Rct, &TranslateData::byExzoParticle_Rct, "byExzoParticle_Rct", "byExzoParticle_Rct"),
    B(&Language::descriptionProgBar_Rct, &TranslateData::descriptionProgBar_Rct, "descriptionProgBar_Rct", "descriptionProgBar_Rct"),
    B(&Language::topLearn_Rct, &TranslateData::topLearn_Rct, "topLearn_Rct", "topLearn_Rct"),
    B(&Language::descripLearning_Rct, &TranslateData::descripLearning_Rct, "descripLearning_Rct", "descripLearning_Rct"),
    B(&Language::recover_Rct, &TranslateData::recover_Rct, "recover_Rct", "recover_Rct"),
    B(&Language::upLearn_Rct, &TranslateData::upLearn_Rct, "upLearn_Rct", "upLearn_Rct"),
    B(&Language::doubleClick_Rct, &TranslateData::doubleClick_Rct, "doubleClick_Rct", "doubleClick_Rct"),
    B(&Language::byExzoLearn_Rct, &TranslateData::byExzoLearn_Rct, "byExzoLearn_Rct", "byExzoLearn_Rct"),
    B(&Language::fillingGenerat_Rct, &TranslateData::fillingGenerat_Rct, "fillingGenerat_Rct", "fillingGenerat_Rct"),
    B(&Language::energyMultiplayer_Rct, &TranslateData::energyMultiplayer_Rct, "energyMultiplayer_Rct", "energyMultiplayer_Rct"),
    B(&Language::researchExoDescr_Rct, &TranslateData::researchExoDescr_Rct, "researchExoDescr_Rct", "researchExoDescr_Rct"),
    B(&Language::moveToResearchBtn_Rct, &TranslateData::moveToResearchBtn_Rct, "moveToResearchBtn_Rct", "moveToResearchBtn_Rct"),
    B(&Language::reactorCongratHeader_Rct, &TranslateData::congratulated_ACH, "reactorCongratHeader_Rct", "congratulated_ACH"),
    B(&Language::bySlotWarning_Rct, &TranslateData::warning, "bySlotWarning_Rct", "warning"),
    B(&Language::byExzoParticleInfo_Rct, &TranslateData::byExzoParticle_Rct, "byExzoParticleInfo_Rct", "byExzoParticle_Rct"),
    B(&Language::topTextProgBar_Rct, &TranslateData::exzoParticle_Rct, "topTextProgBar_Rct", "exzoParticle_Rct"),
    B(&Language::lvlProgBar_Rct, &TranslateData::lvlNowExzoPart_Rct, "lvlProgBar_Rct", "lvlNowExzoPart_Rct"),
    B(&Language::incProfitProgBar_Rct, &TranslateData::profitNowExzoPatr_Rct, "incProfitProgBar_Rct", "profitNowExzoPatr_Rct"),
    B(&Language::researchExoHeader_Rct, &TranslateData::warning, "researchExoHeader_Rct", "warning"),
    // Science lab: access, tutorial and main screen
    B(&Language::labAccessDescript, &TranslateData::labAccessDescript, "labAccessDescript", "labAccessDescript"),
    B(&Language::topLearningScn, &TranslateData::topLearningScn, "topLearningScn", "topLearningScn"),
    B(&Language::descriptionLearningScn, &TranslateData::descriptionLearningScn, "descriptionLearningScn", "descriptionLearningScn"),
    B(&Language::scientistLearningScn, &TranslateData::scientistLearningScn, "scientistLearningScn", "scientistLearningScn"),
    B(&Language::studyLearningScn, &TranslateData::studyLearningScn, "studyLearningScn", "studyLearningScn"),
    B(&Language::knowledgeLearningScn, &TranslateData::knowledgeLearningScn, "knowledgeLearningScn", "knowledgeLearningScn"),
    B(&Language::resaerchLearningScn, &TranslateData::resaerchLearningScn, "resaerchLearningScn", "resaerchLearningScn"),
    B(&Language::knowMainScn, &TranslateData::knowMainScn, "knowMainScn", "knowMainScn"),
    B(&Language::labAccessAttentionText, &TranslateData::warning, "labAccessAttentionText", "warning"),
    B(&Language::reserchMainScn, &TranslateData::researchBlockScn, "reserchMainScn", "researchBlockScn"),
    // Science lab: scientist shop, scientist card and university
    B(&Language::typicalScienShopScn, &TranslateData::typicalScienShopScn, "typicalScienShopScn", "typicalScienShopScn"),
    B(&Language::legendaryShopScn, &TranslateData::legendaryShopScn, "legendaryShopScn", "legendaryShopScn"),
    B(&Language::topSceinsCardShopScn, &TranslateData::topSceinsCardShopScn, "topSceinsCardShopScn", "topSceinsCardShopScn"),
    B(&Language::knowSceinsCardShopScn, &TranslateData::knowSceinsCardShopScn, "knowSceinsCardShopScn", "knowSceinsCardShopScn"),
    B(&Language::costHireSciensCardShopScn, &TranslateData::costHireSciensCardShopScn, "costHireSciensCardShopScn", "costHireSciensCardShopScn"),
    B(&Language::hireSciensCardShopScn, &TranslateData::hireSciensCardShopScn, "hireSciensCardShopScn", "hireSciensCardShopScn"),
    B(&Language::universFilling, &TranslateData::universFilling, "universFilling", "universFilling"),
    B(&Language::breakContractSciense, &TranslateData::breakContractSciense, "breakContractSciense", "breakContractSciense"),
    B(&Language::breakContractDescriptSciense, &TranslateData::breakContractDescriptSciense, "breakContractDescriptSciense", "breakContractDescriptSciense"),
    B(&Language::hireWithQuanta, &TranslateData::hireWithQuanta, "hireWithQuanta", "hireWithQuanta"),
    B(&Language::byUniverSlotScn, &TranslateData::byUniverSlotScn, "byUniverSlotScn", "byUniverSlotScn"),
    B(&Language::costStudySceinsCardScn, &TranslateData::costStudySceinsCardScn, "costStudySceinsCardScn", "costStudySceinsCardScn"),
    B(&Language::costStudySceinsCardScnMAX, &TranslateData::costStudySceinsCardScnMAX, "costStudySceinsCardScnMAX", "costStudySceinsCardScnMAX"),
    B(&Language::StudySciensCardSScn, &TranslateData::StudySciensCardSScn, "StudySciensCardSScn", "StudySciensCardSScn"),
    B(&Language::rewardSciensCardSScn, &TranslateData::rewardSciensCardSScn, "rewardSciensCardSScn", "rewardSciensCardSScn"),
    B(&Language::valueNowScn, &TranslateData::valueNowScn, "valueNowScn", "valueNowScn"),
    B(&Language::lvlsceinsCardShopScn, &TranslateData::lvlNowExzoPart_Rct, "lvlsceinsCardShopScn", "lvlNowExzoPart_Rct"),
    B(&Language::breakContractSciense1, &TranslateData::breakContractSciense, "breakContractSciense1", "breakContractSciense"),
    B(&Language::topSceinsCardScn, &TranslateData::topSceinsCardShopScn, "topSceinsCardScn", "topSceinsCardShopScn"),
    B(&Language::lvlsceinsCardScn, &TranslateData::lvlNowExzoPart_Rct, "lvlsceinsCardScn", "lvlNowExzoPart_Rct"),
    B(&Language::knowSceinsCardScn, &TranslateData::knowSceinsCardShopScn, "knowSceinsCardScn", "knowSceinsCardShopScn"),
    // Science lab: legendary scientists
    B(&Language::shopLegerndaryCard, &TranslateData::shopLegerndaryCard, "shopLegerndaryCard", "shopLegerndaryCard"),
    B(&Language::cost_legendaryShopPanel, &TranslateData::costHireSciensCardShopScn, "cost_legendaryShopPanel", "costHireSciensCardShopScn"),
    B(&Language::hire_legendaryShopPanel, &TranslateData::hireSciensCardShopScn, "hire_legendaryShopPanel", "hireSciensCardShopScn"),
    B(&Language::legendCardTopScn, &TranslateData::shopLegerndaryCard, "legendCardTopScn", "shopLegerndaryCard"),
    B(&Language::legendCardLevelScn, &TranslateData::lvlNowExzoPart_Rct, "legendCardLevelScn", "lvlNowExzoPart_Rct"),
    B(&Language::legendCardCotsToStudyScn, &TranslateData::costLegendStudyCardScn, "legendCardCotsToStudyScn", "costLegendStudyCardScn"),
    B(&Language::legendCardStudyScn, &TranslateData::StudySciensCardSScn, "legendCardStudyScn", "StudySciensCardSScn"),
    B(&Language::educateWithQuanta, &TranslateData::StudySciensCardSScn, "educateWithQuanta", "StudySciensCardSScn"),
    B(&Language::shopLegendaryScient_DescrCard, &TranslateData::shopSciensLegendary_DescrCard, "shopLegendaryScient_DescrCard", "shopSciensLegendary_DescrCard"),
    B(&Language::legendaryScient_DescrCard, &TranslateData::shopSciensLegendary_DescrCard, "legendaryScient_DescrCard", "shopSciensLegendary_DescrCard"),
    B(&Language::shopLegendaryReactor_DescrCard, &TranslateData::shopReactorLegendary_DescrCard, "shopLegendaryReactor_DescrCard", "shopReactorLegendary_DescrCard"),
    B(&Language::legendaryReactor_DescrCard, &TranslateData::shopReactorLegendary_DescrCard, "legendaryReactor_DescrCard", "shopReactorLegendary_DescrCard"),
    B(&Language::legendaryCollider_DescrCard, &TranslateData::shopColliderLegendary_DescrCard, "legendaryCollider_DescrCard", "shopColliderLegendary_DescrCard"),
    B(&Language::legendaryCollider_ShopDescrCard, &TranslateData::shopColliderLegendary_DescrCard, "legendaryCollider_ShopDescrCard", "shopColliderLegendary_DescrCard"),
    B(&Language::legendSciense_Descript_CompLine, &TranslateData::dataCentLegendDescript, "legendSciense_Descript_CompLine", "dataCentLegendDescript"),
    B(&Language::legendScienseShop_Descript_CompLine, &TranslateData::dataCentLegendDescript, "legendScienseShop_Descript_CompLine", "dataCentLegendDescript"),
    B(&Language::shopEnergoScient_DescrCard, &TranslateData::shopEnergoLegendary_DescrCard, "shopEnergoScient_DescrCard", "shopEnergoLegendary_DescrCard"),
    B(&Language::legendary_EnergoScient_DescrCard, &TranslateData::shopEnergoLegendary_DescrCard, "legendary_EnergoScient_DescrCard", "shopEnergoLegendary_DescrCard"),
    // Science lab: medals and research cards
    B(&Language::reserchBttScn, &TranslateData::reserchBttScn, "reserchBttScn", "reserchBttScn"),
    B(&Language::buyMedalText, &TranslateData::buyMedalText, "buyMedalText", "buyMedalText"),
    B(&Language::researchCardLevel, &TranslateData::researchCardLevel, "researchCardLevel", "researchCardLevel"),
    B(&Language::reserchCardParameterNow, &TranslateData::reserchCardParameterNow, "reserchCardParameterNow", "reserchCardParameterNow"),
    B(&Language::researchCardBttnText, &TranslateData::researchCardBttnText, "researchCardBttnText", "researchCardBttnText"),
    B(&Language::openMedalWarning, &TranslateData::warning, "openMedalWarning", "warning"),
    B(&Language::noAccessResearch, &TranslateData::noAccessToResearch, "noAccessResearch", "noAccessToResearch"),
    // Collider access
    B(&Language::noAccessTOCollider_Collider, &TranslateData::noAccessTOCollider, "noAccessTOCollider_Collider", "noAccessTOCollider"),
    B(&Language::attention_Collider, &TranslateData::warning, "attention_Collider", "warning"),
    B(&Language::openColliderForQuanta, &TranslateData::buyLabAccess, "openColliderForQuanta", "buyLabAccess"),
    // Review prompt
    B(&Language::topRwv, &TranslateData::topRwv, "topRwv", "topRwv"),
    B(&Language::descriptionRwv, &TranslateData::descriptionRwv, "descriptionRwv", "descriptionRwv"),
    // Collider
    B(&Language::colliderAutoOFFDescrTxt_Info, &TranslateData::colliderAutoOFFDescrTxt_Info, "colliderAutoOFFDescrTxt_Info", "colliderAutoOFFDescrTxt_Info"),
    B(&Language::colliderOffPanelDescrText_Info, &TranslateData::colliderOffPanelDescrText_Info, "colliderOffPanelDescrText_Info", "colliderOffPanelDescrText_Info"),
    B(&Language::colliderLearningTopText_Info, &TranslateData::colliderLearningTopText_Info, "colliderLearningTopText_Info", "colliderLearningTopText_Info"),
    B(&Language::colliderLearningDescrText_Info, &TranslateData::colliderLearningDescrText_Info, "colliderLearningDescrText_Info", "colliderLearningDescrText_Info"),
    B(&Language::colliderLearningTrapDescr_Info, &TranslateData::colliderLearningTrapDescr_Info, "colliderLearningTrapDescr_Info", "colliderLearningTrapDescr_Info"),
    B(&Language::colliderLearningAMTrapDescr_Info, &TranslateData::colliderLearningAMTrapDescr_Info, "colliderLearningAMTrapDescr_Info", "colliderLearningAMTrapDescr_Info"),
    B(&Language::colliderLearningBuyInjDescr_Info, &TranslateData::colliderLearningBuyInjDescr_Info, "colliderLearningBuyInjDescr_Info", "colliderLearningBuyInjDescr_Info"),
    B(&Language::colliderLearningMainBtnDescr_Info, &TranslateData::colliderLearningMainBtnDescr_Info, "colliderLearningMainBtnDescr_Info", "colliderLearningMainBtnDescr_Info"),
    B(&Language::colliderLearningMagnStorDescr_Info, &TranslateData::colliderLearningMagnStorDescr_Info, "colliderLearningMagnStorDescr_Info", "colliderLearningMagnStorDescr_Info"),
    B(&Language::colliderLegendaryScDescr_Info, &TranslateData::colliderLegendaryScDescr_Info, "colliderLegendaryScDescr_Info", "colliderLegendaryScDescr_Info"),
    B(&Language::byAttemptBtnByBtn_Coll, &TranslateData::byAttemptBtnByBtn_Coll, "byAttemptBtnByBtn_Coll", "byAttemptBtnByBtn_Coll"),
    B(&Language::panelsAutoColliderInfo_Coll, &TranslateData::panelsAutoColliderInfo_Coll, "panelsAutoColliderInfo_Coll", "panelsAutoColliderInfo_Coll"),
    B(&Language::panelsByAttemptInfoHead_Coll, &TranslateData::panelsByAttemptInfoHead_Coll, "panelsByAttemptInfoHead_Coll", "panelsByAttemptInfoHead_Coll"),
    B(&Language::panelsByAttemptInfoQuaDescr_Coll, &TranslateData::panelsByAttemptInfoQuaDescr_Coll, "panelsByAttemptInfoQuaDescr_Coll", "panelsByAttemptInfoQuaDescr_Coll"),
    B(&Language::panelsByAttemptInfoSetNumber_Coll, &TranslateData::panelsByAttemptInfoSetNumber_Coll, "panelsByAttemptInfoSetNumber_Coll", "panelsByAttemptInfoSetNumber_Coll"),
    B(&Language::panelsByAttemptInfoCost_Coll, &TranslateData::panelsByAttemptInfoCost_Coll, "panelsByAttemptInfoCost_Coll", "panelsByAttemptInfoCost_Coll"),
    B(&Language::buy500injQua_Coll, &TranslateData::buy500injQua_Coll, "buy500injQua_Coll", "buy500injQua_Coll"),
    B(&Language::panelsByTrapInfoDescrText_Coll, &TranslateData::panelsByTrapInfoDescrText_Coll, "panelsByTrapInfoDescrText_Coll", "panelsByTrapInfoDescrText_Coll"),
    B(&Language::panelsByTrapInfoActivateAll_Coll, &TranslateData::panelsByTrapInfoActivateAll_Coll, "panelsByTrapInfoActivateAll_Coll", "panelsByTrapInfoActivateAll_Coll"),
    B(&Language::panelsUpTrapInfoHead_Coll, &TranslateData::panelsUpTrapInfoHead_Coll, "panelsUpTrapInfoHead_Coll", "panelsUpTrapInfoHead_Coll"),
    B(&Language::panelsUpTrapInfoDescrText_Coll, &TranslateData::panelsUpTrapInfoDescrText_Coll, "panelsUpTrapInfoDescrText_Coll", "panelsUpTrapInfoDescrText_Coll"),
    B(&Language::panelsUpTrapInfoProfitValueNow_Coll, &TranslateData::panelsUpTrapInfoProfitValueNow_Coll, "panelsUpTrapInfoProfitValueNow_Coll", "panelsUpTrapInfoProfitValueNow_Coll"),
    B(&Language::panelsUpTrapInfoBttnIncMult_Coll, &TranslateData::panelsUpTrapInfoBttnIncMult_Coll, "panelsUpTrapInfoBttnIncMult_Coll", "panelsUpTrapInfoBttnIncMult_Coll"),
    B(&Language::panelsUpTrapInfoBttnIncMult1_Coll, &TranslateData::panelsUpTrapInfoBttnIncMult1_Coll, "panelsUpTrapInfoBttnIncMult1_Coll", "panelsUpTrapInfoBttnIncMult1_Coll"),
    B(&Language::panelsUpTrapInfoBttnVolumeTrap_Coll, &TranslateData::panelsUpTrapInfoBttnVolumeTrap_Coll, "panelsUpTrapInfoBttnVolumeTrap_Coll", "panelsUpTrapInfoBttnVolumeTrap_Coll"),
    B(&Language::panelsUpTrapInfoBttnDiscr_Coll, &TranslateData::panelsUpTrapInfoBttnDiscr_Coll, "panelsUpTrapInfoBttnDiscr_Coll", "panelsUpTrapInfoBttnDiscr_Coll"),
    B(&Language::panelsUpMaxTrapInfoBttnDiscr_Coll, &TranslateData::panelsUpMaxTrapInfoBttnDiscr_Coll, "panelsUpMaxTrapInfoBttnDiscr_Coll", "panelsUpMaxTrapInfoBttnDiscr_Coll"),
    B(&Language::panelsAntimatterBoxHead_Coll, &TranslateData::panelsAntimatterBoxHead_Coll, "panelsAntimatterBoxHead_Coll", "panelsAntimatterBoxHead_Coll"),
    B(&Language::panelsAntimatterBoxBonusQuaDescr_Coll, &TranslateData::panelsAntimatterBoxBonusQuaDescr_Coll, "panelsAntimatterBoxBonusQuaDescr_Coll", "panelsAntimatterBoxBonusQuaDescr_Coll"),
    B(&Language::panelsAboutCarriegeHead_Coll, &TranslateData::panelsAboutCarriegeHead_Coll, "panelsAboutCarriegeHead_Coll", "panelsAboutCarriegeHead_Coll"),
    B(&Language::panelsAboutCarriegeDescr_Coll, &TranslateData::panelsAboutCarriegeDescr_Coll, "panelsAboutCarriegeDescr_Coll", "panelsAboutCarriegeDescr_Coll"),
    B(&Language::panelsAutoColliderInfoDescr_Coll, &TranslateData::panelsAutoColliderInfoDescr_Coll, "panelsAutoColliderInfoDescr_Coll", "panelsAutoColliderInfoDescr_Coll"),
    B(&Language::panelsAutoColliderInfoAutoActivation_Coll, &TranslateData::panelsAutoColliderInfoAutoActivation_Coll, "panelsAutoColliderInfoAutoActivation_Coll", "panelsAutoColliderInfoAutoActivation_Coll"),
    B(&Language::autoInjectionTop_Coll, &TranslateData::autoInjectionTop_Coll, "autoInjectionTop_Coll", "autoInjectionTop_Coll"),
    B(&Language::attention_Info, &TranslateData::warning, "attention_Info", "warning"),
    B(&Language::attentionByTrap_Info, &TranslateData::warning, "attentionByTrap_Info", "warning"),
    B(&Language::colliderOffPanelattention_Info, &TranslateData::warning, "colliderOffPanelattention_Info", "warning"),
    B(&Language::byIngections_Coll, &TranslateData::panelsByAttemptInfoHead_Coll, "byIngections_Coll", "panelsByAttemptInfoHead_Coll"),
    B(&Language::energyMultiplayer_Coll, &TranslateData::energyMultiplayer_Rct, "energyMultiplayer_Coll", "energyMultiplayer_Rct"),
    B(&Language::chargeParticles_Coll, &TranslateData::charcgeParticles, "chargeParticles_Coll", "charcgeParticles"),
    // Data centre
    B(&Language::circle_CompLine, &TranslateData::circle_CompLine, "circle_CompLine", "circle_CompLine"),
    B(&Language::compOfferText_CompLine, &TranslateData::compOfferText_CompLine, "compOfferText_CompLine", "compOfferText_CompLine"),
    B(&Language::learnGetConductors_CompLine, &TranslateData::learnGetConductors_CompLine, "learnGetConductors_CompLine", "learnGetConductors_CompLine"),
    B(&Language::learnGetConductorsInfo_CompLine, &TranslateData::learnGetConductorsInfo_CompLine, "learnGetConductorsInfo_CompLine", "learnGetConductorsInfo_CompLine"),
    B(&Language::learnGoOpenInfo_CompLine, &TranslateData::learnGoOpenInfo_CompLine, "learnGoOpenInfo_CompLine", "learnGoOpenInfo_CompLine"),
    B(&Language::transistorsPrestigeButton_CompLine, &TranslateData::transistorsPrestigeButton_CompLine, "transistorsPrestigeButton_CompLine", "transistorsPrestigeButton_CompLine"),
    B(&Language::setManuallyText_CompLine, &TranslateData::setManuallyText_CompLine, "setManuallyText_CompLine", "setManuallyText_CompLine"),
    B(&Language::compBlockHeader_CompLine, &TranslateData::compBlockHeader_CompLine, "compBlockHeader_CompLine", "compBlockHeader_CompLine"),
    B(&Language::flops_CompLine, &TranslateData::flopsMain, "flops_CompLine", "flopsMain"),
    B(&Language::upgr_CompLine, &TranslateData::technoUpgMain, "upgr_CompLine", "technoUpgMain"),
    B(&Language::compLearnCostText_CompLine, &TranslateData::costTRTxt, "compLearnCostText_CompLine", "costTRTxt"),
    // AI lab
    B(&Language::createNeiron_AI, &TranslateData::createNeuron, "createNeiron_AI", "createNeuron"),
};

// Catches a row dropped or added by accident. A new label takes a new row and 265 here. Only the
// number of rows is checked, so a row replaced by a copy of another would still pass.
static_assert(std::size(kBindings) == 264);

}  // namespace

// The span points at the table and copies nothing. The table has static storage, so the result
// stays valid for the whole run. The rows belong to no particular object: a caller has to apply
// the label pointer to a Language to reach an actual label.
std::span<const Language::Binding> Language::Bindings() { return kBindings; }

// Finds a label field by name and returns the address of the pointer, not the label itself, so a
// caller can read the label or assign another one. For example, energy_ACH1 gives the address of
// this object's energy_ACH1, although its text comes from the entry energy_ACH. The address is
// good only as long as this Language exists.
Engine::Text** Language::LabelField(std::string_view labelName) {
  // A linear search that compares characters exactly, case included; the name of the entry plays
  // no part. The first match wins, so a second row with the same label name would never be reached
  // from here.
  for (const Binding& b : kBindings)
    if (labelName == b.labelName) return &(this->*b.label);
  // Null means that the table has no such name. This differs from a known field with no label
  // assigned, which gives a valid address holding a null pointer, so a caller that wants the label
  // itself has two things to check.
  return nullptr;
}

// Sets langv and wraps past either end to the other, so that stepping by one goes round in a
// circle. It is not a modulo: however far a value lies outside the range, it lands on the nearest
// rule's end, the last language for negatives and 0 for values too high. Only the number changes;
// the flag, the labels and the store are left to the caller.
void Language::Lang(int value) {
  if (value < 0) {
    // Stepping back from 0 arrives here with -1. A value of -7 gives the last language too, and
    // not the seventh from the end.
    langv = languageCount - 1;
  } else if (value > languageCount - 1) {
    // Stepping forward from the last language arrives here with exactly languageCount. A step of 3
    // from there also lands on 0, and not on 2.
    langv = 0;
  } else {
    // Both 0 and languageCount - 1 are kept as they are. With the two branches above, langv is in
    // range whichever way the method goes, and ShowFlag and AppointText rely on that when they
    // index with it.
    langv = value;
  }
}

// Maps a device language, given as a code or as an English name, to a text index. The input is
// first reduced to a key, so ChineseSimplified and Chinese (Simplified) both become
// chinesesimplified and give 12. Nothing is stored here; StartBlock puts the result into langv and
// the preferences.
int Language::IndexOfSystemLanguage(const std::string& language) {
  std::string key;
  // Drops spaces, hyphens and other marks and lowers the rest. The casts to unsigned char are
  // needed because std::isalnum and std::tolower are undefined for most negative values, which is
  // what bytes above 127 become where char is signed. The string is read byte by byte, so a
  // character made of several bytes is not seen as one letter.
  for (char c : language)
    if (std::isalnum(static_cast<unsigned char>(c))) key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  // The whole key has to be equal, not just its beginning: norw matches neither no nor norwegian.
  // Codes and full names are searched alike in one pass, so a new language may bring rows of
  // either kind.
  for (const DeviceLanguage& d : kDeviceLanguages)
    if (d.name == key) return d.index;
  // Reached for a language without a row and also for an empty key, which is what an empty string
  // or one of punctuation alone turns into. The caller therefore gets a usable index in every case
  // and needs no error path.
  return TranslateData::english;
}

// Fetches the texts, settles langv and applies it. The hub has to be in place by now, because the
// other methods here use td but do not fetch it again. A second call would take the stored
// language, since the first one has made sure that the key exists.
void Language::StartBlock() {
  // The hub keeps ownership and td is a plain pointer into it, so the table must stay alive for as
  // long as AppointText may run. Testing sin first makes a missing hub give null instead of a
  // dereference of null.
  td = LnObj::sin ? LnObj::sin->td.get() : nullptr;
  // A hub that exists but holds no table gives the same message. The method goes on after logging:
  // langv is still chosen, the flag is shown and the event is raised, and only the rewriting of
  // the bound labels is skipped.
  if (!td) Engine::Debug::LogError("Language: no text table; the hub has not started");
  // The presence of the key decides, not its value, because 0 is a real language index and could
  // not stand for nothing stored. Once the key is there, the device language is no longer
  // consulted.
  if (Engine::PlayerPrefs::HasKey(langKey)) {
    // A stored value out of range is wrapped but left in the store as it is.
    Lang(Engine::PlayerPrefs::GetInt(langKey));
  } else {
    // The first start. The result is assigned without Lang because it can only be an index from
    // kDeviceLanguages or the English default, whereas a stored number could be anything.
    langv = IndexOfSystemLanguage(Engine::Application::systemLanguage);
    // Written at once, so the language taken from the device counts as the player's choice from
    // here on. If the device is later switched from German to French, the next start finds the key
    // and stays with index 3.
    Engine::PlayerPrefs::SetInt(langKey, langv);
  }
  // Comes last because it reads langv and td, which the lines above have set. It is used here
  // rather than LanguageActivationBttn because that one plays the button sound and writes the
  // store.
  LanguageActivation();
}

// Shows the flag for langv on one of two images, chosen by platform. Only the sprite of that image
// is replaced; the other image keeps whatever it had. It reads langv, so it has to run after each
// change of the language.
void Language::ShowFlag() {
  // Without a GamePlatform instance the Google Play value is assumed, so the flag can still be
  // shown where that object has not been set up.
  const Enums::GamePlatform platform =
      GamePlatform::instance ? GamePlatform::instance->platform : Enums::GamePlatform::googlePlay;
  // The test is for googlePlay alone. Any other platform takes mainImage_IOS, so a value added to
  // the enum would get that image without a change here.
  Engine::Image* flag = platform == Enums::GamePlatform::googlePlay ? mainImage : mainImage_IOS;
  // An unassigned image is skipped, and allLangImage is then not read either. Otherwise it needs a
  // sprite at each index from 0 to languageCount - 1, in the same order as the strings of the text
  // entries; with another order the flag and the labels would show different languages.
  if (flag) flag->sprite = allLangImage[static_cast<std::size_t>(langv)];
}

// Brings the screen into line with the current langv. It changes neither langv nor the store
// itself, so it can be repeated without moving the player's choice, and code that sets langv has
// to do so before the call.
void Language::LanguageActivation() {
  ShowFlag();
  AppointText();
  // Raised last, so that a listener reading langv or a bound label finds the new language in
  // place. It is also raised when td is null or the language is the same as before, so a listener
  // cannot take it as proof that a text has changed.
  EventMaster::changeTranslate_Event.Raise();
}

// Moves the choice by n places and applies it. From the last language n = 1 hands languageCount to
// Lang, which gives 0; from the first, n = -1 gives the last. With n = 0 the language stays, but
// the sound, the labels, the store and the event all still follow.
void Language::LanguageActivationBttn(int n) {
  // The sum may lie outside the range for a moment and only Lang brings it back, so nothing should
  // index with the sum itself. This has to precede the flag, the labels and the store, which all
  // read langv.
  Lang(langv + n);
  // Played on this path only. StartBlock goes through LanguageActivation, which has no sound, so
  // applying the language at startup makes no click.
  FieldSound::Play("button");
  // From here the steps are those of LanguageActivation, except that the store is written between
  // the labels and the event. A step added to one of the two methods has to be added to the other
  // if it should apply both at startup and on a press.
  ShowFlag();
  AppointText();
  // Stores langv after wrapping and not the raw sum, so the number saved here is in range and
  // StartBlock reads it back unchanged. It is written before the event, so a listener that looks
  // up langKey already gets the new index.
  Engine::PlayerPrefs::SetInt(langKey, langv);
  // By now langv, the flag, the labels and the stored number agree, so listeners may rely on any
  // of them.
  EventMaster::changeTranslate_Event.Raise();
}

// Writes the text for langv to the bound labels. Each label's whole string is replaced, so a
// number or name that other code has put into a bound label is lost and must be written again
// afterwards; changeTranslate_Event, which both callers here raise after this method, gives the
// occasion for it.
void Language::AppointText() {
  // td stays null when StartBlock found no table. The labels then keep the text they have instead
  // of being emptied.
  if (td) {
    // Relies on langv never being negative, which Lang and the lookup table ensure: -1 would turn
    // into a huge index in this conversion.
    const auto lang = static_cast<std::size_t>(langv);
    // Both member pointers are applied here: b.label to this object gives a label, b.entry to td
    // gives the strings of one text, and lang picks one of them. With langv 3, the German index in
    // kDeviceLanguages, top_FLr receives td->top_FLr[3]. A null label is skipped, so a scene need
    // not fill all 264 fields. Labels that share an entry each get their own copy of the string.
    for (const Binding& b : kBindings)
      if (Engine::Text* label = this->*b.label) label->text = (td->*b.entry)[lang];
  }
  // Stands outside the test on td, so it is called even without a text table. Coming after the
  // loop, whatever it writes to a bound label is not overwritten by the table. Both pointers are
  // tested because the hub may be absent, or present with no achivement assigned.
  if (LnObj::sin && LnObj::sin->achivement) LnObj::sin->achivement->SciensStatusTXT();
}
