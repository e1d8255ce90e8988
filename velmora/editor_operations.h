// The work that the main menu and the class view hand to the subsystem, class
// file, integrity, generation and dialog modules. MainWindow holds one set;
// whatever is not built yet says so and reports failure, never success.
#pragma once
#include <memory>
#include <string>

#include "velmodel.hpp"

namespace velmora {

class ClassView;
class ClassViewNode;

class EditorOperations {
public:
  virtual ~EditorOperations() = default;

  // Subsystems and the repository.
  // 0: parts listed into `parts`, 1: none, 2: the repository failed (reported).
  virtual int listSubsystemParts(const std::string& pattern, const std::string& partType,
                                 std::unique_ptr<DSModelCollection>& parts) = 0;
  // True when the subsystem was stored; failures are reported.
  virtual bool storeSubsystem(RVSubsystem& subsystem) = 0;
  virtual void loadSubsystem() = 0;
  virtual void deleteSubsystem() = 0;
  virtual void initializeVersion() = 0;
  // The subsystem made from the class file (empty name: the person chooses
  // one), or null when nothing was integrated.
  virtual RVSubsystem* integrateClsFile(const std::string& fileName) = 0;
  // True when the subsystem passed the integrity check.
  virtual bool verifySubsystem(RVSubsystem& subsystem) = 0;

  // Generation into the current folder.
  virtual void generateCacheIdl(RVSubsystem& subsystem) = 0;
  virtual void generateServerIdl(RVSubsystem& subsystem, bool showMessage) = 0;
  virtual void generateCacheCpp(RVSubsystem& subsystem) = 0;
  virtual void generateServerCpp(RVSubsystem& subsystem) = 0;
  virtual void generateClsFile(RVSubsystem& subsystem) = 0;

  // Dialogs and the settings notebook.
  virtual void runCreateSubsystemDialog() = 0;
  virtual void runRenameSubsystemDialog() = 0;
  virtual void runLoadedSubsystemsDialog() = 0;
  virtual void runComponentDialog() = 0;
  virtual void runVersionDialog() = 0;
  virtual void runProductInformationDialog() = 0;
  // Add New Class, under the super class of that name ("" lets the person choose).
  virtual void runAddClassDialog(const std::string& superClassName) = 0;
  // Create Relationship Class with the class at its source (true) or target end.
  virtual void runCreateRelClassDialog(RVMetaClass& metaClass, bool isSource) = 0;
  virtual void runZoomDialog(ClassView& view) = 0;
  // A new modeless settings notebook for the class of the box.
  virtual void openSettingsNotebook(ClassViewNode& node) = 0;
  // Closes every open settings notebook through its own close, so that its edits are kept.
  virtual void closeSettingsNotebooks() = 0;
};

class MainWindow;

// The program's operations: the subsystem, class-file, integrity and generation
// operations with the subsystem dialogs come from makeSubsystemOperations, the
// settings notebook and the class, version, component, zoom and product
// dialogs from makeSettingsOperations.
std::unique_ptr<EditorOperations> makeEditorOperations(MainWindow& mainWindow);
std::unique_ptr<EditorOperations> makeSubsystemOperations(MainWindow& mainWindow);
std::unique_ptr<EditorOperations> makeSettingsOperations(MainWindow& mainWindow);

// What stands for each operation until its module is built: a message box that
// names the command as not available in this build, and the result of a failure
// (not stored, nothing integrated, not verified, repository failure).
std::unique_ptr<EditorOperations> makeUnavailableOperations(MainWindow& mainWindow);

}  // namespace velmora
