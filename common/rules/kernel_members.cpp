// The one table of the kernel's member names.
#include "kernel_members.h"

#include <algorithm>
#include <iterator>

#include "reserved_names.h"

namespace {

// Short aliases that keep each row of kMembers on one line.
constexpr MemberKind A = MemberKind::Attribute;
constexpr MemberKind R = MemberKind::Relationship;
constexpr MemberKind M = MemberKind::Method;
// Named values for a row's two flags, so each row reads as which road declares the name rather
// than as bare true/false pairs.
constexpr bool kCache = true, kNotCache = false, kServer = true, kNotServer = false;

// Every class has those of ADObject, the cache's and the server's, and the
// operations the cache generator declares in each class; the server code
// declares its own beside them in every class.
constexpr KernelMember kMembers[] = {
    {"whoAmI", M, "ADObject", kCache, kNotServer},
    {"getClassName", M, "ADObject", kCache, kNotServer},
    {"createNewHandle", M, "ADObject", kCache, kNotServer},
    {"isNamedObject", M, "ADObject", kCache, kNotServer},
    {"isRelationshipObject", M, "ADObject", kCache, kNotServer},
    {"isKindOf", M, "ADObject", kCache, kNotServer},
    {"markDeleted", M, "ADObject", kCache, kNotServer},
    {"attributeTable", M, "ADObject", kCache, kNotServer},
    {"nextAttributeTable", M, "ADObject", kCache, kNotServer},
    {"getChangeFlag", M, "ADObject", kCache, kNotServer},
    {"setChangeBit", M, "ADObject", kCache, kNotServer},
    {"clearChangeBits", M, "ADObject", kCache, kNotServer},
    {"getRepositoryKey", M, "ADObject", kCache, kNotServer},
    {"getObjectId", M, "ADObject", kCache, kNotServer},
    {"processNotification", M, "ADObject", kCache, kNotServer},
    {"processChangeFlag", M, "ADObject", kCache, kNotServer},
    {"isCreated", M, "ADObject", kCache, kNotServer},
    {"isDeleted", M, "ADObject", kCache, kNotServer},
    {"newHandle", M, "ADObject", kCache, kNotServer},
    {"freeHandle", M, "ADObject", kCache, kNotServer},
    {"changeBits", A, "ADObject", kCache, kNotServer},
    {"get", M, "ADObject", kCache, kServer},
    {"set", M, "ADObject", kCache, kServer},
    {"isA", M, "ADObject", kCache, kServer},
    {"classMetaData", M, "ADObject", kCache, kServer},
    {"adRunCreateConstraints", M, "ADObject", kCache, kServer},
    {"adRunUpdateConstraints", M, "ADObject", kCache, kServer},
    {"adRunDeleteConstraints", M, "ADObject", kNotCache, kServer},
    {"getRelAttributeData", M, "ADObject", kCache, kServer},
    {"get_os_typespec", M, "ADObject", kNotCache, kServer},
    {"_create", M, "ADObject", kNotCache, kServer},
    {"segmentOf", M, "ADObject", kCache, kServer},
    {"_segmentOf", M, "ADObject", kNotCache, kServer},
    {"_collectorSegmentOf", M, "ADObject", kNotCache, kServer},
    {"get_unversionedClassExtent", M, "ADObject", kNotCache, kServer},
    {"get_classExtent", M, "ADObject", kNotCache, kServer},
    {"latestVersion", M, "ADObject", kCache, kServer},
    {"materialize", M, "ADObject", kCache, kServer},
    {"getCollector", M, "ADObject", kCache, kServer},
    {"findController", M, "ADObject", kCache, kServer},
    {"isFrozen", M, "ADObject", kCache, kServer},
    {"isVisible", M, "ADObject", kCache, kServer},
    {"isDestructed", M, "ADObject", kCache, kServer},
    {"setDestructed", M, "ADObject", kCache, kServer},
    {"classSize", M, "ADObject", kCache, kServer},
    {"ptrStorage", M, "ADObject", kCache, kServer},
    {"_get_OID", M, "ADObject", kNotCache, kServer},
    {"_set_oid1", M, "ADObject", kNotCache, kServer},
    {"deleteLinks", M, "ADObject", kCache, kServer},
    {"destructRelObjs", M, "ADObject", kCache, kServer},
    {"deleteString", M, "ADObject", kCache, kServer},
    {"deleteSequence", M, "ADObject", kCache, kServer},
    {"createIdIndex", M, "ADObject", kCache, kServer},
    {"cleanup", M, "ADObject", kNotCache, kServer},
    {"assign", M, "ADObject", kCache, kServer},
    {"osrelPreviousId", A, "ADObject", kCache, kServer},
    {"adBackptr", A, "ADObject", kCache, kServer},
    {"pAnnotationText", R, "ADAnnotatedObject", kCache, kNotServer},
    {"adName", A, "RVPart", kCache, kNotServer},
    {"component", A, "RVPart", kCache, kNotServer},
    {"deleteLog", A, "RVPart", kCache, kNotServer},
    {"list", M, "RVPart", kCache, kNotServer},
    {"retrieve", M, "RVPart", kCache, kNotServer},
    {"store", M, "RVPart", kCache, kNotServer},
    {"source", R, "ADLink", kCache, kNotServer},
    {"target", R, "ADLink", kCache, kNotServer},
    {"getSource", M, "ADLink", kCache, kNotServer},
    {"getTarget", M, "ADLink", kCache, kNotServer},
    {"sourceIsControlling", M, "ADLink", kCache, kNotServer},
    {"targetIsControlling", M, "ADLink", kCache, kNotServer},
    {"remove_source", M, "ADLink", kCache, kNotServer},
    {"remove_target", M, "ADLink", kCache, kNotServer},
    {"adSource", A, "ADLink", kCache, kServer},
    {"adTarget", A, "ADLink", kCache, kServer},
    {"_get_adSource", M, "ADLink", kNotCache, kServer},
    {"_get_adTarget", M, "ADLink", kNotCache, kServer},
    {"_set_adSource", M, "ADLink", kNotCache, kServer},
    {"_set_adTarget", M, "ADLink", kNotCache, kServer},
    {"assign_adSource", M, "ADLink", kNotCache, kServer},
    {"assign_adTarget", M, "ADLink", kNotCache, kServer},
    {"findMatch", M, "ADLink", kCache, kServer},
    {"replaceLink", M, "ADLink", kCache, kServer},
    {"delete_link", M, "ADLink", kCache, kServer},
    {"getById", M, "ADViewRoot", kCache, kServer},
    {"removeFromPlasma", M, "ADViewRoot", kCache, kServer},
    {"addToPlasma", M, "ADViewRoot", kNotCache, kServer},
};

// The kernel's version classes, and its classes on both roads. Which of them
// the headers of each road's code define whole is read from the headers
// (headersDefineClass).
constexpr std::string_view kVersionClass = "RVVersion";
// A named constant because isKernelVersionClassName compares with it directly, while
// kKernelClasses lists it as well.
constexpr std::string_view kCollectorVersionClass = "RVCollectorClass_version";
// The names isKernelClassName searches. Both version classes are listed, so every kernel version
// class is also a kernel class.
constexpr std::string_view kKernelClasses[] = {"ADObject", "ADAnnotatedObject", "RVPart", "ADLink", "ADViewRoot",
                                               kVersionClass, "RVCollectorClass", kCollectorVersionClass};

}  // namespace

