// Sprite names to drawings.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "Atoms/AtomNames.h"
#include "Engine/UI/Text.h"
#include "FrontendTestSupport.h"
#include "Main_Singlton/DataBase.h"
#include "Scenes/GameSession.h"
#include "SpriteNames.h"
#include "frontend/Painter.h"
#include "frontend/SpriteLibrary.h"

namespace {

using Frontend::SpriteLibrary;

// A pattern has to cover the whole name, so a name with extra text at either end matches only
// where a star absorbs it.
TEST(SpriteLibrary, WildcardPatternsMatchWholeNamesIgnoringCase) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  // The edge cases: a star may stand for nothing, as "*" against an empty name; the pieces between
  // stars must come in order, so "aXXcYYb" fails "a*b*c" because it does not end in c; and "glo"
  // lacks the last letter that "*glow*" asks for.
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
  // Several names fit more than one pattern, which makes the order of registration matter:
  // "button_close" fits both "*button*" and "*close*" and must resolve to the first of these,
  // while plain "close" is left to the second.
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
  // "atom_cycle_12" fits the built-in pattern and the one just added, and the later one wins.
  // "atom_cycle_03" has no 1 after the underscore, so it keeps the built-in drawing.
  EXPECT_EQ(lib.PatternFor("atom_cycle_12"), "atom_cycle_1*");
  EXPECT_EQ(lib.PatternFor("atom_cycle_03"), "atom_cycle_*");
}

TEST(SpriteLibrary, UnknownNamesFallBackAndAreNotedOnce) {
  FrontendTest::LogCapture log;
  SpriteLibrary lib;
  // An empty pattern is the sign for no match; the name check at the end of these tests relies on
  // it.
  EXPECT_EQ(lib.PatternFor("zz_unheard_of"), "");
  lib.Find("zz_unheard_of");
  lib.Find("zz_unheard_of");
  // One note although the name was looked up three times, once by pattern and twice by Find, so a
  // sprite drawn every frame cannot flood the log.
  EXPECT_EQ(log.Count(Engine::Debug::Level::Message, "zz_unheard_of"), 1);
  // An empty name is a plain rectangle, not a miss.
  lib.Find("");
  // The single line is the one noted above, so the empty name added none.
  EXPECT_EQ(log.lines.size(), 1u);
}

