// The trace gate follows RV_TRACE and writes file, line and the text as it stands.
#include <gtest/gtest.h>

#include "testing/test_files.h"
#include "zagtrace.h"

using testing_support::buildProgram;
using testing_support::runProgram;

namespace {

// Only RV_TRACE is set; the child reads it once, when TRACEFLAG is initialised at load time.
testing_support::RunOptions withTrace(const char* value) {
  testing_support::RunOptions options;
  options.setEnv["RV_TRACE"] = value;
  return options;
}

TEST(Trace, WritesFileLineAndTextWhenSwitchedOn) {
  auto run = runProgram({buildProgram("zagtrace_probe")}, withTrace("1"));
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err,
            std::string(VELM_TEST_DIR) + "/trace_probe.cpp:5: Shop:Cardinality violation!\n" +
                VELM_TEST_DIR + "/trace_probe.cpp:6: Shop:50% %s %n done\n");
}

TEST(Trace, IsSilentWhenSwitchedOffOrUnset) {
  // An empty value and "0" are the two values traceFlagFromEnvironment reads as off.
  for (const char* value : {"", "0"}) {
    auto run = runProgram({buildProgram("zagtrace_probe")}, withTrace(value));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "") << "RV_TRACE=" << value;
  }
  testing_support::RunOptions unsetting;
  // Removing the variable makes getenv return null, a third way for tracing to be off.
  unsetting.unsetEnv.push_back("RV_TRACE");
  auto unset = runProgram({buildProgram("zagtrace_probe")}, unsetting);
  EXPECT_EQ(unset.err, "");
}

TEST(Trace, CallerSetsFileAndLine) {
  testing::internal::CaptureStderr();
  // ZAGTRACE is called directly, without the TRACE gate, so it writes whatever RV_TRACE is here,
  // using the line and file exactly as the caller set them.
  TRACELINE = 42;
  TRACEFILENAME = "velmodel_";
  ZAGTRACE("RVMetaToMeta:Duplicate rel violation\n");
  // The text already ends in a line feed, so none is added.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "velmodel_:42: RVMetaToMeta:Duplicate rel violation\n");
}

}  // namespace
