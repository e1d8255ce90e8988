// What the class settings notebook writes back when it closes: the name, the
// super class, the subsystem, the create and delete constraints and the description.
#include <unordered_set>
#include <vector>

#include "class_settings_notebook.h"
#include "class_references.h"
#include "class_view.h"
#include "editor_operations.h"
#include "general_pages.h"
#include "main_window.h"
#include "member_names.h"
#include "message_numbers.h"
#include "model_access.h"
#include "name_policy.h"
#include "text.h"
#include "text_pages.h"

namespace velmora {

namespace {

// The classes below the class, generation by generation, each once.
std::vector<RVMetaClass> descendantsOf(const RVMetaClass& metaClass) {
  // Breadth first. `seen` is seeded with the class itself, so a loop back to it does not list it
  // as its own descendant.
  std::vector<RVMetaClass> found;
  std::unordered_set<_ADObject*> seen{*metaClass};
  std::vector<RVMetaClass> generation{metaClass};
  while (!generation.empty()) {
    std::vector<RVMetaClass> next;
    for (RVMetaClass& parent : generation)
      for (RVMetaClass& child :
           roleItems<RVMetaClass>(*parent, &_RVMetaClass::_getFirst_pChildren, &_RVMetaClass::_getNext_pChildren))
        if (seen.insert(*child).second) next.push_back(child);
    found.insert(found.end(), next.begin(), next.end());
    generation = std::move(next);
  }
  return found;
}

// Direct children only, and only those with a subsystem; a subsystem shared by two children
// appears twice.
std::vector<RVSubsystem> subsystemsOfChildren(const RVMetaClass& metaClass) {
  std::vector<RVSubsystem> subsystems;
  for (RVMetaClass& child :
       roleItems<RVMetaClass>(*metaClass, &_RVMetaClass::_getFirst_pChildren, &_RVMetaClass::_getNext_pChildren))
    if (RVSubsystem subsystem = subsystemOf(child)) subsystems.push_back(subsystem);
  return subsystems;
}

void resetDependencies(const RVSubsystem& subsystem) {
  if (subsystem) subsystem->resetDependencies();
}
}  // namespace

// Each step checks and reports on its own, so a refused rename does not keep the super class,
// subsystem, constraints or description from being saved.
void ClassSettingsNotebook::saveAll() {
  // What the passthru fields hold now counts too, though none of them lost the focus.
  hppPage_->flush();
  cppPage_->flush();
  renameClass();
  reparentClass();
  changeSubsystem();
  saveClassConstraints();
  saveDescription();
}

// The checks run in order, and the first that fails shows its message and leaves the name as it
// was: blank name, name policy, a member of this class named like the new name, a member of
// another class of its subsystem, the name taken elsewhere.
void ClassSettingsNotebook::renameClass() {
  std::string oldName = metaClass_->accessName();
  std::string newName = generalPage_->className();
  if (newName == oldName) return;
  // The same questions as for a new class.
  std::string nameProblem = classNameProblem(newName);
  if (vantri::isBlank(newName)) {
    mainWindow_.showMessage(kInvalidClassRenameMessage, {oldName}, this);
    return;
  }
  if (!nameProblem.empty()) {
    mainWindow_.showMessage(kClassRenameRefusedMessage, {oldName, newName, nameProblem}, this);
    return;
  }
  if (std::string clash = classNameProblemIn(metaClass_, newName); !clash.empty()) {
    mainWindow_.showMessage(kClassNamedLikeMemberMessage, {oldName, newName, clash}, this);
    return;
  }
  RVSubsystem subsystem = subsystemOf(metaClass_);
  if (std::string member = memberHoldingClassName(subsystem, newName, metaClass_); !member.empty()) {
    mainWindow_.showMessage(kClassNamedLikeOtherMemberMessage, {newName, nameOf(subsystem), member}, this);
    return;
  }
  if (classNameHeldElsewhere(newName)) {
    mainWindow_.showMessage(kClassNameTakenMessage, {newName, mainWindow_.versionString, oldName}, this);
    return;
  }
  // The model stores the part-name form of the access name.
  metaClass_->_set_adName(modelText(partNameOf(newName)), SET_CHANGE_FLAG);
  // What names the class by its name follows it.
  if (mainWindow_.loadedClasses) renameReferences(*mainWindow_.loadedClasses, oldName, newName);
  // The class view finds its node under the old name.
  mainWindow_.classView().replaceNode(oldName, &metaClass_);
}

// True when a loaded class has the name, or when the repository lists a part under its part name
// that is not this class.
bool ClassSettingsNotebook::classNameHeldElsewhere(const std::string& name) {
  if (mainWindow_.loadedClasses && mainWindow_.loadedClasses->findByName(name)) return true;
  std::unique_ptr<DSModelCollection> parts;
  // A repository that cannot list counts as holding no such class.
  if (mainWindow_.operations().listSubsystemParts(partNameOf(name), kClassPartTypes, parts) != PartListing::found)
    return false;
  // Parts were found but no collection came back, so the name counts as taken.
  if (!parts) return true;
  // The name this very class is stored under is its own to take back.
  for (ADObject* part = parts->first(); part; part = parts->next())
    if (**part != *metaClass_) return true;
  return false;
}

void ClassSettingsNotebook::reparentClass() {
  // Only a choice the person made counts, and only one that is still loaded.
  RVMetaClass newSuper = generalPage_->chosenSuperClass();
  RVMetaClass oldSuper = parentOf(metaClass_);
  // Nothing to do when no super class was chosen, when it is the one shown at open, or when it is
  // already the parent.
  if (!newSuper || newSuper == generalPage_->shownSuperClass() || newSuper == oldSuper) return;
  std::string className = metaClass_->accessName();
  // A class can never become its own ancestor.
  if (!isLoadedClass(mainWindow_, newSuper) || wouldBeOwnAncestor(metaClass_, newSuper)) {
    mainWindow_.showMessage(kSuperClassNotChangedMessage, {className}, this);
    return;
  }

  // The first parent link is marked deleted in the old super class's log before the new one is
  // made.
  if (oldSuper) metaClass_->_get_pParent()->at(0)->markDeleted(oldSuper->_get_deleteLog(), 1);
  RVMetaToMeta(&newSuper, &metaClass_, 1);
  // The class and every descendant may now hold constraints on attributes of classes that are no
  // longer their ancestors.
  checkAttrConstraints(metaClass_);
  for (RVMetaClass& descendant : descendantsOf(metaClass_)) checkAttrConstraints(descendant);
  RVSubsystem subsystem = subsystemOf(metaClass_);
  resetDependencies(subsystem);

  // The old super class's subsystem loses the link; the class's own its dependency.
  RVSubsystem oldSubsystem = subsystemOf(oldSuper ? oldSuper : metaClass_);
  EditorOperations& operations = mainWindow_.operations();
  if (!oldSubsystem || operations.storeSubsystem(oldSubsystem)) {
    // The class's own subsystem is stored too, but only when its name differs from the one just
    // stored.
    if (subsystem && nameOf(subsystem) != nameOf(oldSubsystem)) operations.storeSubsystem(subsystem);
    return;
  }
  mainWindow_.showMessage(kSuperClassNotChangedMessage, {className}, this);
  metaClass_->_get_pParent()->at(0)->markDeleted(newSuper->_get_deleteLog(), 1);
  if (oldSuper) RVMetaToMeta(&oldSuper, &metaClass_, 1);
  resetDependencies(subsystem);
}

void ClassSettingsNotebook::checkAttrConstraints(const RVMetaClass& metaClass) {
  std::string className = metaClass->accessName();
  std::string dropped;
  // After each removal the walk starts over on a fresh copy of the role, and it ends when a whole
  // pass removes nothing.
  for (bool restart = true; restart;) {
    restart = false;
    for (RVAttrConstraint& constraint : roleItems<RVAttrConstraint>(
             *metaClass, &_RVMetaClass::_getFirst_pAttrConstraints, &_RVMetaClass::_getNext_pAttrConstraints)) {
      // A constraint whose attribute is gone is left as it is.
      RVAttribute attribute = firstOf<RVAttribute>(*constraint, &_RVAttrConstraint::_getFirst_pConstraintAttr);
      if (!attribute) continue;
      RVMetaClass owner = firstOf<RVMetaClass>(*attribute, &_RVAttribute::_getFirst_pAttribsMClass);
      // A constraint is kept when its attribute has no owner, when the owner has this class's
      // name, or when the owner is one of the class's parents.
      if (!owner || owner->accessName() == className || metaClass->hasParent(&owner)) continue;
      constraint->markDeleted(metaClass->_get_deleteLog(), 1);
      const char* name = attribute->_get_adName();
      // The dropped names are joined with ", ", e.g. "qty, price".
      dropped += (dropped.empty() ? "" : ", ") + std::string(name ? name : "");
      restart = true;
      break;
    }
  }
  if (!dropped.empty()) mainWindow_.showMessage(kInheritedConstraintsRemovedMessage, {className, dropped}, this);
}

void ClassSettingsNotebook::changeSubsystem() {
  RVSubsystem newSubsystem = generalPage_->chosenSubsystem();
  RVSubsystem oldSubsystem = subsystemOf(metaClass_);
  if (!newSubsystem || newSubsystem == generalPage_->shownSubsystem() || newSubsystem == oldSubsystem) return;
  std::string className = metaClass_->accessName();
  if (!isLoadedSubsystem(mainWindow_, newSubsystem)) {
    mainWindow_.showMessage(kClassNotMovedMessage, {className}, this);
    return;
  }

  // The subsystem left, the one joined and those of the class's children all depend on where the
  // class lives.
  auto resetAll = [&](const RVSubsystem& left, const RVSubsystem& joined) {
    resetDependencies(left);
    resetDependencies(joined);
    for (RVSubsystem& childSubsystem : subsystemsOfChildren(metaClass_)) resetDependencies(childSubsystem);
  };
  DSModelCollection* ownLog = metaClass_->_get_deleteLog();
  if (oldSubsystem) metaClass_->_get_pMetaToSys()->at(0)->markDeleted(ownLog, 1);
  RVSubsysToMeta(&metaClass_, &newSubsystem, 1);
  resetAll(oldSubsystem, newSubsystem);

  EditorOperations& operations = mainWindow_.operations();
  // The old subsystem is stored first; only then are the new one and the children's subsystems
  // stored. When storing fails, the class is linked back to the old subsystem and everything is
  // reset again.
  if (!oldSubsystem || operations.storeSubsystem(oldSubsystem)) {
    operations.storeSubsystem(newSubsystem);
    for (RVSubsystem& childSubsystem : subsystemsOfChildren(metaClass_)) operations.storeSubsystem(childSubsystem);
    return;
  }
  mainWindow_.showMessage(kClassNotMovedMessage, {className}, this);
  metaClass_->_get_pMetaToSys()->at(0)->markDeleted(ownLog, 1);
  RVSubsysToMeta(&metaClass_, &oldSubsystem, 1);
  resetAll(newSubsystem, oldSubsystem);
}

// For the create and the delete constraint alike: an existing one with text gets the new method
// names, an existing one with blank text is deleted, a missing one with text is made and linked,
// and a missing one with blank text stays missing.
void ClassSettingsNotebook::saveClassConstraints() {
  struct Kind {
    std::string text;
    RVClassConstraint existing;
    uINT4 mask;
  };
  const Kind kinds[] = {{constraintsPage_->createText(), createConstraintOf(metaClass_), CONSTRAINT_CREATE},
                        {constraintsPage_->deleteText(), deleteConstraintOf(metaClass_), CONSTRAINT_DELETE}};
  for (const Kind& kind : kinds) {
    bool blank = vantri::isBlank(kind.text);
    if (kind.existing && !blank) {
      kind.existing->_set_methodNames(modelText(kind.text), SET_CHANGE_FLAG);
    } else if (kind.existing) {
      kind.existing->markDeleted(metaClass_->_get_deleteLog(), 1);
    } else if (!blank) {
      // A new constraint takes the class's repository version, and its mask marks it as create or
      // delete.
      RVClassConstraint made(versionOf(metaClass_).c_str(), ADObject::defaultObjID(), 1);
      made->_set_methodNames(modelText(kind.text), SET_CHANGE_FLAG);
      made->_set_constraintMask(kind.mask, SET_CHANGE_FLAG);
      RVMetaToClassConstraints(&metaClass_, &made, 1);
    }
  }
}

void ClassSettingsNotebook::saveDescription() { writeDescription(metaClass_, descriptionPage_->text()); }

}  // namespace velmora
