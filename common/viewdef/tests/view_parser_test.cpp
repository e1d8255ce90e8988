// View definition files read into a view store: the structure they define,
// the token rules, the end of the input, the nesting limit, and every syntax
// error with its line and line text.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>

#include "testing/test_files.h"
#include "view_file.h"
#include "view_library.h"
#include "view_parser.h"

namespace {

// Holds the outcome of one parse: a view on success or the caught error, plus whatever the parser
// wrote to its message stream in either case.
struct Parsed {
  DLLViewType* view = nullptr;
  std::string messages;
  std::optional<ViewSyntaxError> error;
};

// Writes the text to a real file so the parser reads it through fopen; the warnings flag goes to
// the parser unchanged.
Parsed parse(DLLViewLibrary& library, const std::string& text, bool warnings = true) {
  testing_support::TempDir dir;
  testing_support::writeFile(dir.file("f.vdf"), text);
  std::FILE* file = std::fopen(dir.file("f.vdf").c_str(), "r");
  std::FILE* messages = std::tmpfile();
  Parsed result;
  try {
    ADViewParser<DLLViewLibrary> parser(library, file, warnings, messages);
    // The view is read after the parser is destroyed, so callers keep the library alive while they
    // use it.
    result.view = parser.view();
  } catch (const ViewSyntaxError& error) {
    result.error = error;
  }
  std::fclose(file);
  // Reading starts from the beginning of the temporary file, and at most 4096 bytes of messages
  // are kept.
  std::rewind(messages);
  char buffer[4096];
  size_t length = std::fread(buffer, 1, sizeof buffer, messages);
  result.messages.assign(buffer, length);
  std::fclose(messages);
  return result;
}

const std::string person =
    testing_support::readFile(std::string(VELM_SOURCE_DIR) + "/viewtools/common/tests/fixtures/person.vdf");

// at() throws on an index past the end, so a short list fails the test instead of reading out of
// range.
const DLLViewElem& elemAt(DLLViewList* list, size_t index) { return *list->_get_adViewElem().at(index); }

}  // namespace

TEST(ViewParser, ReadsThePersonDefinition) {
  DLLViewLibrary library;
  Parsed parsed = parse(library, person);
  ASSERT_FALSE(parsed.error);
  // The duplicate "name" in the fixture gives a warning, not an error, and the parse still
  // succeeds.
  EXPECT_EQ(parsed.messages, "Warning: Duplicate identifier \"name\" found on line 2.\n");
  DLLViewType* view = parsed.view;
  EXPECT_EQ(view->_get_adViewName(), "Person");
  EXPECT_EQ(view->_get_adImpName(), "PersonView");
  EXPECT_EQ(view->_get_adUserName(), "Person details");
  EXPECT_EQ(view->_get_adOwningTool(), "Modeler");
  DLLViewList* list = view->_get_adViewList();
  EXPECT_EQ(list->_get_adClassName(), "Person");
  EXPECT_EQ(list->_get_adLinkObject(), 0);
  ASSERT_EQ(list->_get_adViewElem().size(), 4u);
  EXPECT_EQ(elemAt(list, 1)._get_adAttribName(), "age");
  EXPECT_EQ(elemAt(list, 1)._get_adAttribViewName(), "years");
  EXPECT_EQ(elemAt(list, 1)._get_adAttribDerived(), 0);
  // The first element is marked derived and the second is not, so both values of the flag are
  // covered.
  EXPECT_EQ(elemAt(list, 0)._get_adAttribDerived(), 1);
  DLLViewType* company = elemAt(list, 2)._get_adViewType();
  ASSERT_NE(company, nullptr);
  EXPECT_EQ(company->_get_adViewName(), "Company");
  // Company is only named here, so its view exists without a list of its own.
  EXPECT_EQ(company->_get_adViewList(), nullptr);
  DLLViewList* nested = elemAt(list, 3)._get_adViewList();
  ASSERT_NE(nested, nullptr);
  // Element 1 refers back to the list that contains it, which makes the structure cyclic.
  EXPECT_EQ(elemAt(nested, 1)._get_adViewList(), nested);

  std::string quoted = person;
  // 14 is the length of "Person details"; the quoted form must give the same user name.
  quoted.replace(quoted.find("Person details"), 14, "\"Person details\"");
  std::string crlf;
  for (char c : person) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  for (const std::string& variant : {quoted, crlf}) {
    DLLViewLibrary other;
    Parsed again = parse(other, variant, false);
    ASSERT_FALSE(again.error) << variant;
    EXPECT_EQ(again.view->_get_adUserName(), "Person details");
    EXPECT_EQ(again.view->_get_adViewList()->_get_adViewElem().size(), 4u);
  }
}

