// The settings tests' fixture.
#include "settings_fixture.h"

#include "model_access.h"

namespace velmora_testing {

using zalcache_testing::text;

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

RVSubsystem& SettingsTest::subsystem(const std::string& name) {
  RVSubsystem* found = window->loadedSubsystems ? window->loadedSubsystems->findByName(name) : nullptr;
  if (!found) throw std::logic_error("no loaded subsystem " + name);
  return *found;
}

RVAttribute SettingsTest::addAttribute(const std::string& className, const std::string& name) {
  RVAttribute attribute(window->versionString.c_str(), ADObject::defaultObjID(), 1);
  attribute->_set_adName(text(name.c_str()), SET_CHANGE_FLAG);
  attribute->_set_attribType(text("long"), SET_CHANGE_FLAG);
  RVMetaToAttribs(&loaded(className), &attribute, 1);
  return attribute;
}

RVRelationship SettingsTest::addRelationship(const std::string& className, const std::string& name) {
  RVRelationship relationship(window->versionString.c_str(), ADObject::defaultObjID(), 1);
  relationship->_set_adName(text(name.c_str()), SET_CHANGE_FLAG);
  RVMetaToRels(&loaded(className), &relationship, 1);
  return relationship;
}

RVMethod SettingsTest::addMethod(const std::string& className, const std::string& name) {
  RVMethod method(window->versionString.c_str(), ADObject::defaultObjID(), 1);
  method->_set_adName(text(name.c_str()), SET_CHANGE_FLAG);
  RVMetaToMethods(&loaded(className), &method, 1);
  return method;
}

RVAttrConstraint SettingsTest::addAttrConstraint(const std::string& className, RVAttribute& attribute,
                                                 const std::string& methods) {
  RVAttrConstraint constraint(window->versionString.c_str(), ADObject::defaultObjID(), 1);
  constraint->_set_methodNames(text(methods.c_str()), SET_CHANGE_FLAG);
  RVMetaToAttrConstraints(&loaded(className), &constraint, 1);
  RVConstraintToAttr(&constraint, &attribute, 1);
  return constraint;
}

RVMetaClass* SettingsTest::loadRelClass(const std::string& name, RVSubsystem* subsystem, RVMetaClass* parent) {
  RVRelMetaClass relClass(window->versionString.c_str(), ("<>" + name + "<:>").c_str(), 1);
  relClass->_set_attrMask(CM_RELCLASS, SET_CHANGE_FLAG);
  for (const char* endName : {"source", "target"}) {
    RVSrcTgtAttr end(window->versionString.c_str(), ADObject::defaultObjID(), 1);
    end->_set_adName(text(endName), SET_CHANGE_FLAG);
    RVRelMetaToSrcTgt(&relClass, &end, 1);
  }
  RVMetaClass asClass = relClass;
  RVSubsysToMeta(&asClass, subsystem, 1);
  if (parent) RVMetaToMeta(parent, &asClass, 1);
  window->loadedClasses->add(&asClass);
  RVMetaClass* listed = window->loadedClasses->findByName(name);
  window->classView().addNode(listed);
  return listed;
}

void SettingsTest::chooseMenuItem(int command) {
  if (!window->menuBar()->choose(command)) ADD_FAILURE() << "menu item " << command << " not chosen";
}

std::string textOf(const char* text) { return text ? text : ""; }

std::string descriptionOf(const ADAnnotatedObject& object) { return velmora::readDescription(object); }

std::vector<std::string> itemTexts(const vantri::ItemControl& list) {
  std::vector<std::string> texts;
  for (int i = 0; i < list.count(); ++i) texts.push_back(list.itemText(i));
  return texts;
}

}  // namespace velmora_testing
