#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class Camera;
class Canvas;
class GameObject;
}  // namespace Engine

// The switchboard of the modal panels: shows and hides every panel on the panel layer (its own
// canvas and camera over the location, with a darkening background).
class OpenClosePanels : public Engine::Component {
 public:
  using Panel = Engine::GameObject*;

  static inline OpenClosePanels* instance = nullptr;
  // Index into achiveLearning of the help page opened last.
  static inline int achLearn = 0;

  Engine::Camera* PanelCamera = nullptr;
  // The panel layer is up.
  bool infoPanelOpen = false;
  Engine::Canvas* infoCanvas = nullptr;
  Engine::Canvas* mainCanvas = nullptr;

  Panel firstLearningPanel = nullptr, menuPanel = nullptr, menuPanel_IOS = nullptr, shopPanel = nullptr,
        shopPanel_RU = nullptr, offlinePanel = nullptr, AtomInfoPanel = nullptr, newAtomInfoPanel = nullptr,
        upPanel = nullptr, upAntimaterPanel = nullptr, prestigePanel = nullptr, adsPanel = nullptr,
        achivePanel = nullptr, sceinsStatusChange = nullptr, miniGamePanel = nullptr, encyclopediaPanel = nullptr,
        baselearningPanel = nullptr, getlearningPrisePanel = nullptr, greetingsPanel = nullptr,
        warningSciensePanel = nullptr, ByReactorSlotPanel = nullptr, rodSlotPanel = nullptr, maxExzoReached = nullptr,
        progressBarrPanel = nullptr, learningReactor = nullptr, openNewLoactionBonusPanel = nullptr,
        reset_Game_WarningPanel = nullptr, reactorIsFilling_Congratulated = nullptr,
        reactor_Bonus_For_Filing = nullptr, reactor_Bonus_Animation = nullptr, gamerewiev = nullptr,
        legendSciensShop = nullptr, legendSciensShopCard = nullptr, legendSciensCard = nullptr;
  std::vector<Panel> achiveLearning;
  Panel panelPanel = nullptr;
  // The panels that keep the layer up (built by StartBlock).
  std::vector<Panel> all_panels;
  Panel allTrapsFilled = nullptr, medalPanel = nullptr, sredingerPanel = nullptr, miniGameMedalPanel = nullptr,
        medalAbylityPanel = nullptr, winnerPanel = nullptr, numFormatPanel = nullptr, getBonusForLearning = nullptr,
        checkAccesSceintistPanel = nullptr, compLiocationClosedPanel = nullptr, prestigeCompPanel = nullptr,
        oneTechoPointsPanel = nullptr, finishedCompPanel = nullptr, rewardCompPanel = nullptr,
        technoPointUpgradePanel = nullptr, goldTranzistorsPanel = nullptr, learningCompInfoPanel = nullptr,
        neironCreatePanel = nullptr, rememberPanel = nullptr, HappyNYPanel = nullptr, onlineUpgrade = nullptr,
        onlineLastEventScore = nullptr, congratulatedEventEnd = nullptr, onlineBonusListPanel = nullptr,
        medal_Online_Panel = nullptr, prizeInfo_Panel = nullptr, bonusForProgress_Panel = nullptr,
        bonusForProgressInfo_Panel = nullptr;
  Panel particlesGO = nullptr;

  // Registers the instance, builds all_panels and hides every panel of it.
  void StartBlock();
  // Shows the panel on the layer and puts the layer up ("menuopen").
  void OpenPanels(Panel panel);
  // Hides the panel ("button"); takes the layer down once no listed panel is still shown.
  void ClosePanel(Panel panel);

  // One opening and one closing operation per panel. Without a comment they only call
  // OpenPanels or ClosePanel with their panel.