TEST(ViewParser, JoinsTextTokensAndReadsLongLines) {
  DLLViewLibrary library;
  std::string longList = "interface L { adViewDefn = (C : x";
  // With the leading x, the list has 201 elements, all on one long line.
  for (int i = 0; i < 200; ++i) longList += ", e" + std::to_string(i);
  longList += ");\nadUserName = Sales-Report;\nadOwningTool = ;\nadImpName = I;\n}\n";
  Parsed parsed = parse(library, longList);
  ASSERT_FALSE(parsed.error) << parsed.error->lineText();
  EXPECT_EQ(parsed.view->_get_adViewList()->_get_adViewElem().size(), 201u);
  // The text tokens Sales, - and Report are joined with single spaces.
  EXPECT_EQ(parsed.view->_get_adUserName(), "Sales - Report");
  // An empty value is read as an empty string; an absent one is nullopt.
  EXPECT_EQ(parsed.view->_get_adOwningTool(), "");
  EXPECT_EQ(parsed.view->_get_adImpName(), "I");
}

TEST(ViewParser, ResolvesBackReferencesToTheInnermostAndMarksLinkLists) {
  DLLViewLibrary library;
  Parsed parsed = parse(library,
                        "interface X { adViewDefn = (A : x -> (B : adSource, x -> (C : y -> &x)), z); }", false);
  ASSERT_FALSE(parsed.error);
  DLLViewList* top = parsed.view->_get_adViewList();
  DLLViewList* b = elemAt(top, 0)._get_adViewList();
  DLLViewList* c = elemAt(b, 1)._get_adViewList();
  EXPECT_EQ(elemAt(c, 0)._get_adViewList(), c);
  // Only B's list contains adSource, so only it is marked as a link list.
  EXPECT_EQ(b->_get_adLinkObject(), 1);
  EXPECT_EQ(top->_get_adLinkObject(), 0);
}

TEST(ViewParser, ReloadingAViewReplacesItsListAndKeepsItsTexts) {
  DLLViewLibrary library;
  Parsed first = parse(library, "interface R { adViewDefn = (A : a); adUserName = kept; }");
  Parsed second = parse(library, "interface R { adViewDefn = (B); }");
  // Parsing the same interface name into the same library gives back the same view. The new list
  // replaces the old one, and texts the second file does not set keep their old values.
  ASSERT_EQ(first.view, second.view);
  EXPECT_EQ(second.view->_get_adUserName(), "kept");
  EXPECT_EQ(second.view->_get_adViewList()->_get_adClassName(), "B");
  EXPECT_TRUE(second.view->_get_adViewList()->_get_adViewElem().empty());
}

TEST(ViewParser, SyntaxErrorsGiveTheLineAndItsText) {
  struct Case {
    std::string text;
    int line;
    std::string lineText;
  };
  const Case cases[] = {
      {"interface P {\nadViewDefn = (P : 9x);\n};\n", 2, "adViewDefn = (P : 9x);\n"},
      {"interface P {\nadViewDefn (P);\n};\n", 2, "adViewDefn (P);\n"},
      {"interface P {\nadViewDefn = (P : a;\n};\n", 3, "};\n"},
      {"interface P {\nadViewDefn = (P : a) x\n};\n", 3, "};\n"},
      {"interface P {\nadViewDefn = (P : a);\nadImpName = X,\n};\n", 3, "adImpName = X,\n"},
      {"interface P {\nadViewDefn = (P);\nadImpName = X", 3, "adImpName = X"},
      {"interface P {\nadViewDefn = P;\n};\n", 2, "adViewDefn = P;\n"},
      {"interface P {\nadViewDefn = (P a);\n};\n", 2, "adViewDefn = (P a);\n"},
      {"interface P {\nadViewDefn = (P : a -> &b);\n};\n", 2, "adViewDefn = (P : a -> &b);\n"},
      {"interface P {\nadUserName = x;\n};\n", 4, ""},
      {"view P {\n};\n", 3, ""},
      {"", 1, ""},
      {"interface 9P { adViewDefn = (P); }", 1, "interface 9P { adViewDefn = (P); }"},
      // A file defines one view: a second block is refused at its line, whatever stands before it.
      {"interface P {\nadViewDefn = (P);\n};\ninterface Q {\nadViewDefn = (Q : q);\n};\n", 4, "interface Q {\n"},
      {"interface P {\nadViewDefn = (P);\n}\ninterface Q { adViewDefn = (Q); }\n", 4, "interface Q { adViewDefn = (Q); }\n"},
      {"interface P {\nadViewDefn = (P); interface Q {\n", 2, "adViewDefn = (P); interface Q {\n"},
      {"interface P {\nadViewDefn = (P);\nadOwningTool = x;\n\ninterface P {\n", 5, "interface P {\n"},
  };
  for (const auto& test : cases) {
    // Each case gets a fresh library, so views from earlier cases cannot affect it.
    DLLViewLibrary library;
    Parsed parsed = parse(library, test.text);
    ASSERT_TRUE(parsed.error) << test.text;
    EXPECT_EQ(parsed.error->line(), test.line) << test.text;
    EXPECT_EQ(parsed.error->lineText(), test.lineText) << test.text;
  }
}

