/*
 * Declares a component that is little more than a set of label pointers, plus one method that
 * fills them and a flag that guards its subscription. The pointers start null and are only written
 * through, never created or deleted here. Start runs the first pass, and later passes come from
 * the language event.
 */
#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
// A forward declaration is enough because the class holds only pointers; code that writes a
// label's text needs the full type.
class Text;
}

// The captions of the online event's screen, written when it first starts and again on every
// change of language. Labels the scene leaves unset are skipped.
class OnlineFirstTR : public Engine::Component {
 public:
  // Fields from here to rewardDescripion are each named after the table entry that fills them.
  Engine::Text* ratingTerms_OnlineCanvas = nullptr;
  Engine::Text* enterYuorName_OnlineBonus = nullptr;
  Engine::Text* noMore11symbols_OnlineBonus = nullptr;
  Engine::Text* changeName_OnlineBonus = nullptr;
  Engine::Text* gunLvl_OnlineBonus = nullptr;
  // Its text is repeated in getMeV_OnlineLearning and getMeV1_OnlineLearning.
  Engine::Text* getMeVs = nullptr;
  Engine::Text* chooseBullet = nullptr;
  Engine::Text* commonProton = nullptr;
  Engine::Text* apply = nullptr;
  Engine::Text* notRequired = nullptr;
  Engine::Text* rateOnlineDescript = nullptr;
  Engine::Text* critChance = nullptr;
  Engine::Text* critPower = nullptr;
  // Has its own entry, separate from the one doulieHitTop shows.
  Engine::Text* doulieHit = nullptr;
  Engine::Text* accuraccy = nullptr;
  Engine::Text* destroyGunChance = nullptr;
  Engine::Text* upGunDescript = nullptr;
  Engine::Text* critChanceDescript = nullptr;
  Engine::Text* critPowerDescript = nullptr;
  Engine::Text* doulieHitTop = nullptr;
  Engine::Text* doulieHitDescript = nullptr;
  Engine::Text* accuraccyDescript = nullptr;
  Engine::Text* destroyGunDescript = nullptr;
  Engine::Text* legendaryScientistDescript = nullptr;
  Engine::Text* costLegendary = nullptr;
  Engine::Text* upEnergoCells = nullptr;
  Engine::Text* upEnergoCellDescripts = nullptr;
  Engine::Text* scientistAutoritet = nullptr;
  Engine::Text* scientistAutoritetDescript = nullptr;
  Engine::Text* ratingConver = nullptr;
  Engine::Text* ratingConverterDescript = nullptr;
  // Not the same text as autoFire, which reads auto_Impulse_1.
  Engine::Text* auto_Impulse = nullptr;
  Engine::Text* auto_MEv = nullptr;
  Engine::Text* allOneHour_MEv = nullptr;
  Engine::Text* infinity_MEv = nullptr;
  Engine::Text* infinityEndEvent = nullptr;
  Engine::Text* warningGundestroy = nullptr;
  // Shares its text with prestigeTopInPanel, but not with prestige_OnlineLearning.
  Engine::Text* prestige = nullptr;
  Engine::Text* upSpeedPrestige = nullptr;
  Engine::Text* upMeVPrestige = nullptr;
  Engine::Text* visualOptionTop = nullptr;
  Engine::Text* visualOptionDescript = nullptr;
  Engine::Text* offlinePrestige_Top = nullptr;
  Engine::Text* top_OnlineLearning = nullptr;
  Engine::Text* descript_OnlineLearning = nullptr;
  Engine::Text* chooseProtonType_OnlineLearning = nullptr;
  Engine::Text* chargeGun_OnlineLearning = nullptr;
  Engine::Text* collectMeV_OnlineLearning = nullptr;
  Engine::Text* nextElement_OnlineLearning = nullptr;
  Engine::Text* automaticProcess_OnlineLearning = nullptr;
  Engine::Text* prestige_OnlineLearning = nullptr;
  Engine::Text* rewardDescripion = nullptr;
  // From here on a field's name no longer matches its entry; AppointTranslatte holds the pairing.
  // This one shows alphaTestInfo.
  Engine::Text* alphatest_OnlineCanvas = nullptr;
  Engine::Text* name_OnlineBonus = nullptr;
  Engine::Text* reward_OnlineBonus = nullptr;
  // Shows the entry named rank.
  Engine::Text* position_OnlineBonus = nullptr;
  // This and the next two fields show one shared text.
  Engine::Text* nextBlock1_OnlineBonus = nullptr;
  Engine::Text* nextBlock2_OnlineBonus = nullptr;
  Engine::Text* nextBlock_OnlineLearning = nullptr;
  Engine::Text* impulse_OnlineBonus = nullptr;
  Engine::Text* impulse_OnlineLearning = nullptr;
  Engine::Text* impumse1_OnlineLearning = nullptr;
  Engine::Text* autoFire = nullptr;
  // The a_, b_ and g_ fields are separate labels with shared wording: all three powers read one
  // entry, and both speeds another.
  Engine::Text* a_power = nullptr;
  Engine::Text* b_power = nullptr;
  Engine::Text* g_power = nullptr;
  Engine::Text* b_speed = nullptr;
  Engine::Text* g_speed = nullptr;
  // Reads the critPower entry, not critChance.
  Engine::Text* g_crit = nullptr;
  Engine::Text* critPowerTop = nullptr;
  Engine::Text* critPower_OnlineLearning = nullptr;
  // Shows commonProton_2, a separate entry from that of commonProton.
  Engine::Text* protonAutoAtcivation = nullptr;
  Engine::Text* rate = nullptr;
  Engine::Text* gunLvl_OnlineBonus1 = nullptr;
  // Shows the gunLvl_OnlineBonus text, while its description comes from upGunDescript.
  Engine::Text* upGunTop = nullptr;
  Engine::Text* upGun_OnlineLearning = nullptr;
  Engine::Text* critChanceTop = nullptr;
  Engine::Text* critChance_OnlineLearning = nullptr;
  Engine::Text* accuraccyTop = nullptr;
  Engine::Text* accuracy_OnlineLearning = nullptr;
  Engine::Text* destroyGunTop = nullptr;
  Engine::Text* destroy_OnlineLearning = nullptr;
  // Both legendaryScientist labels read legendaryScientist_TR.
  Engine::Text* legendaryScientist = nullptr;
  Engine::Text* legendaryScientist_Top = nullptr;
  Engine::Text* hireScientist = nullptr;
  // Shares the topText_ADS entry with adsContract_OnlineLearning.
  Engine::Text* rwrdCotntract = nullptr;
  Engine::Text* adsContract_OnlineLearning = nullptr;
  Engine::Text* prestigeTopInPanel = nullptr;
  Engine::Text* descriptInPrestigePanel = nullptr;
  // The speed and MeV panels get the same wording here.
  Engine::Text* curentValSpeedPanel = nullptr;
  Engine::Text* curentValMeVPanel = nullptr;
  Engine::Text* costPanel1 = nullptr;
  // The three CurrentVal labels share currentValue_AI, and only the caption is written, not a
  // number.
  Engine::Text* offlinePrestige_CurrentVal = nullptr;
  Engine::Text* prestigeSpeed_CurrentVal = nullptr;
  Engine::Text* gunSpeed_CurrentVal = nullptr;
  Engine::Text* offlinePrestige_TimeOffline = nullptr;
  // From here to getMeV1_OnlineLearning the fields repeat texts that other labels of this class
  // also show.
  Engine::Text* apply_OnlineLearning = nullptr;
  Engine::Text* upGunDescript_OnlineLearning = nullptr;
  Engine::Text* critChanceDecript_OnlineLearning = nullptr;
  Engine::Text* critPowerDecript_OnlineLearning = nullptr;
  Engine::Text* doubleImpulse_OnlineLearning = nullptr;
  Engine::Text* doubleImpulseDescr_OnlineLearning = nullptr;
  Engine::Text* accuracyDescr_OnlineLearning = nullptr;
  Engine::Text* destroyDescr_OnlineLearning = nullptr;
  Engine::Text* getMeV_OnlineLearning = nullptr;
  Engine::Text* getMeV1_OnlineLearning = nullptr;
  Engine::Text* achtung = nullptr;
  Engine::Text* aboutLohProton = nullptr;
  // The four Bubl labels each have an entry of their own.
  Engine::Text* pressImpulseBubl = nullptr;
  Engine::Text* getMevBubl = nullptr;
  Engine::Text* upgunBubl = nullptr;
  Engine::Text* prestigeBubl = nullptr;
  // The fields from here to gunSpeed_F are filled from rows 0 to 3 of bonusForPrestige and not
  // from single entries. A field and its _F twin share a row.
  Engine::Text* autoNextBlock = nullptr;
  Engine::Text* offlinePrestige = nullptr;
  Engine::Text* offlinePrestige_F = nullptr;
  Engine::Text* prestigeSpeed = nullptr;
  Engine::Text* prestigeSpeed_F = nullptr;
  Engine::Text* gunSpeed = nullptr;
  Engine::Text* gunSpeed_F = nullptr;

  // Rewrites the whole set and can be called repeatedly; it does not subscribe, so extra calls add
  // no handlers.
  void AppointTranslatte();

 protected:
  void Start() override;

 private:
  // True once Start has subscribed to the language event. It is never reset, so one object
  // subscribes at most once.
  bool listening_ = false;
};
