// The boosts panel as built for the main scene: its buttons pay the boosts, its countdowns follow
// them, its free rewards follow the shared cool-down, and the HUD button shows that cool-down.
#include <gtest/gtest.h>

#include <string>

#include "Ads/PanelScene.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

// Expected countdown text for a whole number of seconds, made by the game's formatter so that the
// tests need not spell out each string.
std::string Time3(int seconds) {
  std::string t;
  TXTForm::FormatToStringTime3(t, static_cast<double>(seconds));
  return t;
}

// Counts the slots holding one level. Called with the offered level, it shows how many reward
// atoms have reached the field.
int AtomsOfLevel(const RewardScene& s, int level) {
  int n = 0;
  for (const Atom* a : s.atom) n += a->number == level ? 1 : 0;
  return n;
}

// One block of the panel: what one grant adds to the measured value.
struct RowCase {
  const char* row;
  int price;
  const char* event;
  // Seconds for the timed boosts, charges for auto-merge and atoms for the atom offer. The unit
  // does not matter, since tests compare measure before and after a press.
  int perGrant;
  int (*measure)(const PanelScene&);
};

const RowCase kRows[] = {
    {"DoubleEnergy", 2, "SQ_Energy_x2_15Min", 900, [](const PanelScene& s) { return s.energy->timeLeft; }},
    {"DoubleAntimatter", 2, "SQ_Anitmater_x2_15Min", 900, [](const PanelScene& s) { return s.antimatter->timeLeft; }},
    {"CreateTime", 2, "SQ_Create_AtomSpeed_x5_5min", 300, [](const PanelScene& s) { return s.creation->timeLeft; }},
    {"AutoMerge", 1, "SQ_AutoMegre_250", 250, [](const PanelScene& s) { return s.mn->autoMerging; }},
    // The run's highest is 130, so the offer is 128.
    {"GetAtom", 3, "SQ_Get_Atom", 1, [](const PanelScene& s) { return AtomsOfLevel(s, 128); }},
};

}  // namespace

// Each block is paid twice, first by its free button and then by its quant button, with no tick in
// between. The value must rise by one perGrant each time: 900 and then 1800 seconds for the energy
// boost.
TEST(BoostsPanel, FreeAndQuantButtonsPayEveryBlock) {
  for (const RowCase& c : kRows) {
    SCOPED_TRACE(c.row);
    PanelScene s;
    s.mn->quant = 10;
    s.Start();
    // Set after Start and before the atom block is used, because its offer depends on the highest
    // level reached in this run.
    s.mn->maxAtomsLVL_Now = 130;
    // Runs out the first cool-down, without which the free buttons could not be pressed.
    s.Ticks(30);
    // Two atoms, so both offers find a free slot.
    for (int i = 0; i < RewardScene::slotCount; ++i) s.atom[static_cast<std::size_t>(i)]->AtomData(i < 2 ? 0 : -1);
    // The atoms were written straight into the slots, so the creater has to look at them again
    // before it can place a new one.
    s.creater->CheckFillingSlots();
    s.panels->OpenAdsPanel();
    ASSERT_TRUE(s.Panel()->activeInHierarchy());
    EXPECT_EQ(s.FreeUsable(), 5);
    const int before = c.measure(s);

    ASSERT_TRUE(s.Free(c.row)->Press());
    EXPECT_EQ(c.measure(s), before + c.perGrant);
    EXPECT_EQ(s.ads->timerReward, 60);
    EXPECT_EQ(s.mn->quant, 10) << "the free reward costs nothing";
    EXPECT_EQ(s.FreeUsable(), 0) << "every free reward waits for the shared cool-down";
    // Press returns false on a button that is not interactable, and the value below confirms that
    // nothing was granted.
    EXPECT_FALSE(s.Free(c.row)->Press());
    EXPECT_EQ(c.measure(s), before + c.perGrant);

    ASSERT_TRUE(s.Quant(c.row)->Press()) << "bought rewards never wait";
    EXPECT_EQ(c.measure(s), before + 2 * c.perGrant);
    EXPECT_EQ(s.mn->quant, 10 - c.price);
    // Comparing the whole list shows that the free reward logged no purchase event.
    EXPECT_EQ(s.Events(), std::vector<std::string>{c.event});
    EXPECT_EQ(s.Quant(c.row)->gameObject()->Find("Price")->GetComponent<Engine::Text>()->text,
              std::to_string(c.price));
  }
}

