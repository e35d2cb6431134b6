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
  // Shows the panel on the layer and puts the layer up.
  void OpenPanels(Panel panel);
  // Hides the panel; takes the layer down once no listed panel is still shown.
  void ClosePanel(Panel panel);

  // The review request; opening it stores "gamerewiev", so the tick never offers it again.
  void OpenGameRwvPanel();
  void CloseGameRwvPanel();
  void OpenMaxExzoInfoPanel();
  void CloseMaxExzoInfoPanal();

  static void ResetStatics();
};
