/*
 * Lets the player type, check and store an online name. NewPLayerName swaps the shown name for the
 * input field; AcceptName validates the field and only then hands the trimmed name to the session,
 * the save, the server object and the labels. Validation measures the length in UTF-16 units,
 * admits a small ASCII set and looks for banned words in a lower-cased copy with digits and signs
 * turned into letters. That copy serves the comparison alone; the name is stored as typed.
 */
#include "OnlineControl/ChangePlayerNameOnline.h"

#include <cstddef>

#include "AuthAndEvnet/AuthentificoationForOnline.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Debug.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/Save.h"
#include "OnlineControl/GetPaleyerDatasInServer.h"
#include "OnlineFirstEvent/Main_OnlineFirstPanel.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"

namespace {

// One code point of UTF-8 at s[i]; len is the bytes it takes (1 for a stray byte, which then
// reads as itself).
char32_t DecodeAt(std::string_view s, std::size_t i, std::size_t& len) {
  const auto b = static_cast<unsigned char>(s[i]);
  std::size_t need = 0;
  char32_t cp = 0;
  if (b < 0x80) {
    len = 1;
    return b;
  }
  if ((b & 0xE0) == 0xC0) {
    need = 1;
    cp = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    need = 2;
    cp = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    need = 3;
    cp = b & 0x07;
  } else {
    len = 1;
    return b;
  }
  // i + need is the index of the last byte wanted, so equality with the size already means the
  // sequence is cut off. The lead byte then counts alone, which keeps len at 1 and the callers'
  // loops moving.
  if (i + need >= s.size()) {
    len = 1;
    return b;
  }
  for (std::size_t k = 1; k <= need; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) {
      len = 1;
      return b;
    }
    // Each continuation byte adds six bits: for C3 A9 the lead leaves 3, and 3 shifted by six with
    // 0x29 gives 0xE9.
    cp = (cp << 6) | (c & 0x3F);
  }
  len = need + 1;
  return cp;
}

bool IsWhiteSpace(char32_t c) {
  // Takes in the Unicode spaces beyond ASCII. DecodeAt returns a stray byte as itself, so a lone
  // 0x85 or 0xA0 counts as white space too.
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The start of the code point that ends at byte end - 1.
std::size_t LastCodePointStart(std::string_view s, std::size_t end) {
  // Needs end above 0; the trimming loop ensures it by calling only while end is greater than
  // begin.
  std::size_t start = end - 1;
  // Three steps back are enough, since a UTF-8 character has at most three continuation bytes
  // after its lead.
  for (int back = 0; back < 3 && start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80; ++back) --start;
  std::size_t len = 0;
  DecodeAt(s, start, len);
  // A broken sequence: only its last byte counts.
  return start + len == end ? start : end - 1;
}

}  // namespace

ChangePlayerNameOnline::ChangePlayerNameOnline()
    : bannedWords{"fuck", "shit", "cunt", "bitch", "nigg", "fag", "dick", "whore", "slut", "admin"},
      leetMap{{'@', 'a'}, {'4', 'a'}, {'3', 'e'}, {'1', 'i'}, {'!', 'i'},
              {'|', 'i'}, {'0', 'o'}, {'$', 's'}, {'5', 's'}, {'7', 't'}} {}

void ChangePlayerNameOnline::OnEnable() { ShowName(); }

void ChangePlayerNameOnline::ShowName() {
  if (!currentName_Text) return;
  // Names are shown as typed, never as markup.
  currentName_Text->supportRichText = false;
  currentName_Text->text = AuthentificoationForOnline::playerName;
}

void ChangePlayerNameOnline::NewPLayerName() {
  if (playerName_Txt) playerName_Txt->SetActive(false);
  if (newPLaeyrName_Txt) newPLaeyrName_Txt->SetActive(true);
}

std::string ChangePlayerNameOnline::FieldText() const { return nameInputField ? nameInputField->text() : std::string(); }

