// The random server IDL: a model of classes, members and relationships is
// drawn first, then written as the server IDL generator writes it.
#include "testing/random_server_idl.h"

#include <algorithm>
#include <cctype>
#include <map>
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
  std::vector<std::string> faults;  // what makes it unwritable, listed at its declaration and its marks
};

struct Method {
  std::string returnType;
  std::string name;
  std::vector<std::string> parameters;  // "in long a"
  std::vector<std::string> modifiers;
  bool trailingComma = false;  // "f(in long a, )"
  std::vector<std::string> faults;  // what makes it unwritable, listed at its declaration and its marks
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
  std::vector<std::string> faults;       // what makes the class unwritable, listed at its interface line
  std::map<std::string, std::string> statementFaults;  // a statement of the implementation -> what is wrong with it
};

// What the file holds besides its classes.
struct FileFrame {
  std::vector<std::string> before;  // typedef, enum, struct, forward declarations, #pragma
  bool inModule = false;            // the interfaces inside "module rndm { ... };"
};

// The faults of a method's words together: an init or term function that
// is not void name(), and a static method that is const. Noted again after
// each change of the words.
const char* const kInitTermFault = "an init or term function that is not void name()";
const char* const kStaticConstFault = "a static method that is const";
const char* const kVoidByReferenceFault = "void returned by reference";

// Whether the method's ref word names its return.
bool refsReturn(const Method& m) {
  return std::any_of(m.modifiers.begin(), m.modifiers.end(),
                     [](const std::string& w) { return w.rfind("ref=", 0) == 0 && w.find("return") != std::string::npos; });
}

