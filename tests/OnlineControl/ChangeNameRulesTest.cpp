// The name rules of the rename panel: what is trimmed, counted, refused and stored.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "AuthAndEvnet/AuthentificoationForOnline.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/InputField.h"
#include "Main_Singlton/HubScene.h"
#include "OnlineControl/ChangePlayerNameOnline.h"

namespace {

using Auth = AuthentificoationForOnline;

// Collects the log for as long as it lives. The sink captures this, so the object must stay where
// it was built, and the destructor puts an empty sink back before the lines are destroyed.
struct LogLines {
  LogLines() {
    // The view is copied into a string, since the text behind it need not outlive the call.
    Engine::Debug::SetSink([this](Engine::Debug::Level, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogLines() { Engine::Debug::SetSink({}); }
  bool Any(std::string_view part) const {
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
};

// The panel on the hub scene, with no server to register with.
struct RenameScene : HubScene {
  ChangePlayerNameOnline* panel = nullptr;
  Engine::InputField* field = nullptr;
  Engine::GameObject* show = nullptr;
  Engine::GameObject* edit = nullptr;

  // The panel's fields are wired before Begin, with the editing area switched off so that the
  // scene opens on the current name. The identity is set last, which makes "Player 7" the name a
  // refusal has to leave in place.
  RenameScene() {
    panel = Make<ChangePlayerNameOnline>("ChangeName");
    show = scene->CreateObject("Show", panel->gameObject());
    edit = scene->CreateObject("Edit", panel->gameObject());
    field = scene->CreateObject("Field", edit)->AddComponent<Engine::InputField>();
    panel->playerName_Txt = show;
    panel->newPLaeyrName_Txt = edit;
    panel->nameInputField = field;
    edit->SetActive(false);
    Begin();
    Auth::AppointID_And_Player("Ab3dEf6hIj9lMn2pQr5t", "Player 7", 3);
  }
};

// The extra reason a refusal is expected to log. None covers accepted names as well as those
// refused for their length.
enum class Note { None, Pattern, Banned };

TEST(ChangeNameOnlineRules, EachTypedNameIsStoredTrimmedOrRefusedWithItsNote) {
  // Length is judged before the pattern: the 12-unit emoji name is refused without the pattern
  // note, while the 4-unit one gets it. Banned words are found through look-alikes, case and
  // surrounding text: "4dm1n" reads as "admin", and "ADMIN7" still contains it.
  const struct {
    const char* typed;
    const char* stored;  // nullptr: refused
    Note note;
  } cases[] = {
      {"  abcd  ", "abcd", Note::None},
      // No-break and ideographic spaces are white space too.
      {"\xC2\xA0" "abcd" "\xE3\x80\x80", "abcd", Note::None},
      {"abc", nullptr, Note::None},
      {"   abc    ", nullptr, Note::None},
      {"abcdefghijk", "abcdefghijk", Note::None},
      {"abcdefghijkl", nullptr, Note::None},
      // Counted in UTF-16 units: an emoji takes two, so these are 4 and 12 long.
      {"ab\xF0\x9F\x98\x80", nullptr, Note::Pattern},
      {"abcdefghij\xF0\x9F\x98\x80", nullptr, Note::None},
      {"two words", nullptr, Note::Pattern},
      {"with_score", nullptr, Note::Pattern},
      {"J\xC3\xBCrgen", nullptr, Note::Pattern},
      {"<b>Bold</b>", nullptr, Note::Pattern},
      {"4dm1n", nullptr, Note::Banned},
      {"ADMIN7", nullptr, Note::Banned},
      {"Fagerlund", nullptr, Note::Banned},
      {"Player.1", "Player.1", Note::None},
      {"a|b!c", "a|b!c", Note::None},
      {"N@m3!$|.", "N@m3!$|.", Note::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // A new scene for each case puts the static identity back to "Player 7", so an accepted name
    // cannot leak into the next case.
    RenameScene s;
    // Created after the scene, so lines logged while the scene is built are not counted.
    LogLines log;
    s.panel->NewPLayerName();
    ASSERT_TRUE(s.edit->activeSelf());
    ASSERT_FALSE(s.show->activeSelf());
    s.field->SetText(c.typed);
    // If the field altered the text, a refusal could come from the field and not from the name
    // rules.
    ASSERT_EQ(s.field->text(), c.typed);
    // The argument itself fits the length and letter rules, so a false result shows that the
    // field's text was judged.
    EXPECT_EQ(s.panel->ValidateName("ignored"), c.stored != nullptr);
    s.panel->AcceptName();
    EXPECT_EQ(Auth::playerName, c.stored ? c.stored : "Player 7");
    EXPECT_EQ(s.save->SVM.playerName, c.stored ? c.stored : "Player 7");
    EXPECT_TRUE(s.show->activeSelf());
    EXPECT_FALSE(s.edit->activeSelf());
    // Any looks for presence and not for a count, so it does not matter whether ValidateName,
    // AcceptName or both logged the line.
    EXPECT_EQ(log.Any("not accepted"), c.stored == nullptr);
    EXPECT_EQ(log.Any("only English letters"), c.note == Note::Pattern);
    EXPECT_EQ(log.Any("banned word"), c.note == Note::Banned);
  }
}

TEST(ChangeNameOnlineRules, LookAlikesReadAsTheirLettersAndNothingElseChanges) {
  RenameScene s;
  // Character by character: @ and 4 give a, 3 gives e, 1, ! and | give i, 0 gives o, $ and 5 give
  // s, and 7 gives t.
  EXPECT_EQ(s.panel->NormalizeLeet("@4310!|$57"), "aaeioiisst");
  // The digits 2, 6, 8 and 9 stay, and so does the capital X: folding the case is not this
  // method's work.
  EXPECT_EQ(s.panel->NormalizeLeet("Xy.z2689"), "Xy.z2689");
  EXPECT_EQ(s.panel->NormalizeLeet(""), "");
  // Ten entries, "admin" last; every other one of three to five small letters.
  ASSERT_EQ(s.panel->bannedWords.size(), 10u);
  EXPECT_EQ(s.panel->bannedWords.back(), "admin");
  for (const std::string& w : s.panel->bannedWords) {
    EXPECT_GE(w.size(), 3u) << w;
    EXPECT_LE(w.size(), 5u) << w;
    EXPECT_EQ(s.panel->NormalizeLeet(w), w) << "an entry no typed name could reach: " << w;
  }
}

TEST(ChangeNameOnlineRules, APanelWithoutItsFieldRefusesAndStillClosesTheEditing) {
  RenameScene s;
  // With no field there is no text to judge, which must count as a refusal and not stop AcceptName
  // from switching the two areas back.
  s.panel->nameInputField = nullptr;
  s.panel->NewPLayerName();
  s.panel->AcceptName();
  EXPECT_EQ(Auth::playerName, "Player 7");
  EXPECT_TRUE(s.show->activeSelf());
  EXPECT_FALSE(s.edit->activeSelf());
}

}  // namespace
