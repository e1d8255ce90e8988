// The relationships and relationship-class ends that name a class.
#include "class_references.h"

#include <set>

#include "model_walks.h"

namespace velmora {

namespace {

// Copies each entry that is non-null and whose handle tests true, so the walks below need no
// checks of their own.
std::vector<RVMetaClass> loadedClasses(ClassList& loaded) {
  std::vector<RVMetaClass> classes;
  for (RVMetaClass* metaClass : loaded)
    if (metaClass && *metaClass) classes.push_back(*metaClass);
  return classes;
}

}  // namespace

// The relationship-class search repeats whole passes until one adds nothing, so chains are found
// in any list order. Example: A goes, R1 has an end at R2, and R2 has an end at A. Pass one skips
// R1 because R2 is not yet going, then adds R2. Pass two adds R1. Pass three adds nothing and
// stops.
ClassReferences referencesTo(ClassList& loaded, const RVMetaClass& metaClass) {
  ClassReferences references;
  std::vector<RVMetaClass> classes = loadedClasses(loaded);
  // The names of what goes: the class, then each relationship class with an end at something that goes.
  std::set<std::string> going{nameOf(metaClass)};
  // Keyed by object rather than name. It also keeps the deleted class itself from being taken as a
  // candidate, even when that class is a relationship class.
  std::set<_ADObject*> goingClasses{*metaClass};
  for (bool grew = true; grew;) {
    grew = false;
    for (const RVMetaClass& candidate : classes) {
      if (goingClasses.count(*candidate) || !isRelationshipClass(candidate)) continue;
      for (const RVSrcTgtAttr& end : endsOf(candidate))
        if (going.count(textOf(end->_get_relClass()))) {
          going.insert(nameOf(candidate));
          goingClasses.insert(*candidate);
          references.relationshipClasses.push_back(candidate);
          grew = true;
          break;
        }
    }
  }
  // What a class that goes holds goes with it; the others lose what leads to what goes.
  for (const RVMetaClass& holder : classes) {
    // A class that goes takes its own relationships with it, so they are not listed.
    if (goingClasses.count(*holder)) continue;
    for (const RVRelationship& relationship : relationshipsOf(holder))
      if (going.count(textOf(relationship->_get_relRetClass())) || going.count(textOf(relationship->_get_relClass())))
        references.relationships.push_back({relationship, holder});
  }
  return references;
}

// Joins the entries with ", ". An empty vector gives an empty string.
std::string relationshipsText(const std::vector<HeldRelationship>& relationships) {
  std::string text;
  for (const HeldRelationship& held : relationships) {
    if (!text.empty()) text += ", ";
    text += textOf(held.relationship->_get_adName()) + " of the class " + nameOf(held.holder);
  }
  return text;
}

// Same joining as relationshipsText. An empty vector gives an empty string.
std::string classNamesText(const std::vector<RVMetaClass>& classes) {
  std::string text;
  for (const RVMetaClass& metaClass : classes) {
    if (!text.empty()) text += ", ";
    text += nameOf(metaClass);
  }
  return text;
}

// A relationship that is already marked deleted is skipped, so an entry listed twice is marked
// only once.
void deleteRelationships(const std::vector<HeldRelationship>& relationships) {
  for (const HeldRelationship& held : relationships)
    if (!held.relationship->isDeleted()) held.relationship->markDeleted(held.holder->_get_deleteLog(), 1);
}

void renameReferences(ClassList& loaded, const std::string& oldName, const std::string& newName) {
  // The setters take a non-const char*. newName must stay unchanged while this function runs.
  char* name = const_cast<char*>(newName.c_str());
  // Every loaded class is walked, the renamed class included. The return class and the
  // relationship class are checked separately, so a relationship that names oldName in both has
  // both changed.
  for (const RVMetaClass& metaClass : loadedClasses(loaded)) {
    for (const RVRelationship& relationship : relationshipsOf(metaClass)) {
      if (textOf(relationship->_get_relRetClass()) == oldName)
        relationship->_set_relRetClass(name, SET_CHANGE_FLAG);
      if (textOf(relationship->_get_relClass()) == oldName)
        relationship->_set_relClass(name, SET_CHANGE_FLAG);
    }
    for (const RVSrcTgtAttr& end : endsOf(metaClass))
      if (textOf(end->_get_relClass()) == oldName) end->_set_relClass(name, SET_CHANGE_FLAG);
  }
}

}  // namespace velmora
