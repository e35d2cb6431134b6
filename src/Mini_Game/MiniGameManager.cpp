/*
 * Runs a round of the mini game: sells it for taps, times it, adds up the antimatter caught, shows
 * the result and pays it. The result appears when the time is up, when the last particle is caught
 * or when the medal is used. Catches and doublings only raise bonusForGame; it reaches the player
 * in Close or GetBonus, which then set it back to 0.
 */
#include "Mini_Game/MiniGameManager.h"

#include <string>
#include <vector>

#include "Achive/Achivement.h"
#include "Ads/Ads.h"
#include "Ads/QuantPurchase.h"
#include "Atoms/AtomCreater.h"
#include "Atoms/FieldSound.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"
#include "Medals/DataMedals.h"
#include "Medals/MedalManag.h"
#include "Medals/MedalsIcon.h"
#include "Mini_Game/AMMovement.h"
#include "Mini_Game/AMSpawner.h"
#include "Mini_Game/BonusBlockMiniGame.h"
#include "Mini_Game/IndicatorMiniGame.h"

namespace {

MnPr* Mn() { return LnObj::sin != nullptr ? LnObj::sin->mnPr : nullptr; }

OpenClosePanels* Panels() {
  if (OpenClosePanels::instance != nullptr) return OpenClosePanels::instance;
  return LnObj::sin != nullptr ? LnObj::sin->openClosePanels : nullptr;
}

void Show(Engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}

void SetInteractable(Engine::Button* b, bool on) {
  if (b != nullptr) b->interactable = on;
}

void WriteUses(Engine::Text* text, const MedalsIcon* icon) {
  if (text != nullptr) text->text = std::to_string(icon != nullptr ? icon->numberUses : 0);
}

// Both tests are needed: between two spawns the list can be empty while particles are still to
// come.
bool NoParticlesLeft() { return AMSpawner::allAtoms.empty() && AMSpawner::AMCount <= 0; }

AMMovement* ParticleOf(Engine::GameObject* o) { return o != nullptr ? o->GetComponent<AMMovement>() : nullptr; }

}  // namespace

void MiniGameManager::Awake() {
  // The first instance stays registered; a later one does not replace it, and OnDestroy clears the
  // entry only for its owner.
  if (sin == nullptr) sin = this;
  bonusForGame = 0;
  timer = 20;
  TXTForm::FormStrFloat(scoreTxt, 0.0);
  quantCost = 2;
}

void MiniGameManager::OnDestroy() {
  if (sin == this) sin = nullptr;
}

// Null when there is no medal manager or it has no icons. The type is written with a leading ::
// because the method MedalManag hides the class name here.
MedalsIcon* MiniGameManager::FirstMedal() {
  ::MedalManag* manag = LnObj::sin != nullptr ? LnObj::sin->medalManag : nullptr;
  if (manag == nullptr || manag->medalsIcons_MD.empty()) return nullptr;
  return manag->medalsIcons_MD[0];
}

void MiniGameManager::CountCaught() {
  MnPr* mn = Mn();
  if (mn == nullptr) return;
  mn->caugthPParticlesAll += 1;
  // LnObj::sin needs no test of its own, as Mn() returns non-null only when it is set.
  Achivement* ach = LnObj::sin->achivement;
  if (ach == nullptr || ach->coughtParticlesArr.empty()) return;
  const int level = ach->CoughtParticles_Lvl();
  ach->ManageAchiveBlock(ach->caughtParticlesBlock, mn->caugthPParticlesAll,
                         ach->coughtParticlesArr[static_cast<size_t>(level)]);
}

void MiniGameManager::ShowScore() { TXTForm::FormStrFloat(scoreTxt, static_cast<double>(bonusForGame)); }

