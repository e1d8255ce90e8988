// The random server IDL: a model of classes, members and relationships is
// drawn first, then written as the server IDL generator writes it.
#include "testing/random_server_idl.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

namespace testing_support {

namespace {

const char* const dllName = "rndm";

// A small generator of its own (splitmix64), so that a seed gives the same
// file with every standard library.
class Dice {
public:
  explicit Dice(uint32_t seed) : state_(0x9E3779B97F4A7C15ull * (uint64_t{seed} + 1)) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }
  bool chance(int percent) { return below(100) < percent; }
  template <class T>
  const T& pick(const std::vector<T>& list) { return list[static_cast<size_t>(below(static_cast<int>(list.size())))]; }

private:
  uint64_t state_;
};

enum class Kind { Plain, Collector, Version, Link };

struct Attribute {
  std::string type;  // what follows "attribute"
  std::string name;
  bool readOnly = false;
  std::vector<std::string> modifiers;
};

struct Method {
  std::string returnType;
  std::string name;
  std::vector<std::string> parameters;  // "in long a"
  std::vector<std::string> modifiers;
  bool trailingComma = false;  // "f(in long a, )"
};

struct Class {
  std::string name;
  std::string parent;
  Kind kind = Kind::Plain;
  std::vector<Attribute> attributes;
  std::vector<Method> methods;
  std::vector<std::string> classModifiers;  // after dllname
  std::string collector;                    // of a version class
  std::vector<std::string> constraints;     // whole statements
  std::string extent = "versioned";         // empty: no adClassExtent
  bool toolInterface = true;
  std::string dll = dllName;
  bool declaresEnum = false;  // enum Kind { ... }; inside the interface
  std::vector<std::string> body;         // further lines of the interface: enum, struct
  std::vector<std::string> items;        // further statements of the implementation
  std::vector<std::string> laterItems;   // statements of a second implementation section
  std::vector<std::string> after;        // lines after the interface: typedefs that join it
};

// What the file holds besides its classes.
struct FileFrame {
  std::vector<std::string> before;  // typedef, enum, struct, forward declarations, #pragma
  bool inModule = false;            // the interfaces inside "module rndm { ... };"
};

// Types of attributes, parameters and sequence elements, as the grammar
// writes them.
const std::vector<std::string> valueTypes = {
    "string", "string<40>", "char*", "char", "boolean", "short", "unsigned short", "long", "unsigned long",
    "int", "float", "double", "octet", "OIDstruct", "DSEnum", "const long", "const string", "ADObject*"};
const std::vector<std::string> elementTypes = {"octet", "string", "char*", "char", "boolean", "short",
                                               "unsigned short", "long", "unsigned long", "float", "double",
                                               "OIDstruct", "int"};
const std::vector<std::string> returnTypes = {"void", "long", "string", "boolean", "double", "float", "short",
                                              "unsigned long", "unsigned short", "char", "char*", "OIDstruct",
                                              "ADObject*", "octet", "int"};
// Names that the kernel's classes or the generated code give members of
// their own, names that are words of the type language, and C++ keywords.
const std::vector<std::string> kernelNames = {"size", "get", "set", "isA", "materialize", "getCollector", "isValid",
                                              "clear", "assign", "classMetaData", "findController", "latestVersion",
                                              "segmentOf", "cleanup", "isVisible", "isFrozen", "OID", "reclaim",
                                              "adRunCreateConstraints", "addToPlasma", "make_link", "value"};
const std::vector<std::string> typeWordNames = {"long", "short", "string", "boolean", "octet", "double", "float",
                                                "int", "char", "OIDstruct", "DSEnum", "sequence_"};
const std::vector<std::string> keywordNames = {"class", "delete", "new", "this", "template", "register", "default",
                                               "operator", "friend", "virtual", "typename", "auto"};
const std::vector<std::string> plainWords = {"name", "count", "owner", "level", "title", "note", "state", "kind",
                                             "items", "total", "flag", "label", "parts", "rank", "seen"};
const std::vector<std::string> classWords = {"Part", "Node", "Doc", "Item", "Crew", "Ship", "Order", "Engine",
                                             "Shelf", "Note"};

// Every family the widening draws, by the name the coverage test reports.
const std::vector<std::string>& wideFamilies() {
  static const std::vector<std::string> families = {
      "module", "typedef", "enum", "struct", "pragma", "forward-only type", "name:fresh", "name:string literal",
      "name:other class", "name:other member", "name:underscore twin", "name:keyword", "name:type word",
      "name:formed by the emitters", "name:non-ASCII", "name:empty", "name:kernel member", "type:const",
      "type:unsigned pointer", "type:forward-only class", "type:scoped", "type:pointer to pointer", "type:reference",
      "type:object", "type:type word as type", "type:plain", "type:bounded", "type:sequence", "readonly",
      "parameter:out", "parameter:inout", "parameter list ending in a comma", "method:constructor",
      "method word:api", "method word:sub", "method word:overload", "method word:star", "method word:methodName",
      "method word:termFunc", "method word in another case", "method word:parameter default", "method word:ref",
      "method word:override", "class word:filestem", "class word:adcp", "class word:extentSegment",
      "class word:versionClass on no collector", "class word:versionParent other than the kernel's",
      "class modifier with a number", "class word:adConstraintPrototype", "passthru", "releaseorder",
      "qobDefaultInit", "qobDestruct", "second implementation section", "enum in an interface",
      "struct in an interface", "typedef joining a class", "inherited method marked", "inherited attribute marked",
      "attribute word:primary", "attribute word:ordered", "attribute word:controlling", "attribute word:relObj",
      "attribute word:adRel", "attribute word:adSource", "attribute word:adMin", "attribute word:adMax",
      "attribute word:indexPath", "attribute word:adIndexPath", "attribute word:index", "attribute word:indexable",
      "attribute word:adIndexable", "attribute word:userData", "attribute word:runtime", "attribute word:mandatory",
      "attribute word:rvinternal", "attribute word:noDelete", "attribute word:bulkChangeType",
      "attribute word:noneChangeType", "attribute word:noData", "attribute word:noInherit",
      "attribute word:userSetter", "attribute word:nonVersioned", "attribute word:static", "attribute word:imbed",
      "attribute word:RUNTIME", "attribute word:Mandatory", "attribute word:setIndex",
      "link class under a class that is no link", "link end without its far end",
      "method over a virtual one:its return type", "method over a virtual one:another return type",
      "method over a virtual one:a pointer to its own class", "parameter:named like a later parameter's type",
      "parameter:named like an earlier parameter's type", "parameter:named like an API stub's own"};
  return families;
}

// The breadth of the dialect, drawn over a finished model with dice of its
// own, so that the rest of a seed's model stays what it was before these
// draws: every construct of the grammar, every modifier word alone and
// merged through inheritance, every type form, and names of every kind. A
// share of what it draws is faulty, so that refusals are drawn too.
class Widener {
public:
  explicit Widener(uint32_t seed) : dice_(seed), links_(seed ^ 0x85EBCA6Bu), overrides_(seed ^ 0xC2B2AE35u) {}

