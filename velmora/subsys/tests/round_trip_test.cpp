// The examples through the whole editor: integrated and written back as a
// class file and as cache C++, which match the file and what forgedrv makes of
// it; and the shop stored, dropped, loaded again and written back as a class
// file that reads into the same model.
#include <map>

#include "model_dump.h"
#include "model_records.h"
#include "subsystem_fixture.h"
#include "subsystem_dialogs.h"
#include "plugin_library.h"
#include "testing/test_files.h"

using namespace velmora;
using namespace subsys_testing;
using testing_support::readFile;
using Names = std::vector<std::string>;

namespace {

class RoundTripTest : public SubsystemTest {};

// A class-file line taken apart: its indentation, its keyword and the fields after it.
struct ClsLine {
  std::string indent;
  std::string keyword;
  Names fields;

  static ClsLine of(const std::string& line) {
    ClsLine parsed;
    std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) start = line.size();
    parsed.indent = line.substr(0, start);
    std::size_t blank = line.find(' ', start);
    parsed.keyword = line.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
    if (blank == std::string::npos) return parsed;
    std::string rest = line.substr(blank + 1);
    for (std::size_t at = 0;;) {
      std::size_t bar = rest.find('|', at);
      parsed.fields.push_back(rest.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
      if (bar == std::string::npos) break;
      at = bar + 1;
    }
    return parsed;
  }
  std::string text() const {
    std::string line = indent + keyword + " ";
    for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "|" : "") + fields[i];
    return line;
  }
};

Names linesOf(const std::string& text) {
  Names lines;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

std::string textOf(const Names& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The class file as the editor writes it back: without what the meta model has
// no place for (an extra name, extra text and finalize function of a class, the
// index texts of an attribute), and with the cache header and code texts each
// joined into one, as the one class that holds them keeps them.
std::string asWrittenBack(const std::string& file) {
  Names lines;
  std::map<std::string, std::size_t> joinedAt;  // passthru keyword -> its line
  for (const std::string& line : linesOf(file)) {
    ClsLine parsed = ClsLine::of(line);
    if (parsed.keyword == "ADINDEX" || parsed.keyword == "ADINDEXPATH") continue;
    if (parsed.keyword == "CLASS") {
      for (std::size_t field : {1, 7, 8}) parsed.fields.at(field).clear();
      lines.push_back(parsed.text());
    } else if (parsed.keyword == "HPP_PASS" || parsed.keyword == "CPO_PASS") {
      auto [joined, first] = joinedAt.emplace(parsed.keyword, lines.size());
      if (first) lines.push_back(line);
      else lines[joined->second] += "\a" + parsed.fields.at(0);
    } else {
      lines.push_back(line);
    }
  }
  return textOf(lines);
}

// The class file without the methods that Generate > Cache C++ leaves out:
// those not marked for the cache.
std::string cacheMethodsOnly(const std::string& file) {
  Names lines;
  bool skipping = false;
  for (const std::string& line : linesOf(file)) {
    ClsLine parsed = ClsLine::of(line);
    if (parsed.keyword == "METHOD") skipping = !(std::stoul(parsed.fields.at(2)) & MM_CACHE);
    else if (parsed.keyword != "METHOD_PARAM") skipping = false;
    if (!skipping) lines.push_back(line);
  }
  return textOf(lines);
}

TEST_F(RoundTripTest, EachExampleComesBackAsItWasSaveWhatTheEditorNamedAsLeftOut) {
  struct Example {
    std::string file;
    std::string module;
    std::string leftOut;  // the last insert of message 87; empty: no message
  };
  const Example examples[] = {
      {VELM_SOURCE_DIR "/examples/shop_.cls", "shop",
       "Customer: index texts of customerNo; Order: extra text, finalize function dropLines; Product: index texts of sku"},
      {VELM_SOURCE_DIR "/examples/memo_.cls", "memo", ""},
      // Types of several words, constraints with prototypes, limits of relationships and ends.
      {VELM_TEST_DIR "/meter_.cls", "meter",
       "Meter: extra text, finalize function closeLog, index texts of serial; Reading: extra name ReadingAlias"},
  };
  initializeVersion();
  for (const Example& example : examples) {
    SCOPED_TRACE(example.file);
    driver.clearMessages();
    integrate(example.file);
    if (example.leftOut.empty()) {
      EXPECT_EQ(driver.messageNumbers(), std::vector<int>{});
    } else {
      EXPECT_EQ(driver.messageNumbers(), std::vector<int>{87});
      EXPECT_EQ(lastInserts(), (Names{example.file, example.module, example.leftOut}));
    }
    const std::string expected = asWrittenBack(readFile(example.file));
    chooseInSelection(example.module);
    EXPECT_TRUE(command(kGenerateClsCommand));
    EXPECT_EQ(readFile(workFile(example.module + "_.cls")), expected);

    chooseInSelection(example.module);
    EXPECT_TRUE(command(kGenerateCacheCppCommand));
    testing_support::TempDir driverFolder;
    testing_support::writeFile(driverFolder.file(example.module + "_.cls"), cacheMethodsOnly(expected));
    testing_support::RunOptions options;
    options.workDir = driverFolder.path();
    auto run = testing_support::runProgram({testing_support::buildProgram("forgedrv"), example.module + "_.cls"}, options);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (const char* suffix : {".cpp", "_.cpo", "_.hpp"})
      EXPECT_EQ(readFile(workFile(example.module + suffix)), readFile(driverFolder.file(example.module + suffix))) << suffix;
  }
}

// The model the class-file reader makes of the file, as a full dump.
std::string dumpOfFile(const std::string& path) {
  std::string error;
  auto reader = win32::PluginLibrary::load("tabreader", error);
  if (!reader) return error;
  ModuleNode* model = reader->lookupFunction<ParseClsFileFunction>("ParseClsFile")(path.c_str());
  if (!model) return "unreadable " + path;
  std::string dump = dumpModule(model);
  freeOwnedModule(model);
  return dump;
}

TEST_F(RoundTripTest, ShopStoredClearedLoadedAndWrittenReadsBackAsTheSameModel) {
  initializeVersion();
  integrate(VELM_SOURCE_DIR "/examples/shop_.cls");
  chooseInSelection("shop");
  EXPECT_TRUE(command(kGenerateClsCommand));
  std::string before = dumpOfFile(workFile("shop_.cls"));

  chooseInSelection("shop");
  EXPECT_TRUE(command(kSaveSubsystemCommand));
  EXPECT_TRUE(command(kClearAllCommand));
  chooseStored(kStoredSubsystemsDialog, "shop");
  EXPECT_TRUE(command(kLoadSubsystemCommand));
  chooseInSelection("shop");
  EXPECT_TRUE(command(kGenerateClsCommand));
  EXPECT_EQ(driver.messageNumbers(), (std::vector<int>{87, 19, 66, 19}));
  std::string after = dumpOfFile(workFile("shop_.cls"));
  EXPECT_EQ(after, before);
  EXPECT_NE(after.find("Customer"), std::string::npos);
  EXPECT_NE(after.find("#define SHOP_VERSION"), std::string::npos);
}

}  // namespace
