// Times the editor's way in for big models: integrating a synthetic class file
// of 1,000 to 20,000 classes (read, checked, made into model objects, listed
// and given boxes), storing it, and loading it back from the repository into a
// fresh editor. Beside it, the plain baseline: the reader plug-in alone on
// the same file. Each step should grow with the number of classes, no faster.
// Every size runs in processes of its own, forked before anything was
// measured: the reading alone in one, the editor's steps in another, so that
// the two are compared on equally fresh heaps and no size warms the next.
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "ds_registrar.hpp"
#include "ds_repository.hpp"
#include "exchange_model.h"
#include "item_controls.h"
#include "main_window.h"
#include "offscreen_session.h"
#include "model_records.h"
#include "plugin_library.h"
#include "scripted_driver.h"
#include "subsystem_dialogs.h"
#include "subsystem_operations.h"
#include "synthetic_class_file.h"
#include "testing/test_files.h"
#include "ui.h"
#include "velmora_resources.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

struct Result {
  int classes = 0;
  double readSeconds = 0;       // the reader plug-in alone
  double integrateSeconds = 0;  // reading included
  double storeSeconds = 0;
  double loadSeconds = 0;
  std::size_t loaded = 0;  // classes listed after the load
};

std::unique_ptr<velmora::MainWindow> newEditor(vantri::Ui& ui, velmora::SubsystemOperations*& operations) {
  velmora::MainWindowOptions options;
  options.configPath = "/nonexistent/velmora.ini";
  options.environment = [](const char*) -> std::optional<std::string> { return std::string("bench"); };
  auto window = std::make_unique<velmora::MainWindow>(ui, velmora::kMainWindowId, options);
  // The default class files of Initialize Version lie beside the program.
  auto owned = std::make_unique<velmora::SubsystemOperations>(*window);
  operations = owned.get();
  window->setOperations(velmora::composeOperations(std::move(owned), velmora::makeSettingsOperations(*window)));
  QApplication::processEvents();
  return window;
}

double readAlone(const std::string& path) {
  std::string error;
  auto reader = win32::PluginLibrary::load("tabreader", error);
  if (!reader) return -1;
  auto parse = reader->lookupFunction<ParseClsFileFunction>("ParseClsFile");
  Clock::time_point start = Clock::now();
  ModuleNode* model = parse(path.c_str());
  double seconds = secondsSince(start);
  freeOwnedModule(model);
  return model ? seconds : -1;
}

// Integrates, stores and loads the class file in a new editor; reading it
// alone is measured apart.
Result measureEditor(vantri::Ui& ui, vantri::ScriptedDriver& driver, const std::string& folder,
                     const std::string& module, const std::string& path) {
  Result result;
  // A repository of its own for each size, where Initialize Version finds none of its subsystems stored.
  DSRepository::close();
  ::setenv("RV_DATABASE", (folder + "/" + module + ".db").c_str(), 1);
  {
    velmora::SubsystemOperations* operations = nullptr;
    std::unique_ptr<velmora::MainWindow> window = newEditor(ui, operations);
    operations->initializeVersion();
    Clock::time_point start = Clock::now();
    RVSubsystem* subsystem = operations->integrateClsFile(path);
    result.integrateSeconds = secondsSince(start);
    if (!subsystem) return result;
    start = Clock::now();
    operations->storeSubsystem(*subsystem);
    result.storeSeconds = secondsSince(start);
  }
  DSRegistrar::purgeAll();
  {
    velmora::SubsystemOperations* operations = nullptr;
    std::unique_ptr<velmora::MainWindow> window = newEditor(ui, operations);
    driver.expectDialog(velmora::kStoredSubsystemsDialog, [module](vantri::Dialog& dialog) {
      vantri::ListBox& list = dialog.listBox(327);
      list.choose(list.locateText(module));
      dialog.press(502);
    });
    Clock::time_point start = Clock::now();
    operations->loadSubsystem();
    result.loadSeconds = secondsSince(start);
    result.loaded = window->loadedClasses ? window->loadedClasses->size() : 0;
  }
  DSRegistrar::purgeAll();
  DSRepository::close();
  return result;
}