  void widen(std::vector<Class>& classes, FileFrame& frame) {
    classes_ = &classes;
    // Some models stay as they were drawn; the others get a few classes widened.
    if (dice_.chance(25)) return;
    fileFrame(frame);
    for (size_t i = 0; i < classes.size(); ++i) {
      if (!dice_.chance(35)) continue;
      Class& c = classes[i];
      if (dice_.chance(40)) addWideAttribute(c);
      if (dice_.chance(45)) addWideMethod(c, i);
      if (dice_.chance(35)) markAttributes(c);
      if (dice_.chance(35)) markMethods(c);
      if (dice_.chance(30)) classItems(c, i);
      if (dice_.chance(25)) inheritedMarks(c);
      if (dice_.chance(20)) relationshipWords(c);
    }
  }

  // Link classes under a parent that is no link, and link ends that do not
  // name their far end, with dice of their own, so that every other draw of
  // a seed stays as it was.
  void widenLinks(std::vector<Class>& classes) {
    classes_ = &classes;
    std::vector<std::string> parents = {"RVPart", "ADObject"};
    for (const Class& c : classes)
      if (c.kind == Kind::Plain) parents.push_back(c.name);
    auto startsWith = [](const std::string& word, const char* start) { return word.rfind(start, 0) == 0; };
    for (Class& c : classes) {
      if (c.kind == Kind::Link && links_.chance(8)) {
        c.parent = links_.pick(parents);
        note("link class under a class that is no link");
      }
      for (Attribute& a : c.attributes) {
        const bool linked = std::any_of(a.modifiers.begin(), a.modifiers.end(), [&](const std::string& w) {
          return startsWith(w, "adLink=") || startsWith(w, "relObj=");
        });
        if (!linked || !links_.chance(6)) continue;
        std::erase_if(a.modifiers, [&](const std::string& w) {
          return startsWith(w, "adTarget=") || startsWith(w, "adSource=") || startsWith(w, "adRel=");
        });
        note("link end without its far end");
      }
    }
  }

  // A method declared again over a virtual one of the parent, with the same
  // parameters, returning what it returns, another type, or a pointer to
  // its own class where the virtual one returns an object pointer; with dice
  // of their own.
  void widenOverrides(std::vector<Class>& classes) {
    classes_ = &classes;
    for (Class& c : classes) {
      const Class* parent = findClass(c.parent);
      if (!parent || !overrides_.chance(25)) continue;
      for (const Method& base : parent->methods) {
        auto has = [&](const char* word) {
          return std::find(base.modifiers.begin(), base.modifiers.end(), word) != base.modifiers.end();
        };
        if (!has("virtual") || has("static") || has("versioned") || has("initFunc") || has("termFunc")) continue;
        Method over = base;
        // What makes the signature stays: const and the parameters by reference.
        std::erase_if(over.modifiers, [](const std::string& w) { return w != "const" && w.rfind("ref=", 0) != 0; });
        const int roll = overrides_.below(100);
        if (roll < 40) {
          note("method over a virtual one:its return type");
        } else if (roll < 70 || base.returnType.back() != '*') {
          over.returnType = base.returnType == "void" ? "long" : "void";
          note("method over a virtual one:another return type");
        } else {
          over.returnType = c.name + "*";
          note("method over a virtual one:a pointer to its own class");
        }
        c.methods.push_back(over);
        break;
      }
    }
  }

  // A parameter named like a class whose pointer a parameter after it
  // takes, with the dice of the methods over virtual ones, after them.
  void widenParameters(std::vector<Class>& classes) {
    classes_ = &classes;
    for (Class& c : classes)
      for (Method& m : c.methods) {
        if (m.parameters.empty() || !overrides_.chance(3)) continue;
        const std::string& other = classes[static_cast<size_t>(overrides_.below(static_cast<int>(classes.size())))].name;
        std::string& first = m.parameters.front();
        first = first.substr(0, first.rfind(' ') + 1) + other;
        const std::string pointer = "in " + other + "* to" + std::to_string(overrides_.below(1000));
        // Before the parameter that takes the class's name, its type is the class's still.
        if (overrides_.chance(50)) {
          m.parameters.insert(m.parameters.begin(), pointer);
          note("parameter:named like an earlier parameter's type");
        } else {
          m.parameters.push_back(pointer);
          note("parameter:named like a later parameter's type");
        }
      }
    // An API parameter named like the request or the structure its stub keeps.
    for (Class& c : classes)
      for (Method& m : c.methods) {
        const bool api = std::any_of(m.modifiers.begin(), m.modifiers.end(),
                                     [](const std::string& w) { return w == "api" || w == "API"; });
        if (!api || m.parameters.empty() || !overrides_.chance(20)) continue;
        std::string& last = m.parameters.back();
        last = last.substr(0, last.rfind(' ') + 1) + (overrides_.chance(50) ? "req" : "params");
        note("parameter:named like an API stub's own");
      }
  }

  const std::set<std::string>& drawn() const { return drawn_; }
  const std::vector<std::string>& prototypes() const { return prototypes_; }

private:
  void note(const std::string& family) {
    if (std::find(wideFamilies().begin(), wideFamilies().end(), family) == wideFamilies().end())
      throw std::logic_error("random server IDL: family without a row: " + family);
    drawn_.insert(family);
  }
  bool rare() { return dice_.chance(12); }  // a faulty draw

