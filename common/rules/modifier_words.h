// The modifier words of the object-model IDL dialect, each spelled once: the
// server IDL generator writes them, and the schema emitter's vocabulary lists
// those it gives a meaning to, which every emitter and check that compares a
// modifier with one names.
#pragma once
#include <string_view>

namespace modifier {
// Class words and constraint keywords.
inline constexpr std::string_view kDllname = "dllname";
inline constexpr std::string_view kFilestem = "filestem";
inline constexpr std::string_view kAdcp = "adcp";
inline constexpr std::string_view kAdToolInterface = "adToolInterface";
inline constexpr std::string_view kAdClassExtent = "adClassExtent";
inline constexpr std::string_view kAbstract = "abstract";
inline constexpr std::string_view kExtentSegment = "extentSegment";
inline constexpr std::string_view kTransient = "transient";
inline constexpr std::string_view kVersionClass = "versionClass";
inline constexpr std::string_view kCollector = "collector";
inline constexpr std::string_view kVersionParent = "versionParent";
inline constexpr std::string_view kAdCreateConstraint = "adCreateConstraint";
inline constexpr std::string_view kAdUpdateConstraint = "adUpdateConstraint";
inline constexpr std::string_view kAdDeleteConstraint = "adDeleteConstraint";
inline constexpr std::string_view kAdConstraintPrototype = "adConstraintPrototype";
// Member words (adSource and adTarget stand at a link class too).
inline constexpr std::string_view kAdSource = "adSource";
inline constexpr std::string_view kAdTarget = "adTarget";
inline constexpr std::string_view kRuntime = "runtime";
inline constexpr std::string_view kCard = "card";
inline constexpr std::string_view kAdMin = "adMin";
inline constexpr std::string_view kAdMax = "adMax";
inline constexpr std::string_view kControlling = "controlling";
inline constexpr std::string_view kAdControlling = "adControlling";
inline constexpr std::string_view kMandatory = "mandatory";
inline constexpr std::string_view kPrimary = "primary";
inline constexpr std::string_view kAdPrimary = "adPrimary";
inline constexpr std::string_view kRelObj = "relObj";
inline constexpr std::string_view kAdLink = "adLink";
inline constexpr std::string_view kOrdered = "ordered";
inline constexpr std::string_view kAdOrdered = "adOrdered";
inline constexpr std::string_view kAdRel = "adRel";
inline constexpr std::string_view kUserData = "userData";
inline constexpr std::string_view kNoData = "noData";
inline constexpr std::string_view kNoInherit = "noInherit";
inline constexpr std::string_view kBulkChangeType = "bulkChangeType";
inline constexpr std::string_view kNoneChangeType = "noneChangeType";
inline constexpr std::string_view kRvinternal = "rvinternal";
inline constexpr std::string_view kNoDelete = "noDelete";
inline constexpr std::string_view kNonVersioned = "nonVersioned";
inline constexpr std::string_view kImbed = "imbed";
inline constexpr std::string_view kUserSetter = "userSetter";
// Method words.
inline constexpr std::string_view kApi = "api";
inline constexpr std::string_view kVirtual = "virtual";
inline constexpr std::string_view kStatic = "static";  // of a member too
inline constexpr std::string_view kInitFunc = "initFunc";
inline constexpr std::string_view kTermFunc = "termFunc";
inline constexpr std::string_view kOverload = "overload";
inline constexpr std::string_view kStar = "star";
inline constexpr std::string_view kConst = "const";
inline constexpr std::string_view kVersioned = "versioned";  // of a member too
inline constexpr std::string_view kSub = "sub";  // and every word that begins with it
inline constexpr std::string_view kRef = "ref";
inline constexpr std::string_view kMethodName = "methodName";
inline constexpr std::string_view kConstructor = "constructor";
inline constexpr std::string_view kOverride = "override";
// A member's index words.
inline constexpr std::string_view kIndex = "index";
inline constexpr std::string_view kAdIndex = "adIndex";
inline constexpr std::string_view kIndexPath = "indexPath";
inline constexpr std::string_view kAdIndexPath = "adIndexPath";
inline constexpr std::string_view kIndexable = "indexable";
inline constexpr std::string_view kAdIndexable = "adIndexable";
inline constexpr std::string_view kSetIndex = "setIndex";
// Words the server IDL generator writes that the schema emitter keeps without
// effect: a class that is not a link, a relationship's end that is not the
// primary one, and a method's access.
inline constexpr std::string_view kIsObjectClass = "isObjectClass";
inline constexpr std::string_view kAdInverse = "adInverse";
inline constexpr std::string_view kPrivate = "private";
inline constexpr std::string_view kProtected = "protected";
inline constexpr std::string_view kPublic = "public";
}  // namespace modifier
