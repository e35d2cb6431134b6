// The New Year panel in the real main scene, switched by the shared announcement document: which
// box it opens with for each state of the document, changes during play, the message shown as it
// came, and the gift paid once per installation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Cloud/DocumentService.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Language/Little/HappyNYPanelTr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/SaveTestSupport.h"
#include "OnlineControl/NewYearEvent.h"

namespace {

using Engine::Cloud::DocumentService;
using Engine::Cloud::Fields;

const Engine::Cloud::DocumentReference kSwitch{"DefensePr", "Status"};

struct NewYearScene {
  SaveTest::GameScene g;
  OpenClosePanels* ocp = g.hub().openClosePanels;
  HappyNYPanelTr* tr = ocp->HappyNYPanel->GetComponent<HappyNYPanelTr>();
  NewYearEvent* sw = g.scene->FindObjectOfType<NewYearEvent>(true);

  void Write(const Fields& f) { DocumentService::Store()->Set(kSwitch, f); }
  // Past the start delay, with the store polled.
  void Settle() {
    for (int i = 0; i < 12; ++i) g.Step(0.5);
  }
  bool Open() const { return ocp->HappyNYPanel->activeSelf(); }
  bool Greeting() const { return tr->boxNY->activeSelf(); }
  bool Message() const { return tr->boxD->activeSelf(); }
};

class NewYear : public ::testing::Test {
 protected:
  void SetUp() override { Engine::PlayerPrefs::UseMemoryStore(); }
};

TEST_F(NewYear, EachStateOfTheDocumentOpensItsBoxOrNothing) {
  struct Case {
    const char* name;
    Fields fields;
    bool open;
    bool greeting;
  };
  const std::vector<Case> cases{
      {"greeting", Fields{{"NeedProtect", "NeedProtected"}}, true, true},
      {"message", Fields{{"NeedProtect", "NeedProtectedHight"}, {"Message", "Servers down at 3"}}, true, false},
      {"letter case", Fields{{"NeedProtect", "needprotected"}}, false, false},
      {"one letter off", Fields{{"NeedProtect", "NeedProtecte"}}, false, false},
      {"empty", Fields{{"NeedProtect", ""}}, false, false},
      {"a number", Fields{{"NeedProtect", 1}}, false, false},
      {"no field", Fields{{"Message", "hi"}}, false, false},
  };
  for (const Case& c : cases) {
    Engine::PlayerPrefs::UseMemoryStore();
    NewYearScene s;
    s.Write(c.fields);
    s.g.Step(0.5);
    EXPECT_FALSE(s.Open()) << c.name << ": opened before the switch starts";
    s.Settle();
    EXPECT_EQ(s.Open(), c.open) << c.name;
    if (c.open) {
      EXPECT_EQ(s.Greeting(), c.greeting) << c.name;
      EXPECT_EQ(s.Message(), !c.greeting) << c.name;
    }
  }
  // No document at all: nothing either.
  Engine::PlayerPrefs::UseMemoryStore();
  NewYearScene none;
  none.Settle();
  EXPECT_FALSE(none.Open());
}

TEST_F(NewYear, ChangesDuringPlayReopenThePanelAndTheMessageStaysPlainText) {
  NewYearScene s;
  s.Write(Fields{{"NeedProtect", "NeedProtected"}});
  s.Settle();
  ASSERT_TRUE(s.Open());
  ASSERT_TRUE(s.Greeting());

  s.Write(Fields{{"NeedProtect", "NeedProtectedHight"}, {"Message", "<color=red>Update</color> now"}});
  s.Settle();
  EXPECT_TRUE(s.Open());
  EXPECT_FALSE(s.Greeting());
  EXPECT_TRUE(s.Message());
  EXPECT_EQ(s.tr->messageTr->text, "<color=red>Update</color> now");
  EXPECT_FALSE(s.tr->messageTr->supportRichText);

  // Only the message changes after the player closed the panel: it opens again with it.
  s.ocp->CloseHappyNewYearPanel();
  ASSERT_FALSE(s.Open());
  DocumentService::Store()->Update(kSwitch, Fields{{"Message", 42}});
  s.Settle();
  EXPECT_TRUE(s.Open());
  EXPECT_EQ(s.tr->messageTr->text, "42");

  // Any other state leaves the open panel as it is; the switch never closes it.
  DocumentService::Store()->Update(kSwitch, Fields{{"NeedProtect", "Off"}});
  s.Settle();
  EXPECT_TRUE(s.Open());
  EXPECT_TRUE(s.Message());
}

TEST_F(NewYear, TheGiftPaysOncePerInstallation) {
  // The settings and the shared document both outlive the first run.
  char folder[] = "/tmp/nucleon-newyear-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  DocumentService::filePath = std::string(folder) + "/docs.sqlite3";
  struct Restore {
    std::string folder;
    ~Restore() {
      DocumentService::filePath.clear();
      std::error_code ec;
      std::filesystem::remove_all(folder, ec);
    }
  } restore{folder};
  int before = 0;
  {
    NewYearScene s;
    s.Write(Fields{{"NeedProtect", "NeedProtected"}});
    s.Settle();
    ASSERT_TRUE(s.Open());
    ASSERT_TRUE(s.sw->giftBttn->interactable);
    before = s.g.mn().quant;
    s.sw->giftBttn->onClick.Invoke();
    s.sw->GetNYGift();  // a second press, whatever the button shows
    EXPECT_EQ(s.g.mn().quant, before + NewYearEvent::giftQuants);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("NY2024"), "NY2024");
    EXPECT_FALSE(s.sw->giftBttn->interactable);
    s.g.save().SaveMn();
  }
  // The next run, same installation: the greeting shows, the gift is spent.
  NewYearScene again;
  again.Settle();
  ASSERT_TRUE(again.Open());
  EXPECT_FALSE(again.sw->giftBttn->interactable);
  const int now = again.g.mn().quant;
  again.sw->GetNYGift();
  EXPECT_EQ(again.g.mn().quant, now);
  EXPECT_EQ(now, before + NewYearEvent::giftQuants);
}

}  // namespace
