// Sweeping names through a place of a model, and reading identifiers.
#include "testing/name_sweep.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <future>

#include "testing/test_files.h"

namespace testing_support {
namespace {

bool identifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool identifierPart(char c) { return identifierStart(c) || std::isdigit(static_cast<unsigned char>(c)); }

// The number of arguments of the call whose "(" stands at open.
int argumentsAt(const std::string& text, size_t open) {
  // Only commas at depth 1 separate arguments, and any non-blank character inside makes at least
  // one: "f(a, g(b, c))" gives 2, "f( )" gives 0. With no closing ")" the scan runs to the end of
  // text.
  int depth = 0, commas = 0;
  bool any = false;
  for (size_t i = open; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    else if (text[i] == ')' && --depth == 0) break;
    else if (depth == 1 && text[i] == ',') ++commas;
    else if (depth >= 1 && !std::isspace(static_cast<unsigned char>(text[i]))) any = true;
  }
  return any ? commas + 1 : 0;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  // Running while from equals the size gives a text ending in "\n" a last empty line, and an empty
  // text one empty line; "a\nb" gives "a" and "b".
  for (size_t from = 0; from <= text.size();) {
    size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

std::string joined(const std::vector<std::string>& names) {
  std::string all;
  for (const std::string& name : names) all += (all.empty() ? "" : ", ") + name;
  return all;
}

}  // namespace

std::map<std::string, int> identifiersOf(const std::string& text) {
  std::map<std::string, int> found;
  const size_t n = text.size();
  size_t at = 0;
  while (at < n) {
    char c = text[at];
    // A literal is skipped to its matching quote, stepping over the character after each
    // backslash; an unclosed one skips the rest of the text.
    if (c == '"' || c == '\'') {
      for (++at; at < n && text[at] != c; ++at)
        if (text[at] == '\\') ++at;
      ++at;
    } else if (text.compare(at, 2, "//") == 0 || text.compare(at, 8, "#include") == 0) {
      // Include lines are skipped so that header names count as no identifiers; on a last line
      // without "\n", find gives npos, which ends the loop.
      at = text.find('\n', at);
    } else if (text.compare(at, 2, "/*") == 0) {
      // An unclosed comment leaves npos, which ends the scan.
      at = text.find("*/", at + 2);
      if (at != std::string::npos) at += 2;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      while (at < n && (identifierPart(text[at]) || text[at] == '.')) ++at;  // a number, 0x80 as one
    } else if (identifierStart(c)) {
      size_t end = at;
      while (end < n && identifierPart(text[end])) ++end;
      size_t open = end;
      while (open < n && text[open] == ' ') ++open;
      int arity = open < n && text[open] == '(' ? argumentsAt(text, open) : -1;
      auto [place, added] = found.emplace(text.substr(at, end - at), arity);
      // emplace keeps the first entry, so a later call fills in the arity only where earlier uses
      // made none: in "x; x(1)" x gets 1, in "x(1); x(2, 3)" it keeps 1.
      if (!added && place->second < 0) place->second = arity;
      at = end;
    } else {
      ++at;
    }
  }
  return found;
}

std::set<std::string> namesOnLine(const std::string& text, int line, const std::vector<std::string>& names) {
  const std::vector<std::string> lines = linesOf(text);
  std::set<std::string> on;
  if (line < 1 || line > static_cast<int>(lines.size())) return on;
  const std::set<std::string> swept(names.begin(), names.end());
  // Each line is scanned alone, so a comment or literal opened on an earlier line is not seen as
  // one.
  for (const auto& [name, arity] : identifiersOf(lines[line - 1]))
    if (swept.count(name)) on.insert(name);
  return on;
}

std::set<std::string> namesOnErrorLines(const std::string& problems, const std::string& folder,
                                        const std::vector<std::string>& names) {
  std::set<std::string> suspects;
  std::map<std::string, std::string> texts;
  for (size_t at = problems.find(folder + "/"); at != std::string::npos; at = problems.find(folder + "/", at + 1)) {
    size_t colon = problems.find(':', at);
    if (colon == std::string::npos) break;
    const std::string file = problems.substr(at, colon - at);
    if (!texts.count(file)) texts[file] = tryReadFile(file).value_or("");
    for (const std::string& name : namesOnLine(texts[file], std::atoi(problems.c_str() + colon + 1), names))
      suspects.insert(name);
  }
  return suspects;
}

std::map<std::string, int> ownNames(const std::string& written, const std::set<std::string>& model) {
  std::map<std::string, int> own;
  for (const auto& [name, arity] : identifiersOf(written)) {
    // A name holding any model name of three characters or more counts as formed from it and is
    // left out: with "Part" in the model, "_get_Part" and "PartList" are not own.
    bool formed = std::any_of(model.begin(), model.end(), [&name](const std::string& modelName) {
      return modelName.size() >= 3 && name.find(modelName) != std::string::npos;
    });
    if (!formed) own.emplace(name, arity);
  }
  return own;
}

std::vector<std::string> namesOf(const std::map<std::string, int>& names) {
  std::vector<std::string> list;
  for (const auto& [name, arity] : names) list.push_back(name);
  return list;
}

const char* sweepPlaceName(SweepPlace place) {
  switch (place) {
    case SweepPlace::Class: return "class";
    case SweepPlace::LongAttribute: return "long attribute";
    case SweepPlace::StringAttribute: return "string attribute";
    case SweepPlace::Relationship: return "relationship";
    case SweepPlace::LinkClass: return "link class";
    case SweepPlace::Method: return "method";
    case SweepPlace::Parameter: return "parameter";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

const std::vector<SweepPlace>& sweepPlaces() {
  static const std::vector<SweepPlace> places{SweepPlace::Class,        SweepPlace::LongAttribute,
                                              SweepPlace::StringAttribute, SweepPlace::Relationship,
                                              SweepPlace::LinkClass,    SweepPlace::Method,
                                              SweepPlace::Parameter};
  return places;
}

std::string sweepPlaceTestName(SweepPlace place) {
  std::string name = sweepPlaceName(place);
  // A parameterised test's name takes no spaces: "long attribute" becomes "longattribute".
  std::erase(name, ' ');
  return name;
}

std::vector<std::string> calledMethods(const std::string& object, const std::string& cls,
                                       const std::vector<std::string>& names) {
  // -u lists only the symbols the object uses without defining, and -C demangles them into
  // "Cls::name(...)"; the "(" keeps "size" from matching "sizeOf".
  RunResult symbols = runProgram({"/usr/bin/nm", "-C", "-u", object});
  std::vector<std::string> called;
  for (const std::string& name : names)
    if (symbols.out.find(cls + "::" + name + "(") != std::string::npos) called.push_back(name);
  return called;
}

void sweepNames(const std::string& place, std::vector<std::string> names, const SweepRoad& road,
                SweepOutcome& outcome) {
  // Each round makes one try with the names still left: refusals drop names, a clean compile
  // counts them all written, errors split them.
  while (!names.empty()) {
    SweepTry tried = road(names);
    if (tried.refused) {
      // A refusal that points at no swept name cannot be narrowed, so all remaining names are
      // reported together.
      if (tried.refusedNames.empty()) {
        outcome.faults.push_back(place + " " + joined(names) + ": refused at no line of a swept name: " + tried.said);
        return;
      }
      outcome.refused += tried.refusedNames.size();
      std::erase_if(names, [&](const std::string& name) { return tried.refusedNames.count(name) > 0; });
      continue;
    }
    if (tried.problems.empty() && tried.captured.empty()) {
      outcome.written += names.size();
      return;
    }
    std::set<std::string> suspects(tried.captured.begin(), tried.captured.end());
    // Compiler errors, when there are any, decide the suspects, and the captured list is set
    // aside.
    if (!tried.problems.empty()) suspects = namesOnErrorLines(tried.problems, tried.folder, names);
    // A lone name, or errors on no line holding a swept name, cannot be split further and make one
    // fault.
    if (names.size() == 1 || suspects.empty()) {
      outcome.faults.push_back(place + " " + joined(names) + ": " +
                               (tried.problems.empty() ? "the code written calls the method of that name\n"
                                                       : tried.problems));
      return;
    }
    // Each suspect alone, a few at a time.
    const std::vector<std::string> alone(suspects.begin(), suspects.end());
    // With names a, b and c and an error on a line holding b, b is swept alone here and a and c
    // are tried together in the next round.
    for (size_t first = 0; first < alone.size(); first += 8) {
      std::vector<std::future<SweepOutcome>> runs;
      for (size_t i = first; i < std::min(alone.size(), first + 8); ++i)
        runs.push_back(std::async(std::launch::async, [&place, &road, name = alone[i]] {
          SweepOutcome one;
          sweepNames(place, {name}, road, one);
          return one;
        }));
      for (auto& run : runs) {
        SweepOutcome one = run.get();
        outcome.written += one.written;
        outcome.refused += one.refused;
        outcome.faults.insert(outcome.faults.end(), one.faults.begin(), one.faults.end());
      }
    }
    std::erase_if(names, [&](const std::string& name) { return suspects.count(name) > 0; });
  }
}

SweepReport sweepPlace(SweepPlace place, const std::vector<std::string>& names, const SweepRoad& road) {
  SweepOutcome outcome;
  sweepNames(sweepPlaceName(place), names, road, outcome);
  SweepReport report;
  // Refusals are counted in the outcome but not reported.
  for (const std::string& fault : outcome.faults) report.faults += fault + "\n";
  report.written = outcome.written;
  return report;
}

std::string checkEach(const std::vector<std::string>& names,
                      const std::function<std::string(const std::string&)>& check) {
  const size_t jobs = 8;
  std::string said;
  for (size_t first = 0; first < names.size(); first += jobs) {
    std::vector<std::future<std::string>> runs;
    for (size_t i = first; i < std::min(names.size(), first + jobs); ++i)
      runs.push_back(std::async(std::launch::async, check, names[i]));
    // Reading the futures in order joins the answers in the order of names, whatever order the
    // runs finish in.
    for (auto& run : runs) said += run.get();
  }
  return said;
}

}  // namespace testing_support
