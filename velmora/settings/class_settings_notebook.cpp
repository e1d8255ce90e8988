// The class settings notebook: making it, its pages, and the registry of the open ones.
#include "class_settings_notebook.h"

#include <algorithm>

#include "class_creation.h"
#include "class_view.h"
#include "class_view_node.h"
#include "general_pages.h"
#include "main_window.h"
#include "member_list_pages.h"
#include "model_access.h"
#include "string_ids.h"
#include "text_pages.h"
#include "ui.h"

namespace velmora {

namespace {
constexpr const char* kInfoText =
    "The name, super class, subsystem, constraints and description are kept when this window closes";
}  // namespace

// Picks a share of the desktop by height band, and the smaller the desktop, the larger the share:
// a 1024-high desktop gets 53% of its width and 60% of its height, 768 gets 65% and 67%, 600 gets
// 67% and 69%, 480 gets 85% and 90%.
vantri::Size notebookSize(vantri::Size desktop) {
  int width = desktop.width;
  int height = desktop.height;
  if (height >= 1024) return {vantri::percentOf(width, 53), vantri::percentOf(height, 60)};
  if (height >= 701) return {vantri::percentOf(width, 65), vantri::percentOf(height, 67)};
  // A desktop 700 pixels high lies between the bands; it takes the nearer one below.
  if (height >= 501) return {vantri::percentOf(width, 67), vantri::percentOf(height, 69)};
  return {vantri::percentOf(width, 85), vantri::percentOf(height, 90)};
}

ClassSettingsNotebook::ClassSettingsNotebook(NotebookRegistry& registry, MainWindow& mainWindow, ClassViewNode& node)
    : FrameWindow(mainWindow.ui(), kNotebookFrameId, &mainWindow), registry_(registry), mainWindow_(mainWindow) {
  // A node without a meta class leaves metaClass_ default-constructed.
  if (RVMetaClass* metaClass = node.metaClass()) metaClass_ = *metaClass;
  // Both constructors end here once metaClass_ is set, because the title and every page are built
  // from it.
  finishConstruction();
}

ClassSettingsNotebook::ClassSettingsNotebook(NotebookRegistry& registry, const std::string& name,
                                             const RVMetaClass& superClass, const RVSubsystem& subsystem,
                                             MainWindow& mainWindow)
    : FrameWindow(mainWindow.ui(), kNotebookFrameId, &mainWindow), registry_(registry), mainWindow_(mainWindow) {
  // The class must exist before finishConstruction, which reads its name and hands it to the
  // pages.
  createClass(name, superClass, subsystem);
  finishConstruction();
}

ClassSettingsNotebook::~ClassSettingsNotebook() {
  // Leaving the registry first means findOpen and openNotebooks never return a notebook that is
  // being destroyed.
  registry_.remove(this);
  // The pages live in the tabs; the tabs go before the frame that holds them.
  tabs_.reset();
  infoArea_.reset();
}

void ClassSettingsNotebook::createClass(const std::string& name, const RVMetaClass& superClass,
                                        const RVSubsystem& subsystem) {
  // Only a non-empty super class carrying the CM_RELCLASS bit makes a relationship class; an empty
  // super class gives an ordinary one.
  bool relationshipClass = superClass && (superClass->_get_attrMask() & CM_RELCLASS) != 0;
  metaClass_ = makeClass(mainWindow_, name, relationshipClass);
  if (relationshipClass) {
    metaClass_->_set_attrMask(CM_RELCLASS, SET_CHANGE_FLAG);
    RVRelMetaClass relClass(static_cast<_RVRelMetaClass*>(*metaClass_));
    // Each of the two ends gets its own attribute in the current version with the default object
    // id, named "source" or "target", with a cleared mask, and is then attached to the new
    // relationship class.
    for (const char* endName : {"source", "target"}) {
      RVSrcTgtAttr end(mainWindow_.versionString.c_str(), ADObject::defaultObjID(), 1);
      end->_set_adName(modelText(endName), SET_CHANGE_FLAG);
      end->_set_attrMask(0, SET_CHANGE_FLAG);
      RVRelMetaToSrcTgt(&relClass, &end, 1);
    }
  }
  // The class is placed under its super class and subsystem before it is added to the editor.
  placeClass(metaClass_, superClass, subsystem);
  addToEditor(mainWindow_, metaClass_);
}

void ClassSettingsNotebook::finishConstruction() {
  CommandHandler::handleEventsFor(*this);
  // The info area must exist before buildPages, which sizes the tabs from its text height.
  infoArea_ = std::make_unique<vantri::InfoArea>(*this);
  infoArea_->setDefaultText(kInfoText);
  setTitle(nameOf(metaClass_) + kNotebookTitleSuffix);
  buildPages();
  vantri::Size desktop = ui().desktopSize();
  vantri::Size size = notebookSize(desktop);
  // Centres the window: on a 1280 by 1024 desktop the notebook is 53% of the width and 60% of the
  // height, and the left edge is half of what remains of the width.
  moveSizeTo(vantri::Rect::at({(desktop.width - size.width) / 2, (desktop.height - size.height) / 2}, size));
  // The notebook is registered only after it is fully built, so findOpen never sees one without
  // pages.
  registry_.add(this);
  setFocus();
  show();
}

void ClassSettingsNotebook::buildPages() {
  tabs_ = std::make_unique<vantri::Notebook>(kNotebookTabsId, *this);
  setClient(*tabs_);
  // Tabs are 160 wide and one and a half text lines high: a 14-pixel "X" gives 21.
  tabs_->setMajorTabSize({160, infoArea_->textExtent("X").height * 3 / 2});
  const vantri::Resources& resources = ui().resources();
  // Returns the page as addPage gives it back, so the typed pointers kept in the fields point at
  // the pages the notebook owns; a missing tab string gives an empty tab label.
  auto add = [&](auto page, int tabString) -> auto& {
    return tabs_->addPage(std::move(page), resources.stringOr(tabString, ""));
  };
  vantri::Notebook& tabs = *tabs_;
  generalPage_ = &add(std::make_unique<GeneralPage>(tabs, metaClass_, mainWindow_), kGeneralTabString);
  descriptionPage_ = &add(std::make_unique<DescriptionPage>(tabs, metaClass_, mainWindow_), kDescriptionTabString);
  add(std::make_unique<MemberListPage>(kAttributesPage, tabs, metaClass_, mainWindow_), kAttributesTabString);
  add(std::make_unique<MemberListPage>(kRelationshipsPage, tabs, metaClass_, mainWindow_), kRelationshipsTabString);
  add(std::make_unique<MemberListPage>(kMethodsPage, tabs, metaClass_, mainWindow_), kMethodsTabString);
  constraintsPage_ = &add(std::make_unique<ConstraintsPage>(tabs, metaClass_, mainWindow_), kConstraintsTabString);
  add(std::make_unique<MemberListPage>(kAttrConstraintsPage, tabs, metaClass_, mainWindow_), kAttrConstraintsTabString);
  hppPage_ =
      &add(std::make_unique<PassthruPage>(kHppPassthruPage, tabs, metaClass_, mainWindow_), kHppPassthruTabString);
  cppPage_ =
      &add(std::make_unique<PassthruPage>(kCppPassthruPage, tabs, metaClass_, mainWindow_), kCppPassthruTabString);
}

vantri::TemplateWindow& ClassSettingsNotebook::page(int index) {
  // Indexes follow the order of buildPages: 0 is General, 8 is the .cpp passthrough page.
  return static_cast<vantri::TemplateWindow&>(tabs_->page(index));
}

bool ClassSettingsNotebook::onSystemCommand(vantri::CommandEvent& event) {
  // Other system commands, and a second close, go on to the default handling.
  if (event.commandId() != vantri::kSystemCommandClose || isClosed()) return false;
  // A class that has left the editor keeps nothing of what this window shows.
  if (isLoadedClass(mainWindow_, metaClass_)) {
    saveAll();
    mainWindow_.classView().refresh();
  }
  // The frame deletes itself after closing, and its destructor takes it out of the registry; false
  // lets the close go ahead.
  setAutoDeleteObject();
  return false;
}

// NotebookRegistry

NotebookRegistry::~NotebookRegistry() {
  // Moving the list out first leaves notebooks_ empty, so each destructor's remove call finds
  // nothing and cannot disturb this loop.
  std::vector<ClassSettingsNotebook*> notebooks = std::move(notebooks_);
  notebooks_.clear();
  for (ClassSettingsNotebook* notebook : notebooks) delete notebook;
}

ClassSettingsNotebook& NotebookRegistry::openFor(MainWindow& mainWindow, ClassViewNode& node) {
  RVMetaClass* metaClass = node.metaClass();
  // Only a node with a class is looked up; one without a class always gets a new notebook.
  if (ClassSettingsNotebook* open = metaClass ? findOpen(*metaClass) : nullptr) {
    open->show();
    open->setFocus();
    return *open;
  }
  // Owned by the registry until its close deletes it.
  return *new ClassSettingsNotebook(*this, mainWindow, node);
}

ClassSettingsNotebook& NotebookRegistry::openForNewClass(MainWindow& mainWindow, const std::string& name,
                                                         const RVMetaClass& superClass, const RVSubsystem& subsystem) {
  // No lookup is needed: the class is made by the new notebook, so none can be open for it.
  return *new ClassSettingsNotebook(*this, name, superClass, subsystem, mainWindow);
}

void NotebookRegistry::remove(ClassSettingsNotebook* notebook) {
  // Removes every copy of the pointer; a pointer that is not there leaves the list unchanged.
  notebooks_.erase(std::remove(notebooks_.begin(), notebooks_.end(), notebook), notebooks_.end());
}

ClassSettingsNotebook* NotebookRegistry::findOpen(const RVMetaClass& metaClass) const {
  for (ClassSettingsNotebook* notebook : notebooks_)
    if (!notebook->isClosed() && notebook->metaClass() == metaClass) return notebook;
  return nullptr;
}

std::vector<ClassSettingsNotebook*> NotebookRegistry::openNotebooks() const {
  std::vector<ClassSettingsNotebook*> open;
  for (ClassSettingsNotebook* notebook : notebooks_)
    if (!notebook->isClosed()) open.push_back(notebook);
  return open;
}

void NotebookRegistry::closeAll() {
  // Loops over the snapshot from openNotebooks, so notebooks leaving notebooks_ during a close do
  // not upset the loop.
  for (ClassSettingsNotebook* notebook : openNotebooks()) notebook->close();
}

void NotebookRegistry::closeAbandoned(MainWindow& mainWindow) {
  for (ClassSettingsNotebook* notebook : openNotebooks())
    if (!isLoadedClass(mainWindow, notebook->metaClass())) notebook->close();
}

}  // namespace velmora
