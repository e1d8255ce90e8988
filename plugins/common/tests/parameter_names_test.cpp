// Unnamed parameters get a name by position that no other parameter holds.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model_records.h"
#include "parameter_names.h"

TEST(ParameterNames, UnnamedParametersAreNamedByPositionAndNeverClash) {
  struct Case {
    std::vector<std::string> given;
    std::vector<std::string> expected;
  };
  // A parameter without a name becomes arg followed by its position, counted from 1. When another
  // parameter already holds that name, underscores are added until none does: with arg1 taken the
  // first becomes arg1_, and with arg1_ taken too it becomes arg1__.
  const Case cases[] = {
      {{"value"}, {"value"}},
      {{""}, {"arg1"}},
      {{"count", "", ""}, {"count", "arg2", "arg3"}},
      {{"", "arg1"}, {"arg1_", "arg1"}},
      {{"", "arg1", "arg1_"}, {"arg1__", "arg1", "arg1_"}},
  };
  for (const Case& c : cases) {
    auto* method = newRecord<MethodNode>();
    method->params = newList();
    std::vector<MethodParamNode*> params;
    for (const std::string& name : c.given) {
      auto* param = newRecord<MethodParamNode>();
      ASSERT_TRUE(copyName(param->name, name));
      addNode(method->params, param);
      params.push_back(param);
    }
    for (size_t i = 0; i < params.size(); ++i) {
      // The whole method is passed so the name can be checked against the method's other
      // parameters.
      EXPECT_EQ(parameterCodeName(*method, *params[i]), c.expected[i]) << "parameter " << i + 1;
    }
    deleteList(method->params);
    std::free(method);
  }
}

TEST(ParameterNames, BuiltInTypeWordsAreWholeWords) {
  for (const char* word : {"unsigned", "signed", "long", "short", "int", "char", "float", "double", "boolean", "octet"}) {
    EXPECT_TRUE(isBuiltInTypeWord(word)) << word;
  }
  // Only an exact, whole lowercase word matches: another case, a longer word, two words, a pointer
  // mark and the empty string all fail.
  for (const char* word : {"value", "Long", "longitude", "unsigned long", "char*", ""}) {
    EXPECT_FALSE(isBuiltInTypeWord(word)) << word;
  }
}

// A lone unnamed "void" is an empty parameter list; anything else is the list itself.
TEST(ParameterNames, ALoneUnnamedVoidIsNoParameters) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> given;  // name, type
    bool none;
  };
  // Blanks around void still make an empty parameter list. A name, a pointer mark or a second
  // parameter make the list itself the answer, and so does a list with no entries at all.
  const Case cases[] = {
      {{{"", "void"}}, true},
      {{{"", " void "}}, true},
      {{}, false},
      {{{"v", "void"}}, false},
      {{{"", "void*"}}, false},
      {{{"", "void"}, {"", "long"}}, false},
      {{{"", "long"}}, false},
  };
  for (const Case& c : cases) {
    auto* method = newRecord<MethodNode>();
    method->params = newList();
    for (const auto& [name, type] : c.given) {
      auto* param = newRecord<MethodParamNode>();
      ASSERT_TRUE(copyName(param->name, name));
      ASSERT_TRUE(copyName(param->typeName, type));
      addNode(method->params, param);
    }
    // parametersOf returns null for no parameters and the method's own list otherwise.
    EXPECT_EQ(parametersOf(*method), c.none ? nullptr : method->params) << c.given.size();
    deleteList(method->params);
    std::free(method);
  }
}
