/*
 * Runs the generator screen: a start charges drawings and antimatter and gives up the pending
 * card, a countdown follows, and its end makes a new card that can be put into a slot or raised
 * one level. The static time_generation holds the seconds left, while running_ says that
 * GenerationProggress is on the main timer; a card is made only when the time is 0 and running_ is
 * still set. Starting, resuming, the reward and the skip all lead into GenerationProggress, so
 * there is one way to finish. The screen's own listeners are separate from the countdown, which
 * goes on while the screen is hidden.
 */
#include "Card_Generator/GeneratorCardPanel.h"
#include "Card_Generator/ProbabilityScaleCell.h"

#include <string>

#include "Ads/Ads.h"
#include "Atoms/FieldSound.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/ChooseGeneratorQuaPanel.h"
#include "Card_Generator/ByDrawForKnow.h"
#include "Card_Generator/DataBaseCardGenerator.h"
#include "Card_Generator/EnergoCardVisual.h"
#include "Card_Generator/EnergoCard.h"
#include "Card_Generator/GenerationPogressPanel.h"
#include "Card_Generator/SlotForEnergoCard.h"
#include "Card_Generator/TotalCardBonus.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"
#include "Math-Text-UI/UiManager.h"

namespace {

CardProgress* Progress() { return LnObj::sin ? LnObj::sin->cardProgress : nullptr; }

void Show(Engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

// Too few quants: the shop opens and nothing is charged.
bool PayQuants(int price) {
  // True means the quants are already taken, so callers must do all their own checks first and
  // deliver at once afterwards.
  LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr) return false;
  if (hub->mnPr->quant < price) {
    FieldSound::Play("menuopen");
    // The panel's own instance is preferred; the hub's pointer serves while that is not set.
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
  // Both costs are read once, so the amounts checked are the amounts charged, whatever the calls
  // below change in progress.
  const int d = progress->startGen_Drawing_Cost;
  const float price = progress->startGen_Antim_Cost;
  // Both balances are tested before either is charged, so a refused start costs nothing. Having
  // exactly the cost is enough.
  if (progress->allCardDrawing < static_cast<float>(d) || hub->mnPr->antimatterScore < price) co_return;

  hub->CardInc(-static_cast<float>(d));
  hub->Antimater_Inc(-price);
  progress->startGen_TotalVal += d;
  if (progress->newCard && progress->newCard->thisCardVisual) progress->newCard->thisCardVisual->CloseCardObj();
  // This has to be asked before DetsroyNewCard empties the card, otherwise the animation would
  // never show.
  if (progress->newCard && progress->newCard->HasBonuses()) Show(destroyModuleAnim, true);
  // The offer acts on the pending card, which is empty until the finish.
  upCardOneLvl.Close_Bttn();

  // The duration is taken before the destroyed card's points can raise the level.
  generationPanel.StartGeneration();
  // running_ is not set yet, but StartGeneration has made time_generation at least 1, and that
  // already disables the start button.
  CheckBttnWork();
  progress->CalcCost_StartGen();
  DetsroyNewCard();
  // Called directly, this takes the first second and fills in price and display without waiting
  // for a tick: 1800 seconds become 1799, and the skip price 1799 / 600 + 1 = 3. It cannot finish
  // the generation, as the time is at least 1 on entry; a duration of 1 drops to 0 here and the
  // card comes on the next tick.
  GenerationProggress();
  Subscribe();
  if (progress->quaDrawingObj) progress->quaDrawingObj->CheckBttn();
  // Nothing follows the wait; it only keeps the routine alive for the length of the animation.
  co_await Engine::WaitForSecondsRealtime(animation_Timer);
}

void GeneratorCardPanel::GeneratorStart_OnLoad() {
  if (GenerationPogressPanel::time_generation <= 0 || running_) return;
  // The argument selects the overload that works out the full duration but keeps the time left;
  // its value is ignored. Without an argument the call would start the countdown from the full
  // time again.
  generationPanel.StartGeneration(false);
  GenerationProggress();
  if (CardProgress* progress = Progress(); progress && progress->quaDrawingObj) progress->quaDrawingObj->CheckBttn();
  Subscribe();
}

// One call either counts a second or finishes, never both: with 1 second left a call brings the
// time to 0, and the next one makes the card.
void GeneratorCardPanel::GenerationProggress() {
  if (GenerationPogressPanel::time_generation > 0) {
    generationPanel.GenerationPanelWork();
    return;
  }
  // Only a generation under way finishes; a stray call makes no card.
  if (!running_) return;
  // Stop comes before GenerationCard because CheckBttnWork, called at the end of it, keeps the
  // start button off while running_ is set.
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
  // The offer to raise is opened only here, for a freshly made card; applying, raising or a new
  // start closes it.
  if (progress->newCard) upCardOneLvl.Open_AppointDatas(*progress->newCard);
  if (progress->quaDrawingObj) progress->quaDrawingObj->CheckBttn();
  CheckBttnWork();
}

// The card is destroyed first, since its points count toward the generator level that is worked
// out next. The progress bar is drawn last, from the new level and points.
void GeneratorCardPanel::DetsroyNewCard() {
  CardProgress* progress = Progress();
  if (!progress) return;
  if (progress->newCard) progress->newCard->DestroyCard();
  progress->Appoint_GeneratorLvl();
  AppointReactorProgress();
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
  // The slot is a static selection made elsewhere, so it may be unset or closed.
  SlotForEnergoCard* slot = CardProgress::slotForChange;
  if (!slot || !slot->card || !slot->slotIsOpen) {
    Engine::Debug::LogError("GeneratorCardPanel: no open slot is selected for the new card");
    return;
  }
  EnergoCard& pending = *progress->newCard;
  // An empty pending card would only take the slot's card out of play.
  if (!pending.HasBonuses()) return;
  // The swap needs a third card, since pending is overwritten before the slot is written. The old
  // card comes from card_ForCompare, not from the slot, so that copy must match the slot's card on
  // entry or the slot's card is lost. With level 5 pending and level 3 in the slot, pending ends
  // at 3 and both slot and card_ForCompare at 5.
  EnergoCard incoming;
  incoming.ChangeDatasWithoutVisualData(pending);
  pending.ChangeDatas(*progress->card_ForCompare);
  slot->card->ChangeDatasWithSave(incoming, slot->slotNum);
  progress->card_ForCompare->ChangeDatas(*slot->card);
  // pending now holds what was in the slot. If the slot was empty there is nothing left to apply,
  // so the button goes off.
  if (pending.HasBonuses()) {
    if (pending.thisCardVisual) pending.thisCardVisual->AppointNewCard_PointToDestroy(pending);
  } else {
    Engine::Debug::Log("Нет бонусов внутри новой карты, закрываем ее");
    pending.DestroyCard();
    ApplyCardButtton(false);
  }
  // card_ForCompare has been refreshed by now, so the displaced card is measured against the one
  // that took its place.
  if (pending.thisCardVisual) pending.thisCardVisual->AppointDatas_NewCard(pending, progress->card_ForCompare);
  slot->CardStatusVisual();

  // An unset slot yields a null card, which is passed on as it is for that position.
  auto card = [progress](size_t i) {
    const SlotForEnergoCard* s = progress->allCardCells.allSlots[i];
    return s ? s->card : nullptr;
  };
  // The totals are worked out before the event is raised, so its listeners find them up to date.
  if (LnObj::sin && LnObj::sin->cardBonus) LnObj::sin->cardBonus->CalcAllBonusesValue(card(0), card(1), card(2));
  EventMaster::applyCard_Event.Raise();
  // The offer was made for the card that has just gone into the slot, not for the one now pending.
  upCardOneLvl.Close_Bttn();
}

void GeneratorCardPanel::ApplyCardButtton(bool work) {
  if (applyCardBttn) applyCardBttn->interactable = work;
}

// ---- shortening --------------------------------------------------------------------------------

void GeneratorCardPanel::ShowRewardAds() {
  // Switched off at once so that a second press cannot ask for another ad; VisualAppoints decides
  // again on the next counted second.
  if (generationPanel.rwrdBttn) generationPanel.rwrdBttn->interactable = false;
  if (Ads::instance) {
    Ads::instance->ShowReward(this);
  } else {
    Engine::Debug::LogWarning("GeneratorCardPanel: no reward service; the generation is not shortened");
  }
}

void GeneratorCardPanel::RewardBonus() {
  // A reward that arrives after the generation has ended changes nothing.
  if (!running_) return;
  // The time is held at 0 from below. With 1000 seconds left, 1800 off gives 0 and the call below
  // makes the card at once; with 3000 left, 1200 remain, and that call counts one more and
  // refreshes price and display to 1199 seconds and 2 quants.
  generationPanel.RewardBonus();
  GenerationProggress();
}

void GeneratorCardPanel::SkipTimerForQuant() {
  if (!running_) return;
  // This is the price set on the last counted second, the one the panel displays.
  const int price = generationPanel.quantQuanity;
  // Payment comes before the time is touched, so a refusal leaves the countdown running.
  if (!PayQuants(price)) return;
  // running_ stays set, so the next call takes the finishing branch and the card appears now
  // instead of on the next tick.
  GenerationPogressPanel::time_generation = 0;
  GenerationProggress();
  FieldSound::Play("moduleFinish");
  FireBStats::Modul_SkipTime(price);
}

// ---- state -------------------------------------------------------------------------------------

bool GeneratorCardPanel::CheckGeneratorWorks() const { return GenerationPogressPanel::IsGeneratorWork(); }

void GeneratorCardPanel::CheckBttnWork() {
  Color_TextStartBttn();
  const LnObj* hub = LnObj::sin;
  const CardProgress* progress = Progress();
  bool can = false;
  // Both tests are needed: between the tick that brings the time to 0 and the one that makes the
  // card, only running_ still tells that a generation is under way. An open info panel blocks the
  // start too, since a start would destroy the card being asked about.
  if (!CheckGeneratorWorks() && !running_ && !upCardOneLvl.InfoShown() && hub && hub->mnPr && progress)
    can = progress->allCardDrawing >= static_cast<float>(progress->startGen_Drawing_Cost) &&
          hub->mnPr->antimatterScore >= progress->startGen_Antim_Cost;
  if (startGenerationBttn) startGenerationBttn->interactable = can;
  Show(startGenerationAnim, can);
}

// Each cost is coloured on its own, with the same comparisons that allow the start, so the player
// sees which one is short.
void GeneratorCardPanel::Color_TextStartBttn() {
  const LnObj* hub = LnObj::sin;
  const CardProgress* progress = Progress();
  const DataBaseCardGenerator* colours = hub ? hub->dataCardGener : nullptr;
  if (!hub || !hub->mnPr || !progress || !colours) return;
  if (startGenAntimaterCost_ValTxt)
    startGenAntimaterCost_ValTxt->color = hub->mnPr->antimatterScore >= progress->startGen_Antim_Cost
                                              ? colours->meaning_MoreColor
                                              : colours->meaning_LossColor;
  if (startGenDrawingCostCost_ValTxt)
    startGenDrawingCostCost_ValTxt->color =
        progress->allCardDrawing >= static_cast<float>(progress->startGen_Drawing_Cost) ? colours->meaning_MoreColor
                                                                                        : colours->meaning_LossColor;
}

void GeneratorCardPanel::AppointAntimaterTextVal() {
  const CardProgress* progress = Progress();
  if (!progress) return;
  TXTForm::FormStr(startGenAntimaterCost_ValTxt, static_cast<double>(progress->startGen_Antim_Cost));
  TXTForm::FormStr(startGenDrawingCostCost_ValTxt, static_cast<double>(progress->startGen_Drawing_Cost));
}

void GeneratorCardPanel::AppointEver5LvlIncext() {
  if (const CardProgress* progress = Progress())
    TXTForm::FormStr(boxValue_Txt, static_cast<double>(progress->box_FiveLvl), "+");
}

void GeneratorCardPanel::AppointCardText() {
  if (const CardProgress* progress = Progress())
    TXTForm::FormStr(allDrawings_Txt, static_cast<double>(progress->allCardDrawing));
}

void GeneratorCardPanel::AppointReactorLvlext() {
  // The level counts from 0, so level 0 is shown as 1.
  if (const CardProgress* progress = Progress())
    TXTForm::FormStr(generatorLvl_Txt, static_cast<double>(progress->generatorLvl + 1));
}

void GeneratorCardPanel::AppointReactorProgress() {
  const CardProgress* progress = Progress();
  if (!progress) return;
  const int lvl = progress->generatorLvl;
  const auto& need = DataBaseCardGenerator::generator_lv_Up_Points;
  // A level without an entry in the table has no next goal; text and bar keep their last state.
  if (lvl < 0 || static_cast<size_t>(lvl) >= need.size()) return;
  const double needed = need[static_cast<size_t>(lvl)];
  const double now = progress->curentGeneratorProgress;
  // The two calls take the pair in opposite order: the text wants the goal first, the bar the
  // current points.
  TXTForm::FormStringTwoValue1(generatorProgress_Txt, needed, now);
  UiManager::FillingImage(reactorProgress_Filling_Img, now, needed);
}

// ---- the screen shown and hidden ---------------------------------------------------------------

namespace {

// Cells from the one below the lowest possible card level, eleven in all, kept inside the table.
void ShowChances(const std::array<ProbabilityScaleCell*, 15>& cells, bool animated) {
  const CardProgress* progress = Progress();
  if (!progress) return;
  const std::vector<float>& chance = progress->current_Chanse_MakeCard;
  // Stays 0 when no chance is positive, so the lowest cells are shown.
  int f = 0;
  for (size_t i = 0; i < cells.size() && i < chance.size(); ++i)
    if (chance[i] > 0) {
      f = static_cast<int>(i);
      break;
    }
  // f is the lowest possible level, and the window is first to first + 10. f = 0 shows cells 0 to
  // 10, f = 3 shows 2 to 12; from f = 6 on, s is held at 5, which shows 4 to 14 and ends on the
  // last of the 15 cells.
  const int s = f + 10 > 15 ? 5 : f;
  const int first = s > 0 ? s - 1 : 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    ProbabilityScaleCell* cell = cells[i];
    if (!cell) continue;
    const int level = static_cast<int>(i);
    if (level < first || level > first + 10) {
      cell->CloseCell();
      continue;
    }
    // A chance list shorter than the row of cells counts as zero for the rest.
    const float c = i < chance.size() ? chance[i] : 0.0f;
    if (animated) {
      cell->AppointData(c);
    } else {
      cell->AppointData12(c);
    }
  }
}

}  // namespace

void GeneratorCardPanel::AppointProbabilityCells() { ShowChances(allPrbabilityCell_UI, true); }

void GeneratorCardPanel::AppointProbabilityCellsReset() { ShowChances(allPrbabilityCell_UI, false); }

void GeneratorCardPanel::ScreenShown() {
  CardProgress* progress = Progress();
  // Done on the first showing only; the calls below this block are repeated each time the screen
  // opens.
  if (!shownOnce_) {
    shownOnce_ = true;
    Show(generationPanel.thisGO, CheckGeneratorWorks());
    if (progress) {
      progress->MaxIterationOnOneTime();
      progress->CalcPointForDestroyCard();
    }
    ApplyCardButtton(progress && progress->newCard && progress->newCard->HasBonuses());
    AppointReactorLvlext();
    AppointReactorProgress();
    AppointProbabilityCells();
    AppointAntimaterTextVal();
    AppointEver5LvlIncext();
  }
  CheckBttnWork();
  AppointCardText();
  generationPanel.VisualAppoints();
  if (progress) progress->CalcCost_StartGen();
  // A second showing without a hide in between must not add the listeners twice. ScreenHidden has
  // to remove exactly the ones added here.
  if (listening_) return;
  listening_ = true;
  EventMaster::cardInc_Event.Add(this, &GeneratorCardPanel::AppointCardText);
  EventMaster::cardInc_Event.Add(this, &GeneratorCardPanel::CheckBttnWork);
  EventMaster::generatorCardChangeLvl_Event.Add(this, &GeneratorCardPanel::AppointProbabilityCells);
  EventMaster::generatorCardChangeLvl_Event.Add(this, &GeneratorCardPanel::AppointReactorLvlext);
  // None of the other events here reports antimatter, so the tick keeps the start button in step
  // with it.
  EventMaster::timerMain_Event.Add(this, &GeneratorCardPanel::CheckBttnWork);
}

void GeneratorCardPanel::ScreenHidden() {
  // An info panel left open would keep the start button disabled through InfoShown.
  upCardOneLvl.OpenInfoPanel(false);
  if (destroyModuleAnim && destroyModuleAnim->activeSelf()) destroyModuleAnim->SetActive(false);
  if (!listening_) return;
  listening_ = false;
  EventMaster::cardInc_Event.Remove(this, &GeneratorCardPanel::AppointCardText);
  EventMaster::cardInc_Event.Remove(this, &GeneratorCardPanel::CheckBttnWork);
  EventMaster::generatorCardChangeLvl_Event.Remove(this, &GeneratorCardPanel::AppointProbabilityCells);
  EventMaster::generatorCardChangeLvl_Event.Remove(this, &GeneratorCardPanel::AppointReactorLvlext);
  EventMaster::timerMain_Event.Remove(this, &GeneratorCardPanel::CheckBttnWork);
}

// ---- raising the new card ----------------------------------------------------------------------

void GeneratorCardPanel::PressToUpCard() {
  // Only the key's presence counts, not its value. Until it is stored, a press explains the raise
  // instead of buying it.
  if (Engine::PlayerPrefs::HasKey("UpCardInfo")) {
    UpCardLvlForQuants();
    return;
  }
  upCardOneLvl.OpenInfoPanel(true);
  // While the panel is open the pending card must not be swapped away. CheckBttnWork follows
  // because it reads InfoShown.
  ApplyCardButtton(false);
  CheckBttnWork();
}

void GeneratorCardPanel::CloseInfoPanel() {
  upCardOneLvl.OpenInfoPanel(false);
  const CardProgress* progress = Progress();
  // The button comes back only if there is a card to apply.
  ApplyCardButtton(progress && progress->newCard && progress->newCard->HasBonuses());
  CheckBttnWork();
}

void GeneratorCardPanel::NoShowMore() {
  // This press buys nothing; from the next one on, PressToUpCard goes straight to the purchase.
  CloseInfoPanel();
  Engine::PlayerPrefs::SetString("UpCardInfo", "UpCardInfo");
}

void GeneratorCardPanel::UpCardLvlForQuants() {
  CardProgress* progress = Progress();
  if (!progress || !progress->newCard) return;
  EnergoCard& pending = *progress->newCard;
  // Only a finished card of a level that has a next rank can be raised; anything else would take
  // quants for nothing.
  if (running_ || CheckGeneratorWorks() || !pending.HasBonuses() || pending.cardLvl < 0 ||
      pending.cardLvl + 1 >= DataBaseCardGenerator::maxLvl_energo_Card)
    return;
  const int price = upCardOneLvl.cost_up;
  if (!PayQuants(price)) return;
  // Kept because the next line overwrites it, and both the new level and the statistics need the
  // old one.
  const int lvl = pending.cardLvl;
  // DestroyCard is meant to see level -1 here rather than the real level, as it does in
  // DetsroyNewCard, so these two lines must stay in order.
  pending.cardLvl = -1;
  pending.DestroyCard();
  // The bonuses are made anew for the next level: a card of level 4 becomes level 5, shown as rank
  // 6.
  progress->DefineBonusesAndValue(lvl + 1);
  upCardOneLvl.Close_Bttn();
  upCardOneLvl.OpenInfoPanel(false);
  ApplyCardButtton(true);
  Show(upLvlAnim, true);
  FireBStats::Modul_UpCard(lvl, price);
  CheckBttnWork();
}

void GeneratorCardPanel::RestartGame() {
  // Either sign of a generation is enough to clear both. Stop is called directly, not through
  // GenerationProggress, so the aborted generation makes no card in the new game.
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
  AppointReactorLvlext();
  AppointReactorProgress();
  AppointProbabilityCellsReset();
  AppointAntimaterTextVal();
  AppointEver5LvlIncext();
  upCardOneLvl.Close_Bttn();
  if (byDrawForKnow) byDrawForKnow->ResetGame();
}

// Needs the new upgrade factor to be in place already, as both calls read it. The full duration is
// renewed because the bar shows time left divided by it. With the factor going from 1 to 1.25, 600
// seconds left become 600 * 1 / 1.25 = 480.
void GeneratorCardPanel::CheckTimerBeforeUPSpeed() {
  if (GenerationPogressPanel::time_generation <= 0) return;
  generationPanel.BaseGenerationTime();
  generationPanel.CheckTimerBeforeUP();
}

// To be called once per change of the online factor, since each call divides again: at factor 2,
// 600 seconds become 300, and a second call would make them 150.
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

// Can be called at any time, also when nothing runs. The time left is not touched; callers that
// abandon a generation clear it themselves.
void GeneratorCardPanel::Stop() {
  if (running_) EventMaster::timerMain_Event.Remove(this, &GeneratorCardPanel::GenerationProggress);
  running_ = false;
}

// The timer event is static and outlives the panel, so the handler must be taken off before the
// object goes.
void GeneratorCardPanel::OnDestroy() { Stop(); }
