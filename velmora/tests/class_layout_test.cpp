// The boxes' geometry and the vertical layout, on boxes linked by hand.
#include "class_layout.h"

#include "canvas.h"
#include "class_view_node.h"
#include "editor_fixture.h"

using namespace velmora;
using vantri::Point;
using vantri::Rect;

namespace {

// Boxes measured one pixel per character and ten pixels high, so that a name
// of n characters gives a box n + 16 wide and 20 high.
class LayoutTest : public ::testing::Test {
protected:
  // Text is measured through the fixed measurer on a 400 by 300 canvas, which is what makes the
  // positions below exact numbers.
  LayoutTest() {
    ui.setTextMeasurer(&measurer);
    canvas.moveSizeTo({0, 0, 400, 300});
  }
  // A name of width - 16 characters makes the box exactly width pixels wide. Pushing onto the
  // parent's subNodes sets the left-to-right order of its row.
  ClassViewNode& box(int width, ClassViewNode* parent = nullptr) {
    boxes.push_back(std::make_unique<ClassViewNode>(canvas, Point{0, 0}, std::string(width - 16, 'x')));
    if (parent) parent->subNodes.push_back(boxes.back().get());
    return *boxes.back();
  }
  vantri::ScriptedDriver driver;
  vantri::FixedTextMeasurer measurer{1, 10};
  vantri::Ui ui{vantri::velmoraResources(), driver};
  vantri::FrameWindow frame{ui, 5000};
  vantri::Canvas canvas{32776, frame};
  std::vector<std::unique_ptr<ClassViewNode>> boxes;
};

}  // namespace

TEST_F(LayoutTest, ABoxIsItsTextWithMarginsAndItsPointsFollowAMove) {
  // "abcd" at ten pixels per character gives 40 + 16 = 56 wide, and 13 + 10 = 23 high.
  vantri::FixedTextMeasurer fortyByThirteen{10, 13};
  ui.setTextMeasurer(&fortyByThirteen);
  ClassViewNode node(canvas, {0, 0}, "abcd");
  EXPECT_EQ(node.box(), (Rect{0, 0, 56, 23}));
  node.moveTo({100, 40});
  EXPECT_EQ(node.box(), (Rect{100, 40, 156, 63}));
  EXPECT_EQ(node.topLeft(), (Point{100, 40}));
  EXPECT_EQ(node.bottomRight(), (Point{156, 63}));
  // The text sits 8 in and 5 down from the corner, which is half of each margin.
  EXPECT_EQ(node.textOrigin(), (Point{108, 45}));
  // Both anchors are at the middle x, (100 + 156) / 2 = 128, on the top and bottom edges.
  EXPECT_EQ(node.topAnchor(), (Point{128, 40}));
  EXPECT_EQ(node.bottomAnchor(), (Point{128, 63}));
  EXPECT_FALSE(node.selected());
  EXPECT_TRUE(node.expanded());
  EXPECT_FALSE(node.shown());
  node.moveTo({-7, 0});  // an odd sum halves toward zero
  EXPECT_EQ(node.topAnchor(), (Point{21, 0}));
  canvas.setFont({"Times New Roman", 10});
  vantri::FixedTextMeasurer scaled{10, 13, 8};
  ui.setTextMeasurer(&scaled);
  node.measure(canvas);
  EXPECT_EQ(node.box(), (Rect{-7, 0, 59, 26})) << "a new measure keeps the top left corner";
}

// The root is centred: (400 - 40) / 2 = 180. The row is 50 + 60 + 70 plus two 5-pixel gaps = 190
// wide, so it starts at (400 - 190) / 2 = 105, 80 pixels below the root.
TEST_F(LayoutTest, RowsAreCentredUnderTheRoot) {
  ClassViewNode& root = box(40);
  ClassViewNode& a = box(50, &root);
  ClassViewNode& b = box(60, &root);
  ClassViewNode& c = box(70, &root);
  std::vector<ClassViewNode*> placed = layoutVertical(root, {400, 0, 0}, 1);
  EXPECT_EQ(root.topLeft(), (Point{180, 40}));
  EXPECT_EQ(a.topLeft(), (Point{105, 120}));
  EXPECT_EQ(b.topLeft(), (Point{160, 120}));
  EXPECT_EQ(c.topLeft(), (Point{225, 120}));
  // The returned list holds the root first, then each row in order.
  EXPECT_EQ(placed, (std::vector<ClassViewNode*>{&root, &a, &b, &c}));
  for (ClassViewNode* node : placed) EXPECT_TRUE(node->shown());
}

TEST_F(LayoutTest, LayoutCases) {
  struct Case {
    const char* what;
    LayoutFrame frame;
    bool middleExpanded;
    std::vector<Point> expected;  // root, left, middle, right, below middle
  };
  // The row is 50 + 50 + 21 + two gaps = 131 wide, so (400 - 131) / 2 = 134. "Scrolled" adds 25 to
  // each x and takes 15 from each y. A collapsed middle leaves "below" at the corner it was made
  // with.
  const Case cases[] = {
      {"three generations", {400, 0, 0}, true, {{180, 40}, {134, 120}, {189, 120}, {244, 120}, {180, 200}}},
      {"scrolled", {400, 25, 15}, true, {{205, 25}, {159, 105}, {214, 105}, {269, 105}, {205, 185}}},
      // (100 - 131) / 2 truncates toward zero
      {"a row wider than the view", {100, 0, 0}, true, {{30, 40}, {-15, 120}, {40, 120}, {95, 120}, {30, 200}}},
      {"a collapsed middle box", {400, 0, 0}, false, {{180, 40}, {134, 120}, {189, 120}, {244, 120}, {0, 0}}},
  };
  for (const Case& c : cases) {
    // Boxes from the previous case are dropped, so each case lays out a fresh tree.
    boxes.clear();
    ClassViewNode& root = box(40);
    ClassViewNode& left = box(50, &root);
    ClassViewNode& middle = box(50, &root);
    ClassViewNode& right = box(21, &root);
    ClassViewNode& below = box(40, &middle);
    box(40, &below);  // its own row only when the one above is laid out
    middle.setExpanded(c.middleExpanded);
    layoutVertical(root, c.frame, 7);
    std::vector<Point> corners;
    for (ClassViewNode* node : {&root, &left, &middle, &right, &below}) corners.push_back(node->topLeft());
    EXPECT_EQ(corners, c.expected) << c.what;
    EXPECT_EQ(below.shown(), c.middleExpanded) << c.what;
  }
}
