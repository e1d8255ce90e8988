// What the editor's window tests share: a repository of their own, the
// scripted driver whose failures fail the test, fixed text metrics, a main
// window started on a configuration and an environment of the test's choosing,
// small models, and operations that record what the commands hand them.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "class_view.h"
#include "class_view_node.h"
#include "command_ids.h"
#include "control_ids.h"
#include "editor_operations.h"
#include "fixed_text_measurer.h"
#include "main_window.h"
#include "recording_painter.h"
#include "repository_fixture.hpp"
#include "rv_exception.hpp"
#include "scripted_driver.h"
#include "template_ids.h"
#include "ui.h"
#include "velmora_resources.h"

namespace velmora_testing {

// Records each operation as a line ("store shop", "dialog addClass ADObject")
// and answers with the results a test sets.
class RecordingOperations : public velmora::EditorOperations {
public:
  std::vector<std::string> calls;
  velmora::PartListing listResult = velmora::PartListing::none;
  bool storeResult = true;
  bool storeThrows = false;
  bool verifyResult = true;
  RVSubsystem* integrated = nullptr;

  velmora::PartListing listSubsystemParts(const std::string& pattern, const std::string& partType,
                                          std::unique_ptr<DSModelCollection>&) override {
    calls.push_back("list " + pattern + " " + partType);
    return listResult;
  }
  bool storeSubsystem(RVSubsystem& subsystem) override {
    record("store", subsystem);
    // As a repository failure that no operation caught would arrive.
    if (storeThrows) throw new RVException("velmora", CC_RSS_DATABASE_ERROR, "disk full");
    return storeResult;
  }
  void loadSubsystem() override { calls.push_back("load"); }
  void deleteSubsystem() override { calls.push_back("delete"); }
  void initializeVersion() override { calls.push_back("initializeVersion"); }
  RVSubsystem* integrateClsFile(const std::string& fileName) override {
    calls.push_back("integrate " + fileName);
    return integrated;
  }
  bool verifySubsystem(RVSubsystem& subsystem) override { return record("verify", subsystem), verifyResult; }
  void generateCacheIdl(RVSubsystem& subsystem) override { record("cacheIdl", subsystem); }
  void generateServerIdl(RVSubsystem& subsystem, bool show) override {
    record(show ? "serverIdl shown" : "serverIdl", subsystem);
  }
  void generateCacheCpp(RVSubsystem& subsystem) override { record("cacheCpp", subsystem); }
  void generateServerCpp(RVSubsystem& subsystem) override { record("serverCpp", subsystem); }
  void generateClsFile(RVSubsystem& subsystem) override { record("clsFile", subsystem); }
  void runCreateSubsystemDialog() override { calls.push_back("dialog createSubsystem"); }
  void runRenameSubsystemDialog() override { calls.push_back("dialog renameSubsystem"); }
  void runLoadedSubsystemsDialog() override { calls.push_back("dialog loadedSubsystems"); }
  void runComponentDialog() override { calls.push_back("dialog component"); }
  void runVersionDialog() override { calls.push_back("dialog version"); }
  void runProductInformationDialog() override { calls.push_back("dialog productInformation"); }
  void runAddClassDialog(const std::string& superClass) override { calls.push_back("dialog addClass " + superClass); }
  void runCreateRelClassDialog(RVMetaClass& metaClass, bool isSource) override {
    calls.push_back(std::string("dialog createRelClass ") + metaClass->accessName() + (isSource ? " source" : " target"));
  }
  void runZoomDialog(velmora::ClassView&) override { calls.push_back("dialog zoom"); }
  void openSettingsNotebook(velmora::ClassViewNode& node) override { calls.push_back("notebook " + node.name()); }
  void closeSettingsNotebooks() override { calls.push_back("closeNotebooks"); }

private:
  void record(const std::string& what, RVSubsystem& subsystem) { calls.push_back(what + " " + subsystem->accessName()); }
};

class EditorTest : public zalcache_testing::RepositoryTest {
protected:
  void SetUp() override;
  void TearDown() override;

  std::string configPath() const { return folder() + "/velmora.ini"; }
  // Starts the main window on the configuration file and the environment as they are now.
  velmora::MainWindow& start();
  // start(), with operations that record instead of doing the work.
  velmora::MainWindow& startRecording();

  // A subsystem loaded in the editor (the lists are made when missing).
  RVSubsystem* loadSubsystem(const std::string& name);
  // A class of the subsystem under the parent, loaded with a box in the view.
  RVMetaClass* loadClass(const std::string& name, RVSubsystem* subsystem, RVMetaClass* parent);
  // The same without a box.
  RVMetaClass* makeLoadedClass(const std::string& name, RVSubsystem* subsystem, RVMetaClass* parent);
  // ADObject with A and BB below it and CCC below BB, all in the subsystem "shop",
  // with boxes in the view (the main window's by default) in that order; the
  // view's root is ADObject and the tree is laid out.
  void loadSmallTree(velmora::ClassView& view);
  void loadSmallTree();
  velmora::ClassViewNode& node(const std::string& name);
  // The middle of the box, in the view's pixels.
  vantri::Point middleOf(const std::string& name);
  // What the view draws over its whole area.
  std::string drawList();
  std::vector<std::string> selectedNames();

  vantri::ScriptedDriver driver;
  vantri::FixedTextMeasurer measurer{8, 13, 8};
  vantri::Ui ui{vantri::velmoraResources(), driver};
  std::map<std::string, std::string> environment;
  // The folder the window takes for the program's own, where it looks for the
  // catalog and the help library after NLSPATH; none when empty.
  std::string programFolder;
  std::unique_ptr<velmora::MainWindow> window;
  RecordingOperations* operations = nullptr;  // owned by the window
};

// A class view of its own, 400 by 300 pixels, beside the main window's, for
// draw lists whose geometry does not depend on the frame's decorations.
class FixedViewTest : public EditorTest {
protected:
  void SetUp() override;
  void TearDown() override;
  velmora::ClassView& view() { return *fixedView; }
  std::string fixedDrawList();
  std::unique_ptr<vantri::FrameWindow> holder;
  std::unique_ptr<velmora::ClassView> fixedView;
};

std::string readGolden(const std::string& name);

}  // namespace velmora_testing
