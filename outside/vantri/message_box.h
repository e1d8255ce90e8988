// The message box: a text with buttons, shown modally through the driver.
#pragma once
#include <string>
#include <vector>

#include "driver.h"

namespace vantri {

class Ui;
class Window;

class MessageBox {
public:
  explicit MessageBox(Window& owner);
  // owner may be null; the box then belongs to no window.
  MessageBox(Window* owner, Ui& ui);
  // The title; by default that of the owner's frame or dialog.
  void setTitle(std::string title) { title_ = std::move(title); }

  MessageAnswer show(const std::string& text, MessageStyle style = {});
  // A message of the catalog: the text already filled, with what it was made of,
  // so that a scripted driver can check the number and the inserts.
  MessageAnswer showCatalogMessage(int number, const std::vector<std::string>& inserts, const std::string& text,
                                   MessageStyle style = {});

private:
  MessageAnswer show(MessageRequest request);
  Window* owner_;
  Ui& ui_;
  std::string title_;
};

}  // namespace vantri
