// The gun event in a real window against our real game server: the location menu's online
// entry opens the event's screen, the gun charges, the fire button shoots into the block and
// the collect control pays the block's MeV. Screenshots under
// build/frontend-test-output/online-event-*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Net/HttpService.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "OnlineWindowTest.h"
#include "Main_Singlton/LocationButton.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineControl/ServerAddress.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/Gun/EnergoGunVisual.h"
#include "OnlineFirstEvent/Main_OnlineFirstPanel.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "Main_Singlton/LnObj.h"
#include "../../tests/ServerProcess.h"

namespace {

using C = OnlineEventControler;
using M = MnPr_OnlineFirst;

class OnlineEventWindow : public FrontendTest::OnlineWindowTest {};

TEST_F(OnlineEventWindow, TheEntryOpensTheEventAndTheGunFiresIntoTheBlock) {
  if (!ServerProcess::Available()) GTEST_SKIP() << "no nucleon-server binary";
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{443, 960}}) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    ServerProcess server;
    ASSERT_TRUE(server.running());
    ASSERT_TRUE(ServerAddress::SetOverride(server.Url()));
    Start(w, h, 0.25);
    ASSERT_TRUE(PumpUntil([] { return C::curentEventStatus == "ACTIVE" && M::eventWork; }, 400));

    LocationButton* menu = Menu();
    ASSERT_NE(menu, nullptr);
    Engine::GameObject* toggle = menu->gameObject()->Find("LocationMenuButton");
    ASSERT_NE(toggle, nullptr);
    Click(*toggle);
    Steps(4);
    ASSERT_NE(menu->onlineEntry, nullptr);
    ASSERT_TRUE(menu->onlineEntry->interactable);
    EXPECT_FALSE(menu->onlineUnavailable_Go->activeSelf());
    Click(*menu->onlineEntry->gameObject());
    Steps(4);
    ASSERT_TRUE(DataBaseOnlineFirst::locationOpen);

    M* m = LnObj::sin->mnPr_Online1;
    EnergoGunVisual* view = m->gun->gunVisual;
    ASSERT_NE(view, nullptr);
    // Ten seconds of charge at the first level: forty frames of a quarter second.
    ASSERT_TRUE(PumpUntil([view] { return view->fire_Bttn->interactable; }, 80));
    Capture("online-event-charged-" + shape + ".png");
    Click(*view->fire_Bttn->gameObject());
    Steps(2);
    EXPECT_EQ(m->blockCells->allFillingCellsInBlock, 1);
    EXPECT_EQ(m->gun->freeShots_Counter, 1);
    EXPECT_GT(m->blockCells->progress_Mev, 0.0);
    EXPECT_FALSE(view->fire_Bttn->interactable);
    Capture("online-event-fired-" + shape + ".png");

    // The collect control pays the block: MeV on the main panel.
    ASSERT_TRUE(m->blockCells->getMevBttn->interactable);
    Click(*m->blockCells->getMevBttn->gameObject());
    Steps(2);
    EXPECT_GT(M::score_Mev, 0.0);
    EXPECT_EQ(m->blockCells->allFillingCellsInBlock, 0);
    EXPECT_FALSE(m->mainPanel->currentMev_Txt->text.empty());
    Capture("online-event-collected-" + shape + ".png");
    Stop();
    ServerAddress::ClearOverride();
  }
}

}  // namespace
