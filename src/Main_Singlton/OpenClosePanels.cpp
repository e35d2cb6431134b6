/*
 * Raises and lowers one shared layer (infoCanvas, PanelCamera and the backdrop panelPanel) on
 * which the modal panels appear. StartBlock has to run first, because it builds all_panels, the
 * list ClosePanel walks to decide whether the layer may come down. Most Open and Close methods
 * just hand their panel to OpenPanels or ClosePanel; the longer ones add a stored flag, a
 * statistic, a cleared selection or the quiet hiding of a related panel around that call. Help
 * pages, the learning prize and the mini game bypass the layer and are switched directly. The
 * methods at the end open outside pages chosen by platform or language.
 */
#include "Main_Singlton/OpenClosePanels.h"

#include <string>

#include "Atoms/FieldSound.h"
#include "ComputerLocation/CompLearnController.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Camera.h"
#include "Engine/Core/Canvas.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Main_Singlton/FireBStats.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/GamePlatform.h"
#include "Main_Singlton/LinkSettings.h"
#include "Medals/MedalManag.h"
#include "Reactor/MergeRods.h"
#include "Sciens/LegendaryScientist.h"
#include "Shop/LocationLoader.h"

namespace {

// Null is accepted and ignored, so a panel that the scene does not set needs no test at the call.
void SetShown(Engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// Switches the whole object that carries the component, not the component's own enabled flag. The
// canvases go through this overload, so what hangs on the same object is switched with them.
void SetShown(Engine::Component* c, bool on) {
  if (c && c->gameObject()) c->gameObject()->SetActive(on);
}

// Null counts as not shown, which lets the guards below work for a panel that is not set.
bool Shown(const Engine::GameObject* go) { return go && go->activeSelf(); }

// Hides a panel without the layer or a sound, when it is shown.
void HideIfShown(Engine::GameObject* go) {
  // A panel hidden this way gets no layer check. The caller has to follow with OpenPanels or
  // ClosePanel if the layer should match the new state.
  if (Shown(go)) go->SetActive(false);
}

// The click sounds before the address is looked at, so the button answers even when there is no
// page to open. A null or empty address ends in a warning and nothing is handed to the system.
void OpenLink(const char* url) {
  FieldSound::Play("button");
  if (url == nullptr || *url == '\0') {
    Engine::Debug::LogWarning("OpenClosePanels: this build has no address for the link");
    return;
  }
  Engine::Application::OpenURL(url);
}

// Without a GamePlatform object the answer is googlePlay, so the menu and the store link still
// have a definite choice.
Enums::GamePlatform Platform() {
  return GamePlatform::instance ? GamePlatform::instance->platform : Enums::GamePlatform::googlePlay;
}

}  // namespace

// Statics outlive the objects of a scene. Clearing them lets the next StartBlock register its own
// object and puts the help page index back to the first page.
void OpenClosePanels::ResetStatics() {
  instance = nullptr;
  achLearn = 0;
}

void OpenClosePanels::StartBlock() {
  // The first object to get here keeps the slot; a later one still builds and hides its own list
  // but does not replace it.
  if (!instance) instance = this;
  // Being in this list has two effects: the panel is hidden at the start, and while it is active
  // ClosePanel leaves the layer up. A panel left out, such as medalPanel, sredingerPanel or
  // rememberPanel, gets neither. A new panel that should hold the layer must be added here as well
  // as in the header. Entries may be null, since both loops over the list tolerate that.
  all_panels = {firstLearningPanel, menuPanel,         menuPanel_IOS,      shopPanel,
                shopPanel_RU,       offlinePanel,      AtomInfoPanel,      newAtomInfoPanel,
                upPanel,            upAntimaterPanel,  prestigePanel,      adsPanel,
                achivePanel,        encyclopediaPanel, baselearningPanel,  greetingsPanel,
                warningSciensePanel, ByReactorSlotPanel, rodSlotPanel,     progressBarrPanel,
                learningReactor,    gamerewiev,        legendSciensShop,   legendSciensShopCard,
                legendSciensCard,   sceinsStatusChange, miniGameMedalPanel, openNewLoactionBonusPanel,
                rewardCompPanel,    goldTranzistorsPanel, medalAbylityPanel, prestigeCompPanel,
                reactorIsFilling_Congratulated, HappyNYPanel, neironCreatePanel, onlineUpgrade,
                onlineLastEventScore, congratulatedEventEnd, onlineBonusListPanel, medal_Online_Panel,
                prizeInfo_Panel,    bonusForProgress_Panel};
  // Uses SetShown rather than ClosePanel, so the start makes no button sound for each entry.
  for (Panel p : all_panels) SetShown(p, false);
}

void OpenClosePanels::OpenPanels(Panel panel) {
  // A panel whose screen is not in the scene: raising the layer would darken the game with
  // nothing on it to close, and every tap would land on the backdrop.
  if (!panel) {
    Engine::Debug::LogWarning("OpenClosePanels: a panel that is not in the scene was asked for; nothing opens");
    return;
  }
  // Comes after the null test, so a request that opens nothing is also silent.
  FieldSound::Play("menuopen");
  // The main field's particles would show through the darkening.
  if (mainCanvas && mainCanvas->isActiveAndEnabled()) SetShown(particlesGO, false);
  // From here on the calls can be repeated without harm: opening a second panel over a first one
  // sets the same layer parts to the state they already have and adds the new panel.
  SetShown(infoCanvas, true);
  infoPanelOpen = true;
  // The camera is switched by its enabled flag, not by hiding its object as the canvas is.
  if (PanelCamera) PanelCamera->SetEnabled(true);
  SetShown(panelPanel, true);
  SetShown(panel, true);
}

// Takes the panel down first and then looks at what is left. With shopPanel open over upPanel,
// closing the shop finds upPanel active and returns with the layer still up; closing upPanel next
// finds nothing active and lowers the layer. A null panel hides nothing, but the sound and the
// layer check still run.
void OpenClosePanels::ClosePanel(Panel panel) {
  FieldSound::Play("button");
  // Must come before the loop. A listed panel that was still active would find itself there, and
  // the layer would stay up.
  SetShown(panel, false);
  for (Panel p : all_panels) {
    // One active listed panel is enough to keep the layer. Panels outside all_panels are not
    // asked.
    if (p && p->activeSelf()) return;
  }
  // Undoes what OpenPanels set: canvas, flag, camera and backdrop go down together and the
  // particles return. A part added to the layer there needs its counterpart here.
  SetShown(infoCanvas, false);
  infoPanelOpen = false;
  if (PanelCamera) PanelCamera->SetEnabled(false);
  SetShown(panelPanel, false);
  SetShown(particlesGO, true);
}

// ---- menu and shop -----------------------------------------------------------------------------

void OpenClosePanels::OpenMenuPanel() {
  // The two menus have separate closing methods, so the close button of each must be tied to the
  // one for its own panel.
  OpenPanels(Platform() == Enums::GamePlatform::googlePlay ? menuPanel : menuPanel_IOS);
}
void OpenClosePanels::CloseMenuPanal() { ClosePanel(menuPanel); }
void OpenClosePanels::CloseMenuPanal_IOS() { ClosePanel(menuPanel_IOS); }

void OpenClosePanels::OpenShopPanel() {
  // The choice is made at each opening, so a change of isRussia takes effect the next time the
  // shop is opened. OpenShopPanel_RU can also be called directly, without this test.
  if (LocationLoader::isRussia) {
    OpenShopPanel_RU();
    return;
  }
  OpenPanels(shopPanel);
}
void OpenClosePanels::OpenShopPanel_RU() { OpenPanels(shopPanel_RU); }
void OpenClosePanels::CloseShopPanal() { ClosePanel(shopPanel); }
void OpenClosePanels::CloseShopPanal_RU() { ClosePanel(shopPanel_RU); }

// rememberPanel is not in all_panels: closing it lowers the layer unless a listed panel is active
// under it.
void OpenClosePanels::OpenRemeber() { OpenPanels(rememberPanel); }
void OpenClosePanels::CloseRemeber() { ClosePanel(rememberPanel); }

// ---- main field --------------------------------------------------------------------------------

void OpenClosePanels::OpenUPPanel() { OpenPanels(upPanel); }
void OpenClosePanels::CloseUPPanal() { ClosePanel(upPanel); }
void OpenClosePanels::OpenUPAntimaterPanel() { OpenPanels(upAntimaterPanel); }
void OpenClosePanels::CloseUPAntimaterPanal() { ClosePanel(upAntimaterPanel); }
void OpenClosePanels::OpenPrestigePanel() { OpenPanels(prestigePanel); }
void OpenClosePanels::ClosePrestigePanal() { ClosePanel(prestigePanel); }
void OpenClosePanels::OpenAdsPanel() { OpenPanels(adsPanel); }
void OpenClosePanels::CloseAdsPanal() { ClosePanel(adsPanel); }

void OpenClosePanels::OpenAchivePanel() { OpenPanels(achivePanel); }
void OpenClosePanels::CloseAchivePanal() {
  // achLearn is a static that can outlive the list it was set for, so it is checked against the
  // current size before use. If no help page was opened it still points at page 0, and HideIfShown
  // then does nothing.
  if (achLearn >= 0 && static_cast<size_t>(achLearn) < achiveLearning.size())
    HideIfShown(achiveLearning[static_cast<size_t>(achLearn)]);
  // The rank-change panel is in all_panels. Hidden before ClosePanel runs, it cannot hold the
  // layer up after the achievements are gone.
  HideIfShown(sceinsStatusChange);
  ClosePanel(achivePanel);
}

// Goes on the layer like any other panel, so it can stand over the achievements or alone.
// CloseAchivePanal takes it down as well.
void OpenClosePanels::OpenSciensStatusPanel() { OpenPanels(sceinsStatusChange); }
void OpenClosePanels::CloseSciensStatusPanal() { ClosePanel(sceinsStatusChange); }
void OpenClosePanels::OpenEncyclopediaPanel() { OpenPanels(encyclopediaPanel); }
void OpenClosePanels::CloseEncyclopediaPanal() { ClosePanel(encyclopediaPanel); }

void OpenClosePanels::OpenEncyclopediaLearningPanel(int num) {
  // Valid pages run from 0 to size - 1: with four pages, 3 opens the last one, while 4 and -1 are
  // logged and leave the page now shown untouched.
  if (num < 0 || static_cast<size_t>(num) >= achiveLearning.size()) {
    Engine::Debug::LogError("OpenEncyclopediaLearningPanel: no help page " + std::to_string(num) + " of " +
                            std::to_string(achiveLearning.size()));
    return;
  }
  // The old page has to go before achLearn is overwritten, because the index is the sole record of
  // which page is up. Going from page 2 to page 5 hides 2, stores 5 and shows 5; asking for the
  // same page again hides it and shows it once more.
  if (achLearn >= 0 && static_cast<size_t>(achLearn) < achiveLearning.size())
    HideIfShown(achiveLearning[static_cast<size_t>(achLearn)]);
  achLearn = num;
  SetShown(achiveLearning[static_cast<size_t>(num)], true);
}

void OpenClosePanels::CloseEncyclopediaLearningPanal() {
  // achLearn keeps its value after closing, so a second call hides the same page again without
  // effect.
  if (achLearn >= 0 && static_cast<size_t>(achLearn) < achiveLearning.size())
    SetShown(achiveLearning[static_cast<size_t>(achLearn)], false);
}

void OpenClosePanels::OpenLearningPanel() {
  // Set before the panel is shown, so that the learning code finds 0 for the main field;
  // OpenCompLearningPanel sets 1 through the same static.
  CompLearnController::locationNum = 0;
  // The stored key marks the first opening across starts of the game. The prize and the
  // PressLearningBttn statistic therefore come once, not at each opening.
  if (!Engine::PlayerPrefs::HasKey("Lrng2OpenPanel")) {
    SetShown(getlearningPrisePanel, true);
    Engine::PlayerPrefs::SetFlag("Lrng2OpenPanel");
    FireBStats::PressLearningBttn();
  }
  // Runs on the first and on later openings alike. The prize panel shown above is not in
  // all_panels, so it has no part in when the layer comes down.
  OpenPanels(baselearningPanel);
}

void OpenClosePanels::CloseLearningPanal() {
  // Unlike the opening statistic, which is sent once, the exit statistic is sent at each closing.
  ClosePanel(baselearningPanel);
  FireBStats::ExitToGameFromLearning();
}

// Bypasses ClosePanel on purpose of effect: the learning panel behind the prize stays open, the
// layer is not checked and no button sound is played.
void OpenClosePanels::CloseLearningBaseBonusPanel() { SetShown(getlearningPrisePanel, false); }

void OpenClosePanels::OpenOfflinePanel() { OpenPanels(offlinePanel); }
void OpenClosePanels::CloseOfflinePanal() { ClosePanel(offlinePanel); }
// Neither this warning nor the scientist access panel further down is in all_panels, so they rely
// on OpenPanels to raise the layer and do not keep it up once another panel is closed.
void OpenClosePanels::OpenWarningResetPanel() { OpenPanels(reset_Game_WarningPanel); }
void OpenClosePanels::CloseWarningResetPanel() { ClosePanel(reset_Game_WarningPanel); }
void OpenClosePanels::OpenAtomInfoPanel() { OpenPanels(AtomInfoPanel); }
void OpenClosePanels::CloseAtomInfoPanal() { ClosePanel(AtomInfoPanel); }
void OpenClosePanels::OpenNeironPanel() { OpenPanels(neironCreatePanel); }
void OpenClosePanels::CloseNeironPanal() { ClosePanel(neironCreatePanel); }
void OpenClosePanels::OpenNewAtomInfoPanel() { OpenPanels(newAtomInfoPanel); }
void OpenClosePanels::CloseNewAtomInfoPanal() { ClosePanel(newAtomInfoPanel); }
void OpenClosePanels::OpenFirstLearningPanel() { OpenPanels(firstLearningPanel); }
void OpenClosePanels::CloseFirstLearningPanel() { ClosePanel(firstLearningPanel); }
void OpenClosePanels::OpenCheckAccesScientistPanel() { OpenPanels(checkAccesSceintistPanel); }
void OpenClosePanels::CloseCheckAccesScientistPanel() { ClosePanel(checkAccesSceintistPanel); }

void OpenClosePanels::OpenGameRwvPanel() {
  OpenPanels(gamerewiev);
  // The stored flag survives a restart, so the request counts as made from the moment it is
  // opened, whatever the player answers.
  Engine::PlayerPrefs::SetFlag("gamerewiev");
}
void OpenClosePanels::CloseGameRwvPanel() { ClosePanel(gamerewiev); }

void OpenClosePanels::OpenWarningScienePanel() { OpenPanels(warningSciensePanel); }
void OpenClosePanels::CloseWarningScienePanal() { ClosePanel(warningSciensePanel); }

// ---- reactor -----------------------------------------------------------------------------------

void OpenClosePanels::OpenBySlotReactorPanel() { OpenPanels(ByReactorSlotPanel); }
void OpenClosePanels::CloseBySlotReactorPanal() { ClosePanel(ByReactorSlotPanel); }
void OpenClosePanels::OpenFillingReactorPanel() { OpenPanels(progressBarrPanel); }
void OpenClosePanels::CloseFillingReactorPanal() { ClosePanel(progressBarrPanel); }

void OpenClosePanels::OpenCongratulated_ReactorFillPanel() {
  // Stored before the panel is raised, so the mark exists even if the game ends while the
  // congratulation is on the screen.
  Engine::PlayerPrefs::SetFlag("ReactorCograltulated_BeenShown");
  OpenPanels(reactorIsFilling_Congratulated);
}
void OpenClosePanels::CloseCongratulated_ReactorFillPanal() { ClosePanel(reactorIsFilling_Congratulated); }

void OpenClosePanels::OpenReactorBonusForFillingPanel() { OpenPanels(reactor_Bonus_For_Filing); }
void OpenClosePanels::CloseReactorBonusForFillingPanal() { ClosePanel(reactor_Bonus_For_Filing); }
void OpenClosePanels::OpenReactorBonusAnimationPanel() { OpenPanels(reactor_Bonus_Animation); }
void OpenClosePanels::CloseReactorBonusAnimationPanel() { ClosePanel(reactor_Bonus_Animation); }

void OpenClosePanels::OpenRodInfoPanel() { OpenPanels(rodSlotPanel); }
void OpenClosePanels::CloseRodInfoPanal() {
  // Both selected slots are dropped together with the panel. Otherwise the pair chosen for this
  // panel would still be selected when the next rod is tapped.
  MergeRods::slot1 = nullptr;
  MergeRods::slot2 = nullptr;
  ClosePanel(rodSlotPanel);
}

void OpenClosePanels::OpenMaxExzoInfoPanel() { OpenPanels(maxExzoReached); }
void OpenClosePanels::CloseMaxExzoInfoPanal() { ClosePanel(maxExzoReached); }
void OpenClosePanels::OpenLearningReactorPanel() { OpenPanels(learningReactor); }
void OpenClosePanels::CloseLearingReactorPanal() { ClosePanel(learningReactor); }
void OpenClosePanels::OpenFirstVisitPanel() { OpenPanels(openNewLoactionBonusPanel); }
void OpenClosePanels::CloseReactorFirstVisitPanel() { ClosePanel(openNewLoactionBonusPanel); }

// ---- medals ------------------------------------------------------------------------------------

void OpenClosePanels::OpenMedalPanel() {
  // Without this guard a repeated call would play the opening sound again over the panel already
  // on the screen.
  if (Shown(medalPanel)) return;
  // upPanel is in all_panels and medalPanel is not. Left active under the medals, it would keep
  // the layer up after they are closed.
  HideIfShown(upPanel);
  OpenPanels(medalPanel);
}

void OpenClosePanels::CloseMedalPanel() {
  // The medal panel is taken down first, which may lower the layer; OpenSredingerPanel then raises
  // it again for the circle box. If that box is already shown, nothing more is opened.
  ClosePanel(medalPanel);
  if (!Shown(sredingerPanel)) OpenSredingerPanel();
}

void OpenClosePanels::OpenSredingerPanel() {
  if (Shown(sredingerPanel)) return;
  HideIfShown(upPanel);
  OpenPanels(sredingerPanel);
}

void OpenClosePanels::CloseSredingerPanel() {
  // The flag is handed back before the panel goes. If the medals were opened from somewhere else,
  // mainSceneOpen is false and DataBase::mainscene keeps its value.
  if (MedalManag::mainSceneOpen) DataBase::mainscene = true;
  ClosePanel(sredingerPanel);
}

void OpenClosePanels::OpenNoAccessCompLinePanel() { OpenPanels(compLiocationClosedPanel); }
void OpenClosePanels::CloseNoAccessCompLinePanal() { ClosePanel(compLiocationClosedPanel); }
void OpenClosePanels::OpenMiniGameMedalPanel() { OpenPanels(miniGameMedalPanel); }
void OpenClosePanels::CloseMiniGameMedalPanal() { ClosePanel(miniGameMedalPanel); }
void OpenClosePanels::OpenMedalNoLoadPanel() { OpenPanels(medalAbylityPanel); }
void OpenClosePanels::CloseMedalNoLoadPanal() { ClosePanel(medalAbylityPanel); }
void OpenClosePanels::OpenWinnerMedalPanel() { OpenPanels(winnerPanel); }
void OpenClosePanels::CloseWinnerMedalPanel() { ClosePanel(winnerPanel); }

// ---- science lab -------------------------------------------------------------------------------

void OpenClosePanels::OpenLegendShopPanel() { OpenPanels(legendSciensShop); }
void OpenClosePanels::CloseLegendShopPanal() {
  // The card is listed in all_panels, so it is hidden first; still active, it would make
  // ClosePanel keep the layer for a card whose shop is gone. SetShown is used to avoid a second
  // button sound.
  SetShown(legendSciensShopCard, false);
  ClosePanel(legendSciensShop);
}
// Opened over the shop, the card is a second listed panel: closing the card alone leaves the shop
// and the layer in place.
void OpenClosePanels::OpenLegendShopCardPanel() { OpenPanels(legendSciensShopCard); }
void OpenClosePanels::CloseLegendShopCardPanal() { ClosePanel(legendSciensShopCard); }
void OpenClosePanels::OpenLegendCardPanel() { OpenPanels(legendSciensCard); }
void OpenClosePanels::CloseLegendCardPanal() {
  // Clears the chosen scientist so that no later code works on a card that is no longer open.
  LegendaryScientist::choosenScient = nullptr;
  ClosePanel(legendSciensCard);
}

// ---- collider and mini game --------------------------------------------------------------------

void OpenClosePanels::OpenAllTrapsFilledPanel() {
  // This sound comes in addition to the "menuopen" that OpenPanels plays, and it sounds even when
  // allTrapsFilled is null.
  FieldSound::Play("TrapsFull");
  OpenPanels(allTrapsFilled);
}
void OpenClosePanels::CloseAllTrapsFilledPanal() { ClosePanel(allTrapsFilled); }

// The mini game neither raises the layer nor keeps it up, so infoPanelOpen does not change when it
// starts or ends.
void OpenClosePanels::OpenMiniGamePanel() { SetShown(miniGamePanel, true); }
void OpenClosePanels::CloseMiniGamePanal() { SetShown(miniGamePanel, false); }

void OpenClosePanels::CloseGreetingsPanal() { ClosePanel(greetingsPanel); }
void OpenClosePanels::OpenNumFormatPanel() { OpenPanels(numFormatPanel); }
void OpenClosePanels::CloseNumFormatPanel() { ClosePanel(numFormatPanel); }
void OpenClosePanels::OpenGetLearningBonusPanel() { OpenPanels(getBonusForLearning); }
void OpenClosePanels::CloseGetLearningBonusPanel() { ClosePanel(getBonusForLearning); }

// ---- data centre -------------------------------------------------------------------------------

void OpenClosePanels::OpenPrestigeCompLinePanel() { OpenPanels(prestigeCompPanel); }
void OpenClosePanels::ClosePrestigeCompLinePanel() { ClosePanel(prestigeCompPanel); }
void OpenClosePanels::OpenTechnoPointOnePanel() { OpenPanels(oneTechoPointsPanel); }
void OpenClosePanels::CloseTechnoPointOnePanel() { ClosePanel(oneTechoPointsPanel); }
void OpenClosePanels::OpenFinishedCompLinePanel() { OpenPanels(finishedCompPanel); }
void OpenClosePanels::CloseFinishedCompLinePanel() { ClosePanel(finishedCompPanel); }
void OpenClosePanels::OpenRewardCompLinePanel() { OpenPanels(rewardCompPanel); }
void OpenClosePanels::CloseRewardCompLinePanel() { ClosePanel(rewardCompPanel); }
void OpenClosePanels::OpenTechnoPointUpgradePanel() { OpenPanels(technoPointUpgradePanel); }
void OpenClosePanels::CloseTechnoPointUpgradePanel() { ClosePanel(technoPointUpgradePanel); }

void OpenClosePanels::OpenGoldTranzsistorsPanel() {
  // Both are hidden without a sound before the new panel comes up. prestigeCompPanel matters most
  // here: it is in all_panels and would hold the layer after the gold transistor panel is closed.
  HideIfShown(technoPointUpgradePanel);
  HideIfShown(prestigeCompPanel);
  OpenPanels(goldTranzistorsPanel);
}
void OpenClosePanels::CloseGoldTranzsistorsPanel() { ClosePanel(goldTranzistorsPanel); }

void OpenClosePanels::OpenCompLearningPanel() {
  // Selects the data centre's learning, as OpenLearningPanel selects the main field's with 0. It
  // has to be set at each opening, since both panels share this one static.
  CompLearnController::locationNum = 1;
  OpenPanels(learningCompInfoPanel);
}
void OpenClosePanels::CloseCompLearningPanel() { ClosePanel(learningCompInfoPanel); }

// ---- online ------------------------------------------------------------------------------------

void OpenClosePanels::OpenHappyNewYearPanel() { OpenPanels(HappyNYPanel); }
void OpenClosePanels::CloseHappyNewYearPanel() { ClosePanel(HappyNYPanel); }
void OpenClosePanels::OpenOnlineUpgradePanel() { OpenPanels(onlineUpgrade); }
void OpenClosePanels::CloseOnlineUpgradePanal() { ClosePanel(onlineUpgrade); }
void OpenClosePanels::OpenLastEventPrizePanel() { OpenPanels(onlineLastEventScore); }
void OpenClosePanels::CloseLastEventPrizePanel() { ClosePanel(onlineLastEventScore); }
void OpenClosePanels::OpenEventEndCongratulatedPanel() { OpenPanels(congratulatedEventEnd); }
void OpenClosePanels::CloseEventEndCongratulatedPanel() { ClosePanel(congratulatedEventEnd); }
void OpenClosePanels::Open_OnlineBonusList_Panel() { OpenPanels(onlineBonusListPanel); }
void OpenClosePanels::Close_OnlineBonusList_Panel() { ClosePanel(onlineBonusListPanel); }
void OpenClosePanels::Open_MedalOnline_Panel() { OpenPanels(medal_Online_Panel); }
void OpenClosePanels::Close_MedalOnline_Panel() { ClosePanel(medal_Online_Panel); }
void OpenClosePanels::Open_PrizeOnline_Panel() { OpenPanels(prizeInfo_Panel); }
void OpenClosePanels::Close_PrizeOnline_Panel() { ClosePanel(prizeInfo_Panel); }
void OpenClosePanels::Open_BonusOnline_ForProgress_Panel() { OpenPanels(bonusForProgress_Panel); }
void OpenClosePanels::Close_BonusOnline_ForProgress_Panel() {
  // The progress panel goes first and its info panel after it. The info panel is not in
  // all_panels, so it does not hold the layer during the first call.
  ClosePanel(bonusForProgress_Panel);
  ClosePanel(bonusForProgressInfo_Panel);
}

// ---- link-outs and quitting --------------------------------------------------------------------

void OpenClosePanels::LeaveFeedback() {
  // Each case returns, so just a platform without a case gets past the switch to the error. There
  // is no default branch, which lets a compiler warn when a platform is added to the enum and not
  // handled here.
  switch (Platform()) {
    case Enums::GamePlatform::googlePlay:
      OpenLink(LinkSettings::storeGooglePlay);
      return;
    case Enums::GamePlatform::IOS:
      OpenLink(LinkSettings::storeIOSReview);
      return;
    case Enums::GamePlatform::rustore:
      OpenLink(LinkSettings::storeRustore);
      return;
  }
  Engine::Debug::LogError("LeaveFeedback: unknown platform " + std::to_string(static_cast<int>(Platform())));
}

void OpenClosePanels::JoinTelegram() {
  const std::string& lang = Engine::Application::systemLanguage;
  // The codes are compared as whole strings: "uk" picks chatRussian, while "de" or an empty
  // language picks chatInternational.
  const bool russianGroup = lang == "ru" || lang == "be" || lang == "uk";
  OpenLink(russianGroup ? LinkSettings::chatRussian : LinkSettings::chatInternational);
}

// This and the three methods below share OpenLink's handling, so a build without one of these
// addresses logs a warning instead of opening a page.
void OpenClosePanels::JoinDiscord() { OpenLink(LinkSettings::community); }
void OpenClosePanels::CheckOutVelto() { OpenLink(LinkSettings::gameVelto); }
void OpenClosePanels::CheckOutMirsa() { OpenLink(LinkSettings::gameMirsa); }
void OpenClosePanels::CheckOutQuendo() { OpenLink(LinkSettings::gameQuendo); }

void OpenClosePanels::CloseGame() { Engine::Application::Quit(); }
