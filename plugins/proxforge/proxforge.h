// The cache C++ generator's exports, for programs that link it directly: the
// entry point and each step of the generator, under their plain names.
#pragma once
#include <cstdint>
#include <cstdio>

#include "exchange_model.h"

// The generators of a type-table row's setter, getter and initializer.
enum CacheSetter { CACHE_SET_NONE, CACHE_SET_LITERAL, CACHE_SET_FLOAT, CACHE_SET_CHARSTAR, CACHE_SET_BULKDATA };
// The string getter and initializer belong to no row of the table.
enum CacheGetter { CACHE_GET_LITERAL, CACHE_GET_LITERAL_ADDRESS, CACHE_GET_RVSTRING };
enum CacheInit {
  CACHE_INIT_NONE, CACHE_INIT_NUMBER, CACHE_INIT_BOOLEAN, CACHE_INIT_CHARACTER, CACHE_INIT_CHARSTAR, CACHE_INIT_BULKDATA,
  CACHE_INIT_RVSTRING
};

// One supported IDL type: its member type in the cache class, the member type
// of a sequence attribute (null when the row has none) and its generators.
struct CacheTypeRow {
  const char* idlType;
  const char* memberType;
  const char* sequenceMemberType;
  CacheSetter setter;
  CacheGetter getter;
  CacheInit init;
};

extern "C" {
// Writes the module's "_.hpp", "_.cpo" and, when absent, ".cpp" files into the
// current directory. 1 when they were written, 0 when one could not be.
int Generate(ModuleNode* module);
// Generate for a program that has asked findCacheRecordProblem itself (to name
// the line of the record at fault) and found nothing: the same files, without
// asking those checks a second time.
int GenerateRecordChecked(ModuleNode* module);

// The steps. A null file is an absent file: the step writes nothing to it. The
// class steps read the class's parentName as the implementation base class
// ("_" + the parent), as Generate hands it to them.
void generateCopyright(std::FILE* file, const char* moduleName, int userVariant);
void addOpenComment(std::FILE* file, int indent);
void addCloseComment(std::FILE* file, int indent);
void generateObjFactory(std::FILE* file, const ModuleNode* module, int prototypeOnly);
void printMask(std::FILE* file, uint32_t mask);
int calculateKey(const char* className);
const CacheTypeRow* mapType(const char* type);
// The result stays valid until the next call on the same thread.
const char* convertType(const char* type);
// A new copy (free it with free) without a trailing "*" and then a trailing blank.
char* noStar(const char* type);

void printClass(const ClassNode* cls, std::FILE* header, std::FILE* code, std::FILE* user);
void printCacheMethods(const ClassNode* cls, std::FILE* header, std::FILE* code);
void printHandleClass(std::FILE* file, const ClassNode* cls, int decl);
void processCheckObjDir(std::FILE* file, const ClassNode* cls);
void printMethod(std::FILE* header, std::FILE* body, std::FILE* forward, const MethodNode* method, const char* className);
void processChangeNotification(std::FILE* file, const char* memberName, int memberIndex);

void setLiteral(std::FILE* file, const char* className, const char* memberType, const AttrNode* attr, int decl, int memberIndex);
void setFloat(std::FILE* file, const char* className, const char* memberType, const AttrNode* attr, int decl, int memberIndex);
void setCharStar(std::FILE* file, const char* className, const char* memberType, const AttrNode* attr, int decl, int memberIndex);
void setBulkData(std::FILE* file, const char* className, const char* memberType, const AttrNode* attr, int decl, int memberIndex);
void getLiteral(std::FILE* file, const char* className, const char* memberType, const AttrNode* attr, int decl);
void getLiteralAddress(std::FILE* file, const char* className, const char* memberType, const AttrNode* attr, int decl);
void getRVString(std::FILE* file, const char* className, const char* memberType, const AttrNode* attr, int decl);
void initNumber(std::FILE* file, const char* memberType, const AttrNode* attr);
void initBoolean(std::FILE* file, const char* memberType, const AttrNode* attr);
void initCharacter(std::FILE* file, const char* memberType, const AttrNode* attr);
void initCharStar(std::FILE* file, const char* memberType, const AttrNode* attr);
void initBulkData(std::FILE* file, const char* memberType, const AttrNode* attr);
void initRVString(std::FILE* file, const char* memberType, const AttrNode* attr);

void getBasicRel(std::FILE* file, const char* className, const RelNode* rel, int decl);
void getRelAttrib(std::FILE* file, const char* className, const RelNode* end, int decl);
void removeRel(std::FILE* file, const char* className, const RelNode* end, int decl);
void handleRelCollection(std::FILE* file, const char* className, const RelNode* end);
void processCardinalityCheck(std::FILE* file, const char* className, const RelNode* end);
void printRelHandle(std::FILE* file, const ClassNode* cls, int decl);
void processConstructRel(std::FILE* file, const ClassNode* cls);
void printRelCacheMethods(std::FILE* file, const ClassNode* cls, int decl);
}
