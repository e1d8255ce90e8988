// The driver: a run reads "<stem>.i", parses it into the model, completes the
// module name, checks the model and then writes the emitters' files in order,
// all of them or, when one cannot be written, none.
#include "schemout_driver.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <set>
#include <string_view>
#include <utility>

#include "file_set.h"
#include "help_option.h"
#include "idl_parser.h"
#include "model_check.h"
#include "schemout_error.h"
#include "text_input.h"
#include "text_printer.h"

namespace schemout {

namespace {

const char* const kNothingToEmit = "The input holds no interface and no declaration: no file is written.";

// A word of a command line as a shell takes it: as it stands when it holds
// nothing a shell reads, else in single quotes.
std::string shellWord(const std::string& word) {
  const std::string_view plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_./+=:,@%-";
  if (!word.empty() && word.find_first_not_of(plain) == std::string::npos) return word;
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The include lists (*.INC) in a folder, sorted: the one of the model is among them.
std::vector<std::string> includeListsIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    std::error_code kind;
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".INC") == 0 && it->is_regular_file(kind))
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The input is made by the compiler command, which a user new to the pair may
// not know. vxc writes <stem>.i beside its source <stem>.idl, which is where
// this run reads it. When the source stands in another folder, the advice
// preprocesses a copy here instead (with the include lists beside it, and that
// folder on the include path), so that following it leaves that folder as it
// is; then schemout runs on the copy. vxc is named by the path of the one
// beside this program, when it was started by a path and vxc is there.
std::string missingInputAdvice(const std::string& inputName, const std::string& stem, const std::string& vxc,
                               const std::string& program, const std::string& workDir) {
  const std::string source = stem + ".idl";
  size_t slash = stem.rfind('/');
  if (slash == std::string::npos)
    return formatText("%s is the IDL preprocessed by vxc, which writes it beside its source: %s /P+ /Pe+ /D__QOBIDL__ %s\n",
                      inputName.c_str(), vxc.c_str(), source.c_str());
  const std::string folder = stem.substr(0, slash == 0 ? 1 : slash);
  const std::string copy = stem.substr(slash + 1) + ".idl";
  std::string copied = shellWord(source);
  for (const std::string& list : includeListsIn(inFolder(workDir, folder)))
    copied += " " + shellWord(folder + (folder == "/" ? "" : "/") + list);
  return formatText("%s is the IDL preprocessed by vxc, which writes it beside its source; to leave %s as it is, "
                    "preprocess a copy in this folder: cp %s . && %s /P+ /Pe+ /D__QOBIDL__ %s %s && %s %s\n",
                    inputName.c_str(), folder.c_str(), copied.c_str(), shellWord(vxc).c_str(),
                    shellWord("-I" + folder).c_str(), shellWord(copy).c_str(), shellWord(program).c_str(),
                    shellWord(copy).c_str());
}

std::string baseName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The vxc installed beside the program started as program, by the same kind
// of path; "vxc" when the program was found on the PATH or vxc is not there.
std::string vxcBeside(const std::string& program, const std::string& workDir) {
  if (program.find('/') == std::string::npos) return "vxc";
  std::string vxc = program.substr(0, program.rfind('/') + 1) + "vxc";
  std::error_code error;
  return std::filesystem::is_regular_file(inFolder(workDir, vxc), error) ? vxc : "vxc";
}

// The folder part of a path as given: "" for a bare name, "/" for the root.
std::string folderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return path.substr(0, slash == 0 ? 1 : slash);
}

// An error at a line of the input, after the name of the file whose lines
// are counted. When the preprocessor left its line markers in, that is the
// file the line came from, the file the user wrote; otherwise the input itself.
std::string reportAt(const SchemoutError& error, const std::vector<LineOrigin>& origins, const std::string& inputName) {
  if (error.kind() != SchemoutError::Kind::Reported || error.line() <= 0) return error.report();
  SourceLine where = sourceLineOf(error.line(), origins, inputName);
  return formatText("In file %s:\n", where.file.c_str()) +
         SchemoutError(error.kind(), where.line, error.what()).report();
}

// The moves of a run: each emitter's file replaces the earlier one; nothing
// is created beside one nor removed.
SetOwner schemaFiles(const std::vector<std::string>& names) {
  return {"schemout", [names](char kind, std::string_view name) {
            return kind == 'R' && std::find(names.begin(), names.end(), name) != names.end();
          }};
}

