// Checks of what a finished schemout run left: its status, its messages and
// the files of its folder.
#include "run_promise.h"

#include <algorithm>

#include "testing/test_files.h"

namespace schemout::testing {

namespace {

// "<head> on line <n>." with n > 0.
bool namesALine(const std::string& line, const std::string& head) {
  const std::string start = head + " on line ";
  if (line.compare(0, start.size(), start) != 0 || line.size() < start.size() + 2 || line.back() != '.') return false;
  std::string number = line.substr(start.size(), line.size() - start.size() - 1);
  return number[0] != '0' && number.find_first_not_of("0123456789") == std::string::npos;
}

// How many error blocks the text holds, when it is made only of blocks
// "In file <input>:", "<Error|Warning> on line <n>." and one line more, each
// ended by a line feed, the third line of an error starting with "yyerror
// reports:"; -1 when it is not.
int errorBlocksAtLines(const std::string& text, const std::string& input) {
  if (!text.empty() && text.back() != '\n') return -1;
  std::vector<std::string> lines = linesOf(text);
  if (lines.size() % 3 != 0) return -1;
  int errors = 0;
  for (size_t i = 0; i < lines.size(); i += 3) {
    if (lines[i] != "In file " + input + ":") return -1;
    if (namesALine(lines[i + 1], "Error")) {
      if (lines[i + 2].compare(0, 16, "yyerror reports:") != 0) return -1;
      ++errors;
    } else if (!namesALine(lines[i + 1], "Warning")) {
      return -1;
    }
  }
  return errors;
}

std::string folderFault(const FinishedRun& run, std::vector<std::string> expected) {
  std::sort(expected.begin(), expected.end());
  expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
  std::vector<std::string> now = testing_support::listFolder(run.folder);
  if (now == expected) return "";
  std::string names;
  for (const std::string& name : now) names += " " + name;
  return "the folder holds" + names;
}

}  // namespace

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

std::string refusalFault(const FinishedRun& run, const std::string& input) {
  if (run.status >= 128) return "ended by a signal: " + run.err;
  if (run.status != 1) return "refused with status " + std::to_string(run.status) + ": " + run.err;
  // Warnings may come before the errors.
  if (errorBlocksAtLines(run.err, input) <= 0) return "refused without the file and the line: " + run.err;
  std::string left = folderFault(run, run.before);
  return left.empty() ? "" : "refused, and " + left + ": " + run.err;
}

std::string successFault(const FinishedRun& run, const std::string& input, const std::vector<std::string>& outputs) {
  if (run.status != 0) return "ended with status " + std::to_string(run.status) + ": " + run.err;
  if (run.out != "Done with parsing...Done with emitting\n") return "wrote on standard output: " + run.out;
  if (errorBlocksAtLines(run.err, input) != 0) return "succeeded with errors: " + run.err;
  std::vector<std::string> expected = run.before;
  expected.insert(expected.end(), outputs.begin(), outputs.end());
  std::string left = folderFault(run, expected);
  return left.empty() ? "" : "succeeded, and " + left;
}

std::string undefinedGeneratedSymbols(const std::string& undefinedSymbols, const std::string& header,
                                      const std::set<std::string>& definedElsewhere) {
  std::set<std::string> classes;
  for (const std::string& line : linesOf(header))
    if (line.starts_with("class ") && line.find(" : ") != std::string::npos)
      classes.insert(line.substr(6, line.find(' ', 6) - 6));
  static const std::set<std::string> generated = {
      "get", "set", "assign", "isA", "classMetaData", "adRunCreateConstraints", "adRunUpdateConstraints",
      "adRunDeleteConstraints", "getRelAttributeData", "_create", "get_classExtent", "segmentOf", "cleanup",
      "_set_adSource", "_set_adTarget"};
  std::string missing;
  for (const std::string& line : linesOf(undefinedSymbols)) {
    // "                 U Class::member(...)" or "U Class::member" for data.
    const size_t u = line.find("U ");
    if (u == std::string::npos) continue;
    const std::string symbol = line.substr(u + 2);
    // A relationship function: "_setrel_Class_member(Class*, Link*)".
    const std::string function = symbol.substr(0, symbol.find('('));
    if (function.starts_with("_setrel_") || function.starts_with("_delrel_") || function.starts_with("_getsrc_") ||
        function.starts_with("_gettgt_")) {
      if (!definedElsewhere.count(function)) missing += " " + symbol;
      continue;
    }
    const size_t scope = symbol.find("::");
    if (scope == std::string::npos || !classes.count(symbol.substr(0, scope))) continue;
    const std::string cls = symbol.substr(0, scope);
    const size_t open = symbol.find('(', scope);
    const std::string member = symbol.substr(scope + 2, (open == std::string::npos ? symbol.size() : open) - scope - 2);
    const bool data = open == std::string::npos;
    const bool ours = data || member == cls || member == "~" + cls || generated.count(member) ||
                      member.starts_with("_get_") || member.starts_with("_set_") || member.starts_with("_delete_");
    if (ours && !definedElsewhere.count(cls + "::") && !definedElsewhere.count(cls + "::" + member))
      missing += " " + symbol;
  }
  return missing;
}

}  // namespace schemout::testing
