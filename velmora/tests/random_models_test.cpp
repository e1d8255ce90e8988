// Random models built in the editor as a person builds them: the classes of a
// module integrated from a class file, then attributes and methods added
// through the member dialogs with drawn names, types, parameters and boxes,
// relationship classes made between the classes through Create Relationship
// Class, and their relationships edited in the Relationship dialog, some of
// which the dialogs refuse. Every Generate command then writes its
// files, and what it wrote compiles as a user compiles it: whatever the
// dialogs accept, every generator carries. Random class files of every
// construct, relationship classes and ends included, go in through Integrate
// CLS: one without a faulty draw is integrated and each Generate command
// writes code that compiles; one with faulty draws is refused where its
// draws say, with a message that names what it refuses, and no file changes.
// VELM_MODEL_SEEDS of the form FIRST:COUNT runs those seeds instead of the
// fixed ones.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "class_creation_dialogs.h"
#include "list_fill.h"
#include "member_dialogs.h"
#include "model_walks.h"
#include "random_class_file.h"
#include "testing/model_seeds.h"
#include "testing/random_server_idl.h"
#include "subsystem_fixture.h"

using namespace velmora;
using namespace subsys_testing;
using Names = std::vector<std::string>;

namespace {

// Seeds 1 to 8 and those that once found a fault (5982: an attribute named
// like an overloaded method without its last character; 13832: an overloaded
// method of one character; 400003 and 400010: relationship classes named like
// a member of the kernel's classes; 431020: a relationship class named like
// the handles' pointer "p"; 431051: one named like the parameter "name" of the
// server's access by name; 431188: one named like an attribute of its
// subsystem), or those VELM_MODEL_SEEDS names.
std::vector<uint32_t> seeds() {
  return testing_support::modelSeeds({1, 2, 3, 4, 5, 6, 7, 8, 5982, 13832, 400003, 400010, 431020, 431051, 431188});
}
// Of the integrated class files: a spread of seeds, one with constraints in
// server code that compiles (112), and those that found a draw the server
// road refused although it was not marked (2004: a method both the init and
// the term function; 2039: a server method both static and const; 2067: a
// static method whose return type fills the server's type column; 2006: a
// server method of the module's own type, which only the cache header's
// texts declare; 2121: server IDL written for a draw that the schema emitter
// refuses; 2156: two overloaded server methods alike in code), or those
// VELM_MODEL_SEEDS names.
std::vector<uint32_t> classFileSeeds() {
  return testing_support::modelSeeds({1, 2, 3, 4, 5, 6, 112, 2004, 2039, 2067, 2006, 2121, 2156});
}

// The random class files of the editor are drawn for both roads, since its
// Generate commands take a subsystem on each.
RandomModelOptions bothRoads() {
  RandomModelOptions options;
  options.bothRoads = true;
  return options;
}

// The faulty draws, one a line, for failure messages.
std::string listed(const std::vector<FaultyDraw>& faults) {
  std::string text;
  for (const FaultyDraw& fault : faults) text += "line " + std::to_string(fault.line) + ": " + fault.kind + "\n";
  return text.empty() ? "no faulty draw\n" : text;
}

// Every file of a folder, with its text.
std::map<std::string, std::string> folderFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    files[entry.path().filename().string()] = text.str();
  }
  return files;
}

// What a user writes beside the server code of a random class file's module:
// the include list of the body (<STEM>.INC) and the header it names, which
// declares the constraint functions the class file's constraint records name.
std::map<std::string, std::string> constraintFiles(const std::string& classFile, const std::string& stem) {
  std::vector<std::string> functions;
  std::istringstream lines(classFile);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string keyword, names;
    words >> keyword;
    std::getline(words, names);
    const char* kind = keyword == "CREATE_CONST" ? "new "
                       : keyword == "UPDTCON"    ? "upd "
                       : keyword == "DEL_CONST"  ? "del "
                                                 : nullptr;
    if (!kind) continue;
    std::replace(names.begin(), names.end(), ',', ' ');
    std::istringstream each(names);
    for (std::string name; each >> name;) functions.push_back(kind + name);
  }
  std::string upper = stem;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return {{upper + ".INC", "rndmcons\n"}, {"rndmcons.hpp", testing_support::constraintHeader(functions)}};
}

