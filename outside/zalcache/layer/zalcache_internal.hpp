// What the parts of the cache layer share among themselves and nobody else
// uses: the registrar's bookkeeping, the layout of a class as its tables
// give it, and access to the objects' private state.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "rv_part.hpp"

namespace zalcache {

const std::string* internVersion(const char* version);
const std::string* findVersion(const char* version);  // 0 when no object of that version was ever made
std::string newObjectId();
bool isRepositoryId(const char* id);
std::uint64_t newWalkMark();  // a mark no object carries yet  // an id the layer gave, as opposed to a name
// The live object that carries this id (never a name), or 0.
_ADObject* findLiveById(const std::string& id, const char* version);
void addLive(_ADObject* obj);
void removeLive(_ADObject* obj);
void forEachLive(const std::function<void(_ADObject*)>& visit);
void renamed(_ADObject* obj);  // keeps the name index of a registered part in step
void notifyObserver(_ADObject* obj, const char* attrName);  // nothing while the repository loads

// While it lives, setters send no notifications (the repository is loading).
class LoadingScope {
public:
  LoadingScope();
  ~LoadingScope();
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;
};

// The kind of value a row holds, from its type text.
enum class ValueKind { Text, U32, I32, I16, U16, Char, Float, Double, Unsupported };
ValueKind valueKindOf(const char* typeText);

struct RoleRow {
  const ADAttributeEntry* row;
  bool objectIsSource;  // RM_PRIM: the object is the source of the role's links
};
struct ValueRow {
  const ADAttributeEntry* row;
  ValueKind kind;
};
// Every role and value row of a class over all its levels, most derived level
// first, and for a link class the rows of its ends in its own table.
struct ClassLayout {
  std::vector<RoleRow> roles;
  std::vector<ValueRow> values;
  const ADAttributeEntry* sourceRow = nullptr;
  const ADAttributeEntry* targetRow = nullptr;
};
const ClassLayout& layoutOf(_ADObject* obj);
DSModelCollection* collectionOf(_ADObject* obj, const RoleRow& role);

// Writes the trace text through the trace gate, naming the library.
void trace(const char* source, int line, const std::string& text);

}  // namespace zalcache

// The private state of objects, links and parts, for the registrar and the repository.
struct ZalcacheAccess {
  static zalcache::ObjectState& state(_ADObject* obj) { return obj->state_; }
  static const std::string* version(_ADObject* obj) { return obj->key_.version_; }
  static std::string& id(_ADObject* obj) { return obj->key_.id_; }
  static ADObject& end(_ADLink* link, bool source) { return source ? link->source : link->target; }
  static long long& position(_ADLink* link, bool source) { return source ? link->sourcePos_ : link->targetPos_; }
  static std::uint64_t& positionOf(_ADLink* link, bool source) { return source ? link->sourcePosOf_ : link->targetPosOf_; }
  static long long& revision(_RVPart* part) { return part->revision_; }
  static DSModelCollection& deleteLog(_RVPart* part) { return part->deleteLog; }
};
