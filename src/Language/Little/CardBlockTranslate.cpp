/*
 * Fills the 57 labels of the module screen from 43 entries of TranslateData, all through
 * PanelText::Write. Start runs the pass once and registers it for the language-change event, with
 * listening_ guarding the registration. The first part of the pass pairs each label with the entry
 * of the same name; the second part serves labels that repeat a caption already used or whose
 * entry is named differently. The order of the writes does not matter, because each one touches a
 * different label.
 */
#include "Language/Little/CardBlockTranslate.h"

#include "Language/Little/PanelText.h"
#include "Main_Singlton/EventMaster.h"

void CardBlockTranslate::Start() {
  Appoint_Translate();
  // Start may run more than once on the same object: the captions are then written again, but the
  // handler is not registered a second time.
  if (!listening_) EventMaster::changeTranslate_Event.Add(this, &CardBlockTranslate::Appoint_Translate);
  listening_ = true;
}

void CardBlockTranslate::Appoint_Translate() {
  using PanelText::Write;
  // From here to learn_FragmentsText label and entry share one name, so a new caption of that kind
  // needs a field here and a field of the same name in TranslateData.
  Write(openNewSlot1_Txt, &TranslateData::openNewSlot1_Txt);
  Write(actualModule_Txt, &TranslateData::actualModule_Txt);
  Write(newModule_Txt, &TranslateData::newModule_Txt);
  Write(generatorLvl_Txt, &TranslateData::generatorLvl_Txt);
  Write(totalCardBonus_Txt, &TranslateData::totalCardBonus_Txt);
  Write(chanceModuleCreate_Txt, &TranslateData::chanceModuleCreate_Txt);
  Write(moduleLvl_Txt, &TranslateData::moduleLvl_Txt);
  Write(available_Txt, &TranslateData::available_Txt);
  Write(createModule_Txt, &TranslateData::createModule_Txt);
  Write(moduleGenerationProcess_Txt, &TranslateData::moduleGenerationProcess_Txt);
  Write(apply_Txt, &TranslateData::apply_Txt);
  Write(upModule_Txt, &TranslateData::upModule_Txt);
  Write(speedUp_Txt, &TranslateData::speedUp_Txt);
  Write(instantly_Txt, &TranslateData::instantly_Txt);
  Write(currentGenLvl_Info2_Txt, &TranslateData::currentGenLvl_Info2_Txt);
  Write(nextGenLvl_Info2_Txt, &TranslateData::nextGenLvl_Info2_Txt);
  Write(bonusInOneCard_Info2_Txt, &TranslateData::bonusInOneCard_Info2_Txt);
  Write(changeNesphereQuanty_Info2_Txt, &TranslateData::changeNesphereQuanty_Info2_Txt);
  Write(bonusQuanity_Info2_Txt, &TranslateData::bonusQuanity_Info2_Txt);
  Write(accessibleNeospheres_Info1_Txt, &TranslateData::accessibleNeospheres_Info1_Txt);
  Write(neospheresQua_Info1_Txt, &TranslateData::neospheresQua_Info1_Txt);
  Write(pressToByNeo_Info1_Txt, &TranslateData::pressToByNeo_Info1_Txt);
  Write(changeQua_Info1_Txt, &TranslateData::changeQua_Info1_Txt);
  Write(UM5_Description_Info1_Txt, &TranslateData::UM5_Description_Info1_Txt);
  Write(moduleRaknDescript_Txt, &TranslateData::moduleRaknDescript_Txt);
  Write(up_Txt, &TranslateData::up_Txt);
  Write(close_Txt, &TranslateData::close_Txt);
  Write(modulePanel_Txt, &TranslateData::modulePanel_Txt);
  Write(descriptModulePanel_Txt, &TranslateData::descriptModulePanel_Txt);
  Write(byNeoshere_Txt, &TranslateData::byNeoshere_Txt);
  Write(propertyGraf_Txt, &TranslateData::propertyGraf_Txt);
  Write(checkResurs_Txt, &TranslateData::checkResurs_Txt);
  Write(timeCreated_Txt, &TranslateData::timeCreated_Txt);
  Write(newModuleDescript_Txt, &TranslateData::newModuleDescript_Txt);
  Write(changeNSnumberText, &TranslateData::changeNSnumberText);
  Write(learn_chooseNeospheresNumberText, &TranslateData::learn_chooseNeospheresNumberText);
  Write(learn_FragmentsText, &TranslateData::learn_FragmentsText);
  // From here on the names differ, so check the entry and not the label when changing a text. The
  // four slot labels share two entries: slots 1 and 2 show openNewSlot1_Txt, slots 3 and 4 show
  // openNewSlot2_Txt.
  Write(openNewSlot2_Txt, &TranslateData::openNewSlot1_Txt);
  Write(openNewSlot3_Txt, &TranslateData::openNewSlot2_Txt);
  Write(openNewSlot4_Txt, &TranslateData::openNewSlot2_Txt);
  Write(actualModule1_Txt, &TranslateData::actualModule_Txt);
  Write(newModule1_Txt, &TranslateData::newModule_Txt);
  Write(informartion1_Txt, &TranslateData::informartion_Txt);
  Write(informartion2_Txt, &TranslateData::informartion_Txt);
  Write(chanceModuleCreate_Info2_Txt, &TranslateData::chanceModuleCreate_Txt);
  Write(moduleLvl_Info2_Txt, &TranslateData::moduleLvl_Txt);
  // The rank label reads the level entry. moduleLvl_Txt feeds four labels in all, with
  // moduleLvl_Txt, moduleLvl_Info2_Txt and learn_ModuleRankText, so rewording it changes all four.
  Write(cardRank_Info2_Txt, &TranslateData::moduleLvl_Txt);
  Write(noShowMore_Txt, &TranslateData::noShowMore);
  Write(learn_AwailableText, &TranslateData::available_Txt);
  Write(learn_ModuleRankText, &TranslateData::moduleLvl_Txt);
  // The createModule_Txt entry also feeds the label of its own name and createModuleInfoText
  // below.
  Write(learn_CreareModuleText, &TranslateData::createModule_Txt);
  Write(learn_NewModuleText, &TranslateData::newModule_Txt);
  Write(learn_Rank5Text, &TranslateData::learn_Rank5);
  Write(learn_bonus1, &TranslateData::bonus_1);
  Write(learn_bonus2, &TranslateData::bonus_2);
  Write(totalBonusFrame_Txt, &TranslateData::totalCardBonus_Txt);
  Write(createModuleInfoText, &TranslateData::createModule_Txt);
}
