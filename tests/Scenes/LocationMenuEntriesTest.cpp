// The location menu offers only entries that lead somewhere. The online entry leads to the running
// event or, while none runs, to the bonus-for-progress panel; in a scene without that panel it is
// shown locked, with its reason, while no event runs, and a tap on it does nothing and logs nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/LocationButton.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "OnlineControl/OnlineEventControler.h"
#include "Scenes/GameSession.h"

namespace {

using C = OnlineEventControler;

struct MenuScene {
  GameSession s{[] {
    SessionOptions o;
    o.seconds = 0;
    o.memoryStore = true;
    return o;
  }()};
  OpenClosePanels* ocp = nullptr;
  std::vector<LocationButton*> menus;
  std::vector<std::string> warnings;

  MenuScene() {
    s.Frame();
    ocp = LnObj::sin->openClosePanels;
    s.scene().ForEachObject([&](Engine::GameObject& o) {
      if (auto* menu = o.GetComponent<LocationButton>()) menus.push_back(menu);
    });
    Engine::Debug::SetSink([this](Engine::Debug::Level level, std::string_view line) {
      if (level != Engine::Debug::Level::Message) warnings.emplace_back(line);
    });
  }
  ~MenuScene() {
    Engine::Debug::SetSink({});
    C::curentEventStatus.clear();
  }
  // The menu of the main field, the one a player sees first.
  LocationButton* Main() {
    Engine::GameObject* root = s.scene().Find("LocationMenuCanvas");
    return root ? root->GetComponentInChildren<LocationButton>(true) : nullptr;
  }
  // The player opens the menu (or closes and opens it again).
  static void Open(LocationButton* menu) {
    if (menu->isFrameOpen) menu->AnimOpen();
    menu->AnimOpen();
  }
  static float ClosedLockAlpha(const LocationButton* menu) {
    return menu->eventClosed_LockIcon->GetComponent<Engine::Image>()->color.a;
  }
};

TEST(LocationMenuEntries, TheOnlineEntryLeadsToTheBonusPanelWhileNoEventRuns) {
  MenuScene m;
  ASSERT_NE(m.ocp->bonusForProgress_Panel, nullptr);
  ASSERT_EQ(m.menus.size(), 7u) << "every location screen has the menu";
  for (const char* status : {"", "PENDING", "FINISHED"}) {
    SCOPED_TRACE(status);
    C::curentEventStatus = status;
    for (LocationButton* menu : m.menus) {
      MenuScene::Open(menu);
      ASSERT_NE(menu->onlineEntry, nullptr);
      EXPECT_TRUE(menu->onlineEntry->interactable);
      EXPECT_FALSE(menu->onlineUnavailable_Go->activeSelf());
      EXPECT_EQ(MenuScene::ClosedLockAlpha(menu), 1.0f) << "the status's own lock is not hidden behind a second one";
    }
    LocationButton* main = m.Main();
    MenuScene::Open(main);
    main->onlineEntry->gameObject()->parent()->SetActive(true);  // the frame slid open
    ASSERT_TRUE(main->onlineEntry->Press());
    EXPECT_TRUE(m.ocp->bonusForProgress_Panel->activeSelf());
    m.ocp->Close_BonusOnline_ForProgress_Panel();
  }
  EXPECT_TRUE(m.warnings.empty()) << m.warnings.front();
}

TEST(LocationMenuEntries, WithoutTheBonusPanelTheOnlineEntryIsLockedWithItsReasonUntilAnEventRuns) {
  MenuScene m;
  m.ocp->bonusForProgress_Panel = nullptr;
  C::curentEventStatus = "PENDING";
  int shown = 0;
  for (LocationButton* menu : m.menus) {
    MenuScene::Open(menu);
    m.s.Frame();
    Engine::Button* entry = menu->onlineEntry;
    EXPECT_FALSE(entry->interactable);
    Engine::GameObject* locked = menu->onlineUnavailable_Go;
    ASSERT_EQ(locked, entry->gameObject()->Find("Unavailable"));
    EXPECT_TRUE(locked->activeSelf());
    EXPECT_NE(locked->Find("Lock"), nullptr);
    EXPECT_EQ(MenuScene::ClosedLockAlpha(menu), 0.0f) << "the two locks share a spot";
    entry->gameObject()->parent()->SetActive(true);  // the frame slid open
    m.s.Frame();
    const Engine::GameObject* reason = locked->Find("Reason");
    ASSERT_NE(reason, nullptr);
    // The labels of a screen not shown are written when it shows.
    if (reason->activeInHierarchy()) {
      ++shown;
      EXPECT_EQ(reason->GetComponent<Engine::Text>()->text, "Access denied");
    }
    EXPECT_FALSE(entry->Press());
    entry->gameObject()->parent()->SetActive(false);
  }
  EXPECT_EQ(shown, 1) << "the main field's menu";

  // An event that starts unlocks the entry at once; its end locks it again.
  LocationButton* main = m.Main();
  C::curentEventStatus = "ACTIVE";
  C::startOnline_Event.Raise(C::curentEventStatus);
  EXPECT_TRUE(main->onlineEntry->interactable);
  EXPECT_FALSE(main->onlineUnavailable_Go->activeSelf());
  EXPECT_EQ(MenuScene::ClosedLockAlpha(main), 1.0f);
  C::curentEventStatus = "PENDING";
  C::startOnline_Event.Raise(C::curentEventStatus);
  EXPECT_FALSE(main->onlineEntry->interactable);
  EXPECT_TRUE(main->onlineUnavailable_Go->activeSelf());
  EXPECT_TRUE(m.warnings.empty()) << m.warnings.front();
}

}  // namespace
