// The editor's main window: the frame with the menu bar, the status line, the
// class view and its scroll bars, and the state every part of the editor shares.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "configuration.h"
#include "editor_lists.h"
#include "frame_window.h"
#include "handlers.h"
#include "help_window.h"
#include "item_controls.h"
#include "menus.h"
#include "program_folder.h"
#include "scroll_bar.h"
#include "template_ids.h"
#include "velmodel.hpp"

namespace velmora {

class ClassView;
class EditorOperations;

inline constexpr int kStatusTextId = 5001;
inline constexpr int kVerticalScrollBarId = 9000;
inline constexpr int kHorizontalScrollBarId = 9001;
inline constexpr const char* kCatalogName = "velmmsgw.msg";
inline constexpr const char* kHelpLibraryName = "pxna.hlp";
inline constexpr const char* kExitQuestion = "Are you sure that you want to exit the Velmora?";
inline constexpr const char* kSubsystemPartType = "RVSubsystemClassView";
inline constexpr const char* kAllSubsystemParts = "<>%<:>";
// The part types of a class and of a relationship class.
inline constexpr const char* kClassPartTypes = "RVMetaClassView RVRelMetaClassView";

struct MainWindowOptions {
  std::string configPath = "velmora.ini";  // read at start, written back at exit
  EnvironmentLookup environment = processEnvironment();
  // Looked in for the message catalog and the help library when NLSPATH does not lead to them.
  std::string programFolder = win32::programFolder();
};

class MainWindow : public vantri::FrameWindow, public vantri::CommandHandler, public vantri::ScrollHandler {
public:
  MainWindow(vantri::Ui& ui, int resourceId, MainWindowOptions options = {});
  ~MainWindow() override;

  bool onCommand(vantri::CommandEvent& event) override;
  // The close: asks, and on Yes writes "velmora.ini" back; true keeps the window open.
  bool onSystemCommand(vantri::CommandEvent& event) override;
  // The close without the question, for a program asked to stop: the notebooks
  // closed, "velmora.ini" written back, the window closed.
  void endWithoutQuestion();
  bool onScroll(vantri::ScrollEvent& event) override;

  // Catalog message `number` with its inserts, owned by owner (null: this window).
  void showMessage(int number, const std::vector<std::string>& inserts = {}, vantri::Window* owner = nullptr);
  // "Version: ..." + "   Component: ..." into the status line.
  void setStatusText();
  std::string statusLine() const;
  // Both scroll boxes to the middle of their ranges, and the view's offset to none.
  void centreScrollBoxes();
  // Drops every loaded subsystem and class from the editor (they go to the
  // delete logs of their parts) and empties the class view.
  void clearAllSubsystems();
  // What a new version means for the editor: the version string, and nothing
  // of the old version stays loaded.
  void changeVersion(const std::string& newVersionString);

  EditorOperations& operations() { return *operations_; }
  void setOperations(std::unique_ptr<EditorOperations> operations);

  // The editor's shared state; the dialogs read and write it directly.
  std::unique_ptr<SubsystemList> loadedSubsystems;  // null until something is loaded
  std::unique_ptr<ClassList> loadedClasses;          // made and dropped with loadedSubsystems
  RVSubsystem* currentSubsystem = nullptr;           // chosen in the last Subsystem Selection
  std::unique_ptr<vantri::HelpWindow> helpWindow;
  std::string versionString;
  std::string componentString;
  std::string chosenPartName;  // chosen in the Stored or Delete Subsystem dialog; empty: none
  vantri::MousePointer savedPointer = vantri::MousePointer::arrow;
  vantri::MousePointer waitPointer = vantri::MousePointer::wait;
  std::string catalogPath;      // where the message catalog is, or its bare name
  std::string helpLibraryPath;  // where the help library is, or its bare name

  ClassView& classView() { return *classView_; }
  vantri::StaticText& statusText() { return *statusText_; }
  vantri::ScrollBar& horizontalScrollBar() { return *horizontalScrollBar_; }
  vantri::ScrollBar& verticalScrollBar() { return *verticalScrollBar_; }

private:
  // The three shapes of the menu commands' preconditions.
  bool needsSubsystems(int message);
  RVSubsystem* chooseSubsystem(int message);
  bool needsClasses() const { return loadedClasses != nullptr; }
  void initializeVersion();
  void deleteSelectedClasses();
  void openSelectedSettings();

  MainWindowOptions options_;
  bool endingWithoutQuestion_ = false;  // set by endWithoutQuestion
  std::unique_ptr<EditorOperations> operations_;
  std::unique_ptr<vantri::InfoArea> infoArea_;
  std::unique_ptr<vantri::StaticText> statusText_;
  std::unique_ptr<vantri::ScrollBar> verticalScrollBar_;
  std::unique_ptr<vantri::ScrollBar> horizontalScrollBar_;
  std::unique_ptr<vantri::MenuBar> menuBar_;
  std::unique_ptr<ClassView> classView_;
};

}  // namespace velmora
