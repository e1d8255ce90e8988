// The editor's program entry: the main window on the Qt driver, run until it closes.
#include "application.h"
#include "file_size_signal.h"
#include "main_window.h"
#include "qt_driver.h"
#include "ds_registrar.hpp"
#include "ui.h"
#include "velmora_resources.h"

int main(int argc, char** argv) {
  ignoreFileSizeSignal();
  vantri::Application application(argc, argv);
  vantri::QtDriver driver;
  vantri::Ui ui(vantri::velmoraResources(), driver);
  int exitCode = 0;
  {
    velmora::MainWindow mainWindow(ui, velmora::kMainWindowId);
    exitCode = vantri::Application::run(mainWindow);
  }
  // Loaded objects hold each other through their links: the registrar frees them.
  DSRegistrar::purgeAll();
  return exitCode;
}
