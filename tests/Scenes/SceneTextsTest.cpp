// Which table entry a label of the built scene shows: several entries share their English text,
// so only a probe table tells them apart.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Scenes/GameSession.h"

namespace {

SessionOptions Headless() {
  SessionOptions o;
  o.seconds = 0;
  o.memoryStore = true;
  return o;
}

// The whole game scene after its first frame.
class SceneTexts : public ::testing::Test {
 protected:
  SceneTexts() { s.Frame(); }

  // The component T on the object `name` whose parent is `parent` (shown or not).
  template <class T>
  T* On(const std::string& name, const std::string& parent) {
    for (T* c : s.scene().FindObjectsOfType<T>(true)) {
      const Engine::GameObject* g = c->gameObject();
      if (g->name == name && g->parent() && g->parent()->name == parent) return c;
    }
    return nullptr;
  }

  GameSession s{Headless()};
};

TEST_F(SceneTexts, TheShopGiftOfferIsHeadedByTheCongratulation) {
  const TextBinding* header = On<TextBinding>("Header", "GiftPanel");
  ASSERT_NE(header, nullptr);
  auto probe = std::make_unique<TranslateData>(*LnObj::sin->td);
  probe->congratulated_ACH.fill("congratulated");
  probe->shopGiftCongratulatHeader.fill("reactor full");
  EXPECT_EQ(header->source(*probe, 3), "congratulated");
}

TEST_F(SceneTexts, TheAutoMergeAntimatterButtonShowsTheChargesItGives) {
  Engine::Button* button = On<Engine::Button>("Antimatter", "AutoMerge");
  ASSERT_NE(button, nullptr);
  const Engine::GameObject* gives = button->gameObject()->Find("Gives");
  ASSERT_NE(gives, nullptr);
  const Engine::Text* label = gives->GetComponent<Engine::Text>();
  ASSERT_NE(label, nullptr);
  ASSERT_EQ(label->text.rfind("+", 0), 0u);
  for (Engine::GameObject* g = button->gameObject(); g; g = g->parent()) g->SetActive(true);

  MnPr& mn = *LnObj::sin->mnPr;
  mn.antimatterScore = 100;
  const int before = mn.autoMerging;
  ASSERT_TRUE(button->Press());
  EXPECT_EQ(mn.autoMerging - before, std::stoi(label->text.substr(1)));
  EXPECT_EQ(mn.antimatterScore, 50.0f);
}

}  // namespace
