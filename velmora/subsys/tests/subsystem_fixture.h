// What the subsystem tests share: the main window with the real subsystem
// operations, run in a working folder of its own (where generation writes),
// the default class files of the source tree, small class files written by
// the tests, and the main menu driven by command ids.
#pragma once
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "subsystem_operations.h"

namespace subsys_testing {

class SubsystemTest : public velmora_testing::EditorTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // The main window with subsystem operations over these tools.
  velmora::MainWindow& startWith(velmora::SubsystemTools tools);
  velmora::SubsystemOperations& ops() { return *subsystemOps; }
  velmora::SubsystemContext& context() { return subsystemOps->context(); }

  // A file in the working folder, and its path.
  std::string workFile(const std::string& name) const { return folder() + "/" + name; }
  std::string writeWorkFile(const std::string& name, const std::string& text) const;
  // Integrates a class file (in the working folder when relative) and expects a subsystem.
  RVSubsystem* integrate(const std::string& file);
  // Initialize Version through the main menu, on an empty version.
  void initializeVersion();
  // A class file of module `module` whose classes are "Name:Parent" entries, each with no members.
  std::string classFile(const std::string& module, const std::vector<std::string>& classes,
                        const std::string& dll = "") const;
  bool command(int id);
  // The next Subsystem Selection chooses this subsystem.
  void chooseInSelection(const std::string& subsystem);
  // The next Stored (or Delete) Subsystems dialog chooses this part.
  void chooseStored(int dialog, const std::string& name);
  std::vector<std::string> loadedSubsystemNames();
  std::vector<std::string> loadedClassNames();
  std::vector<std::string> storedSubsystemNames();
  std::vector<std::string> viewNodeNames();
  // The inserts of the last message shown.
  std::vector<std::string> lastInserts();
  // Compiles a generated file of the working folder with the include folders
  // ("|" between them) and the extra options; empty when it compiles, else the
  // compiler's words.
  std::string compileErrors(const std::string& file, const std::string& includes,
                            const std::vector<std::string>& extra = {}) const;
  // Runs Server C++ on a subsystem through the real chain and compiles the
  // header, body and schema-marking file it wrote (`stem` .hpp, .cpp, .lcp)
  // against the stand-in headers of the kernel and the object database.
  void expectServerCppCompiles(const std::string& subsystem, const std::string& stem);

  velmora::SubsystemOperations* subsystemOps = nullptr;  // owned by the window
  std::string savedWorkingFolder;
};

}  // namespace subsys_testing
