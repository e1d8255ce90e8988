// The class hierarchy view: boxes, layout, selection and the class operations.
#include "class_view.h"

#include <unordered_set>

#include "class_layout.h"
#include "class_view_node.h"
#include "editor_operations.h"
#include "main_window.h"
#include "message_numbers.h"
#include "message_window.h"

namespace velmora {

ClassView::ClassView(int id, vantri::Window& parent, MainWindow& mainWindow)
    : Canvas(id, parent),
      nodes_(std::make_unique<ViewNodeList>()),
      selection_(std::make_unique<ViewNodeList>()),
      mainWindow_(mainWindow) {
  PaintHandler::handleEventsFor(*this);
  MouseClickHandler::handleEventsFor(*this);
  KeyboardHandler::handleEventsFor(*this);
  CommandHandler::handleEventsFor(*this);
  setFont(8);
  show();
}

ClassView::~ClassView() {
  selection_->free();
  nodes_->freeWithNodes();
}

void ClassView::setRootClass(RVMetaClass* metaClass) { rootClass_ = metaClass ? *metaClass : RVMetaClass(); }

void ClassView::addNode(RVMetaClass* metaClass) {
  if (!metaClass || !*metaClass) return;
  std::string name = (*metaClass)->accessName();
  if (nodes_->findByName(name)) return;
  auto* node = new ClassViewNode(*this, {0, 0}, name);
  node->attach(&frame_);
  node->setMetaClass(metaClass);
  nodes_->add(node);
  treeChanged();
}

void ClassView::replaceNode(const std::string& oldName, RVMetaClass* metaClass) {
  destroyNode(oldName);
  addNode(metaClass);
}

void ClassView::destroyNode(const std::string& name) {
  ClassViewNode* node = nodes_->findByName(name);
  if (!node) return;
  if (node == currentNode_) currentNode_ = nullptr;
  treeChanged();
  selection_->remove(name);
  nodes_->removeAndDestroy(name);
}

void ClassView::treeChanged() {
  hierarchyRead_ = false;
  layoutKnown_ = false;
  releasePlaced();
  ++frame_.changes;
}

void ClassView::releasePlaced() {
  for (ClassViewNode* node : placed_) node->setScrolls(false);
  placed_.clear();
  frame_.shift = {0, 0};
}

void ClassView::readHierarchy() {
  for (ClassViewNode* node : *nodes_) {
    node->superNode = nullptr;
    node->subNodes.clear();
  }
  for (ClassViewNode* node : *nodes_) {
    _RVMetaClass* metaClass = **node->metaClass();
    if (RVMetaClass* parent = metaClass->_getFirst_pParent(); parent && *parent)
      node->superNode = nodes_->findByName((*parent)->accessName());
    for (RVMetaClass* child = metaClass->_getFirst_pChildren(); child; child = metaClass->_getNext_pChildren())
      if (*child)
        if (ClassViewNode* childNode = nodes_->findByName((*child)->accessName())) node->subNodes.push_back(childNode);
  }
  hierarchyRead_ = true;
  ++frame_.changes;
}

void ClassView::ensureHierarchy() {
  if (!hierarchyRead_) readHierarchy();
}

void ClassView::layoutVertical(RVMetaClass* root) {
  readHierarchy();
  ++layoutCount_;
  setRootClass(root);
  vertical = 1;
  releasePlaced();
  layoutWidth_ = clientRect().width();
  layoutKnown_ = true;
  ClassViewNode* rootNode = rootClass() ? nodes_->findByName((*rootClass())->accessName()) : nullptr;
  if (!rootNode) return;
  placed_ = velmora::layoutVertical(*rootNode, {layoutWidth_, scrollX_, scrollY_}, newWalk());
  for (ClassViewNode* node : placed_) node->setScrolls(true);
}

void ClassView::layoutHorizontal(RVMetaClass*) {}

void ClassView::refresh() {
  if (vertical == 1)
    layoutVertical(rootClass());
  else
    layoutHorizontal(rootClass());
  refreshNow();
}

void ClassView::scrollBy(int dx, int dy) {
  scrollX_ += dx;
  scrollY_ += dy;
  if (vertical == 1 && (!layoutKnown_ || layoutWidth_ != clientRect().width())) {
    layoutVertical(rootClass());
  } else {
    frame_.shift.x += dx;
    frame_.shift.y -= dy;
  }
  refreshNow();
}

void ClassView::zoom() { mainWindow_.operations().runZoomDialog(*this); }

void ClassView::applyZoom(int points) {
  setFont(points);
  for (ClassViewNode* node : *nodes_) node->measure(*this);
  layoutKnown_ = false;
  refresh();
}

void ClassView::setFont(int points) {
  pointSize_ = points;
  Canvas::setFont(vantri::Font{kViewFontFamily, points});
  ++frame_.changes;  // the collapsed markers move
}

void ClassView::selectAll() {
  for (ClassViewNode* node : *nodes_) {
    if (!node->shown() || node->selected()) continue;
    node->setSelected(true);
    selection_->add(node);
  }
  refreshNow();
}

void ClassView::deselectAll() {
  for (ClassViewNode* node : *nodes_) node->setSelected(false);
  selection_->free();
  refreshNow();
}

void ClassView::toggleSelection(ClassViewNode& node) {
  if (node.selected()) {
    node.setSelected(false);
    selection_->remove(node.name());
  } else {
    node.setSelected(true);
    selection_->add(&node);
  }
  refreshNow();
}

void ClassView::collapse(RVMetaClass* metaClass) {
  if (!metaClass || !*metaClass) return;
  ClassViewNode* node = nodes_->findByName((*metaClass)->accessName());
  if (!node) return;
  layoutKnown_ = false;
  if (!(*metaClass)->_getFirst_pChildren()) {
    node->setExpanded(true);
    return;
  }
  node->setExpanded(false);
  // Each class once, however the parents of the model are tangled.
  std::unordered_set<_ADObject*> seen{**metaClass};
  std::vector<_RVMetaClass*> generation{**metaClass};
  while (!generation.empty()) {
    std::vector<_RVMetaClass*> next;
    for (_RVMetaClass* parent : generation) {
      for (RVMetaClass* child = parent->_getFirst_pChildren(); child; child = parent->_getNext_pChildren()) {
        if (!*child || !seen.insert(**child).second) continue;
        next.push_back(**child);
        std::string name = (*child)->accessName();
        if (ClassViewNode* descendant = nodes_->findByName(name)) {
          descendant->setShown(false);
          descendant->setSelected(false);
          selection_->remove(name);
        }
      }
    }
    generation = std::move(next);
  }
}

int ClassView::deleteClass(ClassViewNode* node) {
  if (!node) return 0;
  RVMetaClass metaClass = *node->metaClass();
  std::string name = metaClass->accessName();
  if (!askYesNo(mainWindow_, "Are you sure that you want to delete class " + name + "?", true)) return 0;

  // Taken before the class leaves the model, which unlinks it.
  RVSubsystem subsystem;
  if (RVSubsystem* found = metaClass->_getFirst_pMetaToSys()) subsystem = *found;
  std::string subsystemName = subsystem ? subsystem->accessName() : std::string();
  std::string superSubsystemName;
  bool hasSuperClass = false;
  if (RVMetaClass* superClass = metaClass->_getFirst_pParent(); superClass && *superClass) {
    hasSuperClass = true;
    if (RVSubsystem* superSubsystem = (*superClass)->_getFirst_pMetaToSys(); superSubsystem && *superSubsystem)
      superSubsystemName = (*superSubsystem)->accessName();
  }

  if (metaClass->_getFirst_pChildren()) {
    mainWindow_.showMessage(kClassHasSubclassesMessage, {}, this);
    return 0;
  }

  if (mainWindow_.loadedClasses) mainWindow_.loadedClasses->removeAndMarkDeleted(name);
  destroyNode(name);

  SubsystemList* loaded = mainWindow_.loadedSubsystems.get();
  if (RVSubsystem* own = loaded ? loaded->findByName(subsystemName) : nullptr) (*own)->resetDependencies();
  if (hasSuperClass && superSubsystemName != subsystemName) {
    if (RVSubsystem* other = loaded ? loaded->findByName(superSubsystemName) : nullptr) {
      (*other)->resetDependencies();
      mainWindow_.operations().storeSubsystem(*other);
    }
  }
  if (subsystem) mainWindow_.operations().storeSubsystem(subsystem);
  return 1;
}

void ClassView::clear() {
  treeChanged();
  selection_->free();
  nodes_->freeWithNodes();
  // The boxes are gone; so is any pointer to one of them.
  currentNode_ = nullptr;
}

}  // namespace velmora
