// The class hierarchy view: boxes, layout, selection and the class operations.
#include "class_view.h"

#include <algorithm>
#include <unordered_set>

#include "class_layout.h"
#include "class_references.h"
#include "class_view_node.h"
#include "editor_operations.h"
#include "main_window.h"
#include "message_numbers.h"
#include "message_window.h"
#include "model_walks.h"

namespace velmora {

namespace {

// The question before a class is deleted, naming what goes with it.
std::string deletionQuestion(const std::string& name, const ClassReferences& references) {
  // With relationship classes only, the question ends in "." after them. With both kinds, a ";"
  // separates the class list from the relationship list, which ends in ".".
  std::string question = "Are you sure that you want to delete class " + name + "?";
  if (references.empty()) return question;
  question += " What leads to it is deleted with it:";
  if (!references.relationshipClasses.empty())
    question += " the relationship classes " + classNamesText(references.relationshipClasses) +
                (references.relationships.empty() ? "." : ";");
  if (!references.relationships.empty())
    question += " the relationships " + relationshipsText(references.relationships) + ".";
  return question;
}

}  // namespace

// The view handles its own paint, mouse, keyboard and command events and starts at an 8-point
// font.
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

// The selection holds the same boxes as nodes_, so it is emptied before nodes_ frees them.
ClassView::~ClassView() {
  selection_->free();
  nodes_->freeWithNodes();
}

// rootClass_ keeps its own handle: a null pointer leaves it default-constructed.
void ClassView::setRootClass(RVMetaClass* metaClass) { rootClass_ = metaClass ? *metaClass : RVMetaClass(); }

void ClassView::addNode(RVMetaClass* metaClass) {
  // A null pointer or an empty handle is ignored, and a name that already has a box adds nothing,
  // so each class has at most one box.
  if (!metaClass || !*metaClass) return;
  std::string name = (*metaClass)->accessName();
  if (nodes_->findByName(name)) return;
  // The box joins nodes_, which frees it later through removeAndDestroy or freeWithNodes.
  auto* node = new ClassViewNode(*this, {0, 0}, name);
  node->attach(&frame_);
  node->setMetaClass(metaClass);
  nodes_->add(node);
  treeChanged();
}

void ClassView::replaceNode(const std::string& oldName, RVMetaClass* metaClass) {
  // When metaClass is null or empty, the old box is only removed.
  destroyNode(oldName);
  addNode(metaClass);
}

void ClassView::destroyNode(const std::string& name) {
  ClassViewNode* node = nodes_->findByName(name);
  if (!node) return;
  // The current node is cleared so that it never points at the destroyed box.
  if (node == currentNode_) currentNode_ = nullptr;
  // treeChanged comes before removeAndDestroy because releasePlaced still calls setScrolls on the
  // placed boxes, this one among them.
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
  // The placed boxes stop scrolling and the frame shift returns to zero until the next layout
  // places them again.
  for (ClassViewNode* node : placed_) node->setScrolls(false);
  placed_.clear();
  frame_.shift = {0, 0};
}

void ClassView::readHierarchy() {
  // All links are cleared first, so a class that left the model keeps no stale parent or children.
  for (ClassViewNode* node : *nodes_) {
    node->superNode = nullptr;
    node->subNodes.clear();
  }
  // Links are only made to classes that have a box; a parent or child without one is left out of
  // the tree.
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
  // Every layout rereads the hierarchy, and newWalk supplies the fresh walk mark that
  // layoutVertical requires.
  readHierarchy();
  ++layoutCount_;
  setRootClass(root);
  vertical = 1;
  releasePlaced();
  // The width is kept so that scrollBy can see when the view has been resized since this layout.
  layoutWidth_ = clientRect().width();
  layoutKnown_ = true;
  ClassViewNode* rootNode = rootClass() ? nodes_->findByName((*rootClass())->accessName()) : nullptr;
  // Without a box for the root, nothing is placed, yet the layout still counts as known.
  if (!rootNode) return;
  placed_ = velmora::layoutVertical(*rootNode, {layoutWidth_, scrollX_, scrollY_}, newWalk());
  for (ClassViewNode* node : placed_) node->setScrolls(true);
}

void ClassView::layoutHorizontal(RVMetaClass*) {}

void ClassView::refresh() {
  // Only vertical == 1 selects the vertical layout; any other value uses the horizontal one.
  if (vertical == 1)
    layoutVertical(rootClass());
  else
    layoutHorizontal(rootClass());
  refreshNow();
}

void ClassView::scrollBy(int dx, int dy) {
  scrollX_ += dx;
  scrollY_ += dy;
  // A stale layout or a changed width means a full relayout with the new scroll offsets. Otherwise
  // the frame is shifted: the layout subtracts scrollY, so scrolling down by dy lowers shift.y by
  // dy.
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
  // Every box is measured again with the new font before the layout places them.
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
    // Only boxes that are shown and not yet selected are added, so the selection never holds a box
    // twice.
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
    // The box is removed from the selection by name.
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
  // A class without children is only marked expanded; there is nothing to hide.
  if (!(*metaClass)->_getFirst_pChildren()) {
    node->setExpanded(true);
    return;
  }
  node->setExpanded(false);
  // Each class once, however the parents of the model are tangled.
  std::unordered_set<_ADObject*> seen{**metaClass};
  // Descendants are walked one generation at a time. Each box found is hidden and dropped from the
  // selection, while the model's classes stay untouched.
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

// Returns 1 when the class was deleted, and 0 for a null node, a "no" answer or a deletion refused
// for subclasses. The question is asked before the subclass checks.
int ClassView::deleteClass(ClassViewNode* node) {
  if (!node) return 0;
  RVMetaClass metaClass = *node->metaClass();
  std::string name = metaClass->accessName();
  ClassList* loadedClasses = mainWindow_.loadedClasses.get();
  ClassReferences references = loadedClasses ? referencesTo(*loadedClasses, metaClass) : ClassReferences{};
  if (!askYesNo(mainWindow_, deletionQuestion(name, references), true)) return 0;

  if (metaClass->_getFirst_pChildren()) {
    mainWindow_.showMessage(kClassHasSubclassesMessage, {}, this);
    return 0;
  }
  // A relationship class that would go along with this class must not have subclasses either.
  for (const RVMetaClass& relationshipClass : references.relationshipClasses)
    if (relationshipClass->_getFirst_pChildren()) {
      mainWindow_.showMessage(kLeadingClassHasSubclassesMessage, {name, nameOf(relationshipClass)}, this);
      return 0;
    }

  // Nothing is stored here: the deletions reach the repository when their subsystems are saved.
  deleteRelationships(references.relationships);
  // The class and every relationship class leading to it leave together.
  std::vector<RVMetaClass> going{metaClass};
  going.insert(going.end(), references.relationshipClasses.begin(), references.relationshipClasses.end());
  // Taken before the classes leave the model, which unlinks them.
  std::vector<std::string> subsystemNames;
  // Each subsystem is noted once, and a class without a subsystem adds nothing.
  auto noteSubsystemOf = [&subsystemNames](const RVMetaClass& of) {
    std::string subsystemName = nameOf(subsystemOf(of));
    if (!subsystemName.empty() && std::ranges::find(subsystemNames, subsystemName) == subsystemNames.end())
      subsystemNames.push_back(subsystemName);
  };
  for (const RVMetaClass& leaving : going) {
    noteSubsystemOf(leaving);
    // The parent's subsystem is noted as well, since that parent loses a child.
    if (RVMetaClass superClass = parentOf(leaving)) noteSubsystemOf(superClass);
  }
  for (const RVMetaClass& leaving : going) {
    std::string leavingName = nameOf(leaving);
    // Without a loaded class list, only the boxes are destroyed.
    if (loadedClasses) loadedClasses->removeAndMarkDeleted(leavingName);
    destroyNode(leavingName);
  }
  SubsystemList* loaded = mainWindow_.loadedSubsystems.get();
  // Only subsystems that are still loaded have their dependencies reset.
  for (const std::string& subsystemName : subsystemNames)
    if (RVSubsystem* subsystem = loaded ? loaded->findByName(subsystemName) : nullptr)
      (*subsystem)->resetDependencies();
  return 1;
}

void ClassView::clear() {
  // treeChanged runs first so that the placed boxes are released while they still exist.
  treeChanged();
  selection_->free();
  nodes_->freeWithNodes();
  // The boxes are gone; so is any pointer to one of them.
  currentNode_ = nullptr;
}

}  // namespace velmora
