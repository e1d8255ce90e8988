// The version state: plain classes, collector classes written twice and
// classes that name their collector.
#include <gtest/gtest.h>

#include "emitter_state.h"
#include "test_support.h"

namespace schemout {
namespace {

// Doc and Tool derive from RVCollectorClass directly and Sub through Doc. Own names its own
// version class and parent. Page and Orphan name Doc as their collector, Orphan without any
// parent. Lone names a version class without deriving from the collector root.
const char* const kModel =
    "interface ADObject { };\n"
    "interface RVCollectorClass : ADObject { };\n"
    "interface Doc : RVCollectorClass { };\n"
    "interface Tool : RVCollectorClass { implementation { adToolInterface = T; }; };\n"
    "interface Sub : Doc { };\n"
    "interface Own : RVCollectorClass { implementation { versionClass = V; versionParent = P; }; };\n"
    "interface Page : ADObject { implementation { collector = Doc; }; };\n"
    "interface Plain : ADObject { };\n"
    "interface Orphan { implementation { collector = Doc; }; };\n"
    "interface Lone { implementation { versionClass = LoneV; }; };\n";

// One row per class gives the modes and the three names setupVersionState should leave in the
// state.
struct Expected {
  const char* cls;
  bool versionMode;
  bool collectorMode;
  const char* collectorName;
  const char* versionName;
  const char* versionParent;
};

TEST(VersionState, SetUpPerClass) {
  SchemaModel model;
  testing::parseOrFail(kModel, model);
  // Take Sub as an example. It reaches RVCollectorClass through Doc, so collector mode is on; its
  // version class is formed from its own name as "Sub_version", and its parent Doc gives
  // "Doc_version". Page has a collector but no version class and no collector root, so only
  // version mode is on. Tool's version class comes from its tool interface T.
  const Expected cases[] = {
      {"Plain", false, false, "Plain", "", ""},
      {"RVCollectorClass", false, false, "RVCollectorClass", "", ""},
      {"Doc", false, true, "Doc", "Doc_version", "RVCollectorClass_version"},
      {"Tool", false, true, "Tool", "T_version", "RVCollectorClass_version"},
      {"Sub", false, true, "Sub", "Sub_version", "Doc_version"},
      {"Own", false, true, "Own", "V", "P"},
      {"Page", true, false, "Doc", "", "ADObject"},
      // Without a parent the version parent is ADObject, the base of every class without one.
      {"Orphan", true, false, "Doc", "", "ADObject"},
      {"Lone", false, true, "Lone", "LoneV", "ADObject"},
  };
  for (const Expected& e : cases) {
    // The state is fresh for each class. currentClassName is set first because setupVersionState
    // reads it.
    EmitterState state;
    state.currentClassName = e.cls;
    setupVersionState(*model.findClass(e.cls), state);
    EXPECT_EQ(isVersionClassMode(state), e.versionMode) << e.cls;
    EXPECT_EQ(isCollectorClassMode(state), e.collectorMode) << e.cls;
    EXPECT_EQ(getCollectorClassName(state), e.collectorName) << e.cls;
    EXPECT_EQ(getVersionClassName(state), e.versionName) << e.cls;
    EXPECT_EQ(getVersionParentName(state), e.versionParent) << e.cls;
    // The original name is a copy of currentClassName, whatever the case.
    EXPECT_EQ(state.version.originalClassName, e.cls);
  }
}

// The passes swap the two modes and rename the current class. The version pass names the version
// class and the collector pass names the collector class, which for Doc is Doc itself.
TEST(VersionState, PassesSwitchModesAndTheClassName) {
  SchemaModel model;
  testing::parseOrFail(kModel, model);
  EmitterState state;
  state.currentClassName = "Doc";
  setupVersionState(*model.findClass("Doc"), state);
  beginVersionPass(state);
  EXPECT_TRUE(isVersionClassMode(state));
  EXPECT_FALSE(isCollectorClassMode(state));
  EXPECT_EQ(state.currentClassName, "Doc_version");
  beginCollectorPass(state);
  EXPECT_FALSE(isVersionClassMode(state));
  EXPECT_TRUE(isCollectorClassMode(state));
  EXPECT_EQ(state.currentClassName, "Doc");
}

TEST(VersionState, ClassWithCollectorNamesTheCurrentClassAsItsVersionClass) {
  SchemaModel model;
  testing::parseOrFail(kModel, model);
  EmitterState state;
  state.currentClassName = "Current";
  // Page names a collector and no version class, so its version class is whatever class is being
  // written. A null class stands for the root, ADObject.
  EXPECT_EQ(versionClassNameOf(model.findClass("Page"), state), "Current");
  EXPECT_EQ(versionClassNameOf(nullptr, state), "ADObject");
}

}  // namespace
}  // namespace schemout
