// The AI lab's bonus screens: neurons assigned to the lines from the lines' panel, the lines
// filling on screen, a pair's bonus panel paying out, the shortcuts and the injections' panel.
#include <gtest/gtest.h>

#include "Engine/UI/Image.h"
#include "Main_Singlton/Loader.h"
#include "Main_Singlton/Save.h"
#include "Collider/ParticleMan.h"
#include "Language/Language.h"
#include "Language/Little/Neiron_NotEnought.h"
#include "Sciens/AI/AIPAnel.h"
#include "Sciens/AI/ConstBonusInfoPanel.h"
#include "Sciens/AILabScreensScene.h"

namespace {

using AILabTest::AILabScreens;

// Plays the unlocked lab through its own buttons and labels. SetUp unlocks it and opens the lines'
// panel, so each case starts with that panel shown, and the helpers find a row's widgets by their
// path under it. A typical case frees neurons, taps them onto lines, lets game time run, then
// compares the labels with strings made by the TXTForm formatters. The lines held by ai are the
// shared state behind the rows, the bonus panel, the shortcuts and the save.
class AILabBonus : public AILabScreens {
 protected:
  void SetUp() override {
    Unlock();
    Tap(FrameButton("Open/Lines"));
    ASSERT_TRUE(LinesPanel()->activeInHierarchy());
  }
  Engine::Button* Assign(const std::string& row) const { return Under(LinesPanel(), "Window/" + row + "/Assign"); }
  std::string RowText(const std::string& row, const std::string& field) const {
    return Text(LinesPanel(), "Window/" + row + "/" + field);
  }
  Engine::Button* PairBonus(int k) const {
    return Under(LinesPanel(), "Window/Pair" + std::to_string(k) + "/Bonus");
  }
  // The three pairs share one bonus panel, so what this returns describes the pair it was last
  // opened for; bonusNum tells which.
  Panel_AI_Bonus* Bonus() const { return BonusPanel()->GetComponent<Panel_AI_Bonus>(); }
  Engine::Button* Get() const { return Bonus()->getBonus; }
  // The hub takes an increment, so the difference is passed and n becomes the resulting number of
  // free neurons. With 1 free, FreeNeirons(3) asks for 2 more. Neurons already assigned to lines
  // are not part of n.
  void FreeNeirons(int n) { s->hub->NeironReady_Inc(n - AI::neironReady); }
};

TEST_F(AILabBonus, AssigningNeedsAFreeNeuronAndShowsItOnTheRow) {
  EXPECT_TRUE(AIPAnel::panelOpen);
  EXPECT_EQ(Text(LinesPanel(), "Window/Free"), "0");
  // With nothing free the tap must leave the line at 0 neurons and bring up the notice instead.
  Tap(Assign("Pair0Multiplier"));
  EXPECT_EQ(ai->energy_Bonus->multiplierLine->neiron_Work, 0);
  Engine::GameObject* notice = Find("ScienceLab/Panels/NoNeirons");
  ASSERT_TRUE(notice->activeInHierarchy());
  EXPECT_EQ(Text(notice, "Window/Text"), "Create a new neuron");
  Tap(Under(notice, "Window/Close"));
  EXPECT_FALSE(notice->activeSelf());

  FreeNeirons(3);
  EXPECT_EQ(Text(LinesPanel(), "Window/Free"), "3");
  Tap(Assign("Pair0Multiplier"));
  Tap(Assign("Pair0Multiplier"));
  EXPECT_EQ(ai->energy_Bonus->multiplierLine->neiron_Work, 2);
  EXPECT_EQ(RowText("Pair0Multiplier", "Neurons"), "2");
  std::string speed;
  // Each assigned neuron adds 1 per second, so two of them read as a speed of 2.
  TXTForm::FormStrSceins(speed, 2.0, '+', " /sec");
  EXPECT_EQ(RowText("Pair0Multiplier", "Speed"), speed);
  // Three were free and two went to the row.
  EXPECT_EQ(Text(LinesPanel(), "Window/Free"), "1");
  // The row's glow, gone on its own.
  EXPECT_NE(LinesPanel()->Find("Window/Pair0Multiplier/AssignEffect"), nullptr);
}

TEST_F(AILabBonus, LinesFillOnScreenAndAPairPaysWhatItsPanelShows) {
  FreeNeirons(2);
  Tap(Assign("Pair0Multiplier"));
  Tap(Assign("Pair0Time"));

  Tap(PairBonus(0));
  ASSERT_TRUE(BonusPanel()->activeInHierarchy());
  EXPECT_EQ(Bonus()->bonusNum, 0);
  EXPECT_EQ(Bonus()->bonusImage->sprite, "icon_energy");
  EXPECT_FALSE(Get()->interactable) << "both lines at level 0";
  EXPECT_EQ(Bonus()->translate.nameTxt->text, "AI production optimization");

  // A level gained while the panel is shown: its figures and its button follow at once.
  Run(50.1);
  // One neuron fills 1 per second and level 0 needs 50, so 50.1 s gives one level and leaves the
  // next, which needs 52, barely begun.
  EXPECT_EQ(ai->energy_Bonus->multiplierLine->all_filling, 1);
  EXPECT_TRUE(Get()->interactable);
  std::string mult;
  TXTForm::FormStrSceins(mult, 1.01f, 'x', "");
  EXPECT_EQ(Bonus()->multiplier_Txt->text, mult);
  // Seconds of the energy production at the moment of the level gain.
  const float v = 1.01f * 6.0f;
  const float speed = LargeNum::ParseToFloat(s->mn->moneySpeed);
  // With no production the expected amount and its tolerance would both be 0, and the comparison
  // below would prove nothing.
  ASSERT_GT(speed, 0.0f);
  const float shown = LargeNum::ParseToFloat(Bonus()->bonus_Energy);
  // At level 1 the multiplier is 1.01 and the time is 5 * 1 + 1 = 6 s, together 6.06 s of
  // production. The tolerance is one per cent of that amount.
  EXPECT_NEAR(shown, v * speed, 0.01f * v * speed);
  std::string total;
  TXTForm::FormStr(total, Bonus()->bonus_Energy, "+", "");
  EXPECT_EQ(Bonus()->bonus_Txt->text, total);

  Tap(BonusPanel());  // the backdrop takes the tap and nothing changes
  ASSERT_TRUE(BonusPanel()->activeSelf());
  // Production keeps adding energy, so the payout is measured as a difference around the tap.
  const LargeNum before = s->mn->enegry_scoreNow;
  Tap(Get());
  EXPECT_FALSE(BonusPanel()->activeSelf());
  // What the panel showed, give or take a tick of production during the tap.
  EXPECT_NEAR(LargeNum::ParseToFloat(s->mn->enegry_scoreNow - before), shown, speed + 0.01f);
  // A payout takes the levels from both lines of the pair and brings their bonus back to 1, but
  // the neuron on each stays at work.
  for (AI_BonusLine* line : {ai->energy_Bonus->multiplierLine, ai->energy_Bonus->timeLine}) {
    EXPECT_EQ(line->all_filling, 0);
    EXPECT_EQ(line->total_Bonus, 1.0f);
    EXPECT_EQ(line->neiron_Work, 1);
  }
  std::string one;
  TXTForm::FormStrSceins(one, 1.0, 'x', "");
  EXPECT_EQ(RowText("Pair0Multiplier", "Value"), one);
  std::string progress;
  // The amount needed comes first and the amount filled second: 0 of 50, as the first level asks
  // for 50 again.
  TXTForm::FormStringTwoValue2(progress, 50.0, 0.0);
  EXPECT_EQ(RowText("Pair0Multiplier", "Filling"), progress);

  Tap(PairBonus(0));
  EXPECT_FALSE(Get()->interactable) << "nothing to pay until a line gains a level";
}

TEST_F(AILabBonus, EachPairsPanelPaysItsOwnResource) {
  s->mn->knowledgeSpeed = 40.0f;
  // SetState takes the level, the neurons and the filling. Level 2 on the time line gives 5 * 2 +
  // 1 = 11 s, and the untouched multiplier line counts as 1, so the pair pays 11 * 40 = 440
  // knowledge. A level on one of the two lines is enough to enable the payout.
  ai->know_Bonus->timeLine->SetState(2, 0, 0.0);
  Tap(PairBonus(1));
  EXPECT_EQ(Bonus()->bonusNum, 1);
  EXPECT_EQ(Bonus()->bonusImage->sprite, "lamp_knowledge");
  EXPECT_DOUBLE_EQ(Bonus()->bonus_Know_Data, 11.0f * 40.0f);
  const float k = s->mn->knowledge;
  Tap(Get());
  EXPECT_FLOAT_EQ(s->mn->knowledge, k + 440.0f);
  EXPECT_EQ(ai->know_Bonus->timeLine->all_filling, 0);

  // The data centre's pair, opened from the lines' panel, and again from its shortcut.
  Tap(PairBonus(2));
  EXPECT_EQ(Bonus()->bonusNum, 2);
  // The static pointer names the pair the panel was opened for and has to change along with
  // bonusNum.
  EXPECT_EQ(AI_MultiBonus::ai_MultiBonus, ai->dataCentr_Bonus);
  Tap(Bonus()->gameObject()->Find("Window/Close"));
  Tap(LinesPanel()->Find("Window/Close"));
  EXPECT_FALSE(LinesPanel()->activeSelf());
  EXPECT_FALSE(AIPAnel::panelOpen);
  // The shortcut works while the lines' panel is closed, and it must move the shared panel from
  // pair 2 back to pair 0.
  Tap(ai->ai_bonus_Bttn[0]->gameObject());
  EXPECT_EQ(Bonus()->bonusNum, 0);
  EXPECT_EQ(AI_MultiBonus::ai_MultiBonus, ai->energy_Bonus);
}

TEST_F(AILabBonus, ShortcutsShowTheirPairsValues) {
  ai->energy_Bonus->multiplierLine->SetState(5, 0, 0.0);
  ai->energy_Bonus->timeLine->SetState(2, 0, 0.0);
  // The levels were set directly instead of being gained by filling, so the event that a level
  // gain raises is sent by hand for the shortcuts to refresh.
  EventMaster::ai_Ups_Event.Raise();
  AI_Bonus_BBtn* energy = ai->ai_bonus_Bttn[0];
  std::string mult, time;
  // Level 5 gives 1 + 5 * 0.01 = 1.05, and level 2 gives 1 + 2 * 5 = 11 seconds.
  TXTForm::FormStrSceins(mult, 1.05f, 'x', "");
  TXTForm::FormStr(time, 11.0f, " sec");
  EXPECT_EQ(energy->multiplierTxt->text, mult);
  EXPECT_EQ(energy->timeTxt->text, time);
  // Leaving the lab hides the shortcut's open bonus panel; it stays closed on return.
  Tap(LinesPanel()->Find("Window/Close"));
  Tap(energy->gameObject());
  ASSERT_TRUE(BonusPanel()->activeSelf());
  s->tr->GoToMainScene();
  s->Step(0.1);
  s->tr->OpenScientists();
  s->Step(0.1);
  EXPECT_FALSE(BonusPanel()->activeSelf());
}

TEST_F(AILabBonus, TheInjectionsPanelShowsTheCurrentValue) {
  ai->ingections->SetState(3, 0, 0.0);
  // Writes the row's value directly after the state was set by hand. Level 3 means 3 + 1 = 4
  // injections.
  ai->ingections->lineVisual.BonusVal_Visual(*ai->ingections);
  EXPECT_EQ(RowText("InjectionsLine", "Value"), "4");
  Tap(PairBonus(0));
  ai->ingections->PressTOInfoPanel();
  s->Step(0.02);
  EXPECT_FALSE(BonusPanel()->activeSelf()) << "the pair's panel goes";
  Engine::GameObject* info = Find("ScienceLab/Panels/AIInfoPanel");
  ASSERT_TRUE(info->activeInHierarchy());
  auto* panel = info->GetComponent<ConstBonusInfoPanel>();
  EXPECT_EQ(panel->curVal_Text->text, "4");
  EXPECT_EQ(panel->topTr_AI->text, "Intelligent Hadron Booster");
  EXPECT_EQ(panel->currentValueTr_AI->text, "Current value:");
  Tap(Under(info, "Window/Close"));
  EXPECT_FALSE(info->activeSelf());
}

TEST_F(AILabBonus, TheInjectionsLineFeedsTheCollidersShots) {
  ASSERT_NE(s->hub->particleMan, nullptr);
  // A line at level 0 still counts as one injection, so the collider starts from 1 and the first
  // level makes it 2.
  EXPECT_EQ(ParticleMan::ingectionQuanity, 1.0f);
  FreeNeirons(1);
  Tap(Assign("InjectionsLine"));
  Run(50.1);
  EXPECT_EQ(ai->ingections->all_filling, 1);
  EXPECT_EQ(ParticleMan::ingectionQuanity, 2.0f);
  EXPECT_EQ(RowText("InjectionsLine", "Value"), "2");
}

// Every caption of the lab's screens follows a change of language, also on panels hidden then.
TEST_F(AILabBonus, EveryCaptionFollowsTheLanguage) {
  // Each panel shown once, so its captions are written and follow from then on.
  Tap(PairBonus(0));
  ASSERT_TRUE(BonusPanel()->activeSelf());
  Tap(Under(BonusPanel(), "Window/Close"));
  s->ocp->OpenNeironPanel();
  ai->ingections->PressTOInfoPanel();
  s->Step(0.02);
  Engine::GameObject* info = Find("ScienceLab/Panels/AIInfoPanel");
  // Hidden again before the language changes, as the notice is below, so their captions are
  // checked on panels that are not shown.
  info->SetActive(false);
  Engine::GameObject* notice = Find("ScienceLab/Panels/NoNeirons");
  notice->SetActive(true);
  s->Step(0.02);
  notice->SetActive(false);
  s->ocp->CloseNeironPanal();
  // Locking the lab brings back its closed face, whose captions are among those compared below.
  frame->RestartGame();
  s->Step(0.02);

  Language::langv = 0;
  EventMaster::changeTranslate_Event.Raise();
  const TranslateData& td = *s->hub->td;
  // Picks entry 0 of a text, the same index that langv was just set to.
  auto ru = [](const TranslateData::Text& e) { return e[0]; };
  EXPECT_EQ(frame->translate.nameTxt->text, ru(td.AIName));
  EXPECT_EQ(frame->translate.noAccessTxt->text, ru(td.noAccessToLacation));
  EXPECT_EQ(frame->translate.neededKnowTxt->text, ru(td.neededKnowTxt));
  EXPECT_EQ(frame->translate.byForBttnTxt->text, ru(td.buyLabAccess));
  EXPECT_EQ(Order()->translate.nameTxt->text, ru(td.neiroPrinter));
  const Panel_AI_Bonus_Translate& b = Bonus()->translate;
  EXPECT_EQ(b.nameTxt->text, ru(td.ai_bonuTopTxt));
  EXPECT_EQ(b.currentProfitTxt->text, ru(td.currentProfitTxt));
  EXPECT_EQ(b.multiplierTxt->text, ru(td.multiplier));
  EXPECT_EQ(b.timeShiftTxt->text, ru(td.timeShiftTxt));
  EXPECT_EQ(b.totalTxt->text, ru(td.totalTxt));
  EXPECT_EQ(b.getbonusTxt->text, ru(td.getBonus_AI));
  const auto* c = info->GetComponent<ConstBonusInfoPanel>();
  EXPECT_EQ(c->topTr_AI->text, ru(td.adronebusterTop_AI));
  EXPECT_EQ(c->descriptTr_AI->text, ru(td.ingectionQuaForOneTap_AI));
  EXPECT_EQ(c->currentValueTr_AI->text, ru(td.currentValue_AI));
  EXPECT_EQ(notice->GetComponent<Neiron_NotEnought>()->not_Enough_Neurons_AI->text, ru(td.not_Enough_Neurons_AI));
  // The labels bound to the table: the lines' captions and the open lab's buttons.
  EXPECT_EQ(RowText("Pair0Multiplier", "Caption"), ru(td.multiplier));
  EXPECT_EQ(Text(PairBonus(0)->gameObject(), "Label"), ru(td.getBonus_AI));
  EXPECT_EQ(Text(Frame(), "Open/Lines/Label"), ru(td.AIName));
  s->hub->language->LanguageActivationBttn(0);
  EXPECT_EQ(Text(Frame(), "Open/CreateNeuron/Label"), ru(td.createNeuron));
}

TEST_F(AILabBonus, FillingLinesComeBackFromTheSave) {
  FreeNeirons(3);
  Tap(Assign("Pair2Time"));
  Tap(Assign("Pair2Time"));
  Tap(Assign("InjectionsLine"));
  Run(30.0);
  const double filling = ai->dataCentr_Bonus->timeLine->fillingNow;
  // Two neurons fill 2 per second: the first 50 takes 25 s, and the remaining 5 s put about 10
  // into the second level. That leaves a partial filling which the load must bring back.
  ASSERT_GT(filling, 5.0);
  ASSERT_EQ(ai->dataCentr_Bonus->timeLine->all_filling, 1);
  s->hub->save->SaveMn();
  Loader::loader->LoadGame();
  EXPECT_EQ(RowText("Pair2Time", "Neurons"), "2");
  EXPECT_EQ(RowText("InjectionsLine", "Neurons"), "1");
  // All three neurons were assigned before the save, so a load that handed them out again as free
  // would show here.
  EXPECT_EQ(Text(LinesPanel(), "Window/Free"), "0");
  std::string value;
  TXTForm::FormStr(value, 6.0f, " sec");
  EXPECT_EQ(RowText("Pair2Time", "Value"), value);
  EXPECT_DOUBLE_EQ(ai->dataCentr_Bonus->timeLine->fillingNow, filling);
  // Filling must go on after the load, which shows that the restored neurons are working and not
  // just displayed.
  Run(1.0);
  EXPECT_GT(ai->dataCentr_Bonus->timeLine->fillingNow, filling);
}

}  // namespace
