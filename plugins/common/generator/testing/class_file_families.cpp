// Sorting the fields of a class file into the kinds of value they hold: the
// file is read twice, first for the names it declares (classes, members,
// forward records, the header's own types), then field by field.
#include "class_file_families.h"

#include <algorithm>
#include <iterator>
#include <cstdlib>
#include <map>

#include "class_file_format.h"
#include "cpp_identifier.h"
#include "meta_flags.h"
#include "reserved_names.h"

namespace {

using Kinds = std::initializer_list<std::string_view>;

// Words of the built-in types.
bool isTypeWord(std::string_view word) {
  // A linear search over the built-in type words; typeKind tests each word of a type with it, and
  // nameKind a whole name.
  static constexpr std::string_view kWords[] = {"long",   "short", "unsigned", "signed", "char",  "double",
                                                "boolean", "string", "octet",  "void",   "float", "int"};
  return std::find(std::begin(kWords), std::end(kWords), word) != std::end(kWords);
}

// Names the cache headers, the kernel or the generated code declare.
bool isDeclaredByHeaders(std::string_view name) {
  // Names that a class file may use without declaring them; nameKind, classKind and isForeign test
  // names against this table.
  static constexpr std::string_view kNames[] = {
      "ADObject", "ADLink", "RVPart", "DSModelCollection", "RSCollection", "INT4", "uINT2", "DSRequest",
      "omSetProcessing", "DSBulkData", "DSEnum", "ADAnnotatedObject", "TRUE", "NULL", "size_t", "std",
      "whoAmI", "isKindOf", "getChangeFlag", "setChangeBit", "attributeTable", "nextAttributeTable",
      "createNewHandle", "changeBits", "markDeleted", "freeHandle", "newHandle", "processNotification",
      "getRepositoryKey", "p", "_get_useCount", "clearChangeBits", "remove_source"};
  return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

// Only blanks and tabs are removed; a CR or '\a' at either end stays in the view.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Blanks, '*' and '&' all separate words and empty pieces are dropped: "const char *" gives const
// and char, "unsigned long&" gives unsigned and long.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> found;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find_first_of(" *&", at);
    if (end == std::string_view::npos) end = text.size();
    if (end > at) found.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return found;
}

// fields are views into the text given to FileFamilies, so a Line lives no longer than that text.
struct Line {
  const ClsRecordShape* record;
  std::vector<std::string_view> fields;
};

// What the file declares, from the first reading.
struct Declared {
  // A count above one means several CLASS records bear the name; nameKind uses that to flag a
  // class name given twice.
  std::map<std::string, int> classes;  // name, how many classes bear it
  // Names in file order, a repeated name listed again; position finds its first entry.
  std::vector<std::string> classOrder;
  // Counted over the whole file, not per class, and only from ATTR, METHOD and REL records; SRCREL
  // and TGTREL ends add nothing.
  std::map<std::string, int> members;  // attribute, relationship and method names, how many
  std::set<std::string> forwards;      // names the forward records declare
  // The HPP_PASS texts joined with nothing between them, searched by typeKind for "struct <name>".
  std::string headerText;              // the HPP_PASS texts

  bool isClass(std::string_view name) const { return classes.count(std::string(name)) > 0; }
  // A name that a FWD record declares, that no class of the file bears and that the header table
  // does not hold.
  bool isForeign(std::string_view name) const {
    return !isClass(name) && forwards.count(std::string(name)) > 0 && !isDeclaredByHeaders(name);
  }
  // E.g. classOrder A, B, C gives 2 for C and -1 for a name no class bears.
  int position(std::string_view name) const {
    auto at = std::find(classOrder.begin(), classOrder.end(), name);
    return at == classOrder.end() ? -1 : static_cast<int>(at - classOrder.begin());
  }
};

// The leading "class " goes and the name ends at the first ';', blank or '\a': "class Memo;\a"
// gives Memo, and a bare "Memo" stays whole.
std::string forwardName(std::string_view text) {
  text = trimmed(text);
  if (text.starts_with("class ")) text.remove_prefix(6);
  size_t end = text.find_first_of("; \a");
  return std::string(text.substr(0, end));
}

class FileFamilies {
public:
  // The constructor does all the work in order: it splits the lines, declare() fills declared_,
  // and only then do classify() and signatures() run, since both ask declared_ about classes and
  // members that may come later in the file.
  explicit FileFamilies(const std::string& text) {
    for (size_t at = 0; at < text.size();) {
      size_t end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      std::string_view line(text.data() + at, end - at);
      if (line.ends_with('\r')) {
        // The CR is noted as a family and cut, so the fields read the same as with LF line ends.
        file("CR LF line ends");
        line.remove_suffix(1);
      }
      // The first two lines are counted but never read as records.
      if (++number_ > 2) split(line);
      at = end + 1;
    }
    declare();
    for (const Line& line : lines_) classify(line);
    signatures();
    // Any FWD record, even one whose name is empty, makes the forward set non-empty.
    if (declared_.forwards.empty()) file("no FWD record");
  }

