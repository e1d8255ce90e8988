// The list of what schemout refuses (refusals.md beside its sources) is held
// to the messages of its checks, both ways: every message a check gives is
// listed, and every listed message is one a check gives. The messages are read
// from the checks' sources: the text of each fault they push, its string
// literals joined as the compiler joins them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "testing/test_files.h"

namespace {

const std::string kSchemout = std::string(VELM_SOURCE_DIR) + "/schemout/";

// The end of the statement that begins at from: the first ';' outside a string literal.
size_t statementEnd(const std::string& text, size_t from) {
  bool inString = false;
  for (size_t at = from; at < text.size(); ++at) {
    if (inString && text[at] == '\\') ++at;
    else if (text[at] == '"') inString = !inString;
    else if (!inString && text[at] == ';') return at;
  }
  return text.size();
}

// The string literals from at on, joined; stops at the first thing that is no literal.
std::string joinedLiterals(const std::string& text, size_t at) {
  std::string joined;
  for (;;) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\n')) ++at;
    if (at >= text.size() || text[at] != '"') return joined;
    for (++at; at < text.size() && text[at] != '"'; ++at) {
      if (text[at] == '\\') ++at;
      joined += text[at];
    }
    ++at;
  }
}

// The value of a message constant of the checks (msg::name).
std::string messageConstant(const std::string& name) {
  const std::string header = testing_support::readFile(kSchemout + "schemout_error.h");
  const std::string definition = "const char* " + name + " = ";
  size_t at = header.find(definition);
  return at == std::string::npos ? "(no constant " + name + ")" : joinedLiterals(header, at + definition.size());
}

std::multiset<std::string> checkMessages() {
  std::multiset<std::string> messages;
  for (const char* file : {"model_check.cpp", "model_shape_check.cpp"}) {
    const std::string text = testing_support::readFile(kSchemout + file);
    for (size_t at = text.find("faults.push_back("); at != std::string::npos; at = text.find("faults.push_back(", at)) {
      const size_t end = statementEnd(text, at);
      const std::string statement = text.substr(at, end - at);
      if (size_t call = statement.find("formatText("); call != std::string::npos) {
        messages.insert(joinedLiterals(statement, call + std::string("formatText(").size()));
      } else if (size_t constant = statement.find("msg::"); constant != std::string::npos) {
        size_t nameEnd = statement.find_first_of("}, )", constant);
        messages.insert(messageConstant(statement.substr(constant + 5, nameEnd - constant - 5)));
      } else {
        messages.insert("(a fault whose message this test cannot read: " + statement + ")");
      }
      at = end;
    }
  }
  return messages;
}

std::multiset<std::string> listedMessages() {
  std::multiset<std::string> messages;
  const std::string text = testing_support::readFile(kSchemout + "refusals.md");
  for (size_t at = text.find("\n- `"); at != std::string::npos; at = text.find("\n- `", at)) {
    at += 4;
    size_t end = text.find("`\n", at);
    messages.insert(text.substr(at, end - at));
  }
  return messages;
}

TEST(RefusalList, ListsEveryMessageOfTheChecksAndNoOther) {
  const std::multiset<std::string> given = checkMessages(), listed = listedMessages();
  EXPECT_GT(given.size(), 50u);
  for (const std::string& message : given)
    EXPECT_EQ(listed.count(message), 1u) << "not listed once in refusals.md: " << message;
  for (const std::string& message : listed)
    EXPECT_EQ(given.count(message), 1u) << "listed in refusals.md, but no check gives it once: " << message;
}

// The README points to the list rather than holding one of its own.
TEST(RefusalList, TheReadmePointsToIt) {
  const std::string readme = testing_support::readFile(std::string(VELM_SOURCE_DIR) + "/README.md");
  EXPECT_NE(readme.find("schemout/refusals.md"), std::string::npos);
}

}  // namespace
