// Member descriptors: type mapping, the flag word decoded from modifiers,
// the compound adRel modifier, the type column and the flag names the
// member tables write.
#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <set>

#include "emitters.h"
#include "member_descriptor.h"
#include "model_check.h"
#include "output_names.h"
#include "test_support.h"
#include "text_printer.h"

namespace schemout {
namespace {

// Builds the state a type is mapped in: modulePrefix gets a trailing underscore, so stateFor("m",
// "C") strips "m_" and then "C_" from scoped type names, turning "m_C_Kind" into "Kind".
EmitterState stateFor(const std::string& module, const std::string& cls) {
  EmitterState state;
  state.modulePrefix = module + "_";
  state.currentClassName = cls;
  return state;
}

// An IDL type, the C++ type it gives and the flags it sets.
struct TypeCase {
  const char* idl;
  const char* cpp;
  // The bits the mapping or the descriptor sets, 0 when none.
  uint32_t flags;
};

// Type words match in any case ("Short" gives short, "UNSIGNED LONG" gives unsigned long). A
// trailing star on long is dropped. "_IDL_SEQUENCE_" adds SEQUENCE before the element is mapped.
// Among the plain words only string adds STDTYPE here.
TEST(MapIdlType, MapsTypeWordsAndStripsScopePrefixes) {
  const TypeCase cases[] = {
      {"string", "char *", STDTYPE},
      {"_IDL_SEQUENCE_string", "char *", SEQUENCE | STDTYPE},
      {"boolean", "int", 0},
      {"Short", "short", 0},
      {"long", "long", 0},
      {"long*", "long", 0},
      {"OIDstruct", "OIDstruct", 0},
      {"UNSIGNED LONG", "unsigned long", 0},
      {"unsigned short", "unsigned short", 0},
      {"unsigned char", "unsigned char", 0},
      {"float", "float", 0},
      {"double", "double", 0},
      {"_IDL_SEQUENCE_Part", "Part", SEQUENCE},
      {"_IDL_SEQUENCE_octet", "octet", SEQUENCE},
      // Type words are whole words: class names that begin with one stay.
      {"Longitude", "Longitude", 0},
      {"longName", "longName", 0},
      {"StringTable", "StringTable", 0},
      {"Shortcut", "Shortcut", 0},
      {"Doubleton", "Doubleton", 0},
      {"FloatRate", "FloatRate", 0},
      {"unsigned longer", "unsigned longer", 0},
      // Module m, class C.
      {"m_C_Kind", "Kind", 0},
      {"M_Other", "Other", 0},
      {"Other", "Other", 0},
      {"m_D_Kind", "D_Kind", 0},
  };
  // Module m, class C. "M_Other" shows that the module prefix matches in any case. "m_D_Kind"
  // keeps "D_" because D is not the current class.
  EmitterState state = stateFor("m", "C");
  for (const TypeCase& c : cases) {
    // Reset for each case, so the expected bits are those this one call sets.
    uint32_t flags = 0;
    EXPECT_EQ(mapIdlType(c.idl, state, &flags), c.cpp) << c.idl;
    EXPECT_EQ(flags, c.flags) << c.idl;
  }
  // With no current class only "m_" is stripped, so the same name keeps its class part.
  EXPECT_EQ(mapIdlType("m_C_Kind", stateFor("m", "")), "C_Kind");
}

// One attribute "x" of the given type with one modifier line, in a class
// that is no collector.
MemberDescriptor describe(const std::string& type, const std::string& modifiers, bool readOnly = false) {
  // The model lives only inside this call; the descriptor is copied out of it.
  SchemaModel model;
  std::string text = "interface A { " + std::string(readOnly ? "readonly " : "") + "attribute " + type + " x; ";
  // Without modifiers no implementation block is written, so a member with no modifier line is
  // covered too.
  if (!modifiers.empty()) text += "implementation { x: " + modifiers + "; }; ";
  testing::parseOrFail(text + "};", model);
  // Module abc and class A. The class has only the one attribute, so exactly one descriptor is
  // expected.
  std::vector<MemberDescriptor> list = buildMemberDescriptors(model.classes.at(0), stateFor("abc", "A"));
  EXPECT_EQ(list.size(), 1u);
  MemberDescriptor d = list.at(0);
  // Both pointers point into the local model, which is destroyed on return; nulling them keeps the
  // returned copy from holding dangling addresses.
  d.modifiers = nullptr;  // the model is gone
  d.attribute = nullptr;
  return d;
}

// Const qualifiers, even repeated, and references are dropped from the stored type. char* is
// written "char *" like string and sets STAR and STDTYPE. A class pointer keeps its stars in the
// name and sets STAR without STDTYPE.
TEST(MemberDescriptors, MembersAreStoredWithoutConstOrReferenceAndACharPointerIsAText) {
  const TypeCase cases[] = {
      {"const long", "long", ATTRIB | STDTYPE},
      {"const const short", "short", ATTRIB | STDTYPE},
      {"DSModelCollection&", "DSModelCollection", ATTRIB},
      {"const Part&", "Part", ATTRIB},
      {"char*", "char *", ATTRIB | STAR | STDTYPE},
      {"sequence<char*>", "char *", ATTRIB | SEQUENCE | STAR | STDTYPE},
      {"string", "char *", ATTRIB | STAR | STDTYPE},
      {"Part*", "Part*", ATTRIB | STAR},
      {"Part**", "Part**", ATTRIB | STAR},
  };
  for (const TypeCase& c : cases) {
    MemberDescriptor d = describe(c.idl, "");
    EXPECT_EQ(d.typeName, c.cpp) << c.idl;
    EXPECT_EQ(d.flags, c.flags) << c.idl;
  }
}

// Modifier words match in any case, mostly with or without the "ad" prefix. Every card form sets
// REL: "1-1" gives CARD_11, "N-1" gives CARD_N1, "1-N" or "1" gives CARD_1N, and "N-N", "M-N", a
// bare card or an empty value give CARD_MN; the to-many forms add EMBSET. "static" sets CARD_11
// and CARD_MN without REL, "=no" cancels ordered, and two card modifiers add up their bits.
TEST(MemberDescriptors, EachModifierSetsItsFlagsWhateverItsCase) {
  struct Case {
    const char* modifiers;
    uint32_t flags;  // besides ATTRIB and STDTYPE of the type long
  };
  const Case cases[] = {
      {"RUNTIME", RUNTIME},
      {"card=\"1-1\"", REL | CARD_11},
      {"CARD=\"1-N\"", REL | CARD_1N | EMBSET},
      {"card=\"N-1\"", REL | CARD_N1},
      {"card=\"N-N\"", REL | CARD_MN | EMBSET},
      {"card=\"M-N\"", REL | CARD_MN | EMBSET},
      {"card", REL | CARD_MN | EMBSET},
      {"card=\"1\"", REL | CARD_1N | EMBSET},
      {"card=\"\"", REL | CARD_MN | EMBSET},
      {"ADMIN=2", RELMINMAX},
      {"adMax=5", RELMINMAX},
      {"controlling", CONT},
      {"AdControlling=onLast", CONT},
      {"mandatory", MAND},
      {"primary", PRIM},
      {"adPrimary", PRIM},
      {"relObj=L", RELOBJ},
      {"ADLINK=L", RELOBJ},
      {"Ordered", ORDER},
      {"adOrdered", ORDER},
      {"ordered=no", 0},
      {"ordered=NO", 0},
      {"adRel=\"allowDups\"", REL | DUPS},
      {"adrel=\"ordered\"", REL | ORDER},
      {"index=\"ordered\"", INDEXABLE},
      {"adIndex=\"copy_key\"", INDEXABLE},
      {"indexPath=\"a.b\"", INDEXABLE},
      {"adIndexPath=\"a.b\"", INDEXABLE},
      {"indexable", INDEXABLE},
      {"adIndexable", INDEXABLE},
      {"setIndex=\"p,E,ordered\"", INDEXABLE},
      {"userData", NODATA},
      {"noData", NODATA},
      {"NOINHERIT", NOINHERIT},
      {"static", CARD_11 | CARD_MN},
      {"versioned", VERSIONED},
      {"bulkChangeType", BULKCHNG},
      {"noneChangeType", NONECHNG},
      {"rvinternal", RVINTERNAL},
      {"noDelete", NODELETE},
      {"nonVersioned", 0},
      {"adInverse, isRelationship, imbed=yes, userSetter, virtual", 0},
      {"card=\"1-N\", card=\"N-N\"", REL | CARD_1N | CARD_MN | EMBSET},
  };
  // long always contributes ATTRIB and STDTYPE, so each case states only the modifier's own bits.
  for (const Case& c : cases) EXPECT_EQ(describe("long", c.modifiers).flags, ATTRIB | STDTYPE | c.flags) << c.modifiers;
}

// READONLY comes from the readonly keyword. DSEnum and char count as standard types while Interval
// and Character do not, so the whole name decides. ADRoleCollection sets EMBSET.
TEST(MemberDescriptors, TypesGiveStarStdtypeSequenceAndReadonly) {
  struct Case {
    const char* type;
    bool readOnly;
    const char* typeName;
    uint32_t flags;
  };
  const Case cases[] = {
      {"string", false, "char *", ATTRIB | STDTYPE | STAR},
      {"sequence<string>", false, "char *", ATTRIB | STDTYPE | STAR | SEQUENCE},
      {"boolean", true, "int", ATTRIB | STDTYPE | READONLY},
      {"DSEnum", false, "DSEnum", ATTRIB | STDTYPE},
      {"char", false, "char", ATTRIB | STDTYPE},
      {"Interval", false, "Interval", ATTRIB},
      {"Character", false, "Character", ATTRIB},
      {"Part*", false, "Part*", ATTRIB | STAR},
      {"ADRoleCollection", false, "ADRoleCollection", ATTRIB | EMBSET},
      {"sequence<octet>", false, "octet", ATTRIB | SEQUENCE},
  };
  for (const Case& c : cases) {
    MemberDescriptor d = describe(c.type, "", c.readOnly);
    EXPECT_EQ(d.typeName, c.typeName) << c.type;
    EXPECT_EQ(d.flags, c.flags) << c.type;
  }
}

// adTarget "Part::owner" splits into the type Part and the target member owner, replacing the
// declared type Owner. A member without these modifiers keeps the texts "0" and "n" and has no
// index path.
TEST(MemberDescriptors, RelationshipTextsFollowTheModifiers) {
  MemberDescriptor d = describe("Owner", "adTarget=\"Part::owner\", adLink=Link1, adMin=1, adMax=4");
  EXPECT_EQ(d.typeName, "Part");
  EXPECT_EQ(d.targetMember, "owner");
  EXPECT_EQ(d.linkClass, "Link1");
  EXPECT_EQ(d.minText, "1");
  EXPECT_EQ(d.maxText, "4");
  MemberDescriptor plain = describe("long", "");
  EXPECT_EQ(plain.minText, "0");
  EXPECT_EQ(plain.maxText, "n");
  EXPECT_FALSE(plain.indexPath.has_value());

  // adSource also replaces the type but names no member.
  EXPECT_EQ(describe("long", "adSource=Part").typeName, "Part");
  EXPECT_EQ(describe("long", "adSource=Part").targetMember, "");
  // An extra colon still leaves the member as x.
  EXPECT_EQ(describe("long", "adTarget=\"Part:::x\"").targetMember, "x");
  // The last value of a repeated modifier wins in the descriptor.
  EXPECT_EQ(describe("long", "adMax=5, adMax=9").maxText, "9");
  // Index kind and path texts are kept whole, commas included.
  EXPECT_EQ(describe("long", "index=\"ordered, no_duplicates\"").indexKind, "ordered, no_duplicates");
  EXPECT_EQ(describe("long", "indexPath=\"a.b,c\"").indexPath, "a.b,c");
}

// Members of RVCollectorClass, and of a class derived from it, are VERSIONED unless marked
// NONVERSIONED in any case. A class that only names a versionClass gets VERSIONED only on the
// member marked versioned.
TEST(MemberDescriptors, CollectorMembersAreVersionedUnlessMarkedNot) {
  SchemaModel model;
  testing::parseOrFail("interface RVCollectorClass { attribute long base; };\n"
                       "interface Doc : RVCollectorClass { attribute long a; attribute long b;\n"
                       "  implementation { b: NONVERSIONED; }; };\n"
                       "interface Plain { attribute long c; attribute long d;\n"
                       "  implementation { versionClass = PV; d: versioned; }; };\n",
                       model);
  // One VERSIONED bit per member the class itself declares, in declaration order: Doc yields two
  // entries, without the inherited base.
  auto flagsOf = [&](size_t cls) {
    std::vector<uint32_t> flags;
    for (const MemberDescriptor& d : buildMemberDescriptors(model.classes[cls], stateFor("abc", "")))
      flags.push_back(d.flags & VERSIONED);
    return flags;
  };
  EXPECT_EQ(flagsOf(0), (std::vector<uint32_t>{VERSIONED}));
  EXPECT_EQ(flagsOf(1), (std::vector<uint32_t>{VERSIONED, 0}));
  EXPECT_EQ(flagsOf(2), (std::vector<uint32_t>{0, VERSIONED}));
}

// The hexadecimal words are compared whole, so any bit gained or lost on the fixture's members
// fails the test.
TEST(MemberDescriptors, ServspecMembersDecodeAsTheEditorMeantThem) {
  SchemaModel model;
  testing::parseOrFail(testing::readFixture("server_idl.i"), model);
  const ClassRecord* owner = model.findClass("Owner");
  ASSERT_NE(owner, nullptr);
  std::vector<MemberDescriptor> list = buildMemberDescriptors(*owner, stateFor("ABC_", "Owner"));
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].flags, 0x00300148u);  // name: string, noData, adIndex
  EXPECT_EQ(list[0].indexKind, "ordered, no_duplicates");
  EXPECT_EQ(list[1].flags, 0x00000118u);  // size: readonly long
  EXPECT_EQ(list[2].flags, 0x08022A0Bu);  // parts: the primary one-to-many end through OwnerPart
  EXPECT_EQ(list[2].typeName, "Part");
  EXPECT_EQ(list[2].targetMember, "owner");
  EXPECT_EQ(list[2].linkClass, "OwnerPart");
  EXPECT_EQ(list[3].flags, 0x0000000Au);  // spare: no cardinality, so a plain member of the target class
  EXPECT_EQ(list[3].typeName, "Part");
  // The descriptors point at the model's own attribute and modifier list, not at copies.
  EXPECT_EQ(list[0].attribute, &owner->attributes[0]);
  EXPECT_EQ(list[0].modifiers, &owner->attributes[0].modifiers);

