// The exchange-model builder.
#include "exchange_model_builder.h"

#include <cstdlib>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model_records.h"
#include "exchange_records.h"
#include "model_walks.h"
#include "name_policy.h"
#include "parameter_text.h"

namespace velmora {

namespace {

// An attribute type that contains this text anywhere is replaced whole by the generated type, but
// only when flags_.sequenceText is set.
constexpr const char* kSequenceOfOctets = "sequence<octet>";
constexpr const char* kGeneratedSequenceType = "/* seq<         0> */ _IDL_SEQUENCE_octet";

// Releases the lists that a class node owns: each attribute's four text lists and each method's
// parameter list first, then the class's own lists. The two end records made by endNode are
// released last with std::free.
void freeClassNode(ClassNode* cls) {
  for (AttrNode* attribute : recordsOf<AttrNode>(cls->attributes))
    for (NodeList* texts : {attribute->updateTexts, attribute->prototypeTexts, attribute->indexTexts, attribute->indexPathTexts})
      if (texts) deleteList(texts);
  for (MethodNode* method : recordsOf<MethodNode>(cls->methods))
    if (method->params) deleteList(method->params);
  for (NodeList* list : {cls->attributes, cls->relationships, cls->methods, cls->createConstraints,
                         cls->deleteConstraints, cls->updateConstraints})
    if (list) deleteList(list);
  std::free(cls->sourceEnd);
  std::free(cls->targetEnd);
}

// Builds one model; the first field that does not fit ends the build with its text.
class Builder {
public:
  // The builder holds references only, so the model and flags must outlive it. module_ is bound to
  // the model's module record at construction.
  Builder(SubsystemContext& context, const RVSubsystem& subsystem, const ModelFlags& flags, ExchangeModel& model)
      : context_(context), subsystem_(subsystem), flags_(flags), model_(model), module_(*model.module()) {}

  bool build(std::string& error);

private:
  // On a too-long text, only the first such text is kept in problem_. Callers ignore the result
  // and go on, so the build runs to the end and reports that first failure.
  bool name(char (&field)[kModelNameSize], const std::string& text) {
    if (copyName(field, text)) return true;
    if (problem_.empty()) problem_ = text;
    return false;
  }
  // Null stays null. Any other value is kept by the model, so the pointer lives as long as the
  // model does.
  char* text(const char* value) { return value ? model_.keep(value) : nullptr; }
  char* comment(_ADAnnotatedObject* object) { return text(descriptionOf(object)); }

  // Compares subsystem names with own_, so it is only meaningful after build() has set own_.
  bool isOwn(const RVMetaClass& metaClass) const { return nameOf(subsystemOf(metaClass)) == own_; }
  bool isRoot(const RVMetaClass& metaClass) const;
  void addClassNode(const RVMetaClass& metaClass);
  RelNode* endNode(const RVSrcTgtAttr& end);
  void addMembers(const RVMetaClass& metaClass, ClassNode& cls);
  void addPassthru(const char* value, NodeList*& list);
  void addText(NodeList*& list, const char* value);
  void addForwardClasses();
  void addForward(const std::string& entry, const char* dll);

