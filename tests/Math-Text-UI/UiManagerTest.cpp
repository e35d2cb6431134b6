/*
 * Checks the UiManager helpers and several small UI components by the state a player would see:
 * whether a button can be pressed, image fill, text, colour and visibility. Components are created
 * in the headless scene and wired by hand, and Begin then runs their start-up. After that the
 * tests change game values directly and raise the events the components listen to. Fields have to
 * be wired before Begin or before the object is shown, because that is when components first use
 * them.
 */
#include "Math-Text-UI/UiManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Ads/Ads.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Math-Text-UI/BarTextMoving.h"
#include "Math-Text-UI/ColorChange.h"
#include "Math-Text-UI/QuantQuaText.h"
#include "Math-Text-UI/RwrdBttnWithTimerVisual.h"
#include "Math-Text-UI/TXTForm.h"
#include "UiManagerFixture.h"

namespace {

using UiManagerTest = UiScene;

TEST_F(UiManagerTest, BuyButtonLightsExactlyWhenAffordableAndNotMaxed) {
  struct Case {
    double cost, valNow;
    bool maxed, lit;
  };
  // Having exactly the cost is enough, 99.999 of 100 is not. Being maxed wins over the price, even
  // when the price is 0.
  const std::vector<Case> cases = {
      {100, 99.999, false, false}, {100, 100, false, true}, {100, 1e9, false, true},
      {100, 100, true, false},     {0, 0, true, false},     {0, 0, false, true},
  };
  Engine::Button* b = Make<Engine::Button>("Buy");
  for (const Case& c : cases) {
    // Starting from the opposite state makes the call prove itself; a helper that wrote nothing
    // would fail each row.
    b->interactable = !c.lit;
    UiManager::CheckBttnWork(b, c.cost, c.valNow, c.maxed);
    EXPECT_EQ(b->interactable, c.lit) << c.cost << " " << c.valNow << " " << c.maxed;
  }
  UiManager::CheckBttnWork(nullptr, 1, 2, false);  // a missing button is skipped
  EXPECT_TRUE(UiManager::MaxLvl_Reach(5, 5));
  EXPECT_FALSE(UiManager::MaxLvl_Reach(4, 5));
}

TEST_F(UiManagerTest, RewardButtonFollowsTheRewardService) {
  Engine::Button* b = Make<Engine::Button>("Reward");
  UiManager::CheckRewardBttn(b);
  EXPECT_FALSE(b->interactable) << "nothing can be taken without the service";
  Make<Ads>("Ads");
  Begin();
  // ASSERT, because the next lines dereference the instance.
  ASSERT_NE(Ads::instance, nullptr);
  UiManager::CheckRewardBttn(b);
  EXPECT_EQ(b->interactable, Ads::instance->CheckRewardStatus());
}

TEST_F(UiManagerTest, FillingImageOverloads) {
  Engine::Image* img = Make<Engine::Image>("Fill");
  // Ints must be divided as floating point; integer division would make 1 of 3 an empty bar.
  UiManager::FillingImage(img, 1, 3);
  EXPECT_EQ(img->fillAmount(), 1.0f / 3.0f);
  UiManager::FillingImage(img, 1.0, 3.0);
  // The double overload divides in double and narrows last. The comparison is exact, so the order
  // of those two steps matters.
  EXPECT_EQ(img->fillAmount(), static_cast<float>(1.0 / 3.0));
  UiManager::FillingImage(img, 0.25);
  EXPECT_EQ(img->fillAmount(), 0.25f);

  struct Case {
    LargeNum value;
    double cost;
    float fill;
  };
  // {5, 2} is 500, half of 1000. Fill stops at 1, also for 1e400, which does not fit a double and
  // would be infinite if converted. A cost of 0 counts as full instead of dividing by zero.
  const std::vector<Case> cases = {
      {LargeNum(5.0f, 2), 1000.0, 0.5f},  {LargeNum(2000.0), 1000.0, 1.0f}, {LargeNum(1.0f, 400), 1000.0, 1.0f},
      {LargeNum(0.0f, 0), 1000.0, 0.0f},  {LargeNum(3.0f, 0), 0.0, 1.0f},
  };
  for (const Case& c : cases) {
    // A value that no row expects, so a call that leaves the fill alone is noticed.
    img->SetFillAmount(0.77f);
    UiManager::FillingImage(img, c.value, c.cost);
    EXPECT_EQ(img->fillAmount(), c.fill) << c.value.vaL << "e" << c.value.poW << " / " << c.cost;
  }
}

class BarTextMovingTest : public UiScene {
 protected:
  BarTextMoving* bar = nullptr;
  Engine::Slider* slider = nullptr;
  Engine::GameObject* container = nullptr;

