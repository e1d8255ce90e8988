// The version state of the class being written.
#include "emitter_state.h"
#include "modifier_vocabulary.h"

#include "reserved_names.h"

namespace schemout {

namespace {

const char* const kCollectorRoot = "RVCollectorClass";
// What stands for the parent of a class without one.
const char* const kRootClass = "ADObject";

}  // namespace

// The checks run in order: a null class gives ADObject, and an explicit version class always wins.
// Without a collector, the name is formed from the tool interface or else the class name, so Tool
// gives "T_version". A class with a collector is its own version class, and the name of the class
// being written is returned.
std::string versionClassNameOf(const ClassRecord* cls, const EmitterState& state) {
  if (!cls) return kRootClass;
  if (const std::string* vc = modifierValue(cls->modifiers, modifier::kVersionClass)) return *vc;
  if (!modifierValue(cls->modifiers, modifier::kCollector)) {
    const std::string* tool = modifierValue(cls->modifiers, modifier::kAdToolInterface);
    return formedVersionClassName(tool ? *tool : cls->name);
  }
  return state.currentClassName;
}

void setupVersionState(const ClassRecord& cls, EmitterState& state) {
  VersionState& v = state.version;
  const ClassRecord* parent = cls.parent;
  const std::string* versionClass = modifierValue(cls.modifiers, modifier::kVersionClass);
  const std::string* collector = modifierValue(cls.modifiers, modifier::kCollector);
  const std::string* versionParent = modifierValue(cls.modifiers, modifier::kVersionParent);
  // The original name is saved before a pass renames currentClassName.
  v.originalClassName = state.currentClassName;
  // A class naming a collector is written as a version class. Its version parent is its real
  // parent's name, or ADObject when it has none.
  if (collector) {
    v.versionClassMode = true;
    v.collectorClassName = *collector;
    v.versionParentName = parent ? parent->name : kRootClass;
  } else {
    v.versionClassMode = false;
    v.collectorClassName = state.currentClassName;
  }
  // Collector mode is on only with an explicit version class, or for a class that inherits from
  // RVCollectorClass and is not RVCollectorClass itself. On this early return, the version names
  // keep whatever they held before, apart from the version parent set just above for a collector.
  if (!versionClass && (state.currentClassName == kCollectorRoot || !inheritsFrom(cls, kCollectorRoot))) {
    v.collectorClassMode = false;
    return;
  }
  v.collectorClassMode = true;
  v.versionClassName = versionClassNameOf(&cls, state);
  // An explicit version parent wins. Otherwise the parent's version class name is used, so Sub's
  // parent Doc gives "Doc_version", and a class with no parent gets ADObject.
  v.versionParentName = versionParent ? *versionParent : versionClassNameOf(parent, state);
}

// The passes rely on setupVersionState having filled in both names for this class first.
void beginVersionPass(EmitterState& state) {
  state.version.versionClassMode = true;
  state.version.collectorClassMode = false;
  state.currentClassName = state.version.versionClassName;
}

void beginCollectorPass(EmitterState& state) {
  state.version.collectorClassMode = true;
  state.version.versionClassMode = false;
  state.currentClassName = state.version.collectorClassName;
}

}  // namespace schemout
