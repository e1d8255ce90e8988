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

// The walkers of a relationship read the far end of its link: farEnd names
// it ("source" or "target"); null leaves it to the relationship's Primary mark.
void writeBasicRel(const CacheText& out, const char* className, const RelNode& rel, bool decl,
                   const char* farEnd = nullptr);
// The far end ("source" or "target") that the walkers of each relationship
// read, built once for a module from its link classes: the other end from
// the one that names the class and the relationship.
FarEnds farEndsOf(const ModuleNode& module);
// The far end of the relationship in the class's module; null when no link
// class of it names one end alone with the class and the relationship.
const char* farEndOf(const CacheClass& cls, const RelNode& rel);
void writeRelAttrib(const CacheText& out, const char* className, const RelNode& end, bool decl);
void writeRemoveRel(const CacheText& out, const char* className, const RelNode& end, bool decl);
void writeRelCollection(const CacheText& out, const char* className, const RelNode& end);
void writeCardinalityCheck(const CacheText& out, const char* className, const RelNode& end);
void writeRelHandle(const CacheText& out, const CacheClass& cls, bool decl);
void writeConstructRel(const CacheText& out, const CacheClass& cls);
void writeRelCacheMethods(const CacheText& out, const CacheClass& cls, bool decl);

}  // namespace cachegen