  std::vector<MemberDescriptor> part = buildMemberDescriptors(*model.findClass("Part"), stateFor("ABC_", "Part"));
  ASSERT_EQ(part.size(), 2u);
  EXPECT_EQ(part[0].flags, 0x04409108u);  // counter: static, noInherit, noneChangeType
  EXPECT_EQ(part[1].flags, 0x0040400Bu);  // owner: the many-to-one end, noInherit
}

// Items are separated by blanks, each with an optional argument in parentheses. controlling sets
// CONT only with onLast or always, in any case. link sets RELOBJ and takes its argument up to the
// first blank, even without a closing parenthesis. target without "::" sets only the type. Unknown
// items and a bare argument are skipped. REL is never set here.
TEST(ParseRelModifier, DecodesItemsWithAndWithoutArguments) {
  struct Case {
    const char* value;
    uint32_t flags;
    const char* typeName;
    const char* targetMember;
    const char* linkClass;
  };
  const Case cases[] = {
      {"controlling(onLast) link(Link1) target(Part::owner)", CONT | RELOBJ, "Part", "owner", "Link1"},
      {"controlling(sometimes)", 0, "T", "", ""},
      {"adControlling(ALWAYS) allowDups adAllowDups", CONT | DUPS, "T", "", ""},
      {"   ordered    primary  ", ORDER | PRIM, "T", "", ""},
      {"adOrdered adPrimary adLink(L)", ORDER | PRIM | RELOBJ, "T", "", "L"},
      {"(x) unknown(y) link(A B)", RELOBJ, "T", "", "A"},
      {"link(A", RELOBJ, "T", "", "A"},
      {"target(Part)", 0, "Part", "", ""},
      {"", 0, "T", "", ""},
  };
  for (const Case& c : cases) {
    MemberDescriptor d;
    // Preset so that a field the value leaves alone reads back as T, 0 or empty.
    d.typeName = "T";
    d.flags = 0;
    parseRelModifier(c.value, d);
    EXPECT_EQ(d.flags, c.flags) << c.value;
    EXPECT_EQ(d.typeName, c.typeName) << c.value;
    EXPECT_EQ(d.targetMember, c.targetMember) << c.value;
    EXPECT_EQ(d.linkClass, c.linkClass) << c.value;
  }
  // Link names have no length limit: all 300 characters are kept.
  MemberDescriptor longWord;
  parseRelModifier("link(" + std::string(300, 'L') + ")", longWord);
  EXPECT_EQ(longWord.linkClass.size(), 300u);
}

