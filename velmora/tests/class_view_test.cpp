// The class hierarchy view: draw lists against goldens written by hand from
// the layout rules, selection by mouse, the pop-up menus, collapse and expand,
// deletion, and what survives Clear All, a deletion or a version change.
#include <QApplication>

#include "class_view_paint_index.h"
#include "editor_fixture.h"
#include "user_input.h"

using namespace velmora;
using namespace velmora_testing;
using vantri::clickMouse;
using vantri::doubleClickMouse;
using vantri::MessageAnswer;

namespace {

// The fixture records painting and loads a small tree of four classes. Messages from the load are
// cleared, so each test sees only its own.
class ClassViewTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    startRecording();
    loadSmallTree();
    driver.clearMessages();
  }
  ClassView& view() { return window->classView(); }
  // The menu choice is queued before the right click, since the click opens the menu and takes its
  // answer at once.
  void rightClickChoosing(const std::string& box, int menu, int command) {
    driver.choosePopupItem(menu, command);
    clickMouse(view(), 2, middleOf(box));
  }
};

// What painting the area draws by the painting rules, every box of the list visited in turn.
std::string drawnByVisitingEveryBox(ClassView& view, const vantri::Rect& area) {
  // This is the reference painting: it visits every shown box with no shortcuts, and the view's
  // own paint must match it.
  vantri::RecordingPainter painter;
  painter.fillRect(area, vantri::kWhite);
  painter.setFont(view.font());
  // The "+" below a collapsed box makes the painted area larger than the box, so its extent is
  // measured first.
  vantri::Size marker = view.textExtent("+");
  for (ClassViewNode* node : view.nodes()) {
    if (!node->shown()) continue;
    if (meets(paintedArea(node->box(), marker, view.pointSize()), area)) view.drawNode(painter, *node);
    // A connector is drawn right after its lower box, and only when both ends are shown, which
    // fixes where it falls in the list.
    ClassViewNode* superNode = node->superNode;
    if (superNode && superNode->shown() && meets(connectorArea(superNode->box(), node->box()), area))
      view.drawConnector(painter, *superNode, *node);
  }
  return painter.drawList();
}

}  // namespace

TEST_F(FixedViewTest, DrawsEachShownBoxWithItsConnectorInListOrder) {
  loadSmallTree(view());
  EXPECT_EQ(fixedDrawList(), readGolden("tree_plain.golden"));
}

