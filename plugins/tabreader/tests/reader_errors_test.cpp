// Malformed class files: a message naming the file and line, and no model.
#include "reader_test_support.h"

TEST(ClassFileReader, RefusesMalformedLinesNamingFileAndLine) {
  struct Case {
    std::string file;
    std::string message;  // after "<path>:"
  };
  const Case cases[] = {
      {"m\nCLASS " + std::string(200, 'n') + "\n", "2: CLASS field 1 is longer than 199 characters\n"},
      {"m\nCLASS A\nATTR a|" + std::string(200, 't') + "\n", "3: ATTR field 2 is longer than 199 characters\n"},
      {"m\nCLASS A\nREL r||||" + std::string(250, 'c') + "\n", "3: REL field 5 is longer than 199 characters\n"},
      {"m\nCLASS A\nMETHOD f|void|0|\nMETHOD_PARAM " + std::string(200, 'p') + "\n",
       "4: METHOD_PARAM field 1 is longer than 199 characters\n"},
      {"m\n" + std::string(200, 'M') + "\n", "2: module name is longer than 199 characters\n"},
      {"m\nCLASS A" + std::string(20, '|') + "\n", "2: CLASS line has more than 20 fields\n"},
      {"m\nATTR a|long|0|\n", "2: ATTR line before any CLASS line\n"},
      {"m\nREL r\n", "2: REL line before any CLASS line\n"},
      {"m\nSRCREL r\n", "2: SRCREL line before any CLASS line\n"},
      {"m\nMETHOD f\n", "2: METHOD line before any CLASS line\n"},
      {"m\nDEL_CONST f\n", "2: DEL_CONST line before any CLASS line\n"},
      {"m\nCLASS A\nMETHOD_PARAM p|long|0\n", "3: METHOD_PARAM line before any METHOD line\n"},
      {"m\nCLASS A\nUPDTCON check\n", "3: UPDTCON line before any ATTR line\n"},
      {"m\nCLASS A\nADINDEXPATH p\n", "3: ADINDEXPATH line before any ATTR line\n"},
      {"m\nCLASS A\nATTR a|long|0|x" + std::string(1, '\0') + "y\n", "3: ATTR field 4 holds a NUL byte\n"},
      {"m\nCLASS A" + std::string(1, '\0') + "\n", "2: CLASS field 1 holds a NUL byte\n"},
      {"m\nFWD a" + std::string(1, '\0') + "\n", "2: FWD field 1 holds a NUL byte\n"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.message);
    ReadResult read = readText(test.file);
    EXPECT_EQ(read.module, nullptr);
    EXPECT_EQ(read.err, read.path + ":" + test.message);
    EXPECT_EQ(read.out, "");
  }
}

TEST(ClassFileReader, AFolderIsNotAClassFile) {
  testing_support::TempDir dir;
  testing::internal::CaptureStderr();
  ModuleNode* module = ParseClsFile(dir.path().c_str());
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(module, nullptr);
  EXPECT_EQ(err.rfind(dir.path() + ": cannot read:", 0), 0u) << err;
}
