// The Generate commands.
#include "generation.h"

#include <sys/stat.h>

#include <fstream>
#include <unordered_set>

#include "exchange_model_builder.h"
#include "file_ops.h"
#include "integrity_check.h"
#include "message_numbers.h"
#include "model_walks.h"
#include "name_policy.h"
#include "reported_reason.h"
#include "standard_error_capture.h"

namespace velmora {

namespace {

// What a file was before a generator ran, to tell whether the generator wrote it.
struct FileStamp {
  bool exists = false;
  ino_t inode = 0;
  timespec modified{};

  static FileStamp of(const std::string& path) {
    struct stat info {};
    FileStamp stamp;
    if (::stat(path.c_str(), &info) != 0) return stamp;
    stamp.exists = true;
    stamp.inode = info.st_ino;
    stamp.modified = info.st_mtim;
    return stamp;
  }
  bool sameAs(const FileStamp& other) const {
    return exists == other.exists && inode == other.inode && modified.tv_sec == other.modified.tv_sec &&
           modified.tv_nsec == other.modified.tv_nsec;
  }
};

struct Generator {
  const char* plugin;
  ModelFlags flags;
  bool needsClasses = false;  // the plug-in writes nothing for a model without classes
};

constexpr Generator kCacheIdl{"ifacespec", {false, false, 0, false}};
constexpr Generator kServerIdl{"servspec", {false, false, 1, false}, true};
constexpr Generator kCacheCpp{"proxforge", {true, true, 0, true}};
constexpr Generator kClsFile{"tabwright", {true, true, 2, true}};

// A file that was not written: with what the generator said about it (94), or
// without a reason when it said nothing (69).
void reportNotWritten(SubsystemContext& context, const std::string& file, const std::string& reported) {
  std::string reason = reportedReason(reported);
  if (reason.empty()) context.message(kNothingGeneratedMessage, {file});
  else context.message(kNothingGeneratedWithReasonMessage, {file, reason});
}

// Why a program of the server C++ chain failed: what it said on standard
// error, or else why it did not start or how it ended.
std::string processReason(const win32::ProcessResult& result, const std::string& reported) {
  if (!result.started) return result.error;
  std::string reason = reportedReason(reported);
  return reason.empty() ? "exit status " + std::to_string(result.exitCode) : reason;
}

// Runs a program of the server C++ chain; true when it ran and ended with 0,
// else message (71 or 72) with the reason. The files whose lines the reason
// points at are the chain's working files, gone once the chain ends: the
// lines stand in the message.
bool runChainProgram(SubsystemContext& context, const std::vector<std::string>& argv, int message) {
  win32::ProcessResult result;
  std::string reported = win32::captureStandardError([&] { result = context.tools.runProcess(argv); });
  if (result.started && result.exitCode == 0) return true;
  context.message(message, {processReason(result, reported) + quotedErrorLines(reported)});
  return false;
}

// Runs the generator on the subsystem's model. True when it ran and wrote every
// one of the files it must write; a file it did not write is reported (message
// 69 or 94), and a subsystem without classes for a generator that needs some (89).
bool runGenerator(SubsystemContext& context, RVSubsystem& subsystem, const Generator& generator,
                  const std::vector<std::string>& writtenFiles, std::string& warnings) {
  if (!verifySubsystem(context, subsystem)) return false;
  if (generator.needsClasses && classesOf(subsystem).empty()) {
    context.message(kSubsystemWithoutClassesMessage, {subsystem->accessName(), writtenFiles.front()});
    return false;
  }
  std::string tooLong;
  std::unique_ptr<ExchangeModel> model = buildModuleNode(context, subsystem, generator.flags, tooLong);
  if (!model) {
    reportNotWritten(context, writtenFiles.front(), "a name or type is longer than the model holds: " + tooLong);
    return false;
  }
  std::string error;
  std::unique_ptr<win32::PluginLibrary> library = context.tools.loadPlugin(generator.plugin, error);
  if (!library) {
    context.message(kLibraryNotLoadedMessage, {generator.plugin});
    return false;
  }
  auto generate = library->lookupFunction<GenerateFunction>("Generate");
  if (!generate) return false;
  std::vector<FileStamp> before;
  for (const std::string& file : writtenFiles) before.push_back(FileStamp::of(file));
  // A generator says why it wrote nothing on standard error only: that goes into the message.
  int result = 0;
  std::string reported = win32::captureStandardError([&] { result = generate(model->module()); });
  library.reset();
  for (std::size_t i = 0; i < writtenFiles.size(); ++i) {
    FileStamp after = FileStamp::of(writtenFiles[i]);
    if (result == 0 || !after.exists || after.sameAs(before[i])) {
      reportNotWritten(context, writtenFiles[i], reported);
      return false;
    }
  }
  // What a generator says while it writes its files is a warning for the person.
  warnings = reportedReason(reported);
  return true;
}

// The message that the files were written, or its variant that adds what the
// generators warned of as the last insert.
void reportWritten(SubsystemContext& context, int message, int withWarnings, std::vector<std::string> inserts,
                   const std::string& warnings) {
  if (warnings.empty()) return context.message(message, inserts);
  inserts.push_back(warnings);
  context.message(withWarnings, inserts);
}

std::string dllOf(const RVSubsystem& subsystem) { return textOf(subsystem->_get_subsystemDll()); }

// One member of the server C++ chain: its IDL file, and where that file was moved aside.
struct ChainMember {
  std::string idl;
  std::string backup;
  bool backedUp = false;
  bool owned = false;  // the IDL file is no longer the person's: the chain may write and remove it
};

bool removeFile(const std::string& path) {
  std::string error;
  win32::makeWritable(path, error);
  return win32::deleteFile(path, error);
}

// Moves an existing IDL file to its backup name, replacing an older backup.
// False when the file exists and could not be moved: it must not be overwritten.
bool backUp(ChainMember& member) {
  if (!win32::fileExists(member.idl)) return member.owned = true;
  std::string error;
  if (win32::fileExists(member.backup) && !removeFile(member.backup)) return false;
  win32::makeWritable(member.idl, error);
  if (!win32::renameFile(member.idl, member.backup, error)) return false;
  member.backedUp = member.owned = true;
  return true;
}

void restore(const std::vector<ChainMember>& chain, const std::string& preprocessed) {
  if (win32::fileExists(preprocessed)) removeFile(preprocessed);
  std::string error;
  for (const ChainMember& member : chain) {
    if (member.owned && win32::fileExists(member.idl)) removeFile(member.idl);
    if (member.backedUp) {
      win32::makeWritable(member.backup, error);
      win32::renameFile(member.backup, member.idl, error);
    }
  }
}

bool endsChain(const std::string& dll) { return equalsIgnoringCase(dll, "QORWGLO") || equalsIgnoringCase(dll, "RVBASE"); }

// The stem of the files schemout writes: the DLL name up to its first "_", in lower case.
std::string schemaFileStem(const std::string& dll) { return lowerCased(dll.substr(0, dll.find('_'))); }

// A body file that the schema emitter wrote opens with its guard, "#ifndef ..._CPP".
bool isSchemaEmitterBody(const std::string& path) {
  std::ifstream file(path);
  std::string first;
  std::getline(file, first);
  if (!first.empty() && first.back() == '\r') first.pop_back();
  return first.rfind("#ifndef ", 0) == 0 && first.size() > 4 && first.compare(first.size() - 4, 4, "_CPP") == 0;
}

// The schema emitter's body file has the name of the code file that Cache C++
// writes once for the person's own bodies when the subsystem is named like its
// DLL ("qorwglo", "QORWGLO"). That file, or any other that the emitter did not
// write, is not the emitter's to replace: the reason why not, else empty.
std::string bodyFileTaken(const RVSubsystem& subsystem, const std::string& body) {
  if (body != subsystem->accessName() + ".cpp" || !win32::fileExists(body) || isSchemaEmitterBody(body)) return {};
  return "the schema emitter would write its body file over " + body +
         ", the code file that Cache C++ writes for the bodies of your own methods. Move that file to another "
         "folder or rename it, then choose Server C++ again.";
}

}  // namespace

std::vector<std::string> compilerCommand(const std::string& idlFile) {
  return {"vxc", "-C+", "-Gd+", "-Gm+", "-G5",  "-Mp",  "-Q+",  "-Re",  "-Se",  "-Su4",         "-Gh+", "-Ti+",
          "-Tx+", "/Tm+", "-O-", "-Oi-", "-W3", "-Ft-", "-Tdp", "/P+", "/Pe+", "/D__QOBIDL__", idlFile};
}

void generateCacheIdl(SubsystemContext& context, RVSubsystem& subsystem) {
  std::string file = subsystem->accessName() + "_.idl", warnings;
  if (runGenerator(context, subsystem, kCacheIdl, {file}, warnings))
    reportWritten(context, kCacheIdlWrittenMessage, kCacheIdlWrittenWithWarningsMessage, {file}, warnings);
}

namespace {

bool writeServerIdl(SubsystemContext& context, RVSubsystem& subsystem, bool show, std::string& warnings) {
  std::string file = dllOf(subsystem) + "_.idl";
  if (!runGenerator(context, subsystem, kServerIdl, {file}, warnings)) return false;
  if (show) reportWritten(context, kServerIdlWrittenMessage, kServerIdlWrittenWithWarningsMessage, {file}, warnings);
  return true;
}

}  // namespace

bool generateServerIdl(SubsystemContext& context, RVSubsystem& subsystem, bool show) {
  std::string warnings;
  return writeServerIdl(context, subsystem, show, warnings);
}

void generateCacheCpp(SubsystemContext& context, RVSubsystem& subsystem) {
  std::string name = subsystem->accessName(), warnings;
  // The user's own file (name.cpp) is written only when it is missing, so it is not checked.
  if (runGenerator(context, subsystem, kCacheCpp, {name + "_.cpo", name + "_.hpp"}, warnings))
    reportWritten(context, kCacheCppWrittenMessage, kCacheCppWrittenWithWarningsMessage,
                  {name + ".cpp", name + "_.cpo", name + "_.hpp"}, warnings);
}

void generateClsFile(SubsystemContext& context, RVSubsystem& subsystem) {
  std::string file = subsystem->accessName() + "_.cls", warnings;
  if (runGenerator(context, subsystem, kClsFile, {file}, warnings))
    reportWritten(context, kClsFileWrittenMessage, kClsFileWrittenWithWarningsMessage, {file}, warnings);
}

void generateServerCpp(SubsystemContext& context, RVSubsystem& subsystem) {
  if (!verifySubsystem(context, subsystem)) return;
  const std::string firstDll = dllOf(subsystem);
  const std::string firstIdl = firstDll + "_.idl";
  const std::string preprocessed = firstDll + "_.i";
  const std::string stem = schemaFileStem(firstDll);
  if (std::string taken = bodyFileTaken(subsystem, stem + ".cpp"); !taken.empty()) {
    context.message(kNothingGeneratedWithReasonMessage, {stem + ".cpp", taken});
    return;
  }
  std::vector<ChainMember> chain;
  std::unordered_set<std::string> dlls;
  std::unordered_set<_ADObject*> visited;
  std::string warnings;

  // Every path ends in the restore below: no IDL file of the person's is left moved aside.
  [&] {
    RVSubsystem current = subsystem;
    for (;;) {
      std::string dll = dllOf(current);
      // Two members with one DLL name would write one IDL file twice, and the
      // second backup would take the first member's generated file for the person's.
      if (!isAcceptableName(dll) || !dlls.insert(dll).second) {
        context.message(kNothingGeneratedMessage, {dll + "_.idl"});
        return;
      }
      visited.insert(*current);
      chain.push_back({dll + "_.idl", dll + "_.xxx"});
      if (!backUp(chain.back())) {
        context.message(kNothingGeneratedMessage, {chain.back().idl});
        return;
      }
      std::string memberWarnings;
      if (!writeServerIdl(context, current, false, memberWarnings)) return;
      if (!memberWarnings.empty()) warnings += (warnings.empty() ? "" : "\n") + memberWarnings;
      std::vector<RVSubsystem> dependsOn = dependsOnOf(current);
      if (dependsOn.empty() || endsChain(dllOf(dependsOn.front())) || visited.count(*dependsOn.front())) break;
      current = dependsOn.front();
    }
    if (!runChainProgram(context, compilerCommand(firstIdl), kPreprocessingFailedMessage)) return;
    if (!runChainProgram(context, {"schemout", firstIdl}, kSchemaEmitterFailedMessage)) return;
    reportWritten(context, kServerCppWrittenMessage, kServerCppWrittenWithWarningsMessage,
                  {stem + ".cpp", stem + ".lcp", stem + ".hpp"}, warnings);
  }();
  restore(chain, preprocessed);
}

}  // namespace velmora