  // Each entry is a familyName string, e.g. "ATTR field 2: a pointer" or "file: blank line"; being
  // a set, it lists a kind met many times once.
  std::set<std::string> families;

private:
  void file(std::string_view kind) { families.insert(familyName("file", 0, kind)); }
  void add(const Line& line, int field, std::string_view kind) {
    families.insert(familyName(line.record->word, field, kind));
  }

  void split(std::string_view text) {
    // A line of only blanks and tabs is noted and read as no record; this test also ensures that
    // find_first_not_of below finds a character.
    if (trimmed(text).empty()) return file("blank line");
    if (text.back() == ' ' || text.back() == '\t') file("trailing blanks");
    text.remove_prefix(text.find_first_not_of(" \t"));
    size_t blank = text.find(' ');
    // The keyword is the text up to the first blank; an unknown keyword, or one with no blank
    // after it, drops the line.
    const ClsRecordShape* record = findClsRecord(text.substr(0, blank));
    if (!record || blank == std::string_view::npos) return;
    Line line{record, {}};
    std::string_view rest = text.substr(blank + 1);
    // The first fieldCount()-1 fields end at a bar and the last takes the rest, bars and all;
    // missing bars leave empty fields. E.g. with four fields "a|b" gives a, b, "" and "", so each
    // later index into fields stays in range.
    while (static_cast<int>(line.fields.size()) + 1 < record->fieldCount()) {
      size_t bar = rest.find('|');
      line.fields.push_back(rest.substr(0, bar));
      rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    }
    line.fields.push_back(rest);
    lines_.push_back(std::move(line));
  }

  void declare() {
    for (const Line& line : lines_) {
      // Field 0 holds the declared name for CLASS, ATTR, METHOD and REL, the declaration for FWD
      // and the text for HPP_PASS; the other records declare nothing here.
      std::string first(line.fields[0]);
      switch (line.record->keyword) {
        case ClsKeyword::Class:
          ++declared_.classes[first];
          declared_.classOrder.push_back(first);
          break;
        case ClsKeyword::Attr:
        case ClsKeyword::Method:
        case ClsKeyword::Rel: ++declared_.members[first]; break;
        case ClsKeyword::Fwd: declared_.forwards.insert(forwardName(line.fields[0])); break;
        case ClsKeyword::HppPass: declared_.headerText += first; break;
        default: break;
      }
    }
  }

  // declaring: the field declares the class or member it names, which counts
  // as another's name only when an earlier one has it.
  std::string_view nameKind(std::string_view name, bool declaring, bool classField) const {
    // The tests run in order and the first that fits names the kind, so a name that is both a
    // keyword and a member's counts as a keyword.
    if (name.empty()) return "empty";
    // Lengths of 200 and above share one kind; exactly 199 has its own.
    if (name.size() >= 200) return "200 characters";
    if (name.size() == 199) return "199 characters";
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
      return "non-ASCII";
    if (isCppKeyword(name)) return "keyword";
    if (isTypeWord(name)) return "type word";
    if (isDeclaredByHeaders(name)) return "declared by the headers";
    std::string text(name);
    auto classCount = declared_.classes.find(text);
    // Outside a CLASS name field any class name fits; in that field only a name that two CLASS
    // records bear, e.g. two classes called Memo both take this kind.
    if (classCount != declared_.classes.end() && (!classField || classCount->second > 1)) return "a class's name";
    auto memberCount = declared_.members.find(text);
    // A declaring field fits only when its name is counted twice, since its own declaration is
    // one: an attribute title declared once passes on here, while a parameter named title is a
    // member's name.
    if (!classField && memberCount != declared_.members.end() && memberCount->second > (declaring ? 1 : 0))
      return "a member's name";
    // The prefixes are tried longest first: "_get_title" and "_set_title" fit through their rest,
    // title, and "_title" through "_".
    for (std::string_view prefix : {"_get_", "_set_", "_"})
      if (name.starts_with(prefix)) {
        std::string rest(name.substr(prefix.size()));
        if (declared_.classes.count(rest) || declared_.members.count(rest)) return "\"_\" twin or accessor";
      }
    // A trailing underscore fits the same way: "title_" when title is a class or a member.
    if (name.ends_with('_')) {
      std::string rest(name.substr(0, name.size() - 1));
      if (declared_.classes.count(rest) || declared_.members.count(rest)) return "\"_\" twin or accessor";
    }
    return "fresh";
  }