// The column is 30 wide: "Part*" gets 25 spaces. A CARD_1N or CARD_MN member becomes
// "os_collection&", and exactly ADRoleCollection becomes "os_set". STAR and REFERENCE append "*"
// and "&". From 30 characters on no padding is added. A 50-character name with its star passes; a
// 51-character name gives an empty column and one fault.
TEST(FormatTypeColumn, PadsTheTypeAndRefusesOneTooLong) {
  struct Case {
    std::string type;
    uint32_t flags;
    std::string column;
  };
  const Case cases[] = {
      {"Part", STAR, "Part*" + std::string(25, ' ')},
      {"x", CARD_1N, "os_collection&" + std::string(16, ' ')},
      {"x", CARD_MN | STAR, "os_collection&*" + std::string(15, ' ')},
      {"ADRoleCollection", 0, "os_set" + std::string(24, ' ')},
      {"ADRoleCollectionX", 0, "ADRoleCollectionX" + std::string(13, ' ')},
      {"long", STAR | REFERENCE, "long*&" + std::string(24, ' ')},
      {std::string(30, 'a'), 0, std::string(30, 'a')},
      {std::string(31, 'a'), 0, std::string(31, 'a')},
      {std::string(50, 'a'), STAR, std::string(50, 'a') + "*"},
  };
  for (const Case& c : cases) {
    std::vector<ModelFault> faults;
    // 3 is the line a fault would carry; none is expected here.
    EXPECT_EQ(formatTypeColumn(c.type, c.flags, 3, faults), c.column) << c.type;
    EXPECT_TRUE(faults.empty());
  }
  std::vector<ModelFault> faults;
  std::string tooLong(51, 'b');
  EXPECT_EQ(formatTypeColumn(tooLong, 0, 7, faults), "");
  ASSERT_EQ(faults.size(), 1u);
  // The fault keeps the line passed in and names the whole type.
  EXPECT_EQ(faults[0].line, 7);
  EXPECT_EQ(faults[0].message, "ERROR: " + tooLong + " is too long");
}

