// The settings module's share of the editor's operations: the class settings
// notebooks (at most one per class) and the class, version, component, zoom
// and product information dialogs. The rest belongs to the subsystem module.
#include "class_creation_dialogs.h"
#include "class_settings_notebook.h"
#include "editor_dialogs.h"
#include "editor_operations.h"
#include "main_window.h"

namespace velmora {

namespace {

class SettingsOperations : public SettingsCommands {
public:
  explicit SettingsOperations(MainWindow& mainWindow)
      : mainWindow_(mainWindow) {}

  void runComponentDialog() override { ComponentDialog(mainWindow_, mainWindow_).showModally(); }
  void runVersionDialog() override {
    VersionDialog(mainWindow_, mainWindow_).showModally();
    // A new version leaves the notebooks of the old one without a class.
    notebooks_.closeAbandoned(mainWindow_);
  }
  void runProductInformationDialog() override { ProductInfoDialog(mainWindow_).showModally(); }
  void runAddClassDialog(const std::string& superClassName) override {
    notebooks_.closeAbandoned(mainWindow_);
    AddClassDialog(mainWindow_, mainWindow_, notebooks_, superClassName).showModally();
  }
  void runCreateRelClassDialog(RVMetaClass& metaClass, bool isSource) override {
    notebooks_.closeAbandoned(mainWindow_);
    CreateRelClassDialog(mainWindow_, mainWindow_, metaClass, isSource).showModally();
  }
  void runZoomDialog(ClassView& view) override { ZoomDialog(mainWindow_, view, mainWindow_).showModally(); }
  void openSettingsNotebook(ClassViewNode& node) override {
    notebooks_.closeAbandoned(mainWindow_);
    notebooks_.openFor(mainWindow_, node);
  }
  void closeSettingsNotebooks() override { notebooks_.closeAll(); }

private:
  MainWindow& mainWindow_;
  // Last, so that the notebooks go first.
  NotebookRegistry notebooks_;
};

}  // namespace

std::unique_ptr<SettingsCommands> makeSettingsOperations(MainWindow& mainWindow) {
  return std::make_unique<SettingsOperations>(mainWindow);
}

}  // namespace velmora
