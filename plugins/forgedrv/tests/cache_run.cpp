/*
 * Writes, builds and runs a driver program that exercises the cache C++ that forgedrv generated
 * for one module. cacheDriverSource reads the class file and the module's generated header, and
 * DriverWriter turns them into the driver's text. runCacheCode writes that text into the folder
 * and compiles it with the configured compiler, include folders, flags and libraries. It runs the
 * result there against a database in the folder and reads the check count from its summary line.
 * ModelIndex finds the module's classes by name and follows parent chains. Attribute check
 * templates are numbered by a salt counted over classes and attributes in record order, which
 * writeAttributeChecks and writeObjectChecks must share.
 */
#include "cache_run.h"

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "class_file_reader.h"
#include "meta_flags.h"
#include "model_records.h"
#include "model_view.h"
#include "testing/test_files.h"

namespace {

using Module = std::unique_ptr<ModuleNode, void (*)(ModuleNode*)>;

// Bytes from 0x80 up count as identifier bytes, so a name written in multi-byte UTF-8 stays whole.
bool identifierByte(char c) {
  unsigned char byte = static_cast<unsigned char>(c);
  return byte >= 0x80 || byte == '_' || (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
         (byte >= 'A' && byte <= 'Z');
}

// The class a type names: its leading identifier, when only blanks and one "*" may follow.
std::string classOfType(std::string_view type, bool pointer) {
  // After the leading identifier every blank is dropped, and what is left must be exactly "*" when
  // pointer is set and nothing otherwise. So "Part *" with pointer gives "Part", "Part*" without
  // it gives an empty string, and "unsigned long" gives an empty string because "long" is left
  // over.
  size_t end = 0;
  while (end < type.size() && identifierByte(type[end])) ++end;
  std::string rest;
  for (char c : type.substr(end))
    if (c != ' ') rest.push_back(c);
  return rest == (pointer ? "*" : "") ? std::string(type.substr(0, end)) : std::string();
}

struct ModelIndex {
  std::map<std::string, const ClassNode*> classes;

  const ClassNode* find(const std::string& name) const {
    auto found = classes.find(name);
    return found == classes.end() ? nullptr : found->second;
  }
  // Whether name is base or derives from it within the module.
  bool derives(std::string name, const std::string& base) const {
    // The seen set ends the walk on a parent cycle, and the walk returns false at an empty parent
    // name or one that is not a class of the module. With Child deriving from Parent and Parent
    // from ADAnnotatedObject, derives("Child", "ADObject") is false. derives("X", "X") is true
    // even when X is not a module class, because the name is compared before it is looked up.
    std::set<std::string> seen;
    while (!name.empty() && seen.insert(name).second) {
      if (name == base) return true;
      const ClassNode* cls = find(name);
      if (!cls) return false;
      name = nameOf(cls->parentName);
    }
    return false;
  }
};

// The parameter of the setter that the header declares in class "_cls", as written there.
std::string declaredSetterParameter(const std::string& header, const std::string& cls, const std::string& attr) {
  // The setter must start inside the class's block, which ends at the first "\n};" after its
  // heading. The result is the text between "( " and ", omSetProcessing", so "   void _set_v3(
  // DSEnum value, omSetProcessing setFunc=SET_CHANGE_FLAG);" gives "DSEnum value". A missing
  // heading or setter, or no ", omSetProcessing" after it, gives an empty string.
  size_t start = header.find("class _" + cls + " : public ");
  if (start == std::string::npos) return {};
  size_t stop = header.find("\n};", start);
  size_t at = header.find("   void _set_" + attr + "( ", start);
  if (at == std::string::npos || at > stop) return {};
  at += std::string("   void _set_" + attr + "( ").size();
  size_t end = header.find(", omSetProcessing", at);
  return end == std::string::npos ? std::string() : header.substr(at, end - at);
}

class DriverWriter {
public:
  DriverWriter(const ModuleNode& module, std::string header) : module_(module), header_(std::move(header)) {
    for (const ClassNode& cls : Records<ClassNode>(module.classes)) index_.classes.emplace(nameOf(cls.name), &cls);
  }

  // The driver includes the module's .cpo and user .cpp, then holds the user bodies, the attribute
  // templates, velmRunAll and main. out_ only grows, so each writer yields one driver from one
  // call.
  std::string text() {
    const std::string m = nameOf(module_.name);
    out_ << "// The run of module " << m << ": written by the test from its class file.\n";
    out_ << "#include \"" << m << "_.cpo\"\n#include \"" << m << ".cpp\"\n#include \"cache_run_checks.hpp\"\n\n";
    writeUserBodies();
    writeAttributeChecks();
    out_ << "static void velmRunAll(velm_cache_run::Report& velmReport) {\n";
    for (const ClassNode& cls : Records<ClassNode>(module_.classes)) writeObjectChecks(cls);
    for (const ClassNode& cls : Records<ClassNode>(module_.classes))
      if (!cls.isRelClass)
        for (const RelNode& rel : Records<RelNode>(cls.relationships)) writeRelationshipCheck(cls, rel);
    out_ << "}\n\n";
    out_ << "int main() {\n  velm_cache_run::Report velmReport;\n";
    // An RVException thrown by pointer counts as one failed check and is deleted; the purge and
    // the summary line follow either way.
    out_ << "  try {\n    velmRunAll(velmReport);\n  } catch (RVException* velmError) {\n";
    out_ << "    velmReport.check(false, \"" << m << "\", \"an exception was thrown\");\n    delete velmError;\n  }\n";
    out_ << "  DSRegistrar::purgeAll();\n";
    out_ << "  std::printf(\"velm-run: %d checks, %d failed\\n\", velmReport.checks, velmReport.failures);\n";
    out_ << "  return velmReport.failures ? 1 : 0;\n}\n";
    return out_.str();
  }

private:
  // What the user writes: the setters marked as the user's, and the end functions.
  void writeUserBodies() {
    for (const ClassNode& cls : Records<ClassNode>(module_.classes)) {
      const std::string n = nameOf(cls.name);
      for (const AttrNode& attr : Records<AttrNode>(cls.attributes)) {
        // Only attributes whose setter is the user's and that are not read-only get a body, and
        // only when the header declares that setter.
        if (!(attr.mask & RM_USERSETTER) || (attr.mask & RM_READONLY)) continue;
        std::string parameter = declaredSetterParameter(header_, n, nameOf(attr.name));
        if (parameter.empty()) continue;
        out_ << "void _" << n << "::_set_" << nameOf(attr.name) << "( " << parameter
             << ", omSetProcessing setFunc) { (void)value; (void)setFunc; }\n";
      }
      if (cls.termFuncName[0]) out_ << "void _" << n << "::" << nameOf(cls.termFuncName) << "(void) {}\n";
    }
    out_ << "\n";
  }

  // Attributes marked as holding no data, or with a setter the user writes, are not set and read
  // back, since that user setter is the empty body written above.
  static bool checked(const AttrNode& attr) { return !(attr.mask & (RM_NODATA | RM_USERSETTER)); }

  void writeAttributeChecks() {
    int salt = 0;
    for (const ClassNode& cls : Records<ClassNode>(module_.classes)) {
      const std::string n = nameOf(cls.name);
      for (const AttrNode& attr : Records<AttrNode>(cls.attributes)) {
        // The salt grows for every attribute before the skip, checked or not. So the first class's
        // attributes are 1, 2 and so on, and attributeSaltBefore finds each class's numbers by
        // counting alone.
        ++salt;
        if (!checked(attr)) continue;
        const std::string a = nameOf(attr.name);
        const std::string place = n + "." + a;
        out_ << "template <class C> void velmAttribute" << salt << "(C* velmObject, velm_cache_run::Report& velmReport) {\n";
        // When C has no _set_ member for the attribute, only its getter is called.
        out_ << "  if constexpr (requires { &C::_set_" << a << "; })\n";
        out_ << "    velm_cache_run::setAndRead(velmObject, &C::_set_" << a << ", &C::_get_" << a << ", " << salt
             << ", velmReport, \"" << place << "\");\n";
        out_ << "  else\n    (void)velmObject->_get_" << a << "();\n}\n\n";
      }
    }
  }

  // The constructors and destructors call the methods marked to be called
  // there, whose bodies the user writes: one that returns a value cannot be
  // run from the empty body the user file holds.
  bool runnable(const ClassNode& cls) const {
    std::set<const ClassNode*> seen;
    // Follows the class and its parents within the module, with seen guarding against a cycle. Any
    // method marked to run at construction or destruction whose return type is not void, blanks
    // aside, makes the class unrunnable. "void*" counts as returning a value, because classOfType
    // gives it an empty name.
    for (const ClassNode* at = &cls; at && seen.insert(at).second; at = index_.find(nameOf(at->parentName)))
      for (const MethodNode& method : Records<MethodNode>(at->methods))
        if ((method.mask & (MM_INITFUNC | MM_TERMFUNC)) && classOfType(nameOf(method.returnType), false) != "void")
          return false;
    return true;
  }

  void writeObjectChecks(const ClassNode& cls) {
    const std::string n = nameOf(cls.name);
    if (!runnable(cls)) {
      out_ << "  // " << n << ": its constructor or destructor calls a method that returns a value, left to the user\n";
      return;
    }
    out_ << "  {\n    class " << n << " velmObject(const_cast<char*>(\"v1\"));\n";
    // Starting from the attribute count of all earlier classes keeps these numbers equal to the
    // templates': with 22 attributes before it, a class's first attribute calls velmAttribute23.
    int salt = attributeSaltBefore(cls);
    for (const AttrNode& attr : Records<AttrNode>(cls.attributes)) {
      ++salt;
      if (checked(attr)) out_ << "    velmAttribute" << salt << "(*velmObject, velmReport);\n";
    }
    out_ << "    velm_cache_run::deleteObject(velmObject, velmReport, \"" << n << "\");\n  }\n";
  }

  int attributeSaltBefore(const ClassNode& wanted) const {
    int salt = 0;
    for (const ClassNode& cls : Records<ClassNode>(module_.classes)) {
      if (&cls == &wanted) break;
      salt += Records<AttrNode>(cls.attributes).size();
    }
    return salt;
  }

  // A relationship of near: linked through its link class to an object of the
  // far class, and walked from near.
  void writeRelationshipCheck(const ClassNode& near, const RelNode& rel) {
    const std::string n = nameOf(near.name);
    const std::string r = nameOf(rel.name);
    const std::string place = n + "." + r;
    const std::string far = classOfType(nameOf(rel.typeName), false);
    const ClassNode* link = index_.find(nameOf(rel.relClassName));
    // The far class must be a module class that is not a link class. The link must be a module
    // link class with both ends. The far name comes from the relationship type only when nothing
    // but blanks follows the class name.
    if (far.empty() || !index_.find(far) || index_.find(far)->isRelClass || !link || !link->isRelClass ||
        !link->sourceEnd || !link->targetEnd) {
      out_ << "  // " << place << ": no link class and far class of the module to run it with\n";
      return;
    }
    const std::string source = classOfType(nameOf(link->sourceEnd->typeName), true);
    const std::string target = classOfType(nameOf(link->targetEnd->typeName), true);
    // Near holds the source end when the relationship's name is the source end's attribute, near
    // derives from the source class and far derives from the target class; the target case mirrors
    // it. When both hold, the source role is used.
    bool nearIsSource = r == nameOf(link->sourceEnd->endAttrName) && index_.derives(n, source) &&
                        index_.derives(far, target);
    bool nearIsTarget = r == nameOf(link->targetEnd->endAttrName) && index_.derives(n, target) &&
                        index_.derives(far, source);
    if (!runnable(near) || !runnable(*index_.find(far)) || !runnable(*link)) {
      out_ << "  // " << place << ": a class of it calls a method that returns a value, left to the user\n";
      return;
    }
    if (source.empty() || target.empty() || (!nearIsSource && !nearIsTarget)) {
      out_ << "  // " << place << ": its link class does not hold it at either end\n";
      return;
    }
    out_ << "  {\n    class " << n << " velmNear(const_cast<char*>(\"v1\"));\n";
    out_ << "    class " << far << " velmFar(const_cast<char*>(\"v1\"));\n";
    const std::string l = nameOf(link->name);
    if (nearIsSource)
      out_ << "    class " << l << " velmLink((class " << source << "*)&velmNear, (class " << target << "*)&velmFar);\n";
    else
      out_ << "    class " << l << " velmLink((class " << source << "*)&velmFar, (class " << target << "*)&velmNear);\n";
    out_ << "    auto* velmFirst = velmNear->_getFirst_" << r << "();\n";
    out_ << "    auto* velmNext = velmNear->_getNext_" << r << "();\n";
    out_ << "    velm_cache_run::walked(velmFirst, velmNext, velmNear->_get_" << r << "(), velmFar, \"" << far
         << "\", velmReport, \"" << place << "\");\n";
    out_ << "    velm_cache_run::deleteObject(velmNear, velmReport, \"" << place << "\");\n";
    const std::string inverse = nameOf(rel.inverseName);
    // After near is deleted, a far object that still exists must hold nothing in the inverse
    // relationship. If the far class has no relationship of that name, nothing is checked.
    for (const RelNode& back : Records<RelNode>(index_.find(far)->relationships))
      if (nameOf(back.name) == inverse)
        out_ << "    if (!velmFar->isDeleted()) velmReport.check(velmFar->_get_" << inverse
             << "()->count() == 0, \"" << place << "\", \"the far object still holds the link of a deleted object\");\n";
    out_ << "  }\n";
  }

  const ModuleNode& module_;
  std::string header_;
  ModelIndex index_;
  std::ostringstream out_;
};

// The text is split at '|' and empty parts are dropped, so "a||b|" gives "a" and "b", and an empty
// string gives none.
std::vector<std::string> split(const std::string& joined) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(joined);
  while (std::getline(in, part, '|'))
    if (!part.empty()) parts.push_back(part);
  return parts;
}

}  // namespace

