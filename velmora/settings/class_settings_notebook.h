// The class settings notebook: the modeless window in which one meta class is
// edited, its nine pages, and what it writes back into the model when it closes.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "frame_window.h"
#include "handlers.h"
#include "notebook.h"
#include "template_ids.h"
#include "template_window.h"
#include "velmodel.hpp"

namespace velmora {

class MainWindow;
class ClassViewNode;
class GeneralPage;
class DescriptionPage;
class ConstraintsPage;
class PassthruPage;
class NotebookRegistry;

inline constexpr int kNotebookTabsId = 5005;
inline constexpr const char* kNotebookTitleSuffix = " - Class Settings";

// The notebook's size on a desktop of that size.
vantri::Size notebookSize(vantri::Size desktop);

class ClassSettingsNotebook : public vantri::FrameWindow, public vantri::CommandHandler {
public:
  // For an existing class: the class of the box.
  ClassSettingsNotebook(NotebookRegistry& registry, MainWindow& mainWindow, ClassViewNode& node);
  // For a new class, which it first creates in the model, in the loaded lists and in the view.
  ClassSettingsNotebook(NotebookRegistry& registry, const std::string& name, const RVMetaClass& superClass,
                        const RVSubsystem& subsystem, MainWindow& mainWindow);
  ~ClassSettingsNotebook() override;

  // The close: writes name, super class, subsystem, constraints and description
  // back, refreshes the class view, and lets the window close (false). A
  // notebook whose class has left the editor writes nothing.
  bool onSystemCommand(vantri::CommandEvent& event) override;

  RVMetaClass& metaClass() { return metaClass_; }
  vantri::Notebook& tabs() { return *tabs_; }
  vantri::InfoArea& infoArea() { return *infoArea_; }
  // The pages in tab order.
  vantri::TemplateWindow& page(int index);

private:
  void createClass(const std::string& name, const RVMetaClass& superClass, const RVSubsystem& subsystem);
  void finishConstruction();
  void buildPages();
  void saveAll();
  void renameClass();
  // A loaded class, or a stored class other than this one, holds the name.
  bool classNameHeldElsewhere(const std::string& name);
  void reparentClass();
  void checkAttrConstraints(const RVMetaClass& metaClass);
  void changeSubsystem();
  void saveClassConstraints();
  void saveDescription();

  NotebookRegistry& registry_;
  MainWindow& mainWindow_;
  RVMetaClass metaClass_;
  std::unique_ptr<vantri::Notebook> tabs_;
  std::unique_ptr<vantri::InfoArea> infoArea_;
  GeneralPage* generalPage_ = nullptr;
  DescriptionPage* descriptionPage_ = nullptr;
  ConstraintsPage* constraintsPage_ = nullptr;
  PassthruPage* hppPage_ = nullptr;
  PassthruPage* cppPage_ = nullptr;
};

// The open notebooks of one main window: at most one per class. The registry
// deletes the notebooks that are still there when it goes.
class NotebookRegistry {
public:
  NotebookRegistry() = default;
  NotebookRegistry(const NotebookRegistry&) = delete;
  NotebookRegistry& operator=(const NotebookRegistry&) = delete;
  ~NotebookRegistry();

  // The class's open notebook brought to the front, else a new one.
  ClassSettingsNotebook& openFor(MainWindow& mainWindow, ClassViewNode& node);
  // A new notebook, which makes the class first.
  ClassSettingsNotebook& openForNewClass(MainWindow& mainWindow, const std::string& name,
                                         const RVMetaClass& superClass, const RVSubsystem& subsystem);
  // Each notebook adds itself when made and leaves when destroyed.
  void add(ClassSettingsNotebook* notebook) { notebooks_.push_back(notebook); }
  void remove(ClassSettingsNotebook* notebook);
  // The open notebook of the class, or null.
  ClassSettingsNotebook* findOpen(const RVMetaClass& metaClass) const;
  // The notebooks not closed yet, in the order they were opened.
  std::vector<ClassSettingsNotebook*> openNotebooks() const;
  // Closes each open notebook through its own close, so that its edits are kept.
  void closeAll();
  // Closes the notebooks whose class has left the editor; they write nothing.
  void closeAbandoned(MainWindow& mainWindow);

private:
  std::vector<ClassSettingsNotebook*> notebooks_;
};

}  // namespace velmora
