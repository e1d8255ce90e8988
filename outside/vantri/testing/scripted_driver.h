// The driver of headless tests: dialogs are answered by scripts keyed by
// template id, pop-up menus and file dialogs by queued choices, questions by
// queued answers; every message and help request is recorded. Whatever nobody
// scripted fails the test (a recorded failure), and the dialog is dismissed with
// 0, so that nothing waits for a person who is not there.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "driver.h"

namespace vantri {

struct ShownMessage {
  int ownerId = 0;  // the owner window's id (a dialog's or page's template id); 0 without owner
  std::string title;
  std::string text;
  MessageStyle style;
  int number = 0;  // the catalog number; 0 for a text that is not from the catalog
  std::vector<std::string> inserts;
  MessageAnswer answer = MessageAnswer::ok;
};

struct ShownPopup {
  int menuId = 0;
  int ownerId = 0;
  Point at;
  int chosen = 0;
};

class ScriptedDriver : public Driver {
public:
  using DialogScript = std::function<void(Dialog&)>;

  // The next modal dialog must come from templateId; the script then sets its
  // controls and presses its buttons by id, and must leave it dismissed.
  ScriptedDriver& expectDialog(int templateId, DialogScript script);
  // The same for a script that only presses one button.
  ScriptedDriver& expectDialogPressing(int templateId, int buttonId);
  // The answer to the next message box that offers more than an OK button.
  ScriptedDriver& answerNextQuestion(MessageAnswer answer);
  // The next pop-up menu must be menuId; the person chooses command (0: none).
  ScriptedDriver& choosePopupItem(int menuId, int command);
  // The next file dialog gives this file (an empty text: the person cancels).
  ScriptedDriver& chooseFileNext(std::string fileName);
  // Help requests are recorded; with this, they also reach the help window.
  ScriptedDriver& displayHelp(bool display = true);
  // Called with each failure as it happens (tests hand it to their framework).
  ScriptedDriver& onFailure(std::function<void(const std::string&)> report);

  const std::vector<ShownMessage>& messages() const { return messages_; }
  // The catalog numbers of the messages shown so far, in order.
  std::vector<int> messageNumbers() const;
  void clearMessages() { messages_.clear(); }
  const std::vector<HelpRequest>& helpRequests() const { return help_; }
  const std::vector<ShownPopup>& popups() const { return popups_; }
  const std::vector<int>& dialogsRun() const { return dialogsRun_; }
  const std::vector<std::string>& failures() const { return failures_; }
  // Empty when every scripted step was used and nothing unscripted happened;
  // otherwise one line for each thing that went wrong.
  std::string verify() const;

  int runModal(Dialog& dialog) override;
  int popupMenu(PopupMenu& menu, Point at) override;
  MessageAnswer showMessage(const MessageRequest& request) override;
  void showHelp(HelpWindow& helpWindow, const HelpRequest& request) override;
  std::string chooseFile(Window* owner, const FileDialogSettings& settings) override;

private:
  void fail(const std::string& what);
  struct DialogStep {
    int templateId;
    DialogScript script;
  };
  struct PopupStep {
    int menuId;
    int command;
  };
  std::deque<DialogStep> dialogSteps_;
  std::deque<MessageAnswer> answers_;
  std::deque<PopupStep> popupSteps_;
  std::deque<std::string> files_;
  bool displayHelp_ = false;
  std::function<void(const std::string&)> report_;
  std::vector<ShownMessage> messages_;
  std::vector<HelpRequest> help_;
  std::vector<ShownPopup> popups_;
  std::vector<int> dialogsRun_;
  std::vector<std::string> failures_;
};

}  // namespace vantri