TEST_F(FixedViewTest, DrawsSelectedBoxesRedAndACollapsedBoxWithAPlusBelowIt) {
  holder->show();
  loadSmallTree(view());
  auto middle = [&](const char* name) {
    const vantri::Rect& box = view().nodes().findByName(name)->box();
    return vantri::Point{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  };
  // Each left release toggles, so these two clicks leave A and BB both selected.
  clickMouse(view(), 1, middle("A"));
  clickMouse(view(), 1, middle("BB"));
  driver.choosePopupItem(kClassPopupMenu, 6053);
  clickMouse(view(), 2, middle("BB"));
  EXPECT_EQ(fixedDrawList(), readGolden("tree_selected_collapsed.golden"));
}

TEST_F(FixedViewTest, ZoomMeasuresEveryBoxAgainInTheNewFont) {
  loadSmallTree(view());
  // Zooming measures every box again. Zooming back to 8 must give exactly the plain golden, so no
  // rounding may build up.
  view().applyZoom(10);
  EXPECT_EQ(view().pointSize(), 10);
  EXPECT_EQ(fixedDrawList(), readGolden("tree_zoom_10.golden"));
  view().applyZoom(8);
  EXPECT_EQ(fixedDrawList(), readGolden("tree_plain.golden"));
}

TEST_F(FixedViewTest, AFontChangeAloneMovesTheMarkerButKeepsTheBoxes) {
  loadSmallTree(view());
  view().setFont(10);
  view().collapse(window->loadedClasses->findByName("ADObject"));
  view().refresh();
  // The box keeps its old extent, 160 to 240 by 43 to 66, and the marker is centred at (160 + 240)
  // / 2 = 200 below the bottom edge. Only the root is drawn, since the others are hidden.
  EXPECT_EQ(fixedDrawList(),
            "fill 0 0 400 300 #ffffff\n"
            "font 10 Times New Roman\n"
            "frame 160 43 240 66 30 30 #000000\n"
            "text 168 48 #000000 ADObject\n"
            "text 200 76 #000000 +\n");
}

TEST_F(FixedViewTest, ScrollingMovesTheBoxesAsALayoutAtTheNewOffsetsWould) {
  loadSmallTree(view());
  view().scrollBy(-30, 20);
  EXPECT_EQ(fixedDrawList(), readGolden("tree_scrolled.golden"));
  // A refresh lays the tree out again at the current offsets, and it must land where scrolling
  // already moved the boxes.
  view().refresh();
  EXPECT_EQ(fixedDrawList(), readGolden("tree_scrolled.golden"));
}

TEST_F(FixedViewTest, AnEmptyOrClearedViewIsPaintedWhite) {
  // A view with nothing loaded and a cleared view must both paint the same white golden.
  view().refresh();
  EXPECT_EQ(fixedDrawList(), readGolden("view_empty.golden"));
  loadSmallTree(view());
  view().clear();
  view().refresh();
  EXPECT_EQ(fixedDrawList(), readGolden("view_empty.golden"));
}

TEST_F(FixedViewTest, AClassThatIsItsOwnAncestorIsPlacedOnceAndCollapsesOnce) {
  RVSubsystem* shop = loadSubsystem("shop");
  RVMetaClass* root = makeLoadedClass("ADObject", shop, nullptr);
  RVMetaClass* x = makeLoadedClass("X", shop, root);
  RVMetaClass* y = makeLoadedClass("Y", shop, x);
  // This makes the cycle X, Y, X. Layout and collapse must not follow it round, so each box gets
  // one place: X in the second row, Y in the third, 83 pixels apart.
  RVMetaToMeta(y, x, 1);  // X is now also below Y
  for (RVMetaClass* metaClass : {root, x, y}) view().addNode(metaClass);
  view().setRootClass(root);
  view().refresh();
  EXPECT_EQ(view().nodes().findByName("X")->topLeft(), (vantri::Point{188, 126}));
  EXPECT_EQ(view().nodes().findByName("Y")->topLeft(), (vantri::Point{188, 209}));
  view().collapse(x);
  EXPECT_FALSE(view().nodes().findByName("Y")->shown());
  // Only the root and X are still shown, so selectAll takes two.
  view().selectAll();
  EXPECT_EQ(view().selection().size(), 2u);
}

TEST_F(FixedViewTest, PaintingAnyPartOfAWideTreeDrawsWhatVisitingEveryBoxWould) {
  // 1 + 8 + 64 + 360 classes, eight below each: rows far wider than the view.
  RVSubsystem* shop = loadSubsystem("shop");
  std::vector<RVMetaClass*> classes;
  // The parent index (i - 1) / 8 gives each class eight children. For example, i = 14 gives parent
  // 1, and i % 4 = 2 pads the name to "K14ww", so box widths vary.
  for (int i = 0; i < 433; ++i) {
    std::string name = i == 0 ? "ADObject" : "K" + std::to_string(i) + std::string(i % 4, 'w');
    classes.push_back(makeLoadedClass(name, shop, i == 0 ? nullptr : classes[static_cast<size_t>((i - 1) / 8)]));
    view().addNode(classes.back());
  }
  view().setRootClass(classes[0]);
  view().refresh();
  // Collapsing K5w hides its children 41 to 48, so some rows have gaps.
  view().collapse(classes[5]);
  view().refresh();
  view().nodes().findByName("K14ww")->setSelected(true);
  struct Step {
    int dx, dy;
    vantri::Rect area;
  };
  // The scroll deltas add up from step to step. Each step paints only the given area, and some
  // areas are far from the tree's middle.
  const Step steps[] = {
      {0, 0, {0, 0, 400, 300}},       {0, 0, {150, 100, 260, 190}},  {-2000, 0, {0, 0, 400, 300}},
      {3500, 40, {0, 0, 400, 300}},   {0, 400, {0, 0, 400, 300}},    {-1500, -400, {30, 0, 90, 300}},
      {-1100, 30, {0, 150, 400, 160}}};
  auto paintEachStep = [&](const char* when) {
    for (const Step& step : steps) {
      view().scrollBy(step.dx, step.dy);
      vantri::RecordingPainter painter;
      view().paint(painter, step.area);
      EXPECT_EQ(painter.drawList(), drawnByVisitingEveryBox(view(), step.area))
          << when << ", scrolled to " << view().scrollX() << ", " << view().scrollY();
    }
  };
  // Painting and scrolling must reuse the existing layout, so the count is taken before and
  // compared after.
  int layouts = view().layoutCount();
  paintEachStep("the whole tree laid out");
  EXPECT_EQ(view().layoutCount(), layouts);
  vantri::RecordingPainter top;
  // Subtracting the current offsets brings the view back to 0, 0.
  view().scrollBy(-view().scrollX(), -view().scrollY());
  view().paint(top, view().clientRect());
  // This check stops the comparisons above from passing only because both sides drew nothing.
  EXPECT_GT(top.lines().size(), 20u) << "the painted part of the tree is not empty";

  // A layout under another root leaves the boxes outside its subtree where they
  // were, still shown, and the line from the new root up to its super class.
  view().layoutVertical(classes[2]);
  // The steps are applied again on top of the offsets the first pass left.
  paintEachStep("a subtree laid out");
}

// The clicked box also becomes the current node, and it stays so after the second click deselects
// it.
TEST_F(ClassViewTest, AReleaseOfTheLeftButtonTogglesTheSelection) {
  clickMouse(view(), 1, middleOf("BB"));
  EXPECT_TRUE(node("BB").selected());
  EXPECT_EQ(selectedNames(), std::vector<std::string>{"BB"});
  EXPECT_EQ(view().currentNode(), &node("BB"));
  clickMouse(view(), 1, middleOf("BB"));
  EXPECT_FALSE(node("BB").selected());
  EXPECT_TRUE(selectedNames().empty());
}

// A right click outside every box opens no menu at all.
TEST_F(ClassViewTest, AClickOutsideEveryBoxChangesNothing) {
  clickMouse(view(), 1, {2, 2});
  clickMouse(view(), 2, {2, 2});
  EXPECT_TRUE(selectedNames().empty());
  EXPECT_EQ(view().currentNode(), nullptr);
  EXPECT_TRUE(driver.popups().empty());
}

TEST_F(ClassViewTest, ADoubleClickEndsToggledAndOpensOneNotebook) {
  // A double click also delivers its single clicks, yet the box must end selected, and only one
  // notebook is opened.
  doubleClickMouse(view(), 1, middleOf("A"));
  EXPECT_TRUE(node("A").selected());
  EXPECT_EQ(operations->calls, std::vector<std::string>{"notebook A"});
}

TEST_F(ClassViewTest, TheRootBoxOffersTheRootMenuAndEveryOtherBoxTheClassMenu) {
  // Item 0 chooses no command, so only which menu opened, where and for which owner is checked.
  rightClickChoosing("ADObject", kRootPopupMenu, 0);
  rightClickChoosing("CCC", kClassPopupMenu, 0);
  ASSERT_EQ(driver.popups().size(), 2u);
  EXPECT_EQ(driver.popups()[0].menuId, kRootPopupMenu);
  EXPECT_EQ(driver.popups()[0].at, middleOf("ADObject"));
  EXPECT_EQ(driver.popups()[1].menuId, kClassPopupMenu);
  EXPECT_EQ(driver.popups()[1].ownerId, kClassViewId);
}

TEST_F(ClassViewTest, PopupCommandsActOnTheBoxClicked) {
  rightClickChoosing("A", kClassPopupMenu, 6054);
  rightClickChoosing("A", kClassPopupMenu, 6057);
  rightClickChoosing("BB", kClassPopupMenu, 6058);
  rightClickChoosing("CCC", kClassPopupMenu, 6050);
  rightClickChoosing("ADObject", kRootPopupMenu, 6054);
  // Each call names the box that was right-clicked. The root menu's item goes to the same dialog
  // with ADObject.
  EXPECT_EQ(operations->calls,
            (std::vector<std::string>{"dialog addClass A", "dialog createRelClass A source",
                                      "dialog createRelClass BB target", "notebook CCC", "dialog addClass ADObject"}));
}

TEST_F(ClassViewTest, CollapseHidesAndDeselectsTheDescendantsAndExpandBringsThemBack) {
  // Selecting CCC first gives the collapse a selected box to hide and deselect.
  clickMouse(view(), 1, middleOf("CCC"));
  rightClickChoosing("BB", kClassPopupMenu, 6053);  // BB first, so that its own flag is kept below the root
  rightClickChoosing("ADObject", kRootPopupMenu, 6053);
  for (const char* name : {"A", "BB", "CCC"}) EXPECT_FALSE(node(name).shown()) << name;
  EXPECT_FALSE(node("CCC").selected());
  EXPECT_TRUE(selectedNames().empty());
  EXPECT_FALSE(node("ADObject").expanded());

  // Expanding the root shows its children again. BB keeps its own collapsed flag, so CCC stays
  // hidden until BB itself is expanded.
  rightClickChoosing("ADObject", kRootPopupMenu, 6052);
  EXPECT_TRUE(node("A").shown());
  EXPECT_TRUE(node("BB").shown());
  EXPECT_FALSE(node("BB").expanded()) << "the flags below the collapsed box survive";
  EXPECT_FALSE(node("CCC").shown());
  rightClickChoosing("BB", kClassPopupMenu, 6052);
  EXPECT_TRUE(node("CCC").shown());
}

TEST_F(ClassViewTest, CollapseOfALeafLeavesItExpandedWithoutMarker) {
  rightClickChoosing("CCC", kClassPopupMenu, 6053);
  // A leaf has nothing to hide, so its flag stays set and no text line ends in " +".
  EXPECT_TRUE(node("CCC").expanded());
  EXPECT_EQ(drawList().find(" +\n"), std::string::npos);
}

TEST_F(ClassViewTest, SelectAllTakesShownBoxesAndDeselectAllAlsoHiddenOnes) {
  // This hides CCC, so selectAll can take only the three shown boxes.
  rightClickChoosing("BB", kClassPopupMenu, 6053);
  ASSERT_TRUE(window->menuBar()->choose(kSelectAllCommand));
  EXPECT_EQ(selectedNames(), (std::vector<std::string>{"ADObject", "A", "BB"}));
  node("CCC").setSelected(true);  // as a box hidden while selected would be
  ASSERT_TRUE(window->menuBar()->choose(kDeselectAllCommand));
  EXPECT_FALSE(node("CCC").selected());
  EXPECT_TRUE(selectedNames().empty());
}

TEST_F(ClassViewTest, EveryKeyIsConsumedAndChangesNothing) {
  vantri::KeyEvent key(view(), Qt::Key_Delete, "");
  // The key is reported as handled, yet the four boxes remain.
  EXPECT_TRUE(view().dispatch(key));
  EXPECT_EQ(view().nodes().size(), 4u);
}

TEST_F(ClassViewTest, DeclinedDeletionChangesNothing) {
  // A "no" answer must stop the deletion before anything is removed or any operation is called.
  driver.answerNextQuestion(MessageAnswer::no);
  rightClickChoosing("A", kClassPopupMenu, 6055);
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(driver.messages()[0].text, "Are you sure that you want to delete class A?");
  EXPECT_EQ(driver.messages()[0].style.buttons, vantri::MessageButtons::yesNo);
  EXPECT_TRUE(driver.messages()[0].style.systemModal);
  EXPECT_NE(window->loadedClasses->findByName("A"), nullptr);
  EXPECT_TRUE(operations->calls.empty());
}

TEST_F(ClassViewTest, AClassWithSubclassesIsRefusedAfterTheQuestion) {
  driver.answerNextQuestion(MessageAnswer::yes);
  rightClickChoosing("BB", kClassPopupMenu, 6055);
  // The question is followed by a second message owned by the class view, and BB is kept.
  ASSERT_EQ(driver.messageNumbers(), (std::vector<int>{0, 8}));
  EXPECT_EQ(driver.messages()[1].ownerId, kClassViewId);
  EXPECT_NE(window->loadedClasses->findByName("BB"), nullptr);
  EXPECT_TRUE(operations->calls.empty());
}

// The deletion waits in the delete log of the class's subsystem until that
// subsystem is saved, as an addition waits: nothing is stored here.
TEST_F(ClassViewTest, DeletionTakesTheClassIntoItsSubsystemsDeleteLogAndStoresNothing) {
  clickMouse(view(), 1, middleOf("CCC"));
  // The class is kept in a local, so it can still be checked after the loaded list no longer finds
  // it.
  RVMetaClass ccc = *window->loadedClasses->findByName("CCC");
  driver.answerNextQuestion(MessageAnswer::yes);
  rightClickChoosing("CCC", kClassPopupMenu, 6055);
  EXPECT_TRUE(operations->calls.empty());
  EXPECT_EQ(window->loadedClasses->findByName("CCC"), nullptr);
  EXPECT_EQ(view().nodes().findByName("CCC"), nullptr);
  EXPECT_TRUE(selectedNames().empty());
  EXPECT_EQ(view().currentNode(), nullptr);
  EXPECT_TRUE(ccc->isDeleted());
  RVSubsystem* shop = window->loadedSubsystems->findByName("shop");
  // find gives an index of zero or more when the class is in the log.
  EXPECT_GE((*shop)->_get_deleteLog()->find(*ccc), 0) << "in the delete log of its subsystem";
}

TEST_F(ClassViewTest, DeletionOfTheLastClassBelowAnotherSubsystemDropsTheDependencyAndStoresNothing) {
  RVSubsystem* parts = loadSubsystem("parts");
  // Bolt in parts sits below A of shop, so resetDependencies records that parts depends on another
  // subsystem.
  loadClass("Bolt", parts, window->loadedClasses->findByName("A"));
  (*parts)->resetDependencies();
  ASSERT_NE((*parts)->_getFirst_pDependsOnSubs(), nullptr);
  view().refresh();
  driver.answerNextQuestion(MessageAnswer::yes);
  rightClickChoosing("Bolt", kClassPopupMenu, 6055);
  EXPECT_EQ((*parts)->_getFirst_pDependsOnSubs(), nullptr);
  EXPECT_TRUE(operations->calls.empty());
}

TEST_F(ClassViewTest, SelectedDeleteDeletesEachSelectedBoxAlthoughTheMenuItemIsDisabled) {
  clickMouse(view(), 1, middleOf("A"));
  clickMouse(view(), 1, middleOf("CCC"));
  // The disabled item makes choose fail. Dispatching the command itself still deletes, asking once
  // per selected box, so two answers are queued.
  EXPECT_FALSE(window->menuBar()->choose(kDeleteSelectedCommand));
  driver.answerNextQuestion(MessageAnswer::yes).answerNextQuestion(MessageAnswer::yes);
  vantri::CommandEvent command(*window, 6014);
  EXPECT_TRUE(window->dispatchCommand(command));
  // A and CCC are gone, leaving two boxes, and BB is still drawn.
  EXPECT_EQ(view().nodes().size(), 2u);
  EXPECT_TRUE(selectedNames().empty());
  EXPECT_TRUE(operations->calls.empty());
  EXPECT_NE(drawList().find("BB"), std::string::npos);
}

TEST_F(ClassViewTest, NothingStaleIsReachedAfterClearAll) {
  clickMouse(view(), 1, middleOf("A"));
  clickMouse(view(), 1, middleOf("CCC"));
  driver.choosePopupItem(kClassPopupMenu, 0);
  clickMouse(view(), 2, middleOf("BB"));  // BB becomes the current box
  vantri::Point oldA = middleOf("A");
  ASSERT_TRUE(window->menuBar()->choose(kClearAllCommand));
  EXPECT_EQ(window->loadedSubsystems, nullptr);
  EXPECT_EQ(window->loadedClasses, nullptr);
  EXPECT_EQ(window->currentSubsystem, nullptr);
  EXPECT_EQ(view().currentNode(), nullptr);
  EXPECT_EQ(view().nodes().size(), 0u);
  // Each popup command is sent straight to the view with no current node. It must be handled
  // without reaching the freed boxes.
  for (int command : {6052, 6053, 6055, 6050}) {
    vantri::CommandEvent event(view(), command, vantri::CommandSource::popupMenu);
    EXPECT_TRUE(view().dispatch(event));
  }
  for (int command : {6029, 6030, 6015, 6017}) EXPECT_TRUE(window->menuBar()->choose(command));
  vantri::CommandEvent remove(*window, 6014);
  window->dispatchCommand(remove);
  // A click where A used to be must find no box.
  clickMouse(view(), 1, oldA);
  // Only the white fill and the font are drawn.
  EXPECT_EQ(drawList(), "fill 0 0 " + std::to_string(view().size().width) + " " +
                            std::to_string(view().size().height) + " #ffffff\nfont 8 Times New Roman\n");
  EXPECT_TRUE(operations->calls.empty());
  // Clear All puts both scroll boxes back at 50.
  EXPECT_EQ(window->horizontalScrollBar().scrollBoxPosition(), 50);
  EXPECT_EQ(window->verticalScrollBar().scrollBoxPosition(), 50);
}

TEST_F(ClassViewTest, AVersionChangeUnloadsEverythingWhileBoxesAreSelected) {
  ASSERT_TRUE(window->menuBar()->choose(kSelectAllCommand));
  RVMetaClass a = *window->loadedClasses->findByName("A");
  // The version change happens while every box is selected. The selection must be emptied along
  // with the unloaded classes.
  window->changeVersion("fam|rel|other");
  EXPECT_EQ(window->versionString, "fam|rel|other");
  EXPECT_EQ(window->loadedClasses, nullptr);
  EXPECT_TRUE(a->isDeleted());
  EXPECT_TRUE(selectedNames().empty());
  view().refresh();
  // A click where boxes used to be finds nothing.
  clickMouse(view(), 1, {200, 130});
  EXPECT_EQ(view().currentNode(), nullptr);
}

TEST_F(ClassViewTest, ScrollingAndPaintingLeaveTheLayoutAlone) {
  int layouts = view().layoutCount();
  // Scrolling, painting and pending events must not trigger a layout.
  window->verticalScrollBar().scroll(vantri::lineDown);
  window->horizontalScrollBar().dragScrollBoxTo(60);
  drawList();
  QApplication::processEvents();
  EXPECT_EQ(view().layoutCount(), layouts);
  rightClickChoosing("BB", kClassPopupMenu, 6053);
  // After the collapse's layout, further scrolling still adds none.
  EXPECT_EQ(view().layoutCount(), layouts + 1) << "a collapse lays the tree out again";
  window->verticalScrollBar().scroll(vantri::lineDown);
  EXPECT_EQ(view().layoutCount(), layouts + 1);
}

TEST_F(ClassViewTest, OfOverlappingBoxesTheOneAddedFirstIsHitOnItsEdges) {
  // BB now covers A's corner. A was added first, so it is found first anywhere both boxes overlap.
  node("BB").moveTo(node("A").topLeft());
  const vantri::Rect& box = node("A").box();
  clickMouse(view(), 1, {box.right, box.bottom});  // both edges belong to the box
  EXPECT_EQ(selectedNames(), std::vector<std::string>{"A"});
  clickMouse(view(), 1, {box.right + 1, box.bottom});  // beyond A, still on the wider BB
  // Past A's right edge only the wider BB is hit, and that click adds it to the selection.
  EXPECT_EQ(selectedNames(), (std::vector<std::string>{"A", "BB"}));
}
