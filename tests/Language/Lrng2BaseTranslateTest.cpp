// The main field's help panel translator in the main scene: its twelve captions follow every
// language change, the player's rank is written at each showing only.
#include <gtest/gtest.h>

#include <string>

#include "ComputerLocation/CompLearnController.h"
#include "Engine/Core/Scene.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/Lrng2BaseTranslate.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "SceneHarness.h"

namespace {

using L = Lrng2BaseTranslate;
using Entry = const TranslateData::Text TranslateData::*;

constexpr int kEnglish = TranslateData::english;
constexpr int kFrench = 5;

struct MainHelp : MainSceneHarness {
  Lrng2BaseTranslate* tr = nullptr;
  MainHelp() {
    Engine::PlayerPrefs::UseMemoryStore();
    BuildMain();
    Begin();
    Language::langv = kEnglish;
    tr = ocp->baselearningPanel->GetComponent<Lrng2BaseTranslate>();
  }
  const TranslateData& td() const { return *hub->td; }
  std::string Rank(int lang) const {
    return td().sciensStatus[static_cast<size_t>(lang)][static_cast<size_t>(mn->ScientistRank())];
  }
};

struct Captions {
  Engine::Text* L::*label[3];
  Entry entry;
};
const Captions kCaptions[] = {
    {{&L::energy1Txt, &L::energy2Txt, &L::energy3Txt}, &TranslateData::energyWarnText_LRN},
    {{&L::neitrino1Txt, &L::neitrino2Txt, &L::neitrino3Txt}, &TranslateData::topText_NTR},
    {{&L::enzickl1Txt, &L::enzickl2Txt, &L::enzickl3Txt}, &TranslateData::enciclopedia_Rct},
    {{&L::autoMerge1Txt, &L::autoMerge2Txt, &L::autoMerge3Txt}, &TranslateData::manualMerge},
};
Engine::Text* L::*const kStatus[3] = {&L::status1Txt, &L::status2Txt, &L::status3Txt};

void ExpectCaptions(const MainHelp& h, int lang) {
  for (const Captions& c : kCaptions)
    for (Engine::Text* L::*f : c.label) {
      ASSERT_NE(h.tr->*f, nullptr);
      EXPECT_EQ((h.tr->*f)->text, (h.td().*c.entry)[static_cast<size_t>(lang)]);
    }
}
void ExpectRank(const MainHelp& h, const std::string& name) {
  for (Engine::Text* L::*f : kStatus) {
    ASSERT_NE(h.tr->*f, nullptr);
    EXPECT_EQ((h.tr->*f)->text, name);
  }
}

TEST(Lrng2BaseTranslate, CaptionsFollowTheLanguageAndTheRankEachShowing) {
  MainHelp h;
  ASSERT_NE(h.tr, nullptr);
  h.mn->scienistStatusNow = MnPr::SceinistStatus::Bachelor;
  h.ocp->OpenLearningPanel();
  h.scene->Frame();
  ExpectCaptions(h, kEnglish);
  ExpectRank(h, h.Rank(kEnglish));

  // A new rank while the panel stays shown waits for the next showing.
  const std::string bachelor = h.Rank(kEnglish);
  h.mn->scienistStatusNow = MnPr::SceinistStatus::Rector;
  h.scene->Frame();
  ExpectRank(h, bachelor);

  // A language change while it is hidden reaches the captions at once, the rank at the showing.
  h.ocp->CloseLearningPanal();
  Language::langv = kFrench;
  EventMaster::changeTranslate_Event.Raise();
  ExpectCaptions(h, kFrench);
  ExpectRank(h, bachelor);
  h.ocp->OpenLearningPanel();
  ExpectRank(h, h.Rank(kFrench));
  EXPECT_NE(h.Rank(kFrench), bachelor);
}

}  // namespace
