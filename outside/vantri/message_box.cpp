// Message boxes through the driver.
#include "message_box.h"

#include <QWidget>

#include "ui.h"
#include "window.h"

namespace vantri {

MessageBox::MessageBox(Window& owner) : owner_(&owner), ui_(owner.ui()) {}
MessageBox::MessageBox(Window* owner, Ui& ui) : owner_(owner), ui_(ui) {}

MessageAnswer MessageBox::show(const std::string& text, MessageStyle style) {
  MessageRequest request;
  request.text = text;
  request.style = style;
  return show(std::move(request));
}

MessageAnswer MessageBox::showCatalogMessage(int number, const std::vector<std::string>& inserts,
                                             const std::string& text, MessageStyle style) {
  MessageRequest request;
  request.text = text;
  request.style = style;
  request.catalogNumber = number;
  request.inserts = inserts;
  return show(std::move(request));
}

// The request is taken by value, and both public overloads move into it. The owner and title are
// set here, so callers never fill them.
MessageAnswer MessageBox::show(MessageRequest request) {
  request.owner = owner_;
  request.title = title_;
  // An explicit title wins. Otherwise the owner's top-level window title is used. With a null
  // owner or no widget, the title stays empty.
  if (request.title.empty() && owner_ && owner_->widget())
    request.title = fromQString(owner_->widget()->window()->windowTitle());
  return ui_.driver().showMessage(request);
}

}  // namespace vantri
