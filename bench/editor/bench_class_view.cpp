// Times the class view on synthetic class trees of 1,000 to 20,000 classes:
// the loaded-class list, making the boxes, laying the tree out, painting it,
// and scrolling it; shows that scrolling and repainting never lay the tree out
// again, and sets a scroll step beside the same step over a plain
// QGraphicsScene that holds the same boxes, names and lines.
#include <QApplication>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "bench_support.h"
#include "class_view.h"
#include "class_view_node.h"
#include "ds_registrar.hpp"
#include "main_window.h"
#include "offscreen_session.h"
#include "qt_painter.h"
#include "scripted_driver.h"
#include "ui.h"
#include "velmora_resources.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The fastest of three runs, against the noise of a shared machine.
template <class Body>
double bestOfThree(Body&& body) {
  double best = 0;
  for (int run = 0; run < 3; ++run) {
    Clock::time_point start = Clock::now();
    body();
    double seconds = secondsSince(start);
    if (run == 0 || seconds < best) best = seconds;
  }
  return best;
}

// Counts the drawing calls, so that painting the whole tree costs only the view's own work.
class CountingPainter : public vantri::Painter {
public:
  long calls = 0;
  void setFont(const vantri::Font&) override { ++calls; }
  void fillRect(const vantri::Rect&, vantri::Rgb) override { ++calls; }
  void frameRoundRect(const vantri::Rect&, vantri::Size, vantri::Rgb) override { ++calls; }
  void drawText(vantri::Point, std::string_view, vantri::Rgb) override { ++calls; }
  void drawLine(vantri::Point, vantri::Point, vantri::Rgb) override { ++calls; }
};

struct Result {
  int classes;
  double modelSeconds;  // the meta classes themselves, for scale
  double listSeconds;   // the loaded-class list, which refuses a second class of a name
  double addSeconds;
  double layoutSeconds;
  double paintAllSeconds;
  double paintWindowSeconds;
  double scrollSeconds;
  double sceneScrollSeconds;  // the same steps over a plain QGraphicsScene
  int layoutsWhileScrolling;
  long drawCalls;  // painting the whole tree
  long windowDrawCalls;  // painting the window: what it shows
};

constexpr int kScrollSteps = 50;
// A step of the scroll bars: right and left by turns, and a little down.
int stepX(int step) { return step % 2 ? 240 : -240; }
constexpr int kStepY = 10;

// The boxes the layout placed, their names and their connectors, as plain
// scene items where the view shows them now.
void fillScene(QGraphicsScene& scene, velmora::ClassView& view) {
  QFont font = vantri::toQFont(view.font());
  for (velmora::ClassViewNode* node : view.nodes()) {
    if (!node->shown()) continue;
    vantri::Rect box = node->box();
    QPainterPath frame;
    frame.addRoundedRect(QRectF(box.left, box.top, box.width() - 1, box.height() - 1), 15, 15);
    scene.addPath(frame, QPen(Qt::black, 0));
    QGraphicsSimpleTextItem* text = scene.addSimpleText(QString::fromStdString(node->name()), font);
    text->setPos(node->textOrigin().x, node->textOrigin().y);
    if (velmora::ClassViewNode* superNode = node->superNode; superNode && superNode->shown())
      scene.addLine(superNode->bottomAnchor().x, superNode->bottomAnchor().y, node->topAnchor().x,
                    node->topAnchor().y, QPen(Qt::black, 0));
  }
}

// The scroll steps over the scene: the part of the scene shown moves as the view's offsets do.
double scrollScene(QGraphicsScene& scene, QImage& image) {
  QRectF target(0, 0, image.width(), image.height());
  QRectF source = target;
  auto paint = [&] {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(target, Qt::white);
    scene.render(&painter, target, source);
  };
  paint();  // the scene builds its index at the first look
  Clock::time_point start = Clock::now();
  for (int step = 0; step < kScrollSteps; ++step) {
    source.translate(-stepX(step), kStepY);
    paint();
  }
  return secondsSince(start) / kScrollSteps;
}