// A Generate command, the messages that say it wrote its files, and what it wrote that a user compiles.
struct GenerateCommand {
  int id;
  std::vector<int> written;
};
const GenerateCommand kGenerateCommands[] = {
    {6006, {19, 105}}, {6045, {4, 102}}, {6046, {67, 103}}, {6047, {50, 104}}, {6048, {68, 106}}};

// Names a person might type that the dialogs must refuse, or that clash with
// the kernel's members, the generated code's or C++'s own words.
const char* const kTroubleNames[] = {
    "class",  "int",    "delete", "operator", "this",    "", "   ", "2nd", "my name", "a-b", "source", "target",
    "whoAmI", "isKindOf", "markDeleted", "p",  "newHandle", "changeBits", "attributeTable", "name", "_get_adName",
};
const char* const kAttributeTypes[] = {"boolean", "char",  "double", "enum",          "float",         "long",
                                       "sequence<octet>", "short", "string", "unsigned long", "unsigned short"};
const char* const kValueTypes[] = {"void",   "long",   "short",  "unsigned long", "unsigned short", "boolean",
                                   "string", "char",   "char*",  "double",        "float",          "int"};
const char* const kParameterTypes[] = {"long",  "short",          "unsigned long", "unsigned short", "boolean",
                                       "char*", "const char* ", "double",        "float",          "int",
                                       "long*", "unsigned long&"};
// Types with const, and blank return types, each with whether the dialog
// takes it: an attribute that is const itself cannot be set, a pointer to
// constants can, and a method needs a return type.
struct TypeDraw {
  const char* family;
  const char* type;
  bool taken;
};
const TypeDraw kConstAttributeTypes[] = {
    {"attribute type const before", "const long", false},
    {"attribute type const after", "unsigned short const", false},
    {"attribute type const pointer", "const char* const", false},
    {"attribute type const string", "const string", false},
    {"attribute type pointer to const", "const char*", true},
    {"attribute type pointer to const unsigned", "const unsigned char*", true},
};
const TypeDraw kBlankReturnTypes[] = {
    {"return type empty", "", false},
    {"return type blank", " \t ", false},
};
// An overloaded method is declared in code without its name's last
// character, which must leave it a name of its own: the dialog refuses a
// keyword and the name of a class of the subsystem ("%c": one drawn, its
// own class too), and takes the rest ("%n": a fresh number).
const TypeDraw kOverloadedNames[] = {
    {"overloaded name in code a keyword", "int2", false},
    {"overloaded name in code the keyword new", "new_", false},
    {"overloaded name in code a class of the subsystem", "%c2", false},
    {"overloaded name in code its own", "grow%nx", true},
};

// The attribute dialog's boxes, and the method dialog's.
const int kAttributeBoxes[] = {kAttributeStaticBox,       kAttributeReadOnlyBox,  kAttributeNoDataBox,
                               kAttributeNonversionedBox, kAttributeNoInheritBox, kAttributeUserSetterBox,
                               kAttributeDisallowTypeChangeBox};
const int kMethodBoxes[] = {kInitializeMethodBox, kFinalizeMethodBox,    kCacheMethodBox,      kServerMethodBox,
                            kConstantMethodBox,   kConstructorMethodBox, kOverloadedMethodBox, kOverrideMethodBox,
                            kPrivateMethodBox,    kProtectedMethodBox,   kPublicMethodBox,     kStaticMethodBox,
                            kVersionedMethodBox,  kVirtualMethodBox};

