// The encyclopedia: how far the run has come, what earlier runs reached, the creation marker and
// which card a tap on an element opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Atoms/EncyclopediaScene.h"
#include "Engine/UI/RectUtility.h"
#include "Language/TranslateData.h"

namespace {

enum class Look { open, covered, locked };

Look LookOf(const SlotForEnzicklopedia* s) {
  if (!s->atom->activeSelf()) return Look::locked;
  return s->blureGo->activeSelf() ? Look::covered : Look::open;
}

struct SlotCase {
  int element;
  Look look;
  int cycle;  // sprite cycle of an open element; -1 to skip
};

struct ProgressCase {
  int now;
  int all;
  std::string progress;
  std::vector<SlotCase> slots;
};

class EncyclopediaGrid : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(EncyclopediaGrid, ShowsTheRunAndEarlierRuns) {
  const ProgressCase& c = GetParam();
  EncyclopediaScene s;
  s.Reach(c.now, c.all);
  s.OpenEncyclopedia();
  EXPECT_EQ(s.encyclopedia->infoAboutAllpenAtoms_Txt->text, c.progress);
  for (const SlotCase& sc : c.slots) {
    SCOPED_TRACE("element " + std::to_string(sc.element));
    const SlotForEnzicklopedia* slot = s.Element(sc.element);
    EXPECT_EQ(LookOf(slot), sc.look);
    if (sc.cycle >= 0) {
      EXPECT_EQ(slot->atomImage->sprite, s.CycleSprite(sc.cycle));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EncyclopediaGrid,
    ::testing::Values(
        ProgressCase{0, 0, "1/118", {{0, Look::open, 0}, {1, Look::locked, -1}, {117, Look::locked, -1}}},
        ProgressCase{10, 50, "11/118",
                     {{10, Look::open, 0}, {11, Look::covered, -1}, {50, Look::covered, -1}, {51, Look::locked, -1}}},
        ProgressCase{117, 117, "118/118", {{0, Look::open, 0}, {117, Look::open, 0}}},
        // The first element of the second cycle: every element open, only the first in the new colour.
        ProgressCase{118, 118, "1/118", {{0, Look::open, 1}, {1, Look::open, 0}, {117, Look::open, 0}}},
        ProgressCase{600, 2000, "11/118", {{10, Look::open, 5}, {11, Look::open, 4}, {117, Look::open, 4}}},
        ProgressCase{2359, 2359, "118/118", {{0, Look::open, 19}, {117, Look::open, 19}}}));

TEST(Encyclopedia, NumbersAndSymbolsFollowTheTable) {
  EncyclopediaScene s;
  s.OpenEncyclopedia();
  ASSERT_EQ(s.encyclopedia->slots.size(), 118u);
  const TranslateData& td = *s.hub->td;
  for (int i : {0, 1, 25, 117}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s.Element(i)->slotNum, i);
    EXPECT_EQ(s.Element(i)->numberTxt->text, std::to_string(i + 1));
    EXPECT_EQ(s.Element(i)->mainTxt->text, td.atomsCharName[static_cast<size_t>(i)]);
  }
  EXPECT_EQ(s.Element(0)->mainTxt->text, "H");
  EXPECT_EQ(s.Element(117)->mainTxt->text, "Og");
}

// A full reset lowers the all-time record: covers shown before must go with it.
TEST(Encyclopedia, RedrawsEachTimeItIsShown) {
  EncyclopediaScene s;
  s.Reach(10, 50);
  s.OpenEncyclopedia();
  ASSERT_EQ(LookOf(s.Element(30)), Look::covered);
  s.ocp->CloseEncyclopediaPanal();

  s.Reach(40, 40);
  s.OpenEncyclopedia();
  EXPECT_EQ(LookOf(s.Element(30)), Look::open);
  s.ocp->CloseEncyclopediaPanal();

  s.Reach(5, 5);
  s.OpenEncyclopedia();
  EXPECT_EQ(LookOf(s.Element(30)), Look::locked);
  EXPECT_FALSE(s.Element(30)->blureGo->activeSelf());
  EXPECT_EQ(s.encyclopedia->infoAboutAllpenAtoms_Txt->text, "6/118");
}

TEST(Encyclopedia, MarksTheElementTheCreatorMakes) {
  EncyclopediaScene s;
  auto marked = [&s] {
    std::vector<int> on;
    for (int i = 0; i < 118; ++i)
      if (s.Element(i)->atomMiningNow->activeSelf()) on.push_back(i);
    return on;
  };
  s.Reach(200, 200);
  s.mn->atomLvlNow = 0;
  s.OpenEncyclopedia();
  EXPECT_EQ(marked(), std::vector<int>{0});
  s.ocp->CloseEncyclopediaPanal();

  // The creation level rises into the next cycle: the marker moves to that cycle's element.
  s.mn->atomLvlNow = 121;
  s.OpenEncyclopedia();
  EXPECT_EQ(marked(), std::vector<int>{3});
  EXPECT_EQ(s.encyclopedia->miningLvlNow, 121);
  s.ocp->CloseEncyclopediaPanal();

  // A level from a damaged save marks nothing new and breaks nothing.
  s.mn->atomLvlNow = -7;
  s.OpenEncyclopedia();
  EXPECT_TRUE(marked().empty());
}

struct TapCase {
  int now;
  int all;
  int element;
  int opens;  // -1: nothing opens
};

class EncyclopediaTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(EncyclopediaTap, OpensTheElementInTheColourShown) {
  const TapCase& c = GetParam();
  EncyclopediaScene s;
  s.Reach(c.now, c.all);
  s.OpenEncyclopedia();
  s.Element(c.element)->gameObject()->GetComponent<Engine::Button>()->Press();
  if (c.opens < 0) {
    EXPECT_FALSE(s.InfoShown());
    return;
  }
  ASSERT_TRUE(s.InfoShown());
  EXPECT_EQ(s.info->LevelShown(), c.opens);
  EXPECT_EQ(s.info->mainImge->sprite, s.CycleSprite(c.opens / 118));
  // Shown over the encyclopedia, which stays open beneath.
  EXPECT_TRUE(s.ocp->encyclopediaPanel->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, EncyclopediaTap,
                         ::testing::Values(TapCase{0, 0, 0, 0}, TapCase{117, 117, 117, 117},
                                           TapCase{118, 118, 0, 118}, TapCase{118, 118, 1, 1},
                                           TapCase{354, 354, 0, 354}, TapCase{354, 354, 1, 237},
                                           TapCase{600, 600, 10, 600}, TapCase{600, 600, 11, 483},
                                           // Reached only in an earlier run, or never.
                                           TapCase{10, 50, 20, -1}, TapCase{10, 10, 11, -1}));

TEST(Encyclopedia, HudButtonOpensAndCloseButtonCloses) {
  EncyclopediaScene s;
  Engine::GameObject* hudButton = s.scene->Find("HUD/EncyclopediaButton");
  ASSERT_NE(hudButton, nullptr);
  ASSERT_TRUE(hudButton->GetComponent<Engine::Button>()->Press());
  s.Step(0.02);
  EXPECT_TRUE(s.ocp->encyclopediaPanel->activeSelf());
  EXPECT_TRUE(s.ocp->infoPanelOpen);

  // An element's card over it: Escape's close button is the card's, then the encyclopedia's.
  s.Element(0)->gameObject()->GetComponent<Engine::Button>()->Press();
  ASSERT_TRUE(s.InfoShown());
  EncyclopediaScene::FindButton(s.ocp->AtomInfoPanel, "Close")->Press();
  EXPECT_FALSE(s.InfoShown());
  EXPECT_TRUE(s.ocp->infoPanelOpen);
  EncyclopediaScene::FindButton(s.ocp->encyclopediaPanel, "Close")->Press();
  EXPECT_FALSE(s.ocp->encyclopediaPanel->activeSelf());
  EXPECT_FALSE(s.ocp->infoPanelOpen);
}

}  // namespace

namespace {

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

void Collect(Engine::GameObject* o, std::vector<Engine::GameObject*>& out) {
  out.push_back(o);
  for (Engine::GameObject* c : o->children()) Collect(c, out);
}

// The HUD button covers nothing of the HUD or the field.
TEST(Encyclopedia, HudButtonCoversNothing) {
  EncyclopediaScene s;
  Engine::GameObject* mine = s.scene->Find("HUD/EncyclopediaButton");
  ASSERT_NE(mine, nullptr);
  const Engine::Rect r = Engine::RectUtility::WorldRectInCanvas(*mine);
  // Bottom left of the reference layout (origin at its centre).
  EXPECT_LT(r.xMax(), -400.0f);
  EXPECT_LT(r.yMax(), -600.0f);
  for (Engine::GameObject* top : s.main.hudCanvas->children()) {
    if (top == mine) continue;
    std::vector<Engine::GameObject*> all;
    Collect(top, all);
    for (Engine::GameObject* o : all) {
      const Engine::Rect other = Engine::RectUtility::WorldRectInCanvas(*o);
      if (other.width <= 0.0f || other.height <= 0.0f) continue;
      EXPECT_FALSE(Overlap(r, other)) << o->name;
    }
  }
  // The field's cells, from world units: 100 canvas units each, both centred on the camera.
  for (const Slot* slot : s.main.slots) {
    const Engine::Vector3 p = slot->gameObject()->WorldPosition();
    const Engine::Vector2 size = slot->gameObject()->rect.sizeDelta;
    const Engine::Rect cell{p.x * 100.0f - size.x / 2.0f, p.y * 100.0f - size.y / 2.0f, size.x, size.y};
    EXPECT_FALSE(Overlap(r, cell)) << slot->gameObject()->name;
  }
}

}  // namespace
