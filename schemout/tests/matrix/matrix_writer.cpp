// Writes the server IDL of the compile matrix: every member kind, every
// sequence element type, plain, version and collector classes, every
// relationship cardinality from both ends, directly and through link classes,
// and the member and method modifiers, in a few files that the chain test
// preprocesses, emits and compiles against the stand-in headers.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Member {
  std::string declaration;  // what follows "attribute"
  std::string name;
  std::string modifiers;    // the member-modifiers statement's list, or empty
};

// Value members: every standard type, strings, objects by pointer, by value
// and embedded, role collections, every sequence element type, and the
// member modifiers that change their accessors.
const std::vector<Member>& valueMembers() {
  static const std::vector<Member> members = {
      {"string", "vString", ""},
      {"string<40>", "vBounded", ""},
      {"char*", "vCharStar", ""},
      {"char", "vChar", ""},
      {"boolean", "vBoolean", ""},
      {"short", "vShort", ""},
      {"unsigned short", "vUShort", ""},
      {"long", "vLong", ""},
      {"unsigned long", "vULong", ""},
      {"int", "vInt", ""},
      {"float", "vFloat", ""},
      {"double", "vDouble", ""},
      {"OIDstruct", "vOid", ""},
      {"DSEnum", "vEnum", ""},
      {"const long", "vConst", ""},
      {"Item", "vObject", ""},
      {"Item*", "vPointer", ""},
      {"Item**", "vPointerPointer", ""},
      {"Item", "vImbed", "imbed"},
      {"ADRoleCollection", "vRoles", ""},
      {"sequence<octet>", "sOctet", ""},
      {"sequence<string>", "sString", ""},
      {"sequence<char*>", "sCharStar", ""},
      {"sequence<char>", "sChar", ""},
      {"sequence<boolean>", "sBoolean", ""},
      {"sequence<short>", "sShort", ""},
      {"sequence<unsigned short>", "sUShort", ""},
      {"sequence<long>", "sLong", ""},
      {"sequence<unsigned long>", "sULong", ""},
      {"sequence<float>", "sFloat", ""},
      {"sequence<double>", "sDouble", ""},
      {"_IDL_SEQUENCE_", "sBare", ""},
      {"readonly string", "rString", ""},
      {"readonly long", "rLong", ""},
      {"readonly double", "rDouble", ""},
      {"readonly Item", "rObject", ""},
      {"readonly sequence<long>", "rLongs", ""},
      {"readonly sequence<string>", "rStrings", ""},
      {"readonly sequence<octet>", "rOctets", ""},
      {"string", "uString", "userSetter"},
      {"long", "uLong", "userSetter"},
      {"double", "uDouble", "userSetter"},
      {"Item", "uObject", "userSetter"},
      {"long", "stLong", "static"},
      {"string", "stString", "static"},
      {"long", "xLong", "adIndex=\"ordered, no_duplicates\""},
      {"string", "xString", "indexable"},
      {"double", "xDouble", "adIndex=\"ordered\""},
      {"string", "nData", "userData"},
      {"long", "nVersioned", "nonVersioned"},
      {"string", "kString", "noDelete"},
      {"string", "cString", "bulkChangeType"},
      {"long", "cLong", "noneChangeType"},
      {"long", "mLong", "runtime, mandatory, rvinternal, noInherit"},
      {"long", "pLong", "indexPath=\"a, b\", adIndex=\"ordered\""},
      {"ADRoleCollection", "xRoles", "setIndex=\"weight, Item, ordered, no_duplicates\""},
  };
  return members;
}

// Methods with every modifier the header and body read.
const char* const methods =
    "  long plain(in long a, in string b, in double c);\n"
    "  void outs(out long a, inout string b, inout Item* c);\n"
    "  void withConst(in const long v);\n"
    "  long virt(in long a);\n"
    "  long stat(in long a);\n"
    "  long konst();\n"
    "  string apiName(in long a, in const long b, in string c);\n"
    "  void apiVoid();\n"
    "  Item* apiItem();\n"
    "  Item apiValue();\n"
    "  short apiShort();\n"
    "  boolean apiFlag(in boolean on);\n"
    "  double apiDouble(in double x);\n"
    "  long apiLong();\n"
    "  void open1(in long a);\n"
    "  void open2(in string a);\n"
    "  Item starred();\n"
    "  long refs(in long a, inout long b);\n"
    "  long defaults(in long a, in long b);\n"
    "  void setUp();\n"
    "  void tearDown();\n"
    "  void versionStart();\n"
    "  void versionEnd();\n";

