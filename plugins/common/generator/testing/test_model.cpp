// Building test models.
#include "test_model.h"

#include <stdexcept>
#include <string>

#include "model_records.h"

namespace {

// Throws invalid_argument when copyName refuses the text, so a test fails at once instead of
// building a model whose name field does not hold the requested name.
void setName(char (&field)[kModelNameSize], std::string_view text) {
  if (!copyName(field, text)) throw std::invalid_argument("name too long for a model field");
}

// A null comment stays null, so the record keeps no text; any other text goes through copyText.
char* optionalText(const char* text) { return text ? copyText(text) : nullptr; }

// Appends a fresh record to a node list and hands back the record for its fields to be set.
template <typename Record>
Record& append(NodeList*& list) {
  auto* record = newRecord<Record>();
  // The list is created only on the first append, so a class without attributes, relationships or
  // methods keeps a null list.
  if (!list) list = newList();
  addNode(list, record);
  return *record;
}

}  // namespace

TestModel::TestModel(std::string_view moduleName) : module_(newRecord<ModuleNode>()) {
  setName(module_->name, moduleName);
}

// freeOwnedModule releases the module record and whatever it holds, which is why TestModel can be
// neither copied nor assigned.
TestModel::~TestModel() { freeOwnedModule(module_); }

ClassNode& TestModel::addClass(std::string_view name, std::string_view parent, std::string_view dll,
                               const char* comment) {
  auto& cls = append<ClassNode>(module_->classes);
  setName(cls.name, name);
  setName(cls.parentName, parent);
  setName(cls.dllName, dll);
  cls.comment = optionalText(comment);
  return cls;
}

AttrNode& TestModel::addAttribute(ClassNode& cls, std::string_view name, std::string_view type, uint32_t mask,
                                  const char* comment) {
  auto& attr = append<AttrNode>(cls.attributes);
  setName(attr.name, name);
  setName(attr.typeName, type);
  attr.mask = mask;
  attr.comment = optionalText(comment);
  return attr;
}

RelNode& TestModel::addRelationship(ClassNode& cls, std::string_view name, std::string_view inverse,
                                    std::string_view type, std::string_view relClass, uint32_t mask,
                                    const char* comment) {
  auto& rel = append<RelNode>(cls.relationships);
  setName(rel.name, name);
  setName(rel.inverseName, inverse);
  setName(rel.typeName, type);
  setName(rel.relClassName, relClass);
  rel.mask = mask;
  rel.comment = optionalText(comment);
  return rel;
}

RelNode& TestModel::setEnd(ClassNode& cls, bool source, std::string_view name, std::string_view endAttr,
                           std::string_view endClass, uint32_t mask, const char* comment) {
  // A reference to the class's own pointer field, so the assignment below replaces that field
  // rather than a local copy.
  RelNode*& end = source ? cls.sourceEnd : cls.targetEnd;
  // Calling setEnd twice for the same side releases the earlier end before its replacement is
  // stored.
  freeRelNode(end);
  end = newRecord<RelNode>();
  setName(end->name, name);
  setName(end->endAttrName, endAttr);
  // The end's type is the end class as a pointer: endClass "Order" gives typeName "Order*".
  setName(end->typeName, std::string(endClass) + "*");
  setName(end->relClassName, endClass);
  end->mask = mask;
  end->comment = optionalText(comment);
  // Setting an end marks the class as a relationship class; endsProblem in the model check then
  // requires both ends.
  cls.isRelClass = 1;
  return *end;
}

MethodNode& TestModel::addMethod(ClassNode& cls, std::string_view name, std::string_view returnType, uint32_t mask,
                                 const char* comment) {
  auto& method = append<MethodNode>(cls.methods);
  setName(method.name, name);
  setName(method.returnType, returnType);
  method.mask = mask;
  method.comment = optionalText(comment);
  return method;
}

MethodParamNode& TestModel::addParameter(MethodNode& method, std::string_view name, std::string_view type,
                                         uint32_t mask) {
  auto& param = append<MethodParamNode>(method.params);
  setName(param.name, name);
  setName(param.typeName, type);
  param.mask = mask;
  return param;
}

TextNode& TestModel::addText(NodeList*& list, const char* text, const char* extra) {
  auto& node = append<TextNode>(list);
  node.text = optionalText(text);
  node.extra = optionalText(extra);
  return node;
}

void buildParentModulesModel(TestModel& model, bool declarations) {
  for (std::string name : {"Invoice", "Order"})
    model.addText(model.get()->forwards, (declarations ? "class " + name + ";\n" : name).c_str());
  struct Class {
    const char* name;
    const char* parent;
    const char* parentModule;
  };
  // Every class goes into the dll "zacbill"; parentModule is set on the returned record, so
  // Credit's parent Invoice is looked for in billing.
  for (const Class& c : {Class{"Invoice", "Order", "shop"}, Class{"Credit", "Invoice", "billing"},
                         Class{"Note", "RVPart", "qorwglo"}, Class{"Item", "ADObject", "rvbase"},
                         Class{"Fee", "Order", "shop"}, Class{"Entry", "Posting", "ledger"}})
    setName(model.addClass(c.name, c.parent, "zacbill").parentModule, c.parentModule);
}
