// The event prestige's panels: the cash buttons and the "+" texts, the purchase blocks with
// their prices, bonuses and buy buttons, and the offer for time away with its two raises.
#include <gtest/gtest.h>

#include <string>

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirstPanel.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst_OfflinePanel.h"
#include "OnlineFirstEvent/Prestige/PrestigeUPBlock.h"
#include "EventPrestigeScene.h"

namespace {

using P = PrestigeOnlineFirst;
using Record = SaveData_OnlineFirst;

// Expected texts are built with TXTForm instead of being spelled out, so the tests pin the number
// and its prefix or suffix and stay valid if the formatter's digits change.
std::string Percent(double v) {
  std::string s;
  TXTForm::FormStr(s, v, "", "%");
  return s;
}
std::string Price(double v) {
  std::string s;
  TXTForm::FormStr(s, v);
  return s;
}
// The panel's point texts carry a prefix, "+" for what can be collected and "X " for the current
// scores, and use the FormStrFloat6 form.
std::string Points(double v, const char* prefix) {
  std::string s;
  TXTForm::FormStrFloat6(s, v, prefix);
  return s;
}

Engine::Text* NewText(Engine::Scene& scene, Engine::GameObject* parent, const std::string& name) {
  return scene.CreateObject(name, parent)->AddComponent<Engine::Text>();
}
Engine::Button* NewButton(Engine::Scene& scene, Engine::GameObject* parent, const std::string& name) {
  return scene.CreateObject(name, parent)->AddComponent<Engine::Button>();
}

// The prestige panel on the switchboard's prestige panel object, wired as the screen wires it.
struct PrestigePanelScene : EventPrestigeScene {
  PrestigeOnlineFirstPanel* panel = nullptr;
  // The index equals the block's bonusOption: 0 is auto-next, 1 the offline track, 2 the prestige
  // speed track and 3 the gun speed track.
  PrestigeUPBlock* blocks[4] = {};

  explicit PrestigePanelScene(const Record& stored = Record()) : EventPrestigeScene(stored) {
    Engine::Scene& sc = *scene;
    // The component sits on the very object the switchboard toggles, so Open_Prestige_Panel shows
    // and hides it.
    Engine::GameObject* root = prestigePanel;
    panel = root->AddComponent<PrestigeOnlineFirstPanel>();
    panel->plusSpeedPrestigeTxt = NewText(sc, root, "plusSpeed");
    panel->currentSpeedPrestigeTxt = NewText(sc, root, "currentSpeed");
    panel->plusMevPrestigeTxt = NewText(sc, root, "plusMev");
    panel->currentMevPrestigeTxt = NewText(sc, root, "currentMev");
    panel->speedUpBttn = NewButton(sc, root, "speedUp");
    panel->mevUpBttn = NewButton(sc, root, "mevUp");
    // A local copy of the pointer is captured, so the button handlers don't reach through this
    // scene object.
    MnPr_OnlineFirst* m = manager;
    panel->speedUpBttn->onClick.AddListener([m] { m->GetPrestigeSpeed(); });
    panel->mevUpBttn->onClick.AddListener([m] { m->GetPrestigeMeV(); });
    for (int option = 0; option < 4; ++option) {
      Engine::GameObject* go = sc.CreateObject("block" + std::to_string(option), root);
      auto* b = go->AddComponent<PrestigeUPBlock>();
      b->bonusOption = option;
      b->thisGO = go;
      b->thisBttn = NewButton(sc, go, "buy");
      b->costValue_Txt = NewText(sc, go, "cost");
      b->currentBonusValue_Txt = NewText(sc, go, "current");
      b->bonusValue_Txt = NewText(sc, go, "next");
      b->maxBonusValue_Txt = NewText(sc, go, "max");
      b->maxLvlGO = sc.CreateObject("max sign", go);
      b->maxLvlGO->SetActive(false);
      PrestigeOnlineFirst* pr = prestige;
      PrestigeOnlineFirstPanel* pn = panel;
      // The order matters: the purchase is made first, and AppointBlock_AfterUp comes last so that
      // the blocks are filled from the levels and points the first two calls leave behind.
      b->thisBttn->onClick.AddListener([b, pr, pn] {
        b->UpBonuses();
        pr->UpPrestige_Bonuses();
        pn->AppointBlock_AfterUp();
      });
      blocks[option] = b;
    }
    // Block 0 goes to its own field because it is offered alone until auto-next is bought; the
    // other three then take its place.
    panel->nextBLockUpblock = blocks[0];
    panel->block1 = blocks[1];
    panel->block2 = blocks[2];
    panel->block3 = blocks[3];
  }