  Class* findClass(const std::string& name) {
    for (Class& c : *classes_)
      if (c.name == name) return &c;
    return nullptr;
  }

  void fileFrame(FileFrame& frame) {
    if (dice_.chance(30)) {
      frame.inModule = true;
      note("module");
    }
    if (dice_.chance(40)) {
      frame.before.push_back("typedef unsigned short RndmCount;");
      note("typedef");
    }
    if (dice_.chance(30)) {
      frame.before.push_back("enum RndmMode { modeA, modeB, };");
      note("enum");
    }
    if (dice_.chance(30)) {
      frame.before.push_back("struct RndmPair { long first; const string second; };");
      note("struct");
    }
    if (dice_.chance(30)) {
      frame.before.push_back("#pragma prefix rndm;");
      note("pragma");
    }
    if (dice_.chance(60)) {
      frame.before.push_back("interface RndmOther;");
      forwardOnly_ = true;
      note("forward-only type");
    }
  }

  // A member name of every kind the grammar takes.
  std::string wideName(const Class& c, const char* prefix) {
    const int roll = dice_.below(100);
    if (roll < 58) {
      note("name:fresh");
      return std::string("wide") + prefix + std::to_string(++serial_);
    }
    if (roll < 66) {
      note("name:string literal");
      return "\"lit" + std::string(prefix) + std::to_string(++serial_) + "\"";
    }
    if (roll < 69) {
      note("name:other class");
      return dice_.pick(*classes_).name;
    }
    if (roll < 73) {
      const Class& other = dice_.pick(*classes_);
      if (!other.attributes.empty()) {
        note("name:other member");
        return dice_.pick(other.attributes).name;
      }
      if (!other.methods.empty()) {
        note("name:other member");
        return dice_.pick(other.methods).name;
      }
      return std::string("wideOther") + std::to_string(++serial_);
    }
    if (roll < 81) {
      std::string base = !c.attributes.empty() ? dice_.pick(c.attributes).name : std::string("twin") + prefix;
      if (!base.empty() && base[0] == '"') base = "twin";
      note("name:underscore twin");
      return dice_.chance(50) ? "_" + base : base + "_";
    }
    if (roll < 84) {
      note("name:keyword");
      return dice_.pick(keywordNames);
    }
    if (roll < 87) {
      note("name:type word");
      return dice_.pick(typeWordNames);
    }
    if (roll < 92) {
      // The names the emitters form themselves.
      static const std::vector<std::string> formed = {"_get_", "_set_", "_delete_", "_setrel_", "_delrel_",
                                                      "adBackptr", "_create", "_version", "_params", "_verify"};
      std::string word = dice_.pick(formed);
      note("name:formed by the emitters");
      if (word[0] == '_' && word.back() == '_') return word + (c.attributes.empty() ? "x" : dice_.pick(c.attributes).name);
      if (word == "_version" || word == "_params" || word == "_verify") return c.name + word;
      return word;
    }
    if (roll < 95) {
      note("name:non-ASCII");
      return "\"Gr\xC3\xB6\xC3\x9F" "e" + std::to_string(++serial_) + "\"";
    }
    if (roll < 97) {
      note("name:empty");
      return "\"\"";
    }
    note("name:kernel member");
    return dice_.pick(kernelNames);
  }

  // Every form the grammar gives a type.
  std::string wideType(const Class& c, bool forMethod) {
    const int roll = dice_.below(100);
    if (roll < 15) {
      note("type:const");
      return dice_.pick(std::vector<std::string>{"const long", "const string", "const char*", "const const short"});
    }
    if (roll < 25) {
      note("type:unsigned pointer");
      return "unsigned long*";
    }
    if (roll < 35 && forwardOnly_) {
      note("type:forward-only class");
      return "RndmOther*";
    }
    if (roll < 43) {
      note("type:scoped");
      for (const Class& k : *classes_) {
        if (&k == &c) break;
        if (k.declaresEnum) return k.name + "::Kind";
        for (const std::string& line : k.after)
          if (line.rfind("typedef", 0) == 0) return k.name + "::" + k.name + "Count";
      }
      return "long";
    }
    if (roll < 50) {
      note("type:pointer to pointer");
      return dice_.pick(*classes_).name + "**";
    }
    if (roll < 55 && !forMethod) {
      note("type:reference");
      return dice_.pick(*classes_).name + "&";
    }
    if (roll < 62) {
      note("type:object");
      return dice_.pick(*classes_).name + "*";
    }
    if (roll < 66) {
      note("type:type word as type");
      return dice_.pick(std::vector<std::string>{"DSEnum", "OIDstruct", "octet", "char", "int"});
    }
    note("type:plain");
    return dice_.pick(std::vector<std::string>{"long", "string", "double", "boolean", "short", "float"});
  }

  void addWideAttribute(Class& c) {
    Attribute a;
    a.type = wideType(c, false);
    a.name = wideName(c, "A");
    if (dice_.chance(20)) {
      a.type = "string<" + std::to_string(1 + dice_.below(80)) + ">";
      note("type:bounded");
    } else if (dice_.chance(15)) {
      a.type = "sequence<" + dice_.pick(elementTypes) + ">";
      note("type:sequence");
    }
    a.readOnly = dice_.chance(20);
    if (a.readOnly) note("readonly");
    if (c.kind == Kind::Version) a.modifiers.push_back("versioned");
    c.attributes.push_back(a);
  }

  std::string parameterDirection() {
    const int roll = dice_.below(100);
    if (roll < 70) return "in";
    note(roll < 85 ? "parameter:out" : "parameter:inout");
    return roll < 85 ? "out" : "inout";
  }

