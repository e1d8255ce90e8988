// The plug-in's exports: Generate, and each step of the generator writing to
// stdio files, for callers that drive the steps themselves.
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <string>

#include "cache_accessors.h"
#include "cache_class.h"
#include "cache_frame.h"
#include "cache_generate.h"
#include "cache_relations.h"
#include "cache_types.h"
#include "plugin_export.h"
#include "proxforge.h"

using namespace cachegen;

namespace {

// Writes one line, "proxforge: " then the step name and the message, and flushes standard error so
// the line is out before the export returns; the boundary test checks that prefix.
void reportEscaped(const char* step, const char* what) {
  std::fprintf(stderr, "proxforge: %s: %s\n", step, what);
  std::fflush(stderr);
}

// Runs the body of an export: nothing thrown inside the generator may cross
// into the caller, whose frames know nothing of C++ exceptions. What escapes
// is reported, and the export answers failed.
template <typename Result, typename Body>
Result guarded(const char* step, Result failed, Body body) noexcept {
  // A std::exception gives its what() text, and anything else thrown, such as a plain int, is
  // reported as "unknown failure". Either way control falls through to return failed, so the
  // caller sees the same value as for an ordinary failure, such as 0 from Generate or null from
  // mapType.
  try {
    return body();
  } catch (const std::exception& error) {
    reportEscaped(step, error.what());
  } catch (...) {
    reportEscaped(step, "unknown failure");
  }
  return failed;
}

// This overload serves steps with no result. It wraps the body in a lambda that returns 0, so the
// one try and catch above serve both, and it drops that 0.
template <typename Body>
void guarded(const char* step, Body body) noexcept {
  guarded(step, 0, [&] {
    body();
    return 0;
  });
}

// The texts of one step call, one per distinct file, written out when the
// step is done. The same file passed twice is one text, so a step can tell it.
class StepFiles {
public:
  StepFiles() = default;
  // Copying is deleted because each CacheText handed out points into texts_, and a copy would
  // write every text a second time.
  StepFiles(const StepFiles&) = delete;
  StepFiles& operator=(const StepFiles&) = delete;
  // Writes each non-empty text in the order its file was first asked for. The destructor also runs
  // while a thrown step unwinds, so text made before the throw is still written before guarded
  // reports it.
  ~StepFiles() {
    for (auto& [file, text] : texts_)
      if (!text.text().empty()) std::fwrite(text.text().data(), 1, text.text().size(), file);
  }

  // A null file gives an absent text. Files are compared by pointer, so printClass(cls, f, f,
  // nullptr) gets two equal texts sharing one TextPrinter, which keeps their writes in call order
  // and writes them to f once; its third text is absent.
  CacheText text(std::FILE* file) {
    if (!file) return CacheText();
    for (auto& [known, text] : texts_)
      if (known == file) return CacheText(&text);
    texts_.emplace_back(file, TextPrinter());
    return CacheText(&texts_.back().second);
  }

private:
  // A deque keeps references to earlier elements valid across emplace_back, so a CacheText taken
  // for the first file still points at its TextPrinter after another file is added.
  std::deque<std::pair<std::FILE*, TextPrinter>> texts_;
};

// Shared by the four set exports, which differ only in setter. A null attr writes nothing, and
// null names become empty strings.
void attributeStep(std::FILE* file, const char* className, const char* memberType, const AttrNode* attr, int decl,
                   int index, CacheSetter setter) {
  if (!attr) return;
  StepFiles files;
  writeSetter(files.text(file), setter, className ? className : "", memberType ? memberType : "", *attr, decl, index);
}

// As attributeStep, for the three get exports, with no member index.
void getterStep(std::FILE* file, const char* className, const char* memberType, const AttrNode* attr, int decl,
                CacheGetter getter) {
  if (!attr) return;
  StepFiles files;
  writeGetter(files.text(file), getter, className ? className : "", memberType ? memberType : "", *attr, decl);
}

// As attributeStep, for the six init exports, which take no class name.
void initStep(std::FILE* file, const char* memberType, const AttrNode* attr, CacheInit init) {
  if (!attr) return;
  StepFiles files;
  writeInitializer(files.text(file), init, memberType ? memberType : "", *attr);
}

// The relation exports pass their write call as step; a null relation writes nothing.
template <typename Step>
void relStep(std::FILE* file, const char* className, const RelNode* rel, Step step) {
  if (!rel) return;
  StepFiles files;
  step(files.text(file), className ? className : "", *rel);
}

// The class exports pass their write call as step, which gets the class converted by
// CacheClass::fromPrefixed, the same conversion printClass uses; a null class writes nothing.
template <typename Step>
void classStep(std::FILE* file, const ClassNode* cls, Step step) {
  if (!cls) return;
  StepFiles files;
  step(files.text(file), CacheClass::fromPrefixed(*cls));
}

}  // namespace

