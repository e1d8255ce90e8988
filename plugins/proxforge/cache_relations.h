// What the generator writes for relationships: navigation of a class's
// relationships, and for a relationship (link) class its two ends, their
// removal, the link constructors and the extra declarations.
#pragma once
#include "cache_model.h"
#include "cache_text.h"

namespace cachegen {

// A relationship class's ends. A class read from a class file may lack one; it
// is then written with an empty end (no names, mask 0).
const RelNode& sourceEndOf(const ClassNode& cls);
const RelNode& targetEndOf(const ClassNode& cls);

void writeBasicRel(const CacheText& out, const char* className, const RelNode& rel, bool decl);
void writeRelAttrib(const CacheText& out, const char* className, const RelNode& end, bool decl);
void writeRemoveRel(const CacheText& out, const char* className, const RelNode& end, bool decl);
void writeRelCollection(const CacheText& out, const char* className, const RelNode& end);
void writeCardinalityCheck(const CacheText& out, const char* className, const RelNode& end);
void writeRelHandle(const CacheText& out, const CacheClass& cls, bool decl);
void writeConstructRel(const CacheText& out, const CacheClass& cls);
void writeRelCacheMethods(const CacheText& out, const CacheClass& cls, bool decl);

}  // namespace cachegen