  // Wires the bar completely before Begin, which runs Awake and Start on it. The container is 180
  // wide, and that width is the distance the label jumps in the test below.
  void Build() {
    Engine::GameObject* root = scene->CreateObject("InfinityBar");
    bar = root->AddComponent<BarTextMoving>();
    slider = Make<Engine::Slider>("Slider", root);
    container = scene->CreateObject("Container", root);
    container->rect.sizeDelta = {180.0f, 60.0f};
    bar->slider = slider;
    bar->container = container;
    bar->progressValueTxt = Make<Engine::Text>("Percent", container);
    bar->infinityTxt_Tr = Make<Engine::Text>("Caption", root);
    Begin();
  }
};

TEST_F(BarTextMovingTest, PercentSliderAndLabelFollowTheEnergyOnEachTick) {
  Build();
  struct Case {
    LargeNum energy;
    std::string text;
    // A negative value means the slider is not checked for this row.
    float sliderValue;
    float labelX;
  };
  // Progress is linear in the power, with 1200 as 100 percent, plus a small share for the
  // mantissa: power 600 gives 50, mantissa 1 adds about 0.008. Between 50.008 and 52.508 percent
  // the label moves left by the container's width. The slider stops at 1 although the text goes on
  // to 100.008 %.
  const std::vector<Case> cases = {
      {LargeNum(1.0f, 600), "50.008 %", 50.008335f / 100.0f, 0.0f},
      {LargeNum(1.0f, 630), "52.508 %", -1.0f, -180.0f},
      {LargeNum(5.0f, 0), "0.042 %", -1.0f, 0.0f},
      {LargeNum(1.0f, 1200), "100.008 %", 1.0f, -180.0f},
  };
  for (const Case& c : cases) {
    mn->enegry_scoreNow = c.energy;
    EventMaster::timerMain_Event.Raise();
    EXPECT_EQ(bar->progressValue,
              static_cast<float>(c.energy.poW) * BarTextMoving::powPercent + c.energy.vaL * BarTextMoving::valPercent);
    EXPECT_EQ(bar->progressValueTxt->text, c.text);
    if (c.sliderValue >= 0.0f) {
      EXPECT_FLOAT_EQ(slider->value(), c.sliderValue);
    }
    EXPECT_EQ(container->transform.localPosition.x, c.labelX) << c.text;
  }
}

TEST_F(BarTextMovingTest, HiddenBarIgnoresTicksAndCaptionFollowsLanguage) {
  Build();
  const TranslateData& td = *hub->td;
  EXPECT_EQ(bar->infinityTxt_Tr->text, td.infinity[static_cast<std::size_t>(Language::langv)]);

  // No tick has been raised yet, so progress is still 0 and the text empty. A hidden bar that kept
  // listening would change both.
  bar->gameObject()->SetActive(false);
  mn->enegry_scoreNow = LargeNum(1.0f, 900);
  EventMaster::timerMain_Event.Raise();
  EXPECT_EQ(bar->progressValue, 0.0f);
  EXPECT_EQ(bar->progressValueTxt->text, "");

  bar->gameObject()->SetActive(true);
  EventMaster::timerMain_Event.Raise();
  // Power 900 of 1200 is 75 percent, plus 0.008 for mantissa 1.
  EXPECT_EQ(bar->progressValueTxt->text, "75.008 %");

  Language::langv = 0;
  EventMaster::changeTranslate_Event.Raise();
  EXPECT_EQ(bar->infinityTxt_Tr->text, td.infinity[0]);
  Language::langv = 99;  // out of range reads English
  EventMaster::changeTranslate_Event.Raise();
  EXPECT_EQ(bar->infinityTxt_Tr->text, td.infinity[TranslateData::english]);
}

TEST_F(UiManagerTest, QuantCounterRefreshesOnEachShow) {
  Engine::GameObject* o = scene->CreateObject("Quants");
  QuantQuaText* q = o->AddComponent<QuantQuaText>();
  q->quantTxt = o->AddComponent<Engine::Text>();
  // Set before Begin so that the first show already reads it.
  mn->quant = 1234567;
  Begin();
  EXPECT_EQ(q->quantTxt->text, "1234567");
  mn->quant = 42;
  EXPECT_EQ(q->quantTxt->text, "1234567") << "only on enable";
  o->SetActive(false);
  // Hiding and showing again is what makes the counter read the new amount; changing the value
  // alone does not.
  o->SetActive(true);
  EXPECT_EQ(q->quantTxt->text, "42");
}

class RewardLookTest : public UiScene {
 protected:
  Ads* ads = nullptr;
  RwrdBttnWithTimerVisual* look = nullptr;
  Engine::GameObject* timer = nullptr;

