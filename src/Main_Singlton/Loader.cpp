/*
 * Starts the game's managers, wipes a running game for a new one, and loads a saved record over
 * the running game. The three paths share the hub in linkObject, the record held by Save and the
 * PlayerPrefs store. Each reads the record through Save::StartBLock before it restarts the
 * managers that carry progress, and starts MnPr and the atom slots before the money speed is
 * worked out. CreationStage has to come before SecondStage, and the reset and the load expect
 * managers that have already been started.
 */
#include "Main_Singlton/Loader.h"

#include <array>
#include <string>
#include <vector>

#include "Ads/RewBlocks/AntimaterBonus.h"
#include "Ads/RewBlocks/CreateTimeBonus.h"
#include "Ads/RewBlocks/DoubleEnergyProfit.h"
#include "Ads/RewBlocks/RewardBlocks.h"
#include "Atoms/AllSlots.h"
#include "AuthAndEvnet/AuthentificoationForOnline.h"
#include "Atoms/AtomCreater.h"
#include "Atoms/Corefuser.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/GenerationPogressPanel.h"
#include "Card_Generator/GeneratorCardPanel.h"
#include "ComputerLocation/AllLines.h"
#include "Collider/AllTraps.h"
#include "Collider/BoxAntimater.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/OpenCloseCollider.h"
#include "Collider/ParticleMan.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "ComputerLocation/LearningComp.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Language/Language.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/GamePlatform.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/Little/AntimaterInfoPanel.h"
#include "Main_Singlton/Little/AtomCreateNowIMG.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Main_Singlton/Save.h"
#include "Main_Singlton/StartLearning/LearningMngr2.h"
#include "Math-Text-UI/TXTForm.h"
#include "Achive/Achivement.h"
#include "Medals/DataMedals.h"
#include "Medals/MedalManag.h"
#include "Medals/SredingerPanel.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "OnlineControl/GetPaleyerDatasInServer.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/OpenClose_OnlineFirst_Panel.h"
#include "Pressitge/Prestige.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Reactor/ByUransRods.h"
#include "Reactor/DataBaseReactor.h"
#include "Reactor/ProgressBarRaector.h"
#include "Reactor/ReactorProgress.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AI/AIFrame.h"
#include "Sciens/AllScienist.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Sciens/Researh/ResearchPanel.h"
#include "Shop/GiftShops.h"
#include "Shop/LocationLoader.h"
#include "Upgrade/UpForReward.h"
#include "Upgrade/UpManagAntimat.h"
#include "Upgrade/UpManager.h"
#include "Upgrade/UpgForAntimater.h"
#include "Upgrade/UpgradeMoney.h"

using Engine::PlayerPrefs;

namespace {

// A missing manager is skipped, so a hub with some references unset can still start. Save is
// called directly because its method is spelled StartBLock and its result matters to LoadGame.
template <class T>
void Boot(T* manager) {
  if (manager) manager->StartBlock();
}

// The keys a full reset keeps: the cloud payload's copy, and every unreadable record that was
// kept aside (a reset must not throw away what a bad load set apart).
std::vector<std::string> KeysKeptByReset() {
  // The online event this device keeps progress for goes with the record's event texts.
  std::vector<std::string> keep{Save::cloudCopyKey, "OnlineEventPlayed"};
  // The comparison starts at position 0, so a key that merely contains the prefix further on is
  // not kept.
  const std::string prefix = Save::brokenKeyPrefix;
  for (const std::string& key : PlayerPrefs::Store()->Keys())
    if (key.compare(0, prefix.size(), prefix) == 0) keep.push_back(key);
  return keep;
}

// The three timed boosts in the order the reload treats them: energy, antimatter, creation.
std::array<RewardBlocks*, 3> Boosts(const Save* save) {
  // Without a save the array holds three null pointers, which is why callers test each boost
  // before using it.
  if (!save) return {};
  return {save->doubleEnergyProfit, save->antimaterBonus, save->createTimeBonus};
}

BoxAntimater* Box(const LnObj& hub) { return hub.dataBaseCollider ? hub.dataBaseCollider->boxAntimater : nullptr; }

}  // namespace