  void addWideMethod(Class& c, size_t index) {
    Method m;
    m.returnType = dice_.chance(60) ? wideType(c, true) : "void";
    m.name = wideName(c, "M");
    const int parameters = dice_.below(4);
    for (int p = 0; p < parameters; ++p) {
      std::string type = wideType(c, true);
      if (type.rfind("const ", 0) == 0 && dice_.chance(50)) type = "long";
      m.parameters.push_back(parameterDirection() + " " + type + " q" + std::to_string(p + 1));
    }
    m.trailingComma = !m.parameters.empty() && dice_.chance(15);
    if (m.trailingComma) note("parameter list ending in a comma");
    if (c.kind == Kind::Version) m.modifiers.push_back("versioned");
    // A constructor of the user's: a method named like its class.
    if (dice_.chance(8)) {
      m.name = c.name;
      m.returnType = "void";
      m.modifiers.push_back("constructor");
      note("method:constructor");
    }
    (void)index;
    c.methods.push_back(m);
  }

  // Attribute words of every reader, with the values they read.
  void markAttributes(Class& c) {
    if (c.attributes.empty()) return;
    Attribute& a = c.attributes[static_cast<size_t>(dice_.below(static_cast<int>(c.attributes.size())))];
    if (a.name.empty() || a.name[0] == '"') return;
    static const std::vector<std::string> words = {
        "adMin=1", "adMax=5", "indexPath=\"key\"", "adIndexPath=\"key\"", "index=\"ordered\"", "indexable",
        "adIndexable", "userData", "runtime", "mandatory", "rvinternal", "noDelete", "bulkChangeType",
        "noneChangeType", "noData", "noInherit", "userSetter", "nonVersioned", "static", "imbed=yes",
        "RUNTIME", "Mandatory"};
    const bool object = findClass(a.type) != nullptr;
    const int count = 1 + dice_.below(3);
    for (int i = 0; i < count; ++i) {
      std::string word = dice_.pick(words);
      if (word == "imbed=yes" && !object && !rare()) continue;
      if (std::find(a.modifiers.begin(), a.modifiers.end(), word) != a.modifiers.end()) continue;
      a.modifiers.push_back(word);
      note("attribute word:" + word.substr(0, word.find('=')));
    }
    if (dice_.chance(25)) {
      a.modifiers.push_back("setIndex=\"" + a.name + ", " + c.name + ", ordered\"");
      note("attribute word:setIndex");
    }
  }

  // Method words of the header and the body emitters, and parameter defaults.
  void markMethods(Class& c) {
    if (c.methods.empty()) return;
    Method& m = c.methods[static_cast<size_t>(dice_.below(static_cast<int>(c.methods.size())))];
    if (m.name.empty() || m.name[0] == '"') return;
    const int roll = dice_.below(100);
    if (roll < 15) {
      m.modifiers.push_back(dice_.chance(80) ? "api" : "API");
      note("method word:api");
      if (dice_.chance(50)) {
        m.modifiers.push_back(dice_.pick(std::vector<std::string>{"sub=rndmsys", "subsystem=rndmsys", "Sub=rndmsys"}));
        note("method word:sub");
      }
    } else if (roll < 27) {
      m.modifiers.push_back("overload");
      note("method word:overload");
      if (!rare()) m.name += "2";
    } else if (roll < 37) {
      m.modifiers.push_back("star");
      note("method word:star");
    } else if (roll < 49) {
      m.modifiers.push_back("methodName=" + m.name + "Named");
      note("method word:methodName");
    } else if (roll < 56) {
      m.modifiers.push_back("termFunc");
      note("method word:termFunc");
      if (!rare()) {
        m.returnType = "void";
        m.parameters.clear();
        m.trailingComma = false;
        std::erase_if(m.modifiers, [](const std::string& w) {
          return w == "static" || w == "const" || w == "initFunc" || w.rfind("ref=", 0) == 0;
        });
      }
    } else if (roll < 63) {
      m.modifiers.push_back(dice_.pick(std::vector<std::string>{"Static", "VIRTUAL", "Const", "Versioned"}));
      note("method word in another case");
    } else if (roll < 85 && !m.parameters.empty()) {
      // Defaults on the last parameters; as a fault, before one without.
      // Zero is a value of every type drawn but a structure, an enum and
      // an object passed by reference.
      for (const std::string& w : m.modifiers)
        if (w.rfind("ref=", 0) == 0) return;
      const size_t from = rare() ? 0 : m.parameters.size() - 1;
      for (size_t p = from; p < m.parameters.size(); ++p) {
        const std::string& text = m.parameters[p];
        if (text.find("OIDstruct") != std::string::npos || text.find("DSEnum") != std::string::npos) return;
        if (rare() && p + 1 < m.parameters.size()) continue;
        m.modifiers.push_back(text.substr(text.rfind(' ') + 1) + "=0");
      }
      note("method word:parameter default");
    } else if (!m.parameters.empty()) {
      const std::string& text = m.parameters.back();
      m.modifiers.push_back("ref=\"" + text.substr(text.rfind(' ') + 1) + "\"");
      note("method word:ref");
    }
  }

  // Class words and the statements of the implementation section.
  void classItems(Class& c, size_t index) {
    const int roll = dice_.below(100);
    if (roll < 10) {
      c.items.push_back("filestem = RNDM");
      note("class word:filestem");
    } else if (roll < 16) {
      c.items.push_back("adcp");
      note("class word:adcp");
    } else if (roll < 26) {
      c.items.push_back("extentSegment = \"rndmseg\"");
      note("class word:extentSegment");
    } else if (roll < 34 && c.kind == Kind::Plain) {
      // As a fault: a version class on a class that is no collector.
      c.items.push_back("versionClass = " + c.name + "Ver");
      note("class word:versionClass on no collector");
    } else if (roll < 44 && c.kind == Kind::Collector) {
      const Class* other = nullptr;
      for (size_t k = 0; k < index; ++k)
        if ((*classes_)[k].kind == Kind::Collector) other = &(*classes_)[k];
      c.items.push_back("versionParent = " + (other && dice_.chance(60) ? other->name + "_version" : c.parent + "_version"));
      note("class word:versionParent other than the kernel's");
    } else if (roll < 52) {
      c.items.push_back("priority = " + std::to_string(dice_.below(10)));
      note("class modifier with a number");
    } else if (roll < 60) {
      const std::string header = "rndmProto" + std::to_string(++serial_);
      prototypes_.push_back(header);
      c.items.push_back("adConstraintPrototype : " + header + ",");
      note("class word:adConstraintPrototype");
    } else if (roll < 68) {
      c.items.push_back("passthru odihpp_before = \"// " + c.name + " before\" \"// and after it\"");
      note("passthru");
    } else if (roll < 74) {
      c.items.push_back("passthru odicpp_after = \"/* " + c.name + " */\"");
      note("passthru");
    } else if (roll < 80) {
      c.items.push_back("releaseorder : " + (c.attributes.empty() ? std::string("x") : c.attributes[0].name) + ",");
      note("releaseorder");
    } else if (roll < 86) {
      c.items.push_back("qobDefaultInit : rndmInit");
      note("qobDefaultInit");
    } else if (roll < 92) {
      c.items.push_back("qobDestruct : rndmDone");
      note("qobDestruct");
    } else {
      c.laterItems.push_back("abstract");
      note("second implementation section");
    }
    if (dice_.chance(20)) {
      c.body.push_back("enum " + c.name + "Mode { m" + std::to_string(index) + "a, m" + std::to_string(index) + "b };");
      note("enum in an interface");
    }
    if (dice_.chance(15)) {
      c.body.push_back("struct " + c.name + "Pair { long a; };");
      note("struct in an interface");
    }
    if (dice_.chance(25)) {
      c.after.push_back("typedef long " + c.name + "Count;");
      note("typedef joining a class");
    }
  }