const char* const methodModifiers =
    "    virt: virtual;\n"
    "    stat: static;\n"
    "    konst: const;\n"
    "    apiName: api;\n"
    "    apiVoid: api, virtual;\n"
    "    apiItem: api;\n"
    "    apiValue: api;\n"
    "    apiShort: api;\n"
    "    apiFlag: api;\n"
    "    apiDouble: api;\n"
    "    apiLong: api;\n"
    "    open1: overload;\n"
    "    open2: overload;\n"
    "    starred: star;\n"
    "    refs: ref=\"b,return\";\n"
    "    defaults: b=5;\n"
    "    setUp: initFunc;\n"
    "    tearDown: termFunc;\n"
    "    versionStart: initFunc, versioned;\n"
    "    versionEnd: termFunc, versioned;\n"
    "    adCreateConstraint : checkCreate, checkAgain;\n"
    "    adUpdateConstraint : vLong=checkUpdate, checkAgainUpdate, vString=checkUpdate;\n";

class IdlFile {
public:
  // Without the base IDL files the file declares the base classes itself.
  explicit IdlFile(const std::string& dll, bool baseIncludes = true) : dll_(dll) {
    if (baseIncludes) text_ += "#include <rvpart.idl>\n#include <adlink.idl>\n\n";
    text_ += "interface ADRoleCollection;\n\n";
  }
  void add(const std::string& text) { text_ += text; }
  // An interface of this file's DLL with its members and implementation items.
  void addClass(const std::string& name, const std::string& parent, const std::string& body,
                const std::string& implementation) {
    text_ += "interface " + name + " : " + parent + "\n{\n" + body + "\n  #ifdef __QOBIDL__\n    implementation\n    {\n";
    text_ += "    adToolInterface = " + name + ";\n    dllname = " + dll_ + ";\n" + implementation;
    text_ += "    };\n  #endif\n};\n\n";
  }
  bool write(const std::string& folder) const {
    std::ofstream out(folder + "/" + dll_ + "_.idl", std::ios::binary);
    out << text_;
    out.close();
    // The constraint functions the model names are declared in a header of
    // the user's own, which the include list names.
    std::string upper = dll_;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::ofstream list(folder + "/" + upper + ".INC", std::ios::binary);
    list << "matrixchecks\n";
    list.close();
    return !out.fail() && !list.fail();
  }

private:
  std::string dll_;
  std::string text_;
};

// The kernel's collector and version classes, which no base IDL file holds.
const char* const collectorBases =
    "interface RVCollectorClass : RVPart\n{\n};\n\n"
    "interface RVCollectorClass_version : ADObject\n{\n};\n\n"
    "interface RVVersion : RVPart\n{\n};\n\n"
    "interface ADViewRoot : ADObject\n{\n};\n\n";

std::string memberLines(const std::vector<Member>& members, std::string& modifiers) {
  std::string body;
  for (const Member& m : members) {
    std::string declaration = m.declaration;
    std::string readonly;
    if (declaration.rfind("readonly ", 0) == 0) {
      readonly = "readonly ";
      declaration = declaration.substr(9);
    }
    body += "  " + readonly + "attribute " + declaration + " " + m.name + ";\n";
    if (!m.modifiers.empty()) modifiers += "    " + m.name + ": " + m.modifiers + ";\n";
  }
  return body;
}

