// The ids of the editor's strings: the tab texts of the class settings
// notebook, the texts of its lists, and the information area's texts. A frame
// window's title is the string of its id (template_ids.h), and a menu item's
// information text is the string of its command id (command_ids.h).
#pragma once

namespace velmora {

// The tabs of the class settings notebook.
inline constexpr int kGeneralTabString = 4000;
inline constexpr int kDescriptionTabString = 4001;
inline constexpr int kAttributesTabString = 4002;
inline constexpr int kRelationshipsTabString = 4003;
inline constexpr int kMethodsTabString = 4004;
inline constexpr int kAttrConstraintsTabString = 4005;
inline constexpr int kConstraintsTabString = 4006;
inline constexpr int kHppPassthruTabString = 4007;
inline constexpr int kCppPassthruTabString = 4008;

// The types an attribute's type list offers, first to last.
inline constexpr int kCharTypeString = 4020;
inline constexpr int kEnumTypeString = 4021;
inline constexpr int kDoubleTypeString = 4022;
inline constexpr int kFloatTypeString = 4023;
inline constexpr int kBooleanTypeString = 4024;
inline constexpr int kStringTypeString = 4025;
inline constexpr int kShortTypeString = 4026;
inline constexpr int kLongTypeString = 4027;
inline constexpr int kUnsignedShortTypeString = 4028;
inline constexpr int kUnsignedLongTypeString = 4029;
inline constexpr int kOctetSequenceTypeString = 4030;
inline constexpr int kFirstTypeString = kCharTypeString;
inline constexpr int kLastTypeString = kOctetSequenceTypeString;

// The index kinds of an attribute.
inline constexpr int kNoIndexString = 4040;
inline constexpr int kOrderedIndexString = 4041;
inline constexpr int kNoDuplicatesIndexString = 4042;
inline constexpr int kCopyKeyIndexString = 4043;
inline constexpr int kOrderedNoDuplicatesIndexString = 4044;
inline constexpr int kOrderedCopyKeyIndexString = 4045;

// The cardinalities of a relationship, in list order; a relationship's relCard
// is the id of the string that names its cardinality.
inline constexpr int kOneToOneString = 4050;
inline constexpr int kOneToManyString = 4051;
inline constexpr int kManyToOneString = 4052;
inline constexpr int kManyToManyString = 4053;
inline constexpr int kFirstCardinality = kOneToOneString;
inline constexpr int kLastCardinality = kManyToManyString;

// The main window's information area when no menu item is highlighted.
inline constexpr int kInfoAreaDefaultString = 5999;

// Information texts of the string table that no menu item of the editor has.
inline constexpr int kSubsystemOptionsString = 6000;
inline constexpr int kLoadFromDllString = 6002;
inline constexpr int kLoadBaseSubsystemString = 6003;
inline constexpr int kGenerateOptionsString = 6004;
inline constexpr int kGenerateIdlString = 6005;
inline constexpr int kGenerateCppString = 6007;
inline constexpr int kEditOptionsString = 6008;
inline constexpr int kSelectedOptionsString = 6013;
inline constexpr int kViewOptionsString = 6016;
inline constexpr int kHelpOptionsString = 6020;
inline constexpr int kSubsystemLoadOptionsString = 6031;
inline constexpr int kOstravalOptionsString = 6039;
inline constexpr int kHideSubsystemString = 6042;
inline constexpr int kShowSubsystemString = 6043;

}  // namespace velmora