// The switch covers each enumerator. The final return answers a value outside the three, such as
// one cast from an integer.
const char* memberKindName(MemberKind kind) {
  switch (kind) {
    case MemberKind::Attribute:
      return "attribute";
    case MemberKind::Relationship:
      return "relationship";
    case MemberKind::Method:
      return "method";
  }
  return "member";
}

// Exact, case-sensitive linear search; a name outside kKernelClasses yields false.
bool isKernelClassName(std::string_view name) {
  return std::find(std::begin(kKernelClasses), std::end(kKernelClasses), name) != std::end(kKernelClasses);
}

// Both names are in kKernelClasses, so a true answer here implies isKernelClassName.
bool isKernelVersionClassName(std::string_view name) {
  return name == kVersionClass || name == kCollectorVersionClass;
}

// Because && short-circuits, headersDefineClass is asked only for the kernel's own classes; any
// other name yields false whatever the headers hold.
bool isKernelClassDefinedWhole(std::string_view name, CodeRoad road) {
  return isKernelClassName(name) && headersDefineClass(name, road);
}

// Works like isKernelClassDefinedWhole, but asks globalHeaderDefinesClass, with no road.
bool isKernelClassOfGlobalHeader(std::string_view name) {
  return isKernelClassName(name) && globalHeaderDefinesClass(name);
}

// Walks kMembers in order and copies each row that applies, so the result keeps the table's order.
// A row is taken when it is declared on the server, when its owner is ADObject, or when its owner
// is among ancestorNames; the cache flag is not consulted. For example, {"ADLink"} yields
// ADObject's rows, every server row (such as "getById" of ADViewRoot) and ADLink's rows (such as
// "source"), but not "pAnnotationText". An empty list still yields ADObject's rows and the server
// rows.
std::vector<KernelMember> kernelMembersOf(const std::vector<std::string_view>& ancestorNames) {
  std::vector<KernelMember> taken;
  for (const KernelMember& member : kMembers) {
    // Exact name comparison; the order of ancestorNames does not matter.
    bool ancestor = std::find(ancestorNames.begin(), ancestorNames.end(), member.owner) != ancestorNames.end();
    if (member.server || member.owner == "ADObject" || ancestor) taken.push_back(member);
  }
  return taken;
}

// Asks with the server road, so only rows whose server flag is set count: "get" yields true,
// "whoAmI" false.
bool isServerKernelMemberName(std::string_view name) { return findKernelMember(name, CodeRoad::Server) != nullptr; }

// Returns the first row in table order whose name matches and whose flags fit the road. An empty
// optional compares unequal to both roads, so with no road any row of the name matches. The owner
// is not checked here: with the cache road, "source" yields ADLink's row whatever the class
// derives from, and the returned owner tells the caller which ancestor declares it. For example,
// "cleanup" gives null on the cache road and the row on the server road. The pointer refers into
// the static table and stays valid.
const KernelMember* findKernelMember(std::string_view name, std::optional<CodeRoad> road) {
  for (const KernelMember& member : kMembers)
    if (member.name == name && (road != CodeRoad::Server || member.server) && (road != CodeRoad::Cache || member.cache))
      return &member;
  // No row of that name is taken on the road.
  return nullptr;
}
