// The notebook of the class settings: nine pages from templates behind their
// tabs, controls found by id on each page, and the pages' own handlers.
#include "ui_fixture.h"

using namespace vantri;

namespace {

// A page whose Help button opens its panel.
class HelpingPage : public TemplateWindow, public CommandHandler {
public:
  // Registers the page as its own command handler, so the command of its Help button reaches
  // onCommand.
  HelpingPage(int templateId, Notebook& notebook, HelpWindow& help) : TemplateWindow(templateId, notebook), help_(help) {
    CommandHandler::handleEventsFor(*this);
  }
  bool onCommand(CommandEvent& event) override {
    // Only command 504 is taken; returning false leaves any other command to other handlers.
    if (event.commandId() != 504) return false;
    // helpPanel comes from the page's own template, so each page opens a different panel, as the
    // two requests below show.
    help_.showPanel(helpPanel());
    return true;
  }

private:
  HelpWindow& help_;
};

}  // namespace

TEST_F(UiTest, TheSettingsNotebookHoldsNinePagesInTabOrder) {
  FrameWindow settings(ui, 5007, &frame);
  Notebook notebook(5005, settings);
  settings.setClient(notebook);
  notebook.setMajorTabSize({160, 24});
  HelpWindow help(frame);
  // One tab string and template per page, in tab order. 4006 comes before 4005, so tab 5 reads
  // Constraints and tab 6 reads Attr. Constraints.
  const std::pair<int, int> pages[] = {{4000, 102}, {4001, 100}, {4002, 111}, {4003, 130}, {4004, 300},
                                       {4006, 390}, {4005, 380}, {4007, 420}, {4008, 430}};
  for (const auto& [tab, templateId] : pages)
    notebook.addPage(std::make_unique<HelpingPage>(templateId, notebook, help), *ui.resources().string(tab));
  ASSERT_EQ(notebook.pageCount(), 9);
  EXPECT_EQ(notebook.tabText(0), "General");
  EXPECT_EQ(notebook.tabText(5), "Constraints");
  EXPECT_EQ(notebook.tabText(6), "Attr. Constraints");

  auto& general = static_cast<HelpingPage&>(notebook.page(0));
  general.entryField(103).setText("Order");
  EXPECT_TRUE(general.entryField(109).isReadOnly());
  // A drop-down list starts with no selection, which reads as -1.
  EXPECT_EQ(general.dropDownList(110).selection(), -1);
  auto& constraints = static_cast<HelpingPage&>(notebook.page(5));
  EXPECT_EQ(constraints.entryField(391).limit(), 500);
  EXPECT_THROW(constraints.entryField(103), ControlNotFound) << "each page finds only its own controls";

  // press returns true when a handler took the command.
  EXPECT_TRUE(constraints.press(504));
  EXPECT_TRUE(static_cast<HelpingPage&>(notebook.page(8)).press(504));
  ASSERT_EQ(driver.helpRequests().size(), 2u);
  EXPECT_EQ(driver.helpRequests()[0].panel, 7028);
  EXPECT_EQ(driver.helpRequests()[1].panel, 8012);
}
