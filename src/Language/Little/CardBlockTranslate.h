/*
 * Declares one pointer for each caption of the module screen, together with the pass that writes
 * them and the flag that keeps its event registration single. The pointers start null and are only
 * read by the pass, which looks up the current texts each time instead of keeping copies. Adding a
 * label takes two steps: a field here and a matching Write in Appoint_Translate, since nothing
 * links the two automatically.
 */
#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
// The class holds only pointers to Text, so the declaration is enough and files including this
// header do not pull in the UI header.
class Text;
}

// The captions of the module generator's screen, written when it first starts and again on
// every change of language. Labels the scene leaves unset are skipped.
class CardBlockTranslate : public Engine::Component {
 public:
  // The fields down to learn_FragmentsText have an entry of the same name in TranslateData.
  Engine::Text* openNewSlot1_Txt = nullptr;
  Engine::Text* actualModule_Txt = nullptr;
  Engine::Text* newModule_Txt = nullptr;
  Engine::Text* generatorLvl_Txt = nullptr;
  Engine::Text* totalCardBonus_Txt = nullptr;
  Engine::Text* chanceModuleCreate_Txt = nullptr;
  Engine::Text* moduleLvl_Txt = nullptr;
  Engine::Text* available_Txt = nullptr;
  Engine::Text* createModule_Txt = nullptr;
  Engine::Text* moduleGenerationProcess_Txt = nullptr;
  Engine::Text* apply_Txt = nullptr;
  Engine::Text* upModule_Txt = nullptr;
  Engine::Text* speedUp_Txt = nullptr;
  Engine::Text* instantly_Txt = nullptr;
  Engine::Text* currentGenLvl_Info2_Txt = nullptr;
  Engine::Text* nextGenLvl_Info2_Txt = nullptr;
  Engine::Text* bonusInOneCard_Info2_Txt = nullptr;
  Engine::Text* changeNesphereQuanty_Info2_Txt = nullptr;
  Engine::Text* bonusQuanity_Info2_Txt = nullptr;
  Engine::Text* accessibleNeospheres_Info1_Txt = nullptr;
  Engine::Text* neospheresQua_Info1_Txt = nullptr;
  Engine::Text* pressToByNeo_Info1_Txt = nullptr;
  Engine::Text* changeQua_Info1_Txt = nullptr;
  Engine::Text* UM5_Description_Info1_Txt = nullptr;
  Engine::Text* moduleRaknDescript_Txt = nullptr;
  Engine::Text* up_Txt = nullptr;
  Engine::Text* close_Txt = nullptr;
  Engine::Text* modulePanel_Txt = nullptr;
  Engine::Text* descriptModulePanel_Txt = nullptr;
  Engine::Text* byNeoshere_Txt = nullptr;
  Engine::Text* propertyGraf_Txt = nullptr;
  Engine::Text* checkResurs_Txt = nullptr;
  Engine::Text* timeCreated_Txt = nullptr;
  Engine::Text* newModuleDescript_Txt = nullptr;
  Engine::Text* changeNSnumberText = nullptr;
  Engine::Text* learn_chooseNeospheresNumberText = nullptr;
  Engine::Text* learn_FragmentsText = nullptr;
  // The remaining labels either repeat a caption shown elsewhere on the screen or take an entry
  // with another name; the pairing is visible only in Appoint_Translate.
  Engine::Text* openNewSlot2_Txt = nullptr;
  Engine::Text* openNewSlot3_Txt = nullptr;
  Engine::Text* openNewSlot4_Txt = nullptr;
  Engine::Text* actualModule1_Txt = nullptr;
  Engine::Text* newModule1_Txt = nullptr;
  Engine::Text* informartion1_Txt = nullptr;
  Engine::Text* informartion2_Txt = nullptr;
  Engine::Text* chanceModuleCreate_Info2_Txt = nullptr;
  Engine::Text* moduleLvl_Info2_Txt = nullptr;
  Engine::Text* cardRank_Info2_Txt = nullptr;
  Engine::Text* noShowMore_Txt = nullptr;
  Engine::Text* learn_AwailableText = nullptr;
  Engine::Text* learn_ModuleRankText = nullptr;
  Engine::Text* learn_CreareModuleText = nullptr;
  Engine::Text* learn_NewModuleText = nullptr;
  Engine::Text* learn_Rank5Text = nullptr;
  Engine::Text* learn_bonus1 = nullptr;
  Engine::Text* learn_bonus2 = nullptr;
  Engine::Text* totalBonusFrame_Txt = nullptr;
  Engine::Text* createModuleInfoText = nullptr;

  // Takes no arguments and rewrites every label, so it can serve as the event handler and can be
  // repeated without side effects beyond the texts.
  void Appoint_Translate();

 protected:
  void Start() override;

 private:
  // Becomes true once Start has registered the handler and is never cleared, so a repeated Start
  // adds no second registration.
  bool listening_ = false;
};