// The two trees: in both, the first classes have 8 subclasses each. In the
// bushy tree every class has, so each row is 8 times as wide as the one above
// and ever more lines cross the window from far off: what the window shows
// grows with the tree. In the deep tree the rows stop growing at 64 boxes and
// each class below has one subclass: the window shows as much at 1,000 classes
// as at 20,000.
enum class Shape { bushy, deep };
constexpr int kDeepRowWidth = 64;

std::size_t parentOf(Shape shape, int i) {
  if (shape == Shape::deep && i > kDeepRowWidth + 8) return static_cast<std::size_t>(i - kDeepRowWidth);
  return static_cast<std::size_t>((i - 1) / 8);
}

// Names of 6 to 12 characters.
Result measure(vantri::Ui& ui, int classes, Shape shape) {
  Result result{classes, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  velmora::MainWindowOptions options;
  options.configPath = "/nonexistent/velmora.ini";
  options.environment = [](const char*) -> std::optional<std::string> { return std::string("bench"); };
  {
    velmora::MainWindow window(ui, velmora::kMainWindowId, options);
    QApplication::processEvents();
    window.loadedSubsystems = std::make_unique<velmora::SubsystemList>();
    window.loadedClasses = std::make_unique<velmora::ClassList>();
    RVSubsystem subsystem(window.versionString.c_str(), "<>bench<:>", 1);
    window.loadedSubsystems->add(&subsystem);
    // The view needs nothing of the loaded-class list: the handles live here.
    std::vector<std::unique_ptr<RVMetaClass>> handles;
    std::vector<RVMetaClass*> loaded;
    Clock::time_point start = Clock::now();
    for (int i = 0; i < classes; ++i) {
      std::string name = i == 0 ? "ADObject" : "Class" + std::to_string(i) + std::string(i % 5, 'x');
      RVMetaClass metaClass(window.versionString.c_str(), ("<>" + name + "<:>").c_str(), 1);
      RVSubsysToMeta(&metaClass, &subsystem, 1);
      if (i > 0) RVMetaToMeta(loaded[parentOf(shape, i)], &metaClass, 1);
      handles.push_back(std::make_unique<RVMetaClass>(metaClass));
      loaded.push_back(handles.back().get());
    }
    result.modelSeconds = secondsSince(start);

    start = Clock::now();
    for (RVMetaClass* metaClass : loaded) window.loadedClasses->add(metaClass);
    result.listSeconds = secondsSince(start);
    velmora::ClassView& view = window.classView();

    start = Clock::now();
    for (RVMetaClass* metaClass : loaded) view.addNode(metaClass);
    result.addSeconds = secondsSince(start);

    result.layoutSeconds = bestOfThree([&] { view.layoutVertical(loaded.front()); });

    CountingPainter counter;
    result.paintAllSeconds = bestOfThree([&] {
      counter.calls = 0;
      view.paint(counter, {-1000000, -1000000, 1000000, 1000000});
    });
    result.drawCalls = counter.calls;
    counter.calls = 0;
    view.paint(counter, view.clientRect());
    result.windowDrawCalls = counter.calls;

    QImage image(view.size().width, view.size().height, QImage::Format_RGB32);
    auto paintWindow = [&] {
      QPainter qtPainter(&image);
      qtPainter.setClipRect(image.rect());  // as the window's paint events do
      vantri::QtPainter painter(qtPainter, view.font());
      view.paint(painter, view.clientRect());
    };
    result.paintWindowSeconds = bestOfThree(paintWindow);

    QGraphicsScene scene;
    fillScene(scene, view);
    result.sceneScrollSeconds = scrollScene(scene, image);

    int layouts = view.layoutCount();
    start = Clock::now();
    // Each step repaints the window at once, as the scroll bars' steps do.
    for (int step = 0; step < kScrollSteps; ++step) view.scrollBy(stepX(step), kStepY);
    result.scrollSeconds = secondsSince(start) / kScrollSteps;
    result.layoutsWhileScrolling = view.layoutCount() - layouts;
  }
  DSRegistrar::purgeAll();
  return result;
}

// One table per tree: each size, then its growth from 1,000 classes. ratio is a
// scroll step and repaint of the view over the same step of the plain scene.
void runTree(vantri::Ui& ui, Shape shape, const std::vector<int>& sizes) {
  std::printf("%s tree (ratio: the view's scroll step over the plain scene's; above 1 the view took longer)\n",
              shape == Shape::bushy ? "bushy" : "deep");
  std::printf("%8s %9s %9s %10s %10s %12s %11s %12s %12s %12s %12s %8s %10s %15s\n", "classes", "model s", "list s",
              "boxes s", "layout s", "paint all s", "draw calls", "window calls", "paint view s", "scroll+paint",
              "scene scroll", "ratio", "us/class", "layouts/scroll");
  std::vector<Result> results;
  for (int classes : sizes) {
    Result r = measure(ui, classes, shape);
    results.push_back(r);
    double perClass = (r.addSeconds + r.layoutSeconds + r.paintAllSeconds) / classes * 1e6;
    std::printf("%8d %9.3f %9.3f %10.4f %10.4f %12.4f %11ld %12ld %12.5f %12.5f %12.5f %8.2f %10.2f %15d\n",
                r.classes, r.modelSeconds, r.listSeconds, r.addSeconds, r.layoutSeconds, r.paintAllSeconds,
                r.drawCalls, r.windowDrawCalls, r.paintWindowSeconds, r.scrollSeconds, r.sceneScrollSeconds,
                r.scrollSeconds / r.sceneScrollSeconds, perClass, r.layoutsWhileScrolling);
  }
  const Result& small = results.front();
  for (size_t i = 1; i < results.size(); ++i) {
    const Result& r = results[i];
    printGrowth("list time", small.classes, r.classes, "classes", r.listSeconds / small.listSeconds);
    printGrowth("boxes time", small.classes, r.classes, "classes", r.addSeconds / small.addSeconds);
    printGrowth("layout time", small.classes, r.classes, "classes", r.layoutSeconds / small.layoutSeconds);
    // A scroll step paints what the window shows, whatever the model's size.
    const std::pair<const char*, double> flat[] = {
        {"scroll+paint time", r.scrollSeconds / small.scrollSeconds},
        {"scene scroll time", r.sceneScrollSeconds / small.sceneScrollSeconds},
        {"window calls", static_cast<double>(r.windowDrawCalls) / static_cast<double>(small.windowDrawCalls)}};
    for (const auto& [what, measured] : flat)
      std::printf("%s growth %d -> %d classes: %s\n", what, small.classes, r.classes,
                  growthVerdict(measured, 1, "flat").c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool small = false;
  if (int code = benchUsage(argc, argv, "",
                            "Times the class view on synthetic bushy and deep class trees of 1,000 to\n"
                            "20,000 classes, offscreen: making the model, the loaded-class list, the boxes,\n"
                            "the layout, painting and scrolling (one row per size, its columns named in\n"
                            "the head line), and a scroll step beside the same step over a plain\n"
                            "QGraphicsScene with the same boxes, names and lines; then the time growth.\n",
                            small);
      code >= 0)
    return code;
  OffscreenSession session;
  QApplication application(argc, argv);
  vantri::ScriptedDriver driver;
  vantri::Ui ui(vantri::velmoraResources(), driver);
  ui.setDesktopSize(vantri::Size{1280, 1024});
  const std::vector<int> sizes = small ? std::vector<int>{50, 200} : std::vector<int>{1000, 10000, 20000};
  for (Shape shape : {Shape::bushy, Shape::deep}) runTree(ui, shape, sizes);
  return 0;
}