class RandomModel {
public:
  explicit RandomModel(uint32_t seed) : random_(seed) {}
  int pick(int from, int to) { return from + static_cast<int>(random_() % static_cast<uint32_t>(to - from + 1)); }
  bool chance(int in) { return random_() % static_cast<uint32_t>(in) == 0; }
  template <size_t N>
  const char* oneOf(const char* const (&items)[N]) {
    return items[random_() % N];
  }
  template <size_t N>
  int oneOf(const int (&items)[N]) {
    return items[random_() % N];
  }
  template <size_t N>
  const TypeDraw& oneOf(const TypeDraw (&items)[N]) {
    return items[random_() % N];
  }
  // A fresh name, now and then one that the dialog may refuse or one the class
  // or its relatives hold already.
  std::string memberName(const std::string& stem, const Names& used) {
    if (chance(6)) return oneOf(kTroubleNames);
    if (!used.empty() && chance(8)) return used[random_() % used.size()];
    return stem + std::to_string(++counter_);
  }
  std::string parameters() {
    std::string text;
    for (int p = pick(0, 3); p > 0; --p) {
      if (!text.empty()) text += ", ";
      text += oneOf(kParameterTypes);
      if (!chance(4)) text += (text.back() == ' ' ? "" : " ") + std::string("v") + std::to_string(++counter_);
    }
    return text;
  }

private:
  std::mt19937 random_;
  int counter_ = 0;
};

class EditorRandomModels : public SubsystemTest {
protected:
  void SetUp() override {
    SubsystemTest::SetUp();
    initializeVersion();
  }

  RVMetaClass& loadedClass(const std::string& name) { return *window->loadedClasses->findByName(name); }

  // Types the entries into a new member's dialog and presses OK; a refused
  // member is cancelled, as a person gives up. True when it was added.
  bool addThroughDialog(int templateId, const std::function<void(vantri::Dialog&)>& fill, const std::string& cls) {
    driver.clearMessages();
    bool accepted = false;
    driver.expectDialog(templateId, [&](vantri::Dialog& dialog) {
      fill(dialog);
      dialog.press(kOkButton);
      accepted = dialog.isDismissed();
      if (!accepted) dialog.press(kCancelButton);
    });
    if (templateId == kAttributeDialog)
      AttributeDialog(*window, *window, loadedClass(cls), RVAttribute()).showModally();
    else
      MethodDialog(*window, *window, loadedClass(cls), RVMethod()).showModally();
    return accepted;
  }

  // The classes of the module, integrated from a class file; their names,
  // each after its ancestors.
  Names integrateClasses(RandomModel& model, const std::string& module, const std::string& dll) {
    Names classes, entries;
    for (int c = model.pick(2, 5); c > 0; --c) {
      std::string name = "C" + module + "n" + std::to_string(classes.size());
      std::string parent = !classes.empty() && model.chance(3) ? classes[static_cast<size_t>(model.pick(0, static_cast<int>(classes.size()) - 1))]
                                                               : model.chance(2) ? "RVPart" : "ADObject";
      classes.push_back(name);
      entries.push_back(name + ":" + parent);
    }
    integrate(writeWorkFile(module + "_.cls", classFile(module, entries, dll)));
    std::filesystem::remove(workFile(module + "_.cls"));
    return classes;
  }

