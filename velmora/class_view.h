// The class hierarchy view: the main window's client, one box per loaded meta
// class in an inheritance tree under the root class, with selection by mouse,
// the two pop-up menus and the operations the main menu forwards to it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "canvas.h"
#include "class_view_node.h"
#include "class_view_paint_index.h"
#include "command_ids.h"
#include "editor_lists.h"
#include "handlers.h"
#include "velmodel.hpp"

namespace velmora {

class MainWindow;

inline constexpr int kClassViewId = 32776;
inline constexpr const char* kViewFontFamily = "Times New Roman";
inline constexpr const char* kRootClassName = "ADObject";

class ClassView : public vantri::Canvas,
                  public vantri::PaintHandler,
                  public vantri::MouseClickHandler,
                  public vantri::KeyboardHandler,
                  public vantri::CommandHandler {
public:
  ClassView(int id, vantri::Window& parent, MainWindow& mainWindow);
  ~ClassView() override;

  // A box for the class, unless the view has one of its name already.
  void addNode(RVMetaClass* metaClass);
  // After a rename: the box of the old name goes, a box for the class comes.
  void replaceNode(const std::string& oldName, RVMetaClass* metaClass);
  // The box of that name goes, out of the selection too.
  void removeNode(const std::string& name) { destroyNode(name); }
  // Places every box the root reaches; remembers the root and the orientation.
  void layoutVertical(RVMetaClass* root);
  // The horizontal tree is not offered: nothing is placed.
  void layoutHorizontal(RVMetaClass* root);
  // Lays the tree out again (reading the hierarchy from the model) and repaints.
  void refresh();
  // The Zoom dialog.
  void zoom();
  // What the Zoom dialog's Apply does: the new point size, every box measured
  // again in the new font, and a refresh.
  void applyZoom(int points);
  void setFont(int points);
  void selectAll();
  void deselectAll();
  // Deletes the box's class from the model after the person agreed, with the
  // relationship classes and relationships that lead to it: 1 deleted, 0
  // declined or refused (a class, or a relationship class that would go with
  // it, with subclasses). The deletions wait in the delete logs until their
  // subsystems are saved.
  int deleteClass(ClassViewNode* node);
  // Hides the class's descendants; a class without subclasses is only marked expanded.
  void collapse(RVMetaClass* metaClass);
  // Frees every box and the selection.
  void clear();
  // What the scroll bars do: the offsets change and the boxes the last layout
  // placed move with them, all at once; the tree is laid out again only when it changed.
  void scrollBy(int dx, int dy);

  void drawNode(vantri::Painter& painter, const ClassViewNode& node) const;
  void drawConnector(vantri::Painter& painter, const ClassViewNode& superNode, const ClassViewNode& subNode) const;

  bool onPaint(vantri::PaintEvent& event) override;
  bool onMouseClick(vantri::MouseClickEvent& event) override;
  bool onVirtualKey(vantri::KeyEvent& event) override;
  bool onCommand(vantri::CommandEvent& event) override;

  RVMetaClass* rootClass() { return rootClass_ ? &rootClass_ : nullptr; }
  void setRootClass(RVMetaClass* metaClass);
  ViewNodeList& nodes() { return *nodes_; }
  ViewNodeList& selection() { return *selection_; }
  ClassViewNode* currentNode() const { return currentNode_; }
  int pointSize() const { return pointSize_; }
  int scrollX() const { return scrollX_; }
  int scrollY() const { return scrollY_; }
  int vertical = 1;  // 1: vertical tree; 0: horizontal, which places nothing
  // How many times the tree was laid out, so that tests and benchmarks see
  // that scrolling and painting leave the layout alone.
  int layoutCount() const { return layoutCount_; }

private:
  // Re-reads first parents and subclasses from the model into the boxes.
  void readHierarchy();
  void ensureHierarchy();
  // The boxes or the tree changed: what the last layout placed is no longer known.
  void treeChanged();
  // The boxes of the last layout stay where they are and stop moving with the scroll offsets.
  void releasePlaced();
  void toggleSelection(ClassViewNode& node);
  void destroyNode(const std::string& name);
  std::uint64_t newWalk() { return ++walks_; }

  RVMetaClass rootClass_;
  std::unique_ptr<ViewNodeList> nodes_;
  std::unique_ptr<ViewNodeList> selection_;
  ClassViewNode* currentNode_ = nullptr;
  int pointSize_ = 8;
  int scrollX_ = 0;
  int scrollY_ = 0;
  MainWindow& mainWindow_;

  bool hierarchyRead_ = false;
  bool layoutKnown_ = false;
  int layoutWidth_ = 0;
  std::vector<ClassViewNode*> placed_;  // they move with frame_.shift
  ViewFrame frame_;
  ViewPaintIndex paintIndex_;
  int layoutCount_ = 0;
  std::uint64_t walks_ = 0;
};

}  // namespace velmora