TEST(ViewParser, ControlZEndsTheInput) {
  struct Case {
    std::string text;
    std::optional<int> errorLine;  // none: the file parses
    std::string lineText;
  };
  // Everything after \x1a is ignored, so the adUserName after it stays unset. The line text stops
  // at the \x1a, and a \x1a at the start of a line gives an empty line text.
  const Case cases[] = {
      {"interface P { adViewDefn = (P : a); }\x1a(garbage", std::nullopt, ""},
      {"interface P { adViewDefn = (P : a);\x1a adUserName = x; }", std::nullopt, ""},
      {"interface P {\n\x1a adViewDefn = (P : a); }\n", 2, ""},
      {"interface P {\nadViewDefn = (P : a\x1a);\n}\n", 2, "adViewDefn = (P : a"},
  };
  for (const auto& test : cases) {
    DLLViewLibrary library;
    Parsed parsed = parse(library, test.text);
    if (!test.errorLine) {
      ASSERT_FALSE(parsed.error) << test.text;
      EXPECT_EQ(parsed.view->_get_adViewList()->_get_adViewElem().size(), 1u);
      EXPECT_EQ(parsed.view->_get_adUserName(), std::nullopt);
      continue;
    }
    ASSERT_TRUE(parsed.error) << test.text;
    EXPECT_EQ(parsed.error->line(), *test.errorLine) << test.text;
    EXPECT_EQ(parsed.error->lineText(), test.lineText) << test.text;
  }
}

namespace {

// A view whose list nests `depth` lists deep, on one line.
std::string nestedDefinition(int depth) {
  std::string text = "interface N {\nadViewDefn = ";
  // For example, depth 2 gives "(C : e -> (C))": depth - 1 openers, then "(C)", then depth - 1
  // closers.
  for (int i = 1; i < depth; ++i) text += "(C : e -> ";
  text += "(C)";
  text += std::string(depth - 1, ')');
  return text + ";\n}\n";
}

}  // namespace

TEST(ViewParser, NestingPastTheLimitIsASyntaxErrorOnItsLine) {
  const int limit = ADViewParser<DLLViewLibrary>::maxListDepth;
  {
    DLLViewLibrary library;
    Parsed parsed = parse(library, nestedDefinition(limit));
    ASSERT_FALSE(parsed.error);
    int depth = 0;
    // Following the first element's list down each level counts the nesting depth.
    for (DLLViewList* list = parsed.view->_get_adViewList(); list;
         list = list->_get_adViewElem().empty() ? nullptr : elemAt(list, 0)._get_adViewList()) {
      ++depth;
    }
    EXPECT_EQ(depth, limit);
  }
  // A depth just past the limit and one far past it must both give the error.
  for (int depth : {limit + 1, 20000}) {
    DLLViewLibrary library;
    std::string text = nestedDefinition(depth);
    Parsed parsed = parse(library, text);
    ASSERT_TRUE(parsed.error) << depth;
    EXPECT_EQ(parsed.error->line(), 2);
    EXPECT_EQ(parsed.error->lineText(), text.substr(14, text.find('\n', 14) - 13));
  }
}

TEST(ViewFile, FolderIsRefusedLikeAMissingFile) {
  testing_support::TempDir dir;
  testing_support::writeFile(dir.file("f.vdf"), "x");
  std::FILE* file = openViewFile(dir.file("f.vdf").c_str());
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  // errno is cleared first, so the check below sees the value set by this call.
  errno = 0;
  EXPECT_EQ(openViewFile(dir.path().c_str()), nullptr);
  EXPECT_EQ(errno, EISDIR);
  EXPECT_EQ(openViewFile(dir.file("missing").c_str()), nullptr);
  EXPECT_EQ(errno, ENOENT);
}
