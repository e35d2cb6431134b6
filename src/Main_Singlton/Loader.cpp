#include "Main_Singlton/Loader.h"

#include <string>
#include <vector>

#include "Atoms/AllSlots.h"
#include "Atoms/AtomCreater.h"
#include "Atoms/Corefuser.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/GeneratorCardPanel.h"
#include "Collider/DataBaseCollider.h"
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
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/Save.h"
#include "Math-Text-UI/TXTForm.h"
#include "Medals/DataMedals.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "OnlineControl/GetPaleyerDatasInServer.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineFirstEvent/OpenClose_OnlineFirst_Panel.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AI/AIFrame.h"
#include "Sciens/AllScienist.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Sciens/Researh/ResearchPanel.h"
#include "Upgrade/UpForReward.h"
#include "Upgrade/UpgForAntimater.h"
#include "Upgrade/UpgradeMoney.h"

using Engine::PlayerPrefs;

namespace {

template <class T>
void Boot(T* manager) {
  if (manager) manager->StartBlock();
}

// The keys a full reset keeps: the cloud payload's copy, and every unreadable record that was
// kept aside (a reset must not throw away what a bad load set apart).
std::vector<std::string> KeysKeptByReset() {
  std::vector<std::string> keep{Save::cloudCopyKey};
  const std::string prefix = Save::brokenKeyPrefix;
  for (const std::string& key : PlayerPrefs::Store()->Keys())
    if (key.compare(0, prefix.size(), prefix) == 0) keep.push_back(key);
  return keep;
}

}  // namespace

void Loader::CreationStage() {
  if (!loader) loader = this;
  TXTForm::numberFormat =
      PlayerPrefs::HasKey("NumberFormat") ? PlayerPrefs::GetInt("NumberFormat") : 1;

  LnObj& hub = *linkObject;
  hub.StartBlock();

  Boot(hub.openClosePanels);
  Boot(hub.openCloseSciens);

  Boot(hub.dataBase);
  Boot(hub.dataBaseSciens);
  Boot(hub.dataBaseCollider);
  Boot(hub.dataMedals);
  Boot(hub.dataComputerLine);

  Boot(hub.allScienist);
  Boot(hub.upgradeMoney);
  Boot(hub.upgForAntimater);

  Save* save = hub.save;
  if (save) save->StartBLock();

  Boot(hub.cardProgress);
  if (hub.onlineBonus) hub.onlineBonus->StartBlock(save ? save->SVM.onlineBonuses : std::string());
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
  if (save) save->AppointsAtoms();
  if (hub.mnPr) hub.mnPr->ChangeMoneySpeed();
  if (save) save->AppointLegendary();
  Boot(hub.infoTxt);
  if (save) {
    save->AppointForseStudy();
    save->AppointsMedals();
  }
  Boot(hub.gamePlatform);
  Boot(hub.openCloseOnline);
}

void Loader::SecondStage() {
  LnObj& hub = *linkObject;
  Boot(hub.atomCreater);
  Boot(hub.language);
  Boot(hub.antimaterInfoPanel);
  Engine::Application::targetFrameRate = 60;
}

void Loader::RestartGame() {
  LnObj& hub = *linkObject;
  Save* save = hub.save;
  MnPr* mn = hub.mnPr;

  const std::string cloudCopy = save ? save->saveCloud.ToJson() : std::string();
  if (save) PlayerPrefs::SetString(Save::cloudCopyKey, cloudCopy);

  OpenClosePanels* panels = OpenClosePanels::instance;
  if (panels && panels->offlinePanel && panels->offlinePanel->activeSelf()) panels->ClosePanel(panels->offlinePanel);

  const int quants = mn ? mn->quant : 0;
  const bool learningPanel = PlayerPrefs::HasKey("Lrng2OpenPanel");
  PlayerPrefs::DeleteAllExcept(KeysKeptByReset());
  if (quants > 1 && learningPanel) PlayerPrefs::SetString("Lrng2OpenPanel", "Lrng2OpenPanel");
  if (save) save->ResetRecordForNewGame();

  if (Corefuser::autoMergeOn && hub.corefuser) hub.corefuser->StartAutoMerging();

  if (mn) mn->scienistStatusNow = MnPr::SceinistStatus::Schoolboy;
  if (hub.upgradeMoney && hub.upgradeMoney->beacon) hub.upgradeMoney->beacon->SetActive(false);

  DataBaseResearh* research = DataBaseResearh::instance ? DataBaseResearh::instance : hub.dataBaseResearh;
  if (research) research->colliderResearchOpen = false;

  if (hub.allScienist) hub.allScienist->ResetGame();
  if (hub.upgradeMoney) hub.upgradeMoney->Reset_Prestige();
  if (hub.upgForAntimater) hub.upgForAntimater->ResetGame();

  if (save) save->StartBLock();

  if (hub.cardProgress) hub.cardProgress->RestartGame();
  Boot(hub.upForReward);
  if (research) research->ResetGame();
  if (hub.computerLinePr) hub.computerLinePr->ResetAllGame();
  Boot(hub.mnPr);
  if (hub.upgradeMoney) hub.upgradeMoney->ResetPrestige_AppointText();
  Boot(hub.allSlots);
  if (mn) mn->ChangeMoneySpeed();

  if (hub.ai_frame) hub.ai_frame->RestartGame();
  if (hub.ai) hub.ai->RestartGame();

  Boot(hub.infoTxt);
  Boot(hub.atomCreater);
  if (hub.researchPanel) hub.researchPanel->RestartGame();
  Boot(hub.learningComp);

  EventMaster::openNewLocation_Event.Raise();
  EventMaster::cyrcleChange_Event.Raise();

  if (save) {
    PlayerPrefs::SetString(Save::cloudCopyKey, cloudCopy);
    // The store holds no game until this save: a reset must not leave it that way, or a kill
    // right after it would start a game without the quants the reset keeps.
    save->SaveMn();
  }
}

void Loader::LoadGame() {
  LnObj& hub = *linkObject;
  Save* save = hub.save;
  if (!save) return;

  if (!save->StartBLock()) {
    Engine::Debug::LogError("Loader: no readable saved game to reload; the running game goes on");
    save->SaveMn();
    return;
  }
  Boot(hub.cardProgress);
  Boot(hub.upForReward);
  Boot(hub.dataBaseResearh);
  Boot(hub.ai);
  if (hub.computerLinePr) hub.computerLinePr->LoadGame();

  save->AppointsRods();
  save->AppointTraps();
  Boot(hub.mnPr);
  Boot(hub.allSlots);
  save->AppointsAtoms();
  if (hub.mnPr) hub.mnPr->ChangeMoneySpeed();

  if (hub.allScienist) hub.allScienist->Reset_AfterLoadGame();
  save->AppointLegendary();
  Boot(hub.infoTxt);
  save->AppointForseStudy();
  save->AppointsMedals();

  EventMaster::openNewLocation_Event.Raise();
  if (hub.learningComp) hub.learningComp->LoadGame();

  if (hub.atomCreater) hub.atomCreater->CheckFillingSlots();
  PlayerPrefs::SetString("gamerewiev", "gamerewiev");

  if (hub.cardProgress && hub.cardProgress->generatorPanel) hub.cardProgress->generatorPanel->RestartGame();
  EventMaster::cyrcleChange_Event.Raise();
  if (hub.researchPanel) hub.researchPanel->RestartGame();

  if (OnlineEventControler::CheckOnlineStatus_Gun() && hub.onlineControler && hub.onlineControler->server)
    hub.onlineControler->server->StartBlock();
}
