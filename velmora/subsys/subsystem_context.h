// What the subsystem operations work with: the main window with the editor's
// state, and the outside services they use (plug-ins, programs, the folders of
// the default class files), which tests may replace.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "main_window.h"
#include "plugin_library.h"
#include "process.h"

namespace velmora {

struct SubsystemTools {
  std::function<std::unique_ptr<win32::PluginLibrary>(std::string_view bareName, std::string& error)> loadPlugin =
      &win32::PluginLibrary::load;
  std::function<win32::ProcessResult(const std::vector<std::string>& argv)> runProcess = &win32::runProcess;
  // Where the default class files are looked for when the working folder has
  // none; empty: the program's own folder.
  std::vector<std::string> dataFolders;
};

struct SubsystemContext {
  MainWindow& window;
  SubsystemTools tools;

  const std::string& version() const { return window.versionString; }
  // Makes both lists when nothing is loaded yet.
  void ensureLists();
  void message(int number, const std::vector<std::string>& inserts = {}) { window.showMessage(number, inserts); }
};

inline constexpr const char* kDefaultBaseFile = "defbase_.cls";
inline constexpr const char* kDefaultGlobalFile = "defglo_.cls";
inline constexpr const char* kBaseSubsystem = "rvbase";
inline constexpr const char* kGlobalSubsystem = "qorwglo";

}  // namespace velmora
