// Sweeping a list of names through one place of a model: each name is
// refused at a line that holds it, or written into code that compiles (and
// that never calls a method of the model in place of its own). A road
// supplies one try, writing a model of many names and compiling what was
// written; the sweep drops the names refused, and tries alone the names that
// stand on the lines the compiler complains of.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace testing_support {

// The identifiers of C++ (or IDL) text outside literals, comments and
// include lines, each with the number of arguments of its first call in the
// text, or -1 where the text never calls it.
std::map<std::string, int> identifiersOf(const std::string& text);

// The names among names that stand on the lines of files in folder that the
// compiler's errors point at ("<folder>/<file>:<line>:").
std::set<std::string> namesOnErrorLines(const std::string& problems, const std::string& folder,
                                        const std::vector<std::string>& names);

// The names among names that stand on line (from 1) of text.
std::set<std::string> namesOnLine(const std::string& text, int line, const std::vector<std::string>& names);

// The names that generated code written for a model holds of its own: the
// identifiers of written, less the model's names and every name formed from
// one of three characters or more.
std::map<std::string, int> ownNames(const std::string& written, const std::set<std::string>& model);
std::vector<std::string> namesOf(const std::map<std::string, int>& names);

// Where a swept name stands in the model written for it.
enum class SweepPlace { Class, LongAttribute, StringAttribute, Relationship, LinkClass, Method, Parameter };
const char* sweepPlaceName(SweepPlace place);  // "class", "long attribute", ...
// All places, and the name of a place for a parameterised test.
const std::vector<SweepPlace>& sweepPlaces();
std::string sweepPlaceTestName(SweepPlace place);

// The methods of cls among names that the object file calls (that it refers
// to without defining).
std::vector<std::string> calledMethods(const std::string& object, const std::string& cls,
                                       const std::vector<std::string>& names);

struct SweepTry {
  bool refused = false;
  std::set<std::string> refusedNames;  // the swept names on the lines the refusal names
  std::string said;                    // the program's words where it refused
  std::string problems;                // the compiler's errors where it wrote; empty when it compiled
  std::string folder;                  // where the code was written, for namesOnErrorLines
  std::shared_ptr<const void> keepFolder;  // holds folder until the sweep has read the errors' lines
  std::vector<std::string> captured;   // methods that the code written calls in place of its own
};

// Writes a model holding names and compiles what was written.
using SweepRoad = std::function<SweepTry(const std::vector<std::string>& names)>;

struct SweepOutcome {
  std::vector<std::string> faults;  // one line or block per fault found
  size_t written = 0;
  size_t refused = 0;
};

void sweepNames(const std::string& place, std::vector<std::string> names, const SweepRoad& road,
                SweepOutcome& outcome);

// Sweeps names through place on road: the faults found, one per line, and
// how many models were written.
struct SweepReport {
  std::string faults;
  size_t written = 0;
};
SweepReport sweepPlace(SweepPlace place, const std::vector<std::string>& names, const SweepRoad& road);

// What check says of each name, eight at a time, joined in the order of names.
std::string checkEach(const std::vector<std::string>& names, const std::function<std::string(const std::string&)>& check);

}  // namespace testing_support
