// The application: Qt's application object and the loop that runs until the main frame closes.
#pragma once
#include <memory>

class QApplication;

namespace vantri {

class FrameWindow;

class Application {
public:
  Application(int& argc, char** argv);
  ~Application();
  // Runs the event loop of the program's Qt application until the frame has
  // closed; returns the loop's exit code.
  static int run(FrameWindow& mainFrame);

private:
  std::unique_ptr<QApplication> application_;
};

}  // namespace vantri