// Value members and methods in a plain class, a collector class (written as
// its version class and itself) and a class written as a version class of a
// collector; a subclass names inherited members in its modifier statements.
IdlFile valuesFile(const std::string& dll, const std::string& kind) {
  IdlFile file(dll);
  file.add(collectorBases);
  file.addClass("Item", "RVPart", "  attribute long weight;\n", "    adClassExtent = none;\n");
  file.addClass("Revision", "RVVersion", "  attribute string label;\n  attribute Item item;\n",
                "    adClassExtent = unversioned;\n");
  file.addClass("Note", "ADAnnotatedObject", "  attribute string text;\n", "    adClassExtent = none;\n");
  file.addClass("Root", "ADViewRoot", "  attribute long id;\n  attribute string name;\n",
                "    adClassExtent = unversioned;\n    extentSegment = 3;\n    id: adIndex=\"ordered, no_duplicates\";\n"
                "    name: adIndex=\"ordered\";\n");
  file.addClass("Scratch", "RVPart", "  attribute string text;\n  attribute long count;\n",
                "    adClassExtent = unversioned;\n    transient;\n    abstract;\n"
                "    count: adIndex=\"ordered\";\n");
  std::string modifiers;
  std::string body = memberLines(valueMembers(), modifiers) + "\n" + methods;
  std::string extent = kind == "plain" ? "    adClassExtent = unversioned;\n" : "    adClassExtent = versioned;\n";
  if (kind == "plain") {
    file.addClass("Holder", "RVPart", body, extent + modifiers + methodModifiers);
  } else if (kind == "collector") {
    file.addClass("Holder", "RVCollectorClass", body, extent + modifiers + methodModifiers);
  } else {
    // Declared apart from its collector, the version class keeps versioned
    // members and methods only: every one is marked.
    std::string versioned;
    for (const Member& m : valueMembers()) versioned += "    " + m.name + ": versioned;\n";
    const std::string methodText = methods;
    for (size_t open = methodText.find('('); open != std::string::npos; open = methodText.find('(', open + 1)) {
      size_t start = methodText.rfind(' ', open) + 1;
      versioned += "    " + methodText.substr(start, open - start) + ": versioned;\n";
    }
    file.addClass("Doc", "RVCollectorClass", "  attribute long pages;\n", "    adClassExtent = versioned;\n");
    file.addClass("Holder", "RVCollectorClass_version", body,
                  extent + "    collector = Doc;\n" + versioned + modifiers + methodModifiers);
  }
  if (kind != "version")
    file.addClass("Heir", "Holder", "  attribute long own;\n",
                  "    adClassExtent = none;\n"
                  "    vString: noInherit;\n    vCharStar: noInherit;\n    sOctet: noInherit;\n    vImbed: noInherit;\n"
                  "    sLong: noInherit;\n    vDouble: noInherit;\n    virt: noInherit;\n");
  return file;
}

const char* const cards[] = {"1-1", "1-N", "N-1", "N-N"};

std::string reverse(const std::string& card) { return {card[2], card[1], card[0]}; }
std::string tag(const std::string& card) { return {card[0] == '1' ? 'O' : 'M', card[2] == '1' ? 'O' : 'M'}; }
// A relationship to one object has the far class's type, any other a collection.
std::string attributeType(const std::string& card, const std::string& type) {
  return card[2] == '1' ? type : std::string("ADRoleCollection");
}

// Every cardinality from both ends between two classes, directly and
// through link classes, with the primary end on either side, owned and not,
// plus a virtual one-to-one self relationship and virtual link members. In
// the collector kind A is a collector whose members are versioned, but for
// its relationships with itself.
IdlFile relationshipsFile(const std::string& dll, const std::string& kind) {
  IdlFile file(dll);
  file.add(collectorBases);
  const std::string base = kind == "plain" ? "RVPart" : "RVCollectorClass";
  const std::string self = kind == "plain" ? "" : "nonVersioned, ";
  std::string aBody, aMods, bBody, bMods;
  // Each link class with its source end in A and its target end in B.
  struct Link {
    std::string name, source, target;
  };
  std::vector<Link> links;
  for (const std::string card : cards) {
    const std::string back = reverse(card);
    const std::string t = tag(card), bt = tag(back);
    // Direct, both ends.
    aBody += "  attribute " + attributeType(card, "B") + " d" + t + ";\n";
    aMods += "    d" + t + ": adTarget=\"B::e" + bt + "\", card=\"" + card + "\";\n";
    bBody += "  attribute " + attributeType(back, "A") + " e" + bt + ";\n";
    bMods += "    e" + bt + ": adTarget=\"A::d" + t + "\", adControlling=onLast, card=\"" + back + "\";\n";
    // Through a link class, primary on A's end.
    const std::string link = "L" + t;
    aBody += "  attribute " + attributeType(card, "B") + " l" + t + ";\n";
    aMods += "    l" + t + ": adPrimary, adLink=" + link + ", adTarget=\"B::m" + bt + "\", adOrdered, adMin=1, adMax=5, card=\"" +
             card + "\";\n";
    bBody += "  attribute " + attributeType(back, "A") + " m" + bt + ";\n";
    bMods += "    m" + bt + ": adInverse, adLink=" + link + ", adTarget=\"A::l" + t + "\", card=\"" + back + "\";\n";
    links.push_back({link, "l" + t, "m" + bt});
  }
  aBody += "  attribute A spouse;\n  attribute ADRoleCollection friends;\n  attribute ADRoleCollection vLinks;\n";
  aBody += "  attribute ADRoleCollection many;\n";
  aMods += "    spouse: " + self + "adTarget=\"A::spouse\", card=\"1-1\", virtual;\n";
  aMods += "    friends: " + self + "adTarget=\"A::friends\", card=\"N-N\", virtual;\n";
  aMods += "    many: card=\"1-N\";\n";
  // A versioned virtual link is refused (see the refused files).
  aMods += "    vLinks: " + self + "adPrimary, adLink=VLink, adTarget=\"B::vBack\", card=\"1-N\", virtual;\n";
  bBody += "  attribute A vBack;\n  attribute A plainRef;\n";
  bMods += "    vBack: adLink=VLink, adTarget=\"A::vLinks\", card=\"N-1\";\n";
  bMods += "    plainRef: card=\"N-1\";\n";
  std::string extent = kind == "plain" ? "    adClassExtent = unversioned;\n" : "    adClassExtent = versioned;\n";
  file.addClass("A", base, aBody, extent + aMods);
  file.addClass("B", "RVPart", bBody, "    adClassExtent = unversioned;\n" + bMods);
  // A subclass that names inherited relationships in modifier statements.
  file.addClass("AHeir", "A", "  attribute long own;\n",
                "    adClassExtent = none;\n    dOO: noInherit;\n    dMM: noInherit;\n    lOM: noInherit;\n"
                "    many: noInherit;\n");
  for (const Link& link : links)
    file.addClass(link.name, "ADLink", "  attribute long quantity;\n",
                  "    adClassExtent = none;\n    adSource=\"A::" + link.source + "\";\n    adTarget=\"B::" + link.target +
                      "\";\n    adDeleteConstraint : checkRemove;\n");
  file.addClass("VLink", "ADLink", "", "    adClassExtent = unversioned;\n    adSource=\"A::vLinks\";\n    adTarget=\"B::vBack\";\n");
  return file;
}