std::string cacheDriverSource(const std::string& classFile, const std::string& folder) {
  Module module(readClassFileAt(classFile.c_str()), freeOwnedModule);
  if (!module) return {};
  std::string header = testing_support::readFile(folder + "/" + nameOf(module->name) + "_.hpp");
  return DriverWriter(*module, header).text();
}

CacheRun runCacheCode(const std::string& classFile, const std::string& folder) {
  std::string source = cacheDriverSource(classFile, folder);
  if (source.empty()) return {classFile + " cannot be read"};
  testing_support::writeFile(folder + "/velm_run.cpp", source);
  std::vector<std::string> argv{VELM_CXX_COMPILER, "-std=c++20", "-O0", "-w", "-I" + folder,
                                "-I" VELM_TEST_DIR "/run_support"};
  for (const std::string& include : split(VELM_CACHE_INCLUDES)) argv.push_back("-I" + include);
  for (const std::string& flag : split(VELM_RUN_FLAGS)) argv.push_back(flag);
  // "-x c++" compiles the driver as C++ whatever its name, and "-x none" lets the files after it
  // be judged by their extensions again.
  argv.insert(argv.end(), {"-x", "c++", folder + "/velm_run.cpp", "-x", "none", "-o", folder + "/velm_run"});
  for (const std::string& library : split(VELM_CACHE_LIBRARIES)) {
    argv.push_back(library);
    // Each library also gets an rpath of its folder, the text before its last '/', so the built
    // driver finds it when run. A name without '/' gives the whole name.
    argv.push_back("-Wl,-rpath," + library.substr(0, library.rfind('/')));
  }
  testing_support::RunResult built = testing_support::runProgram(argv);
  if (built.exitCode != 0) return {"the driver does not build:\n" + built.err.substr(0, 4000)};
  testing_support::RunOptions options;
  options.workDir = folder;
  options.setEnv["RV_DATABASE"] = folder + "/repository.db";
  testing_support::RunResult run = testing_support::runProgram({folder + "/velm_run"}, options);
  CacheRun result;
  // The last summary line gives the count; without one, or if it does not parse, checks stays 0.
  if (size_t said = run.out.rfind("velm-run: "); said != std::string::npos)
    std::sscanf(run.out.c_str() + said, "velm-run: %d checks", &result.checks);
  if (run.exitCode != 0)
    result.problems = "the driver fails (exit " + std::to_string(run.exitCode) + "):\n" + run.out + run.err;
  return result;
}