  // Marks on a member the class inherits: a copy merged with the parent's marks.
  void inheritedMarks(Class& c) {
    const Class* parent = findClass(c.parent);
    if (!parent) return;
    if (!parent->methods.empty() && dice_.chance(70)) {
      const Method& m = dice_.pick(parent->methods);
      if (m.name.empty() || m.name[0] == '"') return;
      std::string words = dice_.pick(std::vector<std::string>{"override", "override, virtual", "const", "static",
                                                              "versioned", "api", "override, star"});
      c.items.push_back(m.name + ": " + words);
      note("inherited method marked");
      if (words.find("override") != std::string::npos) note("method word:override");
    } else if (!parent->attributes.empty()) {
      const Attribute& a = dice_.pick(parent->attributes);
      if (a.name.empty() || a.name[0] == '"') return;
      c.items.push_back(a.name + ": " + dice_.pick(std::vector<std::string>{"noInherit", "runtime", "mandatory"}));
      note("inherited attribute marked");
    }
  }

  // The other spellings of the relationship words: primary, ordered,
  // controlling, relObj and adRel for adPrimary, adOrdered, adControlling,
  // adLink and card with adTarget.
  void relationshipWords(Class& c) {
    for (Attribute& a : c.attributes) {
      for (std::string& w : a.modifiers) {
        if (w == "adPrimary" && dice_.chance(40)) w = "primary", note("attribute word:primary");
        else if (w == "adOrdered" && dice_.chance(40)) w = "ordered", note("attribute word:ordered");
        else if (w == "adControlling=onLast" && dice_.chance(40)) w = "controlling", note("attribute word:controlling");
        else if (w.rfind("adLink=", 0) == 0 && dice_.chance(40)) w = "relObj=" + w.substr(7), note("attribute word:relObj");
        else if (w.rfind("adTarget=", 0) == 0 && dice_.chance(10)) w = "adSource=" + w.substr(9), note("attribute word:adSource");
        else if (w.rfind("adTarget=", 0) == 0 && dice_.chance(30)) {
          w = "adRel=\"target(" + w.substr(10, w.size() - 11) + ")" + (dice_.chance(50) ? " allowDups\"" : "\"");
          note("attribute word:adRel");
        }
      }
      if (!a.modifiers.empty() && a.modifiers.back().rfind("card=", 0) == 0 && dice_.chance(30)) {
        a.modifiers.push_back("adMin=0");
        a.modifiers.push_back("adMax=" + std::to_string(1 + dice_.below(9)));
        note("attribute word:adMin");
        note("attribute word:adMax");
      }
    }
  }

  Dice dice_;
  Dice links_;  // the link shapes' own
  Dice overrides_;  // the methods over virtual ones' own
  std::vector<Class>* classes_ = nullptr;
  std::set<std::string> drawn_;
  std::vector<std::string> prototypes_;  // headers that constraint prototypes name
  bool forwardOnly_ = false;
  int serial_ = 0;
};

class ModelDrawer {
public:
  explicit ModelDrawer(uint32_t seed)
      : dice_(seed), hazard_(dice_.chance(50) ? 0 : 1 + dice_.below(3)), lineage_(seed ^ 0x5BD1E995u),
        widener_(seed ^ 0x27D4EB2Fu) {}

  std::vector<Class> draw() {
    const int count = 4 + dice_.below(7);
    for (int i = 0; i < count; ++i) addClass(i);
    const int relationships = dice_.below(5);
    for (int i = 0; i < relationships; ++i) addRelationship(i);
    for (Class& c : classes_)
      if (c.kind != Kind::Link) addConstraints(c);
    widener_.widen(classes_, frame_);
    widener_.widenLinks(classes_);
    widener_.widenOverrides(classes_);
    widener_.widenParameters(classes_);
    return classes_;
  }

  const std::vector<std::string>& constraintFunctions() const { return constraintFunctions_; }
  const FileFrame& frame() const { return frame_; }
  const std::set<std::string>& drawn() const { return widener_.drawn(); }
  const std::vector<std::string>& prototypes() const { return widener_.prototypes(); }

private:
  // How often a model draws what may clash or be refused: 0 never, 3 often.
  bool hazard(int percent) { return hazard_ > 0 && dice_.below(800) < percent * hazard_; }

  std::string className(int i) {
    std::string name = dice_.pick(classWords) + std::to_string(i);
    if (hazard(4)) name += std::string(45 + dice_.below(30), 'x');
    return name;
  }

  // A member name: mostly fresh, sometimes one that clashes.
  std::string memberName(const Class& c, const char* prefix) {
    if (hazard(3)) return dice_.pick(kernelNames);
    if (hazard(2)) return dice_.pick(typeWordNames);
    if (hazard(1)) return dice_.pick(keywordNames);
    if (hazard(3) && !c.attributes.empty()) return dice_.pick(c.attributes).name;
    if (hazard(3) && !c.methods.empty()) return dice_.pick(c.methods).name;
    if (hazard(2)) return c.name;
    if (hazard(3)) {
      const Class* parent = findClass(c.parent);
      if (parent && !parent->attributes.empty()) return dice_.pick(parent->attributes).name;
      if (parent && !parent->methods.empty()) return dice_.pick(parent->methods).name;
    }
    std::string name = dice_.pick(plainWords) + prefix + std::to_string(++serial_);
    if (hazard(3)) name += std::string(50 + dice_.below(80), 'y');
    return name;
  }

