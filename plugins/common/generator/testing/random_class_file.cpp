// Random class files: the module is drawn first (classes, their ends and
// members, each with its flag word), then written line by line with the
// fields the class-file format gives. What the first draws left out is drawn
// on dice of their own, so that a seed kept for a fault it once found still
// draws that fault: every kind of value each field takes, classes in any
// order, forward records of every form or none, and line ends and blank lines
// as any editor leaves them.
#include "random_class_file.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "class_file_format.h"
#include "class_file_line.h"
#include "meta_flags.h"
#include "name_rules.h"
#include "server_idl_type.h"

namespace {

// The types of the editor's attribute dialog, as its class files hold them,
// and the IDL types of the cache generator's type table.
const char* const kAttributeTypes[] = {
    "boolean", "char", "double", "enum", "float", "long", "/* seq<         0> */ _IDL_SEQUENCE_octet", "short",
    "string", "unsigned long", "unsigned short", "_IDL_SEQUENCE_octet", "_IDL_SEQUENCE_string", "_IDL_SEQUENCE_long",
    "boolean*", "int", "char *", "char*", "DSModelCollection**", "DSModelCollection **", "DSModelCollection *",
    "DSModelCollection*", "DSModelCollection&", "DSModelCollection", "RSCollection",
};
// Marks a user may write after a type.
const char* const kTypeMarks[] = {"*", " *", "&", " &", "**"};

// Built-in types of parameters and return values, of one word and of several.
const char* const kValueTypes[] = {
    "long", "short", "unsigned long", "unsigned short", "boolean", "string", "char", "char*", "char *", "double",
    "float", "int", "long*", "unsigned long*", "boolean*", "short *", "long&", "char &", "unsigned int", "long long",
};

// Members every cache class has from the kernel and the generated code.
const char* const kKernelNames[] = {
    "whoAmI", "isKindOf", "getChangeFlag", "setChangeBit", "attributeTable", "nextAttributeTable", "createNewHandle",
    "changeBits", "markDeleted", "freeHandle", "newHandle", "processNotification", "getRepositoryKey", "source",
    "target", "p", "_get_useCount", "clearChangeBits", "remove_source",
};

// Types of several words and with qualifiers, of attributes, parameters and
// return values.
const char* const kWideTypes[] = {
    "long double", "signed char", "unsigned char", "long long", "unsigned long long", "short int", "unsigned int",
    "signed long", "const char*", "char const*", "long &", "unsigned short*",
    "double&", "float *",
};
// Names that the generated code, the cache headers or the language declare.
const char* const kDeclaredNames[] = {
    "ADObject", "ADLink", "RVPart", "DSModelCollection", "RSCollection", "INT4", "uINT2", "DSRequest",
    "omSetProcessing", "DSBulkData", "DSEnum", "ADAnnotatedObject", "TRUE", "NULL", "size_t", "std",
};
const char* const kKeywords[] = {"class", "delete", "new", "this", "template", "int", "return", "operator", "auto"};
const char* const kTypeWords[] = {"long", "short", "unsigned", "signed", "char", "double", "boolean", "string",
                                  "octet", "void", "float", "int"};
// Parameter names that are type words, after the type they may or may not join.
const char* const kTypeWordParameters[][2] = {
    {"short", "short"}, {"short", "long"}, {"long", "short"},  {"char", "long"},  {"double", "unsigned"},
    {"long long", "long"}, {"long", "unsigned"}, {"int", "unsigned"}, {"char", "char"}, {"long", "long"},
    {"int", "short"},   {"double", "long"}, {"char", "signed"}, {"int", "long"},
};
// Constraint texts: function names, one or several, as a person spaces them.
const char* const kConstraintTexts[] = {"checkA, checkB", "refuse", "checkA,checkB,checkC", "  checkC  ",
                                        "checkA ,checkB", "checkD"};

struct Member {
  Member(std::string keyword, std::vector<std::string> fields, std::vector<Member> lines = {},
         std::vector<std::string> faults = {})
      : keyword(std::move(keyword)), fields(std::move(fields)), lines(std::move(lines)), faults(std::move(faults)) {}

  std::string keyword;
  std::vector<std::string> fields;
  std::vector<Member> lines;  // the lines that belong to it
  std::vector<std::string> faults;  // what makes it unwritable, if anything
  std::vector<std::string> serverFaults;  // what only the server road cannot carry
};

struct Class {
  std::string name, parent, termFunc;
  std::string extraName, extraText, isRelClass;  // as written; isRelClass empty: "1" or "0"
  bool isLink = false;
  uint32_t mask = 0;
  std::vector<Member> ends, attributes, relationships, methods, constraints;
  std::vector<std::string> names;  // the member names it declares
  std::vector<std::string> faults;  // what makes its CLASS line unwritable, if anything
  std::vector<std::string> editorFaults;  // what only the editor refuses at its CLASS line
  std::vector<std::string> serverFaults;  // what only the server road cannot carry at its CLASS line
};

class RandomModule {
public:
  RandomModule(uint32_t seed, const RandomModelOptions& options)
      : module_(randomModuleName(seed)),
        options_(options),
        random_(seed),
        dice_(seed * 2654435761u + 0x68e31da4u),
        links_(seed * 2246822519u + 0x3c6ef372u),
        names_(seed * 3266489917u + 0x165667b1u),
        ends_(seed * 668265263u + 0x27d4eb2fu),
        roads_(seed * 374761393u + 0x61c88647u) {
    faulty_ = chance(3);
  }

  RandomClassFile write() {
    int objects = pick(3, 10), links = pick(0, 4);
    for (int i = 0; i < objects; ++i) objectClass();
    for (int i = 0; i < links; ++i) linkClass();
    for (Class& cls : classes_) members(cls);
    if (faultyNames()) danglingRelationship();
    // The later draws take the dice, so that the draws above stay as they were.
    std::swap(random_, dice_);
    drawWider();
    std::swap(random_, dice_);
    pairEnds();
    keepToBothRoads();
    markClashes();
    markServerFaults();

    out_ = "Module Name: " + module_ + "_\n" + module_ + "\n";
    for (const Class* cls : writingOrder()) writeClass(*cls);
    writeForwards();
    if (chance(2)) line(1, "HPP_PASS", {"#define " + module_ + "_VERSION 1"});
    if (chance(2)) line(1, "CPO_PASS", {"static int " + module_ + "Counter = 0;"});
    for (const std::string& text : headerTexts_) line(1, "HPP_PASS", {text});
    return {std::move(out_), std::move(faults_)};
  }

private:
  int pick(int from, int to) { return from + static_cast<int>(random_() % static_cast<uint32_t>(to - from + 1)); }
  bool chance(int in) { return random_() % static_cast<uint32_t>(in) == 0; }
  // A construct that a generator must refuse: only in the models drawn to
  // hold faults, and rarely there, so that the others reach the compiler.
  bool fault(int in) { return faulty_ && chance(in); }
  // Clashing names and dangling relationships, like every fault, only in the
  // models drawn to hold faults.
  bool faultyNames() const { return options_.faultyNames && faulty_; }
  template <size_t N>
  const char* oneOf(const char* const (&items)[N]) {
    return items[random_() % N];
  }
  const char* pickText(std::initializer_list<const char*> items) { return items.begin()[random_() % items.size()]; }
  std::string pickString(std::initializer_list<std::string> items) { return items.begin()[random_() % items.size()]; }
  uint32_t pickFlag(std::initializer_list<uint32_t> items) { return items.begin()[random_() % items.size()]; }
  static std::string number(int64_t n) { return std::to_string(n); }
  static std::string flags(uint32_t mask) { return number(static_cast<int32_t>(mask)); }