// A version class declared apart from its collector Doc: its versioned
// relationships of every cardinality without a far end, and owned ones where
// it is the only owner.
IdlFile versionRelationshipsFile(const std::string& dll) {
  IdlFile file(dll);
  file.add(collectorBases);
  file.addClass("B", "RVPart", "  attribute long weight;\n", "    adClassExtent = unversioned;\n");
  file.addClass("Doc", "RVCollectorClass", "  attribute long pages;\n", "    adClassExtent = versioned;\n");
  std::string body, modifiers;
  for (const std::string card : cards) {
    const std::string t = tag(card);
    body += "  attribute " + attributeType(card, "B") + " d" + t + ";\n";
    modifiers += "    d" + t + ": versioned, card=\"" + card + "\";\n";
    if (card[0] != '1') continue;
    body += "  attribute " + attributeType(card, "B") + " o" + t + ";\n";
    modifiers += "    o" + t + ": versioned, adControlling=onLast, card=\"" + card + "\";\n";
  }
  file.addClass("A", "RVCollectorClass_version", body,
                "    adClassExtent = versioned;\n    collector = Doc;\n" + modifiers);
  return file;
}

// The kernel's classes declared again with the DLL name of the repository's
// global DLL, as model files written against the repository's own base IDL
// declare them; a versioned member of a plain class; a collector whose
// versions derive from RVVersion.
IdlFile kernelBasesFile(const std::string& dll) {
  IdlFile file(dll, false);
  const char* const bases[][2] = {
      {"ADObject", ""},           {"ADLink", "ADObject"},       {"ADViewRoot", "ADObject"},
      {"ADAnnotatedObject", "ADViewRoot"}, {"RVPart", "ADViewRoot"}, {"RVVersion", "RVPart"},
      {"RVCollectorClass", "RVPart"},      {"RVCollectorClass_version", "ADObject"},
  };
  for (const auto& [name, parent] : bases) {
    file.add(std::string("interface ") + name + (*parent ? std::string(" : ") + parent : std::string()) + "\n{\n");
    file.add("  attribute long own" + std::string(name) + ";\n  #ifdef __QOBIDL__\n    implementation\n    {\n");
    file.add("    dllname = QORWGLO;\n    };\n  #endif\n};\n\n");
  }
  file.addClass("Plain", "RVPart", "  attribute long size;\n  attribute string label;\n  attribute Plain next;\n",
                "    adClassExtent = unversioned;\n    size: versioned;\n    label: versioned;\n"
                "    next: versioned, card=\"N-1\";\n");
  file.addClass("Note", "RVCollectorClass", "  attribute long pages;\n",
                "    adClassExtent = versioned;\n    versionParent = RVVersion;\n");
  return file;
}