  void addMembers(RandomModel& model, RandomModel& typeDraws, RandomModel& nameDraws, const Names& classes) {
    Names used;
    for (const std::string& cls : classes) {
      for (int a = model.pick(0, 5); a > 0; --a) {
        std::string name = model.memberName("attr", used);
        std::string type = model.oneOf(kAttributeTypes);
        std::vector<int> boxes;
        for (int b = model.pick(0, 2); b > 0; --b) boxes.push_back(model.oneOf(kAttributeBoxes));
        int index = model.pick(0, 4);
        bool added = addThroughDialog(kAttributeDialog, [&](vantri::Dialog& dialog) {
          dialog.entryField(kAttributeNameField).type(name);
          dialog.dropDownList(kAttributeTypeList).setText(type);
          for (int box : boxes) dialog.checkBox(box).click();
          dialog.dropDownList(kAttributeIndexList).choose(index);
        }, cls);
        if (added) used.push_back(name);
        ++(added ? accepted : refused);
      }
      for (int m = model.pick(0, 3); m > 0; --m) {
        std::string name = model.memberName("op", used);
        std::string returns = model.chance(5) ? classes[static_cast<size_t>(model.pick(0, static_cast<int>(classes.size()) - 1))] + "*"
                                              : model.oneOf(kValueTypes);
        std::string parameters = model.parameters();
        std::vector<int> boxes;
        for (int b = model.pick(0, 2); b > 0; --b) boxes.push_back(model.oneOf(kMethodBoxes));
        bool added = addThroughDialog(kMethodDialog, [&](vantri::Dialog& dialog) {
          dialog.entryField(kMethodNameField).type(name);
          dialog.entryField(kReturnTypeField).type(returns);
          dialog.entryField(kParametersField).type(parameters);
          for (int box : boxes) dialog.checkBox(box).click();
        }, cls);
        if (added) used.push_back(name);
        ++(added ? accepted : refused);
      }
      addDrawnTypes(typeDraws, cls);
      if (nameDraws.chance(2)) addOverloadedName(nameDraws.oneOf(kOverloadedNames), nameDraws, classes, cls);
    }
  }

  void addOverloadedName(const TypeDraw& draw, RandomModel& nameDraws, const Names& classes, const std::string& cls) {
    std::string name = draw.type;
    if (auto at = name.find("%c"); at != std::string::npos)
      name.replace(at, 2, classes[static_cast<size_t>(nameDraws.pick(0, static_cast<int>(classes.size()) - 1))]);
    if (auto at = name.find("%n"); at != std::string::npos) name.replace(at, 2, std::to_string(++typedMembers));
    bool added = addThroughDialog(kMethodDialog, [&](vantri::Dialog& dialog) {
      dialog.entryField(kMethodNameField).type(name);
      dialog.entryField(kReturnTypeField).type("void");
      dialog.checkBox(kOverloadedMethodBox).click();
    }, cls);
    drawnTypes.insert(draw.family);
    EXPECT_EQ(added, draw.taken) << draw.family << " [" << name << "]";
    EXPECT_EQ(driver.messageNumbers(), draw.taken ? std::vector<int>{} : std::vector<int>{95})
        << draw.family << " [" << name << "]";
    ++(added ? accepted : refused);
  }

  // Now and then an attribute of a type with const and a method with a blank
  // return type, under fresh names: the dialog takes what the table says it
  // takes, and refuses the rest with message 111.
  void addDrawnTypes(RandomModel& typeDraws, const std::string& cls) {
    if (typeDraws.chance(2)) addDrawnType(typeDraws.oneOf(kConstAttributeTypes), kAttributeDialog, cls);
    if (typeDraws.chance(2)) addDrawnType(typeDraws.oneOf(kBlankReturnTypes), kMethodDialog, cls);
  }

  void addDrawnType(const TypeDraw& draw, int templateId, const std::string& cls) {
    const std::string name = "typed" + std::to_string(++typedMembers);
    const bool isAttribute = templateId == kAttributeDialog;
    bool added = addThroughDialog(templateId, [&](vantri::Dialog& dialog) {
      dialog.entryField(isAttribute ? kAttributeNameField : kMethodNameField).type(name);
      if (isAttribute)
        dialog.dropDownList(kAttributeTypeList).setText(draw.type);
      else
        dialog.entryField(kReturnTypeField).type(draw.type);
    }, cls);
    drawnTypes.insert(draw.family);
    EXPECT_EQ(added, draw.taken) << draw.family << " [" << draw.type << "]";
    EXPECT_EQ(driver.messageNumbers(), draw.taken ? std::vector<int>{} : std::vector<int>{111})
        << draw.family << " [" << draw.type << "]";
    ++(added ? accepted : refused);
  }

