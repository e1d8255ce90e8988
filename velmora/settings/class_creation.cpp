// Making new classes.
#include "class_creation.h"

#include "class_view.h"
#include "editor_operations.h"
#include "main_window.h"
#include "model_access.h"

namespace velmora {

// The checks run in order and the first hit decides: the loaded classes by name, then a live
// registered object under the part name in the version, then a listing of stored parts. Any other
// listing result counts as none.
ClassNameHolder classNameHolder(MainWindow& mainWindow, const std::string& name) {
  if (mainWindow.loadedClasses && mainWindow.loadedClasses->findByName(name)) return ClassNameHolder::loadedClass;
  std::string partName = partNameOf(name);
  if (DSRegistrar::findObj(modelText("RVMetaClass"), partName.c_str(), mainWindow.versionString.c_str()))
    return ClassNameHolder::unloadedClass;
  std::unique_ptr<DSModelCollection> parts;
  if (mainWindow.operations().listSubsystemParts(partName, kClassPartTypes, parts) == PartListing::found)
    return ClassNameHolder::unloadedClass;
  return ClassNameHolder::none;
}

RVMetaClass makeClass(MainWindow& mainWindow, const std::string& name, bool relationshipClass) {
  const char* version = mainWindow.versionString.c_str();
  std::string id = partNameOf(name);
  // A relationship class is built as RVRelMetaClass and held through an RVMetaClass handle; its id
  // is the part name of the class name.
  RVMetaClass made = relationshipClass ? RVMetaClass(RVRelMetaClass(version, id.c_str(), 1))
                                       : RVMetaClass(version, id.c_str(), 1);
  made->_set_component(modelText(mainWindow.componentString), SET_CHANGE_FLAG);
  std::string empty;
  // All four passthru texts are set explicitly to the empty string, each marked as changed.
  made->_set_cHppPassText(modelText(empty), SET_CHANGE_FLAG);
  made->_set_cCppPassText(modelText(empty), SET_CHANGE_FLAG);
  made->_set_sHppPassText(modelText(empty), SET_CHANGE_FLAG);
  made->_set_sCppPassText(modelText(empty), SET_CHANGE_FLAG);
  return made;
}

void placeClass(const RVMetaClass& metaClass, const RVMetaClass& superClass, const RVSubsystem& subsystem) {
  // Non-const copies are made because the link functions take pointers to handles.
  RVMetaClass child = metaClass;
  RVMetaClass parent = superClass;
  RVSubsystem own = subsystem;
  RVMetaToMeta(&parent, &child, 1);
  RVSubsysToMeta(&child, &own, 1);
  RVSubsystem superSubsystem = subsystemOf(superClass);
  // The subsystems are compared by name, so a different object with the same name counts as the
  // same subsystem.
  if (!superSubsystem || nameOf(superSubsystem) == nameOf(own)) return;
  for (RVSubsystem& dependant : roleItems<RVSubsystem>(*superSubsystem, &_RVSubsystem::_getFirst_pDependantSubs,
                                                       &_RVSubsystem::_getNext_pDependantSubs))
    if (nameOf(dependant) == nameOf(own)) return;
  RVSubsysToSubsys(&own, &superSubsystem, 1);
}

void addToEditor(MainWindow& mainWindow, const RVMetaClass& metaClass) {
  // A non-const copy is made because add and addNode take a pointer.
  RVMetaClass added = metaClass;
  if (mainWindow.loadedClasses) mainWindow.loadedClasses->add(&added);
  mainWindow.classView().addNode(&added);
}

}  // namespace velmora
