/*
 * Puts the static state of the game's classes back to its starting values in one long run of
 * calls, and hooks that run into the engine's StaticReset. ResetGameStatics goes through the
 * classes one after another, and RegisterGameStatics hands its address to the engine a single time
 * per process. The list is kept by hand: a class that gains static state needs its header here and
 * its own call in ResetGameStatics, or its old values carry over into the next scene.
 */
#include "Scenes/GameStatics.h"

#include "Ads/Ads.h"
#include "Ads/RewBlocks/AntimaterBonus.h"
#include "Ads/RewBlocks/CreateTimeBonus.h"
#include "Ads/RewBlocks/DoubleEnergyProfit.h"
#include "Ads/RewBlocks/GetAtomReward.h"
#include "Achive/AchivePanel.h"
#include "Atoms/AtomCreater.h"
#include "Audio_Particles/ParticlesManager.h"
#include "Audio_Particles/SoundsManager.h"
#include "Atoms/Corefuser.h"
#include "Atoms/FieldSound.h"
#include "Atoms/Slot.h"
#include "Atoms/SlotForEnzicklopedia.h"
#include "Card_Generator/ByDrawForKnow.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/DataBaseCardGenerator.h"
#include "Card_Generator/GenerationPogressPanel.h"
#include "AuthAndEvnet/AuthentificoationForOnline.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/OpenCloseCollider.h"
#include "Collider/ParticleMan.h"
#include "Collider/Trap.h"
#include "ComputerLocation/AllLines.h"
#include "ComputerLocation/CompLearnController.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "ComputerLocation/Line_UI/TechnoCardInfo.h"
#include "ComputerLocation/Line_UI/UpOption_ComputerLine.h"
#include "ComputerLocation/GoldTranzistorPanel.h"
#include "ComputerLocation/Reward/GoRewardCompLine.h"
#include "ComputerLocation/Prestige/PrestLines.h"
#include "ComputerLocation/Prestige/PrestigeCompPanel.h"
#include "ComputerLocation/Reward/RewardBlockCompLine.h"
#include "Engine/Core/StaticReset.h"
#include "Language/Language.h"
#include "LeaderBoard/LeaderBoardData.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/GPServises.h"
#include "Main_Singlton/GamePlatform.h"
#include "Main_Singlton/CheckLockationAccess.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/LocationButton.h"
#include "Main_Singlton/NewLocationAcces.h"
#include "Main_Singlton/Loader.h"
#include "Reactor/MergeRods.h"
#include "Engine/Cloud/DocumentService.h"
#include "Engine/Net/HttpService.h"
#include "Engine/Services/LocalGamesService.h"
#include "Shop/GiftShops.h"
#include "Shop/LocationLoader.h"
#include "Shop/ShopManager.h"
#include "Shop/ShopPanel.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/StartLearning/LearningStartMan.h"
#include "CamSizeTransf/CameraSize.h"
#include "Main_Singlton/Save.h"
#include "Main_Singlton/Widgets/RunningLine.h"
#include "Medals/DataMedals.h"
#include "Medals/MedalManag.h"
#include "Medals/SredingerPanel.h"
#include "Mini_Game/AMSpawner.h"
#include "Mini_Game/MiniGameManager.h"
#include "OfflineBonus/OfflineBonus.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "OnlineControl/GetPrizeForEvent/GetDataAndCalcPrize.h"
#include "OnlineControl/NewYearEvent.h"
#include "OnlineControl/TeamEvent/GameEventManager.h"
#include "OnlineControl/Test/IdentifyEvents.h"
#include "OnlineControl/GetPaleyerDatasInServer.h"
#include "OnlineControl/GetPrizeForEvent/ScrollComand.h"
#include "OnlineControl/LeaderBoardPanel.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/CellsOnline/CellGenerator.h"
#include "OnlineFirstEvent/ElectronBullet/AllBulletsList.h"
#include "OnlineFirstEvent/ElectronBullet/ElectronBulletPanel.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/Gun/UpgradeGun.h"
#include "OnlineFirstEvent/Gun/UpgradeGunPanel.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineFirstLegendary.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineLegendary_Panel.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_5x60sec.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_RwrdBonus.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/OpenClose_OnlineFirst_Panel.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Reactor/ByUransRods.h"
#include "Reactor/DataBaseReactor.h"
#include "Reactor/SlotForMerge.h"
#include "Reactor/ReactorProgress.h"
#include "Reactor/ReactorBonusPanel.h"
#include "Reactor/UpSomeLvlRods.h"
#include "Reactor/infoReactorSlot.h"
#include "Reactor/infoRodSlot.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AI/AIFrame.h"
#include "Sciens/AI/AIPAnel.h"
#include "Sciens/AI/NeironOrderPanel.h"
#include "Sciens/AI/AI_MultiBonus.h"
#include "Sciens/AI/NeironPrinter.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/LegendaryScientist.h"
#include "Sciens/ShopLegend.h"
#include "Sciens/Litlle/UniversSlots.h"
#include "Sciens/Scientist.h"
#include "Sciens/ShopSciens.h"
#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/Collider/ColliderInfoBlock.h"
#include "Sciens/Researh/MedalOffOPen.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Sciens/Researh/SlotReserch.h"
#include "Upgrade/UpManagAntimat.h"

