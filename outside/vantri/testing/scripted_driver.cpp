// The scripted driver of the tests.
#include "scripted_driver.h"

#include "help_window.h"
#include "menus.h"
#include "template_window.h"
#include "ui.h"

namespace vantri {

ScriptedDriver& ScriptedDriver::expectDialog(int templateId, DialogScript script) {
  // Steps are used strictly in the order they were queued; runModal only ever takes the front one.
  dialogSteps_.push_back({templateId, std::move(script)});
  return *this;
}

ScriptedDriver& ScriptedDriver::expectDialogPressing(int templateId, int buttonId) {
  // When the press fails, the failure is recorded and the dialog stays open, so runModal records a
  // second failure and dismisses it with 0.
  return expectDialog(templateId, [this, templateId, buttonId](Dialog& dialog) {
    if (!dialog.press(buttonId))
      fail("dialog " + std::to_string(templateId) + " has no button " + std::to_string(buttonId) + " to press");
  });
}

ScriptedDriver& ScriptedDriver::answerNextQuestion(MessageAnswer answer) {
  answers_.push_back(answer);
  return *this;
}

ScriptedDriver& ScriptedDriver::choosePopupItem(int menuId, int command) {
  popupSteps_.push_back({menuId, command});
  return *this;
}

ScriptedDriver& ScriptedDriver::chooseFileNext(std::string fileName) {
  files_.push_back(std::move(fileName));
  return *this;
}

ScriptedDriver& ScriptedDriver::displayHelp(bool display) {
  displayHelp_ = display;
  return *this;
}

ScriptedDriver& ScriptedDriver::onFailure(std::function<void(const std::string&)> report) {
  report_ = std::move(report);
  return *this;
}

void ScriptedDriver::fail(const std::string& what) {
  // Recorded before it is reported, so failures() and verify() list it even if the report callback
  // throws.
  failures_.push_back(what);
  if (report_) report_(what);
}

std::vector<int> ScriptedDriver::messageNumbers() const {
  std::vector<int> numbers;
  for (const ShownMessage& message : messages_) numbers.push_back(message.number);
  return numbers;
}

// Lists the recorded failures, then every step nobody used: each dialog by template, each pop-up
// by menu, and the leftover answers and files as counts.
std::string ScriptedDriver::verify() const {
  std::string report;
  for (const std::string& failure : failures_) report += failure + "\n";
  for (const DialogStep& step : dialogSteps_) report += "dialog " + std::to_string(step.templateId) + " never opened\n";
  for (const PopupStep& step : popupSteps_) report += "pop-up menu " + std::to_string(step.menuId) + " never shown\n";
  if (!answers_.empty()) report += std::to_string(answers_.size()) + " answer(s) to questions never asked\n";
  if (!files_.empty()) report += std::to_string(files_.size()) + " file choice(s) never asked for\n";
  return report;
}

int ScriptedDriver::runModal(Dialog& dialog) {
  int templateId = dialog.templateId();
  // Every call is recorded, expected or not.
  dialogsRun_.push_back(templateId);
  // Only the front step may match. A dialog out of order is dismissed with 0 without using the
  // step, so the expected one stays pending and verify reports it.
  if (dialogSteps_.empty() || dialogSteps_.front().templateId != templateId) {
    fail("unexpected dialog " + std::to_string(templateId) +
         (dialogSteps_.empty() ? std::string(", no dialog was expected")
                               : ", expected dialog " + std::to_string(dialogSteps_.front().templateId)));
    dialog.dismiss(0);
    return 0;
  }
  // Taken off the queue before the script runs, so a dialog the script itself opens is matched
  // against the next step.
  DialogScript script = std::move(dialogSteps_.front().script);
  dialogSteps_.pop_front();
  // The script may destroy the dialog; the token shows this before the dialog is touched again.
  std::weak_ptr<int> alive = dialog.lifeToken();
  dialog.show();
  try {
    if (script) script(dialog);
  } catch (const std::exception& error) {
    fail("the script of dialog " + std::to_string(templateId) + " failed: " + error.what());
  } catch (...) {
    fail("the script of dialog " + std::to_string(templateId) + " failed");
  }
  // A dialog destroyed by its script yields 0 and is not checked further.
  if (alive.expired()) return 0;
  if (!dialog.isDismissed()) {
    fail("dialog " + std::to_string(templateId) + " was still open after its script");
    dialog.dismiss(0);
  }
  dialog.hide();
  return dialog.result();
}

int ScriptedDriver::popupMenu(PopupMenu& menu, Point at) {
  ShownPopup shown{menu.menuId(), menu.owner().id(), at, 0};
  // A menu out of order is recorded with no choice, and its step stays queued.
  if (popupSteps_.empty() || popupSteps_.front().menuId != menu.menuId()) {
    fail("unexpected pop-up menu " + std::to_string(menu.menuId()));
    popups_.push_back(shown);
    return 0;
  }
  PopupStep step = popupSteps_.front();
  popupSteps_.pop_front();
  // A scripted command that is not enabled counts as a failure and becomes 0, as if no item was
  // chosen; command 0 skips the check.
  if (step.command != 0 && !menu.isItemEnabled(step.command)) {
    fail("pop-up menu " + std::to_string(menu.menuId()) + " has no enabled item " + std::to_string(step.command));
    step.command = 0;
  }
  shown.chosen = step.command;
  popups_.push_back(shown);
  return step.command;
}

MessageAnswer ScriptedDriver::showMessage(const MessageRequest& request) {
  ShownMessage shown;
  shown.ownerId = request.owner ? request.owner->id() : 0;
  shown.title = request.title;
  shown.text = request.text;
  shown.style = request.style;
  shown.number = request.catalogNumber;
  shown.inserts = request.inserts;
  // Messages with only an OK button use no scripted answer and keep the default ok answer. With no
  // answer queued, an OK/Cancel question gets cancel and any other question gets no.
  if (request.style.buttons != MessageButtons::ok) {
    if (answers_.empty()) {
      fail("no answer scripted for the question \"" + request.text + "\"");
      shown.answer = request.style.buttons == MessageButtons::okCancel ? MessageAnswer::cancel : MessageAnswer::no;
    } else {
      shown.answer = answers_.front();
      answers_.pop_front();
    }
  }
  messages_.push_back(shown);
  return shown.answer;
}

void ScriptedDriver::showHelp(HelpWindow& helpWindow, const HelpRequest& request) {
  // Every request is recorded, whether or not it is displayed.
  help_.push_back(request);
  if (displayHelp_) helpWindow.display(request);
}

std::string ScriptedDriver::chooseFile(Window*, const FileDialogSettings& settings) {
  // An unscripted file dialog records a failure and returns empty, as if the person cancelled; the
  // owner is not used.
  if (files_.empty()) {
    fail("unexpected file dialog \"" + settings.title + "\"");
    return {};
  }
  std::string fileName = std::move(files_.front());
  files_.pop_front();
  return fileName;
}

}  // namespace vantri
