// The panel translators in the game's main scene: when each kind writes its captions (at first
// start and on every switch, at every showing, or once for good), and the unlock notice's choice
// of description and picture.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Language/Language.h"
#include "Language/Little/LabAccessPanel.h"
#include "Language/Little/ThanksForRewiewTR.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/CheckLockationAccess.h"
#include "Main_Singlton/LocationsScene.h"

namespace {

using Engine::GameObject;
using Entry = const TranslateData::Text TranslateData::*;

constexpr int kEnglish = TranslateData::english;

// Sets the index before raising the event, because the listeners read the current language when
// they are called. It skips the arrows, so nothing is stored here.
void SwitchTo(int lang) {
  Language::langv = lang;
  EventMaster::changeTranslate_Event.Raise();
}

// A caption of a panel: how the panel is shown and hidden and where the label lies.
struct Caption {
  const char* name;
  // Called with true to show the panel and with false to hide it.
  std::function<void(LocationsScene&, bool)> show;
  // The label is looked up by a function and not stored as a pointer, because the tests build a
  // new scene for each caption and the table outlives all of those scenes.
  std::function<GameObject*(LocationsScene&)> label;
  Entry entry;
};

std::string Text(LocationsScene& s, const Caption& c) { return LocationsScene::TextOf(c.label(s)); }
// The reference points into the table owned by the scene's hub, so it is valid only as long as
// that scene lives.
const std::string& Expected(LocationsScene& s, const Caption& c, int lang) {
  return ((*s.hub->td).*c.entry)[static_cast<size_t>(lang)];
}

void AntimatterShop(LocationsScene& s, bool on) {
  if (on)
    s.ocp->OpenUPAntimaterPanel();
  else
    s.ocp->CloseUPAntimaterPanal();
}

// Captions of panels that listen for the language event. Once such a panel has started, a switch
// must reach its labels even while it is hidden.
const Caption kKindA[] = {
    {"antimatter shop, first upgrade's name", AntimatterShop,
     [](LocationsScene& s) { return s.ocp->upAntimaterPanel->Find("Superconductivity/Name"); },
     &TranslateData::antimaterBust_EUPG},
    {"antimatter shop, last upgrade's description", AntimatterShop,
     [](LocationsScene& s) { return s.ocp->upAntimaterPanel->Find("OfflineTime/Description"); },
     &TranslateData::offlineMiningDescript_UPG},
    {"full reactor's congratulation",
     [](LocationsScene& s, bool on) {
       if (on)
         s.ocp->OpenCongratulated_ReactorFillPanel();
       else
         s.ocp->CloseCongratulated_ReactorFillPanal();
     },
     [](LocationsScene& s) { return s.ocp->reactorIsFilling_Congratulated->Find("Title"); },
     &TranslateData::shopGiftCongratulatHeader},
};

TEST(PanelTranslators, KindAFollowsASwitchWhileItsPanelIsHidden) {
  for (const Caption& c : kKindA) {
    SCOPED_TRACE(c.name);
    LocationsScene s;
    // The panel has to be shown once and the scene stepped before the switch is tried, since the
    // captions are first written at the panel's start.
    c.show(s, true);
    s.Step(0.1);
    EXPECT_EQ(Text(s, c), Expected(s, c, kEnglish));
    c.show(s, false);
    SwitchTo(3);
    EXPECT_EQ(Text(s, c), Expected(s, c, 3)) << "rewritten while hidden";
    // Guards the test itself: if both languages had the same text, the check above would pass
    // without any rewriting.
    EXPECT_NE(Expected(s, c, 3), Expected(s, c, kEnglish));
  }
}

TEST(PanelTranslators, APanelFirstShownAfterSeveralSwitchesShowsTheCurrentLanguage) {
  for (const Caption& c : kKindA) {
    SCOPED_TRACE(c.name);
    LocationsScene s;
    // The switches come before the first showing. Only the last one, to 0, may count, so a panel
    // that kept the language from scene start or from an earlier switch would fail.
    SwitchTo(3);
    SwitchTo(5);
    SwitchTo(0);
    c.show(s, true);
    s.Step(0.1);
    EXPECT_EQ(Text(s, c), Expected(s, c, 0));
  }
}

// The quant warning lies inside the antimatter shop.
void QuantWarning(LocationsScene& s, bool on) {
  // The warning is switched on only after its shop is open and switched off before the shop
  // closes, so showing it means that it really becomes active in the scene.
  GameObject* warning = s.ocp->upAntimaterPanel->Find("AttentionAllQuants");
  if (on) s.ocp->OpenUPAntimaterPanel();
  warning->SetActive(on);
  if (!on) s.ocp->CloseUPAntimaterPanal();
}

void CircleBox(LocationsScene& s, bool on) {
  if (on)
    s.ocp->OpenSredingerPanel();
  else
    s.ocp->CloseSredingerPanel();
}

// Captions of panels that write their text when shown and not on the language event. A switch made
// while they are hidden must therefore leave the old text in place until the next showing.
const Caption kKindB[] = {
    {"reminder", [](LocationsScene& s, bool on) { on ? s.ocp->OpenRemeber() : s.ocp->CloseRemeber(); },
     [](LocationsScene& s) { return s.ocp->rememberPanel->Find("Text"); }, &TranslateData::rememberForAnotherLocationTxt},
    {"circle box title", CircleBox, [](LocationsScene& s) { return s.ocp->sredingerPanel->Find("Title"); },
     &TranslateData::circleCompleteString},
    {"circle box shuffle", CircleBox, [](LocationsScene& s) { return s.ocp->sredingerPanel->Find("Shuffle/Label"); },
     &TranslateData::startBonusString},
    {"circle box claim", CircleBox, [](LocationsScene& s) { return s.ocp->sredingerPanel->Find("Take/Label"); },
     &TranslateData::getSredingerString},
    {"circle box hint", CircleBox, [](LocationsScene& s) { return s.ocp->sredingerPanel->Find("ChooseHint"); },
     &TranslateData::chooseBonusString},
    {"quant warning header", QuantWarning,
     [](LocationsScene& s) { return s.ocp->upAntimaterPanel->Find("AttentionAllQuants/Window/Header"); },
     &TranslateData::warning},
    {"quant warning profit caption", QuantWarning,
     [](LocationsScene& s) { return s.ocp->upAntimaterPanel->Find("AttentionAllQuants/Window/ProfitCaption"); },
     &TranslateData::energyProfitQuantUprg},
};

TEST(PanelTranslators, KindBFollowsASwitchAtTheNextShowing) {
  for (const Caption& c : kKindB) {
    SCOPED_TRACE(c.name);
    LocationsScene s;
    c.show(s, true);
    s.Step(0.1);
    EXPECT_EQ(Text(s, c), Expected(s, c, kEnglish));
    c.show(s, false);
    SwitchTo(0);
    // Checked between the switch and the next showing, which is the only moment that tells this
    // kind from one that listens for the event.
    EXPECT_EQ(Text(s, c), Expected(s, c, kEnglish)) << "hidden: not written";
    c.show(s, true);
    s.Step(0.1);
    EXPECT_EQ(Text(s, c), Expected(s, c, 0));
    EXPECT_NE(Expected(s, c, 0), Expected(s, c, kEnglish));
  }
}

// The thanks for a review lie inside the shop.
GameObject* Thanks(LocationsScene& s) { return s.scene->FindObjectOfType<ThanksForRewiewTR>(true)->gameObject(); }
// Hiding switches off only the thanks object and leaves the shop open, so the second showing is a
// plain reactivation of that object.
void ShowThanks(LocationsScene& s, bool on) {
  if (on) s.ocp->OpenShopPanel();
  Thanks(s)->SetActive(on);
}

TEST(PanelTranslators, KindCKeepsTheLanguageOfItsFirstShowing) {
  const Caption captions[] = {
      {"thanks header", ShowThanks, [](LocationsScene& s) { return Thanks(s)->Find("Header"); },
       &TranslateData::thankForRewiew},
      {"thanks text", ShowThanks, [](LocationsScene& s) { return Thanks(s)->Find("Text"); },
       &TranslateData::thankForRewiew_Descript},
  };
  for (const Caption& c : captions) {
    SCOPED_TRACE(c.name);
    LocationsScene s;
    // The language is changed before the first showing so that the kept text can't be mistaken for
    // the one the scene started with.
    SwitchTo(5);
    c.show(s, true);
    s.Step(0.1);
    EXPECT_EQ(Text(s, c), Expected(s, c, 5)) << "the language of the first showing";
    SwitchTo(3);
    EXPECT_EQ(Text(s, c), Expected(s, c, 5));
    // Hiding and showing again must not rewrite the text either, although the current language is
    // now 3. The last check makes sure that texts 3 and 5 differ, so keeping the old one is really
    // visible.
    c.show(s, false);
    c.show(s, true);
    s.Step(0.1);
    EXPECT_EQ(Text(s, c), Expected(s, c, 5));
    EXPECT_NE(Expected(s, c, 3), Expected(s, c, 5));
  }
}

// ---- the unlock notice --------------------------------------------------------------------------

TEST(UnlockNotice, DescribesTheLocationNumberAndShowsOnlyItsPicture) {
  struct Case {
    const char* name;
    int number;
    Entry description;  // nullptr: the one shown before stays
    int extraPictures;  // pictures added beyond the four locations
    int shownPicture;   // -1: none
  };
  // The number is also the index of the picture. The last two rows with number 4 differ only in
  // the list's length: without a fifth picture nothing is shown, and with one it is shown, while
  // the description is missing in both.
  const Case cases[] = {
      {"data centre", 0, &TranslateData::dataAccessDescript, 0, 0},
      {"reactor", 2, &TranslateData::reactorAccessDescript, 0, 2},
      {"collider", 3, &TranslateData::collideAccessDescript, 0, 3},
      {"a number past the list", 4, nullptr, 0, -1},
      {"a negative number", -1, nullptr, 0, -1},
      {"a number the longer list has", 4, nullptr, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocationsScene s;
    const TranslateData& td = *s.hub->td;
    GameObject* notice = s.ocp->checkAccesSceintistPanel;
    auto* panel = notice->GetComponent<LabAccessPanel>();
    for (int k = 0; k < c.extraPictures; ++k) {
      GameObject* extra = s.scene->CreateObject("Extra", notice);
      // The extra picture starts inactive, so finding it active later proves that the panel
      // switched it on.
      extra->SetActive(false);
      panel->openLoaction.push_back(extra);
    }
    // The lab's description first, then the case's number.
    CheckLockationAccess::lockNumber = 1;
    // This first showing leaves the lab's text in the description and its picture as the earlier
    // choice. A number without a description must keep that text, and each number tested must put
    // that picture out.
    s.ocp->OpenCheckAccesScientistPanel();
    s.ocp->CloseCheckAccesScientistPanel();
    // Set before the panel opens, because the number is read at the showing.
    CheckLockationAccess::lockNumber = c.number;
    s.ocp->OpenCheckAccesScientistPanel();
    EXPECT_EQ(LocationsScene::TextOf(notice->Find("Title")), td.warning[kEnglish]);
    // A null entry stands for the text of the earlier showing, so the lab's description is
    // expected then.
    const TranslateData::Text& expected = c.description ? td.*c.description : td.labAccessDescript;
    EXPECT_EQ(LocationsScene::TextOf(notice->Find("Description")), expected[kEnglish]);
    // Goes through the whole list, as exactly one picture may be active. With shownPicture at -1
    // no index matches, so all of them must be off.
    for (size_t k = 0; k < panel->openLoaction.size(); ++k)
      EXPECT_EQ(panel->openLoaction[k]->activeSelf(), static_cast<int>(k) == c.shownPicture) << k;
  }
}

TEST(UnlockNotice, IsWrittenInTheLanguageOfEachShowing) {
  LocationsScene s;
  const TranslateData& td = *s.hub->td;
  GameObject* notice = s.ocp->checkAccesSceintistPanel;
  CheckLockationAccess::lockNumber = 2;
  // The switch comes before the first showing, so the notice has to read the language when it
  // opens.
  SwitchTo(3);
  s.ocp->OpenCheckAccesScientistPanel();
  EXPECT_EQ(LocationsScene::TextOf(notice->Find("Description")), td.reactorAccessDescript[3]);
  // The notice is closed before the second switch and opened after it. The location number stays
  // 2, so a changed description can come only from the language.
  s.ocp->CloseCheckAccesScientistPanel();
  SwitchTo(0);
  s.ocp->OpenCheckAccesScientistPanel();
  EXPECT_EQ(LocationsScene::TextOf(notice->Find("Title")), td.warning[0]);
  EXPECT_EQ(LocationsScene::TextOf(notice->Find("Description")), td.reactorAccessDescript[0]);
}

}  // namespace