  std::string_view typeKind(std::string_view type) const {
    // The first fitting test wins, so "const Memo*" is const, and "Memo*" with Memo a class of the
    // file is a class of the module rather than a pointer.
    type = trimmed(type);
    if (type.empty()) return "empty";
    std::vector<std::string_view> each = words(type);
    if (std::any_of(each.begin(), each.end(), [](std::string_view w) { return w == "const"; })) return "const";
    if (type.find("_IDL_SEQUENCE_") != std::string_view::npos) return "sequence";
    // Only the first word is looked up, and classes of the file come before forward-declared ones.
    if (!each.empty() && declared_.isClass(each[0])) return "a class of the module";
    if (!each.empty() && declared_.isForeign(each[0])) return "a class of another module";
    if (!each.empty() && declared_.headerText.find("struct " + std::string(each[0])) != std::string::npos)
      return "a type of the header's text";
    if (type.ends_with('&')) return "a reference";
    if (type.ends_with('*')) return "a pointer";
    // Reached only when no earlier test fits and every word is a built-in one: "unsigned long" is
    // built-in of several words, "long" a built-in word.
    if (std::all_of(each.begin(), each.end(), isTypeWord)) return each.size() > 1 ? "built-in of several words" : "built-in word";
    return "another type";
  }

  // A class named where code derives from it or links through it.
  std::string_view classKind(std::string_view name, int of) const {
    if (name.empty()) return "empty";
    if (name == "ADAnnotatedObject") return "ADAnnotatedObject";
    // of is the position of the class being read; -1 takes any class of the file as written
    // before. E.g. with classes A then B, A's parent B is a class written after.
    if (declared_.isClass(name)) return of < 0 || declared_.position(name) < of ? "a class written before" : "a class written after";
    // A name in the header table is a kernel class even when a FWD record declares it, since
    // isForeign leaves such names out.
    if (isDeclaredByHeaders(name)) return "a kernel class";
    if (declared_.isForeign(name)) return "another module's class";
    return "declared nowhere";
  }

  static std::string_view integerKind(std::string_view text) {
    // Blanks around or an empty text come first; then "0" is zero, a leading '-' negative, and any
    // other text, e.g. "007", positive.
    if (text != trimmed(text) || text.empty()) return "with blanks or none";
    if (text == "0") return "zero";
    return text.front() == '-' ? "negative" : "positive";
  }

  static std::string_view textKind(std::string_view text) {
    if (text.empty()) return "empty";
    // '\a' marks a line end inside a field and is tested first: a text of several lines that also
    // holds "|" counts as several lines.
    if (text.find('\a') != std::string_view::npos) return "several lines";
    if (text.find('|') != std::string_view::npos) return "holding \"|\"";
    if (text != trimmed(text)) return "blanks around";
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
      return "non-ASCII";
    return "one line";
  }

  static std::string_view forwardKind(std::string_view text) {
    text = trimmed(text);
    // After trimming, "class Memo;\a" is a declaration, "class Memo;" one without its line end,
    // and "Memo" a bare name.
    if (!text.starts_with("class ")) return "bare name";
    return text.ends_with('\a') ? "declaration" : "declaration without its line end";
  }

  static std::string_view constraintKind(std::string_view text) {
    // Blanks around win over the comma test: " a,b" counts as blanks around.
    if (text != trimmed(text)) return "blanks around";
    return text.find(',') != std::string_view::npos ? "several functions" : "one function";
  }