// Starts the hub, then the panels and data managers, then the record, then the managers that carry
// progress. linkObject must be set, as it is followed without a check.
void Loader::CreationStage() {
  if (!loader) loader = this;
  // Set before the managers start, so that texts they format use the stored choice; without a
  // stored choice the format is 1.
  TXTForm::numberFormat =
      PlayerPrefs::HasKey("NumberFormat") ? PlayerPrefs::GetInt("NumberFormat") : 1;

  LnObj& hub = *linkObject;
  // Registers the hub first, so managers started below can already reach it through LnObj::sin.
  hub.StartBlock();

  Boot(hub.openClosePanels);
  Boot(hub.openCloseSciens);
  Boot(hub.openCloseCollider);

  Boot(hub.dataBase);
  Boot(hub.dataBaseReactor);
  Boot(hub.dataBaseSciens);
  Boot(hub.dataBaseCollider);
  Boot(hub.dataMedals);
  Boot(hub.dataComputerLine);

  Boot(hub.allSlotsReactorMerge);
  Boot(hub.allScienist);
  Boot(hub.upgradeMoney);
  Boot(hub.upgForAntimater);

  Save* save = hub.save;
  // From here on the record is available: onlineBonus, for one, is given its text straight from
  // save->SVM and would get stale data if it started earlier.
  if (save) save->StartBLock();

  Boot(hub.cardProgress);
  if (hub.onlineBonus) hub.onlineBonus->StartBlock(save ? save->SVM.onlineBonuses : std::string());
  Boot(hub.reactorProgres);
  Boot(hub.ai);
  Boot(hub.upForReward);
  Boot(hub.dataBaseResearh);
  Boot(hub.computerLinePr);

  if (save) {
    save->AppointsRods();
    save->AppointTraps();
  }
  Boot(hub.mnPr);
  Boot(hub.allSlots);
  // Atoms are applied after the slots have started, and the money speed is worked out after the
  // atoms are in place. RestartGame and LoadGame keep the same order of slots first, speed after.
  if (save) save->AppointsAtoms();
  if (hub.mnPr) hub.mnPr->ChangeMoneySpeed();
  if (save) save->AppointLegendary();
  Boot(hub.infoTxt);
  if (save) {
    save->AppointForseStudy();
    save->AppointsMedals();
  }
  Boot(hub.medalManag);
  Boot(hub.gamePlatform);
  Boot(hub.openCloseOnline);
}

void Loader::SecondStage() {
  LnObj& hub = *linkObject;
  Boot(hub.atomCreater);
  Boot(hub.language);
  Boot(hub.learningManager2);
  // Needs the highest atom level from MnPr, which CreationStage has started by now.
  if (hub.medalManag && hub.mnPr) hub.medalManag->CheckUPMedals(hub.mnPr->maxAtomsLVL);
  Boot(hub.locationLoader);
  Boot(hub.giftShop);
  Boot(hub.antimaterInfoPanel);
  Boot(hub.authentificoation);
  Engine::Application::targetFrameRate = 60;
}

