/*
 * Keeps the field's text as filtered UTF-8 and tells labels and listeners when it changes. Typed
 * and programmatic text both pass through Filter, which decodes one code point at a time, applies
 * the limit and the content type, and re-encodes what it accepts. A successful edit then goes to
 * Changed, which refreshes the labels before it notifies. Focus is a separate flag: ending an edit
 * clears it and fires onEndEdit, and typing does not check it.
 */
#include "Engine/UI/InputField.h"

#include <cstdint>
#include <vector>

#include "Engine/UI/Text.h"

namespace Engine {

namespace {

// Next code point of s from i (advanced past it); false at the end. Invalid bytes are skipped.
bool NextCodePoint(std::string_view s, std::size_t& i, char32_t& out) {
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int len = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
      out = b0;
      ++i;
      return true;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
      // Lead bytes 0xC0 and 0xC1 could only begin overlong forms, so the range starts at 0xC2 and
      // two-byte results need no overlong check later.
      len = 2;
      cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      len = 3;
      cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      len = 4;
      cp = b0 & 0x07;
    } else {
      ++i;
      continue;
    }
    // A sequence cut off by the end of the string loses only its lead byte here; the loop then
    // examines the remaining bytes one by one.
    if (i + static_cast<std::size_t>(len) > s.size()) {
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((b & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      // Each continuation byte adds six bits: C3 A9 starts as 0x03 and becomes 0xE9.
      cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (!ok || (len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
      // Skips one byte, not len, so that good characters behind a broken lead survive: E2 41 42
      // still yields 'A' and 'B'.
      ++i;
      continue;
    }
    out = cp;
    i += static_cast<std::size_t>(len);
    return true;
  }
  return false;
}

// Expects a valid code point and does no checking of its own; 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& s, char32_t cp) {
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Letter case for the scripts the game's languages use; other letters have no case.
enum class Case { None, Upper, Lower };

// A letter of kind Lower may have other == 0, meaning no single upper-case character is known for
// it; ValidateName then keeps it as typed.
struct CaseInfo {
  bool letter = false;
  Case kind = Case::None;
  char32_t other = 0;  // the other case, 0 if none
};

bool InRange(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

// The order of the tests matters: 0x130, 0x131 and 0x3C2 lie inside ranges tested further down,
// whose arithmetic would give them the wrong partner. Each uppercase branch must supply a nonzero
// counterpart, because ValidateName returns it directly and 0 means refusal there.
CaseInfo Classify(char32_t c) {
  CaseInfo r;
  auto upper = [&](char32_t lower) {
    r.letter = true;
    r.kind = Case::Upper;
    r.other = lower;
  };
  auto lower = [&](char32_t up) {
    r.letter = true;
    r.kind = Case::Lower;
    r.other = up;
  };
  if (InRange(c, 'A', 'Z')) {
    upper(c + 0x20);
  } else if (InRange(c, 'a', 'z')) {
    lower(c - 0x20);
  } else if (c == 0xAA || c == 0xB5 || c == 0xBA || c == 0xDF || c == 0x138 || c == 0x149 || c == 0x17F ||
             c == 0x390 || c == 0x3B0) {
    lower(0);
  } else if (InRange(c, 0xC0, 0xDE) && c != 0xD7) {
    upper(c + 0x20);
  } else if (InRange(c, 0xE0, 0xFE) && c != 0xF7) {
    lower(c - 0x20);
  } else if (c == 0xFF) {
    lower(0x178);
  } else if (c == 0x178) {
    upper(0xFF);
  } else if (c == 0x130) {
    // This mapping is one-way: 0x130 lowers to 'i', but 'i' raises to plain 'I'.
    upper('i');
  } else if (c == 0x131) {
    lower('I');
  } else if (InRange(c, 0x100, 0x137) || InRange(c, 0x14A, 0x177)) {
    // In these ranges pairs sit side by side with the capital on the even code: 0x100 pairs with
    // 0x101.
    if (c % 2 == 0) {
      upper(c + 1);
    } else {
      lower(c - 1);
    }
  } else if (InRange(c, 0x139, 0x148) || InRange(c, 0x179, 0x17E)) {
    // Here the capital is on the odd code, so the parity test is reversed: 0x139 pairs with 0x13A.
    if (c % 2 == 1) {
      upper(c + 1);
    } else {
      lower(c - 1);
    }
  } else if (InRange(c, 0x180, 0x24F)) {
    r.letter = true;  // Latin Extended-B: letters, case left alone
  } else if (c == 0x386) {
    upper(0x3AC);
  } else if (InRange(c, 0x388, 0x38A)) {
    upper(c + 0x25);
  } else if (c == 0x38C) {
    upper(0x3CC);
  } else if (InRange(c, 0x38E, 0x38F)) {
    upper(c + 0x3F);
  } else if (InRange(c, 0x391, 0x3AB) && c != 0x3A2) {
    upper(c + 0x20);
  } else if (c == 0x3AC) {
    lower(0x386);
  } else if (InRange(c, 0x3AD, 0x3AF)) {
    lower(c - 0x25);
  } else if (c == 0x3C2) {
    // Final sigma shares its capital with 0x3C3. The range below would turn it into 0x3A2, which
    // is not a letter.
    lower(0x3A3);
  } else if (InRange(c, 0x3B1, 0x3CB)) {
    lower(c - 0x20);
  } else if (c == 0x3CC) {
    lower(0x38C);
  } else if (InRange(c, 0x3CD, 0x3CE)) {
    lower(c - 0x3F);
  } else if (InRange(c, 0x400, 0x40F)) {
    upper(c + 0x50);
  } else if (InRange(c, 0x410, 0x42F)) {
    upper(c + 0x20);
  } else if (InRange(c, 0x430, 0x44F)) {
    lower(c - 0x20);
  } else if (InRange(c, 0x450, 0x45F)) {
    lower(c - 0x50);
  } else if (InRange(c, 0x460, 0x481) || InRange(c, 0x48A, 0x4BF) || InRange(c, 0x4D0, 0x52F)) {
    if (c % 2 == 0) {
      upper(c + 1);
    } else {
      lower(c - 1);
    }
  } else if (c == 0x4C0) {
    upper(0x4CF);
  } else if (c == 0x4CF) {
    lower(0x4C0);
  } else if (InRange(c, 0x4C1, 0x4CE)) {
    if (c % 2 == 1) {
      upper(c + 1);
    } else {
      lower(c - 1);
    }
  } else if (InRange(c, 0x5D0, 0x5EA) || InRange(c, 0x620, 0x64A) || InRange(c, 0x671, 0x6D3) ||
             InRange(c, 0x904, 0x939) || InRange(c, 0xE01, 0xE30) || InRange(c, 0x3041, 0x3096) ||
             InRange(c, 0x30A1, 0x30FA) || InRange(c, 0x3105, 0x312F) || InRange(c, 0x3400, 0x4DBF) ||
             InRange(c, 0x4E00, 0x9FFF) || InRange(c, 0xAC00, 0xD7A3) || InRange(c, 0xF900, 0xFAFF)) {
    // Caseless letters keep kind None, so a name takes them unchanged in any position.
    r.letter = true;
  }
  return r;
}

// The character as a name field accepts it at the end of `before` (decoded), or 0 to refuse.
// Words start upper case, the rest is lower case; no leading, doubled or adjacent spaces and
// apostrophes; one apostrophe at most.
char32_t ValidateName(const std::vector<char32_t>& before, char32_t ch) {
  // 0 stands for "no previous character", and Filter never lets a real 0 through.
  const char32_t prev = before.empty() ? 0 : before.back();
  CaseInfo info = Classify(ch);
  if (info.letter) {
    // A letter after an apostrophe keeps the case it was typed in, so "o'BRIEN" becomes "O'Brien"
    // and "o'neil" becomes "O'neil".
    if (info.kind == Case::Lower && info.other != 0 && (before.empty() || prev == ' ')) return info.other;
    if (info.kind == Case::Upper && !before.empty() && prev != ' ' && prev != '\'') return info.other;
    return ch;
  }
  const bool afterSeparator = !before.empty() && (prev == ' ' || prev == '\'');
  if (ch == '\'') {
    for (char32_t c : before) {
      if (c == '\'') return 0;
    }
    return afterSeparator ? 0 : ch;
  }
  if (ch == ' ') {
    // Only the text so far is known, so a single trailing space is accepted.
    if (before.empty() || afterSeparator) return 0;
    return ch;
  }
  return 0;
}

std::vector<char32_t> Decode(std::string_view s) {
  std::vector<char32_t> out;
  std::size_t i = 0;
  char32_t cp;
  while (NextCodePoint(s, i, cp)) out.push_back(cp);
  return out;
}

}  // namespace

// Counts code points, not visible characters: a combining accent counts separately, and invalid
// bytes do not count.
int InputField::CodePointCount(std::string_view utf8) { return static_cast<int>(Decode(utf8).size()); }

bool InputField::Filter(std::string& s, std::string_view utf8) const {
  // The decoded copy grows in step with s, so each character is judged against those accepted
  // earlier in the same call.
  std::vector<char32_t> current = Decode(s);
  bool any = false;
  std::size_t i = 0;
  char32_t ch;
  while (NextCodePoint(utf8, i, ch)) {
    // The limit covers what s already holds: with limit 3, "ab" plus "cde" gives "abc", and the
    // rest is dropped.
    if (characterLimit > 0 && static_cast<int>(current.size()) >= characterLimit) break;
    // Control characters are refused for every content type. This also removes code point 0, which
    // leaves 0 free to mean "refused" below.
    if (ch < 0x20 || ch == 0x7F) continue;
    char32_t accepted = 0;
    switch (contentType) {
      case ContentType::Standard:
        accepted = ch;
        break;
      case ContentType::IntegerNumber:
        if (ch >= '0' && ch <= '9') {
          // A minus sign counts only as the first character, so "-1-2" becomes "-12".
          accepted = ch;
        } else if (ch == '-' && current.empty()) {
          accepted = ch;
        }
        break;
      case ContentType::Alphanumeric:
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')) accepted = ch;
        break;
      case ContentType::Name:
        accepted = ValidateName(current, ch);
        break;
    }
    if (accepted == 0) continue;
    current.push_back(accepted);
    AppendUtf8(s, accepted);
    any = true;
  }
  return any;
}

void InputField::SetText(std::string_view utf8) {
  // Filtering starts from an empty string, so the limit and position rules apply to the new text
  // alone, and text_ stays intact for the comparison.
  std::string filtered;
  Filter(filtered, utf8);
  if (filtered == text_) return;
  text_ = std::move(filtered);
  Changed(true);
}

void InputField::SetTextWithoutNotify(std::string_view utf8) {
  std::string filtered;
  Filter(filtered, utf8);
  if (filtered == text_) return;
  text_ = std::move(filtered);
  Changed(false);
}

void InputField::ActivateInputField() {
  if (IsPressable()) focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a handler that calls back into this method returns at once
  // instead of firing onEndEdit again.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

bool InputField::AppendInput(std::string_view utf8) {
  if (!IsPressable()) return false;
  // Filter appends straight to text_, so utf8 must not be a view of text_ itself: growing the
  // string could move its storage.
  if (!Filter(text_, utf8)) return false;
  Changed(true);
  return true;
}

bool InputField::Backspace() {
  if (!IsPressable() || text_.empty()) return false;
  std::size_t end = text_.size() - 1;
  // Back over continuation bytes to the start of the last character.
  while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
  text_.erase(end);
  Changed(true);
  return true;
}

// Unlike DeactivateInputField, fires even when the field is not focused. A later deactivation then
// stays silent, since the flag is already clear.
void InputField::SubmitEdit() {
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(Vector2 screenPos) {
  (void)screenPos;
  ActivateInputField();
}

void InputField::Changed(bool sendCallback) {
  // Labels come first, so a listener already finds them showing the new text.
  UpdateLabel();
  if (sendCallback) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
  // Both labels are optional. The placeholder is toggled through its enabled flag, and its own
  // text is left alone.
  if (textComponent) textComponent->text = text_;
  if (placeholder) placeholder->SetEnabled(text_.empty());
}

// Brings labels assigned since the last change up to date, overwriting whatever textComponent
// showed.
void InputField::OnEnable() { UpdateLabel(); }

// Disabling a focused field ends the edit, so onEndEdit fires with the current text.
void InputField::OnDisable() { DeactivateInputField(); }

}  // namespace Engine