  SubsystemContext& context_;
  const RVSubsystem& subsystem_;
  const ModelFlags& flags_;
  ExchangeModel& model_;
  ModuleNode& module_;
  std::string own_;
  std::string dll_;
  std::string problem_;
  NodeList* classesTail_ = nullptr;
  NodeList* forwardsTail_ = nullptr;
  std::unordered_set<std::string> forwardTexts_;
};

// The seen set stops the walk if a parent chain loops. Example: own C has parent B from another
// subsystem, and B has own parent A. C is not a root but A is, and the walk down from A reaches B
// and then C.
bool Builder::isRoot(const RVMetaClass& metaClass) const {
  // A root has no ancestor in the subsystem, so that a tree which leaves the
  // subsystem and comes back lists each class once, below its bases.
  std::unordered_set<_ADObject*> seen{*metaClass};
  for (RVMetaClass up = parentOf(metaClass); up && seen.insert(*up).second; up = parentOf(up))
    if (isOwn(up)) return false;
  return true;
}

// own_ and dll_ are set first, because isOwn and addClassNode read them. The four passthru lists
// exist before any class is added, so addPassthru can append to them.
bool Builder::build(std::string& error) {
  own_ = nameOf(subsystem_);
  dll_ = textOf(subsystem_->_get_subsystemDll());
  name(module_.name, own_);
  module_.cacheHeaderPassthru = newList();
  module_.cacheCodePassthru = newList();
  module_.serverHeaderPassthru = newList();
  module_.serverCodePassthru = newList();
  std::vector<RVMetaClass> classes = classesOf(subsystem_);
  // The class list is created only when the subsystem has classes.
  if (!classes.empty()) module_.classes = newList();

  // Shared by all roots, so a class reachable from two roots is added once.
  std::unordered_set<_ADObject*> added;
  // Walks each tree breadth-first, one level at a time, so a base is added before anything derived
  // from it. Classes of other subsystems are walked through but never added.
  for (const RVMetaClass& root : classes) {
    if (!isRoot(root) || added.count(*root)) continue;
    std::vector<RVMetaClass> level{root};
    std::unordered_set<_ADObject*> walked{*root};
    while (!level.empty()) {
      std::vector<RVMetaClass> next;
      for (const RVMetaClass& metaClass : level) {
        for (const RVMetaClass& child : childrenOf(metaClass))
          if (walked.insert(*child).second) next.push_back(child);
        if (isOwn(metaClass) && added.insert(*metaClass).second) addClassNode(metaClass);
      }
      level = std::move(next);
    }
  }
  // A passthru list that received no text is freed and set to null.
  for (NodeList** list : {&module_.cacheHeaderPassthru, &module_.cacheCodePassthru, &module_.serverHeaderPassthru,
                          &module_.serverCodePassthru})
    if (isEmpty(*list)) {
      deleteList(*list);
      *list = nullptr;
    }
  // Forward entries are built after all classes, from the whole subsystem.
  addForwardClasses();
  // The error text is always replaced: it is empty when every name fit.
  error = problem_;
  return problem_.empty();
}

// The type name is the relationship class's name with "*" appended. A too-long name is recorded,
// but the node is still returned.
RelNode* Builder::endNode(const RVSrcTgtAttr& end) {
  auto* node = newRecord<RelNode>();
  name(node->name, textOf(end->_get_adName()));
  name(node->typeName, textOf(end->_get_relClass()) + "*");
  name(node->relClassName, textOf(end->_get_relClass()));
  name(node->endAttrName, textOf(end->_get_attribSrcTgt()));
  node->mask = end->_get_attrMask();
  node->comment = comment(*end);
  node->minValue = end->_get_minValue();
  node->maxValue = end->_get_maxValue();
  return node;
}

void Builder::addClassNode(const RVMetaClass& metaClass) {
  auto* cls = newRecord<ClassNode>();
  // Appended through the tail pointer before its fields are filled, so the list keeps the order in
  // which classes were added.
  appendAfterTail(module_.classes, classesTail_, cls);
  name(cls->name, nameOf(metaClass));
  RVMetaClass parent = parentOf(metaClass);
  name(cls->parentName, nameOf(parent));
  // parentModule is set only when there is a parent.
  if (parent) name(cls->parentModule, nameOf(subsystemOf(parent)));
  name(cls->dllName, dll_);
  cls->classMask = metaClass->_get_attrMask();
  cls->comment = comment(*metaClass);
  // The first end becomes the source and the second the target. Further ends are ignored, and
  // missing ends leave the fields unset.
  if (cls->classMask & CM_RELCLASS) {
    cls->isRelClass = 1;
    std::vector<RVSrcTgtAttr> ends = endsOf(metaClass);
    if (ends.size() > 0) cls->sourceEnd = endNode(ends[0]);
    if (ends.size() > 1) cls->targetEnd = endNode(ends[1]);
  }
  addMembers(metaClass, *cls);
  // Each class's passthru texts are appended to the module-wide lists in the order the classes are
  // added.
  addPassthru(metaClass->_get_cHppPassText(), module_.cacheHeaderPassthru);
  addPassthru(metaClass->_get_cCppPassText(), module_.cacheCodePassthru);
  addPassthru(metaClass->_get_sHppPassText(), module_.serverHeaderPassthru);
  addPassthru(metaClass->_get_sCppPassText(), module_.serverCodePassthru);
}

void Builder::addMembers(const RVMetaClass& metaClass, ClassNode& cls) {
  std::vector<RVAttribute> attributes = attributesOf(metaClass);
  // Each update constraint with the attribute it constrains, read once for both uses below.
  std::vector<std::pair<RVAttrConstraint, RVAttribute>> updates;
  for (const RVAttrConstraint& update : attributeConstraintsOf(metaClass))
    updates.emplace_back(update, constrainedAttributeOf(update));
  if (!attributes.empty()) cls.attributes = newList();
  for (const RVAttribute& attribute : attributes) {
    auto* node = newRecord<AttrNode>();
    addNode(cls.attributes, node);
    std::string type = textOf(attribute->_get_attribType());
    if (flags_.sequenceText && type.find(kSequenceOfOctets) != std::string::npos) type = kGeneratedSequenceType;
    name(node->name, textOf(attribute->_get_adName()));
    name(node->typeName, type);
    node->mask = attribute->_get_attrMask();
    node->comment = comment(*attribute);
    // The class's update constraints on its own attribute, with their
    // prototypes, as the class file carries them.
    for (const auto& [update, constrained] : updates) {
      // Matched by underlying object. A constraint whose attribute is missing adds nothing here.
      if (!constrained || *constrained != *attribute) continue;
      addText(node->updateTexts, update->_get_methodNames());
      // The prototype is the constraint's description, added only when it has one.
      if (char* prototype = comment(*update)) addText(node->prototypeTexts, prototype);
    }
  }
  std::vector<RVRelationship> relationships = relationshipsOf(metaClass);
  if (!relationships.empty()) cls.relationships = newList();
  for (const RVRelationship& relationship : relationships) {
    auto* node = newRecord<RelNode>();
    addNode(cls.relationships, node);
    name(node->name, textOf(relationship->_get_adName()));
    name(node->inverseName, textOf(relationship->_get_relInvRel()));
    name(node->typeName, textOf(relationship->_get_relRetClass()));
    name(node->relClassName, textOf(relationship->_get_relClass()));
    node->mask = relationship->_get_attrMask();
    node->comment = comment(*relationship);
    node->minValue = relationship->_get_minValue();
    node->maxValue = relationship->_get_maxValue();
  }
  std::vector<RVMethod> methods = methodsOf(metaClass);
  // The list is created before the method filter runs, so it can stay empty when no method is
  // taken.
  if (!methods.empty()) cls.methods = newList();
  for (const RVMethod& method : methods) {
    std::uint32_t mask = method->_get_attrMask();
    // methods 2 takes every method, 0 only those with MM_CACHE, 1 only those with MM_SERVER. Any
    // other value takes none.
    bool taken = flags_.methods == 2 || (flags_.methods == 0 && (mask & MM_CACHE)) ||
                 (flags_.methods == 1 && (mask & MM_SERVER));
    if (!taken) continue;
    auto* node = newRecord<MethodNode>();
    addNode(cls.methods, node);
    name(node->name, textOf(method->_get_adName()));
    name(node->returnType, textOf(method->_get_methodRetType()));
    node->mask = mask;
    node->comment = comment(*method);
    // A method without a parameter text has no parameter list.
    if (const char* parameters = method->_get_methodParms()) {
      node->params = newList();
      std::string tooLong;
      parseMethodParameters(parameters, node->params, tooLong);
      // A parameter text that does not fit is recorded only when no earlier problem was kept.
      if (!tooLong.empty() && problem_.empty()) problem_ = tooLong;
    }
  }
  for (const RVClassConstraint& constraint : classConstraintsOf(metaClass)) {
    // A constraint with the CONSTRAINT_CREATE bit goes to the create list; every other class
    // constraint goes to the delete list. addText creates either list on first use.
    NodeList*& list = (constraint->_get_constraintMask() & CONSTRAINT_CREATE) ? cls.createConstraints : cls.deleteConstraints;
    addText(list, constraint->_get_methodNames());
  }
  if (!updates.empty()) cls.updateConstraints = newList();
  for (const auto& [update, attribute] : updates) {
    // A constraint whose attribute has gone is passed over.
    if (!attribute) continue;
    auto* node = newRecord<TextNode>();
    // Each update constraint whose attribute still exists becomes one node: the attribute name,
    // plus its method names as extra.
    node->text = text(attribute->_get_adName());
    node->extra = text(update->_get_methodNames());
    addNode(cls.updateConstraints, node);
  }
}

void Builder::addText(NodeList*& list, const char* value) {
  // Creates the list on the first text.
  if (!list) list = newList();
  auto* node = newRecord<TextNode>();
  node->text = text(value);
  addNode(list, node);
}

void Builder::addPassthru(const char* value, NodeList*& list) {
  // Null text, or text with no visible byte, adds nothing.
  if (value && hasVisibleByte(value)) addText(list, value);
}

void Builder::addForward(const std::string& entry, const char* dll) {
  // Duplicates are dropped by the bare entry, before any formatting. The first call for a name
  // decides its DLL. For example, a class from another subsystem that a relationship names before
  // it is reached as a parent keeps a null DLL.
  if (!forwardTexts_.insert(entry).second) return;
  auto* node = newRecord<TextNode>();
  // With declarations set, the entry "Order" becomes "class Order;\n".
  node->text = model_.keep(flags_.declarations ? "class " + entry + ";\n" : entry);
  node->extra = dll ? model_.keep(dll) : nullptr;
  appendAfterTail(module_.forwards, forwardsTail_, node);
}

void Builder::addForwardClasses() {
  module_.forwards = newList();
  ClassList* loaded = context_.window.loadedClasses.get();
  // A name that is not loaded, or that belongs to another subsystem, is forwarded without a DLL.
  // The subsystem's own classes are forwarded with its DLL by the loop below.
  auto addReference = [&](const std::string& referenced) {
    RVMetaClass* found = loaded ? loaded->findByName(referenced) : nullptr;
    if (!found || !isOwn(*found)) addForward(referenced, nullptr);
  };
  // Follows classesOf order, not the base-before-derived order used for the classes.
  for (const RVMetaClass& metaClass : classesOf(subsystem_)) {
    std::string className = nameOf(metaClass);
    addForward(className, dll_.c_str());
    if (flags_.implementation) addForward("_" + className, nullptr);
    // The root class has no parent to declare.
    if (RVMetaClass parent = parentOf(metaClass)) {
      RVSubsystem parentSubsystem = subsystemOf(parent);
      addForward(nameOf(parent), parentSubsystem ? parentSubsystem->_get_subsystemDll() : nullptr);
    }
    for (const RVRelationship& relationship : relationshipsOf(metaClass)) {
      addReference(textOf(relationship->_get_relRetClass()));
      addReference(textOf(relationship->_get_relClass()));
    }
    for (const RVSrcTgtAttr& end : endsOf(metaClass)) addReference(textOf(end->_get_relClass()));
  }
}

}  // namespace

ExchangeModel::ExchangeModel() : module_(newRecord<ModuleNode>()) {}

ExchangeModel::~ExchangeModel() {
  // Class contents are released first, then the module's lists, then the module record itself.
  for (ClassNode* cls : recordsOf<ClassNode>(module_->classes)) freeClassNode(cls);
  for (NodeList* list : {module_->classes, module_->forwards, module_->cacheHeaderPassthru, module_->cacheCodePassthru,
                         module_->serverHeaderPassthru, module_->serverCodePassthru})
    if (list) deleteList(list);
  std::free(module_);
}

// A deque does not move its existing strings when one is appended, so earlier pointers stay valid.
char* ExchangeModel::keep(std::string text) {
  texts_.push_back(std::move(text));
  return texts_.back().data();
}

// An empty text adds nothing and leaves params as it was. A starred parameter gets "*" on its type
// and RM_STAR. The type is checked before the name, and only the first too-long text goes into
// error.
void parseMethodParameters(const std::string& text, NodeList*& params, std::string& error) {
  for (TypedParameter& typed : splitParameterText(text)) {
    auto* param = newRecord<MethodParamNode>();
    if (!params) params = newList();
    addNode(params, param);
    if (typed.reference) param->mask |= RM_REFERENCE;
    if (typed.star) {
      param->mask |= RM_STAR;
      typed.type += "*";
    }
    if (!copyName(param->typeName, typed.type) && error.empty()) error = typed.type;
    if (!copyName(param->name, typed.name) && error.empty()) error = typed.name;
  }
}

std::unique_ptr<ExchangeModel> buildModuleNode(SubsystemContext& context, const RVSubsystem& subsystem,
                                               const ModelFlags& flags, std::string& error) {
  auto model = std::make_unique<ExchangeModel>();
  Builder builder(context, subsystem, flags, *model);
  // On failure the model is destroyed here, releasing whatever part was already built.
  if (!builder.build(error)) return nullptr;
  return model;
}

}  // namespace velmora