  // Lists the fault of a draw on member, and forgets it.
  static void noteFault(Member& member, std::string& fault) {
    if (!fault.empty()) member.faults.push_back(fault);
    fault.clear();
  }

  // Whether the type words of type and a parameter name written after it
  // make one type that C++ takes, as "double long" does.
  static bool typeWordsJoin(const std::string& type, const std::string& name) {
    std::map<std::string, int> n;
    std::string words = type + " " + name;
    for (size_t at = 0; at < words.size();) {
      size_t end = words.find(' ', at);
      if (end == std::string::npos) end = words.size();
      if (end > at) ++n[words.substr(at, end - at)];
      at = end + 1;
    }
    int known = 0;
    for (const char* word : {"long", "short", "int", "char", "double", "float", "signed", "unsigned"}) known += n[word];
    int all = 0;
    for (const auto& [word, count] : n) all += count;
    if (known != all || n["signed"] + n["unsigned"] > 1 || n["long"] > 2) return false;
    for (const char* word : {"short", "int", "char", "double", "float"})
      if (n[word] > 1) return false;
    const bool sign = n["signed"] + n["unsigned"] > 0;
    if (n["char"]) return all - n["signed"] - n["unsigned"] == 1;
    if (n["float"]) return all == 1;
    if (n["double"]) return !sign && all - n["long"] == 1 && n["long"] <= 1;
    if (n["short"]) return n["long"] == 0;
    return true;
  }

  static bool isTypeWord(const std::string& name) {
    for (const char* word : {"long", "short", "int", "char", "double", "float", "signed", "unsigned", "void"})
      if (name == word) return true;
    return false;
  }

  // A fresh name; now and then a long one.
  std::string fresh(const std::string& stem) {
    std::string name = stem + number(++counter_);
    if (chance(12)) name += "_" + std::string(static_cast<size_t>(pick(20, 150)), stem.back() == '_' ? 'y' : 'x');
    return name;
  }

  // A member name for cls: fresh, or with faulty names now and then one that
  // it, its ancestors or the kernel already has.
  std::string memberName(Class& cls, const std::string& stem) {
    std::string name = fresh(stem);
    nameFault_.clear();
    if (faultyNames() && chance(25)) {
      switch (random_() % 3) {
        case 0:
          name = oneOf(kKernelNames);
          nameFault_ = "a name of the kernel's classes";
          break;
        case 1:
          if (!cls.names.empty()) {
            name = cls.names[random_() % cls.names.size()];
            nameFault_ = "a name its class declares already";
          }
          break;
        default:
          if (const Class* parent = find(cls.parent); parent && !parent->names.empty()) {
            name = parent->names[random_() % parent->names.size()];
            nameFault_ = "a name its parent declares";
          }
      }
    }
    cls.names.push_back(name);
    return name;
  }

  Class* find(const std::string& name) {
    for (Class& cls : classes_)
      if (cls.name == name) return &cls;
    return nullptr;
  }

  std::string comment(const std::string& what) {
    switch (random_() % 4) {
      case 0: return "";
      case 1: return "The " + what + ".";
      case 2: return "The " + what + ",\aover two lines.";
      default: return "Says \"" + what + "\" & more.";
    }
  }

  uint32_t extent() { return pickFlag({0u, CM_UNVERSIONED, CM_VERSIONED, CM_UNVERSIONED | CM_VERSIONED}); }

  // Each bit of bits with one chance in in.
  uint32_t someOf(std::initializer_list<uint32_t> bits, int in) {
    uint32_t mask = 0;
    for (uint32_t bit : bits)
      if (chance(in)) mask |= bit;
    return mask;
  }

  std::vector<const Class*> objectClasses() const {
    std::vector<const Class*> found;
    for (const Class& cls : classes_)
      if (!cls.isLink) found.push_back(&cls);
    return found;
  }

  void objectClass() {
    Class cls;
    cls.name = fresh("Cls");
    std::vector<const Class*> earlier = objectClasses();
    if (!earlier.empty() && chance(3))
      cls.parent = earlier[random_() % earlier.size()]->name;
    else
      cls.parent = chance(2) ? "RVPart" : "ADObject";
    cls.mask = extent();
    if (chance(6)) {
      cls.termFunc = memberName(cls, "end");
      if (!nameFault_.empty()) cls.faults.push_back("its end function named by " + nameFault_);
    }
    classes_.push_back(std::move(cls));
  }

  uint32_t cardinality() {
    return pickFlag({0u, RM_CARD_11, RM_CARD_1N, RM_CARD_N1, RM_CARD_MN, RM_CARD_11 | RM_CARD_MN, RM_CARD_1N,
                  RM_CARD_N1});
  }

  uint32_t relationshipMask() {
    return RM_REL | cardinality() |
           someOf({RM_RELOBJ, RM_CONT, RM_MAND, RM_PRIM, RM_SOURCEORDERED, RM_TARGETORDERED, RM_ALLOWDUPS,
                   RM_NOINHERIT},
                  3);
  }

  // A link class with two ends, one or none, and the relationships at the
  // classes of its ends that it realises.
  void linkClass() {
    std::vector<const Class*> objects = objectClasses();
    Class link;
    link.name = fresh("Link");
    link.isLink = true;
    link.parent = "ADLink";
    for (const Class& cls : classes_)
      if (cls.isLink && chance(4)) link.parent = cls.name;
    link.mask = (chance(8) ? 0 : CM_RELCLASS) | extent();
    std::string sourceClass = objects[random_() % objects.size()]->name;
    std::string targetClass = objects[random_() % objects.size()]->name;
    std::string sourceRole = fresh("role"), targetRole = fresh("role");
    int ends = fault(4) ? pick(0, 1) : 2;
    bool sourceOnly = chance(2);
    if (ends == 2 || (ends == 1 && sourceOnly))
      link.ends.push_back({"SRCREL",
                           {"source", sourceRole, "", sourceClass + "*", sourceClass, flags(relationshipMask()),
                            comment("source end"), "0", number(pick(-1, 3))},
                           {}});
    if (ends == 2 || (ends == 1 && !sourceOnly))
      link.ends.push_back({"TGTREL",
                           {"target", targetRole, "", targetClass + "*", targetClass, flags(relationshipMask()),
                            comment("target end"), "0", number(pick(-1, 3))},
                           {}});
    find(sourceClass)->relationships.push_back(relationship(sourceRole, targetRole, targetClass, link.name));
    find(targetClass)->relationships.push_back(relationship(targetRole, sourceRole, sourceClass, link.name));
    if (ends < 2) {
      const std::string kind = "a link class without both its ends";
      link.faults.push_back(kind);
      find(sourceClass)->relationships.back().faults.push_back(kind);
      find(targetClass)->relationships.back().faults.push_back(kind);
    }
    find(sourceClass)->names.push_back(sourceRole);
    find(targetClass)->names.push_back(targetRole);
    classes_.push_back(std::move(link));
  }