  const Class* findClass(const std::string& name) const {
    for (const Class& c : classes_)
      if (c.name == name) return &c;
    return nullptr;
  }

  std::vector<const Class*> classesOf(Kind kind) const {
    std::vector<const Class*> found;
    for (const Class& c : classes_)
      if (c.kind == kind) found.push_back(&c);
    return found;
  }

  std::string objectType() {
    std::vector<std::string> names;
    for (const Class& c : classes_) names.push_back(c.name);
    if (names.empty() || dice_.chance(20)) return "ADObject";
    return dice_.pick(names);
  }

  std::string attributeType(const Class& c) {
    int roll = dice_.below(100);
    if (c.declaresEnum && roll < 10) return c.name + "::Kind";
    if (roll < 55) return dice_.pick(valueTypes);
    if (roll < 75) {
      std::string element = dice_.pick(elementTypes);
      if (element == "OIDstruct" && !hazard(50)) element = "long";
      return "sequence<" + element + ">";
    }
    if (roll < 78) return "_IDL_SEQUENCE_";
    if (roll < 84) return "ADRoleCollection";
    if (roll < 92) return objectType() + (dice_.chance(50) ? "*" : "");
    if (roll < 95) return "RSCollection";
    return objectType() + "**";
  }

  // An object of a class held by value, which alone can be imbedded.
  bool isObjectByValue(const std::string& type) const {
    return type == "ADObject" || findClass(type) != nullptr;
  }

  std::vector<std::string> attributeModifiers(Kind kind, const std::string& type) {
    static const std::vector<std::string> words = {
        "static",     "noData",        "nonVersioned", "noInherit",      "userSetter",
        "noneChangeType", "versioned", "userData",     "indexable",      "runtime",
        "mandatory",  "bulkChangeType", "rvinternal",  "noDelete",       "adIndex=\"ordered, no_duplicates\"",
        "adIndex=\"ordered, copy_key\"", "adIndex=\"ordered\"", "adIndex=\"copy_key\"", "adIndex=\"no_duplicates\"",
        "imbed=yes"};
    std::vector<std::string> chosen;
    int count = dice_.below(4);
    if (kind == Kind::Version && !hazard(30)) chosen.push_back("versioned");
    for (int i = 0; i < count; ++i) {
      std::string word = dice_.pick(words);
      if (word == "imbed=yes" && !isObjectByValue(type) && !hazard(50)) continue;
      if (word == "nonVersioned" && kind == Kind::Version && !hazard(50)) continue;
      if (std::find(chosen.begin(), chosen.end(), word) == chosen.end()) chosen.push_back(word);
    }
    return chosen;
  }

  void addAttributes(Class& c) {
    const int count = dice_.below(6);
    for (int i = 0; i < count; ++i) {
      Attribute a;
      a.type = attributeType(c);
      a.name = memberName(c, "A");
      a.readOnly = dice_.chance(15);
      a.modifiers = attributeModifiers(c.kind, a.type);
      c.attributes.push_back(a);
    }
  }

  std::string parameterType() {
    if (dice_.chance(15)) return objectType() + "*";
    std::string type = dice_.pick(valueTypes);
    return type == "string<40>" ? "string" : type;
  }

  void addMethods(Class& c) {
    static const std::vector<std::string> words = {"private", "protected", "public",  "virtual", "static",
                                                   "initFunc", "termFunc", "versioned", "const"};
    const int count = dice_.below(4);
    for (int i = 0; i < count; ++i) {
      Method m;
      m.returnType = dice_.chance(15) ? objectType() + "*" : dice_.pick(returnTypes);
      if (m.returnType == "octet" && !hazard(10)) m.returnType = "long";
      m.name = memberName(c, "M");
      const int parameters = dice_.below(4);
      std::vector<std::string> names;
      for (int p = 0; p < parameters; ++p) {
        std::string direction = dice_.chance(90) ? "in" : (dice_.chance(50) ? "out" : "inout");
        std::string name = hazard(3) ? dice_.pick(typeWordNames) : "p" + std::to_string(p + 1);
        if (hazard(2) && !names.empty()) name = names.front();
        names.push_back(name);
        m.parameters.push_back(direction + " " + parameterType() + " " + name);
      }
      if (!names.empty() && dice_.chance(20)) {
        std::string refs = names[static_cast<size_t>(dice_.below(static_cast<int>(names.size())))];
        if (dice_.chance(30)) refs += ",return";
        m.modifiers.push_back("ref=\"" + refs + "\"");
      }
      if (c.kind == Kind::Version && !hazard(30)) m.modifiers.push_back("versioned");
      const int flags = dice_.below(4);
      for (int f = 0; f < flags; ++f) {
        std::string word = dice_.pick(words);
        if (std::find(m.modifiers.begin(), m.modifiers.end(), word) == m.modifiers.end()) m.modifiers.push_back(word);
      }
      // An init or term function is mostly what it must be: void name().
      auto has = [&](const char* word) {
        return std::find(m.modifiers.begin(), m.modifiers.end(), word) != m.modifiers.end();
      };
      if (has("initFunc") && has("termFunc") && !hazard(40)) std::erase(m.modifiers, std::string("termFunc"));
      if ((has("initFunc") || has("termFunc")) && !hazard(40)) {
        m.returnType = "void";
        m.parameters.clear();
        std::erase_if(m.modifiers, [](const std::string& w) { return w == "static" || w == "const" || w.rfind("ref=", 0) == 0; });
      }
      c.methods.push_back(m);
    }
  }

