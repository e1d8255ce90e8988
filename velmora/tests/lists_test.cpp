// The editor's lists of boxes, classes and subsystems, and the search of a node list.
#include "editor_fixture.h"
#include "exchange_model.h"

using namespace velmora;
using namespace velmora_testing;
using zalcache_testing::text;

namespace {

// Tests the editor's name-keyed lists: the window's ClassList and SubsystemList of loaded
// repository objects, ViewNodeList of boxes, and the C-style NodeList that containsName searches.
// ListsTest starts a window with recording operations so that loadSubsystem and makeLoadedClass
// can fill the window's lists. namesOf reads a list in its order through ListNames overloads
// chosen by element type. The cases check that add returns 0 and refuses a second element of a
// name, that the remove calls return 1 when an element goes and 0 otherwise, that lookup follows
// current names after renames, and that removeAndMarkDeleted logs a class in its own subsystem.
class ListsTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    startRecording();
  }
  template <class List>
  static std::vector<std::string> namesOf(List& list) {
    std::vector<std::string> names;
    for (auto* element : list) names.push_back(ListNames::of(element));
    return names;
  }
  struct ListNames {
    static std::string of(ClassViewNode* node) { return node->name(); }
    static std::string of(RVMetaClass* metaClass) { return (*metaClass)->accessName(); }
    static std::string of(RVSubsystem* subsystem) { return (*subsystem)->accessName(); }
  };
};

}  // namespace

TEST_F(ListsTest, EachListKeepsOrderAndRefusesASecondElementOfAName) {
  RVSubsystem* shop = loadSubsystem("shop");
  // A second subsystem named "shop" is built with a default object id and then renamed. add
  // refuses it on the name alone, and the size stays 1.
  RVSubsystem again(window->versionString.c_str(), ADObject::defaultObjID(), 1);
  again->_set_adName(text("<>shop<:>"), SET_CHANGE_FLAG);
  EXPECT_EQ(window->loadedSubsystems->add(&again), 0);
  EXPECT_EQ(window->loadedSubsystems->size(), 1u);

  for (const char* name : {"C", "A", "B"}) makeLoadedClass(name, shop, nullptr);
  RVMetaClass twin(window->versionString.c_str(), ADObject::defaultObjID(), 1);
  twin->_set_adName(text("<>A<:>"), SET_CHANGE_FLAG);
  EXPECT_EQ(window->loadedClasses->add(&twin), 0);
  // Insertion order is kept, C, A, B, rather than sorted. The refused twin is not in the list.
  EXPECT_EQ(namesOf(*window->loadedClasses), (std::vector<std::string>{"C", "A", "B"}));

  ViewNodeList& nodes = window->classView().nodes();
  for (RVMetaClass* metaClass : *window->loadedClasses) window->classView().addNode(metaClass);
  // twin's name A already has a box, so no box is added and the view keeps three.
  window->classView().addNode(&twin);
  EXPECT_EQ(namesOf(nodes), (std::vector<std::string>{"C", "A", "B"}));
  // A separate list acting as a selection: adding the same box twice gives 1 then 0.
  ViewNodeList selection;
  EXPECT_EQ(selection.add(nodes.findByName("A")), 1);
  EXPECT_EQ(selection.add(nodes.findByName("A")), 0);
  EXPECT_EQ(selection.remove("A"), 1);
  EXPECT_EQ(nodes.findByName("A")->name(), "A") << "the selection never owns its boxes";
  EXPECT_EQ(nodes.removeAndDestroy("A"), 1);
  // C and B keep their relative order around the removed box.
  EXPECT_EQ(namesOf(nodes), (std::vector<std::string>{"C", "B"}));
}

TEST_F(ListsTest, RemovingKeepsTheNeighboursAndUnknownNamesRemoveNothing) {
  RVSubsystem* shop = loadSubsystem("shop");
  for (const char* name : {"C", "A", "B"}) makeLoadedClass(name, shop, nullptr);
  ClassList& classes = *window->loadedClasses;
  // a holds the class taken before remove, so it can still be checked once the list has let it go.
  RVMetaClass a = *classes.findByName("A");
  EXPECT_EQ(classes.remove("A"), 1);
  EXPECT_EQ(classes.remove("A"), 0);
  // Removing a name a second time, or a name never added, returns 0 and changes nothing.
  EXPECT_EQ(classes.remove("nothing"), 0);
  EXPECT_EQ(namesOf(classes), (std::vector<std::string>{"C", "B"}));
  EXPECT_FALSE(a->isDeleted()) << "remove leaves the element as it is";
  EXPECT_EQ(classes.findByName("A"), nullptr);

  // An empty list answers null and 0, and freeAndMarkDeleted on it leaves it empty.
  ClassList empty;
  EXPECT_EQ(empty.findByName("C"), nullptr);
  EXPECT_EQ(empty.remove("C"), 0);
  empty.freeAndMarkDeleted();
  EXPECT_TRUE(empty.empty());
}

