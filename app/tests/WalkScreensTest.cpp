// Walks every screen of the game in every language and window shape, lays each visible text out
// with the real fonts as the renderer does, and reports what a player would see go wrong: text
// leaving its rect, texts drawn over each other, text too small to read, pictures without a
// drawing and controls out of reach.
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Card_Generator/TotalCardBonus.h"
#include "ComputerLocation/AllLines.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/Line_UI/CurrentLine.h"
#include "ComputerLocation/Line_UI/LineComp.h"
#include "ComputerLocation/Line_UI/LineCompInfoPanel.h"
#include "ComputerLocation/Line_UI/ResearchPoints.h"
#include "Engine/Core/Camera.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Atoms/AllSlots.h"
#include "Atoms/Atom.h"
#include "Atoms/Corefuser.h"
#include "Atoms/Slot.h"
#include "Collider/AllTraps.h"
#include "Collider/OpenCloseCollider.h"
#include "Collider/Trap.h"
#include "Main_Singlton/Little/AntimaterInfoPanel.h"
#include "Engine/UI/ScrollRect.h"
#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AI/AIFrame.h"
#include "Sciens/AI/AI_BonusLine.h"
#include "Sciens/AI/AI_MultiBonus.h"
#include "Sciens/AI/NeironPrinter.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Sciens/Researh/ResearchPanel.h"
#include "Sciens/Researh/SlotReserch.h"
#include "Language/Language.h"
#include "Language/TextTableInfo.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/NewLocationAcces.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Math-Text-UI/LargeNum.h"
#include "Sciens/AllScienist.h"
#include "Sciens/LegendaryScientist.h"
#include "Sciens/ShopLegend.h"
#include "Sciens/Litlle/UniversSlots.h"
#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/Scientist.h"
#include "Sciens/ShopSciens.h"
#include "Mini_Game/MiniGameManager.h"
#include "Achive/Achivement.h"
#include "OnlineControl/ChangePlayerNameOnline.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/OnlineBonusTaskInfo.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/OnlineFisrt_BoostForOfflineProgress.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/VisualTimer.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/Gun/EnergoGunVisual.h"
#include "OnlineFirstEvent/Gun/UpgradeGun.h"
#include "OnlineFirstEvent/Gun/UpgradeGunPanel.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineFirstLegendary.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineLegendary_Panel.h"
#include "OnlineFirstEvent/Main_OnlineFirstPanel.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/Learning/LearnOnlineFirst_Bubl.h"
#include "OnlineFirstEvent/OpenClose_OnlineFirst_Panel.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_RwrdBonus.h"
#include "Scenes/GameSession.h"
#include "FrontendTestSupport.h"
#include "frontend/FontManager.h"
#include "frontend/SceneWalker.h"
#include "frontend/ScreenMapping.h"
#include "frontend/SpriteLibrary.h"
#include "frontend/TextLayout.h"

