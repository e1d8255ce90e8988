// What the settings notebook and its dialogs ask of the meta model: copies of
// role ends, a class's parent and subsystem, ancestry, descriptions, the
// names that become part names, and whether an object is still loaded.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "velmodel.hpp"

namespace velmora {

class MainWindow;

// Texts as the char* arguments of the model's setters and constructors.
inline char* modelText(const std::string& text) { return const_cast<char*>(text.c_str()); }

// Handles of the far ends of a role, walked with its first and next accessors;
// copies, so that they stay valid whatever happens to the links afterwards.
template <class Handle, class Object, class Far>
std::vector<Handle> roleItems(Object* object, Far* (Object::*first)(), Far* (Object::*next)()) {
  std::vector<Handle> items;
  if (!object) return items;
  for (Far* far = (object->*first)(); far; far = (object->*next)())
    if (*far) items.emplace_back(*far);
  return items;
}

// The first of a role, or an empty handle.
template <class Handle, class Object, class Far>
Handle firstOf(Object* object, Far* (Object::*first)()) {
  Far* far = object ? (object->*first)() : nullptr;
  return far && *far ? Handle(*far) : Handle();
}

RVMetaClass parentOf(const RVMetaClass& metaClass);
RVSubsystem subsystemOf(const RVMetaClass& metaClass);
// When the two classes are in two subsystems, the four inserts of the message
// that refuses to relate them (class, its subsystem, other class, its
// subsystem); empty when they are in one subsystem or one has none.
std::vector<std::string> acrossSubsystems(const RVMetaClass& metaClass, const RVMetaClass& other);
// Access names; "" for an empty handle.
std::string nameOf(const RVMetaClass& metaClass);
std::string nameOf(const RVSubsystem& subsystem);
// "<>" + name + "<:>": the part name, and the id of a named object.
std::string partNameOf(const std::string& accessName);
// The repository version of an object.
std::string versionOf(const ADObject& object);

// Whether the class is one of the editor's loaded classes (the same object,
// not merely one of its name) and not deleted.
bool isLoadedClass(MainWindow& mainWindow, const RVMetaClass& metaClass);
bool isLoadedSubsystem(MainWindow& mainWindow, const RVSubsystem& subsystem);

// Whether an ancestor of the class (its first parent, that one's, ...), not
// the class itself, has the name. Ends at the root, or where the chain repeats.
bool hasAncestorNamed(const RVMetaClass& metaClass, const std::string& name);
// Whether the class itself or one of its ancestors has the name.
bool isOrDescendsFrom(const RVMetaClass& metaClass, const std::string& name);
// Whether making `candidate` the super class of `metaClass` would make the
// class its own ancestor: the candidate is the class or one of its descendants.
bool wouldBeOwnAncestor(const RVMetaClass& metaClass, const RVMetaClass& candidate);

// The contents of the object's first description text; "" when it has none.
std::string readDescription(const ADAnnotatedObject& object);
// Writes the contents, making the description text first when there is none.
void writeDescription(const ADAnnotatedObject& object, const std::string& contents);

}  // namespace velmora
