/*
 * Checks how the vertical, horizontal and grid layout groups place and size their children, and
 * how a content size fitter follows them. The first tests call Apply directly after changing a
 * group's fields, so no frame has to run. The last one drives the scene with Begin and Step
 * instead, so that nested groups and the fitter settle within one frame. Results are read back
 * through SlotOf, relative to the group, which makes them independent of where the group sits on
 * the canvas.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectUtility.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "UITestSupport.h"

using namespace Engine;

namespace {

// Layout results are easiest to read as offsets from the group's top-left corner, y down.
struct Slot {
  // top is the distance down from the group's upper edge, the opposite direction to the canvas y
  // axis.
  float left, top, width, height;
  bool operator==(const Slot&) const = default;
};

// Lets gtest print a readable slot when a comparison fails, in place of raw bytes.
std::ostream& operator<<(std::ostream& os, const Slot& s) {
  return os << "{left " << s.left << ", top " << s.top << ", " << s.width << " x " << s.height << "}";
}

class UILayoutTest : public UITest::UIFixture {
 protected:
  // Subtracting the upper edges flips y: with a 600-unit list centred on the canvas, yMax is 300,
  // and a child whose yMax is 270 has top 30.
  Slot SlotOf(const GameObject& child, const GameObject& group) {
    Rect g = RectUtility::WorldRectInCanvas(group);
    Rect c = RectUtility::WorldRectInCanvas(child);
    return {c.x - g.x, g.yMax() - c.yMax(), c.width, c.height};
  }
  // Passing -1 leaves that value without a say, so it counts as 0 in the sums. The box starts at
  // zero size, so any height seen later was given by the group.
  GameObject* Element(GameObject* parent, const std::string& name, float minH, float prefH, float flexH) {
    GameObject* o = Box(name, parent, {}, {0, 0});
    auto* e = o->AddComponent<LayoutElement>();
    e->minHeight = minH;
    e->preferredHeight = prefH;
    e->flexibleHeight = flexH;
    return o;
  }
};

}  // namespace

TEST_F(UILayoutTest, VerticalGroupStacksActiveChildrenFromTheTopWithPaddingSpacingAndAlignment) {
  GameObject* list = Box("List", nullptr, {}, {400, 600});
  auto* group = list->AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom.
  group->padding = {10, 20, 30, 40};
  group->spacing = 5;
  // With control off, children keep their own sizes and the group sets just their positions.
  group->childControlWidth = group->childControlHeight = false;
  group->childForceExpandWidth = group->childForceExpandHeight = false;
  GameObject* a = Box("A", list, {}, {100, 50});
  GameObject* hidden = Box("Hidden", list, {}, {100, 70});
  hidden->SetActive(false);
  GameObject* c = Box("C", list, {}, {120, 60});
  GameObject* ignored = Box("Ignored", list, {7, 7}, {10, 10});
  ignored->AddComponent<LayoutElement>()->ignoreLayout = true;

  struct Case {
    TextAnchor alignment;
    Slot a, c;
  };
  // The column is 50 + 5 + 60 = 115 high, as the hidden and ignoring children take neither room
  // nor spacing. For the middle, (530 - 115) / 2 = 207.5 below the padding gives top 237.5, and
  // (370 - 100) / 2 = 135 gives A its left of 145. At the lower right the column starts at 560 -
  // 115 = 445.
  const Case cases[] = {
      {TextAnchor::UpperLeft, {10, 30, 100, 50}, {10, 85, 120, 60}},
      // Inner area: x 10..380, y 30..560; the 115-unit column sits in its middle.
      {TextAnchor::MiddleCenter, {145, 237.5f, 100, 50}, {135, 292.5f, 120, 60}},
      {TextAnchor::LowerRight, {280, 445, 100, 50}, {260, 500, 120, 60}},
  };
  for (const Case& k : cases) {
    group->childAlignment = k.alignment;
    group->Apply();
    EXPECT_EQ(SlotOf(*a, *list), k.a) << static_cast<int>(k.alignment);
    EXPECT_EQ(SlotOf(*c, *list), k.c) << static_cast<int>(k.alignment);
  }
  EXPECT_EQ(a->rect.anchorMin, (Vector2{0, 1})) << "placed children hang from the top-left corner";
  EXPECT_EQ(ignored->rect.anchoredPosition, (Vector2{7, 7})) << "an ignoring child is left alone";
  EXPECT_EQ(hidden->rect.anchoredPosition, (Vector2{0, 0})) << "an inactive child is left alone";
  // Axis 1 is vertical and 70 is the top and bottom padding, 30 + 40. Padding counts towards the
  // preferred size.
  EXPECT_EQ(group->preferredSize(1), 70 + 50 + 5 + 60.0f);

  // Once active, the child takes its place by sibling order, between A and C, and pushes C down by
  // 70 + 5 to 160.
  hidden->SetActive(true);
  group->childAlignment = TextAnchor::UpperLeft;
  group->Apply();
  EXPECT_EQ(SlotOf(*hidden, *list), (Slot{10, 85, 100, 70}));
  EXPECT_EQ(SlotOf(*c, *list), (Slot{10, 160, 120, 60}));
}

TEST_F(UILayoutTest, ControlledSizesGrowFromMinToPreferredThenShareTheRestByFlexibility) {
  GameObject* list = Box("List", nullptr, {}, {400, 600});
  auto* group = list->AddComponent<VerticalLayoutGroup>();
  group->spacing = 10;
  group->childForceExpandHeight = false;  // control both, expand width only
  GameObject* a = Element(list, "A", 50, 100, -1);
  GameObject* b = Element(list, "B", -1, 200, 1);
  GameObject* c = Element(list, "C", -1, -1, -1);

  struct Case {
    float height;
    Slot a, b, c;
  };
  // Two gaps take 20 units first. At 600 the children get 580: preferred sizes use 300 and B,
  // alone flexible, takes the other 280. At 195 they get 175, and (175 - 50) / (300 - 50) = 0.5
  // puts A at 75 and B at 100. At 40 the 20 left cannot cover A's minimum of 50, so A keeps it and
  // the column runs past the list. C has no sizes but still costs a gap.
  const Case cases[] = {
      {600, {0, 0, 400, 100}, {0, 110, 400, 480}, {0, 600, 400, 0}},  // surplus goes to B
      {195, {0, 0, 400, 75}, {0, 85, 400, 100}, {0, 195, 400, 0}},    // halfway from min to preferred
      {40, {0, 0, 400, 50}, {0, 60, 400, 0}, {0, 70, 400, 0}},        // below min: min sizes overflow
  };
  for (const Case& k : cases) {
    list->rect.sizeDelta.y = k.height;
    group->Apply();
    EXPECT_EQ(SlotOf(*a, *list), k.a) << k.height;
    EXPECT_EQ(SlotOf(*b, *list), k.b) << k.height;
    EXPECT_EQ(SlotOf(*c, *list), k.c) << k.height;
  }

  // Forced expansion makes every child flexible: equal shares of the space left.
  group->childForceExpandHeight = true;
  list->rect.sizeDelta.y = 600;
  group->Apply();
  // Of the 580 units, 300 go to preferred sizes and 280 remain for three children of flexibility
  // 1. The share is not exact in floating point, hence the tolerance below.
  const float share = 280.0f / 3.0f;
  EXPECT_NEAR(SlotOf(*a, *list).height, 100 + share, 1e-3);
  EXPECT_NEAR(SlotOf(*b, *list).height, 200 + share, 1e-3);
  EXPECT_NEAR(SlotOf(*c, *list).height, share, 1e-3);
  EXPECT_NEAR(SlotOf(*c, *list).top, 100 + 200 + 2 * share + 20, 1e-3);
}

TEST_F(UILayoutTest, HorizontalGroupPlacesFixedSizeChildrenInARow) {
  GameObject* row = Box("Row", nullptr, {}, {400, 100});
  auto* group = row->AddComponent<HorizontalLayoutGroup>();
  group->childControlWidth = group->childControlHeight = false;
  group->childForceExpandWidth = group->childForceExpandHeight = false;
  group->padding.left = 10;
  group->spacing = 20;
  group->childAlignment = TextAnchor::MiddleRight;
  GameObject* a = Box("A", row, {}, {50, 40});
  GameObject* b = Box("B", row, {}, {60, 30});
  // The row is 50 + 20 + 60 = 130 wide, so right alignment starts it at 400 - 130 = 270. Across
  // the row each child is centred by its own height: (100 - 40) / 2 = 30 and (100 - 30) / 2 = 35.
  group->Apply();
  EXPECT_EQ(SlotOf(*a, *row), (Slot{270, 30, 50, 40}));
  EXPECT_EQ(SlotOf(*b, *row), (Slot{340, 35, 60, 30}));

  // Reversing swaps the order of placement: B starts at the padding, 10, and A follows at 10 + 60
  // + 20 = 90.
  group->reverseArrangement = true;
  group->childAlignment = TextAnchor::UpperLeft;
  group->Apply();
  EXPECT_EQ(SlotOf(*b, *row), (Slot{10, 0, 60, 30}));
  EXPECT_EQ(SlotOf(*a, *row), (Slot{90, 0, 50, 40}));
}

TEST_F(UILayoutTest, GridFillsRowsOfEqualCellsFromItsStartCorner) {
  GameObject* grid = Box("Grid", nullptr, {}, {400, 300});
  auto* g = grid->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 50};
  g->spacing = {10, 5};
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->SetConstraintCount(3);
  std::vector<GameObject*> cells;
  for (int i = 0; i < 8; ++i) cells.push_back(Box("Cell" + std::to_string(i), grid, {}, {1, 1}));
  // The gap closes up, so cells[7] becomes the seventh in placement order, not the eighth.
  cells[3]->SetActive(false);  // 7 active cells

  struct Case {
    GridLayoutGroup::Constraint constraint;
    float width;
    GridLayoutGroup::Corner corner;
    TextAnchor alignment;
    Slot first, last;  // the first active cell and the last one
  };
  using C = GridLayoutGroup::Constraint;
  using K = GridLayoutGroup::Corner;
  // Steps are 110 across and 55 down, and three columns by three rows form a 320 x 160 block. The
  // seventh cell opens the third row, at top 110. A lower-right start corner mirrors the filling
  // inside the block, while the alignment still places the block itself. In the flexible case four
  // columns need 430 of the 450 units, so the seventh cell is third in the second row, at (220,
  // 55).
  const Case cases[] = {
      {C::FixedColumnCount, 400, K::UpperLeft, TextAnchor::UpperLeft, {0, 0, 100, 50}, {0, 110, 100, 50}},
      {C::FixedColumnCount, 400, K::LowerRight, TextAnchor::UpperLeft, {220, 110, 100, 50}, {220, 0, 100, 50}},
      {C::FixedColumnCount, 400, K::UpperLeft, TextAnchor::UpperCenter, {40, 0, 100, 50}, {40, 110, 100, 50}},
      {C::Flexible, 450, K::UpperLeft, TextAnchor::UpperLeft, {0, 0, 100, 50}, {220, 55, 100, 50}},
      {C::FixedRowCount, 400, K::UpperLeft, TextAnchor::UpperLeft, {0, 0, 100, 50}, {0, 110, 100, 50}},
  };
  for (const Case& k : cases) {
    g->constraint = k.constraint;
    g->startCorner = k.corner;
    g->childAlignment = k.alignment;
    grid->rect.sizeDelta.x = k.width;
    g->Apply();
    SCOPED_TRACE(testing::Message() << "constraint " << static_cast<int>(k.constraint) << " corner "
                                    << static_cast<int>(k.corner));
    EXPECT_EQ(SlotOf(*cells[0], *grid), k.first);
    EXPECT_EQ(SlotOf(*cells[7], *grid), k.last);
  }
  // FixedRowCount 3 with 7 cells: 3 columns, filled row by row.
  EXPECT_EQ(SlotOf(*cells[2], *grid), (Slot{220, 0, 100, 50}));
  EXPECT_EQ(cells[3]->rect.sizeDelta, (Vector2{1, 1})) << "the inactive cell is not touched";

  g->constraint = C::FixedColumnCount;
  g->Apply();
  EXPECT_EQ(g->preferredSize(0), 320.0f);
  EXPECT_EQ(g->preferredSize(1), 160.0f);
}

TEST_F(UILayoutTest, ScrollContentFitsItsRowsAndNestedGroupsLayOutInsideTheirParentsCells) {
  GameObject* viewport = Box("Viewport", nullptr, {}, {500, 300});
  GameObject* content = scene->CreateObject("Content", viewport);
  content->rect.anchorMin = {0, 1};
  content->rect.anchorMax = {1, 1};
  // With the pivot on the top edge, a change of height moves the lower edge and leaves the first
  // row in place.
  content->rect.pivot = {0.5f, 1};
  auto* v = content->AddComponent<VerticalLayoutGroup>();
  v->padding.top = v->padding.bottom = 10;
  v->spacing = 10;
  v->childForceExpandHeight = false;
  content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<GameObject*> rows;
  for (int i = 0; i < 5; ++i) rows.push_back(Element(content, "Row" + std::to_string(i), -1, 80, -1));

  scene->Begin();
  Step();  // LateUpdate lays out the root group
  EXPECT_EQ(content->rect.sizeDelta.y, 10 + 5 * 80 + 4 * 10 + 10.0f);
  // Rows are 80 + 10 = 90 apart, so the fifth has its top at 150 - 10 - 360 = -220 and its bottom
  // at -300.
  EXPECT_EQ(RectUtility::WorldRectInCanvas(*rows[4]), (Rect{-250, 150 - 10 - 4 * 90 - 80.0f, 500, 80}));

  rows[1]->SetActive(false);
  Step();
  EXPECT_EQ(content->rect.sizeDelta.y, 10 + 4 * 80 + 3 * 10 + 10.0f) << "the content shrinks with its rows";

  // A column inside a row: the row's group sizes the column, then the column places its own
  // children inside the new size, in one rebuild.
  GameObject* h = Box("H", nullptr, {0, -500}, {400, 200});
  auto* hg = h->AddComponent<HorizontalLayoutGroup>();
  // Width expansion stays on, so two children without a preferred width share the 400 units, 200
  // each. Without height expansion the column gets its preferred height, 30 + 30, and Other gets
  // 0. The initial 5 x 5 sizes have no influence because the group controls both axes.
  hg->childForceExpandHeight = false;
  GameObject* col = Box("Column", h, {}, {5, 5});
  col->AddComponent<VerticalLayoutGroup>()->childForceExpandHeight = false;
  Element(col, "Top", -1, 30, -1);
  GameObject* bottom = Element(col, "Bottom", -1, 30, -1);
  GameObject* other = Box("Other", h, {}, {5, 5});
  Step();
  EXPECT_EQ(SlotOf(*col, *h), (Slot{0, 0, 200, 60}));
  EXPECT_EQ(SlotOf(*other, *h), (Slot{200, 0, 200, 0}));
  // Width 200 shows that the inner group ran after the outer one had resized the column.
  EXPECT_EQ(SlotOf(*bottom, *h), (Slot{0, 30, 200, 30}));
}