// Clears the store and the managers, then starts them again from a new record and saves at once.
// What must survive, namely the cloud copy, the quant count and one learning flag, is read before
// the wipe.
void Loader::RestartGame() {
  LnObj& hub = *linkObject;
  Save* save = hub.save;
  MnPr* mn = hub.mnPr;

  // Kept as text from before the reset, so the second write at the end stores this same copy
  // whatever the steps between do to saveCloud.
  const std::string cloudCopy = save ? save->saveCloud.ToJson() : std::string();
  if (save) PlayerPrefs::SetString(Save::cloudCopyKey, cloudCopy);

  OpenClosePanels* panels = OpenClosePanels::instance;
  if (panels && panels->offlinePanel && panels->offlinePanel->activeSelf()) panels->ClosePanel(panels->offlinePanel);

  // Both values are read before DeleteAllExcept, which removes the flag from the store.
  const int quants = mn ? mn->quant : 0;
  const bool learningPanel = PlayerPrefs::HasKey("Lrng2OpenPanel");
  PlayerPrefs::DeleteAllExcept(KeysKeptByReset());
  // The flag returns only if it was set and more than one quant was held: 2 quants bring it back,
  // 1 does not.
  if (quants > 1 && learningPanel) PlayerPrefs::SetFlag("Lrng2OpenPanel");
  if (save) save->ResetRecordForNewGame();

  if (Corefuser::autoMergeOn && hub.corefuser) hub.corefuser->StartAutoMerging();
  if (hub.transitionTo) hub.transitionTo->GoToMainScene();

  if (mn) mn->scienistStatusNow = MnPr::SceinistStatus::Schoolboy;
  if (hub.achivement) hub.achivement->ResetGame();
  if (hub.prestige) hub.prestige->ResetGame();
  if (hub.upgradeMoney && hub.upgradeMoney->beacon) hub.upgradeMoney->beacon->SetActive(false);
  for (RewardBlocks* boost : Boosts(save))
    if (boost) boost->timeLeft = 0;

  if (hub.dataMedals) hub.dataMedals->ResetGame();

  // The static instance is preferred and the hub's reference is the fallback; the same object is
  // reset further down.
  DataBaseResearh* research = DataBaseResearh::instance ? DataBaseResearh::instance : hub.dataBaseResearh;
  if (research) research->colliderResearchOpen = false;

  if (hub.allScienist) hub.allScienist->ResetGame();
  if (hub.upgradeMoney) hub.upgradeMoney->Reset_Prestige();
  if (hub.upgForAntimater) hub.upgForAntimater->ResetGame();

  // Reads the record again after the wipe, so the managers started below do not pick up the old
  // run. The result is ignored here, while LoadGame stops when it is false.
  if (save) save->StartBLock();

  if (hub.cardProgress) hub.cardProgress->RestartGame();
  Boot(hub.upForReward);
  if (research) research->ResetGame();
  if (hub.dataBaseReactor) hub.dataBaseReactor->ResetGame();
  if (hub.reactorProgres) hub.reactorProgres->ResetGame();
  if (hub.computerLinePr) hub.computerLinePr->ResetAllGame();
  if (hub.allLines) hub.allLines->RestartLcation();
  // MnPr, the upgrade texts, the slots and then the money speed, each after the resets of the
  // research, reactor and computer managers above.
  Boot(hub.mnPr);
  if (hub.upgradeMoney) hub.upgradeMoney->ResetPrestige_AppointText();
  if (hub.upgForAntimater) hub.upgForAntimater->ResetGame_ApointText();
  Boot(hub.allSlots);
  if (mn) mn->ChangeMoneySpeed();

  if (hub.ai_frame) hub.ai_frame->RestartGame();
  if (hub.ai) hub.ai->RestartGame();
  // Uses the level MnPr holds after its restart, not the one from the run that ended; without MnPr
  // it is 0.
  SredingerPanel::CountBoxesTaken(mn ? mn->maxAtomsLVL : 0);

  if (ParticleMan* particles = hub.particleMan) {
    // The automatic collider is turned off together with its button, so the new run shows no
    // control for something it has not got.
    particles->autoColliderStatus = false;
    if (particles->autoColliderBttn) particles->autoColliderBttn->SetActive(false);
  }
  if (hub.dataBaseCollider) hub.dataBaseCollider->ResetGame();
  if (hub.allTraps) hub.allTraps->ResetGame();
  if (BoxAntimater* box = Box(hub)) box->ResetGame();
  if (hub.progressBarRaector) hub.progressBarRaector->ResetGame();
  if (hub.allSlotsReactorMerge) hub.allSlotsReactorMerge->ResetGame();

  Boot(hub.infoTxt);
  Boot(hub.atomCreater);
  if (hub.researchPanel) hub.researchPanel->RestartGame();
  Boot(hub.learningComp);
  if (hub.giftShop) hub.giftShop->ResetGame();

  // Raised after the managers have been reset, so listeners read the new run's values rather than
  // a mix of both.
  EventMaster::openNewLocation_Event.Raise();
  EventMaster::cyrcleChange_Event.Raise();

  if (save) {
    // Written again before SaveMn, so the save starts with the preserved copy in the store.
    PlayerPrefs::SetString(Save::cloudCopyKey, cloudCopy);
    // The store holds no game until this save: a reset must not leave it that way, or a kill
    // right after it would start a game without the quants the reset keeps.
    save->SaveMn();
  }
}