  Member relationship(const std::string& name, const std::string& inverse, const std::string& far,
                      const std::string& link) {
    return {"REL", {name, "", inverse, far, link, flags(relationshipMask()), comment("relationship"), "0", "0"}, {}};
  }

  // A relationship whose far class or link class the module lacks.
  void danglingRelationship() {
    if (!chance(4)) return;
    Class& cls = classes_[random_() % classes_.size()];
    std::string name = memberName(cls, "dangling");
    cls.relationships.push_back(
        relationship(name, "nowhere", chance(2) ? "Missing" : cls.name, chance(2) ? "MissingLink" : "ADLink"));
    cls.relationships.back().faults.push_back("a relationship whose far end or link class the module lacks");
  }

  std::string attributeType() {
    std::string type = oneOf(kAttributeTypes);
    if (chance(4) && type.find("_IDL_SEQUENCE_") == std::string::npos) type += oneOf(kTypeMarks);
    return type;
  }

  uint32_t attributeMask() {
    uint32_t mask = someOf({RM_READONLY, RM_NODATA, RM_STATIC, RM_USERSETTER, RM_SEQUENCE, RM_NONVERSIONED,
                            RM_NOINHERIT, RM_NONECHANGETYPE, RM_RVINTERNAL, RM_ATTRIB, RM_RUNTIME, RM_STAR,
                            RM_REFERENCE, RM_STDTYPE},
                           5);
    return mask | pickFlag({0u, 0u, RM_INDEX_ORDERED, RM_INDEX_NODUPS, RM_INDEX_COPYKEY,
                         RM_INDEX_ORDERED | RM_INDEX_NODUPS, RM_INDEX_ORDERED | RM_INDEX_COPYKEY,
                         RM_INDEX_NODUPS | RM_INDEX_COPYKEY});
  }

  Member attribute(Class& cls) {
    Member attr{"ATTR", {memberName(cls, "attr"), attributeType(), flags(attributeMask()), comment("attribute")}, {}};
    if (!nameFault_.empty()) attr.faults.push_back("an attribute named by " + nameFault_);
    if (chance(5)) attr.lines.push_back({"UPDTCON", {"check" + attr.fields[0]}, {}});
    if (chance(6)) attr.lines.push_back({"CONPROTO", {"int check" + attr.fields[0] + "(long value);"}, {}});
    if (chance(6)) attr.lines.push_back({"ADINDEX", {"by" + attr.fields[0]}, {}});
    if (chance(8)) attr.lines.push_back({"ADINDEXPATH", {attr.fields[0]}, {}});
    return attr;
  }

  uint32_t methodMask() {
    return someOf({MM_PRIVATE, MM_PROTECTED, MM_PUBLIC, MM_VIRTUAL, MM_STATIC, MM_REQUEST, MM_RETURNREF, MM_TRIMNAME,
                   MM_INITFUNC, MM_OVERRIDE, MM_OVERLOAD, MM_CONSTRUCTOR, MM_CONST, MM_TERMFUNC, MM_CACHE, MM_SERVER,
                   MM_VERSIONED},
                  6);
  }

  Member parameter() {
    std::string type = oneOf(kValueTypes);
    uint32_t mask = type.ends_with('*') ? RM_STAR : type.ends_with('&') ? RM_REFERENCE : 0;
    if (chance(8)) mask |= RM_REFERENCE;
    std::string name;
    switch (random_() % 6) {
      case 0: break;  // unnamed
      case 1:         // named like a type word: the old editor's split of a type of two words
        if (chance(2)) {
          type = pickText({"unsigned", "long"});
          name = type == "long" ? pickText({"long", "double"}) : pickText({"long", "short", "int", "char"});
        } else {
          name = pickText({"string", "boolean", "octet"});
        }
        if (fault(10)) {
          name = pickText({"long", "void", "signed", "unsigned"});
        }
        break;
      default:
        if (faultyNames() && chance(10)) {
          name = pickText({"req", "arg1", "p", "this"});
          return {"METHOD_PARAM", {name, type, flags(mask)}, {}, {"a parameter named like a name the generated code keeps"}};
        }
        name = fresh("p");
    }
    return {"METHOD_PARAM", {name, type, flags(mask)}, {}};
  }

  Member method(Class& cls) {
    uint32_t mask = methodMask();
    std::string name = memberName(cls, "op");
    const std::string nameFault = nameFault_;
    // A trimmed name loses its last character in code.
    if (mask & MM_TRIMNAME) name += "X";
    std::vector<const Class*> objects = objectClasses();
    std::string returns = chance(3) ? "void" : chance(6) ? objects[random_() % objects.size()]->name + "*" : oneOf(kValueTypes);
    // A reference to void, called without arguments while taking some, "void" among parameters.
    if (returns == "void" && (mask & MM_RETURNREF) && !fault(4)) mask &= ~MM_RETURNREF;
    bool calledBare = (mask & (MM_INITFUNC | MM_TERMFUNC)) && !fault(4);
    Member method{"METHOD", {name, returns, flags(mask), comment("method")}, {}};
    if (!nameFault.empty()) method.faults.push_back("a method named by " + nameFault);
    if (returns == "void" && (mask & MM_RETURNREF)) method.faults.push_back("a reference to void returned");
    switch (calledBare ? random_() % 2 : random_() % 5) {
      case 0: break;
      case 1: method.lines.push_back({"METHOD_PARAM", {"", "void", "0"}, {}}); break;
      default:
        for (int p = pick(1, 4); p > 0; --p) {
          method.lines.push_back(parameter());
          // Two parameters of one name only where faulty names are asked for.
          std::string& added = method.lines.back().fields[0];
          for (size_t other = 0; other + 1 < method.lines.size() && !faultyNames(); ++other)
            if (!added.empty() && method.lines[other].fields[0] == added) added = fresh("p");
          for (size_t other = 0; other + 1 < method.lines.size(); ++other)
            if (!added.empty() && method.lines[other].fields[0] == added)
              method.lines.back().faults.push_back("two parameters of one name");
        }
        if (!calledBare && (mask & (MM_INITFUNC | MM_TERMFUNC)))
          method.faults.push_back("an init or term function that takes parameters");
        if (fault(10)) {
          method.lines.push_back({"METHOD_PARAM", {chance(2) ? "" : "nothing", "void", "0"}, {}});
          method.lines.back().faults.push_back("void among parameters");
        }
    }
    return method;
  }

  void members(Class& cls) {
    for (int a = pick(0, 8); a > 0; --a) cls.attributes.push_back(attribute(cls));
    for (int m = pick(0, 5); m > 0; --m) cls.methods.push_back(method(cls));
    if (chance(5)) cls.constraints.push_back({"CREATE_CONST", {"checkA, checkB"}, {}});
    if (chance(5)) cls.constraints.push_back({"DEL_CONST", {"refuse"}, {}});
  }

