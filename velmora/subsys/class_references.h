// What names a class by its name: the relationships that lead to it or whose
// relationship class it is, and the ends of relationship classes at it. A
// class that is deleted takes them with it; a class that is renamed carries
// its new name to them.
#pragma once
#include <string>
#include <vector>

#include "editor_lists.h"
#include "velmodel.hpp"

namespace velmora {

// A relationship and the class that holds it.
struct HeldRelationship {
  RVRelationship relationship;
  RVMetaClass holder;
};

// What would be left naming a deleted class: the relationship classes with an
// end at it (or at one of those), and the relationships of the other classes
// that lead to one of them or name one as their relationship class.
struct ClassReferences {
  std::vector<RVMetaClass> relationshipClasses;
  std::vector<HeldRelationship> relationships;

  bool empty() const { return relationshipClasses.empty() && relationships.empty(); }
};

// What among the loaded classes names the class, beside what it contains itself.
ClassReferences referencesTo(ClassList& loaded, const RVMetaClass& metaClass);

// "pCustomer0 of the class Party, pParty0 of the class Customer": the
// relationships for a question or a message.
std::string relationshipsText(const std::vector<HeldRelationship>& relationships);
// "CustomerParty, CustomerOrder": the classes' names joined by ", ".
std::string classNamesText(const std::vector<RVMetaClass>& classes);

// Marks each relationship deleted in the delete log of the class that holds
// it: it reaches the repository when that class's subsystem is saved.
void deleteRelationships(const std::vector<HeldRelationship>& relationships);

// Every return class, relationship class and relationship-class end of the
// loaded classes that names oldName names newName instead.
void renameReferences(ClassList& loaded, const std::string& oldName, const std::string& newName);

}  // namespace velmora