TEST_F(ListsTest, MarkingDeletedPutsAClassIntoTheDeleteLogOfItsOwnSubsystem) {
  RVSubsystem* shop = loadSubsystem("shop");
  RVSubsystem* parts = loadSubsystem("parts");
  RVMetaClass* root = makeLoadedClass("ADObject", shop, nullptr);
  // The relationship class belongs to parts but sits below root, which belongs to shop. find
  // returns a position of 0 or more when found and a negative value otherwise. The class must be
  // logged in parts, its own subsystem, and not in its parent's subsystem.
  RVRelMetaClass link(window->versionString.c_str(), "<>Holds<:>", 1);
  RVSubsysToMeta(&link, parts, 1);
  RVMetaToMeta(root, &link, 1);
  window->loadedClasses->add(&link);
  EXPECT_EQ(window->loadedClasses->removeAndMarkDeleted("Holds"), 1);
  EXPECT_TRUE(link->isDeleted());
  EXPECT_GE((*parts)->_get_deleteLog()->find(*link), 0);
  EXPECT_LT((*shop)->_get_deleteLog()->find(*link), 0);

  RVMetaClass orphan(window->versionString.c_str(), "<>Orphan<:>", 1);
  window->loadedClasses->add(&orphan);
  EXPECT_EQ(window->loadedClasses->removeAndMarkDeleted("Orphan"), 1) << "a class without subsystem has no log to go to";

  // kept holds parts past its removal. A deleted subsystem records itself in its own delete log.
  RVSubsystem kept = *parts;
  EXPECT_EQ(window->loadedSubsystems->removeAndMarkDeleted("parts"), 1);
  EXPECT_TRUE(kept->isDeleted());
  EXPECT_GE(kept->_get_deleteLog()->find(*kept), 0);
}

TEST(ContainsName, FindsATextNodeByItsText) {
  // initList gives an empty list, and containsName answers 0 on it and on null. Matching is exact
  // and case-sensitive: "bar" and the prefix "Fo" are not found.
  NodeList* texts = initList();
  EXPECT_EQ(containsName(texts, "Foo"), 0);
  EXPECT_EQ(containsName(nullptr, "Foo"), 0);
  TextNode foo{const_cast<char*>("Foo"), nullptr};
  TextNode bar{const_cast<char*>("Bar"), nullptr};
  addNode(texts, &foo);
  addNode(texts, &bar);
  EXPECT_EQ(containsName(texts, "Bar"), 1);
  EXPECT_EQ(containsName(texts, "bar"), 0);
  EXPECT_EQ(containsName(texts, "Fo"), 0);
  // The nodes live on the stack, so both are taken off the list before deleteList.
  removeNode(texts, &foo);
  removeNode(texts, &bar);
  deleteList(texts);
}

TEST_F(ListsTest, ARenamedClassOrSubsystemIsFoundUnderItsNewName) {
  RVSubsystem* shop = loadSubsystem("shop");
  makeLoadedClass("A", shop, nullptr);
  (*window->loadedClasses->findByName("A"))->_set_adName(text("<>Z<:>"), SET_CHANGE_FLAG);
  // Lookup goes by the element's current name, so the old name finds nothing right after the
  // rename.
  EXPECT_EQ(window->loadedClasses->findByName("A"), nullptr);
  ASSERT_NE(window->loadedClasses->findByName("Z"), nullptr);
  (*shop)->_set_adName(text("<>store<:>"), SET_CHANGE_FLAG);
  EXPECT_EQ(window->loadedSubsystems->findByName("store"), shop);
  // The list holds shop under its new name "store", so removing by "shop" returns 0.
  EXPECT_EQ(window->loadedSubsystems->remove("shop"), 0);
}

TEST_F(ListsTest, AfterRenamesANameFindsTheFirstElementThatBearsItNow) {
  RVSubsystem* shop = loadSubsystem("shop");
  for (const char* name : {"C", "A", "B"}) makeLoadedClass(name, shop, nullptr);
  ClassList& classes = *window->loadedClasses;
  RVMetaClass a = *classes.findByName("A");
  RVMetaClass b = *classes.findByName("B");
  RVMetaClass c = *classes.findByName("C");
  // Renaming a to Y and then b to A gives the list, in order, C, Y, A. A finds b, Y finds a, and
  // no element bears B any longer.
  a->_set_adName(text("<>Y<:>"), SET_CHANGE_FLAG);
  b->_set_adName(text("<>A<:>"), SET_CHANGE_FLAG);
  EXPECT_EQ(**classes.findByName("A"), *b) << "the old name now belongs to another element";
  EXPECT_EQ(**classes.findByName("Y"), *a);
  EXPECT_EQ(classes.findByName("B"), nullptr);

  // Now c and b are both named A, and c is at the head, so it is found first. remove takes c,
  // after which A finds b.
  c->_set_adName(text("<>A<:>"), SET_CHANGE_FLAG);
  EXPECT_EQ(**classes.findByName("A"), *c) << "of two elements of one name, the one nearer the head";
  EXPECT_EQ(classes.remove("A"), 1);
  EXPECT_EQ(**classes.findByName("A"), *b);

  RVMetaClass again(window->versionString.c_str(), "<>Y<:>", 1);
  EXPECT_EQ(classes.add(&again), 0) << "a renamed element keeps its new name from being added twice";
  RVMetaClass other(window->versionString.c_str(), "<>C<:>", 1);
  // other is appended at the end, giving the order Y, A, C.
  EXPECT_EQ(classes.add(&other), 1) << "a name given up by a rename is free";
  EXPECT_EQ(namesOf(classes), (std::vector<std::string>{"Y", "A", "C"}));
}
