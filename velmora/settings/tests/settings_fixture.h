// What the settings tests share: the editor's test fixture with the real
// settings operations and recorded repository operations, and small models
// with members.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "user_input.h"

namespace velmora_testing {

// Records the repository and subsystem operations, and hands the settings
// operations to the module under test.
class SettingsUnderTest : public RecordingOperations {
public:
  std::unique_ptr<velmora::EditorOperations> settings;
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

  RVMetaClass& loaded(const std::string& name);
  RVSubsystem& subsystem(const std::string& name);
  RVAttribute addAttribute(const std::string& className, const std::string& name);
  RVRelationship addRelationship(const std::string& className, const std::string& name);
  RVMethod addMethod(const std::string& className, const std::string& name);
  RVAttrConstraint addAttrConstraint(const std::string& className, RVAttribute& attribute, const std::string& methods);
  // A relationship class under the class, with its two ends, loaded with a box.
  RVMetaClass* loadRelClass(const std::string& name, RVSubsystem* subsystem, RVMetaClass* parent);
  // Chooses the item from the main window's menu bar.
  void chooseMenuItem(int command);

  SettingsUnderTest* settingsOperations = nullptr;
};

std::string textOf(const char* text);
std::string descriptionOf(const ADAnnotatedObject& object);
// The texts of a list's items, in order.
std::vector<std::string> itemTexts(const vantri::ItemControl& list);

}  // namespace velmora_testing
