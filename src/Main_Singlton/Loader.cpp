#include "Main_Singlton/Loader.h"

#include "Atoms/AllSlots.h"
#include "Atoms/AtomCreater.h"
#include "Card_Generator/CardProgress.h"
#include "Collider/DataBaseCollider.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "Engine/Core/Application.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Language/Language.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/GamePlatform.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/Little/AntimaterInfoPanel.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"
#include "Medals/DataMedals.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "OnlineFirstEvent/OpenClose_OnlineFirst_Panel.h"
#include "Sciens/AllScienist.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Upgrade/UpForReward.h"
#include "Upgrade/UpgForAntimater.h"
#include "Upgrade/UpgradeMoney.h"

namespace {

template <class T>
void Boot(T* manager) {
  if (manager) manager->StartBlock();
}

}  // namespace

void Loader::CreationStage() {
  if (!loader) loader = this;
  TXTForm::numberFormat =
      Engine::PlayerPrefs::HasKey("NumberFormat") ? Engine::PlayerPrefs::GetInt("NumberFormat") : 1;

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

  Boot(hub.cardProgress);
  Boot(hub.onlineBonus);
  Boot(hub.upForReward);
  Boot(hub.dataBaseResearh);

  Boot(hub.mnPr);
  Boot(hub.allSlots);
  if (hub.mnPr) hub.mnPr->ChangeMoneySpeed();
  Boot(hub.infoTxt);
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
