// The version, component, zoom and product information dialogs.
#include "editor_dialogs.h"

#include <algorithm>

#include "class_view.h"
#include "control_ids.h"
#include "main_window.h"
#include "message_numbers.h"
#include "text.h"
#include "ui.h"

namespace velmora {

namespace {
constexpr int kLongestVersion = 255;
// The slider's ticks are numbered 0 to 9.
constexpr int kTicks = 10;
constexpr const char* kProductFont = "Helvetica";
}  // namespace

// Bars become blanks, then exactly three words are taken: "A|B" gives "A", "B" and "", and "A B|C
// D" gives "A", "B" and "C".
std::vector<std::string> versionWords(const std::string& versionString) {
  std::string blanks = versionString;
  std::replace(blanks.begin(), blanks.end(), '|', ' ');
  std::vector<std::string> words;
  size_t at = 0;
  // Once the text runs out, at and end both sit at its end, so each further word is empty.
  while (words.size() < 3) {
    while (at < blanks.size() && vantri::isWhiteSpace(blanks[at])) ++at;
    size_t end = at;
    while (end < blanks.size() && !vantri::isWhiteSpace(blanks[end])) ++end;
    words.push_back(blanks.substr(at, end - at));
    at = end;
  }
  return words;
}

// Version

VersionDialog::VersionDialog(vantri::Window& owner, MainWindow& mainWindow)
    : SettingsDialog(kVersionDialog, owner, mainWindow), oldWords_(versionWords(mainWindow.versionString)) {
  entryField(kFamilyField).setText(oldWords_[0]);
  entryField(kReleaseField).setText(oldWords_[1]);
  entryField(kWorkAreaField).setText(oldWords_[2]);
  entryField(kFamilyField).setFocus();
}

bool VersionDialog::onButton(int buttonId) {
  if (buttonId != kOkButton) return false;
  std::string typed[] = {entryField(kFamilyField).text(), entryField(kReleaseField).text(),
                         entryField(kWorkAreaField).text()};
  if (std::any_of(std::begin(typed), std::end(typed), [](const std::string& text) { return vantri::isBlank(text); })) {
    refuse(kVersionPartBlankMessage, kFamilyField);
  } else if (typed[0].size() + typed[1].size() + typed[2].size() + 2 > kLongestVersion) {
    refuse(kVersionTooLongMessage, kFamilyField);
  } else {
    std::vector<std::string> words{vantri::strip(typed[0]), vantri::strip(typed[1]), vantri::strip(typed[2])};
    // The stripped words are compared with the old ones, so OK on an unchanged version changes
    // nothing.
    if (words != oldWords_) mainWindow_.changeVersion(words[0] + "|" + words[1] + "|" + words[2]);
    dismiss(1);
  }
  // True on every OK, so a refusal keeps the dialog open.
  return true;
}

// Component

ComponentDialog::ComponentDialog(vantri::Window& owner, MainWindow& mainWindow)
    : SettingsDialog(kComponentDialog, owner, mainWindow) {
  entryField(kComponentField).setText(mainWindow_.componentString);
  entryField(kComponentField).setFocus();
}

bool ComponentDialog::onButton(int buttonId) {
  if (buttonId != kOkButton) return false;
  std::string component = entryField(kComponentField).text();
  if (vantri::isBlank(component)) {
    refuse(kComponentBlankMessage, kComponentField);
  } else {
    // Taken as typed; it applies to what is made from now on.
    mainWindow_.componentString = component;
    dismiss(1);
  }
  return true;
}

// Zoom

ZoomDialog::ZoomDialog(vantri::Window& owner, ClassView& view, MainWindow& mainWindow)
    : SettingsDialog(kZoomDialog, owner, mainWindow), view_(view) {
  // The slider takes the template's client area, above the buttons.
  slider_ = std::make_unique<vantri::Slider>(kZoomSlider, *this, kTicks);
  setClient(*slider_);
  slider_->setTickText(0, "10");
  slider_->setTickText(4, "50");
  slider_->setTickText(9, "100");
  // Point size p shows at tick p minus 1, clamped: size 12 shows at tick 9, and size 0 at tick 0.
  slider_->moveArmToTick(std::clamp(view_.pointSize() - 1, 0, kTicks - 1));
  slider_->setFocus();
}

bool ZoomDialog::onButton(int buttonId) {
  if (buttonId != kApplyButton) return false;
  // Tick t applies point size t plus 1: tick 4 gives 5.
  view_.applyZoom(slider_->armTickOffset() + 1);
  return true;
}

// Product information

ProductInfoDialog::ProductInfoDialog(vantri::Window& owner) : Dialog(kProductInfoDialog, owner) {
  staticText(kProductLineText).setFont({kProductFont, 9});
  for (int id : kNoticeTexts) staticText(id).setFont({kProductFont, 7});
  // The product line and the first three notice texts get the pale background.
  for (int id : {kProductLineText, kNoticeTexts[0], kNoticeTexts[1], kNoticeTexts[2]})
    staticText(id).setBackgroundColor(vantri::kPaleGray);

  // The lines in their own fonts are measured when the dialog is laid out for
  // showing: the dialog takes the widest of them and the picture, the picture
  // and the OK button are centred.
  CommandHandler::handleEventsFor(*this);
}

bool ProductInfoDialog::onCommand(vantri::CommandEvent& event) {
  // Only OK dismisses; other commands are passed on.
  if (event.commandId() != kOkButton) return false;
  dismiss(1);
  return true;
}

}  // namespace velmora