void MiniGameManager::OpenMiniGame() {
  if (playOn) return;
  MnPr* mn = Mn();
  const int price = atomCreater != nullptr ? atomCreater->bonusForTapQua : 0;
  // The button can still be lit from a lower price (a module bonus that has since gone):
  // a round is never bought with taps that are not there.
  if (mn == nullptr || mn->tapsAll < price) {
    if (idicatorMiniGame != nullptr && mn != nullptr) idicatorMiniGame->CheckBttn(mn->tapsAll);
    return;
  }
  // Set before the canvas is shown, because SpawnAM makes nothing while this is false.
  playOn = true;
  if (OpenClosePanels* ocp = Panels()) ocp->OpenMiniGamePanel();
  // A timer still finishing the step of a round that ended by its last catch would cut this
  // one short.
  StopTimer();
  timer_ = StartCoroutine(GameTimer());
  // Adding 0 just rewrites the score text from the current total.
  ChangeBonus(0.0f);
  if (bonusBlockMiniGame != nullptr) Show(bonusBlockMiniGame->gameObject(), false);

  // Only the price is taken: 130 taps at a price of 100 leave 30 towards the next round, and the
  // indicator is redrawn from those.
  mn->tapsAll -= price;
  if (LnObj::sin->infoTxt != nullptr)
    TXTForm::FormStr(LnObj::sin->infoTxt->tapsTxt, static_cast<double>(mn->tapsAll));
  if (idicatorMiniGame != nullptr) {
    idicatorMiniGame->CheckBttn(mn->tapsAll);
    idicatorMiniGame->FillingImage(mn->tapsAll, price);
  }

  Show(minigameCanvas, true);
  MedalManag();
  WriteUses(quaTxt, FirstMedal());
  Show(panel, true);

  // The worth of one particle, by the same product each particle uses for itself: a speed of 3
  // shows 60.
  TXTForm::FormStrFloat(antimater_ValTxt, static_cast<double>(mn->antimatterSpeed * AMMovement::worthSeconds), '=',
                        "");
}

// Half a second of lead, then one step per real second; with timer at 20 the round ends after
// about 20.5 s. Particles left at that point are removed unpaid.
Engine::Routine MiniGameManager::GameTimer() {
  int t = 0;
  TXTForm::FormatToStringTimeNew(timerTxt, timer);
  co_await Engine::WaitForSecondsRealtime(0.5f);
  for (;;) {
    if (t >= timer) {
      RemoveAllAtoms();
      BonusBlock();
      co_return;
    }
    co_await Engine::WaitForSecondsRealtime(1.0f);
    t += 1;
    TXTForm::FormatToStringTimeNew(timerTxt, timer - t);
    // Everything was caught: the last catch already showed the result; the seconds freeze.
    if (NoParticlesLeft()) co_return;
  }
}

void MiniGameManager::StopTimer() {
  if (timer_.running()) StopCoroutine(timer_);
  // The emptied handle makes TimerRunning report false at once.
  timer_ = {};
}

bool MiniGameManager::TimerRunning() const { return timer_.running(); }

void MiniGameManager::ChangeBonus(float inc) {
  bonusForGame += inc;
  ShowScore();
}

// Can run more than once in a round, since it only shows the block and rewrites it from the
// current total.
void MiniGameManager::BonusBlock() {
  BonusBlockMiniGame* block = bonusBlockMiniGame;
  if (block == nullptr) return;
  Show(block->gameObject(), true);
  TXTForm::FormStrFloat(block->scoreTxt, static_cast<double>(bonusForGame));
  SetInteractable(block->rwrdBttn, Ads::instance != nullptr && Ads::instance->CheckRewardStatus());
  SetInteractable(block->quantBttn, true);
}

void MiniGameManager::CheckMedal() {
  MedalsIcon* first = FirstMedal();
  if (first != nullptr && first->numberUses > 0) {
    SetInteractable(medalBttn, true);
    return;
  }
  SetInteractable(medalBttn, false);
  if (first != nullptr) first->filling = false;
}

void MiniGameManager::MedalManag() {
  const DataMedals* data = DataMedals::instanse != nullptr
                               ? DataMedals::instanse
                               : (LnObj::sin != nullptr ? LnObj::sin->dataMedals : nullptr);
  if (data != nullptr && data->allOpenMedals > 0) {
    Show(medal, true);
    WriteUses(quaTxt, FirstMedal());
  } else {
    Show(medal, false);
  }
  // Off in either case at the start of a round; CheckMedal turns it on when the spawner has
  // finished.
  SetInteractable(medalBttn, false);
}

