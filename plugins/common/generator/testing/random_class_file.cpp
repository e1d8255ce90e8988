// Random class files: the module is drawn first (classes, their ends and
// members, each with its flag word), then written line by line in the order
// and with the fields the class-file format gives.
#include "random_class_file.h"

#include <iterator>
#include <random>
#include <vector>

#include "class_file_line.h"
#include "meta_flags.h"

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

struct Member {
  std::string keyword;
  std::vector<std::string> fields;
  std::vector<Member> lines;  // the lines that belong to it
};

struct Class {
  std::string name, parent, termFunc;
  bool isLink = false;
  uint32_t mask = 0;
  std::vector<Member> ends, attributes, relationships, methods, constraints;
  std::vector<std::string> names;  // the member names it declares
};

class RandomModule {
public:
  RandomModule(uint32_t seed, const RandomModelOptions& options)
      : module_(randomModuleName(seed)), options_(options), random_(seed) {
    faulty_ = chance(3);
  }

  std::string write() {
    int objects = pick(3, 10), links = pick(0, 4);
    for (int i = 0; i < objects; ++i) objectClass();
    for (int i = 0; i < links; ++i) linkClass();
    for (Class& cls : classes_) members(cls);
    if (faultyNames()) danglingRelationship();

    out_ = "Module Name: " + module_ + "_\n" + module_ + "\n";
    for (const Class& cls : classes_) writeClass(cls);
    for (const Class& cls : classes_) {
      line(1, "FWD", {"class " + cls.name + ";\a"});
      line(1, "FWD", {"class _" + cls.name + ";\a"});
    }
    for (const char* kernel : {"ADObject", "RVPart", "ADLink"}) line(1, "FWD", {std::string("class ") + kernel + ";\a"});
    if (chance(2)) line(1, "HPP_PASS", {"#define " + module_ + "_VERSION 1"});
    if (chance(2)) line(1, "CPO_PASS", {"static int " + module_ + "Counter = 0;"});
    return std::move(out_);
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
  uint32_t pickFlag(std::initializer_list<uint32_t> items) { return items.begin()[random_() % items.size()]; }
  static std::string number(int64_t n) { return std::to_string(n); }
  static std::string flags(uint32_t mask) { return number(static_cast<int32_t>(mask)); }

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
    if (faultyNames() && chance(25)) {
      switch (random_() % 3) {
        case 0: name = oneOf(kKernelNames); break;
        case 1:
          if (!cls.names.empty()) name = cls.names[random_() % cls.names.size()];
          break;
        default:
          if (const Class* parent = find(cls.parent); parent && !parent->names.empty())
            name = parent->names[random_() % parent->names.size()];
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
    if (chance(6)) cls.termFunc = memberName(cls, "end");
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
        if (fault(10)) name = pickText({"long", "void", "signed", "unsigned"});
        break;
      default: name = faultyNames() && chance(10) ? pickText({"req", "arg1", "p", "this"}) : fresh("p");
    }
    return {"METHOD_PARAM", {name, type, flags(mask)}, {}};
  }

  Member method(Class& cls) {
    uint32_t mask = methodMask();
    std::string name = memberName(cls, "op");
    // A trimmed name loses its last character in code.
    if (mask & MM_TRIMNAME) name += "X";
    std::vector<const Class*> objects = objectClasses();
    std::string returns = chance(3) ? "void" : chance(6) ? objects[random_() % objects.size()]->name + "*" : oneOf(kValueTypes);
    // A reference to void, called without arguments while taking some, "void" among parameters.
    if (returns == "void" && (mask & MM_RETURNREF) && !fault(4)) mask &= ~MM_RETURNREF;
    bool calledBare = (mask & (MM_INITFUNC | MM_TERMFUNC)) && !fault(4);
    Member method{"METHOD", {name, returns, flags(mask), comment("method")}, {}};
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
        }
        if (fault(10)) method.lines.push_back({"METHOD_PARAM", {chance(2) ? "" : "nothing", "void", "0"}, {}});
    }
    return method;
  }

  void members(Class& cls) {
    for (int a = pick(0, 8); a > 0; --a) cls.attributes.push_back(attribute(cls));
    for (int m = pick(0, 5); m > 0; --m) cls.methods.push_back(method(cls));
    if (chance(5)) cls.constraints.push_back({"CREATE_CONST", {"checkA, checkB"}, {}});
    if (chance(5)) cls.constraints.push_back({"DEL_CONST", {"refuse"}, {}});
  }

  void line(int level, const std::string& keyword, const std::vector<std::string>& fields) {
    appendClassFileLine(out_, level, keyword, fields);
  }

  void write(int level, const Member& member) {
    line(level, member.keyword, member.fields);
    for (const Member& inner : member.lines) write(level + 1, inner);
  }

  void writeClass(const Class& cls) {
    line(1, "CLASS", {cls.name, "", "DLL" + module_, cls.parent, cls.isLink ? "1" : "0", flags(cls.mask),
                      comment("class " + cls.name), "", cls.termFunc});
    for (const auto* list : {&cls.ends, &cls.attributes, &cls.relationships, &cls.methods, &cls.constraints})
      for (const Member& member : *list) write(2, member);
  }

  std::string module_;
  RandomModelOptions options_;
  std::mt19937 random_;
  std::vector<Class> classes_;
  int counter_ = 0;
  bool faulty_ = false;
  std::string out_;
};

}  // namespace

std::string randomModuleName(uint32_t seed) { return "rm" + std::to_string(seed); }

std::string randomClassFile(uint32_t seed, const RandomModelOptions& options) {
  return RandomModule(seed, options).write();
}