bool sameWord(const std::string& a, const char* b) {
  return std::equal(a.begin(), a.end(), b, b + std::char_traits<char>::length(b),
                    [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
}

// The words of a method of a sound model made sound: an init or term
// function is void name() and not both, a static method not const.
void soundMethodWords(Method& m) {
  auto has = [&](const char* word) {
    return std::any_of(m.modifiers.begin(), m.modifiers.end(), [&](const std::string& w) { return sameWord(w, word); });
  };
  if (has("initFunc") && has("termFunc"))
    std::erase_if(m.modifiers, [](const std::string& w) { return sameWord(w, "termFunc"); });
  if (has("initFunc") || has("termFunc")) {
    m.returnType = "void";
    m.parameters.clear();
    m.trailingComma = false;
    std::erase_if(m.modifiers, [](const std::string& w) {
      return sameWord(w, "static") || sameWord(w, "const") || sameWord(w, "star") || w.rfind("ref=", 0) == 0 ||
             w.find("=0") != std::string::npos;
    });
  }
  if (has("static")) std::erase_if(m.modifiers, [](const std::string& w) { return sameWord(w, "const"); });
  if (m.returnType == "void" && refsReturn(m))
    for (std::string& w : m.modifiers)
      if (w.rfind("ref=", 0) == 0 && w.find(",return") != std::string::npos) w.erase(w.find(",return"), 7);
}

// A method named like its class is its constructor, which is neither
// virtual, static, const, an init or term function nor an API; a sound
// model drops those words.
void noteConstructorWords(Class& c, bool sound) {
  static const char* const words[] = {"virtual", "static", "const", "initFunc", "termFunc", "api"};
  for (Method& m : c.methods) {
    std::erase(m.faults, std::string("named by its class's"));
    if (m.name != c.name) continue;
    auto marked = [](const std::string& w) {
      return std::any_of(std::begin(words), std::end(words), [&](const char* word) { return sameWord(w, word); });
    };
    if (sound) std::erase_if(m.modifiers, marked);
    if (std::any_of(m.modifiers.begin(), m.modifiers.end(), marked))
      m.faults.push_back("a constructor marked virtual, static, const, init, term or api");
    // A constructor returns nothing, by reference or otherwise.
    if (sound && refsReturn(m))
      for (std::string& w : m.modifiers)
        if (w.rfind("ref=", 0) == 0 && w.find(",return") != std::string::npos) w.erase(w.find(",return"), 7);
    if (refsReturn(m)) m.faults.push_back("a constructor returned by reference");
    // Versioned, a collector's constructor with parameters would be declared
    // in its version class; marked constructor, it stays out of it.
    // The words of methods of one name are shared.
    auto versioned = [](const std::string& w) { return sameWord(w, "versioned"); };
    bool marksConstructor = false, marksVersioned = false;
    for (const Method& other : c.methods)
      if (other.name == c.name) {
        for (const std::string& w : other.modifiers) {
          marksConstructor = marksConstructor || w == "constructor";
          marksVersioned = marksVersioned || versioned(w);
        }
      }
    if (c.kind != Kind::Collector || m.parameters.empty() || marksConstructor || !marksVersioned) continue;
    if (sound) {
      for (Method& other : c.methods)
        if (other.name == c.name) std::erase_if(other.modifiers, versioned);
    } else {
      m.faults.push_back("a collector's constructor with parameters marked versioned");
    }
  }
}

void noteMethodWordFaults(Method& m) {
  std::erase_if(m.faults, [](const std::string& f) {
    return f == kInitTermFault || f == kStaticConstFault || f == kVoidByReferenceFault;
  });
  auto has = [&](const char* word) {
    return std::any_of(m.modifiers.begin(), m.modifiers.end(), [&](const std::string& w) { return sameWord(w, word); });
  };
  const bool refs = std::any_of(m.modifiers.begin(), m.modifiers.end(),
                                [](const std::string& w) { return w.rfind("ref=", 0) == 0; });
  if ((has("initFunc") || has("termFunc")) && (m.returnType != "void" || !m.parameters.empty() || has("static") ||
                                                has("const") || has("star") || refs || has("initFunc") == has("termFunc")))
    m.faults.push_back(kInitTermFault);
  if (has("static") && has("const")) m.faults.push_back(kStaticConstFault);
  if (m.returnType == "void" && refsReturn(m)) m.faults.push_back(kVoidByReferenceFault);
}

// A name as C++ reads it: without the quotes a name in quotes stands in.
std::string unquoted(const std::string& name) {
  return name.size() >= 2 && name.front() == '"' ? name.substr(1, name.size() - 2) : name;
}

// The name a method is declared by: the value of its methodName word, or,
// marked overload, its name without its last character.
std::string declaredName(const Method& m) {
  for (const std::string& w : m.modifiers)
    if (w.rfind("methodName=", 0) == 0) return w.substr(11);
  const std::string name = unquoted(m.name);
  const bool overload = std::any_of(m.modifiers.begin(), m.modifiers.end(),
                                    [](const std::string& w) { return sameWord(w, "overload"); });
  return overload && !name.empty() ? name.substr(0, name.size() - 1) : name;
}

// The words marked on a method's name go to the first method of that name,
// as the parser gives them; a version class declared apart keeps versioned
// methods only, so a sound one keeps one method of a name.
void gatherMethodWords(Class& c, bool sound) {
  for (size_t i = 0; i < c.methods.size(); ++i)
    for (size_t first = 0; first < i; ++first) {
      if (c.methods[first].name != c.methods[i].name) continue;
      for (const std::string& w : c.methods[i].modifiers)
        if (std::find(c.methods[first].modifiers.begin(), c.methods[first].modifiers.end(), w) ==
            c.methods[first].modifiers.end())
          c.methods[first].modifiers.push_back(w);
      c.methods[i].modifiers.clear();
      break;
    }
  if (sound && c.kind == Kind::Version)
    for (size_t i = c.methods.size(); i-- > 0;)
      for (size_t first = 0; first < i; ++first)
        if (c.methods[first].name == c.methods[i].name) {
          c.methods.erase(c.methods.begin() + static_cast<long>(i));
          break;
        }
}

// Two attributes of one name, or an attribute and a method: each is listed.
void noteMembersOfOneName(Class& c) {
  std::map<std::string, int> attributes;
  std::set<std::string> methods;
  for (const Attribute& a : c.attributes) ++attributes[a.name];
  for (const Method& m : c.methods) methods.insert(m.name), methods.insert(declaredName(m));
  const char* const fault = "a member named like another of its class";
  for (Attribute& a : c.attributes)
    if (attributes[a.name] > 1 || methods.count(a.name)) a.faults.push_back(fault);
  for (Method& m : c.methods)
    if (attributes.count(m.name) || attributes.count(declaredName(m))) m.faults.push_back(fault);
  // C++ tells methods of one declared name apart by their parameters'
  // directions and types, and by const.
  auto signature = [](const Method& m) {
    std::string key = declaredName(m) + "(";
    for (const std::string& p : m.parameters) key += p.substr(0, p.rfind(' ')) + ",";
    const bool isConst = std::any_of(m.modifiers.begin(), m.modifiers.end(),
                                     [](const std::string& w) { return sameWord(w, "const"); });
    return key + (isConst ? ") const" : ")");
  };
  for (Method& m : c.methods) {
    std::erase(m.faults, std::string("named by a method's of its class"));
    for (const Method& other : c.methods)
      if (&other != &m && signature(other) == signature(m)) {
        m.faults.push_back("two methods declared alike");
        break;
      }
  }
}

bool typeNames(const std::string& type, const std::string& word);
bool keptByCpp(const std::string& typeWord);

// Parameters of one name, a parameter named by a keyword of C++, and one
// named by a type word that C++ keeps before a parameter whose type names
// it (an API's request stub names every type after its parameters), on the
// parameters the method ends up with.
void noteParameterFaults(Method& m) {
  static const char* const kinds[] = {"two parameters of one name", "a parameter named by a keyword of C++",
                                      "a parameter named like a type that a type after it names"};
  std::erase_if(m.faults, [](const std::string& f) { return std::find(std::begin(kinds), std::end(kinds), f) != std::end(kinds); });
  static const std::set<std::string> keywords = {"long", "short", "double", "float", "int", "char"};
  const bool api = std::any_of(m.modifiers.begin(), m.modifiers.end(), [](const std::string& w) { return sameWord(w, "api"); });
  std::set<std::string> names;
  bool twice = false, keyword = false, hides = false;
  for (size_t p = 0; p < m.parameters.size(); ++p) {
    const std::string& text = m.parameters[p];
    const std::string name = text.substr(text.rfind(' ') + 1);
    twice = twice || !names.insert(name).second;
    keyword = keyword || keywords.count(name) != 0;
    if (!keptByCpp(name) || keywords.count(name)) continue;
    if (api && typeNames(m.returnType, name)) hides = true;
    for (size_t later = api ? 0 : p + 1; later < m.parameters.size(); ++later) {
      const std::string& other = m.parameters[later];
      if (typeNames(other.substr(0, other.rfind(' ')), name)) hides = true;
    }
  }
  if (twice) m.faults.push_back(kinds[0]);
  if (keyword) m.faults.push_back(kinds[1]);
  if (hides) m.faults.push_back(kinds[2]);
}

// Whether the type text names word, as a whole word.
bool typeNames(const std::string& type, const std::string& word) {
  size_t at = 0;
  while ((at = type.find(word, at)) != std::string::npos) {
    const bool before = at == 0 || !(std::isalnum(static_cast<unsigned char>(type[at - 1])) || type[at - 1] == '_');
    const size_t end = at + word.size();
    const bool after = end == type.size() || !(std::isalnum(static_cast<unsigned char>(type[end])) || type[end] == '_');
    if (before && after) return true;
    at = end;
  }
  return false;
}

// Whether an attribute is an end of a relationship.
bool isRelationshipEnd(const Attribute& a) {
  return std::any_of(a.modifiers.begin(), a.modifiers.end(), [](const std::string& w) {
    return w.rfind("card=", 0) == 0 || w.rfind("adTarget=", 0) == 0 || w.rfind("adLink=", 0) == 0 ||
           w.rfind("relObj=", 0) == 0 || w == "adPrimary" || w == "adInverse";
  });
}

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

// Whether a type word stays a name of C++ (a keyword, or a type the
// kernel's headers declare), where the code maps string, boolean and
// sequence_ to types of other names.
bool keptByCpp(const std::string& typeWord) {
  return typeWord != "string" && typeWord != "boolean" && typeWord != "sequence_";
}

// Whether a kernel name is a member of the classes the model's classes
// derive from: clear and isValid are the link ends', make_link the back
// pointers', reclaim a segment's, size a collection's, and no kernel class
// declares value.
bool isKernelClassMember(const std::string& name) {
  return name != "clear" && name != "value" && name != "isValid" && name != "make_link" && name != "reclaim" &&
         name != "size";
}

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
// What is wrong with marking words on a copy of the parent's method m, if anything.
std::string inheritedMarkFault(const Method& m, const Class& parent, const std::string& words) {
  auto has = [&](const char* word) {
    return std::any_of(m.modifiers.begin(), m.modifiers.end(), [&](const std::string& w) { return sameWord(w, word); });
  };
  const bool initOrTerm = has("initFunc") || has("termFunc");
  const bool constructor = m.name == parent.name;
  // Marked here, the parent's constructor would be declared in the class as
  // a method named like the parent.
  if (constructor) return "marks on the parent's constructor";
  if (words == "static" && (has("virtual") || has("const") || initOrTerm))
    return "static on an inherited method that is virtual, const or an init or term function";
  if (words == "const" && (has("static") || initOrTerm))
    return "const on an inherited method that is static or an init or term function";
  if (words == "override, star" && (has("virtual") || initOrTerm || m.returnType == "void"))
    return "star on an inherited method that is virtual, void or an init or term function";
  // Virtual on a static method is no fault: it is declared static.
  const bool outward = std::any_of(m.parameters.begin(), m.parameters.end(), [](const std::string& p) {
    return p.rfind("out ", 0) == 0 || p.rfind("inout ", 0) == 0;
  });
  if (words == "api" && outward) return "api on an inherited method with out parameters";
  // The API's request stub names every type of the method after its
  // parameters, and takes the request and the parameters by names of its own.
  if (words == "api")
    for (const std::string& text : m.parameters) {
      const std::string name = text.substr(text.rfind(' ') + 1);
      if (name == "req" || name == "params") return "api on an inherited method with a parameter named like the stub's own";
      if (name == "string" || name == "boolean") continue;
      bool named = typeNames(m.returnType, name);
      for (const std::string& other : m.parameters) named = named || typeNames(other.substr(0, other.rfind(' ')), name);
      if (named) return "api on an inherited method with a parameter named like a word of its types";
    }
  return "";
}

class Widener {
public:
  // Only a model drawn to hold faults draws faulty widenings; the others
  // draw sound ones in their place.
  Widener(uint32_t seed, bool faulty)
      : dice_(seed), links_(seed ^ 0x85EBCA6Bu), overrides_(seed ^ 0xC2B2AE35u), faulty_(faulty) {}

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
      if (c.kind == Kind::Link && links_.chance(8) && faulty_) {
        c.parent = links_.pick(parents);
        note("link class under a class that is no link");
        c.faults.push_back("a link class under a class that is no link");
        linkUnderNoLink(classes, c.name);
      }
      for (Attribute& a : c.attributes) {
        const bool linked = std::any_of(a.modifiers.begin(), a.modifiers.end(), [&](const std::string& w) {
          return startsWith(w, "adLink=") || startsWith(w, "relObj=");
        });
        if (!linked || !links_.chance(6)) continue;
        // Without its far end, an end held as a collection names no far
        // class (drawn only where faults are, and marked where it is read).
        if (a.type == "ADRoleCollection" && !faulty_) continue;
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
        over.faults.clear();
        if (roll < 40) {
          note("method over a virtual one:its return type");
        } else if (roll < 70 || base.returnType.back() != '*') {
          if (!faulty_) continue;
          over.returnType = base.returnType == "void" ? "long" : "void";
          note("method over a virtual one:another return type");
          over.faults.push_back("a method over a virtual one returning another type");
        } else {
          const Class* returned = findClass(base.returnType.substr(0, base.returnType.size() - 1));
          // Returned by reference, a pointer is no covariant type.
          if (refsReturn(base) || (base.returnType != "ADObject*" && !(returned && isAncestorOrSelf(*returned, c)))) {
            if (!faulty_) continue;
            over.faults.push_back("a method over a virtual one returning a pointer that is no covariant type");
          }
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
        const std::string other = classes[static_cast<size_t>(overrides_.below(static_cast<int>(classes.size())))].name;
        Method drawn = m;
        std::string& first = drawn.parameters.front();
        first = first.substr(0, first.rfind(' ') + 1) + other;
        const std::string pointer = "in " + other + "* to" + std::to_string(overrides_.below(1000));
        // Before the parameter that takes the class's name, its type is the class's still.
        size_t named = 0;
        if (overrides_.chance(50) || !faulty_) {
          drawn.parameters.insert(drawn.parameters.begin(), pointer);
          named = 1;
        } else {
          drawn.parameters.push_back(pointer);
        }
        // After it, the name hides the class; an API's stub names every type after its parameters.
        const bool api = std::any_of(drawn.modifiers.begin(), drawn.modifiers.end(),
                                     [](const std::string& w) { return sameWord(w, "api"); });
        bool hides = api && typeNames(drawn.returnType, other);
        for (size_t p = api ? 0 : named + 1; p < drawn.parameters.size(); ++p)
          if (typeNames(drawn.parameters[p].substr(0, drawn.parameters[p].rfind(' ')), other)) hides = true;
        if (hides && !faulty_) continue;
        if (hides) drawn.faults.push_back("a parameter named like a class that a type after it names");
        note(named ? "parameter:named like an earlier parameter's type" : "parameter:named like a later parameter's type");
        m = drawn;
      }
    // An API parameter named like the request or the structure its stub keeps.
    for (Class& c : classes)
      for (Method& m : c.methods) {
        const bool api = std::any_of(m.modifiers.begin(), m.modifiers.end(),
                                     [](const std::string& w) { return w == "api" || w == "API"; });
        if (!api || m.parameters.empty() || !overrides_.chance(20) || !faulty_) continue;
        std::string& last = m.parameters.back();
        last = last.substr(0, last.rfind(' ') + 1) + (overrides_.chance(50) ? "req" : "params");
        note("parameter:named like an API stub's own");
        m.faults.push_back("an API parameter named like the stub's own");
      }
    // A method over a virtual one whose parameters, or its parent's, have
    // changed since overrides nothing: what it returns is no fault then.
    auto overFault = [](const std::string& f) { return f.rfind("a method over a virtual one", 0) == 0; };
    for (Class& c : classes) {
      const Class* parent = findClass(c.parent);
      for (Method& m : c.methods) {
        if (std::none_of(m.faults.begin(), m.faults.end(), overFault)) continue;
        const bool overrides =
            parent && std::any_of(parent->methods.begin(), parent->methods.end(), [&](const Method& b) {
              return b.name == m.name && b.parameters == m.parameters;
            });
        if (!overrides) std::erase_if(m.faults, overFault);
      }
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
  bool rare() { return dice_.chance(12) && faulty_; }  // a faulty draw

  Class* findClass(const std::string& name) {
    for (Class& c : *classes_)
      if (c.name == name) return &c;
    return nullptr;
  }

  // Whether a class of the file held by value in c can be imbedded: one
  // declared before c, built without arguments, so no version class.
  bool imbeddable(const std::string& type, const Class& c) {
    for (const Class& k : *classes_) {
      if (&k == &c) return false;
      if (k.name == type) return k.kind != Kind::Version;
    }
    return false;
  }

  // Whether ancestor is c or one of c's ancestors in the file.
  bool isAncestorOrSelf(const Class& ancestor, const Class& c) {
    const Class* at = &c;
    for (size_t steps = 0; at && steps <= classes_->size(); ++steps, at = findClass(at->parent))
      if (at == &ancestor) return true;
    return false;
  }

  // The ends that name a link class under a class that is no link are faulty with it.
  static void linkUnderNoLink(std::vector<Class>& classes, const std::string& link) {
    for (Class& c : classes)
      for (Attribute& a : c.attributes)
        for (const std::string& w : a.modifiers)
          if (w == "adLink=" + link || w == "relObj=" + link) {
            a.faults.push_back("an end whose link class is under a class that is no link");
            break;
          }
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
  // wideNameFault_ then says what is wrong with the name, if anything; a
  // sound model takes a fresh name in place of a faulty one.
  std::string wideName(const Class& c, const char* prefix) {
    std::string name = anyWideName(c, prefix);
    if (wideNameFault_.empty() || faulty_) return name;
    wideNameFault_.clear();
    return std::string("wide") + prefix + std::to_string(++serial_);
  }

  std::string anyWideName(const Class& c, const char* prefix) {
    wideNameFault_.clear();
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
      const Class& named = dice_.pick(*classes_);
      // A method named like its own class is its constructor.
      if (&named != &c || prefix[0] != 'M') wideNameFault_ = "named like a class";
      return named.name;
    }
    if (roll < 73) {
      const Class& other = dice_.pick(*classes_);
      if (isAncestorOrSelf(other, c) || isAncestorOrSelf(c, other))
        wideNameFault_ = "named like a member of its class, an ancestor or a descendant";
      if (!other.attributes.empty()) {
        note("name:other member");
        // A member named like an ancestor's attribute hides it, as C++ does;
        // an attribute named like an ancestor's method is noted apart.
        if (&other != &c) wideNameFault_.clear();
        return dice_.pick(other.attributes).name;
      }
      if (!other.methods.empty()) {
        note("name:other member");
        const std::string name = dice_.pick(other.methods).name;
        // A class's constructor is named like the class.
        if (std::any_of(classes_->begin(), classes_->end(), [&](const Class& k) { return k.name == name; }) &&
            !(name == c.name && prefix[0] == 'M'))
          wideNameFault_ = "named like a class";
        return name;
      }
      wideNameFault_.clear();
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
      wideNameFault_ = "named by a keyword";
      return dice_.pick(keywordNames);
    }
    if (roll < 87) {
      note("name:type word");
      const std::string name = dice_.pick(typeWordNames);
      if (keptByCpp(name)) wideNameFault_ = "named by a word of the types: " + name;
      return name;
    }
    if (roll < 92) {
      // The names the emitters form themselves.
      static const std::vector<std::string> formed = {"_get_", "_set_", "_delete_", "_setrel_", "_delrel_",
                                                      "adBackptr", "_create", "_version", "_params", "_verify"};
      std::string word = dice_.pick(formed);
      note("name:formed by the emitters");
      const char* const fault = "named like what the emitters form";
      if (word[0] == '_' && word.back() == '_') {
        // An accessor's name clashes with the accessor of an attribute of
        // that name; the link functions are called qualified, so a member
        // may take their names. A name in quotes forms none.
        std::string member = c.attributes.empty() ? "x" : dice_.pick(c.attributes).name;
        if (member[0] == '"') member = "x";
        else if (member != "x" && word != "_setrel_" && word != "_delrel_") wideNameFault_ = fault;
        return word + member;
      }
      // Only a collector forms <class>_version, its version class, unless it
      // names another; the code forms _params and _verify from a method's
      // and a member's name, never from the class's alone.
      if (word == "_version" && c.kind == Kind::Collector &&
          std::none_of(c.classModifiers.begin(), c.classModifiers.end(),
                       [](const std::string& w) { return w.rfind("versionClass", 0) == 0; }))
        wideNameFault_ = fault;
      if (word == "_version" || word == "_params" || word == "_verify") return c.name + word;
      wideNameFault_ = fault;  // the kernel's members adBackptr and _create
      return word;
    }
    if (roll < 95) {
      note("name:non-ASCII");
      wideNameFault_ = "a name that is no C++ name";
      return "\"Gr\xC3\xB6\xC3\x9F" "e" + std::to_string(++serial_) + "\"";
    }
    if (roll < 97) {
      note("name:empty");
      wideNameFault_ = "an empty name";
      return "\"\"";
    }
    note("name:kernel member");
    std::string name = dice_.pick(kernelNames);
    // No kernel class the model's derive from declares clear, value, isValid
    // or make_link; OID is taken by an attribute's accessor only.
    if (isKernelClassMember(name) && (name != "OID" || prefix[0] == 'A'))
      wideNameFault_ = "named like a kernel member: " + name;
    return name;
  }

  // Every form the grammar gives a type.
  // wideTypeFault_ then says what is wrong with the type, if anything; a
  // sound model takes a plain type in place of a faulty one.
  std::string wideType(const Class& c, bool forMethod) {
    std::string type = anyWideType(c, forMethod);
    if (wideTypeFault_.empty() || faulty_) return type;
    wideTypeFault_.clear();
    return "long";
  }

  std::string anyWideType(const Class& c, bool forMethod) {
    wideTypeFault_.clear();
    const int roll = dice_.below(100);
    if (roll < 15) {
      note("type:const");
      // const twice is one const.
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
      // A reference held is held as a pointer.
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
    const std::string typeFault = wideTypeFault_;
    a.name = wideName(c, "A");
    if (!wideNameFault_.empty()) a.faults.push_back(wideNameFault_);
    if (dice_.chance(20)) {
      a.type = "string<" + std::to_string(1 + dice_.below(80)) + ">";
      note("type:bounded");
    } else if (dice_.chance(15)) {
      a.type = "sequence<" + dice_.pick(elementTypes) + ">";
      note("type:sequence");
      // A sequence holds values, not object identities.
      if (a.type == "sequence<OIDstruct>") {
        if (!faulty_) a.type = "sequence<long>";
        else a.faults.push_back("a sequence of object identities");
      }
    } else if (!typeFault.empty()) {
      a.faults.push_back(typeFault);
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
    std::string returnFault = m.returnType == "void" ? std::string() : wideTypeFault_;
    m.name = wideName(c, "M");
    const std::string nameFault = wideNameFault_;
    const int parameters = dice_.below(4);
    for (int p = 0; p < parameters; ++p) {
      std::string type = wideType(c, true);
      if (type.rfind("const ", 0) == 0 && dice_.chance(50)) type = "long";
      else if (!wideTypeFault_.empty()) m.faults.push_back("a parameter " + wideTypeFault_);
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
      returnFault.clear();
    } else if (!nameFault.empty()) {
      m.faults.push_back(nameFault);
    }
    if (!returnFault.empty()) m.faults.push_back("returns " + returnFault);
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
    const bool end = isRelationshipEnd(a);
    const int count = 1 + dice_.below(3);
    for (int i = 0; i < count; ++i) {
      std::string word = dice_.pick(words);
      if (word == "imbed=yes" && !object && !rare()) continue;
      if (std::find(a.modifiers.begin(), a.modifiers.end(), word) != a.modifiers.end()) continue;
      // A relationship keeps its data, and no class holds it alone.
      if (end && (word == "static" || word == "userData" || word == "noData" || word == "imbed=yes")) {
        if (!faulty_) continue;
        a.faults.push_back("a relationship marked " + word);
      }
      if (word == "imbed=yes" && object && !imbeddable(a.type, c)) {
        if (!faulty_) continue;
        a.faults.push_back("imbed of a class not declared before or of a version class");
      }
      if (word == "imbed=yes" && !object && a.type != "OIDstruct") a.faults.push_back("imbed on what is no object");
      a.modifiers.push_back(word);
      note("attribute word:" + word.substr(0, word.find('=')));
    }
    if (dice_.chance(25)) {
      // A set index indexes the member's data.
      const bool noData = a.type == "ADRoleCollection" &&
                          std::any_of(a.modifiers.begin(), a.modifiers.end(),
                                      [](const std::string& w) { return w == "userData" || w == "noData"; });
      if (noData && !faulty_) return;
      if (noData) a.faults.push_back("a set index on a member without data");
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
      // An API takes in parameters only.
      const bool outward = std::any_of(m.parameters.begin(), m.parameters.end(), [](const std::string& p) {
        return p.rfind("out ", 0) == 0 || p.rfind("inout ", 0) == 0;
      });
      if (outward && !faulty_) return;
      if (outward) m.faults.push_back("an API with out parameters");
      m.modifiers.push_back(dice_.chance(80) ? "api" : "API");
      note("method word:api");
      if (dice_.chance(50)) {
        m.modifiers.push_back(dice_.pick(std::vector<std::string>{"sub=rndmsys", "subsystem=rndmsys", "Sub=rndmsys"}));
        note("method word:sub");
      }
    } else if (roll < 27) {
      m.modifiers.push_back("overload");
      note("method word:overload");
      // Declared without its last character; whether that name clashes is
      // noted with the other declared names.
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
      // An out or inout parameter takes no default.
      const bool outward = std::any_of(m.parameters.begin() + static_cast<long>(from), m.parameters.end(),
                                       [](const std::string& p) { return p.rfind("in ", 0) != 0; });
      if (outward && !faulty_) return;
      if (outward) m.faults.push_back("a default on an out parameter");
      bool gap = false;
      for (size_t p = from; p < m.parameters.size(); ++p) {
        const std::string& text = m.parameters[p];
        if (text.find("OIDstruct") != std::string::npos || text.find("DSEnum") != std::string::npos) return;
        if (rare() && p + 1 < m.parameters.size()) {
          gap = true;
          continue;
        }
        if (gap) m.faults.push_back("a parameter default before a parameter without one");
        gap = false;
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
    } else if (roll < 34 && c.kind == Kind::Plain && faulty_) {
      // As a fault: a version class on a class that is no collector.
      c.items.push_back("versionClass = " + c.name + "Ver");
      c.statementFaults[c.items.back()] = "a version class on a class that is no collector";
      c.faults.push_back("a version class on a class that is no collector");
      note("class word:versionClass on no collector");
    } else if (roll < 44 && c.kind == Kind::Collector) {
      const Class* other = nullptr;
      for (size_t k = 0; k < index; ++k)
        if ((*classes_)[k].kind == Kind::Collector) other = &(*classes_)[k];
      const std::string parent = other && dice_.chance(60) ? other->name : c.parent;
      // A collector that names its version class has no <name>_version.
      const Class* named = findClass(parent);
      const bool renamed = (named && std::any_of(named->classModifiers.begin(), named->classModifiers.end(),
                                                 [](const std::string& w) { return w.rfind("versionClass", 0) == 0; })) ||
                           (named && !isAncestorOrSelf(*named, c));
      if (renamed && !faulty_) return;
      // Only the first versionParent of a class is read.
      auto namesParent = [](const std::string& w) { return w.rfind("versionParent", 0) == 0; };
      const bool read = std::none_of(c.classModifiers.begin(), c.classModifiers.end(), namesParent) &&
                        std::none_of(c.items.begin(), c.items.end(), namesParent);
      c.items.push_back("versionParent = " + parent + "_version");
      if (renamed && read) {
        c.statementFaults[c.items.back()] = "a versionParent that is no version class";
        c.faults.push_back("a versionParent that is no version class");
      }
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
      const std::string fault = inheritedMarkFault(m, *parent, words);
      if (!fault.empty() && !faulty_) return;
      c.items.push_back(m.name + ": " + words);
      if (!fault.empty()) c.statementFaults[c.items.back()] = fault;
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
  bool faulty_;
  std::vector<Class>* classes_ = nullptr;
  std::set<std::string> drawn_;
  std::vector<std::string> prototypes_;  // headers that constraint prototypes name
  bool forwardOnly_ = false;
  int serial_ = 0;
  std::string wideNameFault_;  // of the last wideName
  std::string wideTypeFault_;  // of the last wideType
};

class ModelDrawer {
public:
  explicit ModelDrawer(uint32_t seed)
      : dice_(seed), hazard_(dice_.chance(50) ? 0 : 1 + dice_.below(3)), lineage_(seed ^ 0x5BD1E995u),
        widener_(seed ^ 0x27D4EB2Fu, hazard_ > 0) {}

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
    for (Class& c : classes_) {
      gatherMethodWords(c, hazard_ == 0);
      for (Method& m : c.methods) {
        if (hazard_ == 0) soundMethodWords(m);
        noteMethodWordFaults(m);
        noteParameterFaults(m);
        // The header declares no method named like an accessor, which the
        // body would define as the init or term function.
        const bool accessorName = m.name.rfind("_get_", 0) == 0 || m.name.rfind("_set_", 0) == 0;
        const bool initOrTerm = std::any_of(m.modifiers.begin(), m.modifiers.end(), [](const std::string& w) {
          return sameWord(w, "initFunc") || sameWord(w, "termFunc");
        });
        if (accessorName && initOrTerm && c.dll == dllName) m.faults.push_back("an init or term function named like an accessor");
        // A version class keeps only its versioned methods.
        if (c.kind == Kind::Version &&
            std::none_of(m.modifiers.begin(), m.modifiers.end(), [](const std::string& w) { return sameWord(w, "versioned"); }))
          m.faults.push_back("a method of a version class that is not versioned");
        // The header holds a method's return type, after "static " or
        // "virtual ", in a column of 50 characters; the class's own
        // constructor and destructor have none. A method is declared in the
        // pass of its class that matches its versioned mark: a collector
        // writes both passes, a version class only the versioned one, any
        // other class only the other.
        const auto marked = [&](const char* word) {
          return std::any_of(m.modifiers.begin(), m.modifiers.end(), [&](const std::string& w) { return sameWord(w, word); });
        };
        const bool declared =
            c.dll == dllName && (c.kind == Kind::Collector || marked("versioned") == (c.kind == Kind::Version));
        if (declared && m.name != c.name && m.name != "~" + c.name) {
          const size_t head = (marked("static") ? 7 : marked("virtual") ? 8 : 0) + m.returnType.size();
          if (head > 50) m.faults.push_back("a return type longer than its column");
        }
      }
      for (Attribute& a : c.attributes) {
        if (c.kind == Kind::Version && !isRelationshipEnd(a) &&
            std::none_of(a.modifiers.begin(), a.modifiers.end(), [](const std::string& w) { return sameWord(w, "versioned"); }))
          a.faults.push_back("an attribute of a version class that is not versioned");
        // The member table holds a member's type in a column of 50 characters.
        // A relationship with a link class holds the link class there.
        const bool linked = std::any_of(a.modifiers.begin(), a.modifiers.end(), [](const std::string& w) {
          return w.rfind("adLink=", 0) == 0 || w.rfind("relObj=", 0) == 0;
        });
        // A relationship without one holds the class of its far end.
        const std::string far = farEndOf(a);
        const size_t farClass = far.find("::");
        const bool longFar = isRelationshipEnd(a) && farClass != std::string::npos && farClass > 50;
        if (!linked && (a.type.size() > 50 || longFar)) a.faults.push_back("a type longer than its column");
        if (linked && heldWithoutFarClass(c, a)) a.faults.push_back("a link end held as a collection without its far end");
      }
      noteMembersOfOneName(c);
      noteConstructorWords(c, hazard_ == 0);
    }
    for (Class& c : classes_) noteInheritedApi(c);
    for (Class& c : classes_) noteAdcp(c);
    for (Class& c : classes_) noteInheritedNames(c);
    noteUncountedEnds();
    noteLoneEnds();
    for (Class& c : classes_)
      if (leftOut(c)) clearFaults(c);
    return classes_;
  }

  const std::vector<std::string>& constraintFunctions() const { return constraintFunctions_; }
  const FileFrame& frame() const { return frame_; }
  const std::set<std::string>& drawn() const { return widener_.drawn(); }
  const std::vector<std::string>& prototypes() const { return widener_.prototypes(); }

private:
  // An attribute named like a method of an ancestor, or a method like an
  // attribute of one: each is listed.
  void noteInheritedNames(Class& c) {
    if (leftOut(c)) return;
    const char* const fault = "a member named like another kind of member of an ancestor";
    std::set<const Class*> seen;
    for (Class* a = findMutableClass(c.parent); a && a != &c && seen.insert(a).second; a = findMutableClass(a->parent)) {
      // A method named like an ancestor's attribute hides it only in its
      // own class, where the code does not name it.
      for (Attribute& attribute : c.attributes)
        for (const Method& m : a->methods)
          if (m.name == attribute.name || declaredName(m) == attribute.name) attribute.faults.push_back(fault);
    }
  }

  // A link end that keeps its data and names no far end holds the class of
  // its type, which for a collection is none: its accessors and its link
  // class's then name different classes. A version class keeps only its
  // versioned members; a link class without both ends is told apart.
  bool heldWithoutFarClass(const Class& c, const Attribute& a) const {
    auto has = [&](const char* word) {
      return std::any_of(a.modifiers.begin(), a.modifiers.end(), [&](const std::string& w) { return sameWord(w, word); });
    };
    auto starts = [&](const char* start) {
      return std::any_of(a.modifiers.begin(), a.modifiers.end(), [&](const std::string& w) { return w.rfind(start, 0) == 0; });
    };
    if (a.type != "ADRoleCollection" || !starts("card=") || has("userData") ||
        starts("adTarget=") || starts("adSource=") || starts("adRel="))
      return false;
    if (c.kind == Kind::Version && !has("versioned")) return false;
    std::string link;
    for (const std::string& w : a.modifiers)
      if (w.rfind("adLink=", 0) == 0 || w.rfind("relObj=", 0) == 0) link = w.substr(w.find('=') + 1);
    const Class* l = findClass(link);
    if (!l) return false;
    auto names = [&](const char* start) {
      return std::any_of(l->classModifiers.begin(), l->classModifiers.end(),
                         [&](const std::string& w) { return w.rfind(start, 0) == 0; });
    };
    return names("adSource=") && names("adTarget=");
  }

  static bool leftOut(const Class& c) { return std::find(c.items.begin(), c.items.end(), "adcp") != c.items.end(); }

  // What is wrong inside a class that adcp leaves out of the written files
  // alone is no fault: no check reads it. What reaches it is noted apart.
  static void clearFaults(Class& c) {
    c.faults.clear();
    for (Attribute& a : c.attributes) a.faults.clear();
    for (Method& m : c.methods) m.faults.clear();
    std::erase_if(c.statementFaults, [](const auto& entry) { return entry.first != "adcp"; });
  }

  // The far end an end names, as "Class::member", or nothing.
  static std::string farEndOf(const Attribute& a) {
    for (const std::string& w : a.modifiers) {
      if (w.rfind("adTarget=\"", 0) == 0 || w.rfind("adSource=\"", 0) == 0) return w.substr(10, w.size() - 11);
      if (w.rfind("adRel=\"target(", 0) == 0) return w.substr(14, w.find(')') - 14);
    }
    return std::string();
  }

  // Whether a link class names "Class::member" as its source or its target.
  static bool namesEnd(const Class& link, const std::string& end) {
    return std::any_of(link.classModifiers.begin(), link.classModifiers.end(), [&](const std::string& w) {
      return w == "adSource=\"" + end + "\"" || w == "adTarget=\"" + end + "\"";
    });
  }

  // A direct end without its cardinality is no relationship, and the far
  // end it names is then not read.
  void noteLoneEnds() {
    const std::string fault = "a relationship without its far end";
    auto has = [](const Attribute& a, const char* start) {
      return std::any_of(a.modifiers.begin(), a.modifiers.end(), [&](const std::string& w) { return w.rfind(start, 0) == 0; });
    };
    for (Class& c : classes_)
      for (Attribute& a : c.attributes)
        if (!has(a, "card=") && !has(a, "adRel=") && !has(a, "adLink=") && !has(a, "relObj=")) std::erase(a.faults, fault);
  }

  // An end without its cardinality: with adRel it is a relationship that
  // needs one; without, it is none, which a direct relationship naming it as
  // its far end needs it to be.
  void noteUncountedEnds() {
    const char* const fault = "an end without its cardinality";
    auto has = [](const Attribute& a, const char* start) {
      return std::any_of(a.modifiers.begin(), a.modifiers.end(), [&](const std::string& w) { return w.rfind(start, 0) == 0; });
    };
    auto counted = [&](const Attribute& a) { return has(a, "card=") || has(a, "adRel="); };
    for (Class& c : classes_) {
      std::erase(c.faults, std::string(fault));
      for (Attribute& a : c.attributes) std::erase(a.faults, std::string(fault));
    }
    for (Class& c : classes_)
      for (Attribute& a : c.attributes) {
        if (has(a, "adRel=") && !has(a, "card=")) a.faults.push_back(fault);
        // The link class hooks itself into the ends it names through their
        // relationship functions, which an end without its cardinality lacks.
        if (!counted(a) && (has(a, "adLink=") || has(a, "relObj=")))
          for (Class& link : classes_)
            if (link.kind == Kind::Link && namesEnd(link, c.name + "::" + a.name)) {
              a.faults.push_back(fault);
              link.faults.push_back(fault);
            }
        if (!counted(a) || has(a, "adLink=") || has(a, "relObj=")) continue;
        const std::string far = farEndOf(a);
        const size_t colons = far.find("::");
        const Class* farClass = colons == std::string::npos ? nullptr : findClass(far.substr(0, colons));
        if (!farClass) continue;
        for (const Attribute& end : farClass->attributes)
          if (end.name == far.substr(colons + 2)) {
            if (!counted(end)) a.faults.push_back(fault);
            break;
          }
      }
  }

  Class* findMutableClass(const std::string& name) {
    for (Class& c : classes_)
      if (c.name == name) return &c;
    return nullptr;
  }

  // api marked on a method the class inherits, on the method as the parent
  // ends up with it (later draws change its parameters): what is wrong with
  // it is marked at the statement, and a sound model drops the statement.
  void noteInheritedApi(Class& c) {
    const Class* parent = findClass(c.parent);
    if (!parent) return;
    std::vector<std::string> dropped;
    for (const std::string& item : c.items) {
      const size_t colon = item.find(": ");
      if (colon == std::string::npos || item.substr(colon + 2) != "api") continue;
      const std::string name = item.substr(0, colon);
      auto method = std::find_if(parent->methods.begin(), parent->methods.end(),
                                 [&](const Method& m) { return m.name == name; });
      if (method == parent->methods.end()) continue;
      const std::string fault = inheritedMarkFault(*method, *parent, "api");
      if (fault.empty()) continue;
      if (hazard_ == 0) dropped.push_back(item);
      else c.statementFaults[item] = fault;
    }
    for (const std::string& item : dropped) std::erase(c.items, item);
  }

  // adcp leaves a class out of the written files, so no class of the file
  // may derive from it or reach it through a relationship; a sound model
  // drops the word there.
  void noteAdcp(Class& c) {
    if (std::find(c.items.begin(), c.items.end(), "adcp") == c.items.end()) return;
    const std::string end = "\"" + c.name + "::";
    const char* const fault = "reaches a class that adcp leaves out";
    std::vector<std::vector<std::string>*> reaching;  // the faults of each place that reaches c
    for (Class& k : classes_) {
      bool classReaches = &k != &c && k.parent == c.name;
      for (const std::string& w : k.classModifiers)
        if (w.find(end) != std::string::npos || w == "collector = " + c.name) classReaches = true;
      for (const std::string& w : k.items)
        if (w == "versionParent = " + c.name + "_version") classReaches = true;
      if (classReaches) reaching.push_back(&k.faults);
      // The class's own relationships to itself are left out with it.
      if (&k == &c) continue;
      for (Attribute& a : k.attributes)
        if (std::any_of(a.modifiers.begin(), a.modifiers.end(), [&](const std::string& w) {
              return w.find(end) != std::string::npos || w == "adLink=" + c.name || w == "relObj=" + c.name;
            }) || (isRelationshipEnd(a) && a.type == c.name))
          reaching.push_back(&a.faults);
    }
    if (reaching.empty()) return;
    if (hazard_ == 0) {
      std::erase(c.items, std::string("adcp"));
      return;
    }
    c.statementFaults["adcp"] = "adcp on a class that the file derives from or relates to";
    for (std::vector<std::string>* faults : reaching) faults->push_back(fault);
  }

  // How often a model draws what may clash or be refused: 0 never, 3 often.
  bool hazard(int percent) { return hazard_ > 0 && dice_.below(800) < percent * hazard_; }

  std::string className(int i) {
    std::string name = dice_.pick(classWords) + std::to_string(i);
    if (hazard(4)) name += std::string(45 + dice_.below(30), 'x');  // too long for a member's type column
    return name;
  }

  // A member name: mostly fresh, sometimes one that clashes.
  // A member name: mostly fresh, sometimes one that clashes, which
  // nameFault_ then says.
  std::string memberName(const Class& c, const char* prefix) {
    nameFault_.clear();
    auto faulty = [&](const std::string& kind, const std::string& name) {
      nameFault_ = kind;
      return name;
    };
    if (hazard(3)) {
      const std::string name = dice_.pick(kernelNames);
      if (!isKernelClassMember(name) || (name == "OID" && prefix[0] == 'M')) return name;
      return faulty("a name of the kernel's: " + name, name);
    }
    if (hazard(2)) {
      const std::string name = dice_.pick(typeWordNames);
      return keptByCpp(name) ? faulty("a word of the types: " + name, name) : name;
    }
    if (hazard(1)) return faulty("a keyword", dice_.pick(keywordNames));
    if (hazard(3) && !c.attributes.empty()) return faulty("an attribute's of its class", dice_.pick(c.attributes).name);
    if (hazard(3) && !c.methods.empty()) return faulty("a method's of its class", dice_.pick(c.methods).name);
    if (hazard(2)) return faulty("its class's", c.name);
    if (hazard(3)) {
      const Class* parent = findClass(c.parent);
      // A method may redefine its parent's, an attribute or a relationship
      // its parent's attribute: each hides it in its own class's scope, and
      // the code names the members of the class it is written for.
      if (parent && !parent->attributes.empty()) return dice_.pick(parent->attributes).name;
      if (parent && !parent->methods.empty()) {
        const std::string name = dice_.pick(parent->methods).name;
        return prefix[0] == 'M' ? name : faulty("a method's of its parent", name);
      }
    }
    std::string name = dice_.pick(plainWords) + prefix + std::to_string(++serial_);
    if (hazard(3)) name += std::string(50 + dice_.below(80), 'y');  // long, which the code carries
    return name;
  }

  // The fault of the last member name drawn, if any, on member.
  template <class Member>
  void noteNameFault(Member& member) {
    if (!nameFault_.empty()) member.faults.push_back("named by " + nameFault_);
  }

  const Class* findClass(const std::string& name) const {
    for (const Class& c : classes_)
      if (c.name == name) return &c;
    return nullptr;
  }

  // Whether class name is ancestor or derives from it in the file.
  bool descendsFrom(const std::string& name, const std::string& ancestor) const {
    std::string at = name;
    for (size_t steps = 0; steps <= classes_.size(); ++steps) {
      if (at == ancestor) return true;
      const Class* c = findClass(at);
      if (!c) return false;
      at = c->parent;
    }
    return false;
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

  std::string attributeType(const Class& c, std::vector<std::string>& faults) {
    int roll = dice_.below(100);
    if (c.declaresEnum && roll < 10) return c.name + "::Kind";
    if (roll < 55) return dice_.pick(valueTypes);
    if (roll < 75) {
      std::string element = dice_.pick(elementTypes);
      if (element == "OIDstruct" && !hazard(50)) element = "long";
      else if (element == "OIDstruct") faults.push_back("a sequence of object identities");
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

  std::vector<std::string> attributeModifiers(const Class& c, const std::string& type, std::vector<std::string>& faults) {
    const Kind kind = c.kind;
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
      if (word == "imbed=yes" && !isObjectByValue(type)) {
        if (!hazard(50)) continue;
        // imbed has no effect on an object identity.
        if (type != "OIDstruct") faults.push_back("imbed on what is no object");
      } else if (word == "imbed=yes" && type != "ADObject") {
        // An imbedded object is of a class declared before, built without arguments.
        const Class* held = findClass(type);
        if (held->name == c.name || held->kind == Kind::Version) {
          if (hazard_ == 0) continue;
          faults.push_back("imbed of a class not declared before or of a version class");
        }
      }
      // Beside versioned, nonVersioned changes nothing in a version class;
      // without it, the attribute is not versioned, noted after the draws.
      if (word == "nonVersioned" && kind == Kind::Version && !hazard(50)) continue;
      if (std::find(chosen.begin(), chosen.end(), word) == chosen.end()) chosen.push_back(word);
    }
    return chosen;
  }

  void addAttributes(Class& c) {
    const int count = dice_.below(6);
    for (int i = 0; i < count; ++i) {
      Attribute a;
      a.type = attributeType(c, a.faults);
      a.name = memberName(c, "A");
      noteNameFault(a);
      a.readOnly = dice_.chance(15);
      a.modifiers = attributeModifiers(c, a.type, a.faults);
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
      noteNameFault(m);
      const int parameters = dice_.below(4);
      std::vector<std::string> names;
      for (int p = 0; p < parameters; ++p) {
        std::string direction = dice_.chance(90) ? "in" : (dice_.chance(50) ? "out" : "inout");
        std::string name = "p" + std::to_string(p + 1);
        if (hazard(3)) {
          // Keywords of C++ among them are noted after the draws.
          name = dice_.pick(typeWordNames);
        }
        if (hazard(2) && !names.empty()) name = names.front();  // noted after the draws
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
      noteMethodWordFaults(m);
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
    if (hazard(2)) {
      c.dll = "otherdll";
    }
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
      else if (!descendsFrom(c.collector, parent.collector))
        c.faults.push_back("a version class derived from another collector's");
    } else if (c.kind == Kind::Plain && strayed) {
      c.parent = parent.name;
      c.faults.push_back("a plain class derived from a version class");
    }
  }

  // A relationship between two classes (or a class and itself), directly or
  // through a link class that names both, one or none of its ends.
  void addRelationship(int i) {
    std::vector<size_t> ends;
    for (size_t k = 0; k < classes_.size(); ++k)
      if (classes_[k].kind != Kind::Link && (classes_[k].kind != Kind::Version || hazard(20))) ends.push_back(k);
    // What makes the relationship unwritable, listed at both ends and at its link class.
    std::vector<std::string> faults;
    if (ends.empty()) return;
    const size_t a = ends[static_cast<size_t>(dice_.below(static_cast<int>(ends.size())))];
    const size_t b = dice_.chance(10) ? a : ends[static_cast<size_t>(dice_.below(static_cast<int>(ends.size())))];
    static const std::vector<std::string> cards = {"1-1", "1-N", "N-1", "N-N"};
    const std::string card = dice_.pick(cards);
    std::string inverseCard = {card[2], '-', card[0]};
    if (hazard(3)) inverseCard = dice_.pick(cards);
    if (classes_[a].kind == Kind::Version || classes_[b].kind == Kind::Version) faults.push_back("a version class at an end");
    const std::string sourceName = memberName(classes_[a], "R");
    const std::string sourceNameFault = nameFault_;
    std::string targetName = memberName(classes_[b], "R");
    const std::string targetNameFault = nameFault_;
    if (a == b && targetName == sourceName && !hazard(20)) targetName += "Back";
    else if (a == b && targetName == sourceName) faults.push_back("a relationship of a class with itself whose ends have one name");
    const bool twoEnded = !hazard(8);
    if (!twoEnded) faults.push_back("a relationship without its far end");
    const bool withLink = dice_.chance(60);
    // Each end of a direct relationship calls the other's relationship
    // functions by the cardinality it reads from its own.
    if (!withLink && twoEnded && inverseCard != std::string{card[2], '-', card[0]})
      faults.push_back("ends whose cardinalities do not mirror");
    std::string link;
    bool sourceFirst = true;  // the link class names the source end its source
    if (withLink) {
      Class l;
      l.name = "Link" + std::to_string(i) + classes_[a].name.substr(0, 8);
      if (hazard(3)) {
        l.name += std::string(45, 'z');
        faults.push_back("a long link class name");  // the ends hold it in their type column
      }
      l.kind = Kind::Link;
      l.parent = "ADLink";
      l.extent = dice_.pick(std::vector<std::string>{"versioned", "unversioned", "none"});
      const int named = hazard(6) ? dice_.below(2) : 2;
      sourceFirst = !hazard(5);
      std::string source = classes_[a].name + "::" + sourceName;
      std::string target = classes_[b].name + "::" + targetName;
      if (!sourceFirst) std::swap(source, target);
      if (named >= 1) l.classModifiers.push_back("adSource=\"" + source + "\"");
      if (named >= 2) l.classModifiers.push_back("adTarget=\"" + target + "\"");
      // The ends' setters call the link functions, written for a link class
      // that names both ends.
      if (named < 2)
        faults.push_back(named ? "a link class that names one of its ends" : "a link class that names no end");
      if (dice_.chance(30)) addAttributes(l);
      if (dice_.chance(25)) l.constraints.push_back("adDeleteConstraint : " + constraint("del", 2));
      classes_.push_back(l);
      link = l.name;
    }
    const size_t linkIndex = classes_.size() - 1;
    // adPrimary on the source end, on the target end, on neither or on both.
    int primary = hazard(60) ? dice_.below(100) : 0;
    const bool sourcePrimary = primary < 60 || primary >= 90;
    const bool targetPrimary = (primary >= 60 && primary < 75) || primary >= 90;
    if (sourcePrimary == targetPrimary && twoEnded && withLink)
      faults.push_back("a relationship primary at both ends or at neither");
    // A link class's source end is the primary one.
    else if (withLink && twoEnded && sourcePrimary != sourceFirst)
      faults.push_back("a relationship primary at the end its link class names its target");
    const bool ordered = dice_.chance(30);
    auto end = [&](size_t self, size_t other, const std::string& name, const std::string& otherName,
                   const std::string& endCard, bool isPrimary, const std::string& nameFault) {
      Attribute r;
      r.name = name;
      if (!nameFault.empty()) r.faults.push_back("named by " + nameFault);
      r.type = endCard[2] == '1' ? classes_[other].name : "ADRoleCollection";
      if (dice_.chance(5)) r.readOnly = true;
      r.modifiers.push_back(isPrimary ? "adPrimary" : "adInverse");
      if (withLink) r.modifiers.push_back("adLink=" + link);
      r.modifiers.push_back("adTarget=\"" + classes_[other].name + "::" + otherName + "\"");
      if (ordered || dice_.chance(10)) r.modifiers.push_back("adOrdered");
      if (dice_.chance(25)) r.modifiers.push_back("adControlling=onLast");
      if (dice_.chance(10)) r.modifiers.push_back("noInherit");
      if (withLink ? hazard(24) : dice_.chance(12)) {
        r.modifiers.push_back("versioned");
      }
      if (withLink ? hazard(16) : dice_.chance(8)) {
        r.modifiers.push_back("virtual");
      }
      // Every member of a collector is versioned; a versioned link reaches no other collector.
      const bool collectorLink = withLink && classes_[self].kind == Kind::Collector;
      if (dice_.chance(6) || (collectorLink && !hazard(40))) r.modifiers.push_back("nonVersioned");
      // A versioned link reaches no other collector.
      const bool versionedEnd =
          std::find(r.modifiers.begin(), r.modifiers.end(), "versioned") != r.modifiers.end() ||
          (classes_[self].kind == Kind::Collector &&
           std::find(r.modifiers.begin(), r.modifiers.end(), "nonVersioned") == r.modifiers.end());
      // A versioned link of a collector or version class lives in the
      // version class, whose link functions a far end held as a collector
      // does not reach.
      const bool versionMode = classes_[self].kind == Kind::Collector || classes_[self].kind == Kind::Version;
      if (withLink && versionMode && (versionedEnd || classes_[self].kind == Kind::Version) &&
          classes_[other].kind == Kind::Collector)
        r.faults.push_back("a versioned link to a collector");
      if (classes_[self].kind == Kind::Version && dice_.chance(80)) r.modifiers.push_back("versioned");
      if (!hazard(3)) r.modifiers.push_back("card=\"" + endCard + "\"");
      else r.faults.push_back("an end without its cardinality");
      // A virtual relationship with a far end is not versioned: members of
      // collectors and version classes are.
      auto has = [&](const char* word) { return std::find(r.modifiers.begin(), r.modifiers.end(), word) != r.modifiers.end(); };
      if (twoEnded && has("virtual") &&
          (classes_[self].kind == Kind::Collector || classes_[self].kind == Kind::Version) &&
          (has("versioned") || !has("nonVersioned"))) {
        if (hazard_ == 0) std::erase(r.modifiers, std::string("virtual"));
        else r.faults.push_back("a virtual relationship that is versioned");
      }
      r.faults.insert(r.faults.end(), faults.begin(), faults.end());
      classes_[self].attributes.push_back(r);
      if (withLink) {
        Class& l = classes_[linkIndex];
        l.faults.insert(l.faults.end(), r.faults.begin(), r.faults.end());
      }
    };
    end(a, b, sourceName, targetName, card, sourcePrimary, sourceNameFault);
    if (twoEnded) {
      end(b, a, targetName, sourceName, inverseCard, targetPrimary, targetNameFault);
      // Each end reads the other's cardinality.
      Attribute& source = classes_[a].attributes[classes_[a].attributes.size() - (a == b ? 2 : 1)];
      Attribute& target = classes_[b].attributes.back();
      const char* const uncounted = "an end without its cardinality";
      const bool either = std::find(source.faults.begin(), source.faults.end(), uncounted) != source.faults.end() ||
                          std::find(target.faults.begin(), target.faults.end(), uncounted) != target.faults.end();
      for (Attribute* e : {&source, &target})
        if (either && std::find(e->faults.begin(), e->faults.end(), uncounted) == e->faults.end()) e->faults.push_back(uncounted);
    }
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
  std::string nameFault_;  // of the last memberName
};

std::string joined(const std::vector<std::string>& items, const char* separator) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) text += (i ? separator : "") + items[i];
  return text;
}

// The line the next text appended to text starts, counted from 1.
int nextLine(const std::string& text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// The text of the file, and its faulty draws at their lines: a member's at
// its declaration and at its marks, a class's at its interface line and at
// the statements that name its place among the classes (dllname and the
// class words), a statement's at its own.
std::string idlText(const std::vector<Class>& classes, const FileFrame& frame, std::vector<FaultyServerDraw>& faults) {
  auto list = [&](const std::string& text, const std::vector<std::string>& kinds) {
    for (const std::string& kind : kinds) faults.push_back({nextLine(text), kind});
  };
  std::string text = "#include <rvpart.idl>\n#include <adlink.idl>\n\n";
  if (frame.inModule) text += "module rndm {\n";
  // The kernel's collector and version classes, which no base IDL file holds.
  text += "interface RVCollectorClass : RVPart\n{\n};\n\ninterface RVCollectorClass_version : ADObject\n{\n};\n\n";
  for (const std::string& line : frame.before) text += line + "\n";
  text += "interface ADRoleCollection;\n";
  for (const Class& c : classes) text += "interface " + c.name + ";\n";
  text += "\n";
  for (const Class& c : classes) {
    auto statement = [&](const std::string& s) {
      if (auto fault = c.statementFaults.find(s); fault != c.statementFaults.end()) list(text, {fault->second});
      text += "    " + s + ";\n";
    };
    list(text, c.faults);
    text += "interface " + c.name + " : " + c.parent + "\n{\n";
    if (c.declaresEnum) text += "  enum Kind { kindOne, kindTwo };\n";
    for (const std::string& line : c.body) text += "  " + line + "\n";
    for (const Attribute& a : c.attributes) {
      list(text, a.faults);
      text += std::string(a.readOnly ? "  readonly attribute " : "  attribute ") + a.type + " " + a.name + ";\n";
    }
    if (!c.attributes.empty()) text += "\n";
    for (const Method& m : c.methods) {
      list(text, m.faults);
      text += "  " + m.returnType + " " + m.name + "(" + joined(m.parameters, ", ") + (m.trailingComma ? ", " : "") + ");\n";
    }
    if (!c.methods.empty()) text += "\n";
    text += "  #ifdef __QOBIDL__\n    implementation\n    {\n";
    if (c.toolInterface) text += "    adToolInterface = " + c.name + ";\n";
    if (!c.extent.empty()) text += "    adClassExtent = " + c.extent + ";\n";
    list(text, c.faults);
    text += "    dllname = " + c.dll + ";\n";
    if (c.kind != Kind::Link) text += "    isObjectClass;\n";
    for (const std::string& m : c.classModifiers) {
      list(text, c.faults);
      statement(m);
    }
    for (const Attribute& a : c.attributes)
      if (!a.modifiers.empty()) {
        list(text, a.faults);
        text += "    " + a.name + ": " + joined(a.modifiers, ", ") + ";\n";
      }
    for (const Method& m : c.methods)
      if (!m.modifiers.empty()) {
        list(text, m.faults);
        text += "    " + m.name + ": " + joined(m.modifiers, ", ") + ";\n";
      }
    for (const std::string& s : c.constraints) statement(s);
    for (const std::string& s : c.items) statement(s);
    text += "    };\n";
    if (!c.laterItems.empty()) {
      text += "    implementation\n    {\n";
      for (const std::string& s : c.laterItems) statement(s);
      text += "    };\n";
    }
    text += "  #endif\n};\n\n";
    for (const std::string& line : c.after) text += line + "\n";
  }
  if (frame.inModule) text += "};\n";
  std::sort(faults.begin(), faults.end(),
            [](const FaultyServerDraw& a, const FaultyServerDraw& b) { return a.line < b.line; });
  return text;
}

// The constraint functions as a user declares them: a create constraint
// takes the object, an update constraint the object and the attribute, a
// delete constraint of a link class the two ends and the link class.
}  // namespace

// The relationship functions and accessors ("Class::_set_member") of a
// class that the written code does not define: the relationship functions
// of a class of another DLL, written with its module; those of a member
// marked userSetter, whose setter the user writes with them; the accessors
// of a member whose data the user keeps (userData, noData); the constructor
// a user declares; every member of a class of another DLL ("Class::"). For
// a collector, in its version class too.
std::set<std::string> functionsDefinedElsewhere(const Class& c) {
  std::set<std::string> functions;
  std::vector<std::string> owners = {c.name};
  if (c.kind == Kind::Collector) {
    owners.push_back(c.name + "_version");
    for (const std::vector<std::string>* words : {&c.items, &c.classModifiers})
      for (const std::string& w : *words)
        if (w.rfind("versionClass = ", 0) == 0) owners.back() = w.substr(15);
  }
  const bool otherDll = c.dll != dllName;
  if (otherDll) {
    for (const char* form : {"_setrel_", "_delrel_", "_getsrc_", "_gettgt_"}) functions.insert(form + c.name);
    functions.insert(c.name + "::");
  }
  // A method declared as its class's name is the user's constructor.
  if (std::any_of(c.methods.begin(), c.methods.end(), [&](const Method& m) { return declaredName(m) == c.name; }))
    functions.insert(c.name + "::" + c.name);
  auto has = [](const Attribute& a, const char* word) {
    return std::any_of(a.modifiers.begin(), a.modifiers.end(), [&](const std::string& w) { return sameWord(w, word); });
  };
  for (const Attribute& a : c.attributes) {
    const bool userSetter = has(a, "userSetter");
    const bool userData = has(a, "userData") || has(a, "noData");
    for (const std::string& owner : owners) {
      if (otherDll || userSetter)
        for (const char* form : {"_setrel_", "_delrel_"}) functions.insert(form + owner + "_" + a.name);
      if (userSetter || userData)
        for (const char* form : {"_set_", "_delete_"}) functions.insert(owner + "::" + form + a.name);
      if (userData) functions.insert(owner + "::_get_" + a.name);
    }
  }
  return functions;
}

RandomServerIdl randomServerIdl(uint32_t seed) {
  ModelDrawer drawer(seed);
  std::vector<Class> classes = drawer.draw();
  RandomServerIdl result;
  result.fileName = std::string(dllName) + "_.idl";
  result.text = idlText(classes, drawer.frame(), result.faults);
  result.drawn = drawer.drawn();
  for (const Class& c : classes) result.definedElsewhere.merge(functionsDefinedElsewhere(c));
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