// Answers 1 only when module is not null and generateModule reports success. A null module, a
// failed write or anything thrown gives 0.
PLUGIN_EXPORT int Generate(ModuleNode* module) {
  return guarded("Generate", 0, [&] { return module && generateModule(*module) ? 1 : 0; });
}

// The same, but RecordChecks::askedByCaller tells generateModule that the record checks have
// already run.
PLUGIN_EXPORT int GenerateRecordChecked(ModuleNode* module) {
  return guarded("GenerateRecordChecked", 0, [&] {
    return module && generateModule(*module, RecordChecks::askedByCaller) ? 1 : 0;
  });
}

// Any nonzero userVariant counts as true; a null module name becomes an empty one.
PLUGIN_EXPORT void generateCopyright(std::FILE* file, const char* moduleName, int userVariant) {
  guarded("generateCopyright", [&] {
    StepFiles files;
    writeBanner(files.text(file), moduleName ? moduleName : "", userVariant != 0);
  });
}

PLUGIN_EXPORT void addOpenComment(std::FILE* file, int indent) {
  guarded("addOpenComment", [&] {
    StepFiles files;
    openCommentBox(files.text(file), indent);
  });
}

PLUGIN_EXPORT void addCloseComment(std::FILE* file, int indent) {
  guarded("addCloseComment", [&] {
    StepFiles files;
    closeCommentBox(files.text(file), indent);
  });
}

// A null module writes nothing; a nonzero prototypeOnly counts as true.
PLUGIN_EXPORT void generateObjFactory(std::FILE* file, const ModuleNode* module, int prototypeOnly) {
  guarded("generateObjFactory", [&] {
    if (!module) return;
    StepFiles files;
    writeObjectFactory(files.text(file), *module, prototypeOnly != 0, true);
  });
}

PLUGIN_EXPORT void printMask(std::FILE* file, uint32_t mask) {
  guarded("printMask", [&] {
    StepFiles files;
    writeMask(files.text(file), mask);
  });
}

// A null name hashes as empty and gives 0, the same value a throw gives, so 0 alone does not tell
// the two apart.
PLUGIN_EXPORT int calculateKey(const char* className) {
  return guarded("calculateKey", 0, [&] { return classKey(className ? className : ""); });
}

// The row returned lives in a static table, so the caller keeps it without freeing. Null means no
// row matched or the lookup threw.
PLUGIN_EXPORT const CacheTypeRow* mapType(const char* type) {
  return guarded("mapType", static_cast<const CacheTypeRow*>(nullptr), [&] { return findTypeRow(type ? type : ""); });
}

// The thread_local string keeps the returned text alive after the call, and each call on that
// thread overwrites it. A throw gives null.
PLUGIN_EXPORT const char* convertType(const char* type) {
  return guarded("convertType", static_cast<const char*>(nullptr), [&] {
    thread_local std::string converted;
    converted = convertedType(type ? type : "");
    return converted.c_str();
  });
}

// Allocated with malloc so that a caller in another language can release it with free; the extra
// byte holds the terminating null. Null comes back when malloc fails or something throws.
PLUGIN_EXPORT char* noStar(const char* type) {
  return guarded("noStar", static_cast<char*>(nullptr), [&] {
    std::string copy = withoutStar(type ? type : "");
    char* result = static_cast<char*>(std::malloc(copy.size() + 1));
    if (result) std::memcpy(result, copy.c_str(), copy.size() + 1);
    return result;
  });
}

