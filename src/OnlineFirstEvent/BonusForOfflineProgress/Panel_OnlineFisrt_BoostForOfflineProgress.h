#pragma once
#include "Engine/Core/Component.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/Panel_OnlineFisrt_BoostForOfflineProgress_Translate.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
class BonusFilling;
class BonusValue_OfflineProgress;
class LineFillingBonus;

// The panel of the six bonus-for-progress lines: the event timer, one row per line, and while
// it is shown the lines fill on every fixed step.
class Panel_OnlineFisrt_BoostForOfflineProgress : public Engine::Component {
 public:
  Engine::Text* timer_Txt = nullptr;
  Engine::GameObject* beforeTxt_GO = nullptr;
  Engine::GameObject* afterTxt_GO = nullptr;
  Panel_OnlineFisrt_BoostForOfflineProgress_Translate trTexts;
  BonusFilling *modulesLvlFillings = nullptr, *technocardsFillings = nullptr, *neironFillings = nullptr,
               *maxAtomFillings = nullptr, *knowledgeFillings = nullptr, *achiveFillings = nullptr;
  BonusValue_OfflineProgress *modulesLvlBonus = nullptr, *technocardsBonus = nullptr, *neironsBonus = nullptr,
                             *maxAtomBonus = nullptr, *knowledgeBonus = nullptr, *achiveBonus = nullptr;
  LineFillingBonus *modulesLvVisual = nullptr, *technocardsVisual = nullptr, *neironsVisual = nullptr,
                   *maxAtomVisual = nullptr, *knowledgeVisual = nullptr, *achiveVisual = nullptr;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  void Appoint_Translate();
  void AppointTimer();
  void OpenCloseTimerGO(bool eventRuns);
  void ActivateVisBlocks(bool on);
  void ChangeBonusValue();

  void Change_KnowSpeed();
  void Change_Neirons();
  void Change_ModulesLvl();
  void Change_Technocards();
  void Change_MaxAtom();
  void Change_Achive();

  void EnableModulesBonus();
  void EnableTechnoCardBonus();
  void EnableNeironsBonus();
  void EnableMaxAtomBonus();
  void EnableKnowledsgeBonus();
  void EnableAchiveBonus();
  void UseBonus(BonusValue_OfflineProgress* bonus);

 private:
  // The manager's lines; they may be built after the panel first shows.
  bool TakeLines();
  bool subscribed_ = false;
};
