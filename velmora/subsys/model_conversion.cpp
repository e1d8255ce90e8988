// Model-to-subsystem conversion.
#include "model_conversion.h"

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "class_view.h"
#include "exchange_records.h"
#include "message_numbers.h"
#include "model_walks.h"
#include "name_policy.h"

namespace velmora {

namespace {

// Every setter and link in this file is given this same processing mode.
constexpr omSetProcessing kMode = SET_CHANGE_FLAG;
constexpr const char* kSequenceOfOctets = "sequence<octet>";
// An attribute type containing this text anywhere, for example "_IDL_SEQUENCE_octet_x", is stored
// as "sequence<octet>".
constexpr const char* kSequenceOfOctetsInModel = "_IDL_SEQUENCE_octet";

// The setters take a non-const char*, so each value is first copied into a local string that must
// outlive the call that receives this pointer.
char* writable(std::string& text) { return text.data(); }

// A null or empty comment adds nothing. Otherwise a new annotation text holding a copy of the
// comment is linked to the object.
void describe(SubsystemContext& context, ADAnnotatedObject& object, const char* comment) {
  if (!comment || !*comment) return;
  ADAnnotationText text(context.version().c_str(), ADObject::defaultObjID(), 1);
  std::string contents = comment;
  text->_set_contents(writable(contents), kMode);
  ADLinkADAnnotObj2AnnotTxt(&object, &text, 1);
}

// Record texts are joined with a newline between them and none after the last. Records "a" and "b"
// give "a\nb", and an empty list gives "".
std::string joinedTexts(NodeList* list) {
  std::string joined;
  bool first = true;
  for (TextNode* text : recordsOf<TextNode>(list)) {
    if (!first) joined += "\n";
    joined += textOf(text->text);
    first = false;
  }
  return joined;
}

// Builds one source or target end of a relationship class and links it to that class, in the order
// the caller passes the ends.
void addEnd(SubsystemContext& context, RVRelMetaClass& owner, const RelNode& end) {
  RVSrcTgtAttr attribute(context.version().c_str(), ADObject::defaultObjID(), 1);
  std::string name = end.name;
  std::string type = end.typeName;
  // The related class is the type up to its first '*'. "Order*" gives "Order", and a type without
  // '*' is kept whole.
  std::string relClass = type.substr(0, type.find('*'));
  std::string described = end.endAttrName;
  attribute->_set_adName(writable(name), kMode);
  attribute->_set_relClass(writable(relClass), kMode);
  attribute->_set_attribSrcTgt(writable(described), kMode);
  attribute->_set_attrMask(end.mask, kMode);
  // The cardinality number is derived from the same mask bits stored just above, so the two agree.
  attribute->_set_relCard(relCardOf(end.mask), kMode);
  attribute->_set_minValue(end.minValue, kMode);
  attribute->_set_maxValue(end.maxValue, kMode);
  describe(context, attribute, end.comment);
  RVRelMetaToSrcTgt(&owner, &attribute, 1);
}

// Each update text of the attribute becomes an update constraint of the class
// on it; the prototypes, in their order, describe those constraints.
void addUpdateConstraints(SubsystemContext& context, RVMetaClass& owner, RVAttribute& attribute, const AttrNode& node) {
  // Prototypes are matched to update texts by position. With three update texts and two
  // prototypes, the third constraint gets no description.
  std::vector<TextNode*> prototypes = recordsOf<TextNode>(node.prototypeTexts);
  std::size_t index = 0;
  for (TextNode* update : recordsOf<TextNode>(node.updateTexts)) {
    RVAttrConstraint constraint(context.version().c_str(), ADObject::defaultObjID(), 1);
    std::string methods = textOf(update->text);
    constraint->_set_methodNames(writable(methods), kMode);
    if (index < prototypes.size()) describe(context, constraint, prototypes[index]->text);
    ++index;
    RVMetaToAttrConstraints(&owner, &constraint, 1);
    // Each constraint is linked to the class and also to the attribute it guards.
    RVConstraintToAttr(&constraint, &attribute, 1);
  }
}

void addClassConstraints(SubsystemContext& context, RVMetaClass& owner, const ClassNode& cls) {
  // Create constraints are added before delete constraints, and each one carries the mask of its
  // list.
  for (auto [list, mask] : {std::pair{cls.createConstraints, CONSTRAINT_CREATE}, {cls.deleteConstraints, CONSTRAINT_DELETE}})
    for (TextNode* text : recordsOf<TextNode>(list)) {
      RVClassConstraint constraint(context.version().c_str(), ADObject::defaultObjID(), 1);
      std::string methods = textOf(text->text);
      constraint->_set_methodNames(writable(methods), kMode);
      constraint->_set_constraintMask(mask, kMode);
      RVMetaToClassConstraints(&owner, &constraint, 1);
    }
}

void addAttributes(SubsystemContext& context, RVMetaClass& owner, const ClassNode& cls) {
  for (AttrNode* node : recordsOf<AttrNode>(cls.attributes)) {
    RVAttribute attribute(context.version().c_str(), ADObject::defaultObjID(), 1);
    std::string name = node->name;
    std::string type = std::strstr(node->typeName, kSequenceOfOctetsInModel) ? kSequenceOfOctets : node->typeName;
    attribute->_set_adName(writable(name), kMode);
    attribute->_set_attribType(writable(type), kMode);
    attribute->_set_attrMask(node->mask, kMode);
    describe(context, attribute, node->comment);
    RVMetaToAttribs(&owner, &attribute, 1);
    addUpdateConstraints(context, owner, attribute, *node);
  }
}

void addRelationships(SubsystemContext& context, RVMetaClass& owner, const ClassNode& cls) {
  for (RelNode* node : recordsOf<RelNode>(cls.relationships)) {
    RVRelationship relationship(context.version().c_str(), ADObject::defaultObjID(), 1);
    std::string name = node->name, inverse = node->inverseName, type = node->typeName, relClass = node->relClassName;
    relationship->_set_adName(writable(name), kMode);
    relationship->_set_relInvRel(writable(inverse), kMode);
    relationship->_set_relRetClass(writable(type), kMode);
    relationship->_set_relClass(writable(relClass), kMode);
    relationship->_set_attrMask(node->mask, kMode);
    relationship->_set_minValue(node->minValue, kMode);
    relationship->_set_maxValue(node->maxValue, kMode);
    describe(context, relationship, node->comment);
    RVMetaToRels(&owner, &relationship, 1);
  }
}

void addMethods(SubsystemContext& context, RVMetaClass& owner, const ClassNode& cls) {
  for (MethodNode* node : recordsOf<MethodNode>(cls.methods)) {
    RVMethod method(context.version().c_str(), ADObject::defaultObjID(), 1);
    std::string name = node->name, returnType = node->returnType, params = parameterText(node->params);
    std::uint32_t mask = node->mask;
    // A method marked neither cache nor server is made a cache method, while other bits of its
    // mask are kept.
    if (!(mask & (MM_CACHE | MM_SERVER))) mask |= MM_CACHE;
    method->_set_adName(writable(name), kMode);
    method->_set_methodRetType(writable(returnType), kMode);
    method->_set_attrMask(mask, kMode);
    describe(context, method, node->comment);
    method->_set_methodParms(writable(params), kMode);
    RVMetaToMethods(&owner, &method, 1);
  }
}

}  // namespace

// Records (long, n) and (Foo with RM_REFERENCE, f) give "long n, Foo& f". An empty list gives "".
std::string parameterText(NodeList* params) {
  std::string text;
  for (MethodParamNode* param : recordsOf<MethodParamNode>(params)) {
    if (!text.empty()) text += ", ";
    text += param->typeName;
    if (param->mask & RM_REFERENCE) text += "&";
    text += " ";
    text += param->name;
  }
  return text;
}

// With ignoreLoaded set, loaded classes are not consulted, so only names repeated within the model
// or parents found nowhere are refused.
bool checkModelForConversion(SubsystemContext& context, const ModuleNode& model, bool ignoreLoaded) {
  ClassList* loaded = ignoreLoaded ? nullptr : context.window.loadedClasses.get();
  std::map<std::string, std::string> parents;  // class -> parent, within the model
  std::vector<ClassNode*> classes = recordsOf<ClassNode>(model.classes);
  for (ClassNode* cls : classes) {
    // A name met a second time in the model is already in parents, so a duplicate is reported with
    // the same message as a loaded class.
    bool known = (loaded && loaded->findByName(cls->name)) || parents.count(cls->name);
    if (known) {
      context.message(kFileClassAlreadyLoadedMessage, {cls->name});
      return false;
    }
    // Parents are recorded only after the name check, so the first loop sees just the classes
    // before the current one.
    parents[cls->name] = cls->parentName;
  }
  // Classes whose parents within the model lead out of it without a loop: a
  // later walk stops at them, so that each class is walked up once.
  std::set<std::string> endsWell;
  for (ClassNode* cls : classes) {
    // The root class has no parent to check.
    if (std::string(cls->name) == kRootClassName) continue;
    bool parentKnown = (loaded && loaded->findByName(cls->parentName)) || parents.count(cls->parentName);
    if (!parentKnown) {
      context.message(kFileClassParentMissingMessage, {cls->name, cls->parentName});
      return false;
    }
    // A class may not become its own ancestor through the classes of the model.
    std::set<std::string> seen{cls->name};
    // The walk stops at a parent outside the model, at the root, or at a class already proven to
    // end well. For A→B→A, checking A inserts B and then fails to insert A again, so a loop is
    // reported with the missing-parent message.
    for (std::string up = cls->parentName; parents.count(up) && up != kRootClassName && !endsWell.count(up);
         up = parents[up])
      if (!seen.insert(up).second) {
        context.message(kFileClassParentMissingMessage, {cls->name, cls->parentName});
        return false;
      }
    // The class and every ancestor walked are now known to end well, so later walks through them
    // stop early and each class is walked up at most once.
    endsWell.merge(seen);
  }
  return true;
}

RVSubsystem* buildSubsystemFromModel(SubsystemContext& context, ModuleNode& model) {
  MainWindow& window = context.window;
  // The model is checked before anything is created, so a refusal leaves the loaded lists and the
  // view untouched.
  if (!checkModelForConversion(context, model, false)) return nullptr;
  context.ensureLists();
  const char* version = context.version().c_str();

  std::string moduleName = model.name;
  // The subsystem's ID is the part name of the module name. The module name itself is used below
  // for lookups and comparisons.
  RVSubsystem subsystem(version, partNameOf(moduleName).c_str(), 1);
  std::string component = window.componentString;
  subsystem->_set_component(writable(component), kMode);
  window.loadedSubsystems->add(&subsystem);

  std::vector<ClassNode*> classes = recordsOf<ClassNode>(model.classes);
  std::string headerTexts = joinedTexts(model.cacheHeaderPassthru);
  std::string codeTexts = joinedTexts(model.cacheCodePassthru);
  bool headerPlaced = false;
  bool codePlaced = false;
  RVMetaClass firstClass;
  for (std::size_t index = 0; index < classes.size(); ++index) {
    const ClassNode& cls = *classes[index];
    std::string id = partNameOf(cls.name);
    RVMetaClass metaClass;
    if (cls.isRelClass) {
      RVRelMetaClass relationshipClass(version, id.c_str(), 1);
      relationshipClass->_set_attrMask(cls.classMask | CM_RELCLASS, kMode);
      for (const RelNode* end : {cls.sourceEnd, cls.targetEnd})
        if (end) addEnd(context, relationshipClass, *end);
      metaClass = relationshipClass;
    } else {
      metaClass = RVMetaClass(version, id.c_str(), 1);
      metaClass->_set_attrMask(cls.classMask, kMode);
    }
    // Only the first class decides the DLL: its own name if that has a visible character,
    // otherwise a new name made from the subsystem's.
    if (index == 0) {
      std::string dll = hasVisibleByte(cls.dllName) ? std::string(cls.dllName) : newSubsystemDll(subsystem->accessName());
      subsystem->_set_subsystemDll(writable(dll), kMode);
      firstClass = metaClass;
    }

    std::string empty;
    // All pass texts start empty, and only the placements below fill the cache ones.
    metaClass->_set_cHppPassText(writable(empty), kMode);
    metaClass->_set_cCppPassText(writable(empty), kMode);
    bool headerJustTaken = false;
    // The first class always takes the joined header texts, even when they are empty.
    if (!headerPlaced) {
      metaClass->_set_cHppPassText(writable(headerTexts), kMode);
      headerPlaced = true;
      // Code texts skip a class that has just taken non-empty header texts. With header records,
      // code records and three classes, class 0 gets the header, class 1 the code and class 2
      // neither. With no header records, class 0 takes both.
      headerJustTaken = !recordsOf<TextNode>(model.cacheHeaderPassthru).empty();
    }
    if (!codePlaced && !headerJustTaken) {
      metaClass->_set_cCppPassText(writable(codeTexts), kMode);
      codePlaced = true;
    }
    metaClass->_set_sHppPassText(writable(empty), kMode);
    metaClass->_set_sCppPassText(writable(empty), kMode);
    describe(context, metaClass, cls.comment);
    metaClass->_set_component(writable(component), kMode);
    window.loadedClasses->add(&metaClass);
    // The class view is given the entry found in the loaded list by the class's name, not the
    // local handle.
    RVMetaClass* listed = window.loadedClasses->findByName(cls.name);
    window.classView().addNode(listed);

    addAttributes(context, metaClass, cls);
    addRelationships(context, metaClass, cls);
    addMethods(context, metaClass, cls);
    addClassConstraints(context, metaClass, cls);
    RVSubsysToMeta(&metaClass, &subsystem, 1);
  }
  // With a single class whose header texts were placed, the code texts would
  // find no class: they go to that class too, so that none is lost.
  if (!codePlaced && firstClass) firstClass->_set_cCppPassText(writable(codeTexts), kMode);

  // Parent links are made in a second pass so that a parent appearing later in the model already
  // exists.
  for (ClassNode* cls : classes) {
    if (std::string(cls->name) == kRootClassName) continue;
    RVMetaClass* parent = window.loadedClasses->findByName(cls->parentName);
    RVMetaClass* child = window.loadedClasses->findByName(cls->name);
    // A parent or child not found in the loaded list is passed over without a message.
    if (!parent || !child) continue;
    RVMetaToMeta(parent, child, 1);
    RVSubsystem parentSubsystem = subsystemOf(*parent);
    // A parent in a subsystem of the module's own name adds no dependency.
    if (!parentSubsystem || nameOf(parentSubsystem) == moduleName) continue;
    bool alreadyDependant = false;
    // The parent subsystem's dependants are scanned so that several children of one outside
    // subsystem add a single dependency.
    for (const RVSubsystem& dependant : dependantsOf(parentSubsystem))
      if (nameOf(dependant) == moduleName) alreadyDependant = true;
    if (!alreadyDependant) RVSubsysToSubsys(&subsystem, &parentSubsystem, 1);
  }
  // The result is the loaded list's entry for the module name, not the local handle.
  return window.loadedSubsystems->findByName(moduleName);
}

}  // namespace velmora
