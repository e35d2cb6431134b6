/*
 * Fills the labels of one large screen from the shared table. Start does the first pass and
 * subscribes the same method to changeTranslate_Event, so each language change repeats the whole
 * pass. Most labels go through PanelText::Write, which checks the label, the table and the
 * language number on each call; the last seven read rows of a grid and fetch the table themselves.
 */
#include "Language/Little/OnlineFirstTR.h"

#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/Little/PanelText.h"
#include "Main_Singlton/EventMaster.h"

void OnlineFirstTR::Start() {
  // Writing comes before subscribing because the subscription only covers later changes; without
  // this call the labels would keep their scene text until the first one.
  AppointTranslatte();
  // The flag keeps a second call of Start from adding the same handler again, which would be a
  // second subscription for one object.
  if (!listening_) EventMaster::changeTranslate_Event.Add(this, &OnlineFirstTR::AppointTranslatte);
  listening_ = true;
}

void OnlineFirstTR::AppointTranslatte() {
  using PanelText::Write;
  // From here to rewardDescripion each label has the same name as its table entry. A new caption
  // needs a field in the header and a line here; a field without a line keeps its scene text in
  // every language.
  Write(ratingTerms_OnlineCanvas, &TranslateData::ratingTerms_OnlineCanvas);
  Write(enterYuorName_OnlineBonus, &TranslateData::enterYuorName_OnlineBonus);
  Write(noMore11symbols_OnlineBonus, &TranslateData::noMore11symbols_OnlineBonus);
  Write(changeName_OnlineBonus, &TranslateData::changeName_OnlineBonus);
  Write(gunLvl_OnlineBonus, &TranslateData::gunLvl_OnlineBonus);
  Write(getMeVs, &TranslateData::getMeVs);
  Write(chooseBullet, &TranslateData::chooseBullet);
  Write(commonProton, &TranslateData::commonProton);
  Write(apply, &TranslateData::apply);
  Write(notRequired, &TranslateData::notRequired);
  Write(rateOnlineDescript, &TranslateData::rateOnlineDescript);
  Write(critChance, &TranslateData::critChance);
  Write(critPower, &TranslateData::critPower);
  Write(doulieHit, &TranslateData::doulieHit);
  Write(accuraccy, &TranslateData::accuraccy);
  Write(destroyGunChance, &TranslateData::destroyGunChance);
  Write(upGunDescript, &TranslateData::upGunDescript);
  Write(critChanceDescript, &TranslateData::critChanceDescript);
  Write(critPowerDescript, &TranslateData::critPowerDescript);
  Write(doulieHitTop, &TranslateData::doulieHitTop);
  Write(doulieHitDescript, &TranslateData::doulieHitDescript);
  Write(accuraccyDescript, &TranslateData::accuraccyDescript);
  Write(destroyGunDescript, &TranslateData::destroyGunDescript);
  Write(legendaryScientistDescript, &TranslateData::legendaryScientistDescript);
  Write(costLegendary, &TranslateData::costLegendary);
  Write(upEnergoCells, &TranslateData::upEnergoCells);
  Write(upEnergoCellDescripts, &TranslateData::upEnergoCellDescripts);
  Write(scientistAutoritet, &TranslateData::scientistAutoritet);
  Write(scientistAutoritetDescript, &TranslateData::scientistAutoritetDescript);
  Write(ratingConver, &TranslateData::ratingConver);
  Write(ratingConverterDescript, &TranslateData::ratingConverterDescript);
  Write(auto_Impulse, &TranslateData::auto_Impulse);
  Write(auto_MEv, &TranslateData::auto_MEv);
  Write(allOneHour_MEv, &TranslateData::allOneHour_MEv);
  Write(infinity_MEv, &TranslateData::infinity_MEv);
  Write(infinityEndEvent, &TranslateData::infinityEndEvent);
  Write(warningGundestroy, &TranslateData::warningGundestroy);
  Write(prestige, &TranslateData::prestige);
  Write(upSpeedPrestige, &TranslateData::upSpeedPrestige);
  Write(upMeVPrestige, &TranslateData::upMeVPrestige);
  Write(visualOptionTop, &TranslateData::visualOptionTop);
  Write(visualOptionDescript, &TranslateData::visualOptionDescript);
  Write(offlinePrestige_Top, &TranslateData::offlinePrestige_Top);
  Write(top_OnlineLearning, &TranslateData::top_OnlineLearning);
  Write(descript_OnlineLearning, &TranslateData::descript_OnlineLearning);
  Write(chooseProtonType_OnlineLearning, &TranslateData::chooseProtonType_OnlineLearning);
  Write(chargeGun_OnlineLearning, &TranslateData::chargeGun_OnlineLearning);
  Write(collectMeV_OnlineLearning, &TranslateData::collectMeV_OnlineLearning);
  Write(nextElement_OnlineLearning, &TranslateData::nextElement_OnlineLearning);
  Write(automaticProcess_OnlineLearning, &TranslateData::automaticProcess_OnlineLearning);
  Write(prestige_OnlineLearning, &TranslateData::prestige_OnlineLearning);
  Write(rewardDescripion, &TranslateData::rewardDescripion);
  // From here on the label and entry names differ, so check the pair and not only the label when
  // changing a line. Several labels often share one entry, and editing that entry changes all of
  // them.
  Write(alphatest_OnlineCanvas, &TranslateData::alphaTestInfo);
  Write(name_OnlineBonus, &TranslateData::playerName_inRateTable);
  Write(reward_OnlineBonus, &TranslateData::reward_inRateTable);
  Write(position_OnlineBonus, &TranslateData::rank);
  // One entry feeds three labels, two ending in OnlineBonus and one in OnlineLearning.
  Write(nextBlock1_OnlineBonus, &TranslateData::nextBlock);
  Write(nextBlock2_OnlineBonus, &TranslateData::nextBlock);
  Write(nextBlock_OnlineLearning, &TranslateData::nextBlock);
  Write(impulse_OnlineBonus, &TranslateData::impulse);
  Write(impulse_OnlineLearning, &TranslateData::impulse);
  Write(impumse1_OnlineLearning, &TranslateData::impulse);
  // This reads auto_Impulse_1, a different entry from the auto_Impulse written to the label of
  // that name above.
  Write(autoFire, &TranslateData::auto_Impulse_1);
  // The three power labels share one text, as do the two speed labels after them; the prefix tells
  // the labels apart, not the wording.
  Write(a_power, &TranslateData::power);
  Write(b_power, &TranslateData::power);
  Write(g_power, &TranslateData::power);
  Write(b_speed, &TranslateData::speedProton);
  Write(g_speed, &TranslateData::speedProton);
  // critPower reaches four labels: the one of the same name above and the three from here on.
  Write(g_crit, &TranslateData::critPower);
  Write(critPowerTop, &TranslateData::critPower);
  Write(critPower_OnlineLearning, &TranslateData::critPower);
  // commonProton_2 is separate from commonProton, so the two captions can be worded differently.
  Write(protonAutoAtcivation, &TranslateData::commonProton_2);
  Write(rate, &TranslateData::rate_tr);
  // The entry behind gunLvl_OnlineBonus also serves as the heading upGunTop and as
  // upGun_OnlineLearning, four labels in all.
  Write(gunLvl_OnlineBonus1, &TranslateData::gunLvl_OnlineBonus);
  Write(upGunTop, &TranslateData::gunLvl_OnlineBonus);
  Write(upGun_OnlineLearning, &TranslateData::gunLvl_OnlineBonus);
  // The chance, accuracy and destruction names follow one pattern: the plain label above, a Top
  // label and an OnlineLearning label all read the same entry.
  Write(critChanceTop, &TranslateData::critChance);
  Write(critChance_OnlineLearning, &TranslateData::critChance);
  Write(accuraccyTop, &TranslateData::accuraccy);
  Write(accuracy_OnlineLearning, &TranslateData::accuraccy);
  Write(destroyGunTop, &TranslateData::destroyGunChance);
  Write(destroy_OnlineLearning, &TranslateData::destroyGunChance);
  Write(legendaryScientist, &TranslateData::legendaryScientist_TR);
  Write(legendaryScientist_Top, &TranslateData::legendaryScientist_TR);
  Write(hireScientist, &TranslateData::hireWithQuanta);
  Write(rwrdCotntract, &TranslateData::topText_ADS);
  Write(adsContract_OnlineLearning, &TranslateData::topText_ADS);
  // Reuses the text of the prestige label; prestige_OnlineLearning has an entry of its own.
  Write(prestigeTopInPanel, &TranslateData::prestige);
  Write(descriptInPrestigePanel, &TranslateData::desriptprestige);
  // The speed and MeV panels share this text, while the three CurrentVal labels below read
  // currentValue_AI instead.
  Write(curentValSpeedPanel, &TranslateData::currentPrestigeMult_online);
  Write(curentValMeVPanel, &TranslateData::currentPrestigeMult_online);
  Write(costPanel1, &TranslateData::cost1TRTxt);
  Write(offlinePrestige_CurrentVal, &TranslateData::currentValue_AI);
  Write(prestigeSpeed_CurrentVal, &TranslateData::currentValue_AI);
  Write(gunSpeed_CurrentVal, &TranslateData::currentValue_AI);
  Write(offlinePrestige_TimeOffline, &TranslateData::offlinePanel);
  // From here to getMeV1_OnlineLearning, labels repeat texts already written above, so both places
  // stay worded alike.
  Write(apply_OnlineLearning, &TranslateData::apply);
  Write(upGunDescript_OnlineLearning, &TranslateData::upGunDescript);
  Write(critChanceDecript_OnlineLearning, &TranslateData::critChanceDescript);
  Write(critPowerDecript_OnlineLearning, &TranslateData::critPowerDescript);
  // Takes doulieHitTop, not the doulieHit entry, so it matches the heading and not the plain
  // label.
  Write(doubleImpulse_OnlineLearning, &TranslateData::doulieHitTop);
  Write(doubleImpulseDescr_OnlineLearning, &TranslateData::doulieHitDescript);
  Write(accuracyDescr_OnlineLearning, &TranslateData::accuraccyDescript);
  Write(destroyDescr_OnlineLearning, &TranslateData::destroyGunDescript);
  Write(getMeV_OnlineLearning, &TranslateData::getMeVs);
  Write(getMeV1_OnlineLearning, &TranslateData::getMeVs);
  Write(achtung, &TranslateData::lohProtonAttention);
  Write(aboutLohProton, &TranslateData::lohProtonInfo);
  Write(pressImpulseBubl, &TranslateData::ImpulseBuble_Online);
  Write(getMevBubl, &TranslateData::GetMevBuble_Online);
  Write(upgunBubl, &TranslateData::UpgradeEmitterBuble_Online);
  Write(prestigeBubl, &TranslateData::PrestigeBuble_Online);
  // The prestige bonus names are rows of one grid.
  const TranslateData* td = PanelText::Table();
  // Without a table the writes above did nothing either, so the pass ends with no label changed.
  if (!td) return;
  // The grid is indexed by bonus first and language second. PanelText::Write takes a pointer to a
  // per-language entry, which a grid row is not, so the label is checked here.
  const auto row = [td](Engine::Text* label, int r) {
    if (label) label->text = td->bonusForPrestige[static_cast<std::size_t>(r)][static_cast<std::size_t>(Language::langv)];
  };
  // Row numbers are fixed by the order of bonusForPrestige: reordering the grid means changing
  // these calls too.
  row(autoNextBlock, 0);
  // A label and its _F twin read the same row: row 1 fills both offlinePrestige and
  // offlinePrestige_F.
  row(offlinePrestige, 1);
  row(offlinePrestige_F, 1);
  row(prestigeSpeed, 2);
  row(prestigeSpeed_F, 2);
  row(gunSpeed, 3);
  row(gunSpeed_F, 3);
}