// The flags of the member tables; their names are what the kernel reads back.
constexpr uint32_t kMemberFlags[] = {
    REL,     RELOBJ,  ATTRIB,  READONLY, RUNTIME,   STAR,      REFERENCE,  STDTYPE,  CONT,     MAND,
    PRIM,    CARD_11, CARD_1N, CARD_N1,  CARD_MN,   DUPS,      ORDER,      RELMINMAX, SEQUENCE, INDEXABLE,
    NODATA,  NOINHERIT, VERSIONED, RVINTERNAL, BULKCHNG, NONECHNG, EMBSET, NODELETE,
};

// Each flag must be a single bit below memberFlagNames' size, and no two flags may share it. Its
// name must be a non-empty ADObject:: constant. Bits that no flag uses must have empty names, and
// the names present must be distinct and as many as the flags.
TEST(FlagNames, EveryFlagBitHasOneNameOfItsOwn) {
  constexpr std::string_view scope = "ADObject::";
  uint32_t used = 0;
  for (uint32_t flag : kMemberFlags) {
    ASSERT_EQ(std::popcount(flag), 1) << flag;
    // The index of the single set bit: flag 0x8 reads memberFlagNames[3].
    const size_t bit = std::countr_zero(flag);
    ASSERT_LT(bit, memberFlagNames.size()) << flag;
    // Checked before used takes the flag, so a second flag on the same bit fails.
    EXPECT_EQ(used & flag, 0u) << "two flags share bit " << bit;
    used |= flag;
    // A scoped constant of the kernel's object class, so that the tables compile.
    EXPECT_TRUE(memberFlagNames[bit].starts_with(scope)) << bit;
    EXPECT_GT(memberFlagNames[bit].size(), scope.size()) << bit;
  }
  for (size_t bit = 0; bit < memberFlagNames.size(); ++bit) {
    if (used & (uint32_t{1} << bit)) continue;
    EXPECT_EQ(memberFlagNames[bit], "") << "bit " << bit << " is no flag";
  }
  std::set<std::string_view> names;
  for (std::string_view name : memberFlagNames) {
    if (name.empty()) continue;
    EXPECT_TRUE(names.insert(name).second) << name << " names two bits";
  }
  // Equal counts with distinct names mean every flag has a name of its own.
  EXPECT_EQ(names.size(), std::size(kMemberFlags));
}