  // One field of each member or end record holds a type; classify sends that field to typeKind
  // before any other test.
  bool isTypeField(ClsKeyword keyword, int field) const {
    switch (keyword) {
      case ClsKeyword::Attr: return field == cls_field::kAttrTypeName;
      case ClsKeyword::Method: return field == cls_field::kMethodReturnType;
      case ClsKeyword::MethodParam: return field == cls_field::kParamTypeName;
      case ClsKeyword::SrcRel:
      case ClsKeyword::TgtRel:
      case ClsKeyword::Rel: return field == cls_field::kRelTypeName;
      default: return false;
    }
  }

  // A trimmed or overloaded method is declared in code without its name's
  // last byte: that shorter name a keyword, another class's, or cut inside
  // a character of several bytes.
  void shortName(const Line& line) {
    // The cls_field constants count fields from 1, as classify's loop does, so each index takes
    // one off.
    const std::string_view name = trimmed(line.fields[cls_field::kMethodName - 1]);
    const std::string mask(trimmed(line.fields[cls_field::kMethodMask - 1]));
    // A mask that is not a decimal number reads as 0, and so as neither trimmed nor overloaded.
    const unsigned long bits = std::strtoul(mask.c_str(), nullptr, 10);
    // A name of one character would leave nothing in code, so it is passed over.
    if (!(bits & (MM_TRIMNAME | MM_OVERLOAD)) || name.size() < 2) return;
    const std::string_view code = name.substr(0, name.size() - 1);
    // Only the first test that fits is noted, and a name in code equal to the current class's own
    // name is not reported.
    if (static_cast<unsigned char>(name.back()) >= 0x80) file("a trimmed method whose last character is of several bytes");
    else if (isCppKeyword(code)) file("a trimmed method whose name in code is a keyword");
    else if (declared_.isClass(code) && code != className_) file("a trimmed method whose name in code is another class's");
  }

  void classify(const Line& line) {
    ClsKeyword keyword = line.record->keyword;
    if (keyword == ClsKeyword::Class) {
      // classAt_ starts at -1, so the first class is 0 and, when no class name repeats, equals its
      // position in classOrder; the member counts restart for each class.
      ++classAt_;
      attributes_ = methods_ = 0;
      // termFunc_ stays untrimmed and is compared below with the untrimmed first field of each
      // ATTR and METHOD record.
      termFunc_ = std::string(line.fields[cls_field::kClassTermFuncName - 1]);
      className_ = std::string(trimmed(line.fields[cls_field::kClassName - 1]));
    }
    // Only a CLASS record whose relationship-class field is exactly 1 and whose parent is one of
    // these two kernel names takes this family.
    if (keyword == ClsKeyword::Class && trimmed(line.fields[cls_field::kClassIsRelClass - 1]) == "1" &&
        (trimmed(line.fields[cls_field::kClassParentName - 1]) == "RVPart" ||
         trimmed(line.fields[cls_field::kClassParentName - 1]) == "ADObject"))
      file("a relationship class under a kernel class that is no link");
    if (keyword == ClsKeyword::Method) shortName(line);
    // The counts reach 9 and 6 once per class, so the family is added at the ninth attribute or
    // sixth method and not again after.
    if (keyword == ClsKeyword::Attr && ++attributes_ == 9) file("more than 8 attributes in a class");
    if (keyword == ClsKeyword::Method && ++methods_ == 6) file("more than 5 methods in a class");
    if ((keyword == ClsKeyword::Attr || keyword == ClsKeyword::Method) && !termFunc_.empty() &&
        line.fields[0] == termFunc_)
      file("end function named like a member of its class");
    if (keyword == ClsKeyword::Attr) {
      std::vector<std::string_view> each = words(line.fields[cls_field::kAttrTypeName - 1]);
      std::string_view type = trimmed(line.fields[cls_field::kAttrTypeName - 1]);
      // Only a type that is one bare word, with no blank, '*' or '&', counts as held by value.
      // E.g. with classes A then B, an attribute of A typed B fits, one typed "B*" does not.
      if (each.size() == 1 && type == each[0] && declared_.position(each[0]) > classAt_)
        file("an attribute held by value of a class written after");
    }
    // Fields run from 1 and the first fitting branch decides: type fields, a class's parent, a
    // relationship's class, whole FWD and constraint records, then the letter kindOf gives, 'N' to
    // nameKind, 'I' to integerKind, anything else to textKind.
    for (int field = 1; field <= static_cast<int>(line.fields.size()); ++field) {
      std::string_view value = line.fields[static_cast<size_t>(field) - 1];
      char letter = cls_field::kindOf(keyword, field);
      if (isTypeField(keyword, field)) {
        add(line, field, typeKind(value));
      } else if (keyword == ClsKeyword::Class && field == cls_field::kClassParentName) {
        add(line, field, classKind(value, classAt_));
      } else if ((keyword == ClsKeyword::Rel || keyword == ClsKeyword::SrcRel || keyword == ClsKeyword::TgtRel) &&
                 field == cls_field::kRelClassName) {
        add(line, field, classKind(value, -1));
      } else if (keyword == ClsKeyword::Fwd) {
        add(line, field, forwardKind(value));
      } else if (keyword == ClsKeyword::CreateConst || keyword == ClsKeyword::DelConst ||
                 keyword == ClsKeyword::UpdtCon) {
        add(line, field, constraintKind(value));
      } else if (letter == 'N') {
        bool classField = keyword == ClsKeyword::Class && field == cls_field::kClassName;
        // The first field of each record but METHOD_PARAM declares its name, which changes how
        // nameKind counts members.
        bool declaring = field == 1 && keyword != ClsKeyword::MethodParam;
        add(line, field, nameKind(value, declaring, classField));
      } else if (letter == 'I') {
        add(line, field, integerKind(value));
      } else {
        add(line, field, textKind(value));
      }
    }
  }

