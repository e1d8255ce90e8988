// The editor's resource tables against a listing written from its windows'
// descriptions, the layout of the templates, and the help panels they name.
#include <gtest/gtest.h>

#include "help_library.h"
#include "testing/test_files.h"
#include "velmora_resources.h"

using namespace vantri;

namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

void dumpMenuItems(std::string& out, const std::vector<MenuItem>& items, const std::string& indent) {
  for (const MenuItem& item : items) {
    if (item.isSeparator()) {
      out += indent + "-\n";
    } else if (!item.items.empty()) {
      out += indent + quoted(item.text) + "\n";
      dumpMenuItems(out, item.items, indent + "  ");
    } else {
      out += indent + std::to_string(item.command) + " " + quoted(item.text) + (item.disabled ? " disabled" : "") + "\n";
    }
  }
}

// Everything of the tables but the geometry, which is the layout's own.
std::string dump(const Resources& resources) {
  std::string out;
  for (const auto& [id, dialog] : resources.dialogTemplates()) {
    out += "template " + std::to_string(id) + " " + quoted(dialog.caption);
    if (dialog.helpPanel) out += " help " + std::to_string(dialog.helpPanel);
    if (dialog.closeButton) out += " close " + std::to_string(dialog.closeButton);
    out += "\n";
    for (const ControlSpec& control : dialog.controls) {
      out += "  " + (control.id == kUnnumbered ? std::string("-") : std::to_string(control.id)) + " " +
             controlKindName(control.kind);
      if (!control.text.empty()) out += " " + quoted(control.text);
      if (control.limit) out += " limit " + std::to_string(control.limit);
      if (control.style & readOnly) out += " read-only";
      if (control.style & displayOnly) out += " display-only";
      if (control.style & defaultButton) out += " default";
      if (control.style & hidden) out += " hidden";
      if (control.bitmapId) out += " bitmap " + std::to_string(control.bitmapId);
      out += "\n";
    }
  }
  for (const auto& [id, menu] : resources.menus()) {
    out += "menu " + std::to_string(id) + "\n";
    dumpMenuItems(out, menu.items, "  ");
  }
  for (const auto& [id, text] : resources.strings()) out += "string " + std::to_string(id) + " " + quoted(text) + "\n";
  return out;
}

bool overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

TEST(VelmoraResources, MatchTheListingOfTheEditorsWindows) {
  std::string golden = testing_support::readFile(std::string(VELM_TEST_DIR) + "/velmora_resources.golden");
  EXPECT_EQ(dump(velmoraResources()), golden);
}

TEST(VelmoraResources, LayOutEveryControlInsideItsTemplateWithoutOverlap) {
  Resources resources = velmoraResources();
  for (const auto& [id, dialog] : resources.dialogTemplates()) {
    for (size_t i = 0; i < dialog.controls.size(); ++i) {
      const Rect& rect = dialog.controls[i].rect;
      EXPECT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.right <= dialog.size.width && rect.bottom <= dialog.size.height &&
                  rect.width() > 0 && rect.height() > 0)
          << "template " << id << " control " << dialog.controls[i].id;
      for (size_t j = 0; j < i; ++j)
        EXPECT_FALSE(overlap(rect, dialog.controls[j].rect))
            << "template " << id << ": controls " << dialog.controls[j].id << " and " << dialog.controls[i].id;
    }
  }
}

TEST(VelmoraResources, EveryHelpPanelIsInTheShippedHelpLibrary) {
  HelpLibrary library = HelpLibrary::load(std::string(VELM_SOURCE_DIR) + "/velmora/nls/pxna.hlp");
  Resources resources = velmoraResources();
  for (const auto& [id, dialog] : resources.dialogTemplates()) {
    if (dialog.helpPanel) {
      EXPECT_NE(library.panel(dialog.helpPanel), nullptr) << "template " << id;
    }
  }
}