  void addClass(int i) {
    Class c;
    c.name = className(i);
    const std::vector<const Class*> plains = classesOf(Kind::Plain);
    const std::vector<const Class*> collectors = classesOf(Kind::Collector);
    int roll = dice_.below(100);
    if (roll < 45) {
      c.kind = Kind::Plain;
      c.parent = !plains.empty() && dice_.chance(35) ? dice_.pick(plains)->name : (dice_.chance(85) ? "RVPart" : "ADObject");
    } else if (roll < 75 || collectors.empty()) {
      c.kind = Kind::Collector;
      c.parent = !collectors.empty() && dice_.chance(25) ? dice_.pick(collectors)->name : "RVCollectorClass";
      if (dice_.chance(20)) c.classModifiers.push_back("versionClass = " + c.name + "Ver");
      if (dice_.chance(15)) c.classModifiers.push_back("versionParent = RVCollectorClass_version");
    } else {
      c.kind = Kind::Version;
      c.parent = "RVCollectorClass_version";
      c.collector = dice_.pick(collectors)->name;
      c.classModifiers.push_back("collector = " + c.collector);
    }
    deriveFromVersionClass(c);
    static const std::vector<std::string> extents = {"versioned", "unversioned", "none", ""};
    c.extent = dice_.pick(extents);
    c.toolInterface = dice_.chance(92);
    if (dice_.chance(8)) c.classModifiers.push_back("abstract");
    if (dice_.chance(5)) c.classModifiers.push_back("transient");
    c.declaresEnum = dice_.chance(10);
    if (hazard(2)) c.dll = "otherdll";
    classes_.push_back(c);
    Class& added = classes_.back();
    addAttributes(added);
    addMethods(added);
  }

  // Some classes derive from a version class: a version class of the same
  // collector, or, as a hazard, one of another collector or a plain class.
  // These draws have dice of their own, so that the rest of a seed's model
  // stays what it was before they were drawn.
  void deriveFromVersionClass(Class& c) {
    const std::vector<const Class*> versions = classesOf(Kind::Version);
    if (versions.empty()) return;
    const Class& parent = *versions[static_cast<size_t>(lineage_.below(static_cast<int>(versions.size())))];
    const bool strayed = hazard_ > 0 && lineage_.below(800) < 40 * hazard_;
    if (c.kind == Kind::Version && lineage_.chance(30)) {
      c.parent = parent.name;
      if (!strayed) c.classModifiers.back() = "collector = " + (c.collector = parent.collector);
    } else if (c.kind == Kind::Plain && strayed) {
      c.parent = parent.name;
    }
  }

  // A relationship between two classes (or a class and itself), directly or
  // through a link class that names both, one or none of its ends.
  void addRelationship(int i) {
    std::vector<size_t> ends;
    for (size_t k = 0; k < classes_.size(); ++k)
      if (classes_[k].kind != Kind::Link && (classes_[k].kind != Kind::Version || hazard(20))) ends.push_back(k);
    if (ends.empty()) return;
    const size_t a = ends[static_cast<size_t>(dice_.below(static_cast<int>(ends.size())))];
    const size_t b = dice_.chance(10) ? a : ends[static_cast<size_t>(dice_.below(static_cast<int>(ends.size())))];
    static const std::vector<std::string> cards = {"1-1", "1-N", "N-1", "N-N"};
    const std::string card = dice_.pick(cards);
    std::string inverseCard = {card[2], '-', card[0]};
    if (hazard(3)) inverseCard = dice_.pick(cards);
    const std::string sourceName = memberName(classes_[a], "R");
    std::string targetName = memberName(classes_[b], "R");
    if (a == b && targetName == sourceName && !hazard(20)) targetName += "Back";
    const bool twoEnded = !hazard(8);
    const bool withLink = dice_.chance(60);
    std::string link;
    if (withLink) {
      Class l;
      l.name = "Link" + std::to_string(i) + classes_[a].name.substr(0, 8);
      if (hazard(3)) l.name += std::string(45, 'z');
      l.kind = Kind::Link;
      l.parent = "ADLink";
      l.extent = dice_.pick(std::vector<std::string>{"versioned", "unversioned", "none"});
      const int named = hazard(6) ? dice_.below(2) : 2;
      const bool sourceFirst = !hazard(5);
      std::string source = classes_[a].name + "::" + sourceName;
      std::string target = classes_[b].name + "::" + targetName;
      if (!sourceFirst) std::swap(source, target);
      if (named >= 1) l.classModifiers.push_back("adSource=\"" + source + "\"");
      if (named >= 2) l.classModifiers.push_back("adTarget=\"" + target + "\"");
      if (dice_.chance(30)) addAttributes(l);
      if (dice_.chance(25)) l.constraints.push_back("adDeleteConstraint : " + constraint("del", 2));
      classes_.push_back(l);
      link = l.name;
    }
    // adPrimary on the source end, on the target end, on neither or on both.
    int primary = hazard(60) ? dice_.below(100) : 0;
    const bool sourcePrimary = primary < 60 || primary >= 90;
    const bool targetPrimary = (primary >= 60 && primary < 75) || primary >= 90;
    const bool ordered = dice_.chance(30);
    auto end = [&](size_t self, size_t other, const std::string& name, const std::string& otherName,
                   const std::string& endCard, bool isPrimary) {
      Attribute r;
      r.name = name;
      r.type = endCard[2] == '1' ? classes_[other].name : "ADRoleCollection";
      if (dice_.chance(5)) r.readOnly = true;
      r.modifiers.push_back(isPrimary ? "adPrimary" : "adInverse");
      if (withLink) r.modifiers.push_back("adLink=" + link);
      r.modifiers.push_back("adTarget=\"" + classes_[other].name + "::" + otherName + "\"");
      if (ordered || dice_.chance(10)) r.modifiers.push_back("adOrdered");
      if (dice_.chance(25)) r.modifiers.push_back("adControlling=onLast");
      if (dice_.chance(10)) r.modifiers.push_back("noInherit");
      if (withLink ? hazard(24) : dice_.chance(12)) r.modifiers.push_back("versioned");
      if (withLink ? hazard(16) : dice_.chance(8)) r.modifiers.push_back("virtual");
      // Every member of a collector is versioned; a versioned link reaches no other collector.
      if (dice_.chance(6) || (withLink && classes_[self].kind == Kind::Collector && !hazard(40)))
        r.modifiers.push_back("nonVersioned");
      if (classes_[self].kind == Kind::Version && dice_.chance(80)) r.modifiers.push_back("versioned");
      if (!hazard(3)) r.modifiers.push_back("card=\"" + endCard + "\"");
      classes_[self].attributes.push_back(r);
    };
    end(a, b, sourceName, targetName, card, sourcePrimary);
    if (twoEnded) end(b, a, targetName, sourceName, inverseCard, targetPrimary);
  }

