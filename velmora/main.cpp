// The editor's program entry: the main window on the Qt driver, run until it closes.
#include <cstdio>

#include "application.h"
#include "display_check.h"
#include "file_size_signal.h"
#include "main_window.h"
#include "qt_driver.h"
#include "session_end.h"
#include "ui.h"
#include "velmora_resources.h"

int main(int argc, char** argv) {
  // Without a display Qt would abort; say how to start the editor instead.
  if (!velmora::hasDisplay(velmora::processEnvironment())) {
    std::fputs(velmora::noDisplayMessage(argc > 0 && argv[0] ? argv[0] : "velmora").c_str(), stderr);
    return 1;
  }
  ignoreFileSizeSignal();
  vantri::Application application(argc, argv);
  vantri::QtDriver driver;
  vantri::Ui ui(vantri::velmoraResources(), driver);
  int exitCode = 0;
  {
    velmora::MainWindow mainWindow(ui, velmora::kMainWindowId);
    exitCode = vantri::Application::run(mainWindow);
  }
  velmora::endEditorSession();
  return exitCode;
}