// Statics outlive the scene that filled them. If a scene ends with AtomCreater::atomQua at 12, the
// counter still reads 12 when the next one is built, unless this has run in between. The calls go
// strictly from top to bottom and none depends on a condition, so a reset that looks at another
// class's statics finds them already cleared if that class stands above it and still holding old
// values if it stands below.
void ResetGameStatics() {
  Loader::ResetStatics();
  // This one is cleared by plain assignment instead of a ResetStatics call, so that a leaderboard
  // view set during one scene is not still in place for the next.
  Engine::LocalGamesService::showLeaderboardView = nullptr;
  LocationLoader::ResetStatics();
  GiftShops::ResetStatics();
  ShopPanel::ResetStatics();
  ShopManager::ResetStatics();
  Engine::Net::HttpService::ResetStatics();
  // GameSession sets the static filePath of this class in its constructor, before it builds the
  // scene. A full reset therefore belongs before that setup or after the session's scene is gone,
  // not between the two.
  Engine::Cloud::DocumentService::ResetStatics();
  MergeRods::ResetStatics();
  // Backbone.
  LnObj::ResetStatics();
  // GameSession::StateLine reaches the energy, income and antimatter figures through LnObj::sin
  // and checks both the hub and its mnPr first. With the hub pointer back at null it answers "no
  // game" instead of reading them.
  MnPr::ResetStatics();
  OpenClosePanels::ResetStatics();
  CameraSize::ResetStatics();
  LearningStartMan::ResetStatics();
  Save::ResetStatics();
  GPServises::ResetStatics();
  DataBase::ResetStatics();
  GamePlatform::ResetStatics();
  Ads::ResetStatics();
  RunningLine::ResetStatics();
  UpManagAntimat::ResetStatics();
  LocationButton::ResetStatics();
  CheckLockationAccess::ResetStatics();
  NewLocationAcces::ResetStatics();
  // Main field, reactor and collider.
  AtomCreater::ResetStatics();
  Corefuser::ResetStatics();
  Slot::ResetStatics();
  // ResetStatics is a static function and not virtual, so the call on Slot does not dispatch to
  // classes with similar names. This class and SlotForMerge further down each need their own line.
  SlotForEnzicklopedia::ResetStatics();
  FieldSound::ResetStatics();
  SoundsManager::ResetStatics();
  ParticlesManager::ResetStatics();
  MiniGameManager::ResetStatics();
  AMSpawner::ResetStatics();
  DataMedals::ResetStatics();
  MedalManag::ResetStatics();
  SredingerPanel::ResetStatics();
  AchivePanel::ResetStatics();
  OfflineBonus::ResetStatics();
  // The rewarded bonuses from Ads/RewBlocks are reset one by one from here, apart from the call on
  // Ads in the group above.
  DoubleEnergyProfit::ResetStatics();
  AntimaterBonus::ResetStatics();
  CreateTimeBonus::ResetStatics();
  GetAtomReward::ResetStatics();
  // The reactor classes start here. MergeRods comes from the same folder but is reset near the top
  // of the function, so look there before adding it again.
  ReactorProgress::ResetStatics();
  ReactorBonusPanel::ResetStatics();
  UpSomeLvlRods::ResetStatics();
  infoReactorSlot::ResetStatics();
  infoRodSlot::ResetStatics();
  AllSlotsReactorMerge::ResetStatics();
  DataBaseReactor::ResetStatics();
  SlotForMerge::ResetStatics();
  ByUransRods::ResetStatics();
  // The collider classes start here, while ColliderInfoBlock, which comes from the science folder,
  // is reset with the science lab.
  DataBaseCollider::ResetStatics();
  Trap::ResetStatics();
  OpenCloseCollider::ResetStatics();
  // Not to be confused with ParticlesManager, which is reset next to the sounds: this class comes
  // from the collider folder, and both calls are needed.
  ParticleMan::ResetStatics();
  // Localisation and science lab.
  Language::ResetStatics();
  DataBaseSciens::ResetStatics();
  OpenCloseSciensPanels::ResetStatics();
  LegendaryScientist::ResetStatics();
  Scientist::ResetStatics();
  UniversSlots::ResetStatics();
  ShopSciens::ResetStatics();
  ShopLegend::ResetStatics();
  DataBaseResearh::ResetStatics();
  SlotReserch::ResetStatics();
  ColliderInfoBlock::ResetStatics();
  MedalOffOPen::ResetStatics();
  AI::ResetStatics();
  AIFrame::ResetStatics();
  AIPAnel::ResetStatics();
  NeironPrinter::ResetStatics();
  AI_MultiBonus::ResetStatics();
  NeironOrderPanel::ResetStatics();
  // Data centre and module generator.
  DataBaseComputer::ResetStatics();
  AllLines::ResetStatics();
  UpOption_ComputerLine::ResetStatics();
  TechnoCardInfo::ResetStatics();
  GoldTranzistorPanel::ResetStatics();
  PrestigeCompPanel::ResetStatics();
  PrestLines::ResetStatics();
  RewardBlockCompLine::ResetStatics();
  GoRewardCompLine::ResetStatics();
  CompLearnController::ResetStatics();
  // The module generator's classes from Card_Generator start here; the calls above it in this
  // group are for the data centre in ComputerLocation.
  DataBaseCardGenerator::ResetStatics();
  GenerationPogressPanel::ResetStatics();
  ByDrawForKnow::ResetStatics();
  CardProgress::ResetStatics();
  // Online services and event.
  BonusForOnlinePoints::ResetStatics();
  AuthentificoationForOnline::ResetStatics();
  OnlineEventControler::ResetStatics();
  NewYearEvent::ResetStatics();
  GetDataAndCalcPrize::ResetStatics();
  GameEventManager::ResetStatics();
  IdentifyEvents::ResetStatics();
  // The event has its own counterparts of main-game classes, such as this one beside MnPr and
  // DataBaseOnlineFirst beside DataBase. They are separate classes with separate calls, so a
  // static added to one side is reset on that side only.
  MnPr_OnlineFirst::ResetStatics();
  PrestigeOnlineFirst::ResetStatics();
  LeaderBoardPanel::ResetStatics();
  ScrollComand::ResetStatics();
  GetPaleyerDatasInServer::ResetStatics();
  LeaderBoardData::ResetStatics();
  OpenClose_OnlineFirst_Panel::ResetStatics();
  DataBaseOnlineFirst::ResetStatics();
  BlockCells::ResetStatics();
  EnergoGun::ResetStatics();
  UpgradeGun::ResetStatics();
  UpgradeGunPanel::ResetStatics();
  AllBulletsList::ResetStatics();
  ElectronBulletPanel::ResetStatics();
  OnlineFirstLegendary::ResetStatics();
  OnlineLegendary_Panel::ResetStatics();
  OnlineOne_RwrdBonus::ResetStatics();
  OnlineOne_5x60sec::ResetStatics();
  CellGenerator::ResetStatics();
}

void RegisterGameStatics() {
  // A static local is initialised the first time control reaches it, so the lambda runs on the
  // first call and is skipped afterwards. Three calls to RegisterGameStatics still give one
  // registration. If two threads arrive together, the language makes one wait until the other has
  // finished the initialisation.
  static const bool registered = [] {
    // Only the function's address is passed on, and nothing is reset at this point. A free
    // function lives as long as the program, so the registration holds no scene object that could
    // go away before it is used.
    Engine::StaticReset::Register(&ResetGameStatics);
    // The value carries no information; the lambda returns it only so that there is something to
    // initialise the static with.
    return true;
  }();
  (void)registered;
}
