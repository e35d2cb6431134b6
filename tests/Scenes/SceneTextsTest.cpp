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

TEST(SceneTexts, TheShopGiftOfferIsHeadedByTheCongratulation) {
  SessionOptions o;
  o.seconds = 0;
  o.memoryStore = true;
  GameSession s(o);
  s.Frame();
  const TextBinding* header = nullptr;
  for (const TextBinding* b : s.scene().FindObjectsOfType<TextBinding>(true)) {
    const Engine::GameObject* g = b->gameObject();
    if (g->name == "Header" && g->parent() && g->parent()->name == "GiftPanel") header = b;
  }
  ASSERT_NE(header, nullptr);
  auto probe = std::make_unique<TranslateData>(*LnObj::sin->td);
  probe->congratulated_ACH.fill("congratulated");
  probe->shopGiftCongratulatHeader.fill("reactor full");
  EXPECT_EQ(header->source(*probe, 3), "congratulated");
}

TEST(SceneTexts, TheAutoMergeAntimatterButtonShowsTheChargesItGives) {
  SessionOptions o;
  o.seconds = 0;
  o.memoryStore = true;
  GameSession s(o);
  s.Frame();
  Engine::Button* button = nullptr;
  for (Engine::Button* b : s.scene().FindObjectsOfType<Engine::Button>(true)) {
    const Engine::GameObject* g = b->gameObject();
    if (g->name == "Antimatter" && g->parent() && g->parent()->name == "AutoMerge") button = b;
  }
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
