// The subsystem tests' fixture.
#include "subsystem_fixture.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "class_view.h"
#include "class_view_node.h"
#include "subsystem_dialogs.h"
#include "subsystem_selection_dialog.h"
#include "testing/test_files.h"

namespace subsys_testing {

// Makes the test folder the current directory, so relative work files land there, and keeps the
// old one for TearDown. Tools read their data from the source tree, and messages from starting up
// are cleared so each test sees only its own.
void SubsystemTest::SetUp() {
  EditorTest::SetUp();
  savedWorkingFolder = std::filesystem::current_path().string();
  std::filesystem::current_path(folder());
  velmora::SubsystemTools tools;
  tools.dataFolders = {VELM_SOURCE_DIR "/velmora/subsys/data"};
  startWith(tools);
  driver.clearMessages();
}

void SubsystemTest::TearDown() {
  // The window is destroyed while the test folder is still current, and only then is the old
  // directory restored.
  window.reset();
  std::filesystem::current_path(savedWorkingFolder);
  EditorTest::TearDown();
}

// The window is started only on the first call. A later call replaces its operations with new
// SubsystemOperations built from the given tools, composed with the settings operations.
// subsystemOps is a non-owning pointer taken before the unique_ptr is moved away.
velmora::MainWindow& SubsystemTest::startWith(velmora::SubsystemTools tools) {
  if (!window) start();
  auto operations = std::make_unique<velmora::SubsystemOperations>(*window, std::move(tools));
  subsystemOps = operations.get();
  window->setOperations(velmora::composeOperations(std::move(operations), velmora::makeSettingsOperations(*window)));
  return *window;
}

std::string SubsystemTest::writeWorkFile(const std::string& name, const std::string& text) const {
  testing_support::writeFile(workFile(name), text);
  return workFile(name);
}

// On failure this returns null after failing the test, showing the file and the message numbers.
RVSubsystem* SubsystemTest::integrate(const std::string& file) {
  RVSubsystem* subsystem = ops().integrateClsFile(file);
  EXPECT_NE(subsystem, nullptr) << file << ": " << testing::PrintToString(driver.messageNumbers());
  return subsystem;
}

void SubsystemTest::initializeVersion() {
  EXPECT_TRUE(command(velmora::kInitializeVersionCommand));
  EXPECT_NE(window->loadedSubsystems, nullptr);
}

// Each "Class:Parent" entry becomes one CLASS line. For example, "D:B" with an empty dll gives "
// CLASS D|||B|0|0|||". An entry without a colon uses the whole entry as both the class and the
// parent.
std::string SubsystemTest::classFile(const std::string& module, const std::vector<std::string>& classes,
                                     const std::string& dll) const {
  std::string text = "Module Name: " + module + "_\n" + module + "\n";
  for (const std::string& entry : classes) {
    std::size_t colon = entry.find(':');
    text += "    CLASS " + entry.substr(0, colon) + "||" + dll + "|" + entry.substr(colon + 1) + "|0|0|||\n";
  }
  return text;
}

// The menu is tried first. If it does not take the id, a menu-sourced command event goes straight
// to the window, and the result says whether it was handled.
bool SubsystemTest::command(int id) {
  if (window->menuBar()->choose(id)) return true;
  vantri::CommandEvent event(*window, id, vantri::CommandSource::menu);
  return window->dispatchCommand(event);
}

void SubsystemTest::chooseInSelection(const std::string& subsystem) {
  // The index from locateText is passed on unchecked, so the subsystem must appear in the
  // drop-down list.
  driver.expectDialog(velmora::kSubsystemSelectionDialog, [subsystem](vantri::Dialog& dialog) {
    vantri::DropDownList& list = dialog.dropDownList(velmora::kSubsystemChoiceList);
    list.choose(list.locateText(subsystem));
    dialog.press(velmora::kOkButton);
  });
}

void SubsystemTest::chooseStored(int dialog, const std::string& name) {
  // Only the stored-subsystems dialog uses the available list; any other dialog id uses the
  // deletable list.
  int listId =
      dialog == velmora::kStoredSubsystemsDialog ? velmora::kAvailableSubsystemsList : velmora::kDeletableSubsystemsList;
  driver.expectDialog(dialog, [name, listId](vantri::Dialog& shown) {
    vantri::ListBox& list = shown.listBox(listId);
    int index = list.locateText(name);
    EXPECT_GE(index, 0) << name << " is not offered";
    list.choose(index);
    shown.press(velmora::kOkButton);
  });
}

// Returns an empty list when loadedSubsystems is null, as it is after Clear All.
std::vector<std::string> SubsystemTest::loadedSubsystemNames() {
  std::vector<std::string> names;
  if (window->loadedSubsystems)
    for (RVSubsystem* subsystem : *window->loadedSubsystems) names.push_back((*subsystem)->accessName());
  return names;
}

std::vector<std::string> SubsystemTest::loadedClassNames() {
  std::vector<std::string> names;
  if (window->loadedClasses)
    for (RVMetaClass* metaClass : *window->loadedClasses) names.push_back((*metaClass)->accessName());
  return names;
}

// Lists the repository parts of the subsystem type for the current version; a null collection
// gives no names.
std::vector<std::string> SubsystemTest::storedSubsystemNames() {
  std::vector<std::string> names;
  std::unique_ptr<DSModelCollection> parts(
      _RVPart::list(velmora::kSubsystemPartType, velmora::kAllSubsystemParts, window->versionString.c_str()));
  if (parts)
    for (ADObject* part = parts->first(); part; part = parts->next())
      names.push_back(velm::accessNameOf(static_cast<RVPart*>(part)->operator->()->_get_adName()));
  return names;
}

std::vector<std::string> SubsystemTest::viewNodeNames() {
  std::vector<std::string> names;
  for (velmora::ClassViewNode* node : window->classView().nodes()) names.push_back(node->name());
  return names;
}

// Gives the inserts of the last message shown, or nothing when no message has been shown.
std::vector<std::string> SubsystemTest::lastInserts() {
  return driver.messages().empty() ? std::vector<std::string>{} : driver.messages().back().inserts;
}

std::string SubsystemTest::compileErrors(const std::string& file, const std::string& includes,
                                         const std::vector<std::string>& extra) const {
  std::vector<std::string> command = {VELM_CXX_COMPILER, "-std=c++20", "-fsyntax-only", "-Wno-write-strings", "-x",
                                      "c++", "-I."};
  // Splits includes on '|' and skips empty pieces, so "a||b" adds -Ia and -Ib and an empty string
  // adds nothing.
  for (std::size_t at = 0; at <= includes.size();) {
    std::size_t bar = includes.find('|', at);
    if (bar == std::string::npos) bar = includes.size();
    if (bar > at) command.push_back("-I" + includes.substr(at, bar - at));
    at = bar + 1;
  }
  command.insert(command.end(), extra.begin(), extra.end());
  command.push_back(file);
  testing_support::RunOptions inWork;
  inWork.workDir = folder();
  auto result = testing_support::runProgram(command, inWork);
  // Success gives an empty string; otherwise the result is the file name followed by the
  // compiler's output and errors.
  return result.exitCode == 0 ? std::string() : file + ":\n" + result.out + result.err;
}

void SubsystemTest::expectServerCppCompiles(const std::string& subsystem, const std::string& stem) {
  driver.clearMessages();
  chooseInSelection(subsystem);
  ASSERT_TRUE(command(velmora::kGenerateServerCppCommand));
  // Written, with or without a warning of the server IDL generator.
  std::vector<int> shown = driver.messageNumbers();
  // Message 68 alone or 106 alone counts as written. Each generated .hpp, .cpp and .lcp must then
  // pass a syntax check against the two include folders under outside.
  ASSERT_TRUE(shown == std::vector<int>{68} || shown == std::vector<int>{106}) << testing::PrintToString(lastInserts());
  const std::string standins = VELM_SOURCE_DIR "/outside/zalcore/standin|" VELM_SOURCE_DIR "/outside/objstore/standin";
  for (const char* ext : {".hpp", ".cpp", ".lcp"}) EXPECT_EQ(compileErrors(stem + ext, standins), "");
}

}  // namespace subsys_testing