  // A line as the writer writes it; now and then a blank line before it,
  // blanks after it, or CR LF in place of the line feed.
  // Gives the number of the line written.
  int line(int level, const std::string& keyword, const std::vector<std::string>& fields) {
    if (blankLines_ && roll(blankLines_)) out_ += roll(2) ? "\n" : "   \n";
    const int number = static_cast<int>(std::count(out_.begin(), out_.end(), '\n')) + 1;
    appendClassFileLine(out_, level, keyword, fields);
    // Blanks after a text belong to it; after a name they would make another name.
    const ClsRecordShape* record = findClsRecord(keyword);
    if (trailingBlanks_ && record && (record->lastFieldIsText() || faulty_) && roll(trailingBlanks_)) {
      out_.insert(out_.size() - 1, roll(2) ? " " : "  \t");
      if (!record->lastFieldIsText()) faults_.push_back({number, "blanks after the last field, which is no text"});
    }
    if (crlf_) out_.insert(out_.size() - 1, "\r");
    return number;
  }

  // Writes member and the lines that belong to it; a fault of one of them is
  // also said at the member's own line, where a refusal may name it.
  void write(int level, const Member& member) {
    const int number = line(level, member.keyword, member.fields);
    for (const std::string& kind : member.faults) faults_.push_back({number, kind});
    for (const std::string& kind : member.serverFaults) faults_.push_back({number, kind, FaultRoad::server});
    for (const Member& inner : member.lines) {
      for (const std::string& kind : inner.faults) faults_.push_back({number, kind});
      for (const std::string& kind : inner.serverFaults) faults_.push_back({number, kind, FaultRoad::server});
      write(level + 1, inner);
    }
  }

  void writeClass(const Class& cls) {
    std::string isRelClass = !cls.isRelClass.empty() ? cls.isRelClass : cls.isLink ? "1" : "0";
    const int number = line(1, "CLASS", {cls.name, cls.extraName, "DLL" + module_, cls.parent, isRelClass,
                                         flags(cls.mask), comment("class " + cls.name), cls.extraText, cls.termFunc});
    for (const std::string& kind : cls.faults) faults_.push_back({number, kind});
    for (const std::string& kind : cls.editorFaults) faults_.push_back({number, kind, FaultRoad::editor});
    for (const std::string& kind : cls.serverFaults) faults_.push_back({number, kind, FaultRoad::server});
    for (const auto* list : {&cls.ends, &cls.attributes, &cls.relationships, &cls.methods, &cls.constraints})
      for (const Member& member : *list) write(2, member);
  }

  // ---- The draws of the dice: every kind of value a field takes ----

  // A chance on the dice, for the writing, which draws its comments from the first stream.
  bool roll(int in) { return dice_() % static_cast<uint32_t>(in) == 0; }

  // A name of exactly length characters.
  std::string ofLength(const std::string& stem, size_t length) {
    std::string name = stem + number(++counter_) + "_";
    name.resize(length, 'z');
    return name;
  }

  // A class name of a kind that the language, the cache headers or the module declare already.
  std::string declaredName() {
    switch (random_() % 4) {
      case 0: return oneOf(kDeclaredNames);
      case 1: return oneOf(kKeywords);
      case 2: return oneOf(kTypeWords);
      default: return "_" + classes_[random_() % classes_.size()].name;
    }
  }

  // A member name beside the fresh ones: one of another member or class, its
  // "_" twin, a name the generated code gives an accessor, a keyword, a type
  // word, a name of the kernel or of another script, or one of 199 or 200 characters.
  std::string wideMemberName(Class& cls) {
    std::vector<std::string> others;
    for (const Class& each : classes_) {
      others.push_back(each.name);
      others.insert(others.end(), each.names.begin(), each.names.end());
    }
    std::string other = others[random_() % others.size()];
    if (!faulty_) return chance(2) ? "größe" + number(++counter_) : ofLength("long", 199);
    nameFault_ = "a name that clashes or that the language, the headers or the generated code keep";
    switch (random_() % 9) {
      case 0: return other;
      case 1: return "_" + other;
      case 2: return other + "_";
      case 3: return (chance(2) ? "_get_" : "_set_") + (cls.names.empty() ? other : cls.names[random_() % cls.names.size()]);
      case 4: return oneOf(kKeywords);
      case 5: return oneOf(kTypeWords);
      case 6: return oneOf(kDeclaredNames);
      case 7: return ofLength("long", 200);
      default: return oneOf(kKernelNames);
    }
  }

  std::vector<Class*> objectsOf() {
    std::vector<Class*> found;
    for (Class& cls : classes_)
      if (!cls.isLink) found.push_back(&cls);
    return found;
  }

  bool isAncestor(const std::string& name, const Class& of) {
    std::set<std::string> seen;
    for (const Class* at = &of; at && seen.insert(at->name).second; at = find(at->parent))
      if (at->parent == name) return true;
    return false;
  }

  // Parents beyond an earlier class and the kernel's: a class written later,
  // ADAnnotatedObject, and in faulty models none, one declared nowhere, or
  // one of another module that only a forward record declares.
  void wideParents() {
    for (Class* cls : objectsOf()) {
      if (!chance(4)) continue;
      switch (random_() % (faulty_ ? 5 : 2)) {
        case 0: {
          std::vector<Class*> objects = objectsOf();
          Class* parent = objects[random_() % objects.size()];
          if (parent != cls && !isAncestor(cls->name, *parent)) cls->parent = parent->name;
          break;
        }
        case 1: cls->parent = "ADAnnotatedObject"; break;
        case 2:
          cls->parent = "";
          cls->faults.push_back("a class without a parent");
          break;
        case 3:
          cls->parent = "Nowhere" + number(++counter_);
          cls->faults.push_back("a parent declared nowhere");
          break;
        default:
          cls->parent = foreignClass();
          cls->faults.push_back("a parent of another module");
      }
    }
  }

  // A class of another module, which a forward record declares.
  std::string foreignClass() {
    std::string name = "Ext" + number(++counter_);
    foreign_.push_back(name);
    return name;
  }

  // Types of every form: built-ins of several words, qualified ones, the
  // module's classes by value, by pointer and by reference, a type the
  // header's own text declares, and in faulty models an empty one.
  std::string wideType(bool forAttribute) {
    std::vector<Class*> objects = objectsOf();
    const std::string cls = objects[random_() % objects.size()]->name;
    switch (random_() % 6) {
      case 0:
      case 1: return oneOf(kWideTypes);
      case 2: return cls + pickText({"", "*", " *", "&"});
      case 3: return userType() + pickText({"", "*", "&"});
      case 4:
        // An attribute that is itself const cannot be set.
        if (forAttribute && faulty_) typeFault_ = "an attribute of a const type";
        if (forAttribute) return faulty_ ? pickString({"const long", "long const", "const char* const", "const " + cls + "&"}) : oneOf(kWideTypes);
        return pickString({"const char*", "const long&", "const " + cls + "&", "const string&"});
      default:
        if (faulty_ && !forAttribute) typeFault_ = "an empty type";
        return faulty_ && !forAttribute ? "" : oneOf(kWideTypes);
    }
  }

  // A type of the module's own header text.
  std::string userType() {
    std::string name = "Rec" + module_;
    if (headerTexts_.empty()) headerTexts_.push_back("struct " + name + " { int value; };");
    return name;
  }

