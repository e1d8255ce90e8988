// The members that the repository kernel's classes declare, and that the
// code generated for every class declares itself: a member of the model named
// like one would hide or redeclare it. One table for both roads; each row
// says on which road the name is taken.
#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "name_rules.h"

enum class MemberKind { Attribute, Relationship, Method };

// "attribute", "relationship" or "method".
const char* memberKindName(MemberKind kind);

struct KernelMember {
  std::string_view name;
  MemberKind kind;
  std::string_view owner;  // the kernel's class that declares it; "ADObject" for every class
  bool cache;              // the cache C++ declares it where the owner is an ancestor
  bool server;             // the server C++ declares it in every class
};

// The kernel's classes that a class of the model may derive from, and that
// the kernel's own model declares.
bool isKernelClassName(std::string_view name);

// The kernel's version classes (RVVersion and RVCollectorClass_version),
// which a version class may derive from: each is built from any collector
// and a predecessor.
bool isKernelVersionClassName(std::string_view name);

// True when the name is a kernel class that the headers of the road's code
// define whole, so that the code may derive from it or hold it by value (the
// cache's define ADObject, ADAnnotatedObject, RVPart and ADLink; the others
// they leave out). Read from the headers when the project is built.
bool isKernelClassDefinedWhole(std::string_view name, CodeRoad road);

// True when the name is a kernel class that only the cache services' global
// header "qorwglo_.hpp" defines (ADAnnotatedObject and RVPart; the others come
// with "qoro.hpp"). The global module's own header has that name and stands
// in for it, so that module's code sees such a class only where the module
// defines it. Read from the headers when the project is built.
bool isKernelClassOfGlobalHeader(std::string_view name);

// The members a class takes from the kernel on either road: the cache's of
// ADObject and of each kernel class among ancestorNames (the names of the
// class's ancestors, nearest first, as far as they are known), and every
// name the server code declares in every class.
std::vector<KernelMember> kernelMembersOf(const std::vector<std::string_view>& ancestorNames);

// True when the server code declares the name in every class.
bool isServerKernelMemberName(std::string_view name);

// The member of that name that the road's code takes from the kernel (the
// cache's where its owner is among the class's ancestors), or either road's
// when none is given; null when there is none.
const KernelMember* findKernelMember(std::string_view name, std::optional<CodeRoad> road = std::nullopt);
