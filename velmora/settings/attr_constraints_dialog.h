// The Define Attribute Constraints dialog: for each attribute a class has or
// inherits, the methods to run when that attribute is updated. It writes as
// the person moves from one attribute to the next, and on OK.
#pragma once
#include "settings_dialog.h"
#include "template_ids.h"
#include "velmodel.hpp"

namespace velmora {

class MainWindow;

class AttrConstraintsDialog : public SettingsDialog, public vantri::SelectHandler {
public:
  // constraint: the constraint to start on, or empty.
  AttrConstraintsDialog(vantri::Window& owner, MainWindow& mainWindow, const RVMetaClass& metaClass,
                        const RVAttrConstraint& constraint);

  // Another attribute chosen: the one shown so far is written first.
  bool onSelected(vantri::ControlEvent& event) override;

  // What an item of the list stands for.
  struct Item {
    RVAttribute attribute;
    RVAttrConstraint constraint;  // this class's constraint on the attribute, or empty
  };

protected:
  // OK writes the attribute shown, when one is chosen.
  bool onButton(int buttonId) override;

private:
  void fill();
  void commit();
  Item itemAt(int index);

  RVMetaClass metaClass_;
  int current_ = -1;  // the item whose methods the field shows
};

}  // namespace velmora
