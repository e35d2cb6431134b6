// The bonus-set panel on the generator's screen: a row per kind the equipped cards give, in kind
// order, kept up to date on a card application and a language change while it is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card_Generator/AllCardCells.h"
#include "Card_Generator/BonusBlockInTotatPanel.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/EnergoCard.h"
#include "Card_Generator/GeneratorCardPanel.h"
#include "Card_Generator/SlotForEnergoCard.h"
#include "Card_Generator/TotalBonusPanel.h"
#include "Card_Generator/TotalCardBonus.h"
#include "ComputerLocation/DataCentreScene.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/TransitionToReactor.h"

namespace {

struct EmptyStore {
  EmptyStore() { Engine::PlayerPrefs::UseMemoryStore(); }
};

struct Shown {
  int kind;
  std::string value;
};

struct Screen : EmptyStore, DataCentreTest::GameScene {
  CardProgress& cp;
  TotalBonusPanel& total;

  Screen() : cp(*hub().cardProgress), total(*scene->FindObjectOfType<TotalBonusPanel>(true)) {
    Language::langv = TranslateData::english;
    hub().transitionTo->OpenCardLockation();
    Ticks(1);
  }
  EnergoCard& Card(int slot) const { return *cp.allCardCells.allSlots[static_cast<size_t>(slot)]->card; }
  void Open() {
    scene->Find("ModuleGenerator/Screen/TotalBonusBttn")->GetComponent<Engine::Button>()->onClick.Invoke();
  }
  // What a card application does to the set: refill, then the bus.
  void Applied() {
    hub().cardBonus->CalcAllBonusesValue(&Card(0), &Card(1), &Card(2));
    EventMaster::applyCard_Event.Raise();
  }
  std::string Name(int kind) const {
    return hub().td->bonusName[static_cast<size_t>(kind)][static_cast<size_t>(Language::langv)];
  }
  void Expect(const std::vector<Shown>& rows) const {
    ASSERT_EQ(total.allBonusLine.size(), 15u);
    for (size_t i = 0; i < total.allBonusLine.size(); ++i) {
      const BonusBlockInTotatPanel& row = *total.allBonusLine[i];
      SCOPED_TRACE("row " + std::to_string(i));
      if (i >= rows.size()) {
        EXPECT_FALSE(row.thisGo->activeSelf());
        continue;
      }
      EXPECT_TRUE(row.thisGo->activeInHierarchy());
      EXPECT_EQ(row.bonusName->text, Name(rows[i].kind));
      EXPECT_EQ(row.bonusValue->text, rows[i].value);
      EXPECT_EQ(row.iconImg->sprite, hub().dataCardGener->iconBonus_Sprt[static_cast<size_t>(rows[i].kind)]);
    }
  }
};

TEST(TotalBonusPanel, OpensFromTheScreenEmptyAndClosesByItsControl) {
  Screen s;
  // On the panel layer's safe area, like every panel.
  EXPECT_EQ(s.scene->Find("InfoCanvas/SafeArea/TotalBonusPanel"), s.total.gameObject());
  EXPECT_FALSE(s.total.gameObject()->activeInHierarchy());
  s.Open();
  EXPECT_TRUE(s.total.gameObject()->activeInHierarchy());
  s.Expect({});
  s.total.gameObject()->Find("Window/Close")->GetComponent<Engine::Button>()->onClick.Invoke();
  EXPECT_FALSE(s.total.gameObject()->activeInHierarchy());
}

TEST(TotalBonusPanel, RowsFollowTheSumsInKindOrderWithEachKindsForm) {
  Screen s;
  // Slot 0 and 1 cards: kinds of every written form, one kind summed over two cards.
  s.Card(0).ApointBonusValue(3, 12.5f);
  s.Card(0).ApointBonusValue(8, 40.5f);
  s.Card(0).ApointBonusValue(0, 9.0f);
  s.Card(1).ApointBonusValue(8, 10.0f);
  s.Card(1).ApointBonusValue(20, 1.25f);
  s.Card(1).ApointBonusValue(25, 3.0f);
  s.Applied();
  s.Open();
  s.Expect({{0, "-9"}, {3, "+ 12.5"}, {8, "+ 50.5%"}, {20, "- 1.25%"}, {25, "+3"}});

  // Applied while shown: the rows change at once, a kind gone to 0 leaves.
  s.Card(1).ApointBonusValue(20, 0.0f);
  s.Card(1).ApointBonusValue(11, 7.0f);
  s.Applied();
  s.Expect({{0, "-9"}, {3, "+ 12.5"}, {8, "+ 50.5%"}, {11, "+7"}, {25, "+3"}});
}

TEST(TotalBonusPanel, LanguageChangeRefillsOnlyWhileShown) {
  Screen s;
  s.Card(0).ApointBonusValue(12, 5.0f);
  s.Applied();
  s.Open();
  const std::string english = s.Name(12);
  Language::langv = 0;
  EventMaster::changeTranslate_Event.Raise();
  EXPECT_NE(s.Name(12), english);
  s.Expect({{12, "+ 5.00%"}});

  // Hidden, nothing follows; the next showing writes the current language.
  s.total.gameObject()->Find("Window/Close")->GetComponent<Engine::Button>()->onClick.Invoke();
  Language::langv = TranslateData::english;
  EventMaster::changeTranslate_Event.Raise();
  EXPECT_NE(s.total.allBonusLine[0]->bonusName->text, english);
  s.Open();
  s.Expect({{12, "+ 5.00%"}});
}

}  // namespace
