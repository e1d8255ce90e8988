// The records of a class file: each keyword with the kinds of its fields, in
// order. The reader and the writer both work from this one table.
#pragma once
#include <string_view>

enum class ClsKeyword {
  Class, SrcRel, TgtRel, Rel, Attr, Method, MethodParam,
  UpdtCon, ConProto, AdIndex, AdIndexPath, CreateConst, DelConst,
  Fwd, HppPass, CpoPass,
};

// One letter per field: 'N' a name or type of at most 199 characters, 'I' a
// signed decimal 32-bit integer, 'T' a text with line feeds written as BEL.
struct ClsRecordShape {
  ClsKeyword keyword;
  std::string_view word;
  std::string_view fields;

  constexpr int fieldCount() const { return static_cast<int>(fields.size()); }
  // A record whose last field is a text lets that field run to the end of
  // the line, "|" included.
  constexpr bool lastFieldIsText() const { return !fields.empty() && fields.back() == 'T'; }
};

inline constexpr ClsRecordShape kClsRecords[] = {
  {ClsKeyword::Class, "CLASS", "NNNNIITTN"},
  {ClsKeyword::SrcRel, "SRCREL", "NNNNNITII"},
  {ClsKeyword::TgtRel, "TGTREL", "NNNNNITII"},
  {ClsKeyword::Rel, "REL", "NNNNNITII"},
  {ClsKeyword::Attr, "ATTR", "NNIT"},
  {ClsKeyword::MethodParam, "METHOD_PARAM", "NNI"},
  {ClsKeyword::Method, "METHOD", "NNIT"},
  {ClsKeyword::Fwd, "FWD", "T"},
  {ClsKeyword::HppPass, "HPP_PASS", "T"},
  {ClsKeyword::CpoPass, "CPO_PASS", "T"},
  {ClsKeyword::UpdtCon, "UPDTCON", "T"},
  {ClsKeyword::ConProto, "CONPROTO", "T"},
  {ClsKeyword::AdIndex, "ADINDEX", "T"},
  {ClsKeyword::AdIndexPath, "ADINDEXPATH", "T"},
  {ClsKeyword::CreateConst, "CREATE_CONST", "T"},
  {ClsKeyword::DelConst, "DEL_CONST", "T"},
};

// The record a keyword names (exact, case-sensitive), or null for a module-name line.
constexpr const ClsRecordShape* findClsRecord(std::string_view word) {
  for (const auto& record : kClsRecords)
    if (record.word == word) return &record;
  return nullptr;
}

constexpr const ClsRecordShape& clsRecord(ClsKeyword keyword) {
  for (const auto& record : kClsRecords)
    if (record.keyword == keyword) return record;
  return kClsRecords[0];
}

// Limits of a class-file line that the format keeps.
inline constexpr int kClsMaxFields = 20;
inline constexpr int kClsKeywordBufferSize = 50;

// Where each field of a record stands on its line, counted from 1 after the
// keyword, in the order of the table's letters.
namespace cls_field {
// CLASS
inline constexpr int kClassName = 1, kClassExtraName = 2, kClassDllName = 3, kClassParentName = 4,
                     kClassIsRelClass = 5, kClassMask = 6, kClassComment = 7, kClassExtraText = 8,
                     kClassTermFuncName = 9;
// SRCREL, TGTREL and REL
inline constexpr int kRelName = 1, kRelEndAttrName = 2, kRelInverseName = 3, kRelTypeName = 4, kRelClassName = 5,
                     kRelMask = 6, kRelComment = 7, kRelMinValue = 8, kRelMaxValue = 9;
// ATTR and METHOD
inline constexpr int kAttrName = 1, kAttrTypeName = 2, kAttrMask = 3, kAttrComment = 4;
inline constexpr int kMethodName = 1, kMethodReturnType = 2, kMethodMask = 3, kMethodComment = 4;
// METHOD_PARAM
inline constexpr int kParamName = 1, kParamTypeName = 2, kParamMask = 3;
// The records of one text (FWD, UPDTCON, ...)
inline constexpr int kText = 1;

// The letter of a field in the table.
constexpr char kindOf(ClsKeyword keyword, int field) { return clsRecord(keyword).fields[static_cast<size_t>(field - 1)]; }

static_assert(clsRecord(ClsKeyword::Class).fieldCount() == kClassTermFuncName);
static_assert(kindOf(ClsKeyword::Class, kClassIsRelClass) == 'I' && kindOf(ClsKeyword::Class, kClassMask) == 'I');
static_assert(kindOf(ClsKeyword::Class, kClassComment) == 'T' && kindOf(ClsKeyword::Class, kClassExtraText) == 'T');
static_assert(clsRecord(ClsKeyword::Rel).fieldCount() == kRelMaxValue && kindOf(ClsKeyword::Rel, kRelMask) == 'I');
static_assert(kindOf(ClsKeyword::Rel, kRelComment) == 'T' && kindOf(ClsKeyword::Rel, kRelMinValue) == 'I');
static_assert(clsRecord(ClsKeyword::Attr).fieldCount() == kAttrComment && kindOf(ClsKeyword::Attr, kAttrMask) == 'I');
static_assert(clsRecord(ClsKeyword::Method).fieldCount() == kMethodComment &&
              kindOf(ClsKeyword::Method, kMethodMask) == 'I');
static_assert(clsRecord(ClsKeyword::MethodParam).fieldCount() == kParamMask &&
              kindOf(ClsKeyword::MethodParam, kParamMask) == 'I');
static_assert(clsRecord(ClsKeyword::Fwd).fieldCount() == kText);
}  // namespace cls_field
