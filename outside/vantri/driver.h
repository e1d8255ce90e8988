// Everything that waits for a person goes through a driver: modal loops, pop-up
// menus, message boxes, help requests and file choices. The Qt driver serves the
// program; tests install a scripted driver that answers by ids.
#pragma once
#include <string>
#include <vector>

#include "geometry.h"

namespace vantri {

class Dialog;
class HelpWindow;
class PopupMenu;
class Window;

enum class MessageButtons { ok, okCancel, yesNo, yesNoCancel };
enum class MessageIcon { none, information, question, warning, error };

struct MessageStyle {
  MessageButtons buttons = MessageButtons::ok;
  MessageIcon icon = MessageIcon::information;
  bool systemModal = false;
};

enum class MessageAnswer { ok, cancel, yes, no };

struct MessageRequest {
  Window* owner = nullptr;
  std::string title;
  std::string text;
  MessageStyle style;
  // What the text was made of, when it is a message of the catalog (0: it is not).
  int catalogNumber = 0;
  std::vector<std::string> inserts;
};

enum class HelpRequestKind { panel, contents, usingHelp };

struct HelpRequest {
  HelpRequestKind kind = HelpRequestKind::panel;
  int panel = 0;
};

struct FileDialogSettings {
  std::string title;
  std::string okButtonText;
  std::string fileName;  // the initial name, such as "*.cls"
};

class Driver {
public:
  virtual ~Driver() = default;
  // Runs the dialog's modal loop until it is dismissed; returns its result.
  virtual int runModal(Dialog& dialog) = 0;
  // Shows the menu at `at` (the owner's pixels); the command chosen, or 0.
  virtual int popupMenu(PopupMenu& menu, Point at) = 0;
  virtual MessageAnswer showMessage(const MessageRequest& request) = 0;
  virtual void showHelp(HelpWindow& helpWindow, const HelpRequest& request) = 0;
  // The file chosen, or an empty text when the person cancelled.
  virtual std::string chooseFile(Window* owner, const FileDialogSettings& settings) = 0;
};

}  // namespace vantri
