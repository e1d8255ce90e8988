// Allocation failures injected inside the exports of the generator and the
// reader: each export answers failed with a message on standard error, and
// nothing thrown reaches its caller, which may be a program of another
// language or the editor's event loop.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include "forge_test_support.h"
#include "model_records.h"
#include "proxforge.h"
#include "tabreader.h"

using namespace forge_test;
using testing_support::TempDir;

namespace {

// The allocations made since the program started, and the number of the one
// that is to fail; -1 lets every allocation succeed.
long allocationCount = 0;
long failingAllocation = -1;

void* allocate(std::size_t size) {
  if (allocationCount++ == failingAllocation) throw std::bad_alloc();
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

}  // namespace

// Every operator new of the process, the plug-ins' included, comes here.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

struct ModuleDeleter {
  void operator()(ModuleNode* module) const { freeOwnedModule(module); }
};
using ModulePtr = std::unique_ptr<ModuleNode, ModuleDeleter>;

// What one call did when the allocation `skip` allocations into it failed.
struct Outcome {
  bool failed;      // the export answered failed
  bool injected;    // the failing allocation was reached
  std::string err;  // what it wrote to standard error
};

template <typename Call>
Outcome withFailingAllocation(long skip, Call call) {
  testing::internal::CaptureStderr();
  failingAllocation = allocationCount + skip;
  bool failed = !call();
  bool injected = allocationCount > failingAllocation;
  failingAllocation = -1;
  return {failed, injected, testing::internal::GetCapturedStderr()};
}

// Each allocation of a call fails once, over the first `limit` of them.
template <typename Call, typename Check>
void failEachAllocation(long limit, Call call, Check check) {
  long failures = 0;
  for (long skip = 0; skip < limit; ++skip) {
    Outcome outcome = withFailingAllocation(skip, call);
    if (!outcome.injected) break;  // the call needs no more allocations than these
    SCOPED_TRACE(skip);
    check(outcome);
    if (outcome.failed) ++failures;
    if (testing::Test::HasFailure()) return;
  }
  EXPECT_GT(failures, 0) << "no allocation failure was reported";
}

}  // namespace

TEST(ExportBoundary, GenerateReportsWhatWasThrownAndAnswersFailed) {
  testing::internal::CaptureStdout();
  ModulePtr module(ParseClsFile(goldenClassFile("methods").c_str()));
  testing::internal::GetCapturedStdout();
  ASSERT_NE(module, nullptr);
  TempDir dir;
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  failEachAllocation(
      4000,
      [&] {
        for (const char* name : {"methods_.hpp", "methods_.cpo", "methods.cpp"}) std::remove(name);
        return Generate(module.get()) == 1;
      },
      [&](const Outcome& outcome) {
        if (outcome.failed) {
          EXPECT_EQ(outcome.err.rfind("proxforge: Generate: ", 0), 0u) << outcome.err;
        }
        // Whatever a failed run leaves, it leaves no temporary file behind.
        for (const std::string& name : testing_support::listFolder(dir.path()))
          EXPECT_TRUE(name == "methods_.hpp" || name == "methods_.cpo" || name == "methods.cpp") << name;
      });
  std::filesystem::current_path(previous);
}

TEST(ExportBoundary, AStepReportsWhatWasThrown) {
  testing::internal::CaptureStdout();
  ModulePtr module(ParseClsFile(goldenClassFile("methods").c_str()));
  testing::internal::GetCapturedStdout();
  ASSERT_NE(module, nullptr);
  const ClassNode* cls = static_cast<const ClassNode*>(module->classes->next->data);
  failEachAllocation(
      4000,
      [&] {
        std::FILE* file = std::tmpfile();
        printClass(cls, file, file, nullptr);
        std::fclose(file);
        return false;  // a step has no result: its message tells
      },
      [&](const Outcome& outcome) {
        EXPECT_EQ(outcome.err.rfind("proxforge: printClass: ", 0), 0u) << outcome.err;
      });
}

TEST(ExportBoundary, ParseClsFileReportsWhatWasThrownAndAnswersNull) {
  const std::string path = goldenClassFile("methods");
  failEachAllocation(
      4000,
      [&] {
        ModulePtr module(ParseClsFile(path.c_str()));
        return module != nullptr;
      },
      [&](const Outcome& outcome) {
        if (outcome.failed) {
          EXPECT_EQ(outcome.err.rfind(path + ":", 0), 0u) << outcome.err;
        }
      });
}
