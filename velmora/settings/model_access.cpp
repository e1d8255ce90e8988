// The model questions of the settings notebook and its dialogs.
#include "model_access.h"

#include <unordered_set>

#include "main_window.h"

namespace velmora {

// The first link of the parent role; an empty handle when the class has none.
RVMetaClass parentOf(const RVMetaClass& metaClass) {
  return firstOf<RVMetaClass>(*metaClass, &_RVMetaClass::_getFirst_pParent);
}

RVSubsystem subsystemOf(const RVMetaClass& metaClass) {
  return firstOf<RVSubsystem>(*metaClass, &_RVMetaClass::_getFirst_pMetaToSys);
}

// An empty handle gives "" rather than calling into the model.
std::string nameOf(const RVMetaClass& metaClass) { return metaClass ? metaClass->accessName() : std::string(); }
std::string nameOf(const RVSubsystem& subsystem) { return subsystem ? subsystem->accessName() : std::string(); }

// Subsystems are compared by name, not by object. E.g. class A in "Sales" and class B in "Stock"
// give {"A", "Sales", "B", "Stock"}.
std::vector<std::string> acrossSubsystems(const RVMetaClass& metaClass, const RVMetaClass& other) {
  RVSubsystem own = subsystemOf(metaClass);
  RVSubsystem far = subsystemOf(other);
  if (!own || !far || nameOf(own) == nameOf(far)) return {};
  return {nameOf(metaClass), nameOf(own), nameOf(other), nameOf(far)};
}

std::string partNameOf(const std::string& accessName) {
  DSUserObjectName name;
  name.setFullName(nullptr, accessName.c_str(), nullptr, nullptr);
  return name.getFullName();
}

std::string versionOf(const ADObject& object) { return object->getRepositoryKey()->getVersionString(); }

// The lookup by name alone could find another object of the same name, so the found handle is
// compared with the given one as an object.
bool isLoadedClass(MainWindow& mainWindow, const RVMetaClass& metaClass) {
  if (!metaClass || metaClass->isDeleted() || !mainWindow.loadedClasses) return false;
  RVMetaClass* listed = mainWindow.loadedClasses->findByName(metaClass->accessName());
  return listed && *listed == *metaClass;
}

bool isLoadedSubsystem(MainWindow& mainWindow, const RVSubsystem& subsystem) {
  if (!subsystem || subsystem->isDeleted() || !mainWindow.loadedSubsystems) return false;
  RVSubsystem* listed = mainWindow.loadedSubsystems->findByName(subsystem->accessName());
  return listed && *listed == *subsystem;
}

namespace {

// Walks the first-parent chain from `start`, once per class, until visit returns true.
template <class Visit>
bool anyOnChain(const RVMetaClass& start, Visit visit) {
  // Guards against a parent chain that loops, which would otherwise never end.
  std::unordered_set<_ADObject*> seen;
  // The start class is itself the first one visited.
  for (RVMetaClass current = start; current && seen.insert(*current).second; current = parentOf(current))
    if (visit(current)) return true;
  return false;
}

}  // namespace

// `seen` is seeded with the class, so the class's own name is never compared, and a chain that
// comes back to it stops there.
bool hasAncestorNamed(const RVMetaClass& metaClass, const std::string& name) {
  if (!metaClass) return false;
  std::unordered_set<_ADObject*> seen{*metaClass};
  for (RVMetaClass current = parentOf(metaClass); current && seen.insert(*current).second;
       current = parentOf(current))
    if (current->accessName() == name) return true;
  return false;
}

bool isOrDescendsFrom(const RVMetaClass& metaClass, const std::string& name) {
  return anyOnChain(metaClass, [&](const RVMetaClass& current) { return current->accessName() == name; });
}

// The candidate's chain is walked upward looking for metaClass. E.g. with B a child of A, making B
// the super class of A walks B, then A, finds A and answers true.
bool wouldBeOwnAncestor(const RVMetaClass& metaClass, const RVMetaClass& candidate) {
  if (!metaClass || !candidate) return false;
  return anyOnChain(candidate, [&](const RVMetaClass& current) { return *current == *metaClass; });
}

// Both a missing text and a text whose contents are null give "".
std::string readDescription(const ADAnnotatedObject& object) {
  ADAnnotationText text = firstOf<ADAnnotationText>(*object, &_ADAnnotatedObject::_getFirst_pAnnotationText);
  const char* contents = text ? text->_get_contents() : nullptr;
  return contents ? contents : "";
}

void writeDescription(const ADAnnotatedObject& object, const std::string& contents) {
  ADAnnotationText text = firstOf<ADAnnotationText>(*object, &_ADAnnotatedObject::_getFirst_pAnnotationText);
  if (!text) {
    // A new text is made under the object's repository version and the default id.
    ADAnnotationText made(versionOf(object).c_str(), ADObject::defaultObjID(), 1);
    ADAnnotatedObject owner = object;
    ADLinkADAnnotObj2AnnotTxt(&owner, &made, 1);
    // Read back through the role rather than using `made`; if there is still none, nothing is
    // written.
    text = firstOf<ADAnnotationText>(*object, &_ADAnnotatedObject::_getFirst_pAnnotationText);
  }
  if (text) text->_set_contents(modelText(contents), SET_CHANGE_FLAG);
}

}  // namespace velmora