// The button can be pressed even without the means to pay. Press succeeds, and it is the purchase
// behind it that refuses and opens the shop.
TEST(BoostsPanel, QuantButtonWithTooFewQuantsOpensTheShopOverThePanel) {
  for (const RowCase& c : kRows) {
    SCOPED_TRACE(c.row);
    PanelScene s;
    s.mn->quant = c.price - 1;
    s.Start();
    s.panels->OpenAdsPanel();
    const int before = c.measure(s);
    ASSERT_TRUE(s.Quant(c.row)->Press());
    EXPECT_EQ(c.measure(s), before);
    EXPECT_EQ(s.mn->quant, c.price - 1);
    EXPECT_TRUE(s.shop->activeSelf());
    EXPECT_TRUE(s.Panel()->activeSelf());
    EXPECT_TRUE(s.Events().empty());
  }
}

// Traced for 900 seconds: 300 ticks leave 600, another 300 with the panel closed leave 300, a
// second purchase makes 1200 and one tick later the text shows 1199. The remaining 1199 ticks end
// the boost.
TEST(BoostsPanel, BlockCountdownShowsTheTimeLeftAndItsFillWhetherThePanelIsShownOrNot) {
  struct Case {
    const char* row;
    int duration;
    int (*multiplier)(const MnPr&);
  };
  const Case cases[] = {
      {"DoubleEnergy", 900, [](const MnPr& m) { return m.energyProfit_rwrdBonus; }},
      {"DoubleAntimatter", 900, [](const MnPr& m) { return m.antimaterProfit_rwrdBonus; }},
      {"CreateTime", 300, [](const MnPr& m) { return m.creationTime_rwrdBonus; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    PanelScene s;
    // Pays for the two purchases of 2 quants made below.
    s.mn->quant = 4;
    s.Start();
    s.panels->OpenAdsPanel();
    Engine::GameObject* timer = s.Row(c.row)->Find("Timer");
    // The text and the fill are looked up once and read to the end, so closing and opening the
    // panel must keep the same objects.
    const Engine::Text* text = timer->Find("Time")->GetComponent<Engine::Text>();
    const Engine::Image* fill = timer->Find("Fill")->GetComponent<Engine::Image>();
    EXPECT_FALSE(timer->activeSelf());

    ASSERT_TRUE(s.Quant(c.row)->Press());
    EXPECT_TRUE(timer->activeSelf());
    EXPECT_EQ(text->text, Time3(c.duration));
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);

    s.Ticks(c.duration / 3);
    EXPECT_EQ(text->text, Time3(c.duration - c.duration / 3));
    EXPECT_FLOAT_EQ(fill->fillAmount(), 2.0f / 3.0f);

    // Closed, the boost counts on; shown again it reads the time left at once.
    s.panels->CloseAdsPanal();
    s.Ticks(c.duration / 3);
    s.panels->OpenAdsPanel();
    EXPECT_EQ(text->text, Time3(c.duration - 2 * (c.duration / 3)));
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f / 3.0f);

    // A second purchase stacks on the running countdown (read on its next second); the fill
    // stays full past one grant.
    ASSERT_TRUE(s.Quant(c.row)->Press());
    s.Ticks(1);
    EXPECT_EQ(text->text, Time3(c.duration + c.duration / 3 - 1));
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);

    // The last tick both writes the zero and hides the countdown, so the text is checked although
    // it can no longer be seen.
    s.Ticks(c.duration + c.duration / 3 - 1);
    EXPECT_EQ(text->text, "00 : 00");
    EXPECT_FALSE(timer->activeSelf());
    EXPECT_EQ(c.multiplier(*s.mn), 1);
  }
}

// The seconds after the free reward add up to one cool-down: 1 tick with the panel open, 20 with
// it closed and 39 after it is opened again.
TEST(BoostsPanel, CoolDownCountdownAndFreeButtonsFollowTheSharedReward) {
  PanelScene s;
  s.mn->quant = 5;
  s.Start();
  s.panels->OpenAdsPanel();
  EXPECT_TRUE(s.CoolDown()->activeSelf());
  EXPECT_EQ(s.CoolDownText(), "00 : 30");
  EXPECT_EQ(s.FreeUsable(), 0);
  // Quant buttons are usable from the start, while the free ones wait for the first 30 seconds.
  EXPECT_TRUE(s.Quant("DoubleEnergy")->interactable);

  s.Ticks(29);
  EXPECT_EQ(s.CoolDownText(), "00 : 01");
  EXPECT_EQ(s.FreeUsable(), 0);
  s.Ticks(1);
  EXPECT_FALSE(s.CoolDown()->activeSelf());
  EXPECT_EQ(s.FreeUsable(), 5);

  ASSERT_TRUE(s.Free("AutoMerge")->Press());
  EXPECT_EQ(s.FreeUsable(), 0);
  // The countdown is checked one tick after the reward was taken, when it already shows 59.
  s.Ticks(1);
  EXPECT_TRUE(s.CoolDown()->activeSelf());
  EXPECT_EQ(s.CoolDownText(), "00 : 59");

  // Hidden, the panel leaves its countdown alone; shown again it is current at once.
  s.panels->CloseAdsPanal();
  s.Ticks(20);
  EXPECT_EQ(s.CoolDownText(), "00 : 59");
  // No tick follows, so the 39 below must come from opening the panel and not from the next
  // second.
  s.panels->OpenAdsPanel();
  EXPECT_EQ(s.CoolDownText(), "00 : 39");
  EXPECT_EQ(s.FreeUsable(), 0);

  s.Ticks(39);
  EXPECT_FALSE(s.CoolDown()->activeSelf());
  EXPECT_EQ(s.FreeUsable(), 5);
  // Only the one free reward was taken, so there are 250 charges.
  EXPECT_EQ(s.mn->autoMerging, 250);
}

