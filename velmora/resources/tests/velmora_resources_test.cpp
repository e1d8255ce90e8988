// The editor's resource tables checked for what the windows rely on: ids that
// are unique, every id a template or menu names defined, the commands of the
// menus the ones the editor handles, the layout of the templates, and the help
// panels and catalog messages the editor shows present in the files it ships.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "command_ids.h"
#include "help_library.h"
#include "message_catalog.h"
#include "message_numbers.h"
#include "velmora_resources.h"

using namespace vantri;

namespace {

// Walks the menu depth first. A submenu adds its items' commands but none of its own, and a
// separator adds nothing, so nested items count the same as top-level ones.
void collectCommands(const std::vector<MenuItem>& items, std::vector<int>& commands) {
  for (const MenuItem& item : items) {
    if (!item.items.empty()) collectCommands(item.items, commands);
    else if (!item.isSeparator()) commands.push_back(item.command);
  }
}

std::vector<int> commandsOf(const Resources& resources, int menuId) {
  std::vector<int> commands;
  collectCommands(resources.menu(menuId).items, commands);
  return commands;
}

// Right and bottom are exclusive: two rectangles that only touch, with one's right equal to the
// other's left, do not overlap.
bool overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Shipped files are read from the source tree, under velmora/nls in the folder that
// VELM_SOURCE_DIR names.
std::string shippedFile(const char* name) { return std::string(VELM_SOURCE_DIR) + "/velmora/nls/" + name; }

}  // namespace

TEST(VelmoraResources, NoMenuNamesACommandTwice) {
  Resources resources = velmoraResources();
  ASSERT_FALSE(resources.menus().empty());
  for (const auto& [id, menu] : resources.menus()) {
    std::vector<int> commands = commandsOf(resources, id);
    // A set drops repeats, so fewer distinct commands than items means some command is named twice
    // in one menu, across all its levels.
    std::set<int> distinct(commands.begin(), commands.end());
    EXPECT_EQ(distinct.size(), commands.size()) << "menu " << id;
    EXPECT_EQ(distinct.count(0), 0u) << "menu " << id << " has an item without a command";
  }
}

TEST(VelmoraResources, NoControlIdIsAMenuCommand) {
  // A control's command and a menu's reach the same handlers: they must not be taken for each other.
  Resources resources = velmoraResources();
  std::set<int> commands;
  for (const auto& [id, menu] : resources.menus())
    for (int command : commandsOf(resources, id)) commands.insert(command);
  // Each control is checked against the commands of every menu, not only those of its own window.
  for (const auto& [id, dialog] : resources.dialogTemplates())
    for (const ControlSpec& control : dialog.controls)
      EXPECT_EQ(commands.count(control.id), 0u) << "template " << id << " control " << control.id;
}

TEST(VelmoraResources, TheMenusSendTheCommandsTheEditorHandles) {
  using namespace velmora;
  Resources resources = velmoraResources();
  // Compared as sets, so order and separators do not matter, but a missing or extra command fails.
  const std::set<int> mainMenu{
      kNewSubsystemCommand,     kLoadSubsystemCommand,     kSaveSubsystemCommand,     kDeleteSubsystemCommand,
      kRenameSubsystemCommand,  kIntegrateClsCommand,      kClearAllCommand,          kListLoadedCommand,
      kVerifySubsystemCommand,  kSetComponentCommand,      kSetVersionCommand,        kInitializeVersionCommand,
      kGenerateCacheIdlCommand, kGenerateServerIdlCommand, kGenerateCacheCppCommand,  kGenerateServerCppCommand,
      kGenerateClsCommand,      kAddClassCommand,          kSelectAllCommand,         kDeselectAllCommand,
      kCutCommand,              kCopyCommand,              kPasteCommand,             kDeleteSelectedCommand,
      kSelectedSettingsCommand, kHorizontalTreeCommand,    kVerticalTreeCommand,      kZoomCommand,
      kHelpIndexCommand,        kGeneralHelpCommand,       kHelpContentsCommand,      kUsingHelpCommand,
      kProductInformationCommand};
  // 5000 is the main window's menu; the same id gives the main window's title, as the string test
  // notes.
  const std::vector<int> inMainMenu = commandsOf(resources, 5000);
  EXPECT_EQ(std::set<int>(inMainMenu.begin(), inMainMenu.end()), mainMenu);
  const std::vector<int> classMenu = commandsOf(resources, kClassPopupMenu);
  EXPECT_EQ(std::set<int>(classMenu.begin(), classMenu.end()),
            (std::set<int>{kClassSettingsCommand, kAddChildCommand, kRelationshipAsSourceCommand,
                           kRelationshipAsTargetCommand, kDeleteClassCommand, kExpandCommand, kCollapseCommand}));
  const std::vector<int> rootMenu = commandsOf(resources, kRootPopupMenu);
  EXPECT_EQ(std::set<int>(rootMenu.begin(), rootMenu.end()),
            (std::set<int>{kAddChildCommand, kExpandCommand, kCollapseCommand}));
}

