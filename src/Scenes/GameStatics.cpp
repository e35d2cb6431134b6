#include "Scenes/GameStatics.h"

#include "Atoms/AtomCreater.h"
#include "Atoms/Corefuser.h"
#include "Atoms/FieldSound.h"
#include "Atoms/Slot.h"
#include "Card_Generator/ByDrawForKnow.h"
#include "Card_Generator/DataBaseCardGenerator.h"
#include "Card_Generator/GenerationPogressPanel.h"
#include "AuthAndEvnet/AuthentificoationForOnline.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/Trap.h"
#include "ComputerLocation/AllLines.h"
#include "ComputerLocation/CompLearnController.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "ComputerLocation/GoldTranzistorPanel.h"
#include "Engine/Core/StaticReset.h"
#include "Language/Language.h"
#include "LeaderBoard/LeaderBoardData.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/GamePlatform.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/Loader.h"
#include "Reactor/MergeRods.h"
#include "Shop/LocationLoader.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/Save.h"
#include "Medals/DataMedals.h"
#include "Medals/MedalManag.h"
#include "Mini_Game/MiniGameManager.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "OnlineControl/GetPaleyerDatasInServer.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/OpenClose_OnlineFirst_Panel.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Reactor/ReactorProgress.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AI/AIFrame.h"
#include "Sciens/AI/AIPAnel.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/LegendaryScientist.h"
#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/Researh/DataBaseResearh.h"

void ResetGameStatics() {
  Loader::ResetStatics();
  LocationLoader::ResetStatics();
  MergeRods::ResetStatics();
  // Backbone.
  LnObj::ResetStatics();
  MnPr::ResetStatics();
  OpenClosePanels::ResetStatics();
  Save::ResetStatics();
  DataBase::ResetStatics();
  GamePlatform::ResetStatics();
  // Main field, reactor and collider.
  AtomCreater::ResetStatics();
  Corefuser::ResetStatics();
  Slot::ResetStatics();
  FieldSound::ResetStatics();
  MiniGameManager::ResetStatics();
  DataMedals::ResetStatics();
  MedalManag::ResetStatics();
  ReactorProgress::ResetStatics();
  AllSlotsReactorMerge::ResetStatics();
  DataBaseCollider::ResetStatics();
  Trap::ResetStatics();
  // Localisation and science lab.
  Language::ResetStatics();
  DataBaseSciens::ResetStatics();
  OpenCloseSciensPanels::ResetStatics();
  LegendaryScientist::ResetStatics();
  DataBaseResearh::ResetStatics();
  AI::ResetStatics();
  AIFrame::ResetStatics();
  AIPAnel::ResetStatics();
  // Data centre and module generator.
  DataBaseComputer::ResetStatics();
  AllLines::ResetStatics();
  GoldTranzistorPanel::ResetStatics();
  CompLearnController::ResetStatics();
  DataBaseCardGenerator::ResetStatics();
  GenerationPogressPanel::ResetStatics();
  ByDrawForKnow::ResetStatics();
  // Online services and event.
  BonusForOnlinePoints::ResetStatics();
  AuthentificoationForOnline::ResetStatics();
  OnlineEventControler::ResetStatics();
  GetPaleyerDatasInServer::ResetStatics();
  LeaderBoardData::ResetStatics();
  OpenClose_OnlineFirst_Panel::ResetStatics();
  DataBaseOnlineFirst::ResetStatics();
}

void RegisterGameStatics() {
  static const bool registered = [] {
    Engine::StaticReset::Register(&ResetGameStatics);
    return true;
  }();
  (void)registered;
}