// A construct that schemout refuses, in a file of its own: a class holding
// one member of that declaration.
IdlFile refusedFile(const std::string& dll, const std::string& declaration, const std::string& base = "RVPart",
                    const std::string& modifiers = "") {
  IdlFile file(dll);
  file.add(collectorBases);
  file.addClass("Item", "RVPart", "  attribute long weight;\n", "    adClassExtent = none;\n");
  file.addClass("Holder", base, "  attribute long first;\n  attribute " + declaration + " refused;\n  attribute Holder back;\n",
                "    adClassExtent = none;\n" + modifiers);
  if (modifiers.find("Link") != std::string::npos)
    file.addClass("Link", "ADLink", "", "    adClassExtent = none;\n    adSource=\"Holder::refused\";\n    adTarget=\"Holder::back\";\n");
  return file;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: matrix_writer <folder>\n";
    return 2;
  }
  const std::string folder = argv[1];
  bool ok = true;
  {
    std::ofstream checks(folder + "/matrixchecks.hpp", std::ios::binary);
    checks << "// The constraint functions that the matrix models name.\n"
              "int checkCreate(ADObject *object);\nint checkAgain(ADObject *object);\n"
              "int checkUpdate(ADObject *object, const char *member);\n"
              "int checkAgainUpdate(ADObject *object, const char *member);\n"
              "int checkRemove(ADObject *source, ADObject *target, const char *link);\n";
    checks.close();
    ok = !checks.fail();
  }
  for (const char* kind : {"plain", "collector", "version"}) {
    ok = valuesFile(std::string("mv") + kind, kind).write(folder) && ok;
    if (std::string(kind) != "version") ok = relationshipsFile(std::string("mr") + kind, kind).write(folder) && ok;
  }
  ok = versionRelationshipsFile("mrversion").write(folder) && ok;
  ok = kernelBasesFile("mkbases").write(folder) && ok;
  ok = refusedFile("mxseqoid", "sequence<OIDstruct>").write(folder) && ok;
  ok = refusedFile("mxseqobj", "sequence<Item>").write(folder) && ok;
  ok = refusedFile("mxverlink", "ADRoleCollection", "RVCollectorClass",
                   "    refused: adPrimary, adLink=Link, adTarget=\"Holder::back\", card=\"1-N\";\n"
                   "    back: nonVersioned, adLink=Link, adTarget=\"Holder::refused\", card=\"N-1\";\n")
           .write(folder) && ok;
  {
    // A link class written as a collector, refused at its interface line.
    IdlFile file("mxcollink");
    file.add(collectorBases);
    file.addClass("P", "RVPart", "  attribute ADRoleCollection outs;\n",
                  "    outs: adPrimary, adLink=Flow, adTarget=\"Q::ins\", card=\"1-N\";\n");
    file.addClass("Q", "RVPart", "  attribute P ins;\n", "    ins: adLink=Flow, adTarget=\"P::outs\", card=\"N-1\";\n");
    file.addClass("Flow", "ADLink", "  attribute long amount;\n",
                  "    versionClass = FlowVersion;\n    versionParent = ADLink;\n    adSource=\"P::outs\";\n"
                  "    adTarget=\"Q::ins\";\n");
    ok = file.write(folder) && ok;
  }
  {
    // A version class declared beside the collector that writes it.
    IdlFile file("mxversionpair");
    file.add(collectorBases);
    file.addClass("Drawing", "RVCollectorClass", "  attribute long pages;\n",
                  "    adClassExtent = versioned;\n    versionClass = DrawingRev;\n");
    file.addClass("DrawingRev", "RVCollectorClass_version", "  attribute long extra;\n",
                  "    adClassExtent = versioned;\n    collector = Drawing;\n    extra: versioned;\n");
    ok = file.write(folder) && ok;
  }
  ok = refusedFile("mxownedshared", "Item", "RVPart", "    refused: adControlling=onLast, card=\"N-1\";\n").write(folder) && ok;
  ok = refusedFile("mxversionfar", "Item", "RVCollectorClass_version",
                   "    collector = Doc;\n    refused: versioned, adTarget=\"Item::weight\", card=\"N-1\";\n")
           .write(folder) && ok;
  ok = refusedFile("mxverlinkvirtual", "ADRoleCollection", "RVCollectorClass",
                   "    refused: adPrimary, adLink=Link, adTarget=\"Item::weight\", card=\"1-N\", virtual;\n")
           .write(folder) && ok;
  if (!ok) std::cerr << "cannot write the matrix IDL into " << folder << "\n";
  return ok ? 0 : 1;
}
