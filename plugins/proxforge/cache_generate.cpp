// The generator's entry: the three files of a module, the file-level layout,
// and the order in which classes and the factory are written.
#include "cache_generate.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>
#include <sys/stat.h>

#include "cache_class.h"
#include "cache_frame.h"
#include "cache_model.h"
#include "cache_names.h"
#include "cache_relations.h"
#include "file_set.h"
#include "code_names.h"
#include "cpp_identifier.h"
#include "model_check.h"
#include "model_shape_check.h"
#include "name_rules.h"
#include "parent_modules.h"

namespace cachegen {

namespace {

// An existing user file, whatever it is, belongs to the user and is never touched.
bool exists(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

// The moves of the set of module m: m_.hpp and m_.cpo replace the earlier
// files, m.cpp is created only when there is none, and nothing is removed.
SetOwner moduleFiles(const std::string& m) {
  return {"proxforge", [m](char kind, std::string_view name) {
            return kind == 'R' ? name == m + "_.hpp" || name == m + "_.cpo" : kind == 'C' && name == m + ".cpp";
          }};
}

void tellOnStandardError(const std::string& line) { std::fprintf(stderr, "proxforge: %s\n", line.c_str()); }

// One output: its text is built in memory, class by class, and handed on to
// its file of the set, which replaces the old files only when all were written.
struct Output {
  CheckedFile* file = nullptr;
  TextPrinter text;

  CacheText sink() { return CacheText(&text); }
  void drain() {
    if (file) file->write(text.text());
    text.clear();
  }
};

// The forward entries, each as its declaration: an entry that is a bare class
// name declares that class. Then each class of the module and implementation
// class that no entry declared, as the code names them before it defines them.
void writeForwards(const CacheText& out, const ModuleNode& module) {
  std::set<std::string> declared;
  for (const TextNode* forward : ListOf<TextNode>(module.forwards)) {
    if (!forward->text) continue;
    std::string name = forwardedClassName(forward->text);
    std::string_view text = forward->text;
    // A bare name may stand between blanks.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t")));
    if (size_t last = text.find_last_not_of(" \t"); last != std::string_view::npos) text = text.substr(0, last + 1);
    if (text == name && isIdentifierText(name)) out.print("class %s;\n", name.c_str());
    else out.add(forward->text);
    declared.insert(name);
  }
  for (const ClassNode* cls : ListOf<ClassNode>(module.classes))
    for (const std::string& name : {std::string(cls->name), "_" + std::string(cls->name)})
      if (declared.insert(name).second) out.print("class %s;\n", name.c_str());
}

void writeTexts(const CacheText& out, const NodeList* texts, bool lineEach) {
  for (const TextNode* text : ListOf<TextNode>(texts)) {
    if (text->text) out.add(text->text);
    if (lineEach) out.add("\n");
  }
}

void writeFileHeads(const ModuleNode& module, const std::vector<std::string>& parentModules, const CacheFiles& files) {
  const char* m = module.name;
  files.header.print("#ifndef %s__HPP\n", m);
  files.header.print("#define %s__HPP\n", m);
  writeBanner(files.user, m, true);
  writeBanner(files.header, m, false);
  writeBanner(files.code, m, false);
  files.header.print("#include \"qoro.hpp\"\n");
  files.header.print("#include \"qorwglo_.hpp\"\n");
  files.header.print("#include \"zagtrace.h\"\n");
  files.header.print("#include \"rvexp.hpp\"\n");
  // A class derives only from a class declared whole: the headers of the
  // other modules that hold parents.
  for (const std::string& parentModule : parentModules)
    files.header.print("#include \"%s_.hpp\"\n", parentModule.c_str());
  writeForwards(files.header, module);
  files.header.print("\n");
  files.code.print("#include \"%s_.hpp\"\n\n", m);
  writeTexts(files.header, module.cacheHeaderPassthru, true);
  writeTexts(files.code, module.cacheCodePassthru, true);
  files.user.print("#include \"%s_.hpp\"\n\n", m);
}

}  // namespace

bool generateModule(const ModuleNode& module, RecordChecks recordChecks) {
  const std::string m = module.name;
  // The module name becomes file names in the current directory.
  if (!fileNameProblem(m).empty()) {
    std::fprintf(stderr, "proxforge: Module name '%s' cannot name a file\n", m.c_str());
    return false;
  }
  if (!formsHeaderGuard(m)) {
    std::fprintf(stderr, "proxforge: Module name '%s' cannot form the header guard\n", printableName(m).c_str());
    return false;
  }
  // What the compiler would refuse is refused here, before any file is touched:
  // the checks that name a record (unless the caller asked them already),
  // then the signatures' shapes and the parents' modules.
  std::string problem = recordChecks == RecordChecks::ask ? findCacheRecordProblem(module).text : std::string();
  if (problem.empty()) problem = cacheShapeProblem(module);
  ParentModules parentModules = parentModulesOf(module);
  if (problem.empty()) problem = parentModules.problem;
  if (!problem.empty()) {
    std::fprintf(stderr, "proxforge: Module %s not generated: %s\n", m.c_str(), problem.c_str());
    return false;
  }
  const std::string userPath = m + ".cpp";
  const std::string headerPath = m + "_.hpp";
  const std::string codePath = m + "_.cpo";
  bool userWanted = !exists(userPath);

  // The user file is written once, for the user to fill in: one that exists
  // now or appears before the set is in place is kept.
  FileSet set("", moduleFiles(m), tellOnStandardError);
  // A run killed while it moved its files in left a commit to finish first.
  if (!set.prepareFolder()) {
    std::fprintf(stderr, "proxforge: %s\n", set.error().c_str());
    return false;
  }
  Output header, code, user;
  header.file = set.open(headerPath);
  if (!header.file) {
    std::fprintf(stderr, "Can't open header file %s! (%s)\n", headerPath.c_str(), set.error().c_str());
    return false;
  }
  code.file = set.open(codePath);
  if (!code.file) {
    std::fprintf(stderr, "Can't open cpo file %s! (%s)\n", codePath.c_str(), set.error().c_str());
    return false;
  }
  if (userWanted) user.file = set.open(userPath, FileSet::Placement::create);
  bool userWritten = user.file != nullptr;
  CacheFiles files{header.sink(), code.sink(), userWritten ? user.sink() : CacheText()};
  auto drainAll = [&] {
    header.drain();
    code.drain();
    if (userWritten) user.drain();
  };

  writeFileHeads(module, parentModules.names, files);
  // A class is defined after those it derives from and holds by value.
  const FarEnds farEnds = farEndsOf(module);
  for (const ClassNode* cls : classesInDefinitionOrder(module)) {
    CacheClass written = CacheClass::fromModel(*cls);
    written.farEnds = &farEnds;
    writeClass(written, files);
    drainAll();
  }
  writeObjectFactory(files.header, module, true, false);
  writeObjectFactory(files.code, module, false, false);
  files.header.print("#endif\n");
  drainAll();

  if (!set.commit()) {
    std::fprintf(stderr, "proxforge: %s\n", set.error().c_str());
    return false;
  }
  return true;
}

}  // namespace cachegen