  void wideMembers(Class& cls) {
    // More attributes and methods than the first draws give a class.
    if (chance(10)) for (int a = pick(4, 10); a > 0; --a) cls.attributes.push_back(attribute(cls));
    if (chance(10)) for (int m = pick(3, 6); m > 0; --m) cls.methods.push_back(method(cls));
    for (Member& attr : cls.attributes) {
      typeFault_.clear();
      if (chance(8)) attr.fields[1] = wideType(true);
      noteFault(attr, typeFault_);
      nameFault_.clear();
      if (chance(faulty_ ? 12 : 40)) attr.fields[0] = wideMemberName(cls);
      noteFault(attr, nameFault_);
      if (chance(10)) attr.fields[3] = wideText(true);
    }
    for (Member& method : cls.methods) {
      typeFault_.clear();
      if (chance(8)) method.fields[1] = wideType(false);
      noteFault(method, typeFault_);
      nameFault_.clear();
      if (chance(faulty_ ? 12 : 40)) method.fields[0] = wideMemberName(cls);
      noteFault(method, nameFault_);
      for (Member& param : method.lines) {
        if (param.fields[1] == "void") continue;
        if (chance(8)) {
          std::string type = wideType(false);
          if (!type.empty()) param.fields[1] = type;
          typeFault_.clear();
          // A sound model's parameter named by a type word that the new type cannot take goes unnamed.
          if (!faulty_ && isTypeWord(param.fields[0]) && !typeWordsJoin(param.fields[1], param.fields[0]))
            param.fields[0].clear();
        }
        if (faulty_ && chance(10)) {
          const auto& pair = kTypeWordParameters[random_() % std::size(kTypeWordParameters)];
          param.fields = {pair[1], pair[0], "0"};
          param.faults.clear();
        }
      }
    }
    for (Member& constraint : cls.constraints)
      if (chance(2)) constraint.fields[0] = oneOf(kConstraintTexts);
    for (Member& attr : cls.attributes)
      for (Member& text : attr.lines)
        if (text.keyword == "UPDTCON" && chance(3)) text.fields[0] = oneOf(kConstraintTexts);
    if (chance(6)) cls.extraName = fresh("extra");
    if (chance(6)) cls.extraText = wideText(false);
    // Any other number than 0 makes a relationship class, which needs its ends.
    if (!cls.isLink && chance(20)) {
      cls.isRelClass = faulty_ ? pickText({"2", "-1", " 0"}) : " 0";
      if (cls.isRelClass != " 0") cls.faults.push_back("a relationship class without ends");
    }
    // The end function named like a member of the class.
    if (faulty_ && chance(6)) {
      const auto& list = chance(2) ? cls.methods : cls.attributes;
      if (!list.empty()) {
        cls.termFunc = list[random_() % list.size()].fields[0];
        cls.faults.push_back("an end function named like a member");
      }
    }
    if (chance(12)) {
      cls.termFunc = chance(2) ? "" : "größe" + number(++counter_);
      std::erase_if(cls.faults, [](const std::string& kind) { return kind.find("end function") != std::string::npos; });
    }
  }

  // A comment or text of every kind: empty, of several lines, holding the
  // field separator where the text is the last field of its line.
  std::string wideText(bool last) {
    std::string text = pickText({"", "a\aof\athree lines", "left | right", " blanks around ", "ünïcode", "one line"});
    return last || text.find('|') == std::string::npos ? text : "left, right";
  }

  // Classes whose names another class or the language has, and two of one name.
  void wideClasses() {
    if (!chance(3)) return;
    std::vector<Class*> objects = objectsOf();
    Class cls;
    cls.name = faulty_ ? (chance(2) ? objects[random_() % objects.size()]->name : declaredName())
                       : chance(2) ? "Größe" + number(++counter_) : ofLength("Cls", 199);
    if (faulty_ && chance(8)) cls.name = ofLength("Cls", 200);
    if (faulty_) cls.faults.push_back("a class named like another class or a name the language or the headers keep");
    cls.parent = chance(2) ? "ADObject" : objects[random_() % objects.size()]->name;
    cls.mask = extent();
    for (int a = pick(0, 3); a > 0; --a) cls.attributes.push_back(attribute(cls));
    classes_.push_back(std::move(cls));
  }

  // In faulty models, a link class whose end leads to a class of another
  // module, or a relationship whose link class is another module's.
  void wideLinks() {
    if (!faulty_ || !chance(4)) return;
    std::vector<Class*> links, holders;
    for (Class& cls : classes_) {
      if (cls.isLink && !cls.ends.empty()) links.push_back(&cls);
      if (!cls.isLink && !cls.relationships.empty()) holders.push_back(&cls);
    }
    if (!links.empty() && (holders.empty() || chance(2))) {
      Class& link = *links[random_() % links.size()];
      Member& end = link.ends[random_() % link.ends.size()];
      std::string foreign = foreignClass();
      end.fields[3] = foreign + "*";
      end.fields[4] = foreign;
      end.faults.push_back("a link end at a class of another module");
      link.faults.push_back("a link end at a class of another module");
    } else if (!holders.empty()) {
      Class& holder = *holders[random_() % holders.size()];
      Member& relationship = holder.relationships[random_() % holder.relationships.size()];
      relationship.fields[4] = foreignClass();
      relationship.faults.push_back("a relationship through a link class of another module");
    }
  }

  // In faulty models, a relationship class under a kernel class that is no
  // link, drawn with an engine of its own so that the other draws stay.
  void linkParents() {
    if (!faulty_) return;
    for (Class& cls : classes_)
      if (cls.isLink && links_() % 6 == 0) {
        cls.parent = links_() % 2 ? "RVPart" : "ADObject";
        cls.faults.push_back("a link class under a class that is no link");
      }
  }

  // In faulty models, a trimmed or overloaded method whose shorter name in
  // code is a keyword or another class's, or whose last character is one of
  // several bytes, drawn with an engine of its own so that the other draws stay.
  void shortNames() {
    if (!faulty_) return;
    for (Class& cls : classes_)
      for (Member& method : cls.methods) {
        const uint32_t mask = static_cast<uint32_t>(std::stol(method.fields[2]));
        if (!(mask & (MM_TRIMNAME | MM_OVERLOAD)) || names_() % 4 != 0) continue;
        const std::string tail = number(static_cast<int>(names_() % 100));
        switch (names_() % 3) {
          case 0: method.fields[0] = std::vector<std::string>{"int", "new", "class", "delete"}[names_() % 4] + "X"; break;
          case 1: method.fields[0] = classes_[names_() % classes_.size()].name + "X"; break;
          default: method.fields[0] = "op" + tail + "\xc3\xa9";  // ends in "é"
        }
        method.faults.push_back("a shorter name in code that is a keyword, a class's or cut inside a character");
      }
  }

