// View names and the C++ they become: every name the writer accepts compiles
// as a view pointer against the view-list library's header, whatever that
// header and the library headers under it declare; the rest are refused.
#include <gtest/gtest.h>

#include <set>

#include "library_source.h"
#include "testing/test_files.h"
#include "view_table_writer.h"

namespace {

const std::string zalpanes = std::string(VELM_SOURCE_DIR) + "/outside/zalpanes";
const std::string standard = "-std=gnu++20";  // the GNU modes define the most macros

// Every identifier of the preprocessed header and every macro it leaves
// defined: all the names a view pointer could clash with.
std::set<std::string> headerIdentifiers(const testing_support::TempDir& dir) {
  testing_support::writeFile(dir.file("probe.cpp"), "#include \"dllview.hpp\"\n");
  std::set<std::string> names;
  for (const char* mode : {"-P", "-dM"}) {
    auto run = testing_support::runProgram({VELM_CXX, standard, "-E", mode, "-I" + zalpanes, dir.file("probe.cpp")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string& text = run.out;
    for (size_t i = 0; i < text.size();) {
      auto isStart = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; };
      auto isPart = [&](char c) { return isStart(c) || (c >= '0' && c <= '9'); };
      if (!isStart(text[i]) || (i > 0 && isPart(text[i - 1]))) {
        ++i;
        continue;
      }
      size_t end = i;
      while (end < text.size() && isPart(text[end])) ++end;
      names.insert(text.substr(i, end - i));
      i = end;
    }
  }
  return names;
}

}  // namespace

TEST(ViewNames, RefusesNamesOfTheHeadersTheTableIncludes) {
  const char* const reserved[] = {"DLLText", "dynamicViewTrace", "dynamicViewWarn", "main", "remove", "free", "exit",
                                  "std", "size_t", "FILE", "errno", "EOF", "stdout", "printf", "malloc", "int32_t",
                                  "EINVAL", "linux", "unix", "typeof", "_Tp", "a__b", "_tolower"};
  for (const char* name : reserved) {
    EXPECT_EQ(viewNameProblem(name),
              std::string("view name \"") + name + "\" is reserved by the headers or the compiler of the view table");
  }
}

TEST(ViewNames, EveryAcceptedNameCompilesAsAViewPointer) {
  testing_support::TempDir dir;
  std::set<std::string> candidates = headerIdentifiers(dir);
  for (const char* name : {"main", "DLLText", "dynamicViewTrace", "dynamicViewWarn", "typeof", "linux", "unix",
                           "mainView", "Free", "Remove", "stdx", "File", "Errno", "size", "x", "_x", "E", "EMPLOYEE"}) {
    candidates.insert(name);
  }
  DLLViewLibrary library;
  DLLViewType* previous = nullptr;
  size_t accepted = 0;
  for (const std::string& name : candidates) {
    if (!viewNameProblem(name).empty()) continue;
    ++accepted;
    // A view with a list whose element refers to another view: the name is
    // declared, defined, and used as a value.
    DLLViewList* list = library.createList(nullptr);
    list->_set_adClassName("C");
    DLLViewElem* elem = library.createElem(nullptr);
    elem->_set_adAttribName("e");
    elem->_set_adAttribViewName("e");
    elem->_set_adViewType(previous);
    elem->_set_adRefViewList(list);
    previous = library.createView();
    previous->_set_adViewName(name);
    previous->_set_adViewList(list);
  }
  EXPECT_GT(accepted, 1000u);
  LibrarySource source{library};
  testing::internal::CaptureStdout();
  ViewTableWriter<LibrarySource>(source, ViewTableSettings{kPanelexportLineLimit, false, dir.path()}).writeViewData();
  testing::internal::GetCapturedStdout();
  std::vector<std::string> command = {VELM_CXX, standard, "-fsyntax-only", "-w", "-I" + zalpanes};
  for (const std::string& file : testing_support::listFolder(dir.path())) {
    if (file.ends_with(".cpp") && file != "probe.cpp") command.push_back(dir.file(file));
  }
  ASSERT_GT(command.size(), 6u);
  auto compiled = testing_support::runProgram(command);
  EXPECT_EQ(compiled.exitCode, 0) << compiled.err.substr(0, 4000);
}
