// A real window: the main window with a loaded tree, drawn offscreen by Qt,
// has the frames of its boxes where the layout put them.
#include <QApplication>
#include <QImage>

#include "editor_fixture.h"

using namespace velmora;
using namespace velmora_testing;

namespace {
bool isDark(const QImage& image, vantri::Point p) { return qGray(image.pixel(p.x, p.y)) < 128; }
}  // namespace

TEST_F(EditorTest, TheRenderedWindowShowsEachBoxWhereTheLayoutPutIt) {
  MainWindow& main = start();
  loadSmallTree();
  QApplication::processEvents();
  QImage image = main.classView().renderImage();
  ASSERT_EQ(image.width(), main.classView().size().width);
  for (const char* name : {"ADObject", "A", "BB", "CCC"}) {
    const vantri::Rect& box = node(name).box();
    int middle = (box.left + box.right) / 2;
    int halfway = (box.top + box.bottom) / 2;
    // The frame passes through the middles of its top, left and right edges.
    EXPECT_TRUE(isDark(image, {middle, box.top})) << name;
    EXPECT_TRUE(isDark(image, {box.left, halfway})) << name;
    EXPECT_TRUE(isDark(image, {box.right - 1, halfway})) << name;
    // Beside the frame the view is white.
    EXPECT_FALSE(isDark(image, {box.left - 3, halfway})) << name;
    EXPECT_FALSE(isDark(image, {box.right + 2, halfway})) << name;
  }
  // The connector from the root down to A passes between the two rows.
  vantri::Point from = node("ADObject").bottomAnchor();
  vantri::Point to = node("A").topAnchor();
  EXPECT_TRUE(isDark(image, {(from.x + to.x) / 2, (from.y + to.y) / 2}));
}
