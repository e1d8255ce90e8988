// Access names, ancestry and the rebuilding of a subsystem's dependencies.
#include "model_builder.hpp"

namespace {

using model_testing::makeClass;
using model_testing::makeSubsystem;
using model_testing::namesOf;
using model_testing::text;
using zalcache_testing::RepositoryTest;

using OperationsTest = RepositoryTest;

TEST_F(OperationsTest, AccessNameIsTheTextBetweenTheFirstCloseAndTheNextOpenBracket) {
  struct Case {
    const char* partName;
    const char* access;
  };
  std::string longName(300, 'x');
  // The access name runs from just after the first '>' to the next '<'. "<>Fo<o<:>" gives "Fo".
  // Without a '>' the result is empty. With no closing '<', the rest of the text is returned.
  for (Case c : {Case{"<>Foo<:>", "Foo"}, Case{"<>Fo<o<:>", "Fo"}, Case{"<a>b<c:d>", "b"}, Case{"Foo", ""},
                 Case{"<>Foo", "Foo"}, Case{"", ""}}) {
    RVMetaClass cls("v1", ADObject::defaultObjID(), 1);
    cls->_set_adName(text(c.partName), SET_VALUE);
    char buffer[256];
    EXPECT_STREQ(cls->getAccessName(buffer), c.access) << c.partName;
  }
  RVSubsystem unnamed("v1", ADObject::defaultObjID(), 1);
  char buffer[256];
  EXPECT_STREQ(unnamed->getAccessName(buffer), "");
  unnamed->_set_adName(text(("<>" + longName + "<:>").c_str()), SET_VALUE);
  // getAccessName fills the 256-byte buffer with at most 255 characters, while accessName returns
  // the whole 300.
  EXPECT_EQ(std::string(unnamed->getAccessName(buffer)), longName.substr(0, 255));
  EXPECT_EQ(unnamed->accessName(), longName);
}

TEST_F(OperationsTest, HasParentFollowsFirstParentsAndStopsAtACircle) {
  RVSubsystem shop = makeSubsystem("v1", "shop");
  RVMetaClass root = makeClass("v1", "ADObject", shop, nullptr);
  RVMetaClass a = makeClass("v1", "A", shop, &root);
  RVMetaClass b = makeClass("v1", "B", shop, &a);
  RVMetaClass c = makeClass("v1", "C", shop, &root);
  struct Case {
    RVMetaClass* cls;
    RVMetaClass* other;
    short expected;
  };
  // Only first parents are followed, transitively: B reaches root through A. A class is not its
  // own parent, and A does not reach its child B.
  for (Case k : {Case{&root, &a, 0}, Case{&b, &a, 1}, Case{&a, &b, 0}, Case{&b, &b, 0}, Case{&b, &root, 1},
                 Case{&c, &a, 0}})
    EXPECT_EQ((*k.cls)->hasParent(k.other), k.expected) << (*k.cls)->accessName() << " " << (*k.other)->accessName();
  RVMetaClass empty;
  // An empty handle is never found among the parents.
  EXPECT_EQ(b->hasParent(&empty), 0);
  // X and Y are each other's first parent.
  RVMetaClass x = makeClass("v1", "X", shop, nullptr);
  RVMetaClass y = makeClass("v1", "Y", shop, &x);
  // This makes Y the parent of X while X is already Y's parent. The walk from X must end without
  // finding C, yet still find Y.
  RVMetaToMeta(&y, &x, 1);
  EXPECT_EQ(x->hasParent(&c), 0);
  EXPECT_EQ(x->hasParent(&y), 1);
}

TEST_F(OperationsTest, ResetDependenciesLinksOncePerSubsystemOfAParent) {
  RVSubsystem s = makeSubsystem("v1", "S"), p = makeSubsystem("v1", "P"), q = makeSubsystem("v1", "Q");
  RVMetaClass root = makeClass("v1", "ADObject", p, nullptr);
  RVMetaClass inP = makeClass("v1", "InP", p, &root);
  RVMetaClass inQ = makeClass("v1", "InQ", q, &root);
  RVMetaClass own = makeClass("v1", "Own", s, &inP);
  makeClass("v1", "Sub", s, &own);
  makeClass("v1", "Sub2", s, &inP);
  makeClass("v1", "Sub3", s, &inQ);
  // An old dependency that no class justifies any more.
  RVSubsystem old = makeSubsystem("v1", "Old");
  RVSubsysToSubsys(&s, &old, 1);
  for (int run = 0; run < 2; ++run) {
    // S's classes have parents in P (Own and Sub2 under InP) and in Q (Sub3 under InQ). Sub's
    // parent lies in S itself. So S depends on P and Q, each once, and the stale link to Old is
    // dropped. A second run gives the same result.
    s->resetDependencies();
    EXPECT_EQ(namesOf<RVSubsystem>(s->_get_pDependsOnSubs(), true), "P Q") << "run " << run;
    EXPECT_EQ(old->_get_pDependantSubs()->count(), 0);
  }
  // The deleted links wait in the subsystem's delete log.
  EXPECT_EQ(s->_get_deleteLog()->count(), 3);
  p->resetDependencies();
  // P's classes have parents only within P, or none, so P depends on no subsystem.
  EXPECT_EQ(p->_get_pDependsOnSubs()->count(), 0);
}

}  // namespace