// Reads the digits at the end as a decimal number, so "07" is 7. A missing number is -1 and not 0,
// because 0 is a real number in names such as "reactor_lvl_00".
TEST(SpriteLibrary, TrailingNumberOfTheName) {
  EXPECT_EQ(SpriteLibrary::TrailingNumber("atom_cycle_07"), 7);
  EXPECT_EQ(SpriteLibrary::TrailingNumber("atom_element_118"), 118);
  EXPECT_EQ(SpriteLibrary::TrailingNumber("glow"), -1);
  EXPECT_EQ(SpriteLibrary::TrailingNumber(""), -1);
  // Eleven digits: 12345678901 is beyond the 2147483647 a 32-bit int can hold, so it counts as no
  // number instead of overflowing.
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
                         "check",         "quant",            "antimatter", "spark",        "whatever",
                         "icon_sort",     "icon_info",        "icon_list",  "lamp",         "icon_warning",
                         "reactor_lvl_00", "reactor_lvl_24",  "rod_lvl_00", "rod_lvl_36",   "rod_choose",
                         "collider_trap", "collider_trap_open", "collider_trap_full", "collider_trap_splash",
                         "collider_shot", "collider_auto",    "collider_charge", "beacon",  "reactor_bonus_0",
                         "reactor_bonus_1", "reactor_bonus_2", "reactor_bonus_3", "reactor_bonus_4",
                         "reactor_bonus_5", "processor_3",    "technology_2", "icon_gold_box", "icon_timer",
                         "icon_arrow_down", "collider_box", "icon_neuron_dot", "icon_neutrino_particle", "icon_flops_box"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    // Each name gets a frame of its own, closed by EndFrame at the bottom of the loop.
    gui.NewFrame();
    ImDrawList* list = gui.Background();
    Frontend::Painter painter(list, nullptr);
    // Placed away from the origin with x and y unequal, so a drawing that ignores the rect's
    // position or swaps the axes lands outside the bounds.
    const Engine::Rect r{100.0f, 200.0f, 80.0f, 80.0f};
    painter.Begin(r, Frontend::FillRegion{true, false, {}}, nullptr);
    Frontend::SpriteArgs args;
    args.name = name;
    args.number = SpriteLibrary::TrailingNumber(name);
    args.color = Engine::Color::white();
    // The list may already hold vertices, so those from this index on are the ones this drawing
    // added.
    const int before = list->VtxBuffer.Size;
    lib.Find(name)(painter, args);
    // Without this check a drawing that emits nothing would pass the loop below, which would have
    // no vertices to look at.
    ASSERT_GT(list->VtxBuffer.Size, before);
    for (int i = before; i < list->VtxBuffer.Size; ++i) {
      const ImVec2 p = list->VtxBuffer[i].pos;
      // Anti-aliasing fringes and line caps may reach a pixel or two past the edge.
      EXPECT_GE(p.x, r.x - 3.0f);
      EXPECT_LE(p.x, r.xMax() + 3.0f);
      EXPECT_GE(p.y, r.y - 3.0f);
      EXPECT_LE(p.y, r.yMax() + 3.0f);
    }
    // Repeats the same drawing in the same frame with zero alpha; the vertex count must not move.
    args.color = Engine::Color::clear();
    const int mid = list->VtxBuffer.Size;
    lib.Find(name)(painter, args);
    EXPECT_EQ(list->VtxBuffer.Size, mid) << "a transparent sprite costs nothing";
    gui.EndFrame();
  }
}

using Engine::Color;

// Turns an sRGB channel from 0 to 1 into linear light, with a straight segment near black and a
// power curve above it. A channel of 0.5 becomes about 0.214. Both colour measures below need
// linear values.
float Linear(float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); }

// OKLab, where distances follow what the eye tells apart.
std::array<float, 3> Oklab(Color c) {
  const float r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
  // The three weights in each of these rows add up to 1, so white gives l = m = s = 1, and the
  // second matrix turns that into lightness 1 with both colour axes at 0. Grey likewise stays on
  // the lightness axis.
  const float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
  const float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
  const float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
  return {0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
          1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
          0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s};
}

float Distance(Color a, Color b) {
  const auto p = Oklab(a), q = Oklab(b);
  return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// The contrast ratio of text on a background as accessibility guidelines define it.
float Contrast(Color a, Color b) {
  auto lum = [](Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); };
  // The 0.05 keeps black from causing a division by zero and sets the range: white on black is
  // 1.05 / 0.05 = 21, and equal colours give 1. Taking the larger over the smaller makes the order
  // of the arguments irrelevant.
  const float x = lum(a) + 0.05f, y = lum(b) + 0.05f;
  return std::max(x, y) / std::min(x, y);
}

TEST(SpriteLibrary, LevelColoursAreStableAndNeighboursDiffer) {
  const Color darkInk = Color::FromBytes(0x1B, 0x1B, 0x2F);
  for (bool lightSymbol : {true, false}) {
    SCOPED_TRACE(lightSymbol ? "light symbol" : "dark symbol");
    for (int level = 0; level < DataBase::cyrcleLength; ++level) {
      const Color c = SpriteLibrary::LevelColor(level, lightSymbol);
      // Asks a second time and wants exact equality, so a colour may not depend on earlier calls.
      EXPECT_EQ(c, SpriteLibrary::LevelColor(level, lightSymbol)) << level;
      // 4.5 is the guidelines' minimum for normal text. Against white it forces a dark disc:
      // luminance at most 1.05 / 4.5 - 0.05, about 0.183.
      EXPECT_GE(Contrast(c, lightSymbol ? Color::white() : darkInk), 4.5f) << level;
      // Level 0 has no level below it to compare with.
      if (level > 0) {
        EXPECT_GT(Distance(c, SpriteLibrary::LevelColor(level - 1, lightSymbol)), 0.12f) << level;
      }
    }
  }
  // The last element of one cycle and the first of the next, too.
  EXPECT_GT(Distance(SpriteLibrary::LevelColor(117, true), SpriteLibrary::LevelColor(118, true)), 0.12f);
  // A player learns the colours: they do not change from build to build.
  const Color first = SpriteLibrary::LevelColor(0, true);
  // Fixed values catch a change in the colour formula that the relative checks above would let
  // through. The tolerance of 0.01 is about two and a half steps of an 8-bit channel.
  EXPECT_NEAR(first.r, 0.547f, 0.01f);
  EXPECT_NEAR(first.g, 0.112f, 0.01f);
  EXPECT_NEAR(first.b, 0.302f, 0.01f);
}

