// The names that a member of a loaded class may not take, for the member
// dialogs: those of the class's other members, of its ancestors' and its
// descendants' members, and of the repository kernel's base classes.
#pragma once
#include <string>
#include <vector>

#include "model_check.h"
#include "velmodel.hpp"

namespace velmora {

// Every member name that the class, its ancestors and its descendants hold,
// and the kernel's, but the one of member itself (an empty handle for a new member).
std::vector<TakenMemberName> takenMemberNames(const RVMetaClass& metaClass, const ADObject& member);

// Empty when the member of the class may take the name; else why not, as
// memberNameProblem and memberNamedLikeClassProblem say it (codeName: a
// method's shorter name in code, if any; constructs: a method marked
// Constructor).
std::string memberNameProblemIn(const RVMetaClass& metaClass, const ADObject& member, const std::string& name,
                                MemberKind kind, bool overrides = false, const std::string& codeName = {},
                                bool constructs = false);

// The names of the classes of the class's subsystem, the module its code is
// generated in; none when it has no subsystem.
std::vector<std::string> subsystemClassNames(const RVMetaClass& metaClass);

// Empty when no member of a class of the subsystem but the class except has
// the name, which a class of the subsystem may then take; else that member
// and its class, e.g. `attribute "p" of the class "Order"`
// (memberNamedLikeClassProblem), or the shorter name a trimmed or overloaded
// method has in code (methodCodeNameClassProblem).
std::string memberHoldingClassName(const RVSubsystem& subsystem, const std::string& className,
                                   const RVMetaClass& except = RVMetaClass());

// Empty when the class may take the name as far as its own members go; else
// the member that would be named like its class and why, e.g.
// `attribute "email" is the name of its class`.
std::string classNameProblemIn(const RVMetaClass& metaClass, const std::string& newName);

}  // namespace velmora