// The three files share one StepFiles, so a header and code file that are the same FILE get one
// text holding both in write order. A null user file takes writes and keeps nothing.
PLUGIN_EXPORT void printClass(const ClassNode* cls, std::FILE* header, std::FILE* code, std::FILE* user) {
  guarded("printClass", [&] {
    if (!cls) return;
    StepFiles files;
    writeClass(CacheClass::fromPrefixed(*cls), {files.text(header), files.text(code), files.text(user)});
  });
}

// As printClass, with no user file.
PLUGIN_EXPORT void printCacheMethods(const ClassNode* cls, std::FILE* header, std::FILE* code) {
  guarded("printCacheMethods", [&] {
    if (!cls) return;
    StepFiles files;
    writeCacheMethods(CacheClass::fromPrefixed(*cls), files.text(header), files.text(code));
  });
}

// A nonzero decl counts as true, here and in the other class and relation steps.
PLUGIN_EXPORT void printHandleClass(std::FILE* file, const ClassNode* cls, int decl) {
  guarded("printHandleClass", [&] {
    classStep(file, cls, [&](const CacheText& out, const CacheClass& c) { writeHandleClass(out, c, decl != 0); });
  });
}

PLUGIN_EXPORT void processCheckObjDir(std::FILE* file, const ClassNode* cls) {
  guarded("processCheckObjDir", [&] {
    classStep(file, cls, [](const CacheText& out, const CacheClass& c) { writeCheckObjDir(out, c); });
  });
}

// Any two of header, body and forward may be the same FILE and then share one text; a null class
// name becomes empty.
PLUGIN_EXPORT void printMethod(std::FILE* header, std::FILE* body, std::FILE* forward, const MethodNode* method,
                               const char* className) {
  guarded("printMethod", [&] {
    if (!method) return;
    StepFiles files;
    writeMethod(files.text(header), files.text(body), files.text(forward), *method, className ? className : "");
  });
}

// memberIndex is passed on unchanged; a null member name becomes empty.
PLUGIN_EXPORT void processChangeNotification(std::FILE* file, const char* memberName, int memberIndex) {
  guarded("processChangeNotification", [&] {
    StepFiles files;
    writeChangeNotification(files.text(file), memberName ? memberName : "", memberIndex);
  });
}

// The four setters differ only in the CacheSetter they pass on.
PLUGIN_EXPORT void setLiteral(std::FILE* file, const char* className, const char* memberType, const AttrNode* attr,
                              int decl, int memberIndex) {
  guarded("setLiteral", [&] {
    attributeStep(file, className, memberType, attr, decl, memberIndex, CACHE_SET_LITERAL);
  });
}
PLUGIN_EXPORT void setFloat(std::FILE* file, const char* className, const char* memberType, const AttrNode* attr,
                            int decl, int memberIndex) {
  guarded("setFloat", [&] {
    attributeStep(file, className, memberType, attr, decl, memberIndex, CACHE_SET_FLOAT);
  });
}
PLUGIN_EXPORT void setCharStar(std::FILE* file, const char* className, const char* memberType, const AttrNode* attr,
                               int decl, int memberIndex) {
  guarded("setCharStar", [&] {
    attributeStep(file, className, memberType, attr, decl, memberIndex, CACHE_SET_CHARSTAR);
  });
}
PLUGIN_EXPORT void setBulkData(std::FILE* file, const char* className, const char* memberType, const AttrNode* attr,
                               int decl, int memberIndex) {
  guarded("setBulkData", [&] {
    attributeStep(file, className, memberType, attr, decl, memberIndex, CACHE_SET_BULKDATA);
  });
}

// The three getters differ only in the CacheGetter they pass on.
PLUGIN_EXPORT void getLiteral(std::FILE* file, const char* className, const char* memberType, const AttrNode* attr,
                              int decl) {
  guarded("getLiteral", [&] {
    getterStep(file, className, memberType, attr, decl, CACHE_GET_LITERAL);
  });
}
PLUGIN_EXPORT void getLiteralAddress(std::FILE* file, const char* className, const char* memberType,
                                     const AttrNode* attr, int decl) {
  guarded("getLiteralAddress", [&] {
    getterStep(file, className, memberType, attr, decl, CACHE_GET_LITERAL_ADDRESS);
  });
}
PLUGIN_EXPORT void getRVString(std::FILE* file, const char* className, const char* memberType, const AttrNode* attr,
                               int decl) {
  guarded("getRVString", [&] {
    getterStep(file, className, memberType, attr, decl, CACHE_GET_RVSTRING);
  });
}

