#include "Card_Generator/GeneratorCardPanel.h"

#include <string>

#include "Ads/Ads.h"
#include "Atoms/FieldSound.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/EnergoCard.h"
#include "Card_Generator/GenerationPogressPanel.h"
#include "Card_Generator/SlotForEnergoCard.h"
#include "Card_Generator/TotalCardBonus.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"

namespace {

CardProgress* Progress() { return LnObj::sin ? LnObj::sin->cardProgress : nullptr; }

void Show(Engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

// Too few quants: the shop opens and nothing is charged.
bool PayQuants(int price) {
  LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr) return false;
  if (hub->mnPr->quant < price) {
    FieldSound::Play("menuopen");
    if (OpenClosePanels* ocp = OpenClosePanels::instance ? OpenClosePanels::instance : hub->openClosePanels)
      ocp->OpenShopPanel();
    return false;
  }
  hub->IncreaseQuants(-price);
  return true;
}

}  // namespace

// ---- starting and counting down ----------------------------------------------------------------

void GeneratorCardPanel::GeneratorStart() { StartCoroutine(IE_GenerationStart()); }

Engine::Routine GeneratorCardPanel::IE_GenerationStart() {
  LnObj* hub = LnObj::sin;
  CardProgress* progress = Progress();
  // A second start while one runs would pay again for the same single card.
  if (!hub || !hub->mnPr || !progress || running_ || CheckGeneratorWorks()) co_return;
  const int d = progress->startGen_Drawing_Cost;
  const float price = progress->startGen_Antim_Cost;
  if (progress->allCardDrawing < static_cast<float>(d) || hub->mnPr->antimatterScore < price) co_return;

  hub->CardInc(-static_cast<float>(d));
  hub->Antimater_Inc(-price);
  progress->startGen_TotalVal += d;
  if (progress->newCard && progress->newCard->HasBonuses()) Show(destroyModuleAnim, true);

  // The duration is taken before the destroyed card's points can raise the level.
  generationPanel.StartGeneration();
  CheckBttnWork();
  progress->CalcCost_StartGen();
  DetsroyNewCard();
  GenerationProggress();
  Subscribe();
  co_await Engine::WaitForSecondsRealtime(animation_Timer);
}

void GeneratorCardPanel::GeneratorStart_OnLoad() {
  if (GenerationPogressPanel::time_generation <= 0 || running_) return;
  generationPanel.StartGeneration(false);
  GenerationProggress();
  Subscribe();
}

void GeneratorCardPanel::GenerationProggress() {
  if (GenerationPogressPanel::time_generation > 0) {
    generationPanel.GenerationPanelWork();
    return;
  }
  // Only a generation under way finishes; a stray call makes no card.
  if (!running_) return;
  Stop();
  Show(generationPanel.thisGO, false);
  GenerationCard();
}

void GeneratorCardPanel::GenerationCard() {
  CardProgress* progress = Progress();
  if (!progress) return;
  progress->GenerationCard();
  ApplyCardButtton(true);
  const int lvl = progress->newCard ? progress->newCard->cardLvl : -1;
  Engine::Debug::Log("Карта создалась " + std::to_string(lvl));
  CheckBttnWork();
}

void GeneratorCardPanel::DetsroyNewCard() {
  CardProgress* progress = Progress();
  if (!progress) return;
  if (progress->newCard) progress->newCard->DestroyCard();
  progress->Appoint_GeneratorLvl();
  Invoke("GenFragmentsAnim", [this] { GenFragmentsAnim(); }, invokeDelay);
}

void GeneratorCardPanel::GenFragmentsAnim() { Show(genFragmentsAnim, true); }

// ---- the new card ------------------------------------------------------------------------------

