// What stands for the operations whose modules are not in this build: each
// says so in a message box and reports the result of a failure.
#include "editor_operations.h"
#include "main_window.h"
#include "message_box.h"

namespace velmora {

namespace {

// Every override shows a warning naming the operation, then returns the failure value for its
// signature (false, nullptr or 2); it leaves arguments and out-parameters as they were passed.
class UnavailableOperations : public EditorOperations {
public:
  explicit UnavailableOperations(MainWindow& mainWindow) : mainWindow_(mainWindow) {}

  // The collection out-parameter is not touched, so the caller's pointer keeps whatever it held
  // before the call.
  int listSubsystemParts(const std::string&, const std::string&, std::unique_ptr<DSModelCollection>&) override {
    say("Listing the subsystems of the repository");
    return 2;
  }
  // The comma operator runs say first and makes false the result.
  bool storeSubsystem(RVSubsystem&) override { return say("Storing a subsystem in the repository"), false; }
  void loadSubsystem() override { say("Loading a subsystem from the repository"); }
  void deleteSubsystem() override { say("Deleting a subsystem"); }
  void initializeVersion() override { say("Initializing a version with the base subsystems"); }
  RVSubsystem* integrateClsFile(const std::string&) override {
    say("Integrating a class file");
    return nullptr;
  }
  bool verifySubsystem(RVSubsystem&) override { return say("Verifying a subsystem"), false; }

  void generateCacheIdl(RVSubsystem&) override { say("Generating cache IDL"); }
  void generateServerIdl(RVSubsystem&, bool) override { say("Generating server IDL"); }
  void generateCacheCpp(RVSubsystem&) override { say("Generating cache C++"); }
  void generateServerCpp(RVSubsystem&) override { say("Generating server C++"); }
  void generateClsFile(RVSubsystem&) override { say("Generating a class file"); }

  void runCreateSubsystemDialog() override { say("Creating a subsystem"); }
  void runRenameSubsystemDialog() override { say("Renaming a subsystem"); }
  void runLoadedSubsystemsDialog() override { say("Listing the loaded subsystems"); }
  void runComponentDialog() override { say("Setting the component"); }
  void runVersionDialog() override { say("Setting the version"); }
  void runProductInformationDialog() override { say("The product information"); }
  void runAddClassDialog(const std::string&) override { say("Adding a class"); }
  void runCreateRelClassDialog(RVMetaClass&, bool) override { say("Creating a relationship class"); }
  void runZoomDialog(ClassView&) override { say("Zooming the class view"); }
  void openSettingsNotebook(ClassViewNode&) override { say("The class settings notebook"); }
  // No notebook can be open in this build.
  void closeSettingsNotebooks() override {}

private:
  // Appends a fixed suffix to the phrase, so "Deleting a subsystem" becomes "Deleting a subsystem
  // is not available in this build of the editor.", and shows it with a warning icon over the main
  // window.
  void say(const std::string& what) {
    vantri::MessageStyle style;
    style.icon = vantri::MessageIcon::warning;
    vantri::MessageBox(mainWindow_).show(what + " is not available in this build of the editor.", style);
  }
  // Held by reference: the MainWindow given to the constructor must outlive this object.
  MainWindow& mainWindow_;
};

}  // namespace

// The class sits in an unnamed namespace, so this factory is the only way other files get one, and
// callers own it through the base interface.
std::unique_ptr<EditorOperations> makeUnavailableOperations(MainWindow& mainWindow) {
  return std::make_unique<UnavailableOperations>(mainWindow);
}

}  // namespace velmora