// The rows of a class's member table in the body file, by member name.
std::map<std::string, std::string> memberRows(const std::string& body, const std::string& cls) {
  // Empty when the class has no member table in the body.
  std::map<std::string, std::string> rows;
  const std::string start = "static ADObject_memberData _attr_" + cls + "[] = {\n";
  size_t at = body.find(start);
  if (at == std::string::npos) return rows;
  at += start.size();
  // Walks the body line by line, starting just after the table's opening line.
  for (size_t end = body.find('\n', at); end != std::string::npos; at = end + 1, end = body.find('\n', at)) {
    std::string row = body.substr(at, end - at);
    // Rows begin with two blanks, a brace and a quote; the first other line ends the table.
    if (row.compare(0, 4, "  {\"") != 0) break;
    // The key is the member name between the first pair of quotes, starting at index 4.
    rows[row.substr(4, row.find('"', 4) - 4)] = row;
  }
  return rows;
}

// The flag word a row's names stand for, each name looked up as the kernel
// does; a name the table does not hold fails the test.
uint32_t flagsOfRow(const std::string& row) {
  // Flag names start after the row's last ", "; for "..., ADObject::STDTYPE}," the substring below
  // is "ADObject::STDTYPE".
  size_t last = row.rfind(", ");
  std::string names = row.substr(last + 2, row.size() - last - 4);  // without "}," at the end
  // A row without flags writes the literal 0.
  if (names == "0") return 0;
  uint32_t flags = 0;
  size_t at = 0;
  for (;;) {
    // Names are joined by " | "; the last one has none after it.
    size_t bar = names.find(" | ", at);
    std::string name = names.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
    size_t bits = 0;
    for (size_t bit = 0; bit < memberFlagNames.size(); ++bit)
      if (memberFlagNames[bit] == name) flags |= uint32_t{1} << bit, ++bits;
    EXPECT_EQ(bits, 1u) << name << " in " << row;
    if (bar == std::string::npos) return flags;
    // Steps past the three characters of " | ".
    at = bar + 3;
  }
}

