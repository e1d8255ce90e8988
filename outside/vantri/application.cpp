// The application loop.
#include "application.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "frame_window.h"

namespace vantri {

namespace {

// Qt's messages while the application object is made: a fatal one means the
// platform could not start. Qt reports through a plain function, hence the
// one pointer to the start under way.
struct PlatformStart {
  std::string noDisplayText;
  std::function<void()> beforeExit;
  QtMessageHandler previous = nullptr;
  std::vector<std::pair<QtMsgType, QString>> held;
};
PlatformStart* startUnderWay = nullptr;

void holdStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(startUnderWay->noDisplayText.c_str(), stderr);
    std::fflush(stderr);
    if (startUnderWay->beforeExit) startUnderWay->beforeExit();
    std::_Exit(1);
  }
  (void)context;
  startUnderWay->held.emplace_back(type, text);
}

void passOn(QtMessageHandler handler, QtMsgType type, const QString& text) {
  if (handler) {
    handler(type, QMessageLogContext(), text);
  } else {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  }
}

std::unique_ptr<QApplication> startApplication(int& argc, char** argv, std::string noDisplayText,
                                               std::function<void()> beforeExit) {
  if (noDisplayText.empty()) return std::make_unique<QApplication>(argc, argv);
  PlatformStart start{std::move(noDisplayText), std::move(beforeExit), nullptr, {}};
  startUnderWay = &start;
  start.previous = qInstallMessageHandler(holdStartMessage);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(start.previous);
  startUnderWay = nullptr;
  for (const auto& [type, text] : start.held) passOn(start.previous, type, text);
  return application;
}

}  // namespace

Application::Application(int& argc, char** argv, std::string noDisplayText,
                         std::function<void()> beforeNoDisplayExit)
    : application_(startApplication(argc, argv, std::move(noDisplayText), std::move(beforeNoDisplayExit))) {
  // Help windows and notebooks may stay open; the loop ends with the main frame.
  QApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() = default;

int Application::run(FrameWindow& mainFrame) {
  mainFrame.setEndsApplication(true);
  if (mainFrame.isClosed()) return 0;
  return QApplication::exec();
}

}  // namespace vantri