// Replaces the running game with the stored record. Managers are restarted in nearly the same
// order as in CreationStage, and displays that hold values of the old run are then refreshed one
// by one.
void Loader::LoadGame() {
  LnObj& hub = *linkObject;
  Save* save = hub.save;
  if (!save) return;

  const std::array<RewardBlocks*, 3> boosts = Boosts(save);
  // The boosts' remaining times are noted before the record is read, and each is handed to its own
  // boost's AfterCloudLoad near the end; the index ties the two together, so the array order must
  // not change between them.
  std::array<int, 3> timeBefore{};
  for (size_t i = 0; i < boosts.size(); ++i) timeBefore[i] = boosts[i] ? boosts[i]->timeLeft : 0;

  // On false no manager has been reset yet, so the running game can be written back to the store
  // and continue.
  if (!save->StartBLock()) {
    Engine::Debug::LogError("Loader: no readable saved game to reload; the running game goes on");
    save->SaveMn();
    return;
  }
  // The medals are reset only once a readable record is there to replace them.
  if (hub.medalManag) hub.medalManag->ResetGame();
  // The offer climbs again from the loaded run's energy: the running game's ladder would
  // otherwise offer neutrinos earned in another run.
  if (hub.prestige) hub.prestige->ResetGame();
  Boot(hub.cardProgress);
  Boot(hub.reactorProgres);
  Boot(hub.upForReward);
  Boot(hub.dataBaseResearh);
  Boot(hub.ai);
  if (hub.computerLinePr) hub.computerLinePr->LoadGame();
  if (hub.allLines) hub.allLines->RestartLcation();

  save->AppointsRods();
  if (hub.allSlotsReactorMerge) hub.allSlotsReactorMerge->Start();
  // The rod button is checked only while the reactor is open and its object exists.
  if (DataBaseReactor::reactorOpen && ByUransRods::instance) ByUransRods::instance->CheckButton();
  save->AppointTraps();
  Boot(hub.mnPr);
  Boot(hub.allSlots);
  // Follows the start of the slots, which would otherwise have nothing ready to receive the loaded
  // atoms.
  save->AppointsAtoms();
  if (hub.mnPr) hub.mnPr->ChangeMoneySpeed();

  if (hub.allScienist) hub.allScienist->Reset_AfterLoadGame();
  save->AppointLegendary();
  Boot(hub.infoTxt);
  save->AppointForseStudy();
  save->AppointsMedals();
  Boot(hub.medalManag);
  if (hub.achivement) hub.achivement->Start();

  EventMaster::openNewLocation_Event.Raise();
  if (hub.learningComp) hub.learningComp->LoadGame();
  for (size_t i = 0; i < boosts.size(); ++i)
    if (boosts[i]) boosts[i]->AfterCloudLoad(timeBefore[i]);

  // Runs after the loaded atoms are in the slots, because it looks at how they are filled.
  if (hub.atomCreater) hub.atomCreater->CheckFillingSlots();
  if (hub.upgradeMoney && hub.upgradeMoney->atomCreateNowIMG) hub.upgradeMoney->atomCreateNowIMG->ChangeImage();
  if (hub.upgradeMoney && hub.upgradeMoney->upManager) hub.upgradeMoney->upManager->Start();
  if (hub.upgForAntimater && hub.upgForAntimater->upManager) hub.upgForAntimater->upManager->Start();
  if (BoxAntimater* box = Box(hub)) box->Start();
  PlayerPrefs::SetFlag("gamerewiev");

  if (hub.cardProgress && hub.cardProgress->generatorPanel) {
    // The copy's generation was paid for: it goes on rather than ending without its card.
    const int copyGeneration = GenerationPogressPanel::time_generation;
    // The generation time is copied before this call and put back after it, so the restart cannot
    // lose it. A copied time of 0 means there is nothing to resume, and the panel simply stays
    // restarted.
    hub.cardProgress->generatorPanel->RestartGame();
    if (copyGeneration > 0) {
      GenerationPogressPanel::time_generation = copyGeneration;
      hub.cardProgress->generatorPanel->GeneratorStart_OnLoad();
    }
  }
  if (hub.allTraps) hub.allTraps->LoadTraps();
  if (hub.allLines) hub.allLines->AppointVatText();
  if (hub.particleMan) hub.particleMan->CheckAutoCollider();
  if (hub.giftShop) hub.giftShop->ResetGame();
  EventMaster::cyrcleChange_Event.Raise();
  if (hub.learningManager2) hub.learningManager2->LearningStop();
  if (hub.researchPanel) hub.researchPanel->RestartGame();
  // Passes null for the text when there is no infoTxt, so the call is made either way.
  ParticleMan::CaclOneParticleCharge(hub.infoTxt ? hub.infoTxt->oneParticleCharge_ValTxt : nullptr);

  // The online managers are started again only when the status check passes.
  if (OnlineEventControler::CheckOnlineStatus_Gun()) {
    if (hub.mnPr_Online1) hub.mnPr_Online1->StartBlock();
    if (hub.onlineControler && hub.onlineControler->server) hub.onlineControler->server->StartBlock();
  }
}

// Pushes resources and counters to very high values so that achievement tracks can be tried out.
// The amounts sent through the hub's writers are added on top of what is held, so a second call
// adds them again; the counters assigned directly end at the same numbers each time.
void Loader::CheckAchive() {
  LnObj* hub = linkObject ? linkObject : LnObj::sin;
  if (!hub) return;
  hub->Antimater_Inc(1e12f);
  hub->Neitrino_Inc(1e21f);
  hub->IncreaseQuants(11566365);
  if (MnPr* mn = hub->mnPr) {
    // Assigned straight to the fields, so no achievement check runs here for these counters,
    // unlike for antimatter, knowledge, neutrinos and techno points.
    mn->tapsAll_Achive = 15000000;
    mn->allAtomsCreated_Achive = 15000000;
    mn->timeInGame_Achive = 15000000;
  }
  hub->Know_Inc(1e20f);
  if (MnPr* mn = hub->mnPr) {
    mn->caugthPParticlesAll = 60000;
    mn->resetGameAll = 60000;
  }
  hub->TechnoPoints_Inc(60000);
  if (CardProgress* cards = hub->cardProgress) {
    cards->generatrProgress = 1000000;
    // Follows the change of generatrProgress so that the generator level is worked out from the
    // new progress.
    cards->Appoint_GeneratorLvl();
    cards->totalCreatedCards = 1000000;
  }
}
