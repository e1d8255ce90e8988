// What the editor has loaded: the class view's boxes (also its selection), the
// loaded meta classes and the loaded subsystems, each a list searched by name;
// and the search of a plug-in node list for a text.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "named_list.h"
#include "node_list.h"
#include "velmodel.hpp"

namespace velmora {

class ClassViewNode;

struct ViewNodeTraits {
  using Element = ClassViewNode;
  using Stored = ClassViewNode*;
  static constexpr bool kNamesAreFixed = true;  // a box keeps the name it was made with
  static ClassViewNode* element(Stored& stored) { return stored; }
  static std::string nameOf(const Stored& stored);
  static void retire(Stored& stored);  // destroys the node
};

// Boxes of the view. The view's node list owns its boxes (removeAndDestroy,
// freeWithNodes); the selection only points at them (remove, free).
class ViewNodeList : public NamedList<ViewNodeTraits> {
public:
  int removeAndDestroy(std::string_view name) { return removeAndRetire(name); }
  void free() { freeAll(false); }
  void freeWithNodes() { freeAll(true); }
};

// Whether the access name of the part (the text of its part name between the
// first '>' and the next '<') is the name; read in place, with no copy made.
bool hasAccessName(const RVPart& part, std::string_view name);

// Lists of model handles keep a handle of their own for each element, so an
// element stays reachable for as long as it is listed.
struct ClassTraits {
  using Element = RVMetaClass;  // also relationship classes: handles share one layout
  using Stored = RVMetaClass;
  static constexpr bool kNamesAreFixed = false;  // a class may be renamed while listed
  static RVMetaClass* element(Stored& stored) { return &stored; }
  static std::string nameOf(const Stored& stored) { return stored->accessName(); }
  static bool hasName(const Stored& stored, std::string_view name) { return hasAccessName(stored, name); }
  static std::uint64_t nameChanges();  // the renames of parts so far
  // Into the delete log of the class's subsystem; a class without subsystem has none to go to.
  static void retire(Stored& stored);
};

struct SubsystemTraits {
  using Element = RVSubsystem;
  using Stored = RVSubsystem;
  static constexpr bool kNamesAreFixed = false;  // a subsystem may be renamed while loaded
  static RVSubsystem* element(Stored& stored) { return &stored; }
  static std::string nameOf(const Stored& stored) { return stored->accessName(); }
  static bool hasName(const Stored& stored, std::string_view name) { return hasAccessName(stored, name); }
  static std::uint64_t nameChanges();  // the renames of parts so far
  static void retire(Stored& stored);  // into its own delete log
};

// The loaded classes and the loaded subsystems: removing or freeing "and mark
// deleted" hands each element to the delete log of its part.
template <class Traits>
class HandleList : public NamedList<Traits> {
public:
  using Element = typename Traits::Element;
  int add(Element* handle) { return NamedList<Traits>::add(*handle); }
  int removeAndMarkDeleted(std::string_view name) { return this->removeAndRetire(name); }
  void free() { this->freeAll(false); }
  void freeAndMarkDeleted() { this->freeAll(true); }
};

class ClassList : public HandleList<ClassTraits> {};
class SubsystemList : public HandleList<SubsystemTraits> {};

// 1 when an element of the node list is a text node with that text; a null list holds none.
int containsName(NodeList* list, const char* text);

}  // namespace velmora
