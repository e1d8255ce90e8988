// The families of values a class file holds: one per record field and kind
// of value (a name of the module's classes, a type of several words, an
// empty text, ...), and some of the file as a whole (CR LF line ends, a
// parent written after its child). The random class files must draw each.
#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct ClassFileFamily {
  std::string_view record;  // the record's keyword, or "file" for the file as a whole
  int field;                // counted from 1 after the keyword; 0 for the file
  std::string_view kind;
};

// Every family that the random class files must draw.
const std::vector<ClassFileFamily>& classFileFamilies();

// "CLASS field 4: empty", "file: CR LF line ends".
std::string familyName(std::string_view record, int field, std::string_view kind);

// The names of the families that the text of a class file holds.
std::set<std::string> familiesOf(const std::string& text);
