/*
 * Checks how ParticleMan works out the charge of one particle and the injections of a shot, pays
 * hits into traps and switches auto mode. Charge and injections are static members, so a value
 * outlives the call that set it, and the tests assign them directly before simulating a hit. Scene
 * fields are the inputs: a test writes them, calls a method or raises an event, then reads the
 * statics, the texts and the hub's multiplier. Tests of the start-up state change the fields
 * before Begin, since Begin is what resets or computes them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ColliderScene.h"
#include "Collider/OpenCloseCollider.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/EventMaster.h"

namespace {

TEST(ParticleMan, ChargeMultipliesEveryFactor) {
  ColliderScene s;
  struct Case {
    double legend;
    float techno;
    float card;
    double charge;
    const char* text;
  };
  // The charge is legend / 100 x techno x (1 + card / 100): 250 / 100 x 2 x 1.5 gives 7.5. The
  // fourth row widens 1.2f because the comparison is exact and the card factor carries
  // single-precision rounding. The text of 4.125 is not checked, as it lies midway between two
  // two-decimal values.
  for (const Case& k : std::vector<Case>{{100, 1, 0, 1, "1.00"},
                                         {250, 2, 50, 7.5, "7.50"},
                                         {412.5, 1, 0, 4.125, nullptr},
                                         {100, 1.25f, 20, 1.25 * static_cast<double>(1.2f), "1.50"},
                                         {5000, 4, 0, 200, "200"}}) {
    s.mn->bonus_Legendary_Collider = k.legend;
    s.comp->upPrgs.chargeCollider_UpTecno = k.techno;
    s.cards->collider_PatriclesPower_23 = k.card;
    ParticleMan::CaclOneParticleCharge(s.info->oneParticleCharge_ValTxt);
    EXPECT_EQ(ParticleMan::oneAtomIncrease, k.charge) << k.legend;
    if (k.text) {
      EXPECT_EQ(s.info->oneParticleCharge_ValTxt->text, k.text) << k.legend;
    }
  }
  // Without the resource state nothing is known to compute from: the charge stays.
  s.hub->mnPr = nullptr;
  // The 200 expected below is left over from the last row of the table, so this check depends on
  // that row staying last.
  ParticleMan::CaclOneParticleCharge(nullptr);
  EXPECT_EQ(ParticleMan::oneAtomIncrease, 200.0);
}

TEST(ParticleMan, ChargeIsDrawnAgainFromTheLoadedGameAtStart) {
  ColliderScene s;
  s.mn->bonus_Legendary_Collider = 0;  // not loaded yet when the controller is created
  s.scene->Begin();
  EXPECT_EQ(ParticleMan::oneAtomIncrease, 0.0);
  s.mn->bonus_Legendary_Collider = 300;  // what the save restores
  // The first frame computes the charge a second time, 300 / 100 = 3, so a bonus restored after
  // Begin still counts.
  s.scene->Frame();
  EXPECT_EQ(ParticleMan::oneAtomIncrease, 3.0);
  EXPECT_EQ(s.info->oneParticleCharge_ValTxt->text, "3.00");
}

TEST(ParticleMan, InjectionsOfAShot) {
  ColliderScene s;
  s.ingections->total_Bonus = 1.5f;
  s.cards->collider_Ingections_22 = 0.5f;
  struct Case {
    float attempts;
    bool autoMode;
    float injections;
  };
  // The base is 1.5 + 0.5 = 2 injections, and auto mode doubles it to 4. Attempts cap the shot
  // only when they are above zero and below that figure: 0.5 left gives 0.5, and 3 left in auto
  // mode gives 3. With 0 or -1 attempts the full 2 stays.
  for (const Case& k : std::vector<Case>{{0.5f, false, 0.5f},
                                         {30, false, 2},
                                         {2, false, 2},
                                         {0, false, 2},
                                         {-1, false, 2},
                                         {3, true, 3},
                                         {30, true, 4}}) {
    s.collider().attemtQua = k.attempts;
    s.pm().autoColliderStatus = k.autoMode;
    s.pm().IngectionQuanity();
    EXPECT_EQ(ParticleMan::ingectionQuanity, k.injections) << k.attempts << " " << k.autoMode;
  }
}

TEST(ParticleMan, BaseInjectionsFollowTheAiLabAndTheCards) {
  ColliderScene s;
  s.Begin();
  EXPECT_EQ(ParticleMan::ingectionQuanity, 1.0f);
  s.ingections->total_Bonus = 3;
  // Changing the bonus alone does nothing visible; the event makes the controller recompute the
  // static and its text. The later card event adds its 2 to these 3.
  EventMaster::ai_Ups_Event.Raise();
  EXPECT_EQ(ParticleMan::ingectionQuanity, 3.0f);
  EXPECT_EQ(s.pm().ingectionsQaunity_Txt->text, "3");
  s.cards->collider_Ingections_22 = 2;
  EventMaster::moreIngectionOfCollider_Event.Raise();
  EXPECT_EQ(ParticleMan::ingectionQuanity, 5.0f);
}

TEST(ParticleMan, CreatedWithTheShotBurstAndNoAutoMode) {
  ColliderScene s;
  // Both fields get values that Begin has to overwrite, so the checks cannot pass on defaults.
  s.pm().autoColliderStatus = true;
  s.pm().counter = 4;
  s.Begin();
  EXPECT_FALSE(s.pm().autoColliderStatus);
  EXPECT_EQ(s.pm().counter, 0);
  EXPECT_EQ(s.pm().partQuaNow, 5);
  EXPECT_EQ(s.pm().startCollider->emission.burstCount, 5);
  EXPECT_EQ(s.pm().timeBetweenExperiment, 0.68f);
  EXPECT_NE(s.pm().collChargeAnim, nullptr);
  EXPECT_EQ(ParticleMan::startTransphorm, &s.pm().gameObject()->transform);
}

TEST(ParticleMan, EveryTenthShotRecomputesTheMultiplierFromTheTraps) {
  ColliderScene s;
  s.Begin();
  s.w.allTraps->ResetGame();
  s.OpenTrap(0, 0, 20);
  s.pm().startCollBttn->interactable = false;
  s.mn->colliderMultiplier = 999;
  // Nine shots leave the planted 999 alone. The tenth replaces it with the sum of the trap
  // profits, 20 in trap 0 plus the 1 that the reset leaves in the new game's trap, and sets the
  // counter back to 0.
  for (int i = 0; i < 9; ++i) s.pm().OnButton();
  EXPECT_EQ(s.mn->colliderMultiplier, 999.0);
  EXPECT_TRUE(s.pm().startCollBttn->interactable);
  s.pm().OnButton();
  EXPECT_EQ(s.mn->colliderMultiplier, 21.0);
  EXPECT_EQ(s.pm().counter, 0);
}

TEST(ParticleMan, HitsAddOnlyWhatFits) {
  ColliderScene s;
  s.Begin();
  struct Case {
    double profit;
    double charge;
    float injections;
    double profitAfter;
    double multiplierRise;
  };
  // A level 0 trap holds 30. From 29, a hit of 5 x 1 stores only 1, and the multiplier rises by
  // that 1 rather than by 5. From 1, a hit of 2 x 3 fits whole and adds 6. A full trap takes
  // nothing, so the multiplier stays at 100.
  for (const Case& k : std::vector<Case>{{29, 5, 1, 30, 1},
                                         {10, 1, 0.5f, 10.5, 0.5},
                                         {1, 2, 3, 7, 6},
                                         {30, 5, 1, 30, 0}}) {
    Trap& t = s.OpenTrap(2, 0, k.profit);
    ParticleMan::oneAtomIncrease = k.charge;
    ParticleMan::ingectionQuanity = k.injections;
    s.mn->colliderMultiplier = 100;
    s.pm().OnParticleCollision(t.gameObject(), k.injections);
    SCOPED_TRACE(testing::Message() << k.profit << " + " << k.charge << " x " << k.injections);
    EXPECT_EQ(t.profit, k.profitAfter);
    EXPECT_EQ(s.mn->colliderMultiplier, 100 + k.multiplierRise);
  }
}

TEST(ParticleMan, HitsOnClosedTrapsAndOtherObjectsAreIgnored) {
  ColliderScene s;
  s.Begin();
  ParticleMan::oneAtomIncrease = 4;
  ParticleMan::ingectionQuanity = 1;
  s.mn->colliderMultiplier = 10;
  Trap& closed = s.trap(0);
  closed.workedTrap = false;
  closed.Start();
  s.pm().OnParticleCollision(closed.gameObject(), 1);
  Trap& open = s.OpenTrap(1, 0, 5);
  // The trap is open and has room, so only its tag can make the hit be ignored.
  open.gameObject()->tag = "carriage";
  s.pm().OnParticleCollision(open.gameObject(), 1);
  s.pm().OnParticleCollision(nullptr, 1);
  EXPECT_EQ(closed.profit, 0.0);
  EXPECT_EQ(open.profit, 5.0);
  EXPECT_EQ(s.mn->colliderMultiplier, 10.0);
}

TEST(ParticleMan, AutoButtonShownExactlyWhileTheLegendIsHired) {
  ColliderScene s;
  struct Case {
    bool seat;
    int level;
    bool wasShown;
    bool shown;
  };
  // The button needs both a seat and a level of at least 0; level -1 means not hired. The earlier
  // visibility varies so that the check is seen to hide the button as well as show it.
  for (const Case& k : std::vector<Case>{{true, -1, false, false},
                                         {true, -1, true, false},
                                         {true, 0, false, true},
                                         {true, 12, false, true},
                                         {false, 0, true, false}}) {
    s.legend->levelNow = k.level;
    s.pm().legendaryScientist = k.seat ? s.legend : nullptr;
    s.pm().autoColliderBttn->SetActive(k.wasShown);
    s.pm().CheckAutoCollider();
    EXPECT_EQ(s.pm().autoColliderBttn->activeSelf(), k.shown) << k.seat << " " << k.level << " " << k.wasShown;
  }
  s.pm().autoColliderBttn->SetActive(false);
  // The last row left the seat null, so this call shows the button without asking whether the
  // legend is hired.
  s.pm().OpenAutoCollider();
  EXPECT_TRUE(s.pm().autoColliderBttn->activeSelf());
}

TEST(ParticleMan, AutoButtonOpensThePanelOrStopsAutoMode) {
  ColliderScene s;
  OpenCloseCollider& ocp = *s.w.openCloseCollider;
  s.pm().autoColliderStatus = false;
  s.pm().PressBttnAutoCollider();
  EXPECT_TRUE(ocp.autoColliderInfo->activeSelf());
  EXPECT_TRUE(ocp.fakePanel->activeSelf());
  // The panel is closed first, so that the final check proves the second press stops auto mode
  // without opening it again.
  ocp.CloseAutoCollPanel();
  s.pm().autoColliderStatus = true;
  s.pm().PressBttnAutoCollider();
  EXPECT_FALSE(s.pm().autoColliderStatus);
  EXPECT_FALSE(ocp.autoColliderInfo->activeSelf());
}

}  // namespace