// The stages run one after another on a single scene, so their ticks add up: 12 and 18 end the
// first cool-down, then 1, 58 and 1 make up the 60 seconds after a reward. Changing the ticks of
// one stage shifts those after it.
TEST(SharedRewardButton, ShowsTheCoolDownAndAlwaysOpensThePanel) {
  PanelScene s;
  s.Start();
  Engine::GameObject* button = s.HudButton();
  ASSERT_NE(button, nullptr);
  // The service must drive the look of this very button, or the checks below would watch an object
  // that nothing updates.
  ASSERT_EQ(s.ads->rwrdBttnVis, button->GetComponent<RewardBttnVisual>());
  const Engine::Image* img = button->GetComponent<Engine::Image>();
  const Engine::Text* timer = button->Find("Timer")->GetComponent<Engine::Text>();
  const Engine::GameObject* shine = button->Find("Shine");
  auto press = [&] { return button->GetComponent<Engine::Button>()->Press(); };

  struct Stage {
    const char* name;
    bool use;   // take a free reward from the panel first
    int ticks;  // then, before the look is read
    float alpha;
    const char* text;
    bool glow;
  };
  const Stage stages[] = {
      {"start", false, 0, 0.15f, "00 : 30", false},
      {"first cool-down", false, 12, 0.15f, "00 : 18", false},
      {"available", false, 18, 1.0f, "", true},
      {"used a second ago", true, 1, 0.15f, "00 : 59", false},
      {"cooling again", false, 58, 0.15f, "00 : 01", false},
      {"available again", false, 1, 1.0f, "", true},
  };
  for (const Stage& st : stages) {
    SCOPED_TRACE(st.name);
    // The free reward is taken with the panel open and the panel closed again, so that the press
    // further down has something to open.
    if (st.use) {
      s.panels->OpenAdsPanel();
      ASSERT_TRUE(s.Free("DoubleEnergy")->Press());
      s.panels->CloseAdsPanal();
    }
    s.Ticks(st.ticks);
    EXPECT_FLOAT_EQ(img->color.a, st.alpha);
    EXPECT_EQ(timer->text, st.text);
    EXPECT_EQ(shine->activeSelf(), st.glow);

    // Dimmed or not, it opens the panel: the quant buttons never wait.
    ASSERT_TRUE(press());
    EXPECT_TRUE(s.Panel()->activeSelf());
    EXPECT_TRUE(s.panels->infoPanelOpen);
    // Closing also clears infoPanelOpen, so the next stage starts with nothing open.
    s.panels->CloseAdsPanal();
    EXPECT_FALSE(s.panels->infoPanelOpen);
  }
}

// The price is 50, and exactly 50 is enough and leaves 0. With 49.9 the press still goes through,
// but no charges are given and nothing is taken.
TEST(BoostsPanel, AutoMergeBlockSellsOneHundredFiftyChargesForFiftyAntimatter) {
  struct Case {
    float antimatter;
    int charges;
    float left;
  };
  for (const Case c : {Case{49.9f, 0, 49.9f}, Case{50.0f, 150, 0.0f}, Case{120.5f, 150, 70.5f}}) {
    SCOPED_TRACE(c.antimatter);
    PanelScene s;
    s.Start();
    // Set after Start, and no tick follows before the checks, so the antimatter income cannot blur
    // the amount left.
    s.mn->antimatterScore = c.antimatter;
    s.panels->OpenAdsPanel();
    Engine::GameObject* button = s.Row("AutoMerge")->Find("Antimatter");
    ASSERT_TRUE(button->GetComponent<Engine::Button>()->Press()) << "antimatter never waits for the cool-down";
    EXPECT_EQ(s.mn->autoMerging, c.charges);
    EXPECT_FLOAT_EQ(s.mn->antimatterScore, c.left);
    EXPECT_EQ(button->Find("Price")->GetComponent<Engine::Text>()->text, "50");
  }
}

