// The legendary seats as the main scene builds them: one per location in location order, and the
// lab's seat driven with its buttons through the shop, the hire card and the legend's card.
#include <gtest/gtest.h>

#include <string>

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "ScientistsScene.h"
#include "Sciens/LegendaryScientist.h"
#include "Sciens/ShopLegend.h"
#include "Sciens/ShopSlot.h"

namespace {

using Loc = Enums::Locations;

// Seats are picked by the location's number, so that number must equal the seat's place in the
// list; at() throws on a short list instead of reading past it. PressLegend goes through the
// button on the seat's own object, so it also covers the wiring from button to seat.
struct LegendScreen : ScientistsScene {
  LegendaryScientist& Legend(Loc l) const { return *all->legendaryScientists.at(static_cast<size_t>(l)); }
  bool PressLegend(Loc l) const { return Legend(l).gameObject()->GetComponent<Engine::Button>()->Press(); }
  Engine::Button* In(Engine::GameObject* panel, const std::string& path) const { return ButtonAt(panel, path); }
};

}  // namespace

// The list size is asserted first because Legend() would throw on a missing seat. Each case then
// compares the seat's own locations field with its index, so five seats in the wrong order still
// fail.
TEST(LegendaryScreen, OneSeatOnEachLocationsScreenInLocationOrder) {
  LegendScreen s;
  ASSERT_EQ(s.all->legendaryScientists.size(), 5u);
  struct Case {
    Loc where;
    const char* screen;
  };
  for (const Case& c : {Case{Loc::reactor, "Reactor"}, Case{Loc::scientist, "ScienceLab"},
                        Case{Loc::collider, "Collider"}, Case{Loc::dataCentr, "DataCentre"},
                        Case{Loc::energoCard, "ModuleGenerator"}}) {
    LegendaryScientist& seat = s.Legend(c.where);
    EXPECT_EQ(seat.locations, c.where) << c.screen;
    EXPECT_TRUE(seat.plus->activeSelf()) << c.screen;
    EXPECT_FALSE(seat.sceintisrPhotoImg->gameObject()->activeSelf()) << c.screen;
    // An empty seat shows no level badge.
    EXPECT_FALSE(seat.levelNowTxt->gameObject()->activeInHierarchy()) << c.screen;
    // Climb to the root object and compare it with the screen found by name: the seat may sit at
    // any depth, but it has to hang under that screen.
    const Engine::GameObject* up = seat.gameObject();
    while (up->parent()) up = up->parent();
    EXPECT_EQ(up, s.scene->Find(c.screen)) << c.screen;
  }
  EXPECT_TRUE(LabShellScene::OnView(s.Legend(Loc::scientist).gameObject()));
}

TEST(LegendaryScreen, LabSeatHiresThroughTheShopAndCardAndBoostsKnowledge) {
  LegendScreen s;
  s.mn->prestigeScore = 1000;
  s.Hire(0);
  // Read before the legend is hired, because the hire rescales this profit.
  const float base = s.Seat(0).knowlgeProfit;
  s.mn->prestigeScore = 300000;
  ASSERT_TRUE(s.PressLegend(Loc::scientist));
  ASSERT_TRUE(LabShellScene::OnView(s.ocp->legendSciensShop));
  ASSERT_TRUE(s.In(s.ocp->legendSciensShop, "Window/Portraits/Portrait2")->Press());
  ASSERT_TRUE(LabShellScene::OnView(s.ocp->legendSciensShopCard));
  ASSERT_TRUE(s.In(s.ocp->legendSciensShopCard, "Window/Hire")->Press());
  LegendaryScientist& lab = s.Legend(Loc::scientist);
  EXPECT_EQ(lab.variant, 2);
  EXPECT_EQ(lab.levelNow, 0);
  EXPECT_FLOAT_EQ(s.mn->prestigeScore, 0.0f);
  // The boost is a whole percent of the plain value: 105 means a factor of 1.05, and the seat's
  // text shows 105 - 100 = 5. Levels count from 0 but are shown from 1.
  EXPECT_EQ(s.mn->bonus_Legendary_Sciens, 105);
  EXPECT_FLOAT_EQ(s.Seat(0).knowlgeProfit, base * 1.05f);
  EXPECT_EQ(lab.bonusTxt->text, "5 %");
  EXPECT_EQ(lab.levelNowTxt->text, "1");
  EXPECT_FALSE(LabShellScene::OnView(s.ocp->legendSciensShop));
  EXPECT_FALSE(LabShellScene::OnView(s.ocp->legendSciensShopCard));
  // The seat now opens its card; the shop no longer offers the legend.
  ASSERT_TRUE(s.PressLegend(Loc::scientist));
  ASSERT_TRUE(LabShellScene::OnView(s.ocp->legendSciensCard));
  EXPECT_EQ(s.ocp->legendSciensCard->Find("Window/Level")->GetComponent<Engine::Text>()->text, "1/50");
  // The step up from level 0 costs 9 quants, so 100 is enough. The new level arrives with the next
  // tick, not with the press.
  s.mn->quant = 100;
  ASSERT_TRUE(s.In(s.ocp->legendSciensCard, "Window/UpForQuants")->Press());
  s.Ticks(1);
  EXPECT_EQ(lab.levelNow, 1);
  EXPECT_EQ(s.mn->bonus_Legendary_Sciens, 110);
  ASSERT_TRUE(s.In(s.ocp->legendSciensCard, "Window/Close")->Press());
  EXPECT_FALSE(LabShellScene::OnView(s.ocp->legendSciensCard));
  // The reactor's seat is off screen here: its tap handler opens the shop.
  s.Legend(Loc::reactor).OpenInfoPanel();
  ASSERT_TRUE(LabShellScene::OnView(s.ocp->legendSciensShop));
  // A legend seated in the lab is taken for the reactor too, so its portrait is hidden there.
  EXPECT_FALSE(s.ocp->legendSciensShop->Find("Window/Portraits/Portrait2")->activeSelf());
  EXPECT_TRUE(s.ocp->legendSciensShop->Find("Window/Portraits/Portrait3")->activeSelf());
}