  // The button stays inactive while it is wired and through Begin. The service's state is set
  // afterwards, and only then is the button shown, so its first enable sees the complete wiring
  // and the values asked for. The text "stale" reveals a label that was never rewritten.
  void Build(int bttnType, bool rewardNow, int secondsLeft) {
    ads = Make<Ads>("Ads");
    Engine::GameObject* b = scene->CreateObject("RewardButton");
    b->SetActive(false);
    look = b->AddComponent<RwrdBttnWithTimerVisual>();
    look->bttnType = bttnType;
    look->bttn_img = b->AddComponent<Engine::Image>();
    look->bttn_img->color = {0.2f, 0.4f, 0.6f, 1.0f};
    look->thisBttn = b->AddComponent<Engine::Button>();
    timer = scene->CreateObject("Timer", b);
    look->timer_Go = timer;
    look->timerText = timer->AddComponent<Engine::Text>();
    look->timerText->text = "stale";
    Begin();
    ads->rewardTime = rewardNow;
    ads->timerReward = secondsLeft;
    b->SetActive(true);
  }
};

TEST_F(RewardLookTest, CoolDownDimsButKeepsLookOnlyButtonWorking) {
  Build(0, false, 45);
  // Only alpha drops, to 0.15; the three different colour channels would show a tint that was
  // replaced.
  EXPECT_EQ(look->bttn_img->color, (Engine::Color{0.2f, 0.4f, 0.6f, 0.15f}));
  EXPECT_TRUE(look->thisBttn->interactable);
  EXPECT_TRUE(timer->activeSelf());
  EXPECT_EQ(look->timerText->text, "00 : 45");
  ads->timerReward = 44;
  EventMaster::timerMain_Event.Raise();  // the service may count down on the same tick
  // Built from the service's own value after the tick, because the service may have lowered it in
  // the same event. Either 44 or 43 is fine, as long as the label agrees with it.
  std::string expected;
  TXTForm::FormatToStringTime3(expected, static_cast<double>(ads->timerReward));
  EXPECT_EQ(look->timerText->text, expected);
  // Guards against passing on the old text: the time must really have moved on from 45.
  EXPECT_NE(expected, "00 : 45");
}

TEST_F(RewardLookTest, TypeOneFollowsStatusAndStopsListeningWhenHidden) {
  Build(1, false, 90);
  EXPECT_FALSE(look->thisBttn->interactable);
  EXPECT_EQ(look->timerText->text, "01 : 30");

  ads->rewardTime = true;
  // The status is changed before the event, since listeners read it while the event runs.
  EventMaster::changeRewardStatus_Event.Raise();
  EventMaster::timerMain_Event.Raise();
  EXPECT_TRUE(look->thisBttn->interactable);
  EXPECT_EQ(look->bttn_img->color.a, 1.0f);
  EXPECT_EQ(look->timerText->text, "");
  EXPECT_FALSE(timer->activeSelf());

  look->gameObject()->SetActive(false);
  ads->rewardTime = false;
  EventMaster::changeRewardStatus_Event.Raise();
  // The service now says no, yet the button keeps its last state because hiding took it off the
  // event.
  EXPECT_TRUE(look->thisBttn->interactable) << "a hidden button no longer listens";
}

TEST_F(UiManagerTest, PaletteCyclesAndWrapsWithoutPaintingBeforeFirstPress) {
  ColorChange* cc = Make<ColorChange>("Palette");
  Engine::Image* img = Make<Engine::Image>("Img");
  Engine::Text* txt = Make<Engine::Text>("Txt");
  const Engine::Color original = img->color;
  const std::vector<Engine::Color> colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  // The empty entry must be skipped without stopping the painting of the others.
  cc->allImg = {img, nullptr};
  cc->allText = {txt};
  cc->allColors = colors;
  Begin();
  EXPECT_EQ(img->color, original);
  // The index starts at 0 and moves before painting, so the first press shows colour 1, and colour
  // 0 appears only after the wrap.
  for (int expected : {1, 2, 0, 1}) {
    cc->PressColorChange();
    EXPECT_EQ(cc->numColor, expected);
    EXPECT_EQ(img->color, colors[static_cast<std::size_t>(expected)]);
    EXPECT_EQ(txt->color, colors[static_cast<std::size_t>(expected)]);
  }
  ColorChange* empty = Make<ColorChange>("Empty");
  empty->PressColorChange();  // no palette: nothing to index
  EXPECT_EQ(empty->numColor, 0);
}

}  // namespace