  // In faulty models, a method declared again under a trimmed name with the
  // parameters of another method of its class, and one over a virtual method
  // of its parent that returns another type or is static; in the others, one
  // over such a virtual method that returns what it returns. Drawn with the
  // engine of the shorter names, after them.
  void signatureClashes() {
    for (Class& cls : classes_) {
      if (faulty_ && !cls.methods.empty() && names_() % 6 == 0) {
        Member copy = cls.methods[names_() % cls.methods.size()];
        const uint32_t mask = static_cast<uint32_t>(std::stol(copy.fields[2]));
        std::string& name = copy.fields[0];
        if (mask & MM_TRIMNAME) name.pop_back();
        name += "Y";
        copy.fields[2] = flags((mask | MM_TRIMNAME) & ~(MM_REQUEST | MM_INITFUNC | MM_TERMFUNC));
        copy.faults = {"a method that C++ cannot tell from another"};
        cls.methods.push_back(std::move(copy));
      }
      const Class* parent = find(cls.parent);
      if (!parent || names_() % 4 != 0) continue;
      for (const Member& base : parent->methods) {
        const uint32_t mask = static_cast<uint32_t>(std::stol(base.fields[2]));
        if (!(mask & MM_VIRTUAL) || (mask & MM_STATIC)) continue;
        Member over = base;
        uint32_t overMask = MM_PUBLIC | MM_OVERRIDE | (mask & (MM_TRIMNAME | MM_RETURNREF));
        over.faults.clear();
        if (faulty_ && names_() % 2 == 0) {
          overMask |= MM_STATIC;
          over.faults.push_back("a static method over a virtual one");
        } else if (faulty_) {
          over.fields[1] = over.fields[1] == "void" ? "long" : "void";
          over.faults.push_back("a method over a virtual one that returns another type");
        }
        over.fields[2] = flags(overMask);
        cls.methods.push_back(std::move(over));
        break;
      }
    }
  }

  // In faulty models, a parameter named like a class whose pointer a
  // parameter after it takes. Drawn with the engine of the shorter names,
  // after the clashes.
  void hiddenTypes() {
    if (!faulty_) return;
    for (Class& cls : classes_)
      for (Member& method : cls.methods) {
        if (method.lines.empty() || method.lines.front().fields[1] == "void" || names_() % 8 != 0) continue;
        const std::string& other = classes_[names_() % classes_.size()].name;
        method.lines.front().fields[0] = other;
        method.lines.front().faults.push_back("a parameter that hides the class of a later parameter");
        method.lines.push_back({"METHOD_PARAM", {"to" + number(static_cast<int>(names_() % 1000)), other + "*", flags(RM_STAR)}, {}});
      }
  }

  void drawWider() {
    wideParents();
    for (Class& cls : classes_) wideMembers(cls);
    wideClasses();
    wideLinks();
    linkParents();
    shortNames();
    signatureClashes();
    hiddenTypes();
    order_ = static_cast<int>(random_() % 3);
    forwards_ = static_cast<int>(random_() % 5);
    crlf_ = chance(5);
    blankLines_ = chance(4) ? pick(3, 20) : 0;
    trailingBlanks_ = chance(4) ? pick(2, 10) : 0;
  }

  // The two ends of a link class as the editor holds them: exactly one
  // primary, and the cardinality of the target the one that pairs with the
  // source's (one to one with one to one, one to many with many to one, many
  // to one with one to many, many to many with many to many; a source
  // without one or with several pairs with any). In faulty models now and
  // then the ends as first drawn, which only the editor refuses. Drawn with
  // an engine of its own, after every other draw, in models meant for the
  // editor (both roads) only: the class-file tools keep the ends as drawn.
  void pairEnds() {
    // The class-file tools take link ends as drawn, whichever end is primary.
    if (!options_.bothRoads) return;
    for (Class& cls : classes_) {
      if (!cls.isLink || cls.ends.size() != 2) continue;
      std::string& sourceFlags = cls.ends[0].fields[5];
      std::string& targetFlags = cls.ends[1].fields[5];
      uint32_t source = static_cast<uint32_t>(std::stol(sourceFlags));
      uint32_t target = static_cast<uint32_t>(std::stol(targetFlags));
      if (faulty_ && ends_() % 3 == 0) {
        if (isPrimaryEnd(source) == isPrimaryEnd(target))
          cls.editorFaults.push_back("a link class whose ends are both primary or neither");
        else if (uint32_t paired = pairedCardinality(source & RM_CARDMASK ? source : relationshipMaskOf(cls.ends[0]));
                 paired && ((target & RM_CARDMASK ? target : relationshipMaskOf(cls.ends[1])) & RM_CARDMASK) != paired)
          cls.editorFaults.push_back("a link class whose ends' cardinalities do not pair");
        continue;
      }
      // The server road takes the source end as the primary one.
      if (options_.bothRoads) {
        source |= RM_PRIM;
        target &= ~RM_PRIM;
      } else if (isPrimaryEnd(source) == isPrimaryEnd(target)) {
        const bool sourcePrimary = ends_() % 2 == 0;
        source = sourcePrimary ? source | RM_PRIM : source & ~RM_PRIM;
        target = sourcePrimary ? target & ~RM_PRIM : target | RM_PRIM;
      }
      // An end without a cardinality takes its relationship's when the editor integrates the file.
      if (uint32_t paired = pairedCardinality(source & RM_CARDMASK ? source : relationshipMaskOf(cls.ends[0])))
        target = (target & ~RM_CARDMASK) | paired;
      sourceFlags = flags(source);
      targetFlags = flags(target);
    }
  }

  // The flags of the relationship that an end describes, or 0.
  uint32_t relationshipMaskOf(const Member& end) {
    if (const Class* holder = find(end.fields[4]))
      for (const Member& relationship : holder->relationships)
        if (relationship.fields[0] == end.fields[1]) return static_cast<uint32_t>(std::stol(relationship.fields[5]));
    return 0;
  }

