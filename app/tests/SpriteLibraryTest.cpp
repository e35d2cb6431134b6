// Sprite names to drawings.
#include <gtest/gtest.h>

#include "FrontendTestSupport.h"
#include "frontend/Painter.h"
#include "frontend/SpriteLibrary.h"

namespace {

using Frontend::SpriteLibrary;

TEST(SpriteLibrary, WildcardPatternsMatchWholeNamesIgnoringCase) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  const Case cases[] = {
      {"atom_cycle_*", "atom_cycle_07", true}, {"atom_cycle_*", "Atom_Cycle_19", true},
      {"atom_cycle_*", "my_atom_cycle_1", false}, {"*glow*", "tapButtonGlow", true},
      {"*glow*", "glo", false},                  {"*bg", "panel_bg", true},
      {"*bg", "bg_panel", false},                {"a*b*c", "aXXbYYc", true},
      {"a*b*c", "aXXcYYb", false},               {"*", "", true},
      {"exact", "exact", true},                  {"exact", "exactly", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SpriteLibrary::Matches(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(SpriteLibrary, TheLatestMatchingPatternDecides) {
  FrontendTest::LogCapture log;
  SpriteLibrary lib;
  struct Case {
    const char* name;
    const char* pattern;
  };
  const Case cases[] = {
      {"atom_cycle_03", "atom_cycle_*"},   {"atom_element_001", "atom_element_*"},
      {"atom_glow", "*glow*"},             {"atom_shine", "*shine*"},
      {"atom_lattice", "*lattice*"},       {"atom_contour", "*contour*"},
      {"button_close", "*button*"},        {"close", "*close*"},
      {"panel_darkening", "*dark*"},       {"slot_base", "*slot*"},
      {"slider_handle_disc", "*disc*"},    {"create_ring", "*ring*"},
  };
  for (const Case& c : cases) EXPECT_EQ(lib.PatternFor(c.name), c.pattern) << c.name;
  // The game adds its own looks over the built-in ones.
  int calls = 0;
  lib.Add("atom_cycle_1*", [&](Frontend::Painter&, const Frontend::SpriteArgs&) { ++calls; });
  EXPECT_EQ(lib.PatternFor("atom_cycle_12"), "atom_cycle_1*");
  EXPECT_EQ(lib.PatternFor("atom_cycle_03"), "atom_cycle_*");
}

TEST(SpriteLibrary, UnknownNamesFallBackAndAreNotedOnce) {
  FrontendTest::LogCapture log;
  SpriteLibrary lib;
  EXPECT_EQ(lib.PatternFor("zz_unheard_of"), "");
  lib.Find("zz_unheard_of");
  lib.Find("zz_unheard_of");
  EXPECT_EQ(log.Count(Engine::Debug::Level::Message, "zz_unheard_of"), 1);
  // An empty name is a plain rectangle, not a miss.
  lib.Find("");
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(SpriteLibrary, TrailingNumberOfTheName) {
  EXPECT_EQ(SpriteLibrary::TrailingNumber("atom_cycle_07"), 7);
  EXPECT_EQ(SpriteLibrary::TrailingNumber("atom_element_118"), 118);
  EXPECT_EQ(SpriteLibrary::TrailingNumber("glow"), -1);
  EXPECT_EQ(SpriteLibrary::TrailingNumber(""), -1);
  EXPECT_EQ(SpriteLibrary::TrailingNumber("x12345678901"), -1);
}

// Every built-in drawing draws something inside its rect, and nothing at zero alpha.
TEST(SpriteLibrary, BuiltInDrawingsStayInTheirRect) {
  FrontendTest::OffscreenImGui gui;
  SpriteLibrary lib;
  const char* names[] = {"atom_cycle_05", "atom_element_026", "atom_shine", "atom_lattice", "atom_contour",
                         "atom_same",     "atom_glow",        "slot_base",  "button_ok",    "panel_window",
                         "progress_bar",  "disc",             "ring",       "energy_icon",  "close",
                         "plus",          "star",             "lock",       "arrow",        "gear",
                         "check",         "quant",            "antimatter", "spark",        "whatever"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    gui.NewFrame();
    ImDrawList* list = gui.Background();
    Frontend::Painter painter(list, nullptr);
    const Engine::Rect r{100.0f, 200.0f, 80.0f, 80.0f};
    painter.Begin(r, Frontend::FillRegion{true, false, {}}, nullptr);
    Frontend::SpriteArgs args;
    args.name = name;
    args.number = SpriteLibrary::TrailingNumber(name);
    args.color = Engine::Color::white();
    const int before = list->VtxBuffer.Size;
    lib.Find(name)(painter, args);
    ASSERT_GT(list->VtxBuffer.Size, before);
    for (int i = before; i < list->VtxBuffer.Size; ++i) {
      const ImVec2 p = list->VtxBuffer[i].pos;
      // Anti-aliasing fringes and line caps may reach a pixel or two past the edge.
      EXPECT_GE(p.x, r.x - 3.0f);
      EXPECT_LE(p.x, r.xMax() + 3.0f);
      EXPECT_GE(p.y, r.y - 3.0f);
      EXPECT_LE(p.y, r.yMax() + 3.0f);
    }
    args.color = Engine::Color::clear();
    const int mid = list->VtxBuffer.Size;
    lib.Find(name)(painter, args);
    EXPECT_EQ(list->VtxBuffer.Size, mid) << "a transparent sprite costs nothing";
    gui.EndFrame();
  }
}

}  // namespace
