// The application: Qt's application object and the loop that runs until the main frame closes.
#pragma once
#include <functional>
#include <memory>
#include <string>

class QApplication;

namespace vantri {

class FrameWindow;

class Application {
public:
  // When the window system's platform cannot be started (no display to open
  // on), the program writes noDisplayText to standard error and exits with 1
  // instead of aborting with Qt's own text; Qt's messages of the start are
  // then dropped, and passed on once the start has succeeded. An empty
  // noDisplayText leaves the failure to Qt. That exit skips every destructor:
  // beforeNoDisplayExit, when given, tidies up first.
  Application(int& argc, char** argv, std::string noDisplayText = {},
              std::function<void()> beforeNoDisplayExit = {});
  ~Application();
  // Runs the event loop of the program's Qt application until the frame has
  // closed; returns the loop's exit code.
  static int run(FrameWindow& mainFrame);

private:
  std::unique_ptr<QApplication> application_;
};

}  // namespace vantri
