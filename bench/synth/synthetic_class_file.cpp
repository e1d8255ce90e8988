// Writing synthetic class files.
#include "synthetic_class_file.h"

#include <random>
#include <set>
#include <vector>

#include "class_file_line.h"

namespace {

class SyntheticWriter {
public:
  SyntheticWriter(const std::string& module, int count, uint32_t seed) : module_(module), count_(count), random_(seed) {}

  std::string write() {
    out_ = "Module Name: " + module_ + "_\n" + module_ + "\n";
    for (int i = 0; i < count_; ++i) {
      // Every fifth class links the two classes before it.
      if (i % 5 == 4 && i >= 2) relationshipClass(i);
      else plainClass(i);
    }
    for (int i = 0; i < count_; i += 7) line(1, "FWD", {"class " + className(i) + ";\a"});
    // The classes of other modules that relationships lead to are declared, as the editor declares them.
    for (const std::string& far : farClasses_) line(1, "FWD", {"class " + far + ";\a"});
    line(1, "HPP_PASS", {"#define " + module_ + "_VERSION 3"});
    line(1, "HPP_PASS", {"inline int twice(int a) { return a || a ? 2 * a : 0; }"});
    line(1, "CPO_PASS", {"// generated for " + module_ + "\aint counter = 0;"});
    return std::move(out_);
  }

private:
  static std::string className(int i) { return "Cls" + std::to_string(100000 + i).substr(1); }
  std::string parentOf(int i) { return i == 0 ? "ADObject" : className(static_cast<int>(random_() % i)); }
  int pick(int from, int to) { return from + static_cast<int>(random_() % static_cast<uint32_t>(to - from + 1)); }
  std::string number(int64_t n) { return std::to_string(n); }

  void line(int level, const std::string& keyword, const std::vector<std::string>& fields) {
    appendClassFileLine(out_, level, keyword, fields);
  }

  std::string comment(const std::string& what) {
    switch (random_() % 3) {
      case 0: return "";
      case 1: return "The " + what + ".";
      default: return "The " + what + ",\aover two lines.";
    }
  }

  // A relationship class is a link; the parent is drawn all the same, so
  // that the rest of the file stays as it was.
  void classLine(int i, int isRel, uint32_t mask) {
    std::string parent = parentOf(i);
    if (isRel) parent = "ADLink";
    line(1, "CLASS", {className(i), "", "DLL" + module_, parent, number(isRel), number(static_cast<int32_t>(mask)),
                      comment("class " + className(i)), "", i % 11 == 0 ? "cleanUp" : ""});
  }

  // Member names carry the class's number: a class and its ancestors give
  // each member a name of its own. The types are those the generators' type
  // table maps, spelled as the editor writes them into a class file
  // ("_IDL_SEQUENCE_" and the element type for a sequence).
  void members(int i, bool isLink) {
    static const char* types[] = {"long", "string", "boolean", "double", "short", "_IDL_SEQUENCE_octet", "_IDL_SEQUENCE_long"};
    int attributes = pick(3, 6);
    for (int a = 0; a < attributes; ++a) {
      line(2, "ATTR", {"attr" + number(a) + "_" + number(i), types[random_() % std::size(types)], number(random_() % 4 == 0 ? 0x10 : 0),
                       comment("attribute " + number(a))});
      if (random_() % 4 == 0) line(3, "UPDTCON", {"check" + number(a)});
      if (random_() % 6 == 0) line(3, "ADINDEX", {"index" + number(a)});
    }
    if (i > 0) {
      int rels = pick(0, 2);
      for (int r = 0; r < rels; ++r) {
        // The class at the far end lies in another module, which holds the inverse.
        std::string other = "Far" + className(static_cast<int>(random_() % i));
        farClasses_.insert(other);
        line(2, "REL", {"rel" + number(r) + "_" + number(i), "", "inv" + number(r), other, "Link" + className(i), number(random_() % 3 == 0 ? 0x200 : 0),
                        comment("relationship"), "0", number(pick(-1, 9))});
      }
    }
    int methods = pick(1, 3);
    for (int m = 0; m < methods; ++m) {
      line(2, "METHOD", {"method" + number(m) + "_" + number(i), m == 0 ? "void" : "long", number(0), comment("method")});
      int params = pick(0, 3);
      for (int p = 0; p < params; ++p)
        line(3, "METHOD_PARAM", {"p" + number(p), p == 1 ? "char*" : "long", number(p == 1 ? 0x40 : p == 2 ? 0x80 : 0)});
    }
    if (random_() % 5 == 0) line(2, "CREATE_CONST", {"createCheck"});
    // Delete constraints run when a link goes: only link classes have them.
    if (random_() % 7 < 3 && isLink) line(2, "DEL_CONST", {"deleteCheck"});
  }

  void plainClass(int i) {
    classLine(i, 0, random_() % 3 == 0 ? 0x4 : 0);
    members(i, false);
  }

  void relationshipClass(int i) {
    std::string source = className(i - 2), target = className(i - 1);
    classLine(i, 1, 0x2);
    line(2, "SRCREL", {"source", "to" + target, "", source + "*", source, "5", comment("source end"), "0", "1"});
    line(2, "TGTREL", {"target", "to" + source, "", target + "*", target, "6", comment("target end"), "0", "-1"});
    members(i, true);
  }

  std::string module_;
  std::set<std::string> farClasses_;
  int count_;
  std::mt19937 random_;
  std::string out_;
};

}  // namespace

std::string makeSyntheticClassFile(const std::string& module, int classCount, uint32_t seed) {
  return SyntheticWriter(module, classCount, seed).write();
}