std::string ChangePlayerNameOnline::TrimWhiteSpace(std::string_view utf8) {
  std::size_t begin = 0;
  while (begin < utf8.size()) {
    std::size_t len = 0;
    if (!IsWhiteSpace(DecodeAt(utf8, begin, len))) break;
    begin += len;
  }
  std::size_t end = utf8.size();
  // Stops at begin, so a text of nothing but white space, already used up by the first loop,
  // yields an empty string.
  while (end > begin) {
    const std::size_t start = LastCodePointStart(utf8, end);
    std::size_t len = 0;
    if (!IsWhiteSpace(DecodeAt(utf8, start, len))) break;
    end = start;
  }
  return std::string(utf8.substr(begin, end - begin));
}

int ChangePlayerNameOnline::Utf16Length(std::string_view utf8) {
  int units = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t len = 0;
    const char32_t cp = DecodeAt(utf8, i, len);
    // Code points from 0x10000 up take a surrogate pair in UTF-16, so such an emoji counts 2 where
    // a plain letter counts 1.
    units += cp >= 0x10000 ? 2 : 1;
    i += len;
  }
  return units;
}

bool ChangePlayerNameOnline::MatchesNamePattern(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    // Space is not in the set, so a name with a gap between two words is refused; only the outer
    // white space is forgiven by the trim.
    if (!letterOrDigit && c != '@' && c != '!' && c != '$' && c != '|' && c != '.') return false;
  }
  return true;
}

std::string ChangePlayerNameOnline::NormalizeLeet(const std::string& input) const {
  std::string out = input;
  for (char& c : out) {
    // A character without an entry stays as it is, so the length does not change.
    const auto it = leetMap.find(c);
    if (it != leetMap.end()) c = it->second;
  }
  return out;
}

bool ChangePlayerNameOnline::ValidateName(const std::string&) const {
  // The field itself is read here, with the same trim that AcceptName applies, so the text checked
  // is the text stored.
  const std::string t = TrimWhiteSpace(FieldText());
  const int length = Utf16Length(t);
  if (length < minNameLength || length > maxNameLength) return false;
  if (!MatchesNamePattern(t)) {
    Engine::Debug::Log("ChangePlayerNameOnline: a name may hold only English letters, digits and @ ! $ | .");
    return false;
  }
  std::string lower = t;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  // Lower-casing comes first because the banned words are in small letters: 4Dm1N becomes 4dm1n,
  // then admin, and is refused.
  const std::string compared = NormalizeLeet(lower);
  for (const std::string& word : bannedWords) {
    // A match anywhere in the name is enough, so a banned word inside a longer one also refuses
    // it.
    if (compared.find(word) != std::string::npos) {
      Engine::Debug::Log("ChangePlayerNameOnline: the name holds a banned word");
      return false;
    }
  }
  return true;
}

void ChangePlayerNameOnline::AcceptName() {
  if (!ValidateName({})) {
    Engine::Debug::Log("ChangePlayerNameOnline: the name was not accepted");
    // A refusal brings the old name back on screen and leaves the stored name untouched.
    if (playerName_Txt) playerName_Txt->SetActive(true);
    if (newPLaeyrName_Txt) newPLaeyrName_Txt->SetActive(false);
    return;
  }
  const std::string name = TrimWhiteSpace(FieldText());
  // The session and the save take the name before PlayerRegistration, which gets no argument, so
  // the new name is already in place when it runs.
  AuthentificoationForOnline::playerName = name;
  LnObj* hub = LnObj::sin;
  if (hub && hub->save) hub->save->SVM.playerName = name;
  // Looked up on first use and kept for later calls; without a server object the name is still
  // stored and shown.
  if (!server) server = scene().FindObjectOfType<GetPaleyerDatasInServer>(true);
  if (server) server->PlayerRegistration();
  if (playerName_Txt) playerName_Txt->SetActive(true);
  if (newPLaeyrName_Txt) newPLaeyrName_Txt->SetActive(false);
  ShowName();
  if (hub && hub->mnPr_Online1 && hub->mnPr_Online1->mainPanel)
    if (Engine::Text* t = hub->mnPr_Online1->mainPanel->playerName_Txt) {
      // The main panel has its own label, which ShowName does not reach; markup is turned off here
      // as well before the name is written.
      t->supportRichText = false;
      t->text = name;
    }
}