Result measureEditorInNewProcess(const std::string& folder, const std::string& module, const std::string& path) {
  int argc = 1;
  char name[] = "bench_integrate_load";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  vantri::ScriptedDriver driver;
  vantri::Ui ui(vantri::velmoraResources(), driver);
  ui.setDesktopSize(vantri::Size{1280, 1024});
  return measureEditor(ui, driver, folder, module, path);
}

Result measure(const std::string& folder, int classes) {
  std::string module = "synth" + std::to_string(classes);
  std::string path = folder + "/" + module + "_.cls";
  Result result;
  result.classes = classes;
  // The file is made in a child as well: its text would otherwise stay in this heap's free lists.
  if (!runInChild<bool>([&] { return writeText(path, makeSyntheticClassFile(module, classes, 42)); }).value_or(false))
    return result;
  result.readSeconds = runInChild<double>([&] { return readAlone(path); }).value_or(-1);
  if (std::optional<Result> editor =
          runInChild<Result>([&] { return measureEditorInNewProcess(folder, module, path); })) {
    editor->classes = classes;
    editor->readSeconds = result.readSeconds;
    result = *editor;
  }
  std::remove(path.c_str());
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  bool small = false;
  if (int code = benchUsage(argc, argv, "",
                            "Times, offscreen, the editor's Integrate CLS of synthetic class files of 1,000\n"
                            "to 20,000 classes, storing the subsystem and loading it back into a fresh\n"
                            "editor, beside the reader plug-in alone on the same file, each size in fresh\n"
                            "child processes (a temporary folder holds the files and repositories); then\n"
                            "the time growth of each step. A size whose class file the editor does not\n"
                            "integrate, store and load back whole is marked FAILED.\n",
                            small);
      code >= 0)
    return code;
  OffscreenSession session;
  testing_support::TempDir scratch;  // removed with the class files and repositories in it
  const std::string folder = scratch.path();
  std::filesystem::current_path(folder);

  std::printf("read s: the reader plug-in alone; integrate s: the editor's Integrate CLS, reading included;\n"
              "ratio: integrate over read, each in a fresh process; store s: Save into a new repository;\n"
              "load s: Load into a fresh editor; loaded: classes listed after the load\n");
  std::printf("%8s %10s %12s %8s %10s %10s %8s\n", "classes", "read s", "integrate s", "ratio", "store s", "load s",
              "loaded");
  std::vector<Result> results;
  const std::vector<int> sizes = small ? std::vector<int>{50, 200} : std::vector<int>{1000, 10000, 20000};
  bool ok = true;
  for (int classes : sizes) {
    Result r = measure(folder, classes);
    results.push_back(r);
    std::printf("%8d %10.4f %12.4f %8.1f %10.4f %10.4f %8zu\n", r.classes, r.readSeconds, r.integrateSeconds,
                r.integrateSeconds / r.readSeconds, r.storeSeconds, r.loadSeconds, r.loaded);
    if (r.readSeconds < 0 || r.loaded < static_cast<std::size_t>(classes)) {
      std::printf("%8d classes: FAILED: %s\n", classes,
                  r.readSeconds < 0 ? "the reader plug-in refused the class file (its message above)"
                                    : "the editor did not integrate, store and load back every class (its messages above)");
      ok = false;
      break;
    }
    std::fflush(stdout);
  }
  const Result& first = results.front();
  for (std::size_t i = 1; ok && i < results.size(); ++i) {
    const Result& r = results[i];
    printGrowth("read time", first.classes, r.classes, "classes", r.readSeconds / first.readSeconds);
    printGrowth("integrate time", first.classes, r.classes, "classes", r.integrateSeconds / first.integrateSeconds);
    printGrowth("store time", first.classes, r.classes, "classes", r.storeSeconds / first.storeSeconds);
    printGrowth("load time", first.classes, r.classes, "classes", r.loadSeconds / first.loadSeconds);
  }
  std::filesystem::current_path("/");
  return ok ? 0 : 1;
}
