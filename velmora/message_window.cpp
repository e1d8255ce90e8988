// Catalog messages and questions in message boxes.
#include "message_window.h"

#include "message_catalog.h"

namespace velmora {

// Shows catalog messages and yes/no questions in modal message boxes. showCatalogMessage loads and
// fills the numbered text, falling back on the fixed failure text, and MessageWindow shows it as
// soon as it is constructed.
MessageWindow::MessageWindow(vantri::Window& owner, int number, const std::vector<std::string>& inserts,
                             const std::string& text) {
  vantri::MessageBox(owner).showCatalogMessage(number, inserts, text);
}

void showCatalogMessage(vantri::Window& owner, const std::string& catalogPath, int number,
                        const std::vector<std::string>& inserts) {
  std::optional<std::string> text = vantri::loadMessageText(catalogPath, number, inserts);
  MessageWindow(owner, number, inserts, text ? *text : std::string(kCatalogFailureText));
}

// Only a Yes answer gives true; any other answer gives false.
bool askYesNo(vantri::Window& owner, const std::string& text, bool systemModal) {
  vantri::MessageStyle style;
  style.buttons = vantri::MessageButtons::yesNo;
  style.icon = vantri::MessageIcon::question;
  style.systemModal = systemModal;
  return vantri::MessageBox(owner).show(text, style) == vantri::MessageAnswer::yes;
}

}  // namespace velmora
