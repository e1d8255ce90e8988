// Painting through the painter interface: the draw list a canvas records, and
// the pixels Qt puts where the rectangles say, in a real window drawn offscreen.
#include <QApplication>
#include <QImage>

#include "recording_painter.h"
#include "ui_fixture.h"

using namespace vantri;

namespace {

// Draws one box around a name, a line from its foot and a marker, as the class view does.
class BoxPainter : public PaintHandler {
public:
  explicit BoxPainter(Window& window, Rgb colour = kBlack) : window_(window), colour_(colour) {}
  bool onPaint(PaintEvent& event) override {
    Painter& painter = event.painter();
    painter.fillRect(event.area(), kWhite);
    // The box follows the measured text. With the 64x13 extent the recording test gets at 8
    // points, the box runs from (20, 30) to (100, 53).
    Size text = window_.textExtent("ADObject");
    // Rect::at takes a corner and a size and keeps left, top, right and bottom, the four numbers
    // the draw list shows.
    Rect box = Rect::at({20, 30}, {text.width + 16, text.height + 10});
    painter.frameRoundRect(box, {30, 30}, colour_);
    painter.drawText({box.left + 8, box.top + 5}, "ADObject", colour_);
    // Integer middle of the box, 60 for a box from 20 to 100. The line runs from the box's bottom
    // at 53 down to 93, and the marker sits 8 below the bottom, at 61.
    int middle = (box.left + box.right) / 2;
    painter.drawLine({middle, box.bottom}, {middle, box.bottom + 40}, kBlack);
    painter.drawText({middle, box.bottom + 8}, "+", colour_);
    return true;
  }

private:
  Window& window_;
  Rgb colour_;
};

// A pixel counts as ink when its gray level is below 100 of 255, so anti-aliased edge pixels can
// count either way.
bool isDark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 100; }

}  // namespace

TEST_F(UiTest, ACanvasRecordsTheDrawListOfItsPaintHandler) {
  Canvas view(32776, frame);
  view.setFont({"Times New Roman", 8});
  BoxPainter boxes(view, kRed);
  boxes.handleEventsFor(view);
  RecordingPainter recorder;
  // Paints into the recorder rather than a device. The area passed in is what the handler fills.
  view.paint(recorder, {0, 0, 400, 300});
  EXPECT_EQ(recorder.drawList(),
            "fill 0 0 400 300 #ffffff\n"
            "frame 20 30 100 53 30 30 #ff0000\n"
            "text 28 35 #ff0000 ADObject\n"
            "line 60 53 60 93 #000000\n"
            "text 60 61 #ff0000 +\n");
}

TEST_F(UiTest, ACanvasWithoutPaintHandlerIsPaintedWhite) {
  Canvas view(32776, frame);
  RecordingPainter recorder;
  view.paint(recorder, {5, 6, 7, 8});
  EXPECT_EQ(recorder.drawList(), "fill 5 6 7 8 #ffffff\n");
}

TEST_F(UiTest, ARealWindowDrawsTheBoxWhereTheRectangleSays) {
  ui.setTextMeasurer(nullptr);  // Qt's own metrics, so that the text fits its cell
  Canvas view(32776, frame);
  view.setFont({"DejaVu Sans", 10});
  BoxPainter boxes(view);
  boxes.handleEventsFor(view);
  StaticText status(5001, frame);
  status.setText("Version: f|r|w   Component: c");
  // The status line above puts the canvas below the frame's top, which is why each point is mapped
  // through mapTo.
  frame.addExtension(status, FrameWindow::Side::above, 0, true);
  frame.setClient(view);
  frame.moveSizeTo({0, 0, 400, 300});
  frame.show();
  // Lets the pending show and layout events run before the frame is rendered.
  QApplication::processEvents();

  QImage image = frame.renderImage();
  ASSERT_FALSE(image.isNull());
  // Measured the same way BoxPainter measures, so both work out the same box.
  Size text = view.textExtent("ADObject");
  Rect box = Rect::at({20, 30}, {text.width + 16, text.height + 10});
  auto at = [&](int x, int y) { return view.mapTo(frame, {x, y}); };
  int middle = (box.left + box.right) / 2;
  // Each edge is dark on the rectangle and light one pixel inside and one pixel outside, so the
  // frame is one pixel wide. Right and bottom are exclusive, hence right - 1 and bottom - 1.
  Point top = at(middle, box.top), insideTop = at(middle, box.top + 1), aboveTop = at(middle, box.top - 1);
  // The bottom is sampled 20 to the right of the middle, away from the line that hangs from the
  // middle and would darken the pixel below.
  Point bottom = at(middle + 20, box.bottom - 1), belowBottom = at(middle + 20, box.bottom);
  Point left = at(box.left, box.top + box.height() / 2), beforeLeft = at(box.left - 1, box.top + box.height() / 2);
  Point right = at(box.right - 1, box.top + box.height() / 2), afterRight = at(box.right, box.top + box.height() / 2);
  EXPECT_TRUE(isDark(image, top.x, top.y));
  EXPECT_FALSE(isDark(image, insideTop.x, insideTop.y));
  EXPECT_FALSE(isDark(image, aboveTop.x, aboveTop.y));
  EXPECT_TRUE(isDark(image, bottom.x, bottom.y));
  EXPECT_FALSE(isDark(image, belowBottom.x, belowBottom.y));
  EXPECT_TRUE(isDark(image, left.x, left.y));
  EXPECT_FALSE(isDark(image, beforeLeft.x, beforeLeft.y));
  EXPECT_TRUE(isDark(image, right.x, right.y));
  EXPECT_FALSE(isDark(image, afterRight.x, afterRight.y));
  Point line = at(middle, box.bottom + 20);
  EXPECT_TRUE(isDark(image, line.x, line.y));

  // The name is drawn inside its text cell, below the cell's top.
  int inkInCell = 0, inkAbove = 0;
  // Counts ink in the text cell the painter was given. It also counts along the row 3 below the
  // box top, which lies between the frame and the cell's top at box.top + 5.
  for (int x = box.left + 8; x < box.left + 8 + text.width; ++x) {
    for (int y = box.top + 5; y < box.top + 5 + text.height; ++y) {
      Point p = at(x, y);
      inkInCell += isDark(image, p.x, p.y);
    }
    Point p = at(x, box.top + 3);
    inkAbove += isDark(image, p.x, p.y);
  }
  EXPECT_GT(inkInCell, 20);
  EXPECT_EQ(inkAbove, 0);
}

TEST_F(UiTest, QtMeasuresLargerFontsLarger) {
  QtTextMeasurer qt;
  Size small = qt.extent({"DejaVu Serif", 8}, "ADObject");
  Size large = qt.extent({"DejaVu Serif", 16}, "ADObject");
  EXPECT_GT(small.width, 0);
  EXPECT_GT(large.width, small.width);
  EXPECT_GT(large.height, small.height);
  FixedTextMeasurer scaled(8, 13, 8);
  EXPECT_EQ(scaled.extent({"any", 16}, "ab"), (Size{32, 26}));
}