  // A method as the code declares it: its name (trimmed or not), its
  // parameters' types as written, its return type and its marks.
  struct Signature {
    // parameters joins the parameter types, each followed by a comma, e.g. "long,Memo*,", so two
    // methods match only when their types read alike.
    std::string name, parameters, returns;
    std::vector<std::string> parameterNames, parameterTypes;
    unsigned long mask = 0;
  };

  // Methods declared twice in a class with one name and the same parameters,
  // and methods over a virtual one of the parent.
  void signatures() {
    // Keyed by class name, so methods of two classes that share a name land in one list; parentOf
    // keeps the first parent given for a name.
    std::map<std::string, std::vector<Signature>> methodsOf;
    std::map<std::string, std::string> parentOf;
    std::string cls;
    for (const Line& line : lines_) {
      const ClsKeyword keyword = line.record->keyword;
      if (keyword == ClsKeyword::Class) {
        cls = std::string(trimmed(line.fields[cls_field::kClassName - 1]));
        parentOf.emplace(cls, std::string(trimmed(line.fields[cls_field::kClassParentName - 1])));
      } else if (keyword == ClsKeyword::Method) {
        Signature method;
        method.name = std::string(trimmed(line.fields[cls_field::kMethodName - 1]));
        method.mask = std::strtoul(std::string(trimmed(line.fields[cls_field::kMethodMask - 1])).c_str(), nullptr, 10);
        // A trimmed name loses its last byte here, the same name in code that shortName checks.
        if ((method.mask & MM_TRIMNAME) && !method.name.empty()) method.name.pop_back();
        method.returns = std::string(trimmed(line.fields[cls_field::kMethodReturnType - 1]));
        methodsOf[cls].push_back(method);
      } else if (keyword == ClsKeyword::MethodParam && !methodsOf[cls].empty()) {
        Signature& method = methodsOf[cls].back();
        method.parameterTypes.push_back(std::string(trimmed(line.fields[cls_field::kParamTypeName - 1])));
        method.parameters += method.parameterTypes.back() + ",";
        method.parameterNames.push_back(std::string(trimmed(line.fields[cls_field::kParamName - 1])));
      }
    }
    for (const auto& [owner, methods] : methodsOf) {
      for (const Signature& method : methods)
        for (size_t p = 0; p < method.parameterNames.size(); ++p) {
          const std::string& name = method.parameterNames[p];
          // The types of the parameters after p, as views into the Signature, which outlives this
          // loop step.
          const std::vector<std::string_view> later(method.parameterTypes.begin() + static_cast<std::ptrdiff_t>(p + 1),
                                                    method.parameterTypes.end());
          // Only a parameter named like a class of the file goes to parameterHidesTypeProblem, and
          // any text it returns counts as a family.
          if (declared_.isClass(name) && !parameterHidesTypeProblem(name, later).empty())
            file("a parameter named like the type of a parameter after it");
        }
      // Each pair of methods is compared once, j before i; a pair found again adds the same set
      // entry.
      for (size_t i = 0; i < methods.size(); ++i)
        for (size_t j = 0; j < i; ++j)
          if (methods[i].name == methods[j].name && methods[i].parameters == methods[j].parameters)
            file("a method declared twice with one name in code and the same parameters");
      // Only the direct parent is compared; when the parent has no methods here, this class's
      // check ends.
      auto parent = methodsOf.find(parentOf[owner]);
      if (parent == methodsOf.end()) continue;
      // A base counts only when virtual and not static, with the same name in code and the same
      // parameter types; the family then tells a static method, another return type or the same
      // one, tested in that order.
      for (const Signature& method : methods)
        for (const Signature& base : parent->second)
          if ((base.mask & MM_VIRTUAL) && !(base.mask & MM_STATIC) && base.name == method.name &&
              base.parameters == method.parameters)
            file(method.mask & MM_STATIC   ? "a static method over a virtual one of its parent"
                 : method.returns != base.returns ? "a method over a virtual one of its parent, of another return type"
                                                  : "a method over a virtual one of its parent, of its return type");
    }
  }

