// The Add New Class and Create Relationship Class dialogs.
#include "class_creation_dialogs.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "class_creation.h"
#include "class_settings_notebook.h"
#include "control_ids.h"
#include "list_fill.h"
#include "main_window.h"
#include "member_names.h"
#include "message_numbers.h"
#include "model_access.h"
#include "name_policy.h"
#include "string_ids.h"
#include "text.h"

namespace velmora {

namespace {
// These are the ancestor names that isPartOnly tests.
constexpr const char* kPartClass = "RVPart";
constexpr const char* kAnnotatedClass = "ADAnnotatedObject";

// The mask bit and relCard of this class's end and of the other end, by the cardinality chosen.
struct EndCardinality {
  std::uint32_t bit;
  INT2 relCard;
};
struct CardinalityPair {
  EndCardinality thisEnd;
  EndCardinality otherEnd;
};
// The table is indexed by the cardinality list's selection and must stay in step with the strings
// the constructor adds. For example, index 1 gives this end RM_CARD_1N with ONE_TO_MANY, and the
// mirrored RM_CARD_N1 with MANY_TO_ONE to the other end.
constexpr CardinalityPair kCardinalities[] = {
    {{RM_CARD_11, RELCARD_ONE_TO_ONE}, {RM_CARD_11, RELCARD_ONE_TO_ONE}},
    {{RM_CARD_1N, RELCARD_ONE_TO_MANY}, {RM_CARD_N1, RELCARD_MANY_TO_ONE}},
    {{RM_CARD_N1, RELCARD_MANY_TO_ONE}, {RM_CARD_1N, RELCARD_ONE_TO_MANY}},
    {{RM_CARD_MN, RELCARD_MANY_TO_MANY}, {RM_CARD_MN, RELCARD_MANY_TO_MANY}},
};

// The message that refuses a taken name: a loaded class is shown in the view;
// one the editor has not loaded is stored in the version, in a subsystem that is not loaded.
std::pair<int, std::vector<std::string>> takenNameRefusal(const MainWindow& mainWindow, ClassNameHolder holder,
                                                          const std::string& name) {
  // A loaded class takes only the name as insert; an unloaded one takes the name and the version.
  if (holder == ClassNameHolder::loadedClass) return {kClassAlreadyLoadedMessage, {name}};
  return {kClassNameStoredMessage, {name, mainWindow.versionString}};
}

// This is true when a descends from RVPart and b descends from ADAnnotatedObject but not from
// RVPart.
bool isPartOnly(const RVMetaClass& a, const RVMetaClass& b) {
  return hasAncestorNamed(a, kPartClass) && hasAncestorNamed(b, kAnnotatedClass) && !hasAncestorNamed(b, kPartClass);
}
}  // namespace

// The number goes on past every name a member of the class or its family has,
// and every class of its subsystem, so that the new relationship can be
// generated beside them.
std::string newRelationshipName(const RVMetaClass& holder, const std::string& target) {
  // Candidates are tried in turn, pOrder0, pOrder1 and so on for the target "Order", and the first
  // one the member-name check accepts is returned.
  for (long number = 0;; ++number) {
    std::string candidate = "p" + target + std::to_string(number);
    // Passing an empty ADObject means no existing member is excused from the clash check.
    if (memberNameProblemIn(holder, ADObject(), candidate, MemberKind::Relationship).empty()) return candidate;
  }
}

// Add New Class

AddClassDialog::AddClassDialog(vantri::Window& owner, MainWindow& mainWindow, NotebookRegistry& notebooks,
                               const std::string& superClassName)
    : SettingsDialog(kAddClassDialog, owner, mainWindow), notebooks_(notebooks) {
  vantri::DropDownList& subsystems = dropDownList(kNewClassSubsystemList);
  fillWithSubsystems(subsystems, mainWindow_);
  vantri::DropDownList& superClasses = dropDownList(kNewClassSuperClassList);
  fillWithClasses(superClasses, mainWindow_);
  // A child starts in its parent's subsystem.
  if (!superClassName.empty() && selectText(superClasses, superClassName))
    selectText(subsystems, nameOf(subsystemOf(chosenClass(superClasses))));
  entryField(kNewClassNameField).setFocus();
}

// The checks run in order and the first failure refuses with focus on its control, keeping the
// dialog open. Add returns true whether it is refused or accepted.
bool AddClassDialog::onButton(int buttonId) {
  if (buttonId != kAddButton) return false;
  std::string name = entryField(kNewClassNameField).text();
  RVSubsystem subsystem = chosenSubsystem(dropDownList(kNewClassSubsystemList));
  RVMetaClass superClass = chosenClass(dropDownList(kNewClassSuperClassList));
  std::string nameProblem = classNameProblem(name);
  if (vantri::isBlank(name)) {
    refuse(kInvalidNewClassNameMessage, kNewClassNameField);
  } else if (!nameProblem.empty()) {
    refuse(kClassNameRefusedMessage, kNewClassNameField, {name, nameProblem});
  } else if (!subsystem) {
    refuse(kInvalidSubsystemChoiceMessage, kNewClassSubsystemList);
  } else if (!superClass) {
    refuse(kNoSuperClassChosenMessage, kNewClassSuperClassList);
  } else if (ClassNameHolder holder = classNameHolder(mainWindow_, name); holder != ClassNameHolder::none) {
    auto [message, inserts] = takenNameRefusal(mainWindow_, holder, name);
    refuse(message, kNewClassNameField, inserts);
  } else if (std::string member = memberHoldingClassName(subsystem, name); !member.empty()) {
    refuse(kClassNamedLikeOtherMemberMessage, kNewClassNameField, {name, nameOf(subsystem), member});
  } else {
    // The notebook makes the class and stays open on its own.
    notebooks_.openForNewClass(mainWindow_, name, superClass, subsystem);
    dismiss(1);
  }
  return true;
}

// Create Relationship Class

CreateRelClassDialog::CreateRelClassDialog(vantri::Window& owner, MainWindow& mainWindow, const RVMetaClass& thisClass,
                                           bool isSource)
    : SettingsDialog(kCreateRelClassDialog, owner, mainWindow), thisClass_(thisClass), isSource_(isSource) {
  // The labels swap with isSource_, so "this" class shows as either the source or the target.
  staticText(kThisClassLabel).setText(isSource_ ? "Source Class:" : "Target Class:");
  staticText(kOtherClassLabel).setText(isSource_ ? "Target Class:" : "Source Class:");
  staticText(kThisCardinalityLabel).setText(isSource_ ? "Source Class Cardinality:" : "Target Class Cardinality:");
  entryField(kThisClassField).setText(nameOf(thisClass_));
  vantri::DropDownList& otherClass = dropDownList(kOtherClassList);
  fillWithClasses(otherClass, mainWindow_);
  // The strings are added in table order, so a selection index picks the matching row of
  // kCardinalities.
  addStringsInOrder(dropDownList(kThisCardinalityList), kFirstCardinality, kLastCardinality);
  otherClass.setFocus();
}

bool CreateRelClassDialog::onButton(int buttonId) {
  if (buttonId != kCreateButton) return false;
  RVMetaClass otherClass = chosenClass(dropDownList(kOtherClassList));
  std::string name = entryField(kRelClassNameField).text();
  // The selection is -1 when nothing is chosen, which is refused below.
  int cardinality = dropDownList(kThisCardinalityList).selection();
  // The new class goes under "ADLink" and into this class's subsystem: both must be there.
  RVMetaClass* linkClass = mainWindow_.loadedClasses ? mainWindow_.loadedClasses->findByName(kLinkBaseClass) : nullptr;
  bool placeable = linkClass && subsystemOf(*linkClass) && subsystemOf(thisClass_);
  // Every incomplete case shares one message, and focus goes to the other-class list.
  if (!otherClass || vantri::isBlank(name) || cardinality < 0 || !placeable) {
    refuse(kRelationshipClassIncompleteMessage, kOtherClassList);
  } else if (std::string nameProblem = classNameProblem(name); !nameProblem.empty()) {
    refuse(kClassNameRefusedMessage, kRelClassNameField, {name, nameProblem});
  } else if (ClassNameHolder holder = classNameHolder(mainWindow_, name); holder != ClassNameHolder::none) {
    auto [message, inserts] = takenNameRefusal(mainWindow_, holder, name);
    refuse(message, kRelClassNameField, inserts);
  } else if (std::string member = memberHoldingClassName(subsystemOf(thisClass_), name); !member.empty()) {
    refuse(kClassNamedLikeOtherMemberMessage, kRelClassNameField, {name, nameOf(subsystemOf(thisClass_)), member});
  } else if (std::vector<std::string> across = acrossSubsystems(thisClass_, otherClass); !across.empty()) {
    // Each class would hold a relationship to the other: the subsystems would depend on each other.
    refuse(kRelationshipAcrossSubsystemsMessage, kOtherClassList, across);
  } else {
    // linkClass is non-null here, because placeable required it.
    create(name, otherClass, cardinality, *linkClass);
    dismiss(1);
  }
  return true;
}

// create makes the relationship class, then a relationship in each end class pointing at the
// other, then a source and a target end on the new class, and finally the masks and cardinalities
// of both.
void CreateRelClassDialog::create(const std::string& name, const RVMetaClass& otherClass, int cardinality,
                                  const RVMetaClass& linkClass) {
  RVMetaClass source = isSource_ ? thisClass_ : otherClass;
  RVMetaClass target = isSource_ ? otherClass : thisClass_;

  RVMetaClass relClass = makeClass(mainWindow_, name, true);
  // CM_RELCLASS is ORed into the mask the new class already has.
  relClass->_set_attrMask(relClass->_get_attrMask() | CM_RELCLASS, SET_CHANGE_FLAG);
  addToEditor(mainWindow_, relClass);
  placeClass(relClass, linkClass, subsystemOf(thisClass_));

  // Each relationship is linked to its holder and given an empty name here; its real name is set
  // afterwards.
  auto newRelationship = [](RVMetaClass& holder) {
    RVRelationship relationship(versionOf(holder).c_str(), ADObject::defaultObjID(), 1);
    RVMetaToRels(&holder, &relationship, 1);
    relationship->_set_adName(modelText(""), SET_CHANGE_FLAG);
    return relationship;
  };
  RVRelationship toTarget = newRelationship(source);
  RVRelationship toSource = newRelationship(target);
  // Each relationship's relInvRel is the other one's name, so the pair point at each other.
  std::string toTargetName = newRelationshipName(source, nameOf(target));
  toTarget->_set_adName(modelText(toTargetName), SET_CHANGE_FLAG);
  toSource->_set_relInvRel(modelText(toTargetName), SET_CHANGE_FLAG);
  std::string toSourceName = newRelationshipName(target, nameOf(source));
  toSource->_set_adName(modelText(toSourceName), SET_CHANGE_FLAG);
  toTarget->_set_relInvRel(modelText(toSourceName), SET_CHANGE_FLAG);
  for (auto& [relationship, returnClass] : {std::pair{toTarget, target}, std::pair{toSource, source}}) {
    // Each relationship returns the class at its far end and names the new class as its
    // relationship class; min and max are both set to 0.
    relationship->_set_relRetClass(modelText(nameOf(returnClass)), SET_CHANGE_FLAG);
    relationship->_set_relClass(modelText(name), SET_CHANGE_FLAG);
    relationship->_set_minValue(0, SET_CHANGE_FLAG);
    relationship->_set_maxValue(0, SET_CHANGE_FLAG);
  }

  // The same object is viewed as a relationship class to reach its end links; makeClass built it
  // as one.
  RVRelMetaClass ends(static_cast<_RVRelMetaClass*>(*relClass));
  auto newEnd = [&](const char* endName, const RVMetaClass& endClass, const std::string& attribute) {
    RVSrcTgtAttr end(versionOf(relClass).c_str(), ADObject::defaultObjID(), 1);
    RVRelMetaToSrcTgt(&ends, &end, 1);
    end->_set_adName(modelText(endName), SET_CHANGE_FLAG);
    end->_set_relClass(modelText(nameOf(endClass)), SET_CHANGE_FLAG);
    end->_set_attribSrcTgt(modelText(attribute), SET_CHANGE_FLAG);
    return end;
  };
  // Each end names its class and the relationship held in that class that points away from it.
  RVSrcTgtAttr sourceEnd = newEnd("source", source, toTargetName);
  RVSrcTgtAttr targetEnd = newEnd("target", target, toSourceName);

  // The lower bound is checked in onButton; the upper bound rests on the list holding only the
  // table's rows. For example, with isSource_ false and index 1, the target end gets RM_CARD_1N
  // and the source end RM_CARD_N1.
  const CardinalityPair& pair = kCardinalities[cardinality];
  EndCardinality sourceCard = isSource_ ? pair.thisEnd : pair.otherEnd;
  EndCardinality targetCard = isSource_ ? pair.otherEnd : pair.thisEnd;
  // Only the source end carries RM_PRIM.
  std::uint32_t sourceMask = sourceCard.bit | RM_PRIM;
  std::uint32_t targetMask = targetCard.bit;
  // The end of a part class is controlling when the other class is a plain annotated one.
  if (isPartOnly(source, target))
    sourceMask |= RM_CONT;
  else if (isPartOnly(target, source))
    targetMask |= RM_CONT;

  // Each end and the relationship held by the same class receive the same mask and relCard.
  for (auto& [end, relationship, mask, card] :
       {std::tuple{sourceEnd, toTarget, sourceMask, sourceCard.relCard},
        std::tuple{targetEnd, toSource, targetMask, targetCard.relCard}}) {
    end->_set_attrMask(mask, SET_CHANGE_FLAG);
    end->_set_relCard(card, SET_CHANGE_FLAG);
    relationship->_set_attrMask(mask, SET_CHANGE_FLAG);
    relationship->_set_relCard(card, SET_CHANGE_FLAG);
  }
}

}  // namespace velmora