// Prints every emitter's text into a temporary file beside its target as
// the text grows; when no emitter had a fault and every file was written,
// the files replace the targets together (see FileSet). Otherwise every
// temporary file is removed and the targets stay as they were. When a target
// cannot be written, the texts are still printed (and dropped) so that the
// emitters' faults are reported first, as they come before any file.
bool emitAll(EmitContext& context, EmitterList& emitters, std::ostream& err, const std::vector<LineOrigin>& origins,
             const std::string& inputName) {
  std::vector<std::string> names;
  for (auto& emitter : emitters) names.push_back(emitter->fileName(context));
  FileSet set(context.workDir, schemaFiles(names), [&err](const std::string& line) { err << line << '\n'; });
  // A run killed while it moved its files in left a commit to finish first.
  if (!set.prepareFolder()) {
    err << formatText("ERROR!  %s\n", set.error().c_str());
    return false;
  }
  CheckedFile dropped;  // never opened: takes the texts of a set that cannot be written
  std::vector<CheckedFile*> files;
  std::string unopened, why;
  for (auto& emitter : emitters) {
    std::string name = emitter->fileName(context);
    CheckedFile* file = unopened.empty() ? set.open(name) : nullptr;
    if (!file && unopened.empty()) {
      unopened = name;
      why = set.error();
    }
    files.push_back(file ? file : &dropped);
  }
  for (size_t i = 0; i < emitters.size(); ++i) {
    CheckedFile& file = *files[i];
    TextPrinter out([&file](std::string_view piece) { file.write(piece); });
    emitters[i]->compose(context, out);
    out.flush();
  }
  if (!context.state.errors.empty()) {
    // The header and the body may each find the same fault: it is told once.
    std::set<std::pair<int, std::string>> told;
    for (const ModelFault& f : context.state.errors)
      if (told.insert({f.line, f.message}).second)
        err << reportAt(SchemoutError(SchemoutError::Kind::Reported, f.line, f.message), origins, inputName);
    return false;
  }
  if (!unopened.empty()) {
    err << formatText("ERROR!  Can't open file %s.\n%s\n", unopened.c_str(), why.c_str());
    return false;
  }
  if (!set.commit()) {
    err << formatText("ERROR!  Can't write file %s: %s\n", emitters[set.failedIndex()]->fileName(context).c_str(),
                      set.error().c_str());
    return false;
  }
  return true;
}

}  // namespace

std::string inputStem(const std::string& argument) {
  size_t slash = argument.rfind('/');
  size_t dot = argument.find('.', slash == std::string::npos ? 0 : slash + 1);
  return argument.substr(0, dot);
}

void parseIdl(std::string_view text, SchemaModel& model, std::vector<LineOrigin>* origins) {
  IdlScanner scanner(text);
  IdlParser parser(scanner, model);
  try {
    parser.yyparse();
  } catch (...) {
    if (origins) *origins = scanner.lineOrigins();
    throw;
  }
  if (origins) *origins = scanner.lineOrigins();
}

int runSchemout(const std::vector<std::string>& args, const RunSettings& settings, EmitterList& emitters) {
  std::ostream& out = *settings.out;
  std::ostream& err = *settings.err;
  if (args.size() < 2) {
    err << SchemoutError(SchemoutError::Kind::Reported, 0, msg::noParameters).report()
        << misuseText(args.empty() ? "schemout" : args[0], kSchemoutArguments);
    return kMisuseExitStatus;
  }
  if (args.size() > 2) {
    err << formatText("%s: one IDL file at a time: %s is a second\n", args[0].c_str(), args[2].c_str())
        << misuseText(args[0], kSchemoutArguments);
    return kMisuseExitStatus;
  }
  std::string stem = inputStem(args[1]);
  std::string inputName = stem + ".i";
  std::string text, why;
  switch (readTextModeFile(inFolder(settings.workDir, inputName), text, &why)) {
    case ReadStatus::Ok: break;
    case ReadStatus::CannotOpen:
      err << formatText("ERROR!  Can't open file %s.\n", inputName.c_str());
      // A missing input is explained by the step that makes it.
      if (std::error_code error; !std::filesystem::exists(inFolder(settings.workDir, inputName), error) && !error)
        err << missingInputAdvice(inputName, stem, vxcBeside(args[0], settings.workDir), args[0], settings.workDir);
      else
        err << formatText("%s: %s\n", inputName.c_str(), why.c_str());
      return 1;
    case ReadStatus::ReadFailed:
      err << SchemoutError(SchemoutError::Kind::Internal, 0, msg::readFailed).report();
      return 1;
  }

  SchemaModel model;
  std::vector<LineOrigin> origins;
  try {
    parseIdl(text, model, &origins);
  } catch (const SchemoutError& error) {
    err << reportAt(error, origins, inputName);
    return 1;
  }
  out << "Done with parsing..." << std::flush;
  // Empty files in place of the earlier ones are far likelier the work of a
  // failed preprocessing step than of a model without classes: refused at
  // the input's last line.
  if (model.classes.empty() && model.moduleTypedefs.empty() && !model.moduleName) {
    int lastLine = int(std::count(text.begin(), text.end(), '\n')) + (text.empty() || text.back() == '\n' ? 0 : 1);
    err << reportAt(SchemoutError(SchemoutError::Kind::Reported, std::max(lastLine, 1), kNothingToEmit), origins,
                    inputName);
    return 1;
  }
  // Without a module statement the files are named after the input, in the current folder.
  if (!model.moduleName) model.moduleName = baseName(stem);

  OutputNames names = outputNamesFor(*model.moduleName);
  std::vector<ModelFault> faults = checkModel(model, names);
  if (!faults.empty()) {
    for (const ModelFault& f : faults)
      err << reportAt(SchemoutError(SchemoutError::Kind::Reported, f.line, f.message), origins, inputName);
    return 1;
  }
  for (const ModelFault& w : modelWarnings(model, names)) {
    SourceLine where = sourceLineOf(w.line, origins, inputName);
    err << formatText("In file %s:\nWarning on line %d.\n%s\n", where.file.c_str(), where.line, w.message.c_str());
  }

  EmitterState state;
  EmitContext context{model, names, settings.workDir, state, folderOf(stem)};
  // Like a fault of the model, a failed write says nothing more here.
  if (!emitAll(context, emitters, err, origins, inputName)) return 1;
  out << "Done with emitting\n" << std::flush;
  return 0;
}

}  // namespace schemout
