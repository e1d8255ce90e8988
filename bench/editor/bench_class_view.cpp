// Times the class view on synthetic class trees of 1,000 to 10,000 classes:
// making the boxes, laying the tree out, painting it, and scrolling it, and
// shows that scrolling and repainting never lay the tree out again.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "class_view.h"
#include "ds_registrar.hpp"
#include "main_window.h"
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
  int layoutsWhileScrolling;
  long drawCalls;  // painting the whole tree
};

// A tree in which class i hangs below class (i - 1) / 8, with names of 6 to 12 characters.
Result measure(vantri::Ui& ui, int classes) {
  Result result{classes, 0, 0, 0, 0, 0, 0, 0, 0, 0};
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
      if (i > 0) RVMetaToMeta(loaded[static_cast<size_t>((i - 1) / 8)], &metaClass, 1);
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

    QImage image(view.size().width, view.size().height, QImage::Format_RGB32);
    auto paintWindow = [&] {
      QPainter qtPainter(&image);
      vantri::QtPainter painter(qtPainter, view.font());
      view.paint(painter, view.clientRect());
    };
    result.paintWindowSeconds = bestOfThree(paintWindow);

    int layouts = view.layoutCount();
    constexpr int kSteps = 50;
    start = Clock::now();
    for (int step = 0; step < kSteps; ++step) {
      view.scrollBy(step % 2 ? 240 : -240, 10);
      paintWindow();
    }
    result.scrollSeconds = secondsSince(start) / kSteps;
    result.layoutsWhileScrolling = view.layoutCount() - layouts;
  }
  DSRegistrar::purgeAll();
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  vantri::ScriptedDriver driver;
  vantri::Ui ui(vantri::velmoraResources(), driver);
  ui.setDesktopSize(vantri::Size{1280, 1024});
  std::printf("%8s %9s %9s %10s %10s %12s %11s %12s %12s %10s %15s\n", "classes", "model s", "list s", "boxes s", "layout s", "paint all s",
              "draw calls", "paint view s", "scroll+paint", "us/class", "layouts/scroll");
  for (int classes : {1000, 2000, 5000, 10000}) {
    Result r = measure(ui, classes);
    double perClass = (r.addSeconds + r.layoutSeconds + r.paintAllSeconds) / classes * 1e6;
    std::printf("%8d %9.3f %9.3f %10.4f %10.4f %12.4f %11ld %12.4f %12.4f %10.2f %15d\n", r.classes, r.modelSeconds,
                r.listSeconds, r.addSeconds,
                r.layoutSeconds, r.paintAllSeconds, r.drawCalls, r.paintWindowSeconds, r.scrollSeconds, perClass,
                r.layoutsWhileScrolling);
  }
  return 0;
}