namespace {

using Engine::GameObject;
using Engine::Rect;

// Indexed by the game's language number, so the order has to match the numbering that Language
// uses; index 1 is "en", which the budget test relies on. The codes also choose the font set in
// FontsFor and label the reports. The array takes its size from languageCount, so a language added
// there without a code here would leave a null pointer at its index.
constexpr const char* kLanguageCodes[Language::languageCount] = {
    "ru", "en", "es", "de", "pt", "fr", "it", "ko", "ja", "no", "sv", "pl", "zh", "tr", "hu", "cs", "ro"};

struct WindowShape {
  int w;
  int h;
};
// The window sizes walked, each as its own test case. The smallest readable text differs with
// them: 10 px at 540 x 960 and at 540 x 1170, about 8.2 px at 443 x 960 and about 7.3 px at 900 x
// 700.
const WindowShape kShapes[] = {{540, 960}, {443, 960}, {540, 1170}, {900, 700}};
// GoogleTest finds this by argument-dependent lookup and prints a shape as 540x960 in its
// messages; without it the parameter would be shown as raw bytes.
void PrintTo(const WindowShape& s, std::ostream* out) { *out << s.w << "x" << s.h; }

// The smallest text size a player can read at 540 x 960; other shapes scale it with the reference
// layout's fit in the window.
float MinTextPx(const WindowShape& s) {
  // The smaller of the two ratios counts, because the reference layout has to fit both ways. For
  // 900 x 700 they are 1.67 and 0.73, so the limit is 7.3 px; for 540 x 1170 they are 1 and 1.22,
  // so it stays 10 px.
  return 10.0f * std::min(static_cast<float>(s.w) / 540.0f, static_cast<float>(s.h) / 960.0f);
}

// One font atlas per language: its own texts' characters and its regional CJK face.
struct LanguageFonts {
  // The atlas is declared before the fonts that are built into it. Members are destroyed in
  // reverse order, so the fonts go first; keep this order.
  ImFontAtlas atlas;
  Frontend::FontManager fonts;
};

// Made at the first call and shared by the glyph collection and the budget test, so both see the
// same texts.
const TranslateData& Table() {
  static const TranslateData table;
  return table;
}

LanguageFonts& FontsFor(int lang) {
  // Building an atlas is the costly step, so each language's is kept until the process ends and
  // serves every window shape and the budget test. The entries sit behind unique_ptr, so a
  // returned reference stays good while other languages are added.
  static std::map<int, std::unique_ptr<LanguageFonts>> cache;
  std::unique_ptr<LanguageFonts>& slot = cache[lang];
  if (!slot) {
    slot = std::make_unique<LanguageFonts>();
    Frontend::GlyphSet glyphs;
    const TranslateData& table = Table();
    for (const TextTableInfo::Entry& e : TextTableInfo::Entries()) {
      // The visitor receives an item index, a language number and the text. A negative language
      // marks a text that belongs to no single language, so its characters go into every atlas;
      // without them such a label would be measured with glyphs the atlas lacks.
      e.visit(table, [&](int, int l, const std::string& text) {
        if (l == lang || l < 0) glyphs.AddText(text);
      });
    }
    // What the number formatters write besides digits.
    glyphs.AddText("∞%×·–—…");
    // The language code decides which font files are used, and the glyph set has to be complete by
    // now, since it is handed over for the build here.
    slot->fonts.Build(slot->atlas, glyphs, Frontend::FindFonts(kLanguageCodes[lang]));
  }
  return *slot;
}

// The one place the walk lays a label out; it mirrors the renderer's DrawText.
struct LaidOut {
  // The finished layout together with the size the label asked for. layout.px is the size chosen
  // after shrinking, so the two differ when the text had to be made smaller.
  Frontend::TextLayoutResult layout;
  float fontPx = 0.0f;
};
// Turns a label's settings into layout input in window pixels. A font size of 40 at 0.5 px per
// font unit asks for 20 px, and the layout may then go down to minPx to fit the rect. The clip
// setting keeps its default, so a text that does not fit even at minPx comes back as clipped. If
// the renderer's own set-up changes, this has to change with it, or the walk judges a picture the
// player does not get.
LaidOut LayOut(const Engine::Text& label, const Rect& rect, float pxPerFontUnit, float minPx,
               const Frontend::GlyphMetrics& m) {
  Frontend::TextLayoutInput in;
  in.pxPerFontUnit = pxPerFontUnit;
  in.fontPx = static_cast<float>(label.fontSize) * pxPerFontUnit;
  in.box = rect;
  in.alignment = label.alignment;
  in.shrinkToFit = true;
  in.minPx = minPx;
  return {Frontend::LayoutText(label.spans(), in, m), in.fontPx};
}

// Climbs from the object to the root and puts each parent's name in front, giving for example
// "Field/FakeObj/Symbol"; a null object gives an empty string. Paths are used as report keys, so
// siblings of the same name under one parent share an entry.
std::string PathOf(const GameObject* o) {
  std::string path;
  for (; o != nullptr; o = o->parent()) path = o->name + (path.empty() ? "" : "/" + path);
  return path;
}

// Starts at b's parent, so an object is not its own ancestor; the overlap check compares the two
// objects for equality separately.
bool IsAncestor(const GameObject* a, const GameObject* b) {
  for (const GameObject* p = b->parent(); p != nullptr; p = p->parent())
    if (p == a) return true;
  return false;
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
bool Empty(const Rect& r) { return r.width <= 0.0f || r.height <= 0.0f; }
bool Contains(const Rect& outer, const Rect& inner, float slack) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.xMax() <= outer.xMax() + slack &&
         inner.yMax() <= outer.yMax() + slack;
}

std::string Num(float v) {
  std::ostringstream s;
  s.precision(1);
  s << std::fixed << v;
  return s.str();
}
std::string Box(const Rect& r) {
  return "[" + Num(r.x) + "," + Num(r.y) + " " + Num(r.width) + "x" + Num(r.height) + "]";
}
// Makes a text fit one line of the report: line breaks become bars, and anything over 48 bytes is
// shortened and marked with dots. The limit counts bytes, so a Cyrillic text is cut after about 22
// letters.
std::string Short(std::string s) {
  for (char& c : s)
    if (c == '\n') c = '|';
  if (s.size() > 48) {
    // 45 bytes plus the three dots make at most 48. The loop looks at the first byte to be
    // dropped: while that is a UTF-8 continuation byte, the cut is inside a character and moves
    // back. If byte 45 is the second half of a Cyrillic letter, the cut becomes 44 and the whole
    // letter is left out.
    std::size_t cut = 45;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    s = s.substr(0, cut) + "...";
  }
  return s;
}

// Texts that are drawn over each other on purpose, by object path endings.
struct StackedPair {
  // Either text may be the upper one. The third field tells the reader the reason for the
  // exception and takes no part in the match.
  const char* a;
  const char* b;
  const char* why;
};
// Matching is by path ending, so one row covers the same label in every slot of the field. An
// ending that is too short would also excuse overlaps nobody intended, so keep enough of the path
// in it.
const StackedPair kStackedOnPurpose[] = {
    {"Field/FakeObj/Symbol", "/Atom/Symbol", "the dragged copy's disc is drawn over the element it is dropped on"},
    {"Field/FakeObj/Name", "/Atom/ProfitEffect/Profit",
     "the dragged copy's name passes over the profit figure of a filled neighbour"},
};

// The length is compared first because the subtraction is unsigned: with a tail longer than the
// string it would wrap to a huge offset and compare would throw.
bool EndsWith(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
bool StackedOnPurpose(const std::string& a, const std::string& b) {
  for (const StackedPair& p : kStackedOnPurpose) {
    // Both ways round are tried, since which of the two labels comes first depends on the drawing
    // order of the screen.
    if ((EndsWith(a, p.a) && EndsWith(b, p.b)) || (EndsWith(a, p.b) && EndsWith(b, p.a))) return true;
  }
  return false;
}

// What one walk of the scene sees, in window pixels and drawing order.
struct Seen {
  // The pointers are borrowed from the scene, so a Label is good only until the scene changes;
  // Check collects and uses them within one call. The rect is the label's own, uncut, as the
  // layout needs the full box. The order number comes from the same counter as the covers', which
  // makes the two comparable.
  struct Label {
    const Engine::Text* text;
    const GameObject* object;
    Rect rect;
    Rect visible;  // what the window and masks leave of the label's drawing
    float pxPerFontUnit;
    int order;
  };
  struct Cover {
    Rect rect;
    int order;
  };
  std::vector<Label> labels;
  // The rect is already cut to the window and the masks, so a cover hides no more than what is
  // really painted.
  std::vector<Cover> covers;  // big, mostly opaque pictures: what is below them is hidden
  std::vector<std::pair<const GameObject*, std::string>> sprites;
  // The rect is cut by masks but not by the window, so the part that sticks out of the window can
  // still be measured.
  std::vector<std::pair<const GameObject*, Rect>> controls;
};

// The visitor handed to SceneWalker::Walk. Enter is called with a node's geometry and sorts the
// node's components into the lists of Seen; the counter starts at zero for each walk and gives
// covers and labels their place in the drawing order.
struct Collector {
  const Frontend::ScreenMapping& map;
  Seen& seen;
  int order = 0;

  void BeginRoot(GameObject&) {}
  void EndRoot(GameObject&) {}
  void Leave(const Frontend::NodeGeometry&) {}
  float ExtraScale(const GameObject&) { return 1.0f; }

  bool Enter(const Frontend::NodeGeometry& n) {
    // A node that is practically transparent adds nothing to the lists. The result is the same as
    // for a drawn node, so the walk goes on alike in both cases.
    if (n.alpha <= 0.01f) return true;
    const Rect win = map.ScreenRectToWindow(n.screen);
    const Rect window{0.0f, 0.0f, static_cast<float>(map.windowWidth), static_cast<float>(map.windowHeight)};
    // The mask is applied first, when the node has one, and then the window. The result is the
    // part of the node's rect that can show, and it is empty for a row scrolled out of its list.
    const Rect visible = Intersect(n.clipped ? Intersect(win, map.ScreenRectToWindow(n.clip)) : win, window);
    for (const auto& c : n.object->components()) {
      if (!c->enabled()) continue;
      if (auto* img = dynamic_cast<const Engine::Image*>(c.get())) {
        // A picture's own alpha is multiplied by the alpha of its node, so a picture at 0.5 in a
        // group at 0.01 has 0.005 and is left out.
        if (img->color.a * n.alpha <= 0.01f || Empty(visible)) continue;
        seen.sprites.emplace_back(n.object, img->sprite);
        // A cover is at least half opaque and fills at least a sixteenth of the window: at 540 x
        // 960 that is 32400 square pixels, such as 180 x 180. Smaller pictures do not count as
        // hiding a text, so an overlap above them is still reported.
        if (img->color.a * n.alpha >= 0.5f && visible.width * visible.height >= window.width * window.height / 16.0f)
          seen.covers.push_back({visible, ++order});
      } else if (auto* txt = dynamic_cast<const Engine::Text*>(c.get())) {
        // Text that overflows its rect is still drawn: only the window and masks cut it.
        const Rect area = n.clipped ? Intersect(window, map.ScreenRectToWindow(n.clip)) : window;
        // The colour test and the area test use the mask and the window, not the label's rect, so
        // a text is kept even when its rect is empty or lies outside the window.
        if (txt->displayText().empty() || txt->color.a * n.alpha <= 0.01f || Empty(area)) continue;
        // Dividing by the mapping's scale brings the font scale into window pixels, the unit of
        // the rects beside it. The whole area is stored, not the label's rect, because the drawn
        // boxes are cut to it later.
        seen.labels.push_back({txt, n.object, win, area, n.fontScale / map.scale, ++order});
      } else if (auto* button = dynamic_cast<const Engine::Button*>(c.get())) {
        if (button->IsInteractable() && !Empty(visible)) {
          // Only buttons that react and show at least partly are collected. The window does not
          // cut this rect: a button from x 500 to 600 in a 540 px window keeps its right edge at
          // 600 and is reported, where the cut rect would end at 540 and pass.
          const Rect reach = n.clipped ? Intersect(win, map.ScreenRectToWindow(n.clip)) : win;
          seen.controls.emplace_back(n.object, reach);
        }
      }
    }
    return true;
  }
};

// The failures of one window shape and language, each object and kind once.
struct Report {
  // The text, the numbers and the screen are those of the first sighting; the counter tells on how
  // many checks the same fault was seen.
  struct Entry {
    std::string kind, path, text, numbers, screen;
    int screens = 0;
  };
  std::map<std::string, Entry> entries;  // by kind and path
  // The map is sorted by key, so the keys are kept here as well, in the order in which the faults
  // were first met, which is the order of the screens.
  std::vector<std::string> order;

  // A label that fails on the main field would fail again under each panel opened over it.
  // Grouping by kind and path turns that into one entry with a count, while one object can still
  // have entries of several kinds.
  void Add(const std::string& kind, const std::string& screen, const std::string& path, const std::string& text,
           const std::string& numbers) {
    // The separator is a control character, so the kind and the path cannot run together into the
    // key of another pair.
    const std::string key = kind + "\x1f" + path;
    // An existing entry is left as it is and only returned. A fresh one is filled with a count of
    // 0 and raised to 1 below, together with all later sightings: three screens give 3, which is
    // printed as (+2 screens).
    auto [it, fresh] = entries.try_emplace(key);
    if (fresh) {
      it->second = {kind, path, Short(text), numbers, screen, 0};
      order.push_back(key);
    }
    ++it->second.screens;
  }
};

// Holds what stays the same for one window shape: the mapping, the sprite patterns and a reference
// to the session, which has to outlive the object. The language is passed to each check instead,
// so one Walk serves all of them.
class Walk {
 public:
  Walk(const WindowShape& shape, GameSession& session)
      : shape_(shape), session_(session), map_(Frontend::ScreenMapping::ForWindow(shape.w, shape.h)) {}

  // Judges the screen as the scene stands now. The caller has to have switched the game to the
  // same language, opened the screen and run a frame; otherwise the texts would be measured with
  // the wrong atlas or before the layout has followed.
  void Check(int lang, const std::string& screen, Report& report) {
    Seen seen;
    Collector c{map_, seen};
    Frontend::SceneWalker::Walk(session_.scene(), c);
    Frontend::AtlasMetrics metrics(FontsFor(lang).fonts);
    const float minPx = MinTextPx(shape_);
    const Rect window{0.0f, 0.0f, static_cast<float>(shape_.w), static_cast<float>(shape_.h)};

    // Each label's drawn boxes, one per run, cut to what is visible.
    std::vector<std::vector<Rect>> drawn(seen.labels.size());
    for (std::size_t i = 0; i < seen.labels.size(); ++i) {
      const Seen::Label& l = seen.labels[i];
      const LaidOut out = LayOut(*l.text, l.rect, l.pxPerFontUnit, minPx, metrics);
      const std::string path = PathOf(l.object);
      // The box around everything the label draws, not cut by masks or the window, because it is
      // compared with the label's full rect.
      Rect ink{0, 0, 0, 0};
      // Starts above any real size, so the first run that draws something sets it.
      float smallest = 1e9f;
      for (const Frontend::PlacedRun& run : out.layout.runs) {
        // A space that ends a run draws nothing.
        float width = run.width;
        // A wrapped line keeps the space it broke at. With 10 px per character "one two " measures
        // 80 px but draws only 70, so in a 75 px rect it would be reported as sticking out if the
        // space were counted.
        for (std::size_t k = run.text.size(); k > 0 && run.text[k - 1] == ' '; --k)
          width -= metrics.Advance(U' ', run.size, run.bold);
        // A run made of spaces alone has nothing left to draw and must not widen the ink or count
        // as the smallest text.
        if (width <= 0.0f) continue;
        const Rect box{run.x, run.y, width, metrics.LineHeight(run.size)};
        // The first box replaces the empty start value instead of being joined to it; joining
        // would stretch the ink to the window's corner at 0,0.
        ink = Empty(ink) ? box
                         : Rect{std::min(ink.x, box.x), std::min(ink.y, box.y),
                                std::max(ink.xMax(), box.xMax()) - std::min(ink.x, box.x),
                                std::max(ink.yMax(), box.yMax()) - std::min(ink.y, box.y)};
        smallest = std::min(smallest, run.size);
        // Only the part that masks and the window leave goes into the overlap check, so rows
        // scrolled out of view cannot collide with the labels drawn there.
        const Rect cut = Intersect(box, l.visible);
        if (!Empty(cut)) drawn[i].push_back(cut);
      }
      if (Empty(ink)) continue;
      // Clipping keeps the drawing inside the rect, but the player loses the cut-off words.
      if (out.layout.clipped)
        report.Add("cut off", screen, path, l.text->displayText(), "rect " + Box(l.rect));
      // One pixel of slack on each side absorbs rounding in the layout. The uncut ink is used, so
      // a text that leaves its rect is reported even where a mask hides the excess.
      if (!Contains(l.rect, ink, 1.0f))
        report.Add("outside its rect", screen, path, l.text->displayText(), "text " + Box(ink) + " rect " + Box(l.rect));
      // The smallest run decides, since the spans of one label can have different sizes. A label
      // with no visible part is passed over, as nobody has to read it there.
      if (smallest < minPx && !drawn[i].empty())
        report.Add("too small", screen, path, l.text->displayText(),
                   Num(smallest) + " px < " + Num(minPx) + " px");
    }

    // Each pair is looked at once. Labels were collected in drawing order, so b is always drawn
    // after a, which the cover test below depends on.
    for (std::size_t i = 0; i < seen.labels.size(); ++i) {
      for (std::size_t j = i + 1; j < seen.labels.size(); ++j) {
        const Seen::Label& a = seen.labels[i];
        const Seen::Label& b = seen.labels[j];
        if (drawn[i].empty() || drawn[j].empty() || Empty(Intersect(a.visible, b.visible))) continue;
        // Two texts on one object, or on an object and one of its descendants, are not compared;
        // only texts from separate branches of the scene count as colliding.
        if (a.object == b.object || IsAncestor(a.object, b.object) || IsAncestor(b.object, a.object)) continue;
        Rect hit{0, 0, 0, 0};
        for (const Rect& ra : drawn[i])
          for (const Rect& rb : drawn[j]) {
            const Rect x = Intersect(ra, rb);
            // Boxes that merely touch or share a strip of up to one pixel are let pass; line boxes
            // include room above and below the letters, so neighbours often meet there. The last
            // piece found stands for the pair from here on.
            if (x.width > 1.0f && x.height > 1.0f) hit = x;
          }
        if (Empty(hit)) continue;
        bool covered = false;  // a panel drawn between the two hides the lower one
        // The order numbers have to be strictly between those of the two labels: a picture drawn
        // before a hides nothing of it, and one drawn after b lies over both. The cover must
        // contain the whole overlap with no slack, so a panel whose edge runs through it does not
        // excuse the pair.
        for (const Seen::Cover& cv : seen.covers)
          if (cv.order > a.order && cv.order < b.order && Contains(cv.rect, hit, 0.0f)) covered = true;
        if (covered) continue;
        const std::string pa = PathOf(a.object), pb = PathOf(b.object);
        if (StackedOnPurpose(pa, pb)) continue;
        report.Add("overlap", screen, pa + " <> " + pb, a.text->displayText() + " <> " + b.text->displayText(),
                   "overlap " + Box(hit));
      }
    }

    // An empty name is a plain rectangle and needs no drawing. A name for which the library has no
    // pattern is reported with the name in the text column.
    for (const auto& [object, sprite] : seen.sprites) {
      if (sprite.empty() || !sprites_.PatternFor(sprite).empty()) continue;
      report.Add("sprite without a drawing", screen, PathOf(object), sprite, "");
    }
    // The rect here was not cut to the window, so comparing it shows whether part of the button
    // lies beyond the edge; one pixel of overhang is allowed.
    for (const auto& [object, reach] : seen.controls) {
      if (!Contains(window, reach, 1.0f))
        report.Add("control outside the window", screen, PathOf(object), "", Box(reach) + " window " + Box(window));
    }
  }

 private:
  WindowShape shape_;
  GameSession& session_;
  Frontend::ScreenMapping map_;
  Frontend::SpriteLibrary sprites_;
};

// The screens the walk shows, one at a time over the main field. New panels are added here.
struct Screen {
  // One entry of the walk. The closing has to undo everything the opening changed, values as well
  // as panels, because the next screen and the next language run on the same session. When `shows`
  // is given it must return an object once `built` has said true, since the walk asks it directly
  // whether it is active.
  const char* name;
  std::function<bool(OpenClosePanels&)> built;  // false: the scene has no such screen yet
  std::function<void(OpenClosePanels&)> open;
  std::function<void(OpenClosePanels&)> close;
  // The object the opening shows, when there is one to check.
  std::function<GameObject*(OpenClosePanels&)> shows = {};
};

// For panels that need no preparation: the field's name becomes the screen's name, and the field
// itself serves both to tell whether the panel exists and to check that it opened. A panel that
// needs values set first, or a second call, gets a written-out Screen instead.
#define PANEL(field, opener, closer)                                                                   \
  Screen{#field, [](OpenClosePanels& p) { return p.field != nullptr; }, [](OpenClosePanels& p) { p.opener(); }, \
         [](OpenClosePanels& p) { p.closer(); }, [](OpenClosePanels& p) { return p.field; }}

TransitionToReactor& Locations() { return *LnObj::sin->transitionTo; }
// Looked up at each call and with a checked index, so a missing seat throws instead of reading
// past the end.
LegendaryScientist& LabLegend() {
  return *LnObj::sin->allScienist->legendaryScientists.at(static_cast<size_t>(Enums::Locations::scientist));
}

Engine::ScrollRect* TreeView() {
  return LnObj::sin->researchPanel->gameObject()->Find("Viewport")->GetComponent<Engine::ScrollRect>();
}

// A panel of the lab's research tree: the lab, the tree and then what `then` opens on it.
#define LAB_PANEL(name, field, then)                                                                   \
  Screen{name, [](OpenClosePanels&) { return LnObj::sin->researchPanel != nullptr; },                    \
         [](OpenClosePanels&) {                                                                        \
           Locations().OpenScientists();                                                               \
           LnObj::sin->openCloseSciens->OpenResearchBlockPanel();                                      \
           then();                                                                                     \
         },                                                                                            \
         [](OpenClosePanels&) {                                                                        \
           OpenCloseSciensPanels& lab = *LnObj::sin->openCloseSciens;                                  \
           lab.CloseMedalOpenPanelPanel();                                                             \
           lab.CloseResearchBlockPanel();                                                              \
           TreeView()->SetNormalizedPosition({0.0f, 1.0f});                                            \
           Locations().GoToMainScene();                                                                \
         },                                                                                            \
         [](OpenClosePanels&) { return LnObj::sin->openCloseSciens->field; }}

// The scene of the session being walked, for helpers that search by path or type. The test sets it
// right after making a session, and it is valid while that session lives.
Engine::Scene* walkedScene = nullptr;
// Gives null when the scene has no manager. The mini game's entry tests for that in its `built`
// part, so its opening and closing may use the result unchecked.
MiniGameManager* MiniGame() {
  const auto games = walkedScene->FindObjectsOfType<MiniGameManager>(true);
  return games.empty() ? nullptr : games.front();
}

// Two neighbouring elements of one level; the first is dragged until its copy lies over the
// second, which then shows its outline and name beside the copy's.
void StartDragOverNeighbour() {
  // Both slots get the same level before the drag begins. The pointer is at the second slot's
  // centre from the start, so the copy needs no path of small moves to get there.
  AllSlots& field = *LnObj::sin->allSlots;
  Slot* from = field.slots[9];
  Slot* to = field.slots[10];
  from->atom->AtomData(4);
  to->atom->AtomData(4);
  // The drag calls take screen points, while the slot knows its place in the world, so the main
  // camera converts it; this follows the window shape, where a fixed point would hit the slot in
  // one shape only.
  const Engine::Vector3 at = Engine::Camera::main()->WorldToScreenPoint(to->gameObject()->WorldPosition());
  const Engine::Vector2 screen{at.x, at.y};
  from->OnBeginDrag(screen);
  from->SwipeTracking(screen);
  from->FingerMovement();
  from->SwipeTracking(screen);
}
void EndDrag() { LnObj::sin->corefuser->CancelSwipeSlots(); }

// The gun event's screen opens only while an event runs: one is made to run.
void EnterEvent() {
  // The status is set before anything else, so the start of the block and the opening both find an
  // active event. A block already at work is left alone: many entries come through here, and
  // starting it again each time would replace the running one.
  OnlineEventControler::curentEventStatus = OnlineEventControler::active;
  if (!MnPr_OnlineFirst::eventWork) LnObj::sin->mnPr_Online1->StartBlock();
  Locations().OpenOnlineFisrt();
}
void LeaveEvent() {
  // The player is taken back to the main scene before the status is cleared, so no event counts as
  // running for the screens that follow. Everything opened through EnterEvent has to end here.
  Locations().GoToMainScene();
  OnlineEventControler::curentEventStatus.clear();
}

// The event's screen with the player in the rating, and the name panel over it: 0 the list
// alone, 1 the panel showing the name, 2 the panel editing an 11-character name.
GameObject* NameChangeObject(const char* path) { return walkedScene->Find(std::string("OnlineEvent/Screen/") + path); }
// The three stages build on each other: stage 2 goes through the steps of stage 1, which goes
// through those of stage 0. One closing therefore undoes all three, whether or not the panel was
// shown.
Screen NameChange(int stage) {
  static const char* names[] = {"online event, rating list", "online event, name change",
                                "online event, name change editing"};
  return Screen{names[stage], [](OpenClosePanels&) { return NameChangeObject("ChangeName") != nullptr; },
                [stage](OpenClosePanels&) {
                  EnterEvent();
                  // Two flags of the same name are at work, a static one on MnPr_OnlineFirst and
                  // one on the main panel. Both are set before RatePanel is called, and the
                  // closing repeats the call with both false.
                  MnPr_OnlineFirst::playerInRate = true;
                  Main_OnlineFirstPanel& main = *LnObj::sin->mnPr_Online1->mainPanel;
                  main.playerInRate = false;
                  main.RatePanel();
                  auto* panel = NameChangeObject("ChangeName")->GetComponent<ChangePlayerNameOnline>();
                  if (stage >= 1) panel->gameObject()->SetActive(true);
                  if (stage >= 2) {
                    panel->NewPLayerName();
                    // W is among the widest Latin letters, so eleven of them test the field near
                    // its worst case.
                    panel->nameInputField->SetText("WWWWWWWWWWW");
                  }
                },
                [](OpenClosePanels&) {
                  auto* panel = NameChangeObject("ChangeName")->GetComponent<ChangePlayerNameOnline>();
                  // The field is emptied before AcceptName, so the name typed for the test is not
                  // what gets accepted.
                  panel->nameInputField->SetText("");
                  panel->AcceptName();
                  panel->gameObject()->SetActive(false);
                  Main_OnlineFirstPanel& main = *LnObj::sin->mnPr_Online1->mainPanel;
                  MnPr_OnlineFirst::playerInRate = false;
                  main.playerInRate = false;
                  main.RatePanel();
                  LeaveEvent();
                },
                [stage](OpenClosePanels&) {
                  // Each stage checks the object that sets it apart: the button in the rating, the
                  // part that shows the name, or the part that edits it. Checking the panel alone
                  // could not tell the last two apart.
                  return stage == 0 ? NameChangeObject("Rating/Buttons/ChangeName")
                                    : NameChangeObject(stage == 1 ? "ChangeName/Window/Show" : "ChangeName/Window/Edit");
                }};
}

// The bonus-for-progress lines of a running event in every state a row shows: the modules'
// boost used, the techno cards' running (its badge beside the gun), the highest atom's on offer,
// the others locked for want of their source. A new event's reset clears them again.
void ProgressBonusesInEveryState() {
  // Brings three lines into three different states with the game's own calls. The order matters:
  // enter the event, set the speeds, fill the lines, then use up the first boost and start the
  // second.
  EnterEvent();
  OnlineFisrt_BoostForOfflineProgress& lines = *LnObj::sin->mnPr_Online1->offlineProgressBoost;
  lines.modulesLvlFillings->AppointSpeed(100.0);
  lines.technocardsFillings->AppointSpeed(5000.0);
  lines.maxAtomFillings->AppointSpeed(5000.0);
  // All three lines are filled, but only two boosts are enabled below; the highest atom's stays
  // filled and unused, which is the state on offer.
  for (BonusFilling* f : {lines.modulesLvlFillings.get(), lines.technocardsFillings.get(), lines.maxAtomFillings.get()})
    f->FillingLine(1.0f);
  lines.modulesLvlBonus->EnabledBonus();
  // Works the boost through to its end. With a timerBonus of 60, t goes from 0 to 60, which makes
  // 61 calls, one more than the length.
  for (int t = 0; t <= lines.modulesLvlBonus->timerBonus; ++t) lines.modulesLvlBonus->BonusWork();
  // Enabled last and not worked on afterwards, so it is still running when the screen is checked.
  lines.technocardsBonus->EnabledBonus();
}
void ClearProgressBonuses() {
  OnlineFisrt_BoostForOfflineProgress& lines = *LnObj::sin->mnPr_Online1->offlineProgressBoost;
  // The reset comes first. The three calls after it then write the speeds from the main game's
  // state over the invented ones; before the reset their values would be lost.
  lines.ResetData();
  // The main game's own values again.
  lines.ModulesLvlChange();
  lines.TechnocardsChange();
  lines.MaxAtomChangeChange();
  LeaveEvent();
}
// The panel's help at one line's page.
Screen ProgressBonusHelp(int page) {
  // The page number picks both the name here and the frame that is shown, so the names have to
  // stay in the order of the panel's frames.
  static const char* names[] = {"online event, bonus help, modules", "online event, bonus help, techno cards",
                                "online event, bonus help, neurons", "online event, bonus help, highest atom",
                                "online event, bonus help, knowledge", "online event, bonus help, stars"};
  return Screen{names[page], [](OpenClosePanels& p) { return p.bonusForProgressInfo_Panel != nullptr; },
                [page](OpenClosePanels& p) {
                  // The lines are prepared before the panel opens, and the help page is switched
                  // on last, because it belongs to a component inside the panel. The closing goes
                  // the other way: the panel first, then the lines.
                  ProgressBonusesInEveryState();
                  p.Open_BonusOnline_ForProgress_Panel();
                  p.bonusForProgress_Panel->GetComponentInChildren<OnlineBonusTaskInfo>(true)->ActivateInfoFrame(page);
                },
                [](OpenClosePanels& p) {
                  p.Close_BonusOnline_ForProgress_Panel();
                  ClearProgressBonuses();
                },
                [](OpenClosePanels& p) { return p.bonusForProgressInfo_Panel; }};
}

// A side panel of the event's switchboard over the event's screen.
#define EVENT_PANEL(name, field, opener)                                                           \
  Screen{name, [](OpenClosePanels&) { return LnObj::sin->openCloseOnline != nullptr; },            \
         [](OpenClosePanels&) {                                                                    \
           EnterEvent();                                                                           \
           LnObj::sin->openCloseOnline->opener();                                                  \
         },                                                                                        \
         [](OpenClosePanels&) {                                                                    \
           LnObj::sin->openCloseOnline->field->SetActive(false);                                   \
           LeaveEvent();                                                                           \
         },                                                                                        \
         [](OpenClosePanels&) { return LnObj::sin->openCloseOnline->field; }}

// One of the event tutorial's bubbles over the event's screen.
GameObject* EventBubble(int step) {
  GameObject* host = walkedScene->Find("OnlineFirst/Learning");
  auto* learn = host ? host->GetComponent<LearnOnlineFirst_Bubl>() : nullptr;
  // A missing host, a missing component or a step past the end of the list all give null, which
  // makes the walk skip that bubble. The index is compared before it is used.
  return learn && static_cast<size_t>(step) < learn->bubls.size() ? learn->bubls[static_cast<size_t>(step)] : nullptr;
}
LearnOnlineFirst_Bubl* EventLearning() {
  GameObject* host = walkedScene->Find("OnlineFirst/Learning");
  return host ? host->GetComponent<LearnOnlineFirst_Bubl>() : nullptr;
}
Screen EventBubbleStep(int step) {
  static const char* names[] = {"online event, fire bubble", "online event, collect bubble",
                                "online event, upgrade bubble", "online event, prestige bubble"};
  // The tutorial's own checks are held off while a bubble is shown by hand: they would take it
  // down again whenever the game's state does not call for it at that moment.
  static int32_t heldStep = 0;
  // The held step is one static shared by the four bubbles. That works because a screen is closed
  // before the next one opens; two open bubbles would overwrite each other's value.
  return Screen{names[step], [step](OpenClosePanels&) { return EventBubble(step) != nullptr; },
                [step](OpenClosePanels&) {
                  EnterEvent();
                  // The step is remembered before -1 replaces it, and the closing writes it back
                  // after hiding the bubble. Without that the tutorial would stay held off for all
                  // later screens.
                  heldStep = EventLearning()->numLearning;
                  EventLearning()->numLearning = -1;
                  EventBubble(step)->SetActive(true);
                },
                [step](OpenClosePanels&) {
                  EventBubble(step)->SetActive(false);
                  EventLearning()->numLearning = heldStep;
                  LeaveEvent();
                },
                [step](OpenClosePanels&) { return EventBubble(step); }};
}
// An upgrade panel of the event on the game's panel layer, over the event's screen; `before`
// and `after` set up and undo what the panel shows.
GameObject* GunUpgradesPanel() {
  // The component sits one level below the panel's root, and it is the root that has to be opened
  // and closed, so the parent is returned; null when the panel does not exist.
  UpgradeGunPanel* p = LnObj::sin->mnPr_Online1->gun->upgradeGun->upPanel;
  return p ? p->gameObject()->parent() : nullptr;
}
GameObject* ScientistPanel() {
  OnlineLegendary_Panel* p = LnObj::sin->mnPr_Online1->legendaryUps->panel;
  return p ? p->gameObject()->parent() : nullptr;
}
// `before` runs after the event is entered and ahead of the opening, so the panel finds the state
// it is to show; `after` runs once the panel is closed. Both are pasted in as statements, so
// (void)0 stands for nothing to do, and a bare comma in one of them would be taken as the start of
// the next macro argument.
#define EVENT_UPGRADES(name, panel, before, after)                                                 \
  Screen{name, [](OpenClosePanels&) { return panel() != nullptr; },                                \
         [](OpenClosePanels& p) {                                                                  \
           EnterEvent();                                                                           \
           before;                                                                                 \
           p.OpenPanels(panel());                                                                  \
         },                                                                                        \
         [](OpenClosePanels& p) {                                                                  \
           p.ClosePanel(panel());                                                                  \
           after;                                                                                  \
           LeaveEvent();                                                                           \
         },                                                                                        \
         [](OpenClosePanels&) { return panel(); }}

// `enter` is the method that opens the location and `canvas` the field whose object must then be
// active; both belong to the object that Locations returns. Every location is left through
// GoToMainScene, so the next screen starts from the main field.
#define LOCATION(name, enter, canvas)                                                              \
  Screen{name, [](OpenClosePanels&) { return true; }, [](OpenClosePanels&) { Locations().enter(); },     \
         [](OpenClosePanels&) { Locations().GoToMainScene(); },                                          \
         [](OpenClosePanels&) { return Locations().canvas->gameObject(); }}

// A panel of the collider's own switchboard, over the collider's screen. The trap panels act on
// the trap last tapped: the one a new game opens.
#define COLLIDER_PANEL(field, opener, closer)                                                          \
  Screen{"collider " #field, [](OpenClosePanels&) { return LnObj::sin->openCloseCollider != nullptr; },  \
         [](OpenClosePanels&) {                                                                        \
           Locations().OpenCollider();                                                                 \
           Trap::trap_Choose = LnObj::sin->allTraps->all_traps[AllTraps::openTrapOfNewGame];           \
           LnObj::sin->openCloseCollider->opener();                                                    \
         },                                                                                            \
         [](OpenClosePanels&) {                                                                        \
           LnObj::sin->openCloseCollider->closer();                                                    \
           Locations().GoToMainScene();                                                                \
         },                                                                                            \
         [](OpenClosePanels&) { return LnObj::sin->openCloseCollider->field; }}

// A panel of the science lab's own switchboard, over the lab's screen.
OpenCloseSciensPanels& Lab() { return *LnObj::sin->openCloseSciens; }
void ShowLab() { Locations().OpenScientists(); }

// The tutorial at one of its seven steps.
Screen LabTutorialStep(int step) {
  static const char* names[] = {"lab tutorial, step 1", "lab tutorial, step 2", "lab tutorial, step 3",
                                "lab tutorial, step 4", "lab tutorial, step 5", "lab tutorial, step 6",
                                "lab tutorial, step 7"};
  // With `on` true only step k is active: show(3, true) leaves Step3 on and the other six off.
  // With `on` false k is ignored and Step1 alone is left on, the state a fresh opening starts
  // from.
  auto show = [](int k, bool on) {
    GameObject* panel = Lab().LearningPanel;
    for (int i = 1; i <= 7; ++i) panel->Find("Step" + std::to_string(i))->SetActive(on ? i == k : i == 1);
  };
  // Steps count from 1 and the names from 0. The step is set after the panel has opened, so the
  // opening cannot change it again, and put back to the first before the panel closes.
  return Screen{names[step - 1], [](OpenClosePanels&) { return Lab().LearningPanel != nullptr; },
                [step, show](OpenClosePanels&) {
                  ShowLab();
                  Lab().OpenLearningPanelPanel();
                  show(step, true);
                },
                [show](OpenClosePanels&) {
                  show(1, false);
                  Lab().CloseLearningPanelPanel();
                  Locations().GoToMainScene();
                },
                [](OpenClosePanels&) { return Lab().LearningPanel; }};
}

// A scientist hired into the first seat for the cards, the seat emptied again after.
Scientist* LabSeat() { return LnObj::sin->allScienist->scientists.at(0); }
// Does by hand what a hiring does around the seat: the scientist, the texts, the count of the
// hired and the chosen one. The chosen one is set because the card's opening takes no argument.
// FireFromCard has to follow each call, or the count and the knowledge speed grow from screen to
// screen.
void HireForCard(int level) {
  Scientist* s = LabSeat();
  s->HireScientist(13, level, 1.0f);
  s->AppointTexts();
  ++LnObj::sin->allScienist->allOpenScientist;
  Scientist::scientistChoosen = s;
}
void FireFromCard() {
  Scientist* s = LabSeat();
  // The profit is read while the scientist still holds it, so this has to stay ahead of the end of
  // the contract; afterwards the amount to take off might no longer be there.
  LnObj::sin->KnowledgeSpeed_Change(-s->knowlgeProfit);
  s->BreakContract();
  --LnObj::sin->allScienist->allOpenScientist;
}

// A panel of the lab's scientists, over the lab's screen.
Screen LabScientistPanel(const char* name, GameObject* OpenCloseSciensPanels::*field, std::function<void()> open,
                         std::function<void()> close) {
  // The panel is given as a pointer to member and looked up on the current lab at each use. The
  // screen list outlives a session, so a stored object pointer would belong to the first session
  // only.
  return Screen{name, [field](OpenClosePanels&) { return Lab().*field != nullptr; },
                [open](OpenClosePanels&) {
                  ShowLab();
                  open();
                },
                [close](OpenClosePanels&) {
                  close();
                  Locations().GoToMainScene();
                },
                [field](OpenClosePanels&) { return Lab().*field; }};
}

// The open-a-new-location panel for a location not yet opened, with the energy short of its
// price or past it.
Screen LabLocationPanel(const char* name, bool DataBaseResearh::*flag, void (OpenCloseSciensPanels::*open)(),
                        double energy) {
  // Three locations share this one panel, and the opener passed in decides which of them it is
  // about. The flag, the energy and the lab's screen are set before that opener runs.
  return Screen{name, [](OpenClosePanels&) { return Lab().colliderFirstInfo != nullptr; },
                [flag, open, energy](OpenClosePanels&) {
                  LnObj::sin->dataBaseResearh->*flag = false;
                  LnObj::sin->mnPr->enegry_scoreNow = LargeNum(energy);
                  ShowLab();
                  (Lab().*open)();
                },
                [flag](OpenClosePanels&) {
                  Lab().CloseReactorFirstPanel();
                  // The flag returns to true and not to false, because the test marks these
                  // locations as researched for the whole walk; the energy goes back to zero.
                  LnObj::sin->dataBaseResearh->*flag = true;
                  LnObj::sin->mnPr->enegry_scoreNow = LargeNum(0.0);
                  Locations().GoToMainScene();
                },
                [](OpenClosePanels&) { return Lab().colliderFirstInfo; }};
}

// The AI lab's panels on the lab's panel layer, by name.
GameObject* BonusSetPanel(OpenClosePanels& p) {
  // Null when the canvas, the card bonus or the panel itself is missing, and the walk then skips
  // the screen.
  if (!p.infoCanvas || !LnObj::sin->cardBonus) return nullptr;
  return p.infoCanvas->gameObject()->Find("SafeArea/TotalBonusPanel");
}

GameObject* AIPanel(const char* name) {
  return LnObj::sin->transitionTo->CanvasScientists->gameObject()->Find(std::string("Panels/") + name);
}

// The knowledge speed before an AI screen set one of its own.
float savedKnowledgeSpeed = 0.0f;

// The AI lab on the lab's screen, bought or not, with what `then` opens on it.
Screen AILab(const char* name, bool open, std::function<void()> then, std::function<GameObject*()> shows) {
  // The open state is set first and OpenClose called after the lab is shown, so the frame follows
  // the new state; only then does `then` add what this screen needs.
  return Screen{name, [](OpenClosePanels&) { return LnObj::sin->ai_frame != nullptr && AIPanel("AIPanel"); },
                [open, then](OpenClosePanels&) {
                  // Saved before `then` runs, as the bonus screens put in a speed of their own.
                  // The closing writes it back, so the speed earned in the rest of the walk is not
                  // lost.
                  savedKnowledgeSpeed = LnObj::sin->mnPr->knowledgeSpeed;
                  AIFrame::openStatus_AI = open;
                  LnObj::sin->ai->CheckAll_AI_BonusBtt();
                  ShowLab();
                  LnObj::sin->ai_frame->OpenClose();
                  then();
                },
                [](OpenClosePanels& p) {
                  // All four panels are hidden whatever the screen opened, so a new AI screen
                  // needs no closing of its own as long as it uses these.
                  for (const char* panel : {"AIPanel", "AIBonusPanel", "AIInfoPanel", "NoNeirons"})
                    AIPanel(panel)->SetActive(false);
                  if (p.neironCreatePanel && p.neironCreatePanel->activeSelf()) p.CloseNeironPanal();
                  LnObj::sin->mnPr->knowledge = 0.0f;
                  LnObj::sin->mnPr->knowledgeSpeed = savedKnowledgeSpeed;
                  AIFrame::openStatus_AI = false;
                  // The lines and the printer back to a new game's, so no screen walked later sees them.
                  LnObj::sin->ai->RestartGame();
                  // Called again after the state has gone back to closed and the AI has been
                  // restarted, so the frame shows the locked lab before the screen is left.
                  LnObj::sin->ai_frame->OpenClose();
                  Locations().GoToMainScene();
                },
                [shows](OpenClosePanels&) { return shows(); }};
}

// A pair's bonus panel over the lines' panel, the pair's lines at a few levels.
Screen AIBonus(const char* name, AI_MultiBonus* AI::*pair) {
  // The pair is a pointer to a member of AI, looked up when the screen opens. The two lines get
  // their levels and the knowledge speed its value before the button is pressed, so the panel
  // opens with these figures.
  return AILab(name, true,
               [pair] {
                 AI_MultiBonus* p = LnObj::sin->ai->*pair;
                 p->multiplierLine->SetState(37, 0, 0.0);
                 p->timeLine->SetState(12, 0, 0.0);
                 LnObj::sin->mnPr->knowledgeSpeed = 123456.0f;
                 AIPanel("AIPanel")->SetActive(true);
                 p->PressBttn();
               },
               [] { return AIPanel("AIBonusPanel"); });
}

// Built once and used for every language and every window shape, while each shape makes a new
// session. The functions must therefore reach objects through LnObj::sin, walkedScene or their
// argument when they run, and must not keep pointers to them. The entries are walked in this
// order, and an entry is skipped when its `built` says no.
const std::vector<Screen>& Screens() {
  static const std::vector<Screen> screens = {
      Screen{"main field", [](OpenClosePanels&) { return true; }, [](OpenClosePanels&) {}, [](OpenClosePanels&) {}},
      Screen{"main field, dragging an element", [](OpenClosePanels&) { return true; },
             [](OpenClosePanels&) { StartDragOverNeighbour(); }, [](OpenClosePanels&) { EndDrag(); }},
      Screen{"antimatter breakdown", [](OpenClosePanels&) { return true; },
             [](OpenClosePanels&) { LnObj::sin->antimaterInfoPanel->gameObject()->SetActive(true); },
             [](OpenClosePanels&) { LnObj::sin->antimaterInfoPanel->gameObject()->SetActive(false); }},
      PANEL(firstLearningPanel, OpenFirstLearningPanel, CloseFirstLearningPanel),
      PANEL(menuPanel, OpenMenuPanel, CloseMenuPanal),
      Screen{"menuPanel_IOS", [](OpenClosePanels& p) { return p.menuPanel_IOS != nullptr; },
             [](OpenClosePanels& p) { p.OpenPanels(p.menuPanel_IOS); },
             [](OpenClosePanels& p) { p.CloseMenuPanal_IOS(); }},
      PANEL(shopPanel, OpenShopPanel, CloseShopPanal),
      PANEL(shopPanel_RU, OpenShopPanel_RU, CloseShopPanal_RU),
      PANEL(rememberPanel, OpenRemeber, CloseRemeber),
      PANEL(upPanel, OpenUPPanel, CloseUPPanal),
      PANEL(upAntimaterPanel, OpenUPAntimaterPanel, CloseUPAntimaterPanal),
      PANEL(prestigePanel, OpenPrestigePanel, ClosePrestigePanal),
      PANEL(adsPanel, OpenAdsPanel, CloseAdsPanal),
      Screen{"achivePanel", [](OpenClosePanels& p) { return p.achivePanel != nullptr; },
             [](OpenClosePanels& p) {
               // Opening the panel and preparing its contents are two calls, one on the panels and
               // one on the achievements, so the plain PANEL form would leave the second out.
               p.OpenAchivePanel();
               LnObj::sin->achivement->OpenAchivePanel();
             },
             [](OpenClosePanels& p) { p.CloseAchivePanal(); }},
      Screen{"achivePanel, ranks list", [](OpenClosePanels& p) { return p.achivePanel != nullptr; },
             [](OpenClosePanels& p) {
               p.OpenAchivePanel();
               LnObj::sin->achivement->OpenAchivePanel();
               p.achivePanel->Find("RanksList")->SetActive(true);
             },
             [](OpenClosePanels& p) {
               p.achivePanel->Find("RanksList")->SetActive(false);
               p.CloseAchivePanal();
             }},
      PANEL(sceinsStatusChange, OpenSciensStatusPanel, CloseSciensStatusPanal),
      PANEL(encyclopediaPanel, OpenEncyclopediaPanel, CloseEncyclopediaPanal),
      PANEL(baselearningPanel, OpenLearningPanel, CloseLearningPanal),
      PANEL(offlinePanel, OpenOfflinePanel, CloseOfflinePanal),
      PANEL(reset_Game_WarningPanel, OpenWarningResetPanel, CloseWarningResetPanel),
      PANEL(AtomInfoPanel, OpenAtomInfoPanel, CloseAtomInfoPanal),
      PANEL(neironCreatePanel, OpenNeironPanel, CloseNeironPanal),
      PANEL(newAtomInfoPanel, OpenNewAtomInfoPanel, CloseNewAtomInfoPanal),
      PANEL(checkAccesSceintistPanel, OpenCheckAccesScientistPanel, CloseCheckAccesScientistPanel),
      PANEL(gamerewiev, OpenGameRwvPanel, CloseGameRwvPanel),
      PANEL(warningSciensePanel, OpenWarningScienePanel, CloseWarningScienePanal),
      PANEL(ByReactorSlotPanel, OpenBySlotReactorPanel, CloseBySlotReactorPanal),
      PANEL(progressBarrPanel, OpenFillingReactorPanel, CloseFillingReactorPanal),
      PANEL(reactorIsFilling_Congratulated, OpenCongratulated_ReactorFillPanel, CloseCongratulated_ReactorFillPanal),
      PANEL(reactor_Bonus_For_Filing, OpenReactorBonusForFillingPanel, CloseReactorBonusForFillingPanal),
      PANEL(reactor_Bonus_Animation, OpenReactorBonusAnimationPanel, CloseReactorBonusAnimationPanel),
      PANEL(rodSlotPanel, OpenRodInfoPanel, CloseRodInfoPanal),
      PANEL(maxExzoReached, OpenMaxExzoInfoPanel, CloseMaxExzoInfoPanal),
      PANEL(learningReactor, OpenLearningReactorPanel, CloseLearingReactorPanal),
      PANEL(openNewLoactionBonusPanel, OpenFirstVisitPanel, CloseReactorFirstVisitPanel),
      PANEL(medalPanel, OpenMedalPanel, CloseMedalPanel),
      PANEL(sredingerPanel, OpenSredingerPanel, CloseSredingerPanel),
      PANEL(compLiocationClosedPanel, OpenNoAccessCompLinePanel, CloseNoAccessCompLinePanal),
      PANEL(miniGameMedalPanel, OpenMiniGameMedalPanel, CloseMiniGameMedalPanal),
      PANEL(medalAbylityPanel, OpenMedalNoLoadPanel, CloseMedalNoLoadPanal),
      PANEL(winnerPanel, OpenWinnerMedalPanel, CloseWinnerMedalPanel),
      // The legendary panels act on the lab's seat, as its tap leaves them.
      Screen{"legendSciensShop", [](OpenClosePanels& p) { return p.legendSciensShop != nullptr; },
             [](OpenClosePanels& p) {
               LegendaryScientist::choosenScient = &LabLegend();
               p.OpenLegendShopPanel();
             },
             [](OpenClosePanels& p) { p.CloseLegendShopPanal(); },
             [](OpenClosePanels& p) { return p.legendSciensShop; }},
      Screen{"legendSciensShopCard", [](OpenClosePanels& p) { return p.legendSciensShopCard != nullptr; },
             [](OpenClosePanels& p) {
               LegendaryScientist::choosenScient = &LabLegend();
               // The card is opened over the shop with the number already chosen. The shop's
               // closing serves for both.
               ShopLegend::numLegSceinist = 8;
               p.OpenLegendShopPanel();
               p.OpenLegendShopCardPanel();
             },
             [](OpenClosePanels& p) { p.CloseLegendShopPanal(); },
             [](OpenClosePanels& p) { return p.legendSciensShopCard; }},
      Screen{"legendSciensCard", [](OpenClosePanels& p) { return p.legendSciensCard != nullptr; },
             [](OpenClosePanels& p) {
               // Fills the lab's own seat for the card; the closing resets it after the panel is
               // gone, so later screens find the seat as in a new game.
               LabLegend().LoadData(8, 47, 0);
               LegendaryScientist::choosenScient = &LabLegend();
               p.OpenLegendCardPanel();
             },
             [](OpenClosePanels& p) {
               p.CloseLegendCardPanal();
               LabLegend().ResetGame();
             },
             [](OpenClosePanels& p) { return p.legendSciensCard; }},
      PANEL(allTrapsFilled, OpenAllTrapsFilledPanel, CloseAllTrapsFilledPanal),
      // The mini game opens through its own manager, which shows its canvas with the panel.
      Screen{"mini game", [](OpenClosePanels& p) { return p.miniGamePanel != nullptr && MiniGame() != nullptr; },
             [](OpenClosePanels&) {
               LnObj::sin->mnPr->tapsAll = 1000000;
               MiniGame()->OpenMiniGame();
             },
             [](OpenClosePanels&) { MiniGame()->Close(); }, [](OpenClosePanels& p) { return p.miniGamePanel; }},
      PANEL(numFormatPanel, OpenNumFormatPanel, CloseNumFormatPanel),
      PANEL(getBonusForLearning, OpenGetLearningBonusPanel, CloseGetLearningBonusPanel),
      PANEL(prestigeCompPanel, OpenPrestigeCompLinePanel, ClosePrestigeCompLinePanel),
      PANEL(oneTechoPointsPanel, OpenTechnoPointOnePanel, CloseTechnoPointOnePanel),
      PANEL(finishedCompPanel, OpenFinishedCompLinePanel, CloseFinishedCompLinePanel),
      PANEL(rewardCompPanel, OpenRewardCompLinePanel, CloseRewardCompLinePanel),
      PANEL(technoPointUpgradePanel, OpenTechnoPointUpgradePanel, CloseTechnoPointUpgradePanel),
      PANEL(goldTranzistorsPanel, OpenGoldTranzsistorsPanel, CloseGoldTranzsistorsPanel),
      PANEL(learningCompInfoPanel, OpenCompLearningPanel, CloseCompLearningPanel),
      PANEL(HappyNYPanel, OpenHappyNewYearPanel, CloseHappyNewYearPanel),
      PANEL(onlineUpgrade, OpenOnlineUpgradePanel, CloseOnlineUpgradePanal),
      PANEL(onlineLastEventScore, OpenLastEventPrizePanel, CloseLastEventPrizePanel),
      PANEL(congratulatedEventEnd, OpenEventEndCongratulatedPanel, CloseEventEndCongratulatedPanel),
      PANEL(onlineBonusListPanel, Open_OnlineBonusList_Panel, Close_OnlineBonusList_Panel),
      PANEL(medal_Online_Panel, Open_MedalOnline_Panel, Close_MedalOnline_Panel),
      PANEL(prizeInfo_Panel, Open_PrizeOnline_Panel, Close_PrizeOnline_Panel),
      PANEL(bonusForProgress_Panel, Open_BonusOnline_ForProgress_Panel, Close_BonusOnline_ForProgress_Panel),
      LOCATION("reactor", OpenReactor, CanvasReactor),
      LOCATION("collider", OpenCollider, CanvasCollider),
      COLLIDER_PANEL(byTrapsInfo, OpenByTrapsPanel, CloseByTrapsPanel),
      COLLIDER_PANEL(upTrapsInfo, OpenUpTrapsPanel, CloseUpTrapsPanel),
      COLLIDER_PANEL(byAttemptInfo, OpenByAttemptPanel, CloseByAttemptPanel),
      COLLIDER_PANEL(boxInfo, OpenBoxPanel, CloseBoxPanel),
      COLLIDER_PANEL(carriageInfo, OpenCarriagePanel, CloseCarriagePanel),
      COLLIDER_PANEL(lerningInfo, OpenLearningPanel, CloseLearningPanel),
      LOCATION("science lab", OpenScientists, CanvasScientists),
      LabTutorialStep(1), LabTutorialStep(2), LabTutorialStep(3), LabTutorialStep(4), LabTutorialStep(5),
      LabTutorialStep(6), LabTutorialStep(7),
      LabLocationPanel("lab location panel, data centre, energy short", &DataBaseResearh::compLineResearched,
                       &OpenCloseSciensPanels::OpenCompLimeFirstPanel, 1.234e7),
      LabLocationPanel("lab location panel, reactor, energy short", &DataBaseResearh::reactorResearchOpen,
                       &OpenCloseSciensPanels::OpenReactorFirstPanel, 9.99e14),
      LabLocationPanel("lab location panel, collider, energy short", &DataBaseResearh::colliderResearchOpen,
                       &OpenCloseSciensPanels::OpenColliderFirstPanel, 0.0),
      LabLocationPanel("lab location panel, collider, energy reached", &DataBaseResearh::colliderResearchOpen,
                       &OpenCloseSciensPanels::OpenColliderFirstPanel, 8e20),
      LabScientistPanel("lab scientist shop", &OpenCloseSciensPanels::shopSciensPanel,
                        [] { Lab().OpenShopPanel(); }, [] { Lab().CloseShopPanel(); }),
      LabScientistPanel(
          "lab scientist hire card", &OpenCloseSciensPanels::shopInfoSciensPanel,
          [] {
            ShopSciens::numSceinist = 16;
            Lab().OpenShopPanel();
            Lab().OpenInfoShopScienistPanel();
          },
          [] { Lab().CloseShopPanel(); }),
      LabScientistPanel(
          "lab scientist card", &OpenCloseSciensPanels::infoSciensPanel,
          [] {
            HireForCard(9);
            Lab().OpenInfoScienistPanel();
          },
          [] {
            Lab().CloseInfoScienistPanel();
            FireFromCard();
          }),
      LabScientistPanel(
          "lab scientist card, last level", &OpenCloseSciensPanels::infoSciensPanel,
          [] {
            HireForCard(24);
            Lab().OpenInfoScienistPanel();
          },
          [] {
            Lab().CloseInfoScienistPanel();
            FireFromCard();
          }),
      LabScientistPanel(
          "lab scientist break contract", &OpenCloseSciensPanels::breakScientInfo,
          [] {
            // The warning is opened from the scientist's card, so a scientist has to be hired and
            // the card opened first.
            HireForCard(3);
            Lab().OpenInfoScienistPanel();
            Lab().OpenInfoBreakScientPanel();
          },
          [] {
            Lab().CloseInfoScienistPanel();
            FireFromCard();
          }),
      LabScientistPanel(
          "lab university slot offer", &OpenCloseSciensPanels::byUniverSlotPanel,
          [] {
            UniversSlots::chosenSlot = LabSeat()->univerSlot;
            Lab().OpenUniverSlotPanel();
          },
          [] {
            // The static pointer is cleared so that it does not outlast the screen, and with it
            // the session that owns the slot.
            UniversSlots::chosenSlot = nullptr;
            Lab().CloseUniverSlotPanel();
          }),
      // The warning of a locked reactor with its research prompt.
      Screen{"warningSciensePanel, reactor", [](OpenClosePanels& p) { return p.warningSciensePanel != nullptr; },
             [](OpenClosePanels& p) {
               // The location number selects what the warning is about and has to be set before
               // the panel opens. The check then asks for the research prompt and not the panel,
               // since the panel also opens without it.
               NewLocationAcces::locationNum = 2;
               p.OpenWarningScienePanel();
             },
             [](OpenClosePanels& p) {
               p.CloseWarningScienePanal();
               NewLocationAcces::locationNum = 0;
             },
             [](OpenClosePanels& p) { return p.warningSciensePanel->Find("Research"); }},
      LAB_PANEL("research tree", researchBlock, [] {}),
      // Further down the field, and at its end: the locations' rows and headers.
      LAB_PANEL("research tree, middle", researchBlock, [] { TreeView()->SetVerticalNormalizedPosition(0.5f); }),
      LAB_PANEL("research tree, end", researchBlock, [] { TreeView()->SetNormalizedPosition({1.0f, 0.0f}); }),
      // The longest title of the card, and a blocked cell's notice in place of the button.
      LAB_PANEL("research card", researchInfoPanel,
                [] { LnObj::sin->researchPanel->collider_Partic_Block.slotReserches[0]->PressSlot(); }),
      LAB_PANEL("research card of a blocked cell", researchInfoPanel,
                [] { LnObj::sin->researchPanel->fourthMedal->PressSlot(); }),
      LAB_PANEL("medal slot info", medalInfo, [] { LnObj::sin->researchPanel->fourthMedal->PressMedalSlot(3); }),
      AILab("AI lab, locked, knowledge reached", false,
            [] {
              LnObj::sin->mnPr->knowledge = 1.2e7f;
              LnObj::sin->Know_Inc(0.0f);
            },
            [] { return LnObj::sin->ai_frame->aiClosed.aiCanOpenedAnimation; }),
      AILab("AI lab, open", true, [] {}, [] { return LnObj::sin->ai_frame->openGO; }),
      AILab("AI neuron printer, printing", true,
            [] {
              AI& ai = *LnObj::sin->ai;
              NeironPrinter::lvlToUps = 10;
              ai.neironPrinter.neiron_in_Porduct = 1234;
              ai.neironPrinter.val_Now_NeironCreated = 6.5f;
              // The cost is worked out from the values just set, and the panel is opened after
              // that, so it shows figures that belong together.
              ai.CalcCostNow();
              LnObj::sin->openClosePanels->OpenNeironPanel();
            },
            [] { return LnObj::sin->openClosePanels->neironCreatePanel; }),
      AILab("AI lines", true,
            [] {
              AI& ai = *LnObj::sin->ai;
              // All lines get their state before the first one is drawn again. In a single loop
              // the first line would be drawn while the others still had their old levels.
              for (AI_BonusLine* line : ai.all_BonusLines) line->SetState(88, 12345, 17.5);
              for (AI_BonusLine* line : ai.all_BonusLines) line->lineVisual.StartAppionts(*line);
              AIPanel("AIPanel")->SetActive(true);
            },
            [] { return AIPanel("AIPanel"); }),
      AIBonus("AI bonus panel, energy", &AI::energy_Bonus),
      AIBonus("AI bonus panel, knowledge", &AI::know_Bonus),
      AIBonus("AI bonus panel, data centre", &AI::dataCentr_Bonus),
      AILab("AI injections info", true,
            [] {
              AIPanel("AIPanel")->SetActive(true);
              LnObj::sin->ai->ingections->PressTOInfoPanel();
            },
            [] { return AIPanel("AIInfoPanel"); }),
      AILab("AI no free neurons", true,
            [] {
              AIPanel("AIPanel")->SetActive(true);
              AIPanel("NoNeirons")->SetActive(true);
            },
            [] { return AIPanel("NoNeirons"); }),
      // The techno-upgrade shop with every row and the gold-transistor button, the techno-point
      // panel and the restart panel with its rewards.
      Screen{"technoPointUpgradePanel", [](OpenClosePanels& p) { return p.technoPointUpgradePanel != nullptr; },
             [](OpenClosePanels& p) {
               // Set before the opening, so the shop is built with the rows that depend on it; the
               // closing takes it back to false, the walk's usual state.
               LnObj::sin->dataBaseResearh->cardGeneratorOpen = true;
               p.OpenTechnoPointUpgradePanel();
               p.technoPointUpgradePanel->Find("Window/GoldTransistors")->SetActive(true);
             },
             [](OpenClosePanels& p) {
               p.CloseTechnoPointUpgradePanel();
               LnObj::sin->dataBaseResearh->cardGeneratorOpen = false;
             },
             [](OpenClosePanels& p) { return p.technoPointUpgradePanel; }},
      PANEL(oneTechoPointsPanel, OpenTechnoPointOnePanel, CloseTechnoPointOnePanel),
      Screen{"finishedCompPanel", [](OpenClosePanels& p) { return p.finishedCompPanel != nullptr; },
             [](OpenClosePanels& p) {
               p.OpenFinishedCompLinePanel();
               p.finishedCompPanel->Find("Window/Rewards")->SetActive(true);
             },
             [](OpenClosePanels& p) { p.CloseFinishedCompLinePanel(); },
             [](OpenClosePanels& p) { return p.finishedCompPanel; }},
      LOCATION("data centre", OpenComputerLockation, CanvasComputer),
      // The data centre's rows with every line open and far on, a line's panel, a technology card
      // and the notice that the location is closed.
      Screen{"data centre, every line open", [](OpenClosePanels&) { return LnObj::sin->allLines != nullptr; },
             [](OpenClosePanels&) {
               ComputerLineProgress& c = *LnObj::sin->computerLinePr;
               Locations().OpenComputerLockation();
               c.allOpenLine = 9;
               c.allOpenTechnology = 3;
               c.OpenAllLines();
               // Gives the nine lines different levels: 198, 235, 272 and so on up to 494, so the
               // rows show different figures.
               for (int i = 0; i < 9; ++i) (*c.current_Lvl)[static_cast<size_t>(i)] = 198 + i * 37;
               // The limits are asked for in a second loop, after all levels are in place. Profit,
               // speed and the redraw follow in that order, each after the values it shows have
               // been set.
               for (int i = 0; i < 9; ++i) (*c.limitProgressLvl)[static_cast<size_t>(i)] = LnObj::sin->allLines->CheckLimitLvl(i);
               c.CalcProfit();
               LnObj::sin->Flops_Speed();
               LnObj::sin->allLines->RestartLcation();
             },
             [](OpenClosePanels&) {
               ComputerLineProgress& c = *LnObj::sin->computerLinePr;
               // The same steps as in the opening, with one open line and zeros. The calculations
               // have to be repeated too, or the profit and speed of the test levels would remain
               // for later screens.
               c.allOpenLine = 1;
               c.allOpenTechnology = 0;
               for (int i = 0; i < 9; ++i) (*c.current_Lvl)[static_cast<size_t>(i)] = 0;
               for (int i = 0; i < 9; ++i) (*c.limitProgressLvl)[static_cast<size_t>(i)] = 0;
               c.OpenAllLines();
               c.CalcProfit();
               LnObj::sin->Flops_Speed();
               LnObj::sin->allLines->RestartLcation();
               Locations().GoToMainScene();
             },
             [](OpenClosePanels&) { return Locations().CanvasComputer->gameObject(); }},
      Screen{"data centre, line information", [](OpenClosePanels&) { return LnObj::sin->allLines != nullptr; },
             [](OpenClosePanels&) {
               Locations().OpenComputerLockation();
               LnObj::sin->allLines->allLineComp[0]->lineComp_Current->PressOnLine();
             },
             [](OpenClosePanels&) {
               LnObj::sin->allLines->compInfoPanel[0]->DeactivateInfo();
               Locations().GoToMainScene();
             },
             [](OpenClosePanels&) { return LnObj::sin->allLines->compInfoPanel[0]->thisGo; }},
      Screen{"data centre, technology card", [](OpenClosePanels&) { return LnObj::sin->allLines != nullptr; },
             [](OpenClosePanels&) {
               Locations().OpenComputerLockation();
               LnObj::sin->allLines->allResearchBlock[4]->PressBttnTechno();
             },
             [](OpenClosePanels&) {
               LnObj::sin->allLines->technoCard->SetActive(false);
               Locations().GoToMainScene();
             },
             [](OpenClosePanels&) { return LnObj::sin->allLines->technoCard; }},
      PANEL(compLiocationClosedPanel, OpenNoAccessCompLinePanel, CloseNoAccessCompLinePanal),
      LOCATION("module generator", OpenCardLockation, CanvasCard),
      // The gun event's screen while an event runs, and its side panels over it.
      Screen{"online event", [](OpenClosePanels&) { return true; }, [](OpenClosePanels&) { EnterEvent(); },
             [](OpenClosePanels&) { LeaveEvent(); },
             [](OpenClosePanels&) { return Locations().CanvasOnline1->gameObject(); }},
      NameChange(0), NameChange(1), NameChange(2),
      EVENT_PANEL("online event, cell display", visual_Type_Panel, Open_Visual_Type_Panel),
      EVENT_PANEL("online event, rating help", rate_LearnPanel, Open_Rate_Panel),
      EVENT_PANEL("online event, low antimatter", lohProtonInfo_Panel, Open_LohProtonInfo_Panel),
      EventBubbleStep(0),
      EventBubbleStep(1),
      EventBubbleStep(2),
      EventBubbleStep(3),
      EVENT_PANEL("online event, prestige", prestige_Panel, Open_Prestige_Panel),
      // With the auto-next option bought the panel offers the three bonus tracks.
      Screen{"online event, prestige tracks", [](OpenClosePanels&) { return LnObj::sin->openCloseOnline != nullptr; },
             [](OpenClosePanels&) {
               EnterEvent();
               // The option and the amount are set before the panel opens, and the closing resets
               // both, so the plain prestige screen keeps its other form in the next language.
               LnObj::sin->mnPr_Online1->prestige->autoNextBlock = true;
               LnObj::sin->mnPr_Online1->prestige->valueForCollect = 12345.678f;
               LnObj::sin->openCloseOnline->Open_Prestige_Panel();
             },
             [](OpenClosePanels&) {
               LnObj::sin->openCloseOnline->prestige_Panel->SetActive(false);
               LnObj::sin->mnPr_Online1->prestige->autoNextBlock = false;
               LnObj::sin->mnPr_Online1->prestige->valueForCollect = 0.0f;
               LeaveEvent();
             },
             [](OpenClosePanels&) { return LnObj::sin->openCloseOnline->prestige_Panel; }},
      Screen{"online event, offline prestige", [](OpenClosePanels&) { return LnObj::sin->openCloseOnline != nullptr; },
             [](OpenClosePanels&) {
               EnterEvent();
               PrestigeOnlineFirst::totoalPrestige_Offline = 1234.567f;
               PrestigeOnlineFirst::timer_Offline = 86399.0f;
               LnObj::sin->openCloseOnline->Open_Offline_Prestige_Panel();
             },
             [](OpenClosePanels&) {
               LnObj::sin->openCloseOnline->prestige_offline_Panel->SetActive(false);
               PrestigeOnlineFirst::totoalPrestige_Offline = 0.0f;
               PrestigeOnlineFirst::timer_Offline = 0.0f;
               LeaveEvent();
             },
             [](OpenClosePanels&) { return LnObj::sin->openCloseOnline->prestige_offline_Panel; }},
      EVENT_PANEL("online event, boosts", OnlineOne_5x60sec_Panel, Open_OnlineOne_5x60sec_Panel),
      EVENT_PANEL("online event, contracts", rewardContract_LearnPanel, Open_RwrdContracts_Panel),
      // Everything automated to the event's end: the notice stands over the purchases.
      Screen{"online event, contracts until the end",
             [](OpenClosePanels&) { return LnObj::sin->openCloseOnline != nullptr; },
             [](OpenClosePanels&) {
               EnterEvent();
               OnlineOne_RwrdBonus::infinityBonusTime = true;
               // These two calls bring the display in line with the flag. The closing therefore
               // makes the same two calls after setting the flag to false.
               LnObj::sin->mnPr_Online1->rwrdBonus->OpenInfinityPanel();
               LnObj::sin->mnPr_Online1->rwrdBonus->CloseOpenInfinitySing();
               LnObj::sin->openCloseOnline->Open_RwrdContracts_Panel();
             },
             [](OpenClosePanels&) {
               LnObj::sin->openCloseOnline->rewardContract_LearnPanel->SetActive(false);
               OnlineOne_RwrdBonus::infinityBonusTime = false;
               LnObj::sin->mnPr_Online1->rwrdBonus->OpenInfinityPanel();
               LnObj::sin->mnPr_Online1->rwrdBonus->CloseOpenInfinitySing();
               LeaveEvent();
             },
             [](OpenClosePanels&) { return LnObj::sin->openCloseOnline->rewardContract_LearnPanel; }},
      EVENT_PANEL("online event, bullets", bulletChosePanel_LearnPanel, Open_ChooseBullet_Panel),
      EVENT_UPGRADES("online event, gun upgrades", GunUpgradesPanel, (void)0, (void)0),
      EVENT_UPGRADES("online event, scientist hire", ScientistPanel, OnlineFirstLegendary::legendaryOpen = false,
                     (void)0),
      EVENT_UPGRADES("online event, scientist upgrades", ScientistPanel, OnlineFirstLegendary::legendaryOpen = true,
                     OnlineFirstLegendary::legendaryOpen = false),
      Screen{"online event, damage warning", [](OpenClosePanels&) { return true; },
             [](OpenClosePanels&) {
               EnterEvent();
               LnObj::sin->mnPr_Online1->gun->gunVisual->OpenDestroyWarninPanel();
             },
             [](OpenClosePanels&) {
               LnObj::sin->mnPr_Online1->gun->gunVisual->CloseDestroyWarninPanel();
               LeaveEvent();
             },
             [](OpenClosePanels&) { return LnObj::sin->mnPr_Online1->gun->gunVisual->destroyPanel; }},
      Screen{"online event, boost badges", [](OpenClosePanels& p) { return p.bonusForProgress_Panel != nullptr; },
             [](OpenClosePanels&) { ProgressBonusesInEveryState(); }, [](OpenClosePanels&) { ClearProgressBonuses(); },
             [](OpenClosePanels&) { return LnObj::sin->mnPr_Online1->offlineProgressBoost->speedTimer->thisGo; }},
      Screen{"online event, bonus for progress", [](OpenClosePanels& p) { return p.bonusForProgress_Panel != nullptr; },
             [](OpenClosePanels& p) {
               ProgressBonusesInEveryState();
               p.Open_BonusOnline_ForProgress_Panel();
             },
             [](OpenClosePanels& p) {
               p.Close_BonusOnline_ForProgress_Panel();
               ClearProgressBonuses();
             },
             [](OpenClosePanels& p) { return p.bonusForProgress_Panel; }},
      ProgressBonusHelp(0), ProgressBonusHelp(1), ProgressBonusHelp(2), ProgressBonusHelp(3), ProgressBonusHelp(4),
      ProgressBonusHelp(5),
      // The generator's bonus set with every row filled.
      Screen{"module generator, bonus set", [](OpenClosePanels& p) { return BonusSetPanel(p) != nullptr; },
             [](OpenClosePanels& p) {
               Locations().OpenCardLockation();
               std::vector<float>& sums = LnObj::sin->cardBonus->allBonuses;
               // The second condition keeps the loop inside a shorter list. The closing clears the
               // whole list, not just these fifteen.
               for (size_t k = 0; k < 15 && k < sums.size(); ++k) sums[k] = 1234.5f;
               p.OpenPanels(BonusSetPanel(p));
             },
             [](OpenClosePanels& p) {
               p.ClosePanel(BonusSetPanel(p));
               std::fill(LnObj::sin->cardBonus->allBonuses.begin(), LnObj::sin->cardBonus->allBonuses.end(), 0.0f);
               Locations().GoToMainScene();
             },
             [](OpenClosePanels& p) { return BonusSetPanel(p); }},
  };
  return screens;
}

// Prints nothing for a report without faults. The counts in `kinds` are added up over all
// languages of one shape and end up in the test's final message.
void PrintReport(const std::string& title, const Report& r, std::map<std::string, int>& kinds) {
  if (r.order.empty()) return;
  std::ostringstream out;
  out << "== " << title << ": " << r.order.size() << " faults\n";
  for (const std::string& key : r.order) {
    const Report::Entry& e = r.entries.at(key);
    // An entry counts once here, however many screens it was seen on.
    ++kinds[e.kind];
    out << "  " << e.kind << " | " << e.screen;
    if (e.screens > 1) out << " (+" << e.screens - 1 << " screens)";
    out << " | " << e.path << " | \"" << e.text << "\" | " << e.numbers << "\n";
  }
  std::cout << out.str();
}

// The language as the settings arrows set it: every bound label is written again.
void SwitchLanguage(int lang) {
  // Sets the language before the wanted one and then takes one step forward, as a press on the
  // arrow does: for 3 it sets 2 and steps, for 0 it sets -1 and steps. Setting the number alone
  // would leave the labels in the old language.
  Language::Lang(lang - 1);
  LnObj::sin->language->LanguageActivationBttn(1);
}

class WalkScreens : public ::testing::TestWithParam<WindowShape> {};

TEST_P(WalkScreens, EveryScreenInEveryLanguageFitsTheWindow) {
  const WindowShape shape = GetParam();
  // The window size has to be in force before the session is made, so that the scene is laid out
  // for this shape from its first frame.
  Frontend::ScreenMapping::ForWindow(shape.w, shape.h).Apply();
  if (!Frontend::FindFonts("en").regular.found()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
  {
    // Declared ahead of the session, so it also captures what the session logs while it is taken
    // down at the end of the block.
    FrontendTest::LogCapture quiet;
    SessionOptions options;
    options.seconds = 0;
    options.memoryStore = true;
    GameSession session(options);
    walkedScene = &session.scene();
    // Every location may be entered, and each has had its first visit.
    for (const char* key : {"reactorFirstOpen", "SciensFirstOpen", "ColliderFirstOpen", "ComputerFirstOpen",
                            "CardFirstOpen"})
      Engine::PlayerPrefs::SetFlag(key);
    session.Frame();
    DataBaseResearh& research = *LnObj::sin->dataBaseResearh;
    // These three flags are the base state of the whole walk; the location panels switch one off
    // for a moment and set it back to true.
    research.colliderResearchOpen = true;
    research.reactorResearchOpen = true;
    research.compLineResearched = true;
    OpenClosePanels& panels = *LnObj::sin->openClosePanels;

    Walk walk(shape, session);
    std::map<std::string, int> kinds;
    int faults = 0;
    // Languages are the outer loop, so each screen is opened once per language in the same
    // session. Anything a closing forgets shows up in all the screens and languages that follow.
    for (int lang = 0; lang < Language::languageCount; ++lang) {
      SwitchLanguage(lang);
      session.Frame();
      Report report;
      for (const Screen& screen : Screens()) {
        if (!screen.built(panels)) continue;
        screen.open(panels);
        // A frame lets the scene react to the opening before it is judged; the one after the
        // closing does the same before the next screen opens.
        session.Frame();
        // A screen that did not open is reported and still checked below, so faults of whatever is
        // visible are not lost.
        if (screen.shows && !screen.shows(panels)->activeInHierarchy())
          report.Add("screen did not open", screen.name, PathOf(screen.shows(panels)), "", "");
        walk.Check(lang, screen.name, report);
        screen.close(panels);
        session.Frame();
      }
      // Counts entries, not sightings: a label that fails on ten screens adds 1, but the same
      // label failing in three languages adds 3.
      faults += static_cast<int>(report.order.size());
      PrintReport(std::to_string(shape.w) + "x" + std::to_string(shape.h) + " " + kLanguageCodes[lang], report, kinds);
    }
    std::ostringstream summary;
    for (const auto& [kind, n] : kinds) summary << "  " << kind << ": " << n << "\n";
    // One expectation at the very end, so a fault does not stop the walk and the report lists
    // every language.
    EXPECT_EQ(faults, 0) << "faults by kind at " << shape.w << "x" << shape.h << ":\n" << summary.str();
  }
  // The session is gone by now. The size is set back so that a test run later in this process does
  // not start with the last shape.
  Engine::Screen::SetResolution(1080, 1920);
}

// The name function gives 540x960 as the last part of the test's name. GoogleTest allows only
// letters, digits and underscores there and requires the names to be unique, so two equal shapes
// in the list would be refused.
INSTANTIATE_TEST_SUITE_P(Shapes, WalkScreens, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<WindowShape>& i) {
                           return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

// The schema may give an entry a width budget in ems: the widest line of each language's text,
// measured with the real font at size 1, stays within it.
TEST(TextBudgets, EveryLanguageKeepsTheWidestLineWithinTheBudget) {
  if (!Frontend::FindFonts("en").regular.found()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
  std::ifstream file(std::string(NUCLEON_TEXT_DATA) + "/schema.json");
  ASSERT_TRUE(file) << NUCLEON_TEXT_DATA << "/schema.json";
  const nlohmann::json schema = nlohmann::json::parse(file);
  std::map<std::string, float> budgets;
  // Only entries that state a budget are kept. An entry with a budget but no name makes at()
  // throw, and the test fails.
  for (const auto& e : schema.at("entries"))
    if (e.contains("budget")) budgets[e.at("name").get<std::string>()] = e.at("budget").get<float>();
  if (budgets.empty()) GTEST_SKIP() << "no entry of the schema has a budget yet";

  std::ostringstream faults;
  int count = 0;
  for (int lang = 0; lang < Language::languageCount; ++lang) {
    const Frontend::AtlasMetrics metrics(FontsFor(lang).fonts);
    for (const TextTableInfo::Entry& e : TextTableInfo::Entries()) {
      const auto b = budgets.find(e.name);
      if (b == budgets.end()) continue;
      e.visit(Table(), [&](int item, int l, const std::string& text) {
        // A text without a language is measured once, in the turn of language 1, which is "en";
        // otherwise the same line would be reported again for each of the languages.
        if (l != lang && !(l < 0 && lang == 1)) return;
        // Tags are removed first, because they take no room on the screen but their characters
        // would be added to the width.
        const std::string plain = Engine::Text::StripRich(text);
        float widest = 0.0f, line = 0.0f;
        for (std::size_t at = 0; at < plain.size();) {
          std::size_t next = at;
          // Moves `next` to the start of the following character. A malformed byte gives the
          // replacement character and still moves on, so the loop comes to its end.
          const char32_t cp = Frontend::DecodeUtf8(plain, at, next);
          at = next;
          if (cp == U'\n') {
            // Each line is measured from zero, while the widest so far is kept: lines of 3, 7 and
            // 5 em give 7.
            line = 0.0f;
            continue;
          }
          // At size 1 an advance is a fraction of the font size, so the sum comes out in ems, the
          // unit of the budget. The regular face is used, also for parts that were bold in the
          // text.
          line += metrics.Advance(cp, 1.0f, false);
          widest = std::max(widest, line);
        }
        // The small margin absorbs the rounding of many float additions: with a budget of 6 em a
        // sum of 6.0005 passes and one of 6.002 is reported.
        if (widest > b->second + 1e-3f) {
          ++count;
          std::ostringstream w;
          w.precision(2);
          w << std::fixed << widest << " em > " << b->second << " em";
          faults << "  " << e.name << "[" << item << "] " << kLanguageCodes[lang] << ": " << w.str() << " \""
                 << Short(plain) << "\"\n";
        }
      });
    }
  }
  EXPECT_EQ(count, 0) << faults.str();
}

}  // namespace
