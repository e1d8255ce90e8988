// What the three emitters share while they write: the module prefix, the
// class being written and the version state that decides whether a class is
// written as a plain class, a version class or a collector class.
#pragma once
#include <string>
#include <vector>

#include "model_fault.h"
#include "schema_model.h"

namespace schemout {

struct VersionState {
  bool versionClassMode = false;    // written as a version class
  bool collectorClassMode = false;  // written as a collector class (the second pass)
  std::string collectorClassName;
  std::string versionClassName;
  std::string versionParentName;
  std::string originalClassName;
};

struct EmitterState {
  std::string modulePrefix;       // the module name and "_"
  std::string currentClassName;   // the name under which the class is written
  std::string currentParentName;  // its parent's name, or empty
  VersionState version;
  // Faults found while the files are composed (a type too long for its
  // column), at the line of the member or method; the driver writes no file
  // when there is one.
  std::vector<ModelFault> errors;
};

// Sets the version state for a class; currentClassName must already hold
// the class's name.
void setupVersionState(const ClassRecord& cls, EmitterState& state);
// The name of a class's version class: its "versionClass" value; else,
// without "collector", its "adToolInterface" (or its name) and "_version";
// else the current class name. A missing class (the parent of a class
// without one) has the version class "ADObject", the base of every class
// without a parent.
std::string versionClassNameOf(const ClassRecord* cls, const EmitterState& state);
void beginVersionPass(EmitterState& state);
void beginCollectorPass(EmitterState& state);

inline bool isCollectorClassMode(const EmitterState& state) { return state.version.collectorClassMode; }
inline bool isVersionClassMode(const EmitterState& state) { return state.version.versionClassMode; }
inline const std::string& getCollectorClassName(const EmitterState& state) { return state.version.collectorClassName; }
inline const std::string& getVersionClassName(const EmitterState& state) { return state.version.versionClassName; }
inline const std::string& getVersionParentName(const EmitterState& state) { return state.version.versionParentName; }

}  // namespace schemout
