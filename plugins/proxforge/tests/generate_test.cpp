// Generate on a model read from a class file: the model is left as it was,
// a second call writes the same files, and the plug-in keeps nothing between
// loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "forge_test_support.h"
#include "code_names.h"
#include "generator_run.h"
#include "model_dump.h"
#include "model_records.h"
#include "plugin_library.h"
#include "proxforge.h"
#include "tabreader.h"
#include "test_model.h"

using namespace forge_test;
using testing_support::TempDir;

namespace {

struct ModuleDeleter {
  void operator()(ModuleNode* module) const { freeOwnedModule(module); }
};
using ModulePtr = std::unique_ptr<ModuleNode, ModuleDeleter>;

// Runs generate in folder, the directory the generator writes into.
template <typename Generate>
int generateIn(const std::string& folder, Generate generate) {
  auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  int result = generate();
  std::filesystem::current_path(previous);
  return result;
}

void expectGoldens(const std::string& folder, const std::string& model) {
  for (const std::string& name : {model + "_.hpp", model + "_.cpo", model + ".cpp"}) expectGolden(folder, model, name);
}

}  // namespace

TEST(Generate, LeavesTheModelAsItWasAndWritesTheSameTwice) {
  for (const std::string model : {"links", "kinds", "rvbase"}) {
    SCOPED_TRACE(model);
    testing::internal::CaptureStdout();
    ModulePtr module(ParseClsFile(goldenClassFile(model).c_str()));
    ASSERT_NE(module, nullptr);
    const std::string before = dumpModule(module.get());
    TempDir first, second;
    EXPECT_EQ(generateIn(first.path(), [&] { return Generate(module.get()); }), 1);
    EXPECT_EQ(dumpModule(module.get()), before);
    EXPECT_EQ(generateIn(second.path(), [&] { return Generate(module.get()); }), 1);
    testing::internal::GetCapturedStdout();
    expectGoldens(first.path(), model);
    expectGoldens(second.path(), model);
  }
}

TEST(Generate, WorksThroughThePluginLoaderTimeAfterTime) {
  ModulePtr module(ParseClsFile(goldenClassFile("ordered").c_str()));
  ASSERT_NE(module, nullptr);
  for (int round = 0; round < 2; ++round) {
    std::string error;
    auto plugin = win32::PluginLibrary::load("proxforge", error);
    ASSERT_TRUE(plugin) << error;
    auto generate = plugin->lookupFunction<GenerateFunction>("Generate");
    ASSERT_NE(generate, nullptr);
    TempDir dir;
    EXPECT_EQ(generateIn(dir.path(), [&] { return generate(module.get()); }), 1);
    expectGoldens(dir.path(), "ordered");
  }
}

// The editor hands over its subsystem's access name, which may hold a blank.
TEST(Generate, ModuleNamesThatCannotFormTheHeaderGuardWriteNothing) {
  for (const char* name : {"my memo", "9lives", "a-b", "m\xE9mo"}) {
    SCOPED_TRACE(name);
    ModulePtr module(newRecord<ModuleNode>());
    ASSERT_TRUE(copyName(module->name, name));
    TempDir dir;
    testing::internal::CaptureStderr();
    EXPECT_EQ(generateIn(dir.path(), [&] { return Generate(module.get()); }), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "proxforge: Module name '" + printableName(name) + "' cannot form the header guard\n");
    EXPECT_TRUE(testing_support::listFolder(dir.path()).empty());
  }
}

// The editor names the module that holds each class's parent: the header
// includes the header of every other module among them, once each in the
// order of the classes, so that a class derives from a class declared whole;
// the module itself and the repository's base modules, which the cache
// services headers declare, are not included.
TEST(Generate, IncludesTheHeadersOfTheOtherModulesThatHoldParents) {
  TestModel model("billing");
  buildParentModulesModel(model, true);
  TempDir dir;
  GeneratorRun run = runGenerator("proxforge", model.get(), dir.path());
  EXPECT_EQ(run.result, 1) << run.err;
  ASSERT_EQ(run.files.count("billing_.hpp"), 1u) << run.err;
  const std::string& header = run.files.at("billing_.hpp");
  EXPECT_NE(header.find("#include \"rvexp.hpp\"\n#include \"shop_.hpp\"\n#include \"ledger_.hpp\"\n"
                        "class Invoice;\nclass Order;\n"),
            std::string::npos)
      << header;
  // The other files have them through the module's own header.
  for (const char* file : {"billing_.cpo", "billing.cpp"})
    EXPECT_EQ(run.files.at(file).find("shop_.hpp"), std::string::npos) << file;
}

TEST(Generate, RefusesAParentsModuleThatCannotNameAFile) {
  TestModel model("billing");
  ClassNode& invoice = model.addClass("Invoice", "Order", "zacbill");
  ASSERT_TRUE(copyName(invoice.parentModule, "my shop"));
  TempDir dir;
  GeneratorRun run = runGenerator("proxforge", model.get(), dir.path());
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.err,
            "proxforge: Module billing not generated: class \"Invoice\": the name of the module \"my shop\" that holds "
            "its parent is not made of letters, digits and \"_\" beginning with a letter or \"_\", so no file of that "
            "module can be included\n");
  EXPECT_TRUE(run.files.empty());
}
