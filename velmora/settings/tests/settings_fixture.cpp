// The settings tests' fixture.
#include "settings_fixture.h"

namespace velmora_testing {

void SettingsTest::SetUp() {
  EditorTest::SetUp();
  start();
  auto recording = std::make_unique<SettingsUnderTest>();
  recording->settings = velmora::makeSettingsOperations(*window);
  settingsOperations = recording.get();
  operations = recording.get();
  window->setOperations(std::move(recording));
  driver.clearMessages();
}

void SettingsTest::TearDown() {
  EXPECT_EQ(driver.verify(), "");
  EditorTest::TearDown();
}

RVMetaClass& SettingsTest::loaded(const std::string& name) {
  RVMetaClass* found = window->loadedClasses ? window->loadedClasses->findByName(name) : nullptr;
  if (!found) throw std::logic_error("no loaded class " + name);
  return *found;
}

void SettingsTest::chooseMenuItem(int command) {
  if (!window->menuBar()->choose(command)) ADD_FAILURE() << "menu item " << command << " not chosen";
}

}  // namespace velmora_testing