  // Lines read so far; split is not called for the first two.
  int number_ = 0;
  // Records in file order, read in turn by declare, classify and signatures.
  std::vector<Line> lines_;
  Declared declared_;
  // classAt_ is -1 until the first CLASS record; attributes_ and methods_ count the members of the
  // current class.
  int classAt_ = -1, attributes_ = 0, methods_ = 0;
  // The current class's end function, untrimmed, and its name, trimmed.
  std::string termFunc_, className_;
};

// One field of one record kind and the kinds it must take; record "file" with field 0 holds the
// file-wide kinds.
struct FieldRows {
  std::string_view record;
  int field;
  Kinds kinds;
};

// The kinds each field must take.
const FieldRows kRows[] = {
    {"CLASS", 1, {"fresh", "non-ASCII", "199 characters", "200 characters", "keyword", "type word",
                  "declared by the headers", "a class's name", "\"_\" twin or accessor"}},
    {"CLASS", 2, {"empty", "fresh"}},
    {"CLASS", 3, {"fresh"}},
    {"CLASS", 4, {"a class written before", "a class written after", "a kernel class", "ADAnnotatedObject", "empty",
                  "declared nowhere", "another module's class"}},
    {"CLASS", 5, {"zero", "positive", "negative", "with blanks or none"}},
    {"CLASS", 6, {"zero", "positive"}},
    {"CLASS", 7, {"empty", "one line", "several lines"}},
    {"CLASS", 8, {"empty", "one line", "several lines", "blanks around", "non-ASCII"}},
    {"CLASS", 9, {"empty", "fresh", "non-ASCII", "a member's name"}},
    {"SRCREL", 1, {"fresh"}},
    {"SRCREL", 2, {"a member's name"}},
    {"SRCREL", 3, {"empty"}},
    {"SRCREL", 4, {"a class of the module", "a class of another module"}},
    {"SRCREL", 5, {"a class written before", "another module's class"}},
    {"SRCREL", 6, {"positive"}},
    {"SRCREL", 7, {"empty", "one line", "several lines"}},
    {"SRCREL", 8, {"zero"}},
    {"SRCREL", 9, {"zero", "positive", "negative"}},
    {"TGTREL", 1, {"fresh"}},
    {"TGTREL", 2, {"a member's name"}},
    {"TGTREL", 3, {"empty"}},
    {"TGTREL", 4, {"a class of the module", "a class of another module"}},
    {"TGTREL", 5, {"a class written before", "another module's class"}},
    {"TGTREL", 6, {"positive"}},
    {"TGTREL", 7, {"empty", "one line", "several lines"}},
    {"TGTREL", 8, {"zero"}},
    {"TGTREL", 9, {"zero", "positive", "negative"}},
    {"REL", 1, {"fresh", "declared by the headers", "a member's name"}},
    {"REL", 2, {"empty"}},
    {"REL", 3, {"fresh"}},
    {"REL", 4, {"a class of the module", "another type"}},
    {"REL", 5, {"a class written before", "a kernel class", "declared nowhere", "another module's class"}},
    {"REL", 6, {"positive"}},
    {"REL", 7, {"empty", "one line", "several lines"}},
    {"REL", 8, {"zero"}},
    {"REL", 9, {"zero"}},
    {"ATTR", 1, {"fresh", "non-ASCII", "199 characters", "200 characters", "keyword", "type word",
                 "declared by the headers", "a class's name", "a member's name", "\"_\" twin or accessor"}},
    {"ATTR", 2, {"built-in word", "built-in of several words", "const", "a pointer", "a reference", "sequence",
                 "a class of the module", "a type of the header's text", "another type"}},
    {"ATTR", 3, {"zero", "positive"}},
    {"ATTR", 4, {"empty", "one line", "several lines", "holding \"|\"", "blanks around", "non-ASCII"}},
    {"METHOD", 1, {"fresh", "non-ASCII", "199 characters", "200 characters", "keyword", "type word",
                   "declared by the headers", "a class's name", "a member's name", "\"_\" twin or accessor"}},
    {"METHOD", 2, {"empty", "built-in word", "built-in of several words", "const", "a pointer", "a reference",
                   "a class of the module", "a type of the header's text"}},
    {"METHOD", 3, {"zero", "positive"}},
    {"METHOD", 4, {"empty", "one line", "several lines"}},
    {"METHOD_PARAM", 1, {"empty", "fresh", "keyword", "type word", "declared by the headers"}},
    {"METHOD_PARAM", 2, {"built-in word", "built-in of several words", "const", "a pointer", "a reference",
                         "a class of the module", "a type of the header's text"}},
    {"METHOD_PARAM", 3, {"zero", "positive"}},
    {"FWD", 1, {"declaration", "declaration without its line end", "bare name"}},
    {"HPP_PASS", 1, {"one line"}},
    {"CPO_PASS", 1, {"one line"}},
    {"UPDTCON", 1, {"one function", "several functions", "blanks around"}},
    {"CONPROTO", 1, {"one line"}},
    {"ADINDEX", 1, {"one line"}},
    {"ADINDEXPATH", 1, {"one line"}},
    {"CREATE_CONST", 1, {"one function", "several functions", "blanks around"}},
    {"DEL_CONST", 1, {"one function", "several functions", "blanks around"}},
    {"file", 0, {"CR LF line ends", "blank line", "trailing blanks", "no FWD record", "more than 8 attributes in a class",
                 "more than 5 methods in a class", "end function named like a member of its class",
                 "an attribute held by value of a class written after",
                 "a relationship class under a kernel class that is no link",
                 "a trimmed method whose last character is of several bytes",
                 "a trimmed method whose name in code is a keyword",
                 "a trimmed method whose name in code is another class's",
                 "a method declared twice with one name in code and the same parameters",
                 "a static method over a virtual one of its parent",
                 "a method over a virtual one of its parent, of another return type",
                 "a method over a virtual one of its parent, of its return type",
                 "a parameter named like the type of a parameter after it"}},
};

}  // namespace

// Field 0 writes no field number: ("ATTR", 2, "a pointer") gives "ATTR field 2: a pointer" and
// ("file", 0, "blank line") gives "file: blank line", the same strings FileFamilies builds.
std::string familyName(std::string_view record, int field, std::string_view kind) {
  std::string name(record);
  if (field > 0) name += " field " + std::to_string(field);
  return name.append(": ").append(kind);
}

const std::vector<ClassFileFamily>& classFileFamilies() {
  // Built once on the first call, one entry per kind in kRows order, and returned by reference for
  // the rest of the run.
  static const std::vector<ClassFileFamily> all = [] {
    std::vector<ClassFileFamily> rows;
    for (const FieldRows& field : kRows)
      for (std::string_view kind : field.kinds) rows.push_back({field.record, field.field, kind});
    return rows;
  }();
  return all;
}

// The FileFamilies object, whose lines view text, ends here; only its set of owned strings is
// returned.
std::set<std::string> familiesOf(const std::string& text) { return FileFamilies(text).families; }