  // Relationship classes between the module's classes, each made through
  // Create Relationship Class with a drawn name, other class and cardinality;
  // then each relationship they made is opened in the Relationship dialog,
  // given drawn bounds, and now and then a name that the dialog may refuse.
  void addRelationships(RandomModel& model, const Names& classes, const std::string& module) {
    auto anyClass = [&] { return classes[static_cast<size_t>(model.pick(0, static_cast<int>(classes.size()) - 1))]; };
    Names links;
    for (int r = model.pick(0, 2); r > 0; --r) {
      const std::string holder = anyClass(), other = anyClass();
      std::string name = model.chance(6) ? model.oneOf(kTroubleNames) : "L" + module + "n" + std::to_string(links.size());
      if (model.chance(8) && !links.empty()) name = links.front();
      const int cardinality = model.chance(10) ? -1 : model.pick(0, 3);
      const bool isSource = model.chance(2);
      bool made = false;
      driver.expectDialog(kCreateRelClassDialog, [&](vantri::Dialog& dialog) {
        selectText(dialog.dropDownList(kOtherClassList), other);
        dialog.entryField(kRelClassNameField).type(name);
        if (cardinality >= 0) dialog.dropDownList(kThisCardinalityList).choose(cardinality);
        dialog.press(kCreateButton);
        made = dialog.isDismissed();
        if (!made) dialog.press(kCancelButton);
      });
      CreateRelClassDialog(*window, *window, loadedClass(holder), isSource).showModally();
      if (made) links.push_back(name);
      ++(made ? accepted : refused);
    }
    Names used;
    for (const std::string& cls : classes)
      for (RVRelationship& relationship : relationshipsOf(loadedClass(cls))) {
        // A relationship renamed alone would lose its inverse: only a name the dialog refuses is drawn.
        const std::string own = textOf(relationship->_get_adName());
        std::string name = model.chance(4) ? model.memberName("rel", used) : own;
        if (modelNameProblem(name).empty()) name = own;
        const std::string minimum = std::to_string(model.pick(-1, 3)), maximum = std::to_string(model.pick(0, 9));
        bool edited = false;
        driver.expectDialog(kRelationshipDialog, [&](vantri::Dialog& dialog) {
          dialog.entryField(kRelationshipNameField).setText(name);
          dialog.entryField(kMinimumValueField).setText(minimum);
          dialog.entryField(kMaximumValueField).setText(maximum);
          dialog.press(kOkButton);
          edited = dialog.isDismissed();
          if (!edited) dialog.press(kCancelButton);
        });
        RelationshipDialog(*window, *window, loadedClass(cls), relationship).showModally();
        ++(edited ? accepted : refused);
      }
  }

  // A Generate command on the subsystem; the message it showed.
  int generate(const std::string& module, int commandId) {
    driver.clearMessages();
    chooseInSelection(module);
    EXPECT_TRUE(command(commandId));
    std::vector<int> shown = driver.messageNumbers();
    return shown.size() == 1 ? shown.front() : -1;
  }

  // The cache C++ compiled in both forms of the registration, and the user file, side by side.
  void expectCacheCppCompiles(const std::string& module) {
    std::vector<std::future<std::string>> runs;
    for (const auto& [file, extra] : {std::pair<std::string, Names>{module + "_.cpo", {}},
                                      {module + "_.cpo", {"-D__UNIX__"}},
                                      {module + ".cpp", {}}})
      runs.push_back(std::async(std::launch::async, [this, file, extra] {
        return compileErrors(file, VELM_CACHE_INCLUDES, extra);
      }));
    for (auto& run : runs) EXPECT_EQ(run.get(), "");
  }