  // googlePlay opens menuPanel (with the cloud-save buttons), the other platforms menuPanel_IOS.
  void OpenMenuPanel();
  void CloseMenuPanal();
  void CloseMenuPanal_IOS();
  // The Russian region gets its own shop.
  void OpenShopPanel();
  void OpenShopPanel_RU();
  void CloseShopPanal();
  void CloseShopPanal_RU();
  void OpenRemeber();
  void CloseRemeber();
  // The energy upgrade shop.
  void OpenUPPanel();
  void CloseUPPanal();
  void OpenUPAntimaterPanel();
  void CloseUPAntimaterPanal();
  void OpenPrestigePanel();
  void ClosePrestigePanal();
  void OpenAdsPanel();
  void CloseAdsPanal();
  void OpenAchivePanel();
  // Also hides the help page opened last and the rank-change panel.
  void CloseAchivePanal();
  void OpenSciensStatusPanel();
  void CloseSciensStatusPanal();
  void OpenEncyclopediaPanel();
  void CloseEncyclopediaPanal();
  // Help pages over the achievement and encyclopedia panels: not on the layer, no sound.
  void OpenEncyclopediaLearningPanel(int num);
  void CloseEncyclopediaLearningPanal();
  // The main field's learning panel; its first opening also shows the learning prize.
  void OpenLearningPanel();
  void CloseLearningPanal();
  // Hides the learning prize directly once it is taken.
  void CloseLearningBaseBonusPanel();
  void OpenOfflinePanel();
  void CloseOfflinePanal();
  void OpenWarningResetPanel();
  void CloseWarningResetPanel();
  void OpenAtomInfoPanel();
  void CloseAtomInfoPanal();
  void OpenNeironPanel();
  void CloseNeironPanal();
  void OpenNewAtomInfoPanel();
  void CloseNewAtomInfoPanal();
  void OpenFirstLearningPanel();
  void CloseFirstLearningPanel();
  void OpenCheckAccesScientistPanel();
  void CloseCheckAccesScientistPanel();
  // The review request; opening it stores "gamerewiev", so the tick never offers it again.
  void OpenGameRwvPanel();
  void CloseGameRwvPanel();
  void OpenWarningScienePanel();
  void CloseWarningScienePanal();
  void OpenBySlotReactorPanel();
  void CloseBySlotReactorPanal();
  void OpenFillingReactorPanel();
  void CloseFillingReactorPanal();
  // Stores "ReactorCograltulated_BeenShown" first: the congratulation comes once.
  void OpenCongratulated_ReactorFillPanel();
  void CloseCongratulated_ReactorFillPanal();
  void OpenReactorBonusForFillingPanel();
  void CloseReactorBonusForFillingPanal();
  void OpenReactorBonusAnimationPanel();
  void CloseReactorBonusAnimationPanel();
  void OpenRodInfoPanel();
  // Also clears the reactor's tap selection.
  void CloseRodInfoPanal();
  void OpenMaxExzoInfoPanel();
  void CloseMaxExzoInfoPanal();
  void OpenLearningReactorPanel();
  void CloseLearingReactorPanal();
  void OpenFirstVisitPanel();
  void CloseReactorFirstVisitPanel();
  // Nothing while already shown; hides the energy shop under it. Closing it offers the circle
  // box next unless that is already shown.
  void OpenMedalPanel();
  void CloseMedalPanel();
  // The circle box: the same guard as the medal panel; closing it hands the screen back to the
  // main field when the medals were opened from there.
  void OpenSredingerPanel();
  void CloseSredingerPanel();
  void OpenNoAccessCompLinePanel();
  void CloseNoAccessCompLinePanal();
  void OpenMiniGameMedalPanel();
  void CloseMiniGameMedalPanal();
  void OpenMedalNoLoadPanel();
  void CloseMedalNoLoadPanal();
  void OpenWinnerMedalPanel();
  void CloseWinnerMedalPanel();
  void OpenLegendShopPanel();
  // Also hides the legend's shop card.
  void CloseLegendShopPanal();
  void OpenLegendShopCardPanel();
  void CloseLegendShopCardPanal();
  void OpenLegendCardPanel();
  // Also forgets the legend whose card was open.
  void CloseLegendCardPanal();
  // Plays "TrapsFull" first.
  void OpenAllTrapsFilledPanel();
  void CloseAllTrapsFilledPanal();
  // Not on the layer: shown and hidden directly, no sound.
  void OpenMiniGamePanel();
  void CloseMiniGamePanal();
  void CloseGreetingsPanal();
  void OpenNumFormatPanel();
  void CloseNumFormatPanel();
  void OpenGetLearningBonusPanel();
  void CloseGetLearningBonusPanel();
  void OpenPrestigeCompLinePanel();
  void ClosePrestigeCompLinePanel();
  void OpenTechnoPointOnePanel();
  void CloseTechnoPointOnePanel();
  void OpenFinishedCompLinePanel();
  void CloseFinishedCompLinePanel();
  void OpenRewardCompLinePanel();
  void CloseRewardCompLinePanel();
  void OpenTechnoPointUpgradePanel();
  void CloseTechnoPointUpgradePanel();
  // Hides the techno-point upgrades and the transistor prestige under it first.
  void OpenGoldTranzsistorsPanel();
  void CloseGoldTranzsistorsPanel();
  // The data centre's learning panel.
  void OpenCompLearningPanel();
  void CloseCompLearningPanel();
  void OpenHappyNewYearPanel();
  void CloseHappyNewYearPanel();
  void OpenOnlineUpgradePanel();
  void CloseOnlineUpgradePanal();
  void OpenLastEventPrizePanel();
  void CloseLastEventPrizePanel();
  void OpenEventEndCongratulatedPanel();
  void CloseEventEndCongratulatedPanel();
  void Open_OnlineBonusList_Panel();
  void Close_OnlineBonusList_Panel();
  void Open_MedalOnline_Panel();
  void Close_MedalOnline_Panel();
  void Open_PrizeOnline_Panel();
  void Close_PrizeOnline_Panel();
  void Open_BonusOnline_ForProgress_Panel();
  // Also closes its info panel.
  void Close_BonusOnline_ForProgress_Panel();

  // Link-outs ("button", then the page on the device) and quitting.
  // The game's page in the store of the current platform (on iOS: where a review is written).
  void LeaveFeedback();
  // The chat group: Russian, Belarusian and Ukrainian devices get the Russian-language group.
  void JoinTelegram();
  void JoinDiscord();
  void CheckOutVelto();
  void CheckOutMirsa();
  void CheckOutQuendo();
  void CloseGame();

  static void ResetStatics();
};
