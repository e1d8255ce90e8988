// Malformed class files: a message naming the file and line, and no model.
#include "reader_test_support.h"

namespace {

// One malformed text and the exact error the reader must print for it.
struct Refusal {
  std::string file;
  std::string message;  // after "<path>:"
};

// Reads the text as a class file and requires no model, the given message on standard error right
// after the path and a colon, and nothing on standard output.
void expectRefused(const Refusal& test) {
  SCOPED_TRACE(test.file);
  ReadResult read = readText(test.file);
  EXPECT_EQ(read.module, nullptr);
  EXPECT_EQ(read.err, read.path + ":" + test.message);
  EXPECT_EQ(read.out, "");
}

}  // namespace

TEST(ClassFileReader, RefusesMalformedLinesNamingFileAndLine) {
  // Name fields take at most 199 characters and a line at most 20 fields, so "CLASS A" with 20
  // bars has 21 fields. Each record that needs an enclosing CLASS, METHOD or ATTR line names the
  // missing one. A NUL byte is refused in any field. In the last case the type field is exactly
  // 199 characters, but joined with "long" and a blank it would reach 204.
  const Refusal cases[] = {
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
      // A type of 199 characters that the word joins.
      {"m\nCLASS A\nMETHOD f|void|0|\nMETHOD_PARAM long|unsigned" + std::string(191, ' ') + "|0\n",
       "4: METHOD_PARAM field 2 with the word of field 1 is longer than 199 characters\n"},
  };
  for (const Refusal& test : cases) expectRefused(test);
}

// A folder path gives no model, and the error must start with the path and "cannot read:"; the
// text after that prefix is not checked.
TEST(ClassFileReader, AFolderIsNotAClassFile) {
  testing_support::TempDir dir;
  testing::internal::CaptureStderr();
  ModuleNode* module = ParseClsFile(dir.path().c_str());
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(module, nullptr);
  // rfind from position 0 can only match at 0, so a result of 0 means err starts with the prefix.
  EXPECT_EQ(err.rfind(dir.path() + ": cannot read:", 0), 0u) << err;
}

// A misspelt keyword once renamed the module, and the outputs with it.
TEST(ClassFileReader, AnUnknownKeywordAfterTheHeaderIsMalformed) {
  // The format's two header lines: the module name with an underscore, then the name alone.
  const std::string header = "Module Name: beta_\nbeta\n";
  // Keywords match exactly, case included. A tab does not end a keyword, so the whole
  // "ATTR\ta|long|0|" is the unknown word, and bytes such as tab or 0x01 are quoted as \xNN. A
  // first header line with no name line after it, a blank name line, an empty file, a file of
  // blank lines and a file that opens with a record all count as a missing module name.
  const Refusal cases[] = {
      {header + "    CLAS Beta||zactiny|RVPart|0|0|||\n", "3: \"CLAS\" is not a class-file keyword\n"},
      {header + "    CLASS Beta||zactiny|RVPart|0|0|||\n        ATRR vip|long|0|\n",
       "4: \"ATRR\" is not a class-file keyword\n"},
      {header + "    class Beta|||\n", "3: \"class\" is not a class-file keyword\n"},
      {header + "    CLASS Beta||zactiny|RVPart|0|0|||\nalpha\n", "4: \"alpha\" is not a class-file keyword\n"},
      {"m\nCLASS A\nb\n", "3: \"b\" is not a class-file keyword\n"},
      {"CLASS A\nm\n", "2: \"m\" is not a class-file keyword\n"},
      {"m\nCLASS A\nATTR\ta|long|0|\n", "3: \"ATTR\\x09a|long|0|\" is not a class-file keyword\n"},
      {header + "X\x01Y\n", "3: \"X\\x01Y\" is not a class-file keyword\n"},
      // The format's first header line promises the module name on the next.
      {"Module Name: beta_\n\n    CLASS Beta||d|RVPart|0|0|||\n", "2: the module name is missing\n"},
      {"Module Name: beta_\n    CLASS Beta||d|RVPart|0|0|||\n", "2: the module name is missing\n"},
      {"Module Name: beta_\n", "2: the module name is missing\n"},
      {"  Module Name: beta_", "2: the module name is missing\n"},
      {"", "1: the module name is missing\n"},
      {"\n\n", "1: the module name is missing\n"},
      {"    CLASS Beta||d|RVPart|0|0|||\n", "1: the module name is missing\n"},
  };
  for (const Refusal& test : cases) expectRefused(test);
}

// Integer fields take -2147483648 to 2147483647. Flag words take -2147483648 to 4294967295, the
// upper half read unsigned, so -2147483649, 4294967296 and -4294967295 fail.
TEST(ClassFileReader, ANumberItsFieldCannotHoldIsMalformed) {
  struct Case {
    std::string line;     // the third line, after "m" and a CLASS line
    std::string message;  // after "<path>:3: "
  };
  // A trailing non-digit does not hide an overflow: " 2147483648x" is still refused as too large.
  const Case cases[] = {
      {"CLASS A||d|P|99999999999|0|c||", "CLASS field 5 \"99999999999\" does not fit a 32-bit integer"},
      {"CLASS A||d|P|0|-2147483649|c||", "CLASS field 6 \"-2147483649\" does not fit a 32-bit flag word"},
      {"CLASS A||d|P|2147483648|0|c||", "CLASS field 5 \"2147483648\" does not fit a 32-bit integer"},
      {"CLASS A||d|P|0|4294967296|c||", "CLASS field 6 \"4294967296\" does not fit a 32-bit flag word"},
      {"CLASS A||d|P|0|" + std::string(40, '9') + "|c||",
       "CLASS field 6 \"" + std::string(40, '9') + "\" does not fit a 32-bit flag word"},
      {"REL r|||||0||-2147483649|0", "REL field 8 \"-2147483649\" does not fit a 32-bit integer"},
      {"SRCREL r|||||0||0| 2147483648x", "SRCREL field 9 \" 2147483648x\" does not fit a 32-bit integer"},
      {"TGTREL r|||||-4294967295||0|0", "TGTREL field 6 \"-4294967295\" does not fit a 32-bit flag word"},
  };
  for (const Case& test : cases) expectRefused({"m\nCLASS Z\n" + test.line + "\n", "3: " + test.message + "\n"});
  for (const char* line : {"ATTR a|long|4294967296|", "METHOD f|void|-2147483649|", "METHOD_PARAM p|long|4294967296"}) {
    SCOPED_TRACE(line);
    ReadResult read = readText(std::string("m\nCLASS A\nMETHOD g|void|0|\n") + line + "\n");
    EXPECT_EQ(read.module, nullptr);
    EXPECT_NE(read.err.find(":4: "), std::string::npos) << read.err;
    EXPECT_NE(read.err.find("does not fit a 32-bit flag word"), std::string::npos) << read.err;
  }
}
