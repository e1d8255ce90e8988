// What every section of the body file knows about the class being written:
// the class, its member descriptors, the names of this pass and the
// segment functions its code calls.
#pragma once
#include <string>
#include <vector>

#include "emit_support.h"
#include "member_descriptor.h"
#include "output_names.h"
#include "text_printer.h"

namespace schemout {

// One pass over a class: a plain class is written once; a class of a
// versioned collector is written twice, as its version class and then as the
// collector.
struct ClassPass {
  std::string name;  // the name under which the class is written
  bool versionMode = false;
  bool collectorMode = false;
  std::string collectorName;
  std::string versionName;
  std::string versionParentName;
};

struct BodyClass {
  // modulePrefix is the prefix that types of the module lose; faults found
  // while the class is written (a type too long for its column) go to faults.
  BodyClass(TextPrinter& printer, const OutputNames& names, const std::string& modulePrefix, const ClassRecord& record,
            const ClassPass& pass, std::vector<ModelFault>& faults);

  TextPrinter& out;
  const OutputNames& names;
  const ClassRecord& cls;
  std::vector<ModelFault>& faults;
  std::vector<MemberDescriptor> members;

  const std::string name;
  const bool versionMode;
  const bool collectorMode;
  const std::string coll;         // the collector's name
  const std::string versionName;  // the version class's name
  // The parent name (the version parent in a version class), the name under
  // which get, set and assign are handed on.
  const std::string base;
  const bool viewRoot;

  const char* n() const { return name.c_str(); }
  bool hasParent() const { return cls.parent != nullptr; }
  bool carries(std::string_view modifier) const { return schemout::carries(cls.modifiers, modifier); }
  std::string value(std::string_view modifier) const { return modifierText(cls.modifiers, modifier); }
  // "adClassExtent", "none" when absent.
  std::string extent() const;
  // The "adUpdateConstraint" value as this pass reads it. Its blanks count
  // as dropped once the first pass of a class has written its accessors: the
  // first pass's update runner reads the value as written, a collector pass,
  // which follows the version pass, reads it without them.
  std::string updateConstraint() const;

  // The class's own segment function and a member's.
  const char* classSegment() const { return collectorMode ? "_collectorSegmentOf" : "_segmentOf"; }
  const char* memberSegment(const MemberDescriptor& member) const {
    return collectorMode && !member.has(VERSIONED) ? "_collectorSegmentOf" : "_segmentOf";
  }
  // Skips unversioned members in a version class and versioned ones in a collector.
  bool isSelected(const MemberDescriptor& member) const {
    return !(versionMode && !member.has(VERSIONED)) && !(collectorMode && member.has(VERSIONED));
  }
  // The descriptor of a member name, or null.
  const MemberDescriptor* memberNamed(std::string_view memberName) const;
  // What the far end of a relationship holds for an object of this class
  // ("this" or a pointer's name): the object, or in a version class its
  // collector.
  std::string heldByFarEnd(std::string_view object) const;
};

// What the scan of the class's methods finds, modifiers compared exactly:
// whether the user writes the default constructor, and the names of the
// init and term functions that carry construction and destruction.
struct MethodScan {
  bool userDefaultConstructor = false;
  std::string initFunction;
  std::string termFunction;
};
MethodScan scanMethods(const BodyClass& body);

// The groups of an "adUpdateConstraint" value: attribute=method, then bare
// methods that join the open group.
struct UpdateGroup {
  std::string attribute;
  std::vector<std::string> methods;
};
std::vector<UpdateGroup> updateGroups(std::string_view value);

// The check of a link end's cardinality: on creation of a link (action
// "create", subject the end) and in its delete-constraint runner ("delete").
void printLinkEndCheck(TextPrinter& out, const ScopedValue& end, bool source, const char* action, const char* subject);
bool splitSetIndexModifier(const MemberDescriptor& member, std::string& path, std::string& element, std::string& kinds);

void emitConstructorsAndExtents(BodyClass& body);
void emitConstraintRunnersAndDestructor(BodyClass& body);
void emitMetaTables(BodyClass& body);
void emitLinkFunctions(BodyClass& body, const std::string& link, const std::string& source, const std::string& target);
void emitGetSetByName(BodyClass& body);
void emitAccessorBodies(BodyClass& body);

}  // namespace schemout