// A model with ADObject and ADLink under dllname zalcore, and abc's Part, Owner and link class
// OwnerPart, whose modifiers together touch many flags.
TEST(FlagNames, MemberTablesWriteTheNamesOfEachMembersFlags) {
  SchemaModel model;
  testing::parseOrFail(
      "interface ADObject { implementation { dllname = zalcore; }; };\n"
      "interface Part : ADObject { attribute Owner owner; implementation { dllname = abc;\n"
      "    owner: adLink = OwnerPart, adTarget = \"Owner::parts\", card = \"N-1\"; }; };\n"
      "interface Owner : ADObject {\n"
      "  attribute long plain; attribute string text; readonly attribute boolean flag;\n"
      "  attribute sequence<string> words; attribute ADRoleCollection roles; attribute long tuned;\n"
      "  attribute long kept; attribute Part parts; attribute Part spare;\n"
      "  implementation { dllname = abc;\n"
      "    tuned: runtime, mandatory, noInherit, rvinternal, bulkChangeType, noneChangeType, noDelete, userData;\n"
      "    kept: indexable, adMin = 1, adMax = 4;\n"
      "    parts: adPrimary, controlling, adOrdered, adLink = OwnerPart, adTarget = \"Part::owner\", card = \"1-N\";\n"
      "    spare: card = \"N-1\", adRel = \"allowDups\";\n"
      "  }; };\n"
      "interface ADLink : ADObject { implementation { dllname = zalcore; }; };\n"
      "interface OwnerPart : ADLink { implementation { dllname = abc;\n"
      "    adSource = \"Owner::parts\"; adTarget = \"Part::owner\"; }; };\n",
      model);
  const OutputNames names = outputNamesFor("abc_");
  // The model must pass the check before it is composed, so a failure below comes from the
  // emitter.
  ASSERT_TRUE(checkModel(model, names).empty());
  EmitterState state;
  EmitContext context{model, names, "", state, ""};
  TextPrinter body;
  // Only the body file is composed; the member tables are read from it.
  CppEmitter().compose(context, body);
  // The emitter records its errors in the state; none may be there.
  ASSERT_TRUE(state.errors.empty());
  const std::map<std::string, std::string> rows = memberRows(body.text(), "Owner");

  // Known members, their rows written out: ATTRIB and RELMINMAX are left
  // out, the others named from bit 0 up.
  const std::pair<const char*, const char*> known[] = {
      {"plain", "  {\"plain\", \"long\", \"\", \"\", ADObject::STDTYPE},"},
      {"text", "  {\"text\", \"char *\", \"\", \"\", ADObject::STAR | ADObject::STDTYPE},"},
      {"flag", "  {\"flag\", \"int\", \"\", \"\", ADObject::READONLY | ADObject::STDTYPE},"},
      {"words", "  {\"words\", \"char *\", \"\", \"\", ADObject::STAR | ADObject::STDTYPE | ADObject::SEQUENCE},"},
      {"roles", "  {\"roles\", \"os_set\", \"\", \"\", ADObject::EMBSET},"},
      {"tuned", "  {\"tuned\", \"long\", \"\", \"\", ADObject::RUNTIME | ADObject::STDTYPE | ADObject::MAND | "
                "ADObject::NODATA | ADObject::NOINHERIT | ADObject::RVINTERNAL | ADObject::BULKCHNG | "
                "ADObject::NONECHNG | ADObject::NODELETE},"},
      {"kept", "  {\"kept\", \"long\", \"\", \"\", ADObject::STDTYPE | ADObject::INDEXABLE},"},
      {"parts", "  {\"parts\", \"Part\", \"OwnerPart\", \"owner\", ADObject::REL | ADObject::RELOBJ | ADObject::CONT | "
                "ADObject::PRIM | ADObject::CARD_1N | ADObject::ORDER | ADObject::EMBSET},"},
      {"spare", "  {\"spare\", \"Part\", \"\", \"\", ADObject::REL | ADObject::CARD_N1 | ADObject::DUPS},"},
  };
  // Columns are member name, type, link class, target member and flags. spare gets no link class
  // or target because it names neither.
  for (const auto& [member, row] : known) {
    ASSERT_TRUE(rows.count(member)) << member << "\n" << body.text();
    EXPECT_EQ(rows.at(member), row);
  }

  // Every row names exactly the flags of its member's descriptor.
  state.currentClassName = "Owner";
  const std::vector<MemberDescriptor> members = buildMemberDescriptors(*model.findClass("Owner"), state);
  // One row per member the class declares, and no more.
  ASSERT_EQ(rows.size(), members.size());
  for (const MemberDescriptor& member : members) {
    ASSERT_TRUE(rows.count(member.memberName)) << member.memberName;
    // ATTRIB and RELMINMAX are masked off because the rows never name them: kept has adMin and
    // adMax, yet its row shows neither.
    EXPECT_EQ(flagsOfRow(rows.at(member.memberName)), member.flags & ~uint32_t{ATTRIB | RELMINMAX})
        << member.memberName;
  }
}

// isImbedded compares the modifier name exactly: "imbed" counts and "Imbed" does not, unlike the
// flag modifiers, which match in any case. A member with no modifier is not imbedded.
TEST(MemberDescriptors, ImbeddedNeedsTheExactWordWithAValue) {
  SchemaModel model;
  testing::parseOrFail("interface A { attribute B a; attribute B b; attribute B c;\n"
                       "  implementation { a: imbed; b: Imbed; }; };",
                       model);
  std::vector<MemberDescriptor> list = buildMemberDescriptors(model.classes[0], stateFor("m", "A"));
  EXPECT_TRUE(isImbedded(list[0]));
  EXPECT_FALSE(isImbedded(list[1]));
  EXPECT_FALSE(isImbedded(list[2]));
}

}  // namespace
}  // namespace schemout
