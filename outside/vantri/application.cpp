// The application loop.
#include "application.h"

#include <QApplication>

#include "frame_window.h"

namespace vantri {

Application::Application(int& argc, char** argv) : application_(std::make_unique<QApplication>(argc, argv)) {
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
