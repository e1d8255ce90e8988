// The four member list pages of the class settings notebook (Attributes,
// Relationships, Methods, Attr. Constraints): a list of the class's members
// and the buttons that add, edit and delete them through their dialogs.
#pragma once
#include "settings_page.h"
#include "template_ids.h"

namespace velmora {

class MemberListPage : public SettingsPage, public vantri::MouseClickHandler {
public:
  // templateId: one of the four page templates.
  MemberListPage(int templateId, vantri::Notebook& notebook, const RVMetaClass& metaClass, MainWindow& mainWindow);

  // A double click on the list edits the selected member.
  bool onMouseClick(vantri::MouseClickEvent& event) override;

  vantri::ListBox& list();
  // Empties the list and fills it again from the class.
  void refill();

protected:
  bool onPageCommand(int commandId) override;

private:
  void fillAttributes();
  void fillRelationships();
  void fillMethods();
  void fillAttrConstraints();
  void append(const char* name, const ADObject& member);
  // Runs the page's dialog for the member (empty: a new one), then refills.
  void runDialog(const ADObject& member);
  void editSelected();
  void deleteSelected();
  DSModelCollection* deleteLogOf(const ADObject& member);
};

}  // namespace velmora