  void checkSeed(uint32_t seed) {
    RandomModel model(seed);
    // The type and name draws come from streams of their own, so that every seed
    // still builds the model it built before they were added.
    RandomModel typeDraws(seed ^ 0x5EEDC0DEu), nameDraws(seed ^ 0x0DDBA11u);
    const std::string module = "em" + std::to_string(seed);
    const std::string dll = "ZACEM" + std::to_string(seed);
    const Names classes = integrateClasses(model, module, dll);
    addMembers(model, typeDraws, nameDraws, classes);
    addRelationships(model, classes, module);
    ASSERT_EQ(driver.verify(), "");

    EXPECT_EQ(generate(module, 6006), 19) << testing::PrintToString(lastInserts());
    EXPECT_EQ(generate(module, 6045), 4) << testing::PrintToString(lastInserts());
    int serverIdl = generate(module, 6046);
    EXPECT_TRUE(serverIdl == 67 || serverIdl == 103) << serverIdl << testing::PrintToString(lastInserts());
    ASSERT_EQ(generate(module, 6047), 50) << testing::PrintToString(lastInserts());
    expectCacheCppCompiles(module);
    std::filesystem::remove(workFile(dll + "_.idl"));
    expectServerCppCompiles(module, "zacem" + std::to_string(seed));
  }

  // Integrates the random class file of the seed, drawn for both roads, then
  // runs every Generate command on its module. A class file without a faulty
  // draw is integrated, and every command writes what compiles. One with
  // faulty draws is refused with a message naming what it refuses, leaving
  // every file as it was: a draw only the editor refuses (the ends of a
  // relationship class) by every command, a draw only the server road cannot
  // carry by Server IDL and Server C++, while the cache commands write it;
  // any other at Integrate or by a command, whichever meets it first.
  void checkClassFileSeed(uint32_t seed) {
    const std::string module = randomModuleName(seed);
    const RandomClassFile model = randomClassFileModel(seed, bothRoads());
    bool toolFault = false, editorFault = false, serverFault = false;
    for (const FaultyDraw& fault : model.faults)
      (fault.road == FaultRoad::editor ? editorFault : fault.road == FaultRoad::server ? serverFault : toolFault) = true;
    const std::string drawn = listed(model.faults) + model.text;
    const std::string file = writeWorkFile(module + "_.cls", model.text);
    for (const auto& [name, userText] : constraintFiles(model.text, "dll" + module)) writeWorkFile(name, userText);
    driver.clearMessages();
    RVSubsystem* subsystem = ops().integrateClsFile(file);
    std::filesystem::remove(file);
    const char* drawnAs = model.faults.empty() ? "sound" : "faulty";
    if (!subsystem) {
      std::printf("class file %u: %s, refused at Integrate\n", seed, drawnAs);
      EXPECT_TRUE(toolFault) << "Integrate refused with " << testing::PrintToString(driver.messageNumbers())
                             << testing::PrintToString(lastInserts()) << drawn;
      EXPECT_FALSE(lastInserts().empty()) << "a class file integration refused without a word";
      ++refused;
      return;
    }
    ++accepted;
    bool serverIdlWritten = false;
    int commandsWritten = 0;
    for (const GenerateCommand& generate : kGenerateCommands) {
      SCOPED_TRACE("command " + std::to_string(generate.id));
      const bool serverRoad = generate.id == 6046 || generate.id == 6048;
      const auto before = folderFiles(folder());
      driver.clearMessages();
      chooseInSelection(module);
      ASSERT_TRUE(command(generate.id));
      const std::vector<int> shown = driver.messageNumbers();
      ASSERT_EQ(shown.size(), 1u) << testing::PrintToString(shown);
      const bool written = std::count(generate.written.begin(), generate.written.end(), shown.front()) > 0;
      if (generate.id == 6046) serverIdlWritten = written;
      commandsWritten += written;
      if (model.faults.empty() || (!toolFault && !editorFault && !serverRoad)) {
        EXPECT_TRUE(written) << "a draw that the command carries is refused: message " << shown.front() << " "
                             << testing::PrintToString(lastInserts()) << drawn;
      }
      // The server IDL generator may write what the schema emitter behind it refuses.
      if (editorFault || (serverFault && generate.id == 6048)) {
        EXPECT_FALSE(written) << "a faulty draw is written: message " << shown.front() << drawn;
      }
      if (!written) {
        // Server IDL that the server IDL generator wrote is read whole by the
        // chain behind it, which may still refuse what it means, saying where.
        if (generate.id == 6048 && serverIdlWritten) {
          EXPECT_EQ(testing::PrintToString(lastInserts()).find("syntax error"), std::string::npos)
              << testing::PrintToString(lastInserts());
        }
        EXPECT_FALSE(lastInserts().empty()) << "message " << shown.front() << " names nothing it refuses";
        EXPECT_TRUE(folderFiles(folder()) == before) << "message " << shown.front() << " "
                                                      << testing::PrintToString(lastInserts());
        continue;
      }
      if (generate.id == 6047) expectCacheCppCompiles(module);
      if (generate.id == 6048) {
        const std::string standins = VELM_SOURCE_DIR "/outside/zalcore/standin|" VELM_SOURCE_DIR "/outside/objstore/standin";
        for (const char* ext : {".hpp", ".cpp", ".lcp"}) EXPECT_EQ(compileErrors("dll" + module + ext, standins), "");
      }
    }
    std::printf("class file %u: %s, integrated, written by %d of %zu Generate commands\n", seed, drawnAs, commandsWritten,
                std::size(kGenerateCommands));
  }

