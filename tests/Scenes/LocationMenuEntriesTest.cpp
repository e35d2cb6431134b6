// The location menu offers only entries that lead somewhere: one whose screens are not built is
// shown locked, with its reason, and a tap on it does nothing and logs nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/GameSession.h"

namespace {

TEST(LocationMenuEntries, TheOnlineEventIsShownLockedWithItsReasonUntilItsScreensExist) {
  SessionOptions o;
  o.seconds = 0;
  o.memoryStore = true;
  GameSession s(o);
  s.Frame();
  ASSERT_EQ(LnObj::sin->openClosePanels->bonusForProgress_Panel, nullptr) << "the online screens are built now";
  std::vector<std::string> warnings;
  Engine::Debug::SetSink([&](Engine::Debug::Level level, std::string_view line) {
    if (level != Engine::Debug::Level::Message) warnings.emplace_back(line);
  });
  // Every location screen has the menu; each one's entry is locked the same way.
  std::vector<Engine::GameObject*> entries;
  s.scene().ForEachObject([&](Engine::GameObject& entry) {
    if (entry.name == "OnlineEvent" && entry.parent() != nullptr && entry.parent()->name == "Entries")
      entries.push_back(&entry);
  });
  int shown = 0;
  for (Engine::GameObject* entry : entries) {
    entry->parent()->SetActive(true);  // the menu open
    s.Frame();
    auto* button = entry->GetComponent<Engine::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->interactable);
    Engine::GameObject* locked = entry->Find("Unavailable");
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->activeSelf());
    EXPECT_NE(locked->Find("Lock"), nullptr);
    const Engine::GameObject* reason = locked->Find("Reason");
    ASSERT_NE(reason, nullptr);
    // The labels of a screen not shown are written when it shows.
    if (reason->activeInHierarchy()) {
      ++shown;
      EXPECT_EQ(reason->GetComponent<Engine::Text>()->text, "Access denied");
    }
    EXPECT_FALSE(button->Press());
    entry->parent()->SetActive(false);
  }
  Engine::Debug::SetSink({});
  EXPECT_EQ(entries.size(), 7u);
  EXPECT_EQ(shown, 1) << "the main field's menu";
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

}  // namespace