  std::string constraint(const char* kind, int most) {
    std::string text;
    const int count = 1 + dice_.below(most);
    for (int k = 0; k < count; ++k) {
      std::string name = std::string("chk") + kind + std::to_string(++serial_);
      constraintFunctions_.push_back(std::string(kind) + " " + name);
      text += (k ? ", " : "") + name;
    }
    return text;
  }

  void addConstraints(Class& c) {
    if (dice_.chance(20)) c.constraints.push_back("adCreateConstraint : " + constraint("new", 2));
    if (dice_.chance(10)) c.constraints.push_back("adDeleteConstraint : " + constraint("del", 1));
    if (!c.attributes.empty() && dice_.chance(15)) {
      std::string text = "adUpdateConstraint : ";
      const int groups = 1 + dice_.below(2);
      for (int g = 0; g < groups; ++g)
        text += std::string(g ? "\", " : " ") + dice_.pick(c.attributes).name + "=\"" + constraint("upd", 2);
      c.constraints.push_back(text + "\"");
    }
  }

  Dice dice_;
  int hazard_;
  Dice lineage_;
  Widener widener_;
  FileFrame frame_;
  int serial_ = 0;
  std::vector<Class> classes_;
  std::vector<std::string> constraintFunctions_;  // "kind name"
};

std::string joined(const std::vector<std::string>& items, const char* separator) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) text += (i ? separator : "") + items[i];
  return text;
}

std::string idlText(const std::vector<Class>& classes, const FileFrame& frame) {
  std::string text = "#include <rvpart.idl>\n#include <adlink.idl>\n\n";
  if (frame.inModule) text += "module rndm {\n";
  // The kernel's collector and version classes, which no base IDL file holds.
  text += "interface RVCollectorClass : RVPart\n{\n};\n\ninterface RVCollectorClass_version : ADObject\n{\n};\n\n";
  for (const std::string& line : frame.before) text += line + "\n";
  text += "interface ADRoleCollection;\n";
  for (const Class& c : classes) text += "interface " + c.name + ";\n";
  text += "\n";
  for (const Class& c : classes) {
    text += "interface " + c.name + " : " + c.parent + "\n{\n";
    if (c.declaresEnum) text += "  enum Kind { kindOne, kindTwo };\n";
    for (const std::string& line : c.body) text += "  " + line + "\n";
    for (const Attribute& a : c.attributes)
      text += std::string(a.readOnly ? "  readonly attribute " : "  attribute ") + a.type + " " + a.name + ";\n";
    if (!c.attributes.empty()) text += "\n";
    for (const Method& m : c.methods)
      text += "  " + m.returnType + " " + m.name + "(" + joined(m.parameters, ", ") + (m.trailingComma ? ", " : "") + ");\n";
    if (!c.methods.empty()) text += "\n";
    text += "  #ifdef __QOBIDL__\n    implementation\n    {\n";
    if (c.toolInterface) text += "    adToolInterface = " + c.name + ";\n";
    if (!c.extent.empty()) text += "    adClassExtent = " + c.extent + ";\n";
    text += "    dllname = " + c.dll + ";\n";
    if (c.kind != Kind::Link) text += "    isObjectClass;\n";
    for (const std::string& m : c.classModifiers) text += "    " + m + ";\n";
    for (const Attribute& a : c.attributes)
      if (!a.modifiers.empty()) text += "    " + a.name + ": " + joined(a.modifiers, ", ") + ";\n";
    for (const Method& m : c.methods)
      if (!m.modifiers.empty()) text += "    " + m.name + ": " + joined(m.modifiers, ", ") + ";\n";
    for (const std::string& s : c.constraints) text += "    " + s + ";\n";
    for (const std::string& s : c.items) text += "    " + s + ";\n";
    text += "    };\n";
    if (!c.laterItems.empty()) {
      text += "    implementation\n    {\n";
      for (const std::string& s : c.laterItems) text += "    " + s + ";\n";
      text += "    };\n";
    }
    text += "  #endif\n};\n\n";
    for (const std::string& line : c.after) text += line + "\n";
  }
  if (frame.inModule) text += "};\n";
  return text;
}

// The constraint functions as a user declares them: a create constraint
// takes the object, an update constraint the object and the attribute, a
// delete constraint of a link class the two ends and the link class.
}  // namespace

RandomServerIdl randomServerIdl(uint32_t seed) {
  ModelDrawer drawer(seed);
  std::vector<Class> classes = drawer.draw();
  RandomServerIdl result;
  result.fileName = std::string(dllName) + "_.idl";
  result.text = idlText(classes, drawer.frame());
  result.drawn = drawer.drawn();
  for (const std::string& header : drawer.prototypes())
    result.userFiles[header + ".hpp"] = "// the constraint prototypes of " + header + "\n";
  result.userFiles["RNDM.INC"] = "rndmcons\n";
  result.userFiles["rndmcons.hpp"] = constraintHeader(drawer.constraintFunctions());
  return result;
}

const std::vector<std::string>& randomServerIdlFamilies() { return wideFamilies(); }

std::string constraintHeader(const std::vector<std::string>& functions) {
  std::string text = "#ifndef RNDMCONS_HPP\n#define RNDMCONS_HPP\nclass ADObject;\n";
  for (const std::string& f : functions) {
    const std::string kind = f.substr(0, f.find(' '));
    const std::string name = f.substr(f.find(' ') + 1);
    if (kind == "new") text += "int " + name + "(ADObject *object);\n";
    else if (kind == "upd") text += "int " + name + "(ADObject *object, const char *attribute);\n";
    else text += "int " + name + "(ADObject *source, ADObject *target, const char *link);\n";
  }
  return text + "#endif\n";
}

}  // namespace testing_support
