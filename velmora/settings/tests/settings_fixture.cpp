// The settings tests' fixture.
#include "settings_fixture.h"

#include <QApplication>
#include <QWidget>

#include "model_access.h"

namespace velmora_testing {

using velmora::ClassSettingsNotebook;
using zalcache_testing::text;

// Set-up runs in this order: the editor fixture, then start(), then the recording operations are
// installed in the window. Last, the messages the driver gathered so far are cleared, so that
// verify() in TearDown judges only what the test itself caused.
void SettingsTest::SetUp() {
  EditorTest::SetUp();
  start();
  auto recording = std::make_unique<SettingsUnderTest>();
  recording->settings = velmora::makeSettingsOperations(*window);
  // Both raw pointers are taken before the move below, because recording is null afterwards; they
  // stay usable for as long as the window owns the object.
  settingsOperations = recording.get();
  operations = recording.get();
  window->setOperations(std::move(recording));
  driver.clearMessages();
}

void SettingsTest::TearDown() {
  // verify() returns an empty string when nothing scripted is left over, so any other text becomes
  // the failure report.
  EXPECT_EQ(driver.verify(), "");
  EditorTest::TearDown();
}

// Walks every Qt top-level widget, maps it to its vantri window, and keeps only the
// ClassSettingsNotebook windows that are not closed.
std::vector<ClassSettingsNotebook*> SettingsTest::openNotebooks() {
  std::vector<ClassSettingsNotebook*> found;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* notebook = dynamic_cast<ClassSettingsNotebook*>(vantri::windowOf(widget)))
      if (!notebook->isClosed()) found.push_back(notebook);
  // Qt gives no order; the serial of each class's box is not known either, so sort by title.
  std::sort(found.begin(), found.end(),
            [](ClassSettingsNotebook* a, ClassSettingsNotebook* b) { return a->title() < b->title(); });
  return found;
}

ClassSettingsNotebook& SettingsTest::openNotebook(const std::string& className) {
  // The notebook is opened through the installed operations, then looked up among the open
  // notebooks by its class. No match throws logic_error, and so does a class that is not loaded,
  // through loaded().
  window->operations().openSettingsNotebook(node(className));
  for (ClassSettingsNotebook* notebook : openNotebooks())
    if (notebook->metaClass() == loaded(className)) return *notebook;
  throw std::logic_error("no notebook for " + className);
}

void SettingsTest::closeNotebook(ClassSettingsNotebook& notebook) {
  notebook.close();
  // Lets Qt handle the events that close() queued before the test goes on.
  QApplication::processEvents();
}

RVMetaClass& SettingsTest::loaded(const std::string& name) {
  // A missing class list and an unknown name both throw, so a test stops with a readable message
  // instead of dereferencing null.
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
  // Each add* helper builds the member with the window's version string and the default object id,
  // sets its fields with the change flag, and links it to the class with a count of one. The
  // handle is returned so that tests can link it further or inspect it.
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
  method->_set_methodRetType(text("void"), SET_CHANGE_FLAG);
  RVMetaToMethods(&loaded(className), &method, 1);
  return method;
}

RVAttrConstraint SettingsTest::addAttrConstraint(const std::string& className, RVAttribute& attribute,
                                                 const std::string& methods) {
  RVAttrConstraint constraint(window->versionString.c_str(), ADObject::defaultObjID(), 1);
  constraint->_set_methodNames(text(methods.c_str()), SET_CHANGE_FLAG);
  RVMetaToAttrConstraints(&loaded(className), &constraint, 1);
  // The constraint is linked twice: to the class, and then to the given attribute.
  RVConstraintToAttr(&constraint, &attribute, 1);
  return constraint;
}

RVClassConstraint SettingsTest::addClassConstraint(const std::string& className, std::uint32_t mask,
                                                   const std::string& methods) {
  RVClassConstraint constraint(window->versionString.c_str(), ADObject::defaultObjID(), 1);
  constraint->_set_methodNames(text(methods.c_str()), SET_CHANGE_FLAG);
  // The mask is stored unchanged; text_pages reads the create and delete bits from it.
  constraint->_set_constraintMask(mask, SET_CHANGE_FLAG);
  RVMetaToClassConstraints(&loaded(className), &constraint, 1);
  return constraint;
}

RVMetaClass* SettingsTest::loadRelClass(const std::string& name, RVSubsystem* subsystem, RVMetaClass* parent) {
  // The identifier wraps the name, so "Owns" gives "<>Owns<:>". The class gets a "source" end and
  // a "target" end.
  RVRelMetaClass relClass(window->versionString.c_str(), ("<>" + name + "<:>").c_str(), 1);
  relClass->_set_attrMask(CM_RELCLASS, SET_CHANGE_FLAG);
  for (const char* endName : {"source", "target"}) {
    RVSrcTgtAttr end(window->versionString.c_str(), ADObject::defaultObjID(), 1);
    end->_set_adName(text(endName), SET_CHANGE_FLAG);
    RVRelMetaToSrcTgt(&relClass, &end, 1);
  }
  RVMetaClass asClass = relClass;
  RVSubsysToMeta(&asClass, subsystem, 1);
  // A null parent leaves the class without a superclass link.
  if (parent) RVMetaToMeta(parent, &asClass, 1);
  window->loadedClasses->add(&asClass);
  // The pointer is looked up again so that the caller and the box get the list's entry rather than
  // the local handle.
  RVMetaClass* listed = window->loadedClasses->findByName(name);
  window->classView().addNode(listed);
  return listed;
}

void SettingsTest::rightClickChoosing(const std::string& box, int menuId, int command) {
  // The choice is scripted before the click with button 2, because the click opens the pop-up that
  // uses the choice.
  driver.choosePopupItem(menuId, command);
  clickMouse(window->classView(), 2, middleOf(box));
}

void SettingsTest::chooseMenuItem(int command) {
  // A menu item that cannot be chosen is a non-fatal failure, so the test goes on.
  if (!window->menuBar()->choose(command)) ADD_FAILURE() << "menu item " << command << " not chosen";
}

void SettingsTest::storeInRepository(RVSubsystem& subsystem) {
  subsystem->store("RVSubsystemClassView", 0, 0, 1, nullptr, window->versionString.c_str());
}

std::vector<std::string> SettingsTest::storeCalls() const {
  std::vector<std::string> stores;
  // rfind(…, 0) == 0 is a prefix test: "store X" is kept, while "restore X" is not.
  for (const std::string& call : operations->calls)
    if (call.rfind("store ", 0) == 0) stores.push_back(call);
  return stores;
}

// Null becomes the empty string.
std::string textOf(const char* text) { return text ? text : ""; }

void sendFocus(vantri::Window& control, bool gained) {
  // The event goes to the control's owner, the way the window system sends it.
  vantri::ControlEvent event(gained ? vantri::Event::Kind::focusGained : vantri::Event::Kind::focusLost, control);
  control.dispatchToOwner(event);
}

std::vector<std::string> itemTexts(const vantri::ItemControl& list) {
  std::vector<std::string> texts;
  for (int i = 0; i < list.count(); ++i) texts.push_back(list.itemText(i));
  return texts;
}

std::string descriptionOf(const ADAnnotatedObject& object) { return velmora::readDescription(object); }

}  // namespace velmora_testing
