// What the settings tests share: the editor's test fixture with the real
// settings operations and recorded repository operations, the open notebooks
// found as a person sees them, and small models with members.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "class_settings_notebook.h"
#include "editor_fixture.h"
#include "user_input.h"

namespace velmora_testing {

// Records the repository and subsystem operations, and hands the settings
// operations to the module under test.
class SettingsUnderTest : public RecordingOperations {
public:
  std::unique_ptr<velmora::SettingsCommands> settings;
  void runComponentDialog() override { settings->runComponentDialog(); }
  void runVersionDialog() override { settings->runVersionDialog(); }
  void runProductInformationDialog() override { settings->runProductInformationDialog(); }
  void runAddClassDialog(const std::string& superClass) override { settings->runAddClassDialog(superClass); }
  void runCreateRelClassDialog(RVMetaClass& metaClass, bool isSource) override {
    settings->runCreateRelClassDialog(metaClass, isSource);
  }
  void runZoomDialog(velmora::ClassView& view) override { settings->runZoomDialog(view); }
  void openSettingsNotebook(velmora::ClassViewNode& node) override { settings->openSettingsNotebook(node); }
  void closeSettingsNotebooks() override { settings->closeSettingsNotebooks(); }
};

class SettingsTest : public EditorTest {
protected:
  void SetUp() override;
  // Every scripted dialog, pop-up choice and answer must have been used.
  void TearDown() override;

  // The notebooks on the screen, in the order they were opened.
  std::vector<velmora::ClassSettingsNotebook*> openNotebooks();
  // Opens the notebook of the class's box as a double click does.
  velmora::ClassSettingsNotebook& openNotebook(const std::string& className);
  // Closes it as its close button does, and lets the closed window go.
  void closeNotebook(velmora::ClassSettingsNotebook& notebook);

  RVMetaClass& loaded(const std::string& name);
  RVSubsystem& subsystem(const std::string& name);
  RVAttribute addAttribute(const std::string& className, const std::string& name);
  RVRelationship addRelationship(const std::string& className, const std::string& name);
  RVMethod addMethod(const std::string& className, const std::string& name);
  RVAttrConstraint addAttrConstraint(const std::string& className, RVAttribute& attribute, const std::string& methods);
  RVClassConstraint addClassConstraint(const std::string& className, std::uint32_t mask, const std::string& methods);
  // A relationship class under the class, with its two ends, loaded with a box.
  RVMetaClass* loadRelClass(const std::string& name, RVSubsystem* subsystem, RVMetaClass* parent);

  // Chooses the command from the box's pop-up menu.
  void rightClickChoosing(const std::string& box, int menuId, int command);
  // Chooses the item from the main window's menu bar.
  void chooseMenuItem(int command);
  // Stores the subsystem in the test's repository, so that change flags start clear.
  void storeInRepository(RVSubsystem& subsystem);

  std::vector<std::string> storeCalls() const;

  SettingsUnderTest* settingsOperations = nullptr;
};

std::string textOf(const char* text);
// What the window system tells a control's owner when the control gains or loses the focus.
void sendFocus(vantri::Window& control, bool gained);
// The texts of a list's items, in order.
std::vector<std::string> itemTexts(const vantri::ItemControl& list);
std::string descriptionOf(const ADAnnotatedObject& object);

}  // namespace velmora_testing