  static bool serverNameProblem(const std::string& name) {
    return identifierProblem(name, CodeRoad::Cache).empty() && !identifierProblem(name, CodeRoad::Server).empty();
  }
  static bool serverTypeProblem(std::string type, bool attribute) {
    if (type.find("_IDL_SEQUENCE_octet") != std::string::npos) type = "sequence<octet>";
    if (type == "enum") type = "DSEnum";
    return !serverIdlCarriesType(type, attribute) || !::serverTypeProblem(type).empty();
  }
  static bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || (c & 0x80);
  }
  // The text with every whole word from replaced by to.
  static std::string replacedWord(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
      const size_t end = at + from.size();
      if ((at > 0 && isNameChar(text[at - 1])) || (end < text.size() && isNameChar(text[end]))) {
        at = end;
        continue;
      }
      text.replace(at, from.size(), to);
      at += to.size();
    }
    return text;
  }
  void renameClass(const std::string& from, const std::string& to) {
    std::function<void(Member&)> renameIn = [&](Member& member) {
      for (std::string& field : member.fields) field = replacedWord(field, from, to);
      for (Member& inner : member.lines) renameIn(inner);
    };
    for (Class& cls : classes_) {
      if (cls.name == from) cls.name = to;
      if (cls.parent == from) cls.parent = to;
      for (auto* list : {&cls.ends, &cls.attributes, &cls.relationships, &cls.methods})
        for (Member& member : *list) renameIn(member);
    }
  }
  // The name with the letters beyond ASCII that the draws use spelt in ASCII.
  static std::string asciiSpelling(std::string name) {
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"\xc3\xb6", "oe"}, {"\xc3\x9f", "ss"},
                                   {"\xc3\xa9", "e"}})
      name = replacedAll(name, from, to);
    return name;
  }
  static std::string replacedAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
    return text;
  }
  // One of the types of table that the server road carries.
  template <size_t N>
  std::string carriedType(const char* const (&table)[N], bool attribute) {
    std::vector<std::string> carried;
    for (const char* type : table)
      if (!serverTypeProblem(type, attribute)) carried.push_back(type);
    return carried[roads_() % carried.size()];
  }

  // In a model meant for both roads and drawn without faults, what the
  // server road cannot carry is drawn again from what it can: class names
  // too long for its type column are cut (each keeps its number, so stays a
  // name of its own), names beyond ASCII are spelt in ASCII, and types it
  // does not read are drawn from the tables' types that it reads. Drawn with
  // an engine of its own, after every other draw.
  void keepToBothRoads() {
    if (!options_.bothRoads) return;
    // The module's own type is declared by a header text of the cache code; a
    // class file has none for the server code, which its author writes in the
    // editor. A method of that type is left to the cache road.
    const std::string ownType = "Rec" + module_;
    auto mentionsOwnType = [&](const std::string& type) { return replacedWord(type, ownType, "") != type; };
    for (Class& cls : classes_)
      for (Member& method : cls.methods)
        if (mentionsOwnType(method.fields[1]) ||
            std::any_of(method.lines.begin(), method.lines.end(),
                        [&](const Member& param) { return mentionsOwnType(param.fields[1]); }))
          method.fields[2] = flags(static_cast<uint32_t>(std::stol(method.fields[2])) & ~MM_SERVER);
    if (faulty_) return;
    // Room for "static " before the name and " *" after it.
    const size_t longest = kServerTypeLengthMax - std::size("static ") - 1;
    std::vector<std::pair<std::string, std::string>> renames;
    for (const Class& cls : classes_) {
      std::string name = asciiSpelling(cls.name);
      if (name.size() > longest) name.resize(longest);
      if (name != cls.name) renames.emplace_back(cls.name, name);
    }
    for (const auto& [from, to] : renames) renameClass(from, to);
    for (Class& cls : classes_) {
      for (auto* list : {&cls.attributes, &cls.relationships, &cls.methods})
        for (Member& member : *list) member.fields[0] = asciiSpelling(member.fields[0]);
      for (Member& attr : cls.attributes)
        if (serverTypeProblem(attr.fields[1], true)) attr.fields[1] = carriedType(kAttributeTypes, true);
      // A method whose signature the server road cannot carry is left to the
      // cache road: its signature stays, as a method over it repeats it.
      for (Member& method : cls.methods) {
        for (Member& param : method.lines) param.fields[0] = asciiSpelling(param.fields[0]);
        const uint32_t mask = static_cast<uint32_t>(std::stol(method.fields[2]));
        if ((mask & MM_SERVER) && !serverMethodProblem(method).empty()) method.fields[2] = flags(mask & ~MM_SERVER);
      }
      for (Member* method : serverMethodClashes(cls))
        method->fields[2] = flags(static_cast<uint32_t>(std::stol(method->fields[2])) & ~MM_SERVER);
    }
  }

  // What the server road cannot carry of a method it takes, or empty.
  static std::string serverMethodProblem(const Member& method) {
    const uint32_t mask = static_cast<uint32_t>(std::stol(method.fields[2]));
    if (serverTypeProblem(method.fields[1], false)) return "a return type the server IDL cannot carry";
    for (const Member& param : method.lines)
      if (param.fields[1] != "void" && serverTypeProblem(serverParameterType(param), false))
        return "a parameter type the server IDL cannot carry";
    if ((mask & (MM_INITFUNC | MM_TERMFUNC)) &&
        ((mask & (MM_STATIC | MM_CONST)) || method.fields[1] != "void" || hasParameters(method)))
      return "an init or term function of the server that is static, const, returns a value or takes parameters";
    if ((mask & MM_INITFUNC) && (mask & MM_TERMFUNC)) return "a method that is both the init and the term function";
    // The server code declares its methods; a static member function has no const.
    if ((mask & MM_STATIC) && (mask & MM_CONST)) return "a server method both static and const";
    // The return type's column holds "static " before the type of a static method.
    if ((mask & MM_STATIC) && !::serverTypeProblem("static " + method.fields[1]).empty())
      return "a static method whose return type is too long for the server's column";
    return {};
  }

  // The name a method has in code, which a trimmed or overloaded method has
  // without its last character, and the types of its parameters.
  static std::string serverSignature(const Member& method) {
    const uint32_t mask = static_cast<uint32_t>(std::stol(method.fields[2]));
    std::string signature = method.fields[0];
    if ((mask & (MM_TRIMNAME | MM_OVERLOAD)) && !signature.empty()) signature.pop_back();
    for (const Member& param : method.lines)
      if (param.fields[1] != "void") signature += "|" + serverParameterType(param);
    return signature;
  }

  // The methods of the server that a method of cls before it declares with
  // the same name in code and the same parameters.
  static std::vector<Member*> serverMethodClashes(Class& cls) {
    std::set<std::string> declared;
    std::vector<Member*> clashes;
    for (Member& method : cls.methods) {
      if (!(static_cast<uint32_t>(std::stol(method.fields[2])) & MM_SERVER)) continue;
      if (!declared.insert(serverSignature(method)).second) clashes.push_back(&method);
    }
    return clashes;
  }

  static bool hasParameters(const Member& method) {
    return std::any_of(method.lines.begin(), method.lines.end(),
                       [](const Member& param) { return param.fields[1] != "void"; });
  }

  // A parameter's type as the editor reads it: a name that is a type word
  // joins the type before it.
  static std::string serverParameterType(const Member& param) {
    const std::string& name = param.fields[0];
    return isTypeWord(name) && typeWordsJoin(param.fields[1], name) ? param.fields[1] + " " + name : param.fields[1];
  }

  // What the server road cannot carry and the cache road can, by the rules
  // of both: names beyond ASCII, types that the server IDL's type statement
  // does not read, types longer than its type column, a link class whose
  // target end is the primary one or is no relationship with one
  // cardinality, and methods that the server code cannot
  // declare (serverMethodProblem, serverMethodClashes). The server road
  // takes the methods marked for the server only, and reads the types as the
  // editor holds them: a sequence of octets as "sequence<octet>", an
  // enumeration as the server's DSEnum.
  void markServerFaults() {
    for (Class& cls : classes_) {
      if (serverNameProblem(cls.name)) cls.serverFaults.push_back("a class name beyond ASCII");
      for (Member& attr : cls.attributes) {
        if (serverNameProblem(attr.fields[0])) attr.serverFaults.push_back("an attribute name beyond ASCII");
        if (serverTypeProblem(attr.fields[1], true))
          attr.serverFaults.push_back("an attribute type the server IDL cannot carry");
      }
      if (cls.ends.size() == 2 && isPrimaryEnd(static_cast<uint32_t>(std::stol(cls.ends[1].fields[5]))))
        cls.serverFaults.push_back("a link class whose target end is the primary one");
      // The link class hooks itself into each end through the functions its
      // class writes for a relationship, which the server IDL writes with
      // one of the four cardinalities only: the end's, or without one its
      // relationship's, as the editor integrates the file.
      if (cls.ends.size() == 2 && std::any_of(cls.ends.begin(), cls.ends.end(), [&](const Member& end) {
            const uint32_t own = static_cast<uint32_t>(std::stol(end.fields[5])) & RM_CARDMASK;
            const uint32_t card = own ? own : relationshipMaskOf(end) & RM_CARDMASK;
            return card != RM_CARD_11 && card != RM_CARD_1N && card != RM_CARD_N1 && card != RM_CARD_MN;
          }))
        cls.serverFaults.push_back("a link class whose end is no relationship with one cardinality");
      for (Member& end : cls.ends)
        if (!::serverTypeProblem(end.fields[3]).empty())
          end.serverFaults.push_back("an end type longer than the server's column");
      for (Member& relationship : cls.relationships) {
        if (serverNameProblem(relationship.fields[0]))
          relationship.serverFaults.push_back("a relationship name beyond ASCII");
        if (!::serverTypeProblem(relationship.fields[3]).empty())
          relationship.serverFaults.push_back("a relationship to a class whose name is longer than the server's column");
      }
      for (Member& method : cls.methods) {
        const uint32_t mask = static_cast<uint32_t>(std::stol(method.fields[2]));
        if (!(mask & MM_SERVER)) continue;
        if (serverNameProblem(method.fields[0])) method.serverFaults.push_back("a method name beyond ASCII");
        for (const Member& param : method.lines)
          if (serverNameProblem(param.fields[0])) method.serverFaults.push_back("a parameter name beyond ASCII");
        if (std::string problem = serverMethodProblem(method); !problem.empty()) method.serverFaults.push_back(problem);
      }
      for (Member* method : serverMethodClashes(cls))
        method->serverFaults.push_back("a server method declared in code like another with the same parameters");
    }
  }

  // The target cardinality that a source end's pairs with; 0 for any.
  static uint32_t pairedCardinality(uint32_t source) {
    switch (source & RM_CARDMASK) {
      case RM_CARD_11: return RM_CARD_11;
      case RM_CARD_1N: return RM_CARD_N1;
      case RM_CARD_N1: return RM_CARD_1N;
      case RM_CARD_MN: return RM_CARD_MN;
      default: return 0;
    }
  }

  // Two classes of one name, or two members of one name in a class: a
  // refusal may name either, whichever the file holds later.
  void markClashes() {
    // A parameter named by a type word that its type, drawn first or later, cannot take.
    for (Class& cls : classes_)
      for (Member& method : cls.methods)
        for (Member& param : method.lines)
          if (isTypeWord(param.fields[0]) && !typeWordsJoin(param.fields[1], param.fields[0]))
            param.faults.push_back("a parameter named by a type word its type cannot take");
    // A class that derives from or holds by value, through others, a class that derives from or holds it.
    std::map<std::string, std::vector<std::string>> holds;
    for (const Class& cls : classes_) {
      holds[cls.name].push_back(cls.parent);
      // A class holding its own kind is written and compiles: the cycle needs another class.
      // A reference counts as a hold, as the check counts it.
      for (const Member& attr : cls.attributes) {
        std::string type = attr.fields[1];
        while (!type.empty() && (type.back() == '&' || type.back() == ' ')) type.pop_back();
        if (type != cls.name) holds[cls.name].push_back(type);
      }
    }
    for (Class& cls : classes_) {
      std::set<std::string> seen;
      std::vector<std::string> next = holds[cls.name];
      bool cycle = false;
      while (!next.empty() && !cycle) {
        const std::string at = next.back();
        next.pop_back();
        cycle = at == cls.name;
        if (holds.count(at) && seen.insert(at).second) next.insert(next.end(), holds[at].begin(), holds[at].end());
      }
      if (cycle) cls.faults.push_back("a class that derives from or holds by value a class that holds it in turn");
    }
    std::map<std::string, int> classNames;
    for (const Class& cls : classes_) ++classNames[cls.name];
    for (Class& cls : classes_) {
      if (classNames[cls.name] > 1) cls.faults.push_back("two classes of one name");
      std::map<std::string, int> memberNames;
      for (auto* list : {&cls.attributes, &cls.relationships, &cls.methods})
        for (const Member& member : *list) ++memberNames[member.fields[0]];
      for (auto* list : {&cls.attributes, &cls.relationships, &cls.methods})
        for (Member& member : *list)
          if (memberNames[member.fields[0]] > 1) member.faults.push_back("two members of one name");
    }
  }

  // The classes in the order drawn, reversed, or shuffled.
  std::vector<const Class*> writingOrder() {
    std::vector<const Class*> order;
    for (const Class& cls : classes_) order.push_back(&cls);
    if (order_ == 1) std::reverse(order.begin(), order.end());
    if (order_ == 2) std::shuffle(order.begin(), order.end(), dice_);
    return order;
  }

  // The forward records: of every class and its "_" twin as declarations, as
  // bare names, some left out, or none at all; then the kernel's classes and
  // those of other modules.
  void writeForwards() {
    std::vector<std::string> names;
    for (const Class& cls : classes_) names.insert(names.end(), {cls.name, "_" + cls.name});
    names.insert(names.end(), {"ADObject", "RVPart", "ADLink"});
    for (const std::string& foreign : foreign_) names.insert(names.end(), {foreign, "_" + foreign});
    for (const std::string& name : names) {
      if (forwards_ == 1) break;                  // none at all
      if (forwards_ == 2 && roll(3)) continue;    // some left out
      if (forwards_ == 3) line(1, "FWD", {name});  // bare names
      else line(1, "FWD", {"class " + name + (forwards_ == 4 ? ";" : ";\a")});
    }
  }

  std::string module_;
  RandomModelOptions options_;
  std::mt19937 random_;
  std::mt19937 dice_;  // the later draws
  std::mt19937 links_;  // the link classes' parents
  std::mt19937 names_;  // the shorter names of trimmed and overloaded methods
  std::mt19937 ends_;   // the pairing of a link class's two ends
  std::mt19937 roads_;  // what a model meant for both roads takes in place of what the server road cannot carry
  int order_ = 0, forwards_ = 0, blankLines_ = 0, trailingBlanks_ = 0;
  bool crlf_ = false;
  std::vector<std::string> foreign_;      // classes of other modules
  std::vector<std::string> headerTexts_;  // HPP_PASS texts that declare the types used
  std::vector<Class> classes_;
  int counter_ = 0;
  bool faulty_ = false;
  std::string out_;
  std::vector<FaultyDraw> faults_;
  std::string nameFault_;  // what the last member name drawn clashes with, if anything
  std::string typeFault_;  // what is wrong with the last type drawn, if anything
};

}  // namespace

std::string randomModuleName(uint32_t seed) { return "rm" + std::to_string(seed); }

RandomClassFile randomClassFileModel(uint32_t seed, const RandomModelOptions& options) {
  return RandomModule(seed, options).write();
}

std::vector<FaultyDraw> toolFaults(const RandomClassFile& model) {
  std::vector<FaultyDraw> faults;
  for (const FaultyDraw& fault : model.faults)
    if (fault.road == FaultRoad::everywhere) faults.push_back(fault);
  return faults;
}

std::string randomClassFile(uint32_t seed, const RandomModelOptions& options) {
  return randomClassFileModel(seed, options).text;
}
