// Plug-in runs for the generator tests.
#include "generator_run.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "model_dump.h"
#include "plugin_library.h"
#include "testing/test_files.h"

namespace {

// Makes folder the current folder for the lifetime of the object.
class FolderChange {
public:
  // getcwd with a null buffer and size 0 allocates the path, which is copied into previous_ and
  // freed. If chdir fails the constructor throws, so the destructor never runs and nothing is
  // restored.
  explicit FolderChange(const std::string& folder) {
    char* here = ::getcwd(nullptr, 0);
    if (!here) throw std::runtime_error("getcwd failed");
    previous_ = here;
    std::free(here);
    if (::chdir(folder.c_str()) != 0) throw std::runtime_error("cannot enter " + folder);
  }
  // A destructor may not throw, and later tests would run in the wrong folder, so a failed return
  // stops the process.
  ~FolderChange() {
    if (::chdir(previous_.c_str()) != 0) std::abort();
  }

private:
  std::string previous_;
};

}  // namespace

// The folder change ends with its inner scope, before the listing below. A relative folder is then
// read from the folder the test started in, the same one it was entered from.
GeneratorRun runGenerator(const char* plugin, ModuleNode* model, const std::string& folder) {
  std::string error;
  auto library = win32::PluginLibrary::load(plugin, error);
  if (!library) throw std::runtime_error(error);
  auto generate = library->lookupFunction<GenerateFunction>("Generate");
  if (!generate) throw std::runtime_error(std::string(plugin) + " has no Generate");

  GeneratorRun run;
  {
    FolderChange change(folder);
    // Capture starts before Generate, so everything the plug-in prints goes into run.out and
    // run.err rather than the test log.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    run.result = generate(model);
    run.err = testing::internal::GetCapturedStderr();
    run.out = testing::internal::GetCapturedStdout();
  }
  // Only regular files are read. A folder such as the one runWithFileBlocked makes is never listed
  // among run.files.
  for (const std::string& name : testing_support::listFolder(folder)) {
    struct stat info {};
    if (::stat((folder + "/" + name).c_str(), &info) == 0 && S_ISREG(info.st_mode))
      run.files[name] = testing_support::readFile(folder + "/" + name);
  }
  return run;
}

GeneratorRun runWithFileBlocked(const char* plugin, ModuleNode* model, const std::string& blocked) {
  testing_support::TempDir dir;
  // A folder at the path the plug-in writes makes its open of that file fail. dir outlives the
  // run, because runGenerator reads the files before returning.
  if (::mkdir(dir.file(blocked).c_str(), 0755) != 0) throw std::runtime_error("cannot make " + blocked);
  return runGenerator(plugin, model, dir.path());
}

void expectGoldenFile(const GeneratorRun& run, const std::string& testDir, const std::string& file) {
  // ASSERT_EQ returns from this function when the file is missing, so the at calls below always
  // find it.
  ASSERT_EQ(run.files.count(file), 1u) << "missing " << file << "; stderr: " << run.err;
  EXPECT_EQ(run.files.size(), 1u) << "more files than " << file;
  std::string golden = testing_support::readFile(testDir + "/golden/" + file);
  EXPECT_EQ(run.files.at(file), golden) << firstDifference(golden, run.files.at(file));
}

std::string firstDifference(const std::string& expected, const std::string& actual) {
  size_t line = 1, start = 0;
  size_t limit = std::min(expected.size(), actual.size());
  size_t at = 0;
  while (at < limit && expected[at] == actual[at]) {
    if (expected[at] == '\n') {
      ++line;
      start = at + 1;
    }
    ++at;
  }
  // The texts are equal only when the scan reached the end of both. If one is a prefix of the
  // other, its shown line may be empty.
  if (at == expected.size() && at == actual.size()) return "texts are equal";
  auto lineOf = [&](const std::string& text) {
    size_t end = text.find('\n', start);
    return dumpText(text.substr(start, end == std::string::npos ? std::string::npos : end - start).c_str());
  };
  return "line " + std::to_string(line) + ":\n  expected " + lineOf(expected) + "\n  got      " + lineOf(actual);
}

void expectSameOnEveryCall(const char* plugin, ModuleNode* model) {
  std::string before = dumpModule(model);
  // Each run gets a folder of its own, so the second run cannot see or reuse the first run's
  // files.
  testing_support::TempDir first, second;
  GeneratorRun one = runGenerator(plugin, model, first.path());
  GeneratorRun two = runGenerator(plugin, model, second.path());
  EXPECT_FALSE(one.files.empty());
  EXPECT_EQ(one.files, two.files);
  EXPECT_EQ(dumpModule(model), before);
}

std::string writtenBy(const std::function<void(std::FILE*)>& print) {
  std::FILE* file = std::tmpfile();
  if (!file) throw std::runtime_error("no temporary file");
  print(file);
  std::string text;
  // The print leaves the position at the end, so the file is rewound before it is read back.
  std::rewind(file);
  char chunk[4096];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
  std::fclose(file);
  return text;
}

LoadedPlugin::LoadedPlugin(const char* plugin) : plugin_(plugin) {
  std::string error;
  library_ = win32::PluginLibrary::load(plugin, error);
  if (!library_) throw std::runtime_error(error);
}

void expectPrintedComments(const char* plugin, std::initializer_list<CommentCase> cases) {
  LoadedPlugin library(plugin);
  auto printComments = library.function<void (*)(std::FILE*, const char*, int)>("printComments");
  for (const CommentCase& c : cases) {
    SCOPED_TRACE(c.text ? dumpText(c.text) : "null");
    EXPECT_EQ(writtenBy([&](std::FILE* file) { printComments(file, c.text, c.indentation); }), c.written);
  }
  // This call carries no expectation beyond returning: a crash on a null file fails the test.
  printComments(nullptr, "x", 0);
}