// The six initializers differ only in the CacheInit they pass on.
PLUGIN_EXPORT void initNumber(std::FILE* file, const char* memberType, const AttrNode* attr) {
  guarded("initNumber", [&] {
    initStep(file, memberType, attr, CACHE_INIT_NUMBER);
  });
}
PLUGIN_EXPORT void initBoolean(std::FILE* file, const char* memberType, const AttrNode* attr) {
  guarded("initBoolean", [&] {
    initStep(file, memberType, attr, CACHE_INIT_BOOLEAN);
  });
}
PLUGIN_EXPORT void initCharacter(std::FILE* file, const char* memberType, const AttrNode* attr) {
  guarded("initCharacter", [&] {
    initStep(file, memberType, attr, CACHE_INIT_CHARACTER);
  });
}
PLUGIN_EXPORT void initCharStar(std::FILE* file, const char* memberType, const AttrNode* attr) {
  guarded("initCharStar", [&] {
    initStep(file, memberType, attr, CACHE_INIT_CHARSTAR);
  });
}
PLUGIN_EXPORT void initBulkData(std::FILE* file, const char* memberType, const AttrNode* attr) {
  guarded("initBulkData", [&] {
    initStep(file, memberType, attr, CACHE_INIT_BULKDATA);
  });
}
PLUGIN_EXPORT void initRVString(std::FILE* file, const char* memberType, const AttrNode* attr) {
  guarded("initRVString", [&] {
    initStep(file, memberType, attr, CACHE_INIT_RVSTRING);
  });
}

// Relation steps turn decl into a bool only where their writer takes one; the collection and
// cardinality writers take none.
PLUGIN_EXPORT void getBasicRel(std::FILE* file, const char* className, const RelNode* rel, int decl) {
  guarded("getBasicRel", [&] {
    relStep(file, className, rel, [&](const CacheText& out, const char* n, const RelNode& r) {
      writeBasicRel(out, n, r, decl != 0);
    });
  });
}
PLUGIN_EXPORT void getRelAttrib(std::FILE* file, const char* className, const RelNode* end, int decl) {
  guarded("getRelAttrib", [&] {
    relStep(file, className, end, [&](const CacheText& out, const char* n, const RelNode& e) {
      writeRelAttrib(out, n, e, decl != 0);
    });
  });
}
PLUGIN_EXPORT void removeRel(std::FILE* file, const char* className, const RelNode* end, int decl) {
  guarded("removeRel", [&] {
    relStep(file, className, end, [&](const CacheText& out, const char* n, const RelNode& e) {
      writeRemoveRel(out, n, e, decl != 0);
    });
  });
}
PLUGIN_EXPORT void handleRelCollection(std::FILE* file, const char* className, const RelNode* end) {
  guarded("handleRelCollection", [&] {
    relStep(file, className, end, [](const CacheText& out, const char* n, const RelNode& e) {
      writeRelCollection(out, n, e);
    });
  });
}
PLUGIN_EXPORT void processCardinalityCheck(std::FILE* file, const char* className, const RelNode* end) {
  guarded("processCardinalityCheck", [&] {
    relStep(file, className, end, [](const CacheText& out, const char* n, const RelNode& e) {
      writeCardinalityCheck(out, n, e);
    });
  });
}

// These class-level relation steps go through classStep, as printHandleClass does.
PLUGIN_EXPORT void printRelHandle(std::FILE* file, const ClassNode* cls, int decl) {
  guarded("printRelHandle", [&] {
    classStep(file, cls, [&](const CacheText& out, const CacheClass& c) { writeRelHandle(out, c, decl != 0); });
  });
}
PLUGIN_EXPORT void processConstructRel(std::FILE* file, const ClassNode* cls) {
  guarded("processConstructRel", [&] {
    classStep(file, cls, [](const CacheText& out, const CacheClass& c) { writeConstructRel(out, c); });
  });
}
PLUGIN_EXPORT void printRelCacheMethods(std::FILE* file, const ClassNode* cls, int decl) {
  guarded("printRelCacheMethods", [&] {
    classStep(file, cls, [&](const CacheText& out, const CacheClass& c) { writeRelCacheMethods(out, c, decl != 0); });
  });
}
