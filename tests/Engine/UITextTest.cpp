/*
 * Checks how rich text markup becomes styled spans, how it is stripped, and how a label switches
 * between the two views of its text. ParseRich and StripRich are static and work on plain strings,
 * and the label is used without a scene. Markup that cannot be matched stays in the output as
 * ordinary text.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/UI/Text.h"

using namespace Engine;

namespace {

using Span = Text::RichSpan;

// Size 0 stands for a run without a size tag.
Span S(std::string text, Color c, bool bold = false, bool italic = false, int size = 0) {
  Span s;
  s.text = std::move(text);
  s.color = c;
  s.bold = bold;
  s.italic = italic;
  s.size = size;
  return s;
}

// Differs from the tag colours below, so a run that fell back to the base colour shows. Its alpha
// of 1 leaves a tag's own alpha unchanged.
const Color kBase{0.1f, 0.2f, 0.3f, 1.0f};
const Color kRed = Color::FromBytes(255, 0, 0);
const Color kGreen = Color::FromBytes(0, 255, 0);

}  // namespace

TEST(UITextTest, ParseRichSplitsStyledRunsAndShowsUnmatchedTagsAsTyped) {
  struct Case {
    const char* name;
    std::string in;
    std::vector<Span> out;
  };
  // In the crossed case the innermost open tag at </b> is <i>, so </b> stays as text inside the
  // italic run. Then </i> closes it, and <b>, left without a partner, turns into text in the base
  // style.
  const std::vector<Case> cases = {
      {"plain", "Energy 12", {S("Energy 12", kBase)}},
      {"empty", "", {}},
      {"colour run", "a<color=#ff0000>b</color>c", {S("a", kBase), S("b", kRed), S("c", kBase)}},
      {"nested colour and bold",
       "<b>x<color=#00ff00>y</color></b>z",
       {S("x", kBase, true), S("y", kGreen, true), S("z", kBase)}},
      {"italic and size", "<i>i</i><size=20>s</size>", {S("i", kBase, false, true), S("s", kBase, false, false, 20)}},
      {"named colour, any case", "<color=RED>r</color>", {S("r", kRed)}},
      {"short hex", "<color=#0f0>g</color>", {S("g", kGreen)}},
      {"alpha multiplies", "<color=#ff000080>h</color>", {S("h", Color::FromBytes(255, 0, 0, 128))}},
      {"unclosed tag stays", "<b>bold?", {S("<b>bold?", kBase)}},
      {"stray closing tag stays", "x</b>y", {S("x</b>y", kBase)}},
      {"unknown tag stays", "<u>u</u>", {S("<u>u</u>", kBase)}},
      {"bad colour stays", "<color=#12>q</color>", {S("<color=#12>q</color>", kBase)}},
      {"crossed tags: the inner close does not match",
       "<b><i>x</b></i>",
       {S("<b>", kBase), S("x</b>", kBase, false, true)}},
      {"less-than signs in text", "1 < 2 <3>", {S("1 < 2 <3>", kBase)}},
      {"neighbouring runs of one style merge", "<b>a</b><b>b</b>", {S("ab", kBase, true)}},
      {"empty runs vanish", "<color=red></color>k", {S("k", kBase)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text::ParseRich(c.in, kBase), c.out) << c.name;
  }
}

TEST(UITextTest, TagColourKeepsTheLabelsFadeAndStripMatchesTheSpans) {
  const Color faded = Color::white().WithAlpha(0.5f);
  auto spans = Text::ParseRich("<color=#ff0000>x</color>", faded);
  ASSERT_EQ(spans.size(), 1u);
  // A tag replaces the colour but multiplies the alpha: 1 from the tag times 0.5 from the label.
  EXPECT_EQ(spans[0].color, kRed.WithAlpha(0.5f));

  EXPECT_EQ(Text::StripRich("<b>1.5K</b> <color=#ffcc00>+3%</color> <u>x</u>"), "1.5K +3% <u>x</u>");

  Text label;
  label.text = "<b>7</b>";
  label.color = kBase;
  EXPECT_EQ(label.displayText(), "7");
  EXPECT_EQ(label.spans(), std::vector<Span>{S("7", kBase, true)});
  // The switch takes effect on the next read, with the text itself unchanged and no refresh call.
  label.supportRichText = false;  // server and cloud texts are shown as typed
  EXPECT_EQ(label.displayText(), "<b>7</b>");
  EXPECT_EQ(label.spans(), std::vector<Span>{S("<b>7</b>", kBase)});
}
