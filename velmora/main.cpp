// The editor's program entry: the main window on the Qt driver, run until it
// closes, or until SIGINT or SIGTERM end it as closing it does.
#include <cstdio>

#include "application.h"
#include "display_check.h"
#include "file_size_signal.h"
#include "help_option.h"
#include "main_window.h"
#include "runtime_folder.h"
#include "qt_driver.h"
#include "session_end.h"
#include "standard_descriptors.h"
#include "stop_signals.h"
#include "ui.h"
#include "velmora_resources.h"

namespace {

const char* const kUsageDetails =
    "Starts the windowed class-model editor in the current folder, which holds its\n"
    "settings velmora.ini (or, without it, RV_FAMILY, RV_RELEASE, RV_WORKAREA and\n"
    "RV_COMPONENT), its repository repository.db (RV_DATABASE names another) and\n"
    "the files it generates. It needs a display (DISPLAY, WAYLAND_DISPLAY or\n"
    "QT_QPA_PLATFORM); SIGINT and SIGTERM end it as closing its window does, without\n"
    "the question. Its message catalog and help library are found along NLSPATH or\n"
    "beside the program.\n";

}  // namespace

int main(int argc, char** argv) {
  openClosedStandardDescriptors();
  if (answerHelp(argc, argv, "", kUsageDetails)) return finishStandardOutput("velmora", 0);
  // It takes no arguments: one given is misuse, refused with the usage.
  if (argc > 1) {
    std::fprintf(stderr, "velmora: %s: it takes no arguments\n", argv[1]);
    return refuseCommandLine(argc, argv, "");
  }
  const velmora::EnvironmentLookup environment = velmora::processEnvironment();
  const std::string noDisplay = velmora::noDisplayMessage(argc > 0 && argv[0] ? argv[0] : "velmora", environment);
  // Without a display Qt would abort; say how to start the editor instead.
  if (!velmora::hasDisplay(environment)) {
    std::fputs(noDisplay.c_str(), stderr);
    return 1;
  }
  ignoreFileSizeSignal();
  // Qt wants a runtime folder; without one in the session it would warn and
  // leave a shared one behind. Ours lives as long as the run.
  PrivateRuntimeFolder runtimeFolder;
  vantri::Application application(argc, argv, noDisplay, [&runtimeFolder] { runtimeFolder.remove(); });
  vantri::StopSignals stopSignals;
  vantri::QtDriver driver;
  vantri::Ui ui(vantri::velmoraResources(), driver);
  int exitCode = 0;
  {
    velmora::MainWindow mainWindow(ui, velmora::kMainWindowId);
    stopSignals.setStopFunction([&mainWindow] { mainWindow.endWithoutQuestion(); });
    exitCode = vantri::Application::run(mainWindow);
  }
  velmora::endEditorSession();
  return exitCode;
}