// The game tints each symbol with its own ink; the disc under it, chosen by that ink, keeps it
// readable on every level of every cycle.
TEST(SpriteLibrary, TheSymbolInkOfEveryLevelReadsOnItsDisc) {
  // Indexed by level below without a range check, so the table needs an ink for every level under
  // maxAtomLvl.
  const std::vector<Color> inks = DataBase::DefaultSymbolColors();
  // Weighs the raw channel values, without Linear, and serves only to choose between the disc for
  // a light symbol and the one for a dark symbol. A grey of 0.6 counts as light here although its
  // linear luminance is about 0.32; readability itself is judged by Contrast.
  auto luminance = [](Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
  // Counted and checked once after the loop, so a bad palette gives one failure with its extent
  // instead of one for every level.
  int unreadable = 0;
  for (int level = 0; level < DataBase::maxAtomLvl; ++level) {
    const Color ink = inks[static_cast<std::size_t>(level)];
    if (Contrast(SpriteLibrary::LevelColor(level, luminance(ink) > 0.5f), ink) < 4.5f) ++unreadable;
  }
  EXPECT_EQ(unreadable, 0);
}

// A disc's name tells its cycle; the symbol on it (on the same object or a shown child, as the
// screens build them) tells the element.
TEST(SpriteLibrary, TheDiscReadsItsLevelFromTheSymbolOnIt) {
  FrontendTest::LogCapture log;
  SessionOptions o;
  o.seconds = 0;
  o.memoryStore = true;
  GameSession session(o);
  session.Frame();
  Engine::Scene& scene = session.scene();
  // Pins the zero-based numbering the table relies on: iron is element 26 and sits at index 25, so
  // "H" is 0 and "Og" is 117.
  ASSERT_EQ(AtomNames::Symbol(25), "Fe");
  struct Case {
    const char* label;
    const char* onSelf;
    const char* onChild;
    bool childShown;
    bool textEnabled;
    int cycle;
    int level;
  };
  // The expected level is cycle * 118 + element index, so "Og" in cycle 3 gives 3 * 118 + 117 =
  // 471. Where no visible, enabled text holds a symbol, the answer is -1. The last row puts a
  // wrong text on both the disc and its child.
  const Case cases[] = {
      {"symbol on the disc's object", "Fe", nullptr, true, true, 0, 25},
      {"symbol on a child", nullptr, "H", true, true, 0, 0},
      {"a later cycle", nullptr, "Og", true, true, 3, 3 * 118 + 117},
      {"hidden child", nullptr, "Fe", false, true, 0, -1},
      {"disabled text", "Fe", nullptr, true, false, 0, -1},
      {"not a symbol", "12", "Profit", true, true, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Every case builds a new disc, so no text from an earlier row hangs on the object being read.
    Engine::GameObject* disc = scene.CreateObject("Disc");
    if (c.onSelf != nullptr) {
      auto* t = disc->AddComponent<Engine::Text>();
      t->text = c.onSelf;
      t->SetEnabled(c.textEnabled);
    }
    if (c.onChild != nullptr) {
      Engine::GameObject* child = scene.CreateObject("Symbol", disc);
      auto* t = child->AddComponent<Engine::Text>();
      t->text = c.onChild;
      t->SetEnabled(c.textEnabled);
      // Hides the whole child object, whereas SetEnabled above switches off just the text
      // component; either must keep the symbol from being read.
      child->SetActive(c.childShown);
    }
    EXPECT_EQ(SpriteLibrary::LevelOnDisc(*disc, c.cycle), c.level);
  }

  // Drawn, the disc shows its level's colour, and two elements look apart.
  FrontendTest::OffscreenImGui gui;
  SpriteLibrary lib;
  // Draws one disc carrying the given symbol and returns the set of colours found in its vertices.
  auto colours = [&](const char* symbol) {
    Engine::GameObject* disc = scene.CreateObject("Atom");
    Engine::GameObject* child = scene.CreateObject("Symbol", disc);
    auto* t = child->AddComponent<Engine::Text>();
    t->text = symbol;
    // A white symbol calls for the disc made for light ink, hence the true passed to LevelColor in
    // the checks below.
    t->color = Color::white();
    gui.NewFrame();
    ImDrawList* list = gui.Background();
    Frontend::Painter painter(list, nullptr);
    painter.Begin(Engine::Rect{10.0f, 10.0f, 100.0f, 100.0f}, Frontend::FillRegion{true, false, {}}, nullptr);
    Frontend::SpriteArgs args;
    // Name and number are the same for both symbols and mean cycle 0, so a difference in colour
    // can come only from the symbol.
    args.name = "atom_cycle_00";
    args.number = 0;
    args.color = Color::white();
    // Links the drawing to the scene object, through which the symbol on the child can be found.
    args.object = disc;
    const int before = list->VtxBuffer.Size;
    lib.Find(args.name)(painter, args);
    std::set<ImU32> out;
    // Forces alpha to full before storing, so the faded edge vertices of anti-aliasing count as
    // the same colour as the fill.
    for (int i = before; i < list->VtxBuffer.Size; ++i) out.insert(list->VtxBuffer[i].col | IM_COL32_A_MASK);
    gui.EndFrame();
    return out;
  };
  const std::set<ImU32> iron = colours("Fe");
  const std::set<ImU32> hydrogen = colours("H");
  EXPECT_TRUE(iron.count(Frontend::Painter::ToU32(SpriteLibrary::LevelColor(25, true))));
  EXPECT_TRUE(hydrogen.count(Frontend::Painter::ToU32(SpriteLibrary::LevelColor(0, true))));
  // Together with the two checks above, shows that the colour follows the symbol: a drawing that
  // gave every disc the first level's colour would fail here.
  EXPECT_FALSE(iron.count(Frontend::Painter::ToU32(SpriteLibrary::LevelColor(0, true))));
}

// Every picture of every screen, and every name the game assigns while it runs, has a drawing of
// its own: a miss would show as a blank rounded rectangle.
TEST(SpriteLibrary, EveryNameTheGameUsesHasADrawing) {
  FrontendTest::LogCapture log;
  // Declared outside the block so that the names outlive the session, which is destroyed before
  // the lookups begin.
  std::set<std::string> names;
  {
    SessionOptions o;
    o.seconds = 0;
    o.memoryStore = true;
    GameSession session(o);
    // Runs a few frames first, so names assigned while the game updates are collected along with
    // those set when the screens are built.
    for (int i = 0; i < 5; ++i) session.Frame();
    names = FrontendTest::SpriteNamesOf(session.scene());
  }
  // Guards against a hollow pass: with few or no names collected, the loop below would find
  // nothing missing.
  ASSERT_GT(names.size(), 200u);
  SpriteLibrary lib;
  // Gathers every miss before the single check, so one run lists all the names that still need a
  // drawing.
  std::string missing;
  for (const std::string& name : names)
    if (lib.PatternFor(name).empty()) missing += " " + name;
  EXPECT_EQ(missing, "") << "sprites without a drawing:" << missing;
}

}  // namespace
