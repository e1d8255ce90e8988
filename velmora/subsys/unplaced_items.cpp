// The items of a class file that integration leaves out.
#include "unplaced_items.h"

#include <vector>

#include "exchange_records.h"

namespace velmora {

namespace {

bool hasTexts(NodeList* list) { return !recordsOf<TextNode>(list).empty(); }

std::string joined(const std::vector<std::string>& parts, const char* separator) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : separator) + part;
  return text;
}

// A prototype is kept as the description of the update constraint at its
// position; one beyond the last update constraint, or an empty one, has no place.
bool hasUnplacedPrototype(const AttrNode& attribute) {
  std::vector<TextNode*> prototypes = recordsOf<TextNode>(attribute.prototypeTexts);
  std::size_t updates = recordsOf<TextNode>(attribute.updateTexts).size();
  for (std::size_t index = 0; index < prototypes.size(); ++index)
    if (index >= updates || !prototypes[index]->text || !*prototypes[index]->text) return true;
  return false;
}

std::vector<std::string> itemsOf(const ClassNode& cls) {
  std::vector<std::string> items;
  if (cls.extraName[0]) items.push_back("extra name " + std::string(cls.extraName));
  if (cls.extraText && *cls.extraText) items.push_back("extra text");
  if (cls.termFuncName[0]) items.push_back("finalize function " + std::string(cls.termFuncName));
  std::vector<std::string> indexed, prototyped;
  for (AttrNode* attribute : recordsOf<AttrNode>(cls.attributes)) {
    if (hasTexts(attribute->indexTexts) || hasTexts(attribute->indexPathTexts)) indexed.push_back(attribute->name);
    if (hasUnplacedPrototype(*attribute)) prototyped.push_back(attribute->name);
  }
  if (!indexed.empty()) items.push_back("index texts of " + joined(indexed, ", "));
  if (!prototyped.empty()) items.push_back("constraint prototypes of " + joined(prototyped, ", "));
  return items;
}

}  // namespace

std::string unplacedItems(const ModuleNode& model) {
  std::vector<std::string> classes;
  for (ClassNode* cls : recordsOf<ClassNode>(model.classes)) {
    std::vector<std::string> items = itemsOf(*cls);
    if (!items.empty()) classes.push_back(std::string(cls->name) + ": " + joined(items, ", "));
  }
  return joined(classes, "; ");
}

}  // namespace velmora
