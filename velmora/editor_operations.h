// The work that the main menu and the class view hand to the subsystem, class
// file, integrity, generation and dialog modules. MainWindow holds one set.
#pragma once
#include <memory>
#include <string>

#include "velmodel.hpp"

namespace velmora {

// What a listing of stored parts found: parts (in the collection given), none,
// or a failure of the repository, which has been reported.
enum class PartListing { found, none, failed };

class ClassView;
class ClassViewNode;

// The subsystem module's share: repository, class files, integrity check,
// generation and the subsystem dialogs.
class SubsystemCommands {
public:
  virtual ~SubsystemCommands() = default;

  // Subsystems and the repository.
  virtual PartListing listSubsystemParts(const std::string& pattern, const std::string& partType,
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

  virtual void runCreateSubsystemDialog() = 0;
  virtual void runRenameSubsystemDialog() = 0;
  virtual void runLoadedSubsystemsDialog() = 0;
};

// The settings module's share: the settings notebooks and the class, version,
// component, zoom and product information dialogs.
class SettingsCommands {
public:
  virtual ~SettingsCommands() = default;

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

// All of it, as the main window and the class view call it.
class EditorOperations : public SubsystemCommands, public SettingsCommands {};

class MainWindow;

// The program's operations: each call handed to the module that owns it.
std::unique_ptr<EditorOperations> composeOperations(std::unique_ptr<SubsystemCommands> subsystems,
                                                    std::unique_ptr<SettingsCommands> settings);
// composeOperations of the two modules below.
std::unique_ptr<EditorOperations> makeEditorOperations(MainWindow& mainWindow);
std::unique_ptr<SubsystemCommands> makeSubsystemOperations(MainWindow& mainWindow);
std::unique_ptr<SettingsCommands> makeSettingsOperations(MainWindow& mainWindow);

}  // namespace velmora
