// How the editor tells the user something: a numbered text of the message
// catalog, with its inserts, in a modal message box owned by the window that reports.
#pragma once
#include <string>
#include <vector>

#include "message_box.h"

namespace vantri {
class Window;
}

namespace velmora {

// The text shown when the catalog cannot give message text.
inline constexpr const char* kCatalogFailureText = "Unable to load text from message file.";

// A message box that shows itself at once, modally, when it is made.
class MessageWindow {
public:
  MessageWindow(vantri::Window& owner, int number, const std::vector<std::string>& inserts, const std::string& text);
};

// Loads message `number` from the catalog at catalogPath, fills its inserts
// (%1 to %9; missing ones are empty) and shows it owned by owner.
void showCatalogMessage(vantri::Window& owner, const std::string& catalogPath, int number,
                        const std::vector<std::string>& inserts = {});

// A question with Yes and No buttons; true for Yes.
bool askYesNo(vantri::Window& owner, const std::string& text, bool systemModal = false);

}  // namespace velmora