void GeneratorCardPanel::ApplyCard() {
  CardProgress* progress = Progress();
  if (!progress || !progress->newCard || !progress->card_ForCompare) return;
  // While a generation runs the pending card is empty and about to be overwritten by the
  // finish: a swap now would lose the slot's card.
  if (CheckGeneratorWorks() || running_) return;
  SlotForEnergoCard* slot = CardProgress::slotForChange;
  if (!slot || !slot->card || !slot->slotIsOpen) {
    Engine::Debug::LogError("GeneratorCardPanel: no open slot is selected for the new card");
    return;
  }
  EnergoCard& pending = *progress->newCard;
  EnergoCard incoming;
  incoming.ChangeDatasWithoutVisualData(pending);
  pending.ChangeDatas(*progress->card_ForCompare);
  slot->card->ChangeDatasWithSave(incoming, slot->slotNum);
  progress->card_ForCompare->ChangeDatas(*slot->card);
  if (!pending.HasBonuses()) {
    Engine::Debug::Log("Нет бонусов внутри новой карты, закрываем ее");
    pending.DestroyCard();
    ApplyCardButtton(false);
  }
  slot->CardStatusVisual();

  auto card = [progress](size_t i) {
    const SlotForEnergoCard* s = progress->allCardCells.allSlots[i];
    return s ? s->card : nullptr;
  };
  if (LnObj::sin && LnObj::sin->cardBonus) LnObj::sin->cardBonus->CalcAllBonusesValue(card(0), card(1), card(2));
  EventMaster::applyCard_Event.Raise();
}

void GeneratorCardPanel::ApplyCardButtton(bool work) {
  if (applyCardBttn) applyCardBttn->interactable = work;
}

// ---- shortening --------------------------------------------------------------------------------

void GeneratorCardPanel::ShowRewardAds() {
  if (generationPanel.rwrdBttn) generationPanel.rwrdBttn->interactable = false;
  if (Ads::instance) {
    Ads::instance->ShowReward(this);
  } else {
    Engine::Debug::LogWarning("GeneratorCardPanel: no reward service; the generation is not shortened");
  }
}

void GeneratorCardPanel::RewardBonus() {
  if (!running_) return;
  generationPanel.RewardBonus();
  GenerationProggress();
}

void GeneratorCardPanel::SkipTimerForQuant() {
  if (!running_) return;
  const int price = generationPanel.quantQuanity;
  if (!PayQuants(price)) return;
  GenerationPogressPanel::time_generation = 0;
  GenerationProggress();
  FieldSound::Play("moduleFinish");
  FireBStats::Modul_SkipTime(price);
}

// ---- state -------------------------------------------------------------------------------------

bool GeneratorCardPanel::CheckGeneratorWorks() const { return GenerationPogressPanel::IsGeneratorWork(); }

void GeneratorCardPanel::CheckBttnWork() {
  const LnObj* hub = LnObj::sin;
  const CardProgress* progress = Progress();
  bool can = false;
  if (!CheckGeneratorWorks() && !running_ && hub && hub->mnPr && progress)
    can = progress->allCardDrawing >= static_cast<float>(progress->startGen_Drawing_Cost) &&
          hub->mnPr->antimatterScore >= progress->startGen_Antim_Cost;
  if (startGenerationBttn) startGenerationBttn->interactable = can;
  Show(startGenerationAnim, can);
}

void GeneratorCardPanel::RestartGame() {
  if (GenerationPogressPanel::time_generation > 0 || running_) {
    GenerationPogressPanel::time_generation = 0;
    Stop();
    Show(generationPanel.thisGO, false);
  }
  CardProgress* progress = Progress();
  if (progress) {
    progress->MaxIterationOnOneTime();
    progress->CalcPointForDestroyCard();
  }
  ApplyCardButtton(progress && progress->newCard && progress->newCard->HasBonuses());
}

void GeneratorCardPanel::CheckTimerBeforeUPSpeed() {
  if (GenerationPogressPanel::time_generation <= 0) return;
  generationPanel.BaseGenerationTime();
  generationPanel.CheckTimerBeforeUP();
}

void GeneratorCardPanel::CheckTimerBeforeUPSpeed_OnlineBonus() {
  if (GenerationPogressPanel::time_generation < 1) return;
  generationPanel.BaseGenerationTime();
  generationPanel.CheckTimerBeforeUP_Online();
}

void GeneratorCardPanel::Subscribe() {
  // On the tick at most once.
  if (running_) return;
  EventMaster::timerMain_Event.Add(this, &GeneratorCardPanel::GenerationProggress);
  running_ = true;
}

void GeneratorCardPanel::Stop() {
  if (running_) EventMaster::timerMain_Event.Remove(this, &GeneratorCardPanel::GenerationProggress);
  running_ = false;
}

void GeneratorCardPanel::OnDestroy() { Stop(); }