TEST(BigContract, FortyNineQuantsBuyAnHourOfEveryBoostAndTwoAndAHalfThousandCharges) {
  struct Case {
    int quants;
    bool bought;
  };
  for (const Case c : {Case{48, false}, Case{49, true}}) {
    SCOPED_TRACE(c.quants);
    PanelScene s;
    s.mn->quant = c.quants;
    s.Start();
    // Gives the contract a running boost to add to. It costs 2 quants, so the amount under test is
    // set again afterwards; 100 ticks then bring the 900 seconds down to 800.
    s.energy->RewardBonusQuant();  // 2 quants: a running boost keeps its time
    s.mn->quant = c.quants;
    s.Ticks(100);
    s.panels->OpenAdsPanel();
    ASSERT_TRUE(s.Quant("BigContract")->Press());
    EXPECT_EQ(s.Row("BigContract")->Find("Reward"), nullptr) << "the contract is only sold";
    // One quant short, the contract must give nothing: the energy boost keeps its 800 seconds and
    // the creation boost stays off.
    if (!c.bought) {
      EXPECT_TRUE(s.shop->activeSelf());
      EXPECT_EQ(s.mn->quant, 48);
      EXPECT_EQ(s.energy->timeLeft, 800);
      EXPECT_EQ(s.creation->timeLeft, 0);
      continue;
    }
    EXPECT_EQ(s.mn->quant, 0);
    // The hour is added to the 800 seconds left and does not replace them, while the two boosts
    // that were off get 3600 each.
    EXPECT_EQ(s.energy->timeLeft, 800 + 3600);
    EXPECT_EQ(s.creation->timeLeft, 3600);
    EXPECT_EQ(s.antimatter->timeLeft, 3600);
    EXPECT_EQ(s.mn->autoMerging, 2500);
    EXPECT_EQ(s.mn->energyProfit_rwrdBonus, 2);
    EXPECT_EQ(s.mn->creationTime_rwrdBonus, 5);
    EXPECT_EQ(s.mn->antimaterProfit_rwrdBonus, 2);
    // The earlier energy purchase logged an event too, so only the last entry belongs to the
    // contract.
    EXPECT_EQ(s.Events().back(), "SQ_ALLBonus_60_Min");
    // One countdown each: an hour later everything is off.
    s.Ticks(3600);
    EXPECT_EQ(s.creation->timeLeft, 0);
    EXPECT_EQ(s.mn->creationTime_rwrdBonus, 1);
    // After the hour the energy boost still has the 800 seconds it had before the contract.
    EXPECT_EQ(s.energy->timeLeft, 800);
  }
}

// Tries each field with the free and the bought reward. When no atom can be placed, neither the
// quants nor the shared reward may be used up, so the player can ask again later.
TEST(AtomRewardBlock, TakesNothingWhenTheFieldHasNoPlaceForTheAtom) {
  struct Case {
    const char* name;
    int fill[RewardScene::slotCount];  // levels; -1 empty
    bool placed;
  };
  // The creation level is 0: a full field replaces one of its atoms, if it has one.
  const Case cases[] = {
      {"a free slot", {5, 5, 5, -1}, true},
      {"full with an atom of the creation level", {5, 0, 5, 5}, true},
      {"full without one", {5, 6, 7, 8}, false},
  };
  for (const Case& c : cases) {
    for (bool bought : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (bought ? ", bought" : ", free"));
      PanelScene s;
      s.mn->quant = 3;
      s.Start();
      for (int i = 0; i < RewardScene::slotCount; ++i) s.atom[static_cast<std::size_t>(i)]->AtomData(c.fill[i]);
      s.creater->CheckFillingSlots();
      // With 40 as the highest level of the run the offer is 39, a level none of the fields
      // contains, so counting it finds just the new atom.
      s.mn->maxAtomsLVL_Now = 40;
      // Makes the free reward available, as the free button could not be pressed otherwise.
      s.Ticks(30);
      s.panels->OpenAdsPanel();
      // Drops the sounds of opening the panel, because the refusal below is compared with the full
      // list.
      RewardScene::Played();
      ASSERT_TRUE((bought ? s.Quant("GetAtom") : s.Free("GetAtom"))->Press());
      EXPECT_EQ(AtomsOfLevel(s, 39), c.placed ? 1 : 0);
      // The price of 3 is taken only when the atom was bought and also placed, which leaves 0; the
      // other three outcomes keep 3.
      EXPECT_EQ(s.mn->quant, c.placed && bought ? 0 : 3);
      // The shared reward is used up in one case alone, a free atom that was placed. A bought one
      // never touches it.
      EXPECT_EQ(s.ads->rewardTime, !(c.placed && !bought)) << "a refused free reward keeps the cool-down";
      if (!c.placed) {
        EXPECT_EQ(RewardScene::Played(), std::vector<std::string>{"noresourse"});
      }
    }
  }
}