TEST(VelmoraResources, EveryCloseButtonAndPictureATemplateNamesExists) {
  Resources resources = velmoraResources();
  for (const auto& [id, dialog] : resources.dialogTemplates()) {
    // A closeButton of 0 names no button and skips the check.
    if (dialog.closeButton) {
      // control returns null when the template has no control with that id. ASSERT stops the test
      // there, before close is dereferenced.
      const ControlSpec* close = dialog.control(dialog.closeButton);
      ASSERT_NE(close, nullptr) << "template " << id << " closes with " << dialog.closeButton;
      EXPECT_EQ(close->kind, ControlKind::pushButton) << "template " << id;
    }
    for (const ControlSpec& control : dialog.controls) {
      // Only a nonzero bitmapId names a picture, and the lookup must not throw for it.
      if (control.bitmapId) {
        EXPECT_NO_THROW(resources.bitmap(control.bitmapId)) << "template " << id;
      }
    }
  }
}

TEST(VelmoraResources, EveryStringTheEditorTakesByNumberExists) {
  Resources resources = velmoraResources();
  // The main window's title and the information area's default text, and the nine tabs of the notebook.
  for (int id : {5000, 5007, 5999, 4000, 4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008})
    EXPECT_NE(resources.string(id), nullptr) << "string " << id;
}

TEST(VelmoraResources, LayOutEveryControlInsideItsTemplateWithoutOverlap) {
  Resources resources = velmoraResources();
  for (const auto& [id, dialog] : resources.dialogTemplates()) {
    for (size_t i = 0; i < dialog.controls.size(); ++i) {
      const Rect& rect = dialog.controls[i].rect;
      // Inside means between 0 and the template's size, edges included, and not empty. In a
      // 300x200 template, a control may end at right 300 but not at 301.
      EXPECT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.right <= dialog.size.width && rect.bottom <= dialog.size.height &&
                  rect.width() > 0 && rect.height() > 0)
          << "template " << id << " control " << dialog.controls[i].id;
      // Each control is compared with the ones before it, so each pair is checked once.
      for (size_t j = 0; j < i; ++j)
        EXPECT_FALSE(overlap(rect, dialog.controls[j].rect))
            << "template " << id << ": controls " << dialog.controls[j].id << " and " << dialog.controls[i].id;
    }
  }
}

TEST(VelmoraResources, EveryHelpPanelIsInTheShippedHelpLibrary) {
  // Loaded from the file that ships, so a panel that a template names but the file lacks fails
  // here rather than when help is asked for.
  HelpLibrary library = HelpLibrary::load(shippedFile("pxna.hlp"));
  Resources resources = velmoraResources();
  for (const auto& [id, dialog] : resources.dialogTemplates()) {
    // Templates with no help panel are skipped.
    if (dialog.helpPanel) {
      EXPECT_NE(library.panel(dialog.helpPanel), nullptr) << "template " << id;
    }
  }
}

TEST(VelmoraMessages, EveryMessageTheEditorShowsIsInTheShippedCatalog) {
  MessageCatalog catalog = MessageCatalog::load(shippedFile("velmmsgw.msg"));
  std::set<int> distinct;
  // Each number in kShownMessages must have text in the catalog and appear only once in the list.
  for (int number : velmora::kShownMessages) {
    EXPECT_NE(catalog.rawText(number), nullptr) << "message " << number;
    // insert's second member is false when the number was already present.
    EXPECT_TRUE(distinct.insert(number).second) << "message " << number << " is named twice";
  }
}
