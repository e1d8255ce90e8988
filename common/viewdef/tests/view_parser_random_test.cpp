// Thousands of damaged view definition files, from a fixed seed, some with
// lists nested around and far past the limit: each one gives a view or a
// syntax error on a line of the file, never a crash (the sanitizer build
// watches).
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "testing/random_damage.h"
#include "testing/test_files.h"
#include "view_library.h"
#include "view_parser.h"

namespace {

const std::string fixtures = std::string(VELM_SOURCE_DIR) + "/viewtools/common/tests/fixtures";

std::string nesting(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "(C : e -> ";
  return text + "(C)" + std::string(depth, ')');
}

// Counts the lists below `list`; a list met again (a back reference) is not
// walked twice.
size_t countLists(DLLViewList* list, std::set<DLLViewList*>& seen) {
  size_t count = 0;
  std::vector<DLLViewList*> pending = {list};
  while (!pending.empty()) {
    DLLViewList* next = pending.back();
    pending.pop_back();
    if (!next || !seen.insert(next).second) continue;
    ++count;
    for (DLLViewElem* elem : next->_get_adViewElem()) pending.push_back(elem->_get_adViewList());
  }
  return count;
}

}  // namespace

TEST(ViewParser, SurvivesRandomDamageAndDeepNesting) {
  const std::string samples[] = {testing_support::readFile(fixtures + "/person.vdf"),
                                 testing_support::readFile(fixtures + "/order.vdf")};
  const std::vector<std::string> pieces = {
      "(", ")", "->", "-> &", "&", "#", ",", ":", ";", "=", "{", "}", "\"", "\r", "\n", "\r\n", "\x1a",
      std::string(1, '\0'), "\t", "interface ", "adViewDefn = ", "adImpName = ", "adUserName = ", "adOwningTool",
      " as ", "adSource", "9", "x", std::string(3000, 'i'), "\xff\xfe", nesting(40), nesting(999), nesting(1000),
      nesting(1001), nesting(20000)};
  std::mt19937 random(20261214);
  int views = 0;
  int errors = 0;
  for (int round = 0; round < 1000; ++round) {
    std::string text = testing_support::damaged(samples[round % 2], random, pieces);
    int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    std::FILE* file = text.empty() ? std::fopen("/dev/null", "r") : ::fmemopen(text.data(), text.size(), "r");
    ASSERT_NE(file, nullptr);
    std::FILE* messages = std::tmpfile();
    DLLViewLibrary library;
    try {
      ADViewParser<DLLViewLibrary> parser(library, file, round % 3 != 0, messages);
      ++views;
      std::set<DLLViewList*> seen;
      EXPECT_GE(countLists(parser.view()->_get_adViewList(), seen), 1u);
    } catch (const ViewSyntaxError& error) {
      ++errors;
      EXPECT_GE(error.line(), 1) << text;
      EXPECT_LE(error.line(), lines + 1) << text;
    }
    std::fclose(messages);
    std::fclose(file);
  }
  EXPECT_GT(views, 0);
  EXPECT_GT(errors, 0);
}