void MiniGameManager::UseMedalAbility() {
  // With no particle on the field the press ends here, before a use of the medal is spent.
  if (AMSpawner::allAtoms.empty()) return;
  // The list is taken whole first: the catch-all pays for each particle itself.
  const std::vector<Engine::GameObject*> atoms = AMSpawner::allAtoms;
  AMSpawner::allAtoms.clear();
  for (Engine::GameObject* o : atoms) {
    AMMovement* am = ParticleOf(o);
    // A particle already caught is skipped, so it is neither paid nor counted twice.
    if (am == nullptr || am->Gone()) continue;
    ChangeBonus(am->bonusForDestr);
    CountCaught();
    am->DestroyAllAtoms();
  }
  MedalsIcon* first = FirstMedal();
  if (first != nullptr) first->UseMedal();
  // Written after UseMedal, so the text reads the number of uses as that call left it.
  WriteUses(quaTxt, first);
  CheckMedal();
  BonusBlock();
  FieldSound::Play("AMdestroy");
}

// Pays nothing. The shared list is emptied at once, though the objects live on for the length of
// their fade.
void MiniGameManager::RemoveAllAtoms() {
  const std::vector<Engine::GameObject*> atoms = AMSpawner::allAtoms;
  AMSpawner::allAtoms.clear();
  for (Engine::GameObject* o : atoms) {
    if (AMMovement* am = ParticleOf(o)) am->DestroyAllAtoms();
  }
}

// Pays what was gathered so far, even in the middle of a round; the taps spent are not given back.
// Both doubling buttons are made pressable again for the next result.
void MiniGameManager::Close() {
  playOn = false;
  if (LnObj::sin != nullptr && Mn() != nullptr) LnObj::sin->Antimater_Inc(bonusForGame);
  bonusForGame = 0;
  StopTimer();
  RemoveAllAtoms();
  if (OpenClosePanels* ocp = Panels()) ocp->CloseMiniGamePanal();
  Show(minigameCanvas, false);
  Show(panel, false);
  if (bonusBlockMiniGame != nullptr) {
    SetInteractable(bonusBlockMiniGame->rwrdBttn, true);
    SetInteractable(bonusBlockMiniGame->quantBttn, true);
  }
}

// Takes the result and closes the panel. Unlike Close it leaves the timer alone; a step still
// running is stopped when the next round opens.
void MiniGameManager::GetBonus() {
  playOn = false;
  if (LnObj::sin != nullptr && Mn() != nullptr) LnObj::sin->Antimater_Inc(bonusForGame);
  if (bonusBlockMiniGame != nullptr) Show(bonusBlockMiniGame->gameObject(), false);
  bonusForGame = 0;
  if (idicatorMiniGame != nullptr && Mn() != nullptr) idicatorMiniGame->CheckBttn(Mn()->tapsAll);
  if (OpenClosePanels* ocp = Panels()) ocp->CloseMiniGamePanal();
  Show(minigameCanvas, false);
  Show(panel, false);
  FieldSound::Play("button");
}

void MiniGameManager::ShowRewardAds() {
  if (Ads::instance == nullptr) {
    Engine::Debug::LogWarning("MiniGameManager: no reward service, the result is not doubled");
    return;
  }
  Ads::instance->ShowReward(this, true);
  // Turned off with the request, so it cannot be pressed again; the doubling itself happens in
  // RewardBonus.
  if (bonusBlockMiniGame != nullptr) SetInteractable(bonusBlockMiniGame->rwrdBttn, false);
}

void MiniGameManager::RewardBonus() {
  if (bonusBlockMiniGame != nullptr) SetInteractable(bonusBlockMiniGame->quantBttn, false);
  // Adding the total to itself doubles it: 150 becomes 300. The quant button is off by now, so
  // this result cannot be doubled a second time with quants.
  ChangeBonus(bonusForGame);
  if (bonusBlockMiniGame != nullptr) TXTForm::FormStrFloat(bonusBlockMiniGame->scoreTxt, static_cast<double>(bonusForGame));
}

void MiniGameManager::RewardBonusQuant() {
  // The quants are taken first; if that fails, the score and both buttons stay as they were.
  if (!QuantPurchase::TakeQuants(quantCost)) return;
  if (bonusBlockMiniGame != nullptr) {
    SetInteractable(bonusBlockMiniGame->rwrdBttn, false);
    SetInteractable(bonusBlockMiniGame->quantBttn, false);
  }
  ChangeBonus(bonusForGame);
  if (bonusBlockMiniGame != nullptr) TXTForm::FormStrFloat(bonusBlockMiniGame->scoreTxt, static_cast<double>(bonusForGame));
  FireBStats::Antimateria_MiniGame_x2();
}