  // Open_Prestige_Panel is a toggle, so calling it on a shown panel would close it. The guards
  // here and in Hide() make both calls repeatable.
  void Show() {
    if (!prestigePanel->activeSelf()) sw->Open_Prestige_Panel();
  }
  void Hide() {
    if (prestigePanel->activeSelf()) sw->Open_Prestige_Panel();
  }
  bool CashLit() const { return panel->speedUpBttn->interactable && panel->mevUpBttn->interactable; }
  // Not the opposite of CashLit(): if just one of the two buttons were lit, both helpers would
  // return false. Tests that check both therefore also prove that the buttons change together.
  bool CashDark() const { return !panel->speedUpBttn->interactable && !panel->mevUpBttn->interactable; }
  // One accrual of the manager's fixed step on the open event screen.
  void Accrue() {
    DataBaseOnlineFirst::locationOpen = true;
    manager->Step(0.25f);
  }
};

TEST(EventPrestigePanel, TheCashButtonsLightAboveATenThousandthOfAPoint) {
  PrestigePanelScene s;
  const struct {
    float points;
    bool lit;
  } cases[] = {{0.0f, false}, {0.0001f, false}, {0.00011f, true}, {2.5f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points);
    // Set before the panel is shown, because showing it is what decides the buttons. The limit
    // itself stays dark: 0.0001 is not enough, 0.00011 is.
    s.prestige->valueForCollect = c.points;
    s.Show();
    EXPECT_EQ(s.CashLit(), c.lit);
    EXPECT_EQ(s.CashDark(), !c.lit);
    // Show() does nothing on an open panel, so without this the next case would keep the buttons
    // of the last one.
    s.Hide();
  }
}

TEST(EventPrestigePanel, TheShownPanelFollowsTheAccrualAndTheCashButtonsStayLit) {
  PrestigePanelScene s;
  P& p = *s.prestige;
  // 3.5 and 1.25 are exact in binary, so the float scores and the double literals in the expected
  // texts are the same numbers.
  p.mainScore_Speed = 3.5f;
  p.mainScore_Mev = 1.25f;
  s.Show();
  EXPECT_TRUE(s.CashDark());
  EXPECT_EQ(s.panel->currentSpeedPrestigeTxt->text, Points(3.5, "X "));
  EXPECT_EQ(s.panel->currentMevPrestigeTxt->text, Points(1.25, "X "));
  EXPECT_EQ(s.panel->plusSpeedPrestigeTxt->text, Points(0.0, "+"));

  p.allFiilingCells = 1000000;
  BlockCells::BlockLvl(10);
  // Called again after the cells and the block level change, so that the accrual below works with
  // a speed that reflects them.
  p.CalcPrestigeSpeed();
  s.Accrue();
  // Makes sure the accrual really passed the lighting limit; otherwise the checks after it would
  // say nothing about following the points.
  ASSERT_GT(p.valueForCollect, 0.0001f);
  EXPECT_TRUE(s.CashLit());
  EXPECT_EQ(s.panel->plusSpeedPrestigeTxt->text, Points(p.valueForCollect, "+"));
  // Both plus texts show the same amount, since the collected points can be cashed into either
  // score.
  EXPECT_EQ(s.panel->plusMevPrestigeTxt->text, Points(p.valueForCollect, "+"));

  // Lit once, they stay lit while the panel is shown.
  p.valueForCollect = 0.0f;
  // With no filled cells the recalculated speed adds nothing, so the text falls back to zero while
  // the buttons keep their light.
  p.allFiilingCells = 0;
  p.CalcPrestigeSpeed();
  s.Accrue();
  EXPECT_TRUE(s.CashLit());
  EXPECT_EQ(s.panel->plusSpeedPrestigeTxt->text, Points(0.0, "+"));
  // Shown again, the panel looks afresh, and hidden it no longer follows.
  s.Hide();
  s.Show();
  EXPECT_TRUE(s.CashDark());
  s.Hide();
  // These 50 points would change the text if the hidden panel still listened to the accrual; it
  // must keep the zero from its last show.
  p.valueForCollect = 50.0f;
  s.Accrue();
  EXPECT_EQ(s.panel->plusSpeedPrestigeTxt->text, Points(0.0, "+"));
}

TEST(EventPrestigePanel, BeforeAutoNextIsBoughtOnlyItsBlockIsOfferedAtOneHundredPoints) {
  PrestigePanelScene s;
  // Just under the price of 100, so the block is offered but its button stays dark.
  s.prestige->valueForCollect = 99.99f;
  s.Show();
  PrestigeUPBlock& next = *s.blocks[0];
  EXPECT_TRUE(next.thisGO->activeSelf());
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(s.blocks[i]->thisGO->activeSelf()) << i;
  EXPECT_EQ(next.costValue_Txt->text, Price(100));
  // Auto-next is a single yes-or-no purchase with no next level, so its bonus text is empty.
  EXPECT_EQ(next.bonusValue_Txt->text, "");
  EXPECT_FALSE(next.thisBttn->interactable);
  EXPECT_FALSE(next.maxLvlGO->activeSelf());

  // Exactly the price lights it, as the points come in.
  s.prestige->valueForCollect = 100.0f;
  // Raising the event by hand refreshes the blocks without running an accrual, which could move
  // the points off the exact price.
  P::changeValEvent.Raise();
  EXPECT_TRUE(next.thisBttn->interactable);

  ASSERT_TRUE(next.thisBttn->Press());
  EXPECT_TRUE(s.prestige->autoNextBlock);
  EXPECT_EQ(s.prestige->valueForCollect, 0.0f);
  EXPECT_FALSE(s.prestigePanel->activeSelf()) << "the event's run starts over";
  // The track blocks take its place.
  EXPECT_FALSE(next.thisGO->activeSelf());
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(s.blocks[i]->thisGO->activeSelf()) << i;
}

TEST(EventPrestigePanel, TrackBlocksOfferTheNextLevelInPercent) {
  // Percentages and prices as the bonus and price texts show them.
  const struct {
    const char* name;
    int block;
    // -1 means the track is not bought yet; 0 to 4 are the levels owned.
    int32_t level;
    float points;
    // The price is that of the next level, not the owned one: gun speed at level 1 shows 400% now,
    // 800% next, and 6000 to get there.
    double current, next, max, price;
    // The rows at level 4 hold 1e9 points, far above the shown price, so a dark button there can
    // only come from the top level and not from a lack of points.
    bool lit, atMax;
  } cases[] = {
      {"gun speed at level 1", 3, 1, 6000.0f, 400, 800, 3200, 6000, true, false},
      {"gun speed at level 1, short", 3, 1, 5999.0f, 400, 800, 3200, 6000, false, false},
      {"offline not bought", 1, -1, 200.0f, 0, 10, 100, 200, true, false},
      {"prestige speed at level 2", 2, 2, 100.0f, 50, 75, 100, 12500, false, false},
      // At the top: entry 5, equal to entry 4, and never for sale.
      {"offline at level 4", 1, 4, 1e9f, 100, 100, 100, 35000, false, true},
      {"gun speed at level 4", 3, 4, 1e9f, 3200, 3200, 3200, 100000, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Record r;
    // The track blocks stay hidden until auto-next is owned, so each case needs it.
    r.autoNextBlock = true;
    // Just the track under test gets the case's level; the other two stay unbought.
    r.offlinePrestige_LVL = c.block == 1 ? c.level : -1;
    r.prestigeSpeed_LVL = c.block == 2 ? c.level : -1;
    r.gunSpeedBonus_LVL = c.block == 3 ? c.level : -1;
    // A new scene per case, with the level arriving through the stored record and not written into
    // the running prestige.
    PrestigePanelScene s(r);
    s.prestige->valueForCollect = c.points;
    s.Show();
    const PrestigeUPBlock& b = *s.blocks[c.block];
    EXPECT_EQ(b.currentBonusValue_Txt->text, Percent(c.current));
    EXPECT_EQ(b.bonusValue_Txt->text, Percent(c.next));
    EXPECT_EQ(b.maxBonusValue_Txt->text, Percent(c.max));
    EXPECT_EQ(b.costValue_Txt->text, Price(c.price));
    EXPECT_EQ(b.thisBttn->interactable, c.lit);
    EXPECT_EQ(b.maxLvlGO->activeSelf(), c.atMax);
    // The accrual's refresh agrees with the show.
    P::changeValEvent.Raise();
    // The show and the accrual's event must reach the same answer, or a button would change its
    // state on the first accrual after opening.
    EXPECT_EQ(b.thisBttn->interactable, c.lit);
    EXPECT_EQ(b.maxLvlGO->activeSelf(), c.atMax);
  }
}

TEST(EventPrestigePanel, BuyingATrackLevelRefillsTheBlocksForTheNextOne) {
  Record r;
  r.autoNextBlock = true;
  PrestigePanelScene s(r);
  // The first gun level costs 500, so 750 is enough for it and leaves a surplus that shows what
  // happens to the rest.
  s.prestige->valueForCollect = 750.0f;
  s.Show();
  PrestigeUPBlock& gun = *s.blocks[3];
  ASSERT_TRUE(gun.thisBttn->interactable);
  ASSERT_TRUE(gun.thisBttn->Press());
  EXPECT_EQ(s.prestige->gunSpeedBonus_LVL, 0);
  // The stored value is a multiplier while the text shows the gain over normal: 3.0 becomes (3 -
  // 1) × 100 = 200%.
  EXPECT_EQ(s.prestige->gunSpeedBonusValue, 3.0f);
  // A purchase clears the whole balance, not just its price: nothing remains of the 250 points
  // above the 500.
  EXPECT_EQ(s.prestige->valueForCollect, 0.0f);
  EXPECT_FALSE(s.prestigePanel->activeSelf());
  // The purchase has already hidden the panel, yet the block must be refilled: 200% owned, 400%
  // next, at a price of 2000.
  EXPECT_EQ(gun.currentBonusValue_Txt->text, Percent(200));
  EXPECT_EQ(gun.bonusValue_Txt->text, Percent(400));
  EXPECT_EQ(gun.costValue_Txt->text, Price(2000));
  EXPECT_FALSE(gun.thisBttn->interactable);
  // Shown again with nothing collected, nothing can be bought.
  s.Show();
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(s.blocks[i]->thisBttn->interactable) << i;
}

TEST(EventPrestigePanel, AfterCashingNothingIsForSaleWhenThePanelIsShownAgain) {
  Record r;
  r.autoNextBlock = true;
  PrestigePanelScene s(r);
  s.prestige->valueForCollect = 600.0f;
  s.Show();
  ASSERT_TRUE(s.blocks[3]->thisBttn->interactable);
  ASSERT_TRUE(s.panel->speedUpBttn->Press());
  // The collected points are added to the score, which starts at 1: 1 + 600 = 601.
  EXPECT_EQ(s.prestige->mainScore_Speed, 601.0f);
  EXPECT_FALSE(s.prestigePanel->activeSelf());
  // Shown again before any accrual: the buy buttons know the points are gone.
  s.Show();
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(s.blocks[i]->thisBttn->interactable) << i;
  // A press on a dark button returns false and must not run its handler, so the gun level stays at
  // -1.
  EXPECT_FALSE(s.blocks[3]->thisBttn->Press());
  EXPECT_EQ(s.prestige->gunSpeedBonus_LVL, -1);
}

TEST(EventPrestigePanel, ANewEventShowsTheBlocksOfAFreshPrestige) {
  Record r;
  r.autoNextBlock = true;
  r.gunSpeedBonus_LVL = 4;
  PrestigePanelScene s(r);
  // Enough for the first offline level at 200, so that button is lit before the reset, while the
  // gun track is already at its top.
  s.prestige->valueForCollect = 250.0f;
  s.Show();
  ASSERT_TRUE(s.blocks[3]->maxLvlGO->activeSelf());
  ASSERT_TRUE(s.blocks[1]->thisBttn->interactable);
  s.Hide();

  // The server announces a new event; it starts from a fresh record.
  s.manager->EndEvent_ResetData();
  s.manager->StartBlock();
  s.Show();
  EXPECT_TRUE(s.blocks[0]->thisGO->activeSelf());
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(s.blocks[i]->thisGO->activeSelf()) << i;
  // The old 250 points would cover the price of 100, so a dark button shows that the reset cleared
  // the points along with the purchases.
  EXPECT_FALSE(s.blocks[0]->thisBttn->interactable);

  // Once auto-next is bought again, the gun track starts from the bottom.
  s.Hide();
  s.prestige->autoNextBlock = true;
  // Exactly the price of the first gun level. A track still at level 4 would show its max sign and
  // stay dark.
  s.prestige->valueForCollect = 500.0f;
  s.Show();
  EXPECT_FALSE(s.blocks[3]->maxLvlGO->activeSelf());
  EXPECT_TRUE(s.blocks[3]->thisBttn->interactable);
  EXPECT_EQ(s.blocks[3]->costValue_Txt->text, Price(500));
}

// The offer for time away on the switchboard's offline panel, wired as the screen wires it.
struct OfflinePanelScene : EventPrestigeScene {
  PrestigeOnlineFirst_OfflinePanel* panel = nullptr;
  Engine::Button* take = nullptr;

  explicit OfflinePanelScene(int quants) : EventPrestigeScene(Record(), true, quants) {
    Engine::Scene& sc = *scene;
    Engine::GameObject* root = offlinePanel;
    panel = root->AddComponent<PrestigeOnlineFirst_OfflinePanel>();
    panel->prestigeValue = NewText(sc, root, "value");
    panel->timerOffline = NewText(sc, root, "timer");
    panel->quantCostTxt = NewText(sc, root, "quantCost");
    panel->quantBonus = NewButton(sc, root, "x2");
    panel->rwrdBttn = NewButton(sc, root, "x1.5");
    take = NewButton(sc, root, "take");
    PrestigeOnlineFirst_OfflinePanel* p = panel;
    panel->quantBonus->onClick.AddListener([p] { p->QuantBonus(); });
    panel->rwrdBttn->onClick.AddListener([p] { p->ShowRewardAds(); });
    take->onClick.AddListener([p] { p->GetPrestigeBonus(); });
    // Recording starts before a button can be pressed, so Events() counts whatever the test's own
    // actions send.
    RecordAnalytics();
    mn->quant = quants;
  }

  // The offer lives in static fields of the prestige and is written before the panel opens,
  // because the panel fills its texts from them when shown.
  void Offer(float points, float seconds) {
    P::totoalPrestige_Offline = points;
    P::timer_Offline = seconds;
    // The switchboard call is a toggle, so it is made only while the panel is hidden.
    if (!offlinePanel->activeSelf()) sw->Open_Offline_Prestige_Panel();
    Step(0.0);  // the first show also writes the quant price
  }
  std::string Shown() const { return panel->prestigeValue->text; }
  static std::string Value(float v) {
    std::string s;
    TXTForm::FormStrFloat6(s, static_cast<double>(v));
    return s;
  }
};

TEST(EventPrestigeOfflinePanel, TheFreeRaiseMakesTheOfferHalfAgainAndTakingCreditsIt) {
  OfflinePanelScene s(0);
  // A balance that isn't zero shows that taking the offer adds to it: 1 + 15 = 16, not a plain 15.
  s.prestige->valueForCollect = 1.0f;
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so no part of the time text is zero.
  s.Offer(10.0f, 3725.0f);
  EXPECT_EQ(s.Shown(), OfflinePanelScene::Value(10.0f));
  std::string time;
  TXTForm::FormatToStringTime3(time, 3725.0);
  EXPECT_EQ(s.panel->timerOffline->text, time);
  EXPECT_EQ(s.panel->quantCostTxt->text, Price(3));
  EXPECT_TRUE(s.panel->rwrdBttn->interactable);
  // Lit even with no quants: a lack of them is dealt with on the press and not by darkening the
  // button.
  EXPECT_TRUE(s.panel->quantBonus->interactable);

  ASSERT_TRUE(s.panel->rwrdBttn->Press());
  EXPECT_EQ(P::totoalPrestige_Offline, 15.0f);
  EXPECT_EQ(s.Shown(), OfflinePanelScene::Value(15.0f));
  EXPECT_FALSE(s.panel->rwrdBttn->interactable);
  // The two raises exclude each other, so using the free one also darkens the paid one.
  EXPECT_FALSE(s.panel->quantBonus->interactable);
  // A change of the reward service does not light them again.
  EventMaster::changeRewardStatus_Event.Raise();
  EXPECT_FALSE(s.panel->rwrdBttn->interactable);
  // Only one raise per offer, whichever way it is asked for.
  s.panel->ShowRewardAds();
  s.panel->QuantBonus();
  EXPECT_EQ(P::totoalPrestige_Offline, 15.0f);

  ASSERT_TRUE(s.take->Press());
  EXPECT_EQ(s.prestige->valueForCollect, 16.0f);
  // The offer is emptied once credited, so the same points can't be taken twice.
  EXPECT_EQ(P::totoalPrestige_Offline, 0.0f);
  EXPECT_EQ(P::timer_Offline, 0.0f);
  EXPECT_FALSE(s.offlinePanel->activeSelf());
}

TEST(EventPrestigeOfflinePanel, DoublingCostsThreeQuantsAndTooFewOpenTheShop) {
  {
    // One quant short of the price of 3. The press must leave both offer and balance alone and
    // open the shop.
    OfflinePanelScene s(2);
    s.Offer(10.0f, 600.0f);
    s.panel->quantBonus->Press();
    EXPECT_EQ(P::totoalPrestige_Offline, 10.0f);
    EXPECT_EQ(s.mn->quant, 2);
    EXPECT_TRUE(s.ocp->shopPanel && s.ocp->shopPanel->activeSelf());
    // A refused doubling doesn't use up the raise: both buttons stay lit, so the player can come
    // back from the shop and try again.
    EXPECT_TRUE(s.panel->quantBonus->interactable);
    EXPECT_TRUE(s.panel->rwrdBttn->interactable);
    // The spending event belongs to a completed purchase, so a refused one must not send it.
    EXPECT_EQ(s.Events("SQ_OnlineFirst_PrestigeOffline"), 0);
  }
  {
    // Exactly the price is enough: 10 points become 20 and the balance drops from 3 to 0.
    OfflinePanelScene s(3);
    s.Offer(10.0f, 600.0f);
    ASSERT_TRUE(s.panel->quantBonus->Press());
    EXPECT_EQ(P::totoalPrestige_Offline, 20.0f);
    EXPECT_EQ(s.Shown(), OfflinePanelScene::Value(20.0f));
    EXPECT_EQ(s.mn->quant, 0);
    EXPECT_EQ(s.Events("SQ_OnlineFirst_PrestigeOffline"), 1);
    EXPECT_FALSE(s.panel->quantBonus->interactable);
    EXPECT_FALSE(s.panel->rwrdBttn->interactable);
    // The next offer may be raised again.
    s.take->Press();
    // Taking the offer closed the panel, so this call opens it again, and that opening must clear
    // the used-raise flag left by the last offer.
    s.Offer(4.0f, 300.0f);
    EXPECT_FALSE(s.panel->rewardedWasShowed);
    EXPECT_TRUE(s.panel->quantBonus->interactable);
    EXPECT_TRUE(s.panel->rwrdBttn->interactable);
  }
}

}  // namespace
