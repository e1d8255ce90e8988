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

  int fieldCount() const { return static_cast<int>(fields.size()); }
  // A record whose last field is a text lets that field run to the end of
  // the line, "|" included.
  bool lastFieldIsText() const { return !fields.empty() && fields.back() == 'T'; }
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
inline const ClsRecordShape* findClsRecord(std::string_view word) {
  for (const auto& record : kClsRecords)
    if (record.word == word) return &record;
  return nullptr;
}

inline const ClsRecordShape& clsRecord(ClsKeyword keyword) {
  for (const auto& record : kClsRecords)
    if (record.keyword == keyword) return record;
  return kClsRecords[0];
}

// Limits of a class-file line that the format keeps.
inline constexpr int kClsMaxFields = 20;
inline constexpr int kClsKeywordBufferSize = 50;
