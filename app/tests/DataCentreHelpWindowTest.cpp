// The help panels and the data centre's reward offers in a real window (under Xvfb when there is
// no display): both help panels opened and a topic chosen with the mouse, two offers taken with
// the mouse (a time shift for free, a profit boost for quants); screenshots under
// build/frontend-test-output/dc-help-*.png.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/Reward/BonusRwrdObject.h"
#include "ComputerLocation/Reward/GoRewardCompLine.h"
#include "ComputerLocation/Reward/PanelRewardCompLine.h"
#include "ComputerLocation/Reward/RewardBlockCompLine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "GameWindowTest.h"

namespace {

using Engine::GameObject;
using R = RewardBlockCompLine;

class DataCentreHelpWindow : public FrontendTest::GameWindowTest {
 protected:
  // Frames until the next one-second tick has brought an offer of the given kind up.
  void NextOffer(R& ctrl, int kind) {
    R::timerNow = 1;
    for (int i = 0; i < 90 && !ctrl.rewardBlock->activeSelf(); ++i) Steps(1);
    ASSERT_TRUE(ctrl.rewardBlock->activeInHierarchy());
    R::rewardNumber = kind;
    ctrl.canSeeRwrdBlock->AppointImage(kind);
  }
};

}  // namespace

TEST_F(DataCentreHelpWindow, BothHelpPanelsAndTwoOffersWithTheMouse) {
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{443, 960}}) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    Start(w, h);
    LnObj& hub = *LnObj::sin;
    OpenClosePanels& ocp = *hub.openClosePanels;
    MnPr& mn = *hub.mnPr;

    // The main field's help, the first time with its gift over it.
    ocp.OpenLearningPanel();
    Steps(2);
    ASSERT_TRUE(ocp.getlearningPrisePanel->activeInHierarchy());
    Capture("dc-help-main-gift-" + shape + ".png");
    Click(*ocp.getlearningPrisePanel->Find("Window/Close"));
    EXPECT_FALSE(ocp.getlearningPrisePanel->activeInHierarchy());
    Capture("dc-help-main-" + shape + ".png");
    Click(*ocp.baselearningPanel->Find("Window/Topic2"));
    EXPECT_TRUE(ocp.baselearningPanel->Find("Window/Chosen2")->activeSelf());
    Capture("dc-help-main-energy-" + shape + ".png");
    Click(*ocp.baselearningPanel->Find("Window/Topic5"));
    EXPECT_FALSE(ocp.baselearningPanel->Find("Window/Chosen2")->activeSelf());
    Click(*ocp.baselearningPanel->Find("Window/Close"));
    EXPECT_FALSE(ocp.baselearningPanel->activeInHierarchy());

    // The data centre and its help.
    hub.dataBaseResearh->compLineResearched = true;
    hub.transitionTo->OpenComputerLockation();
    Steps(3);
    ocp.OpenCompLearningPanel();
    Steps(2);
    Capture("dc-help-datacentre-" + shape + ".png");
    Click(*ocp.learningCompInfoPanel->Find("Window/Topic5"));
    EXPECT_TRUE(ocp.learningCompInfoPanel->Find("Window/Chosen5")->activeSelf());
    Capture("dc-help-datacentre-synergy-" + shape + ".png");
    Click(*ocp.learningCompInfoPanel->Find("Window/Close"));
    EXPECT_FALSE(ocp.learningCompInfoPanel->activeInHierarchy());

    // A time shift, taken for free.
    R& ctrl = *session->scene().Find("Managers/DataCentreRewardOffers")->GetComponent<R>();
    ComputerLineProgress& comp = *hub.computerLinePr;
    comp.flops_speed = 1000.0;
    NextOffer(ctrl, 3);
    Capture("dc-help-offer-icon-" + shape + ".png");
    Click(*ctrl.rewardBlock);
    ASSERT_TRUE(ocp.rewardCompPanel->activeInHierarchy());
    EXPECT_TRUE(ctrl.panelReward->flopPointTextGO->activeSelf());
    Capture("dc-help-offer-timeshift-" + shape + ".png");
    const double flops = comp.flops;
    Click(*ocp.rewardCompPanel->Find("Window/Reward"));
    Steps(10);
    EXPECT_FALSE(ocp.rewardCompPanel->activeInHierarchy());
    EXPECT_GE(comp.flops, flops + 3600.0 * 1000.0);
    EXPECT_FALSE(ctrl.rewardBlock->activeSelf());

    // A profit boost, bought with quants.
    mn.quant = 10;
    NextOffer(ctrl, 0);
    Click(*ctrl.rewardBlock);
    ASSERT_TRUE(ocp.rewardCompPanel->activeInHierarchy());
    Capture("dc-help-offer-profit-" + shape + ".png");
    Click(*ocp.rewardCompPanel->Find("Window/Quant"));
    Steps(10);
    EXPECT_EQ(mn.quant, 6);
    EXPECT_EQ(R::profitBonusRwrd, 10);
    EXPECT_TRUE(ctrl.bonusBlock->activeInHierarchy());
    for (int i = 0; i < 130; ++i) Steps(1);
    Capture("dc-help-offer-boost-" + shape + ".png");
  }
}
