// The pages of a class's free texts: the Constraints page (the create and
// delete methods, which the notebook writes back when it closes) and the two
// passthru pages, which write their texts themselves.
#pragma once
#include <string>

#include "settings_page.h"
#include "template_ids.h"

namespace velmora {

// Which class constraint holds the create methods and which the delete
// methods: bit 1 makes a create constraint, else bit 2 a delete constraint;
// a constraint with neither is none of them. The last one of a kind counts.
RVClassConstraint createConstraintOf(const RVMetaClass& metaClass);
RVClassConstraint deleteConstraintOf(const RVMetaClass& metaClass);

class ConstraintsPage : public SettingsPage {
public:
  ConstraintsPage(vantri::Notebook& notebook, const RVMetaClass& metaClass, MainWindow& mainWindow);
  std::string createText();
  std::string deleteText();
};

// The HPP page shows the header texts, the CPP page the code texts; for each
// layer (cache, server) a class carries one of the two, so a field is
// read-only while the other page's text of its layer holds a visible character.
class PassthruPage : public SettingsPage, public vantri::FocusHandler {
public:
  // templateId: kHppPassthruPage or kCppPassthruPage.
  PassthruPage(int templateId, vantri::Notebook& notebook, const RVMetaClass& metaClass, MainWindow& mainWindow);

  // On a focus gain the fields become editable or read-only afresh (the other
  // page may have changed a text); on a focus loss the editable fields are written.
  bool onFocusGained(vantri::ControlEvent& event) override;
  bool onFocusLost(vantri::ControlEvent& event) override;
  // Writes each editable field into the class, without carriage returns.
  void flush();

private:
  enum class Layer { cache, server };
  // The text the field shows and writes, and the text that keeps it read-only.
  std::string ownText(Layer layer);
  std::string otherText(Layer layer);
  void setOwnText(Layer layer, const std::string& text);
  int fieldOf(Layer layer) const { return layer == Layer::cache ? cacheField_ : serverField_; }
  // Editable (showing the class's text) or read-only (empty); true when editable.
  bool updateField(Layer layer, bool initial);

  bool isHpp_;
  int cacheField_;
  int serverField_;
};

}  // namespace velmora