  int accepted = 0, refused = 0, typedMembers = 0;
  std::set<std::string> drawnTypes;  // the families of kConstAttributeTypes, kBlankReturnTypes and kOverloadedNames drawn
};

TEST_F(EditorRandomModels, WhatTheMemberDialogsAcceptEveryGeneratorCarriesAndItCompiles) {
  for (uint32_t seed : seeds()) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    checkSeed(seed);
  }
  EXPECT_GT(accepted, 0);
  EXPECT_GT(refused, 0) << "the drawn names reach the dialogs' refusals";
  if (testing_support::modelSeedsChosen()) return;
  for (const auto& table : {std::vector<TypeDraw>(std::begin(kConstAttributeTypes), std::end(kConstAttributeTypes)),
                            std::vector<TypeDraw>(std::begin(kBlankReturnTypes), std::end(kBlankReturnTypes)),
                            std::vector<TypeDraw>(std::begin(kOverloadedNames), std::end(kOverloadedNames))})
    for (const TypeDraw& draw : table) EXPECT_TRUE(drawnTypes.count(draw.family)) << "never drawn: " << draw.family;
}

// Each seed on a version of its own: the classes of every random class file have the same names.
class IntegratedRandomClassFiles : public EditorRandomModels, public testing::WithParamInterface<uint32_t> {};

TEST_P(IntegratedRandomClassFiles, AreGeneratedIntoCodeThatCompilesOrRefusedSayingWhat) {
  checkClassFileSeed(GetParam());
}

// Most of the class files are sound, so that what is written gets compiled.
TEST(IntegratedRandomClassFileSeeds, MostAreWithoutAFaultyDraw) {
  const std::vector<uint32_t> seeds = classFileSeeds();
  size_t sound = 0;
  for (uint32_t seed : seeds) sound += randomClassFileModel(seed, bothRoads()).faults.empty();
  std::printf("%zu class files, %zu without a faulty draw\n", seeds.size(), sound);
  EXPECT_GE(sound * 2, seeds.size());
}

INSTANTIATE_TEST_SUITE_P(Seeds, IntegratedRandomClassFiles, testing::ValuesIn(classFileSeeds()));

}  // namespace
