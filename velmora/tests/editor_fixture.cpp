// The editor's test fixture.
#include "editor_fixture.h"

#include <QApplication>

#include "testing/test_files.h"

namespace velmora_testing {

using zalcache_testing::text;

// Implements the shared editor fixture. SetUp wires the scripted driver, the fixed text measurer
// and a 1000 by 800 desktop into the Ui before any window exists. start then builds the main
// window from configPath, programFolder and the fixture's environment map. The model helpers add
// subsystems and classes to the window's loaded lists, which loadSubsystem creates when they are
// missing, so makeLoadedClass and loadClass need an earlier loadSubsystem. TearDown drops the
// window before the repository fixture tears down, and FixedViewTest releases its own view and
// holder before that.
void EditorTest::SetUp() {
  RepositoryTest::SetUp();
  // Each failure the driver reports becomes a non-fatal test failure, so the test keeps running
  // and reports all of them.
  driver.onFailure([](const std::string& failure) { ADD_FAILURE() << "driver: " << failure; });
  ui.setTextMeasurer(&measurer);
  ui.setDesktopSize(vantri::Size{1000, 800});
  // NLSPATH points at the source tree's nls folder. A test can still change the map before or
  // after start.
  environment["NLSPATH"] = VELM_SOURCE_DIR "/velmora/nls";
}

void EditorTest::TearDown() {
  // The window's lists and boxes hold handles: they go before the purge.
  window.reset();
  RepositoryTest::TearDown();
}

velmora::MainWindow& EditorTest::start() {
  velmora::MainWindowOptions options;
  options.configPath = configPath();
  options.programFolder = programFolder;
  // The lookup searches the fixture's map each time it is called, so entries a test changes later
  // are seen by later lookups.
  options.environment = [this](const char* name) -> std::optional<std::string> {
    auto found = environment.find(name);
    if (found == environment.end()) return std::nullopt;
    return found->second;
  };
  window = std::make_unique<velmora::MainWindow>(ui, velmora::kMainWindowId, options);
  // Lets the events queued while the window was built run before the test goes on.
  QApplication::processEvents();
  return *window;
}

velmora::MainWindow& EditorTest::startRecording() {
  start();
  auto recording = std::make_unique<RecordingOperations>();
  // The raw pointer is taken before ownership moves into the window. It is valid only while the
  // window lives, and TearDown's reset ends it.
  operations = recording.get();
  window->setOperations(std::move(recording));
  return *window;
}

RVSubsystem* EditorTest::loadSubsystem(const std::string& name) {
  if (!window->loadedSubsystems) {
    window->loadedSubsystems = std::make_unique<velmora::SubsystemList>();
    window->loadedClasses = std::make_unique<velmora::ClassList>();
  }
  // The name is wrapped as "<>name<:>". The pointer returned comes from findByName on the list,
  // not the address of this local.
  RVSubsystem subsystem(window->versionString.c_str(), ("<>" + name + "<:>").c_str(), 1);
  // The component is the window's own componentString, so the subsystem matches the editor's
  // setting.
  subsystem->_set_component(text(window->componentString.c_str()), SET_CHANGE_FLAG);
  window->loadedSubsystems->add(&subsystem);
  return window->loadedSubsystems->findByName(name);
}

RVMetaClass* EditorTest::makeLoadedClass(const std::string& name, RVSubsystem* subsystem, RVMetaClass* parent) {
  RVMetaClass metaClass(window->versionString.c_str(), ("<>" + name + "<:>").c_str(), 1);
  RVSubsysToMeta(&metaClass, subsystem, 1);
  // With a null parent, no class-to-class link is made.
  if (parent) RVMetaToMeta(parent, &metaClass, 1);
  window->loadedClasses->add(&metaClass);
  return window->loadedClasses->findByName(name);
}

RVMetaClass* EditorTest::loadClass(const std::string& name, RVSubsystem* subsystem, RVMetaClass* parent) {
  RVMetaClass* loaded = makeLoadedClass(name, subsystem, parent);
  window->classView().addNode(loaded);
  return loaded;
}

void EditorTest::loadSmallTree(velmora::ClassView& view) {
  RVSubsystem* shop = loadSubsystem("shop");
  RVMetaClass* root = makeLoadedClass("ADObject", shop, nullptr);
  RVMetaClass* a = makeLoadedClass("A", shop, root);
  RVMetaClass* bb = makeLoadedClass("BB", shop, root);
  RVMetaClass* ccc = makeLoadedClass("CCC", shop, bb);
  // Boxes are added in the order ADObject, A, BB, CCC. The root is set and refresh runs only after
  // all four are present.
  for (RVMetaClass* metaClass : {root, a, bb, ccc}) view.addNode(metaClass);
  view.setRootClass(root);
  view.refresh();
}

void EditorTest::loadSmallTree() { loadSmallTree(window->classView()); }

velmora::ClassViewNode& EditorTest::node(const std::string& name) {
  velmora::ClassViewNode* found = window->classView().nodes().findByName(name);
  // A missing box throws instead of returning null, so a mistyped name fails the test at once.
  if (!found) throw std::logic_error("no box " + name);
  return *found;
}

vantri::Point EditorTest::middleOf(const std::string& name) {
  const vantri::Rect& box = node(name).box();
  // Integer division: a box with left 10, right 31, top 0 and bottom 21 gives (20, 10).
  return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

std::string EditorTest::drawList() {
  vantri::RecordingPainter painter;
  velmora::ClassView& view = window->classView();
  view.paint(painter, view.clientRect());
  return painter.drawList();
}

std::vector<std::string> EditorTest::selectedNames() {
  std::vector<std::string> names;
  for (velmora::ClassViewNode* selected : window->classView().selection()) names.push_back(selected->name());
  return names;
}

void FixedViewTest::SetUp() {
  EditorTest::SetUp();
  start();
  // The holder frame has the main window as its parent, so start must run before it is made.
  holder = std::make_unique<vantri::FrameWindow>(ui, 5007, window.get());
  fixedView = std::make_unique<velmora::ClassView>(velmora::kClassViewId, *holder, *window);
  fixedView->moveSizeTo({0, 0, 400, 300});
}

void FixedViewTest::TearDown() {
  // The reverse of SetUp: the view goes before its holder, and both go before EditorTest::TearDown
  // resets the main window they refer to.
  fixedView.reset();
  holder.reset();
  EditorTest::TearDown();
}

std::string FixedViewTest::fixedDrawList() {
  vantri::RecordingPainter painter;
  fixedView->paint(painter, fixedView->clientRect());
  return painter.drawList();
}

// Golden files are read relative to VELM_TEST_DIR.
std::string readGolden(const std::string& name) { return testing_support::readFile(VELM_TEST_DIR "/" + name); }

}  // namespace velmora_testing
