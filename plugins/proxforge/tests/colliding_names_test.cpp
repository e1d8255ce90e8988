// The generated factory of a module whose class names hash alike, compiled
// and run against the cache services: each name builds an object of its own
// class, and a name that only shares the hash builds nothing.
#include <gtest/gtest.h>

// The generated code is compiled as it is written: unused locals, and class
// names returned as char*.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wwrite-strings"
#include "collide_.cpo"
#pragma GCC diagnostic pop

namespace {

std::string builtClass(const char* className) {
  DSUserObjectName id(ADObject::defaultObjID());
  ADObject* handle = objFactory(const_cast<char*>(className), const_cast<char*>("f|r|w"), id);
  std::string built = handle ? (*handle)->whoAmI() : "";
  delete handle;
  return built;
}

}  // namespace

TEST(CollidingClassNames, EachNameBuildsItsOwnClass) {
  ASSERT_EQ(DSRegistrar::hashFn("WidgetAb"), DSRegistrar::hashFn("WidgetBB"));
  for (const char* name : {"WidgetAb", "WidgetBB", "Gizmo"}) EXPECT_EQ(builtClass(name), name);
  DSRegistrar::purgeAll();
}

TEST(CollidingClassNames, ANameThatOnlySharesTheHashBuildsNothing) {
  const char* stranger = "Widget@\x82";
  ASSERT_EQ(DSRegistrar::hashFn(stranger), DSRegistrar::hashFn("WidgetAb"));
  EXPECT_EQ(builtClass(stranger), "");
  DSRegistrar::purgeAll();
}
