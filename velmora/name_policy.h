// Which names may become part names or file names (subsystem, class, DLL and
// module names) or names in generated code, and the names the editor derives from them.
#pragma once
#include <string>
#include <string_view>

#include "name_rules.h"

namespace velmora {

inline constexpr std::size_t kMaxPartNameLength = kModelNameLengthMax;

// The file-name rule (fileNameProblem): false for a blank name, one longer
// than 199 bytes, and one that holds a path separator, "%", "<", ">" or a
// control character.
bool isAcceptableName(std::string_view name);

// True when the generators can write the name into code as it stands: a C++
// identifier (letters, digits and "_", no digit first, no keyword).
bool isCodeName(std::string_view name);

// Why a new or renamed class may not take the name, as it follows "the name"
// (e.g. "is not a C++ identifier"); empty when it may. A class name is both a
// part name (fileNameProblem) and a name in code, and none that the generated
// code keeps (reservedClassNameProblem) or does not take for anything else
// (classNameShapeProblem).
std::string classNameProblem(std::string_view name);
inline bool isAcceptableClassName(std::string_view name) { return classNameProblem(name).empty(); }

// "<>" name "<:>": the part name of a subsystem or class.
std::string partNameOf(std::string_view accessName);

// ASCII letters lower-cased; every other byte as it is.
std::string lowerCased(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

// A byte a person can see: above the blank, and not DEL.
inline bool isVisibleByte(char c) {
  auto byte = static_cast<unsigned char>(c);
  return byte > 0x20 && byte != 0x7F;
}
bool hasVisibleByte(std::string_view text);

// The DLL name of a new subsystem: "zac" and at most the first four bytes of its name.
std::string newSubsystemDll(std::string_view accessName);
// The DLL name of a renamed subsystem: "ZAC" and the name without its last three
// bytes (all of it when it is shorter than three), its letters upper-cased.
std::string renamedSubsystemDll(std::string_view accessName);

}  // namespace velmora
