// Frame windows: a top-level window with a title, a client window, extensions
// attached at the client's sides (status line, scroll bars), an optional menu
// bar and information area.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "window.h"

class QBoxLayout;
class QLabel;
class QMainWindow;

namespace vantri {

class InfoArea;
class MenuBar;

class FrameWindow : public Window {
public:
  enum class Side { above, below, left, right };

  // A top-level frame; its title is the string of the same id when the table has one.
  FrameWindow(Ui& ui, int id, Window* owner = nullptr);
  ~FrameWindow() override;

  std::string title() const;
  void setTitle(std::string_view title);

  void setClient(Window& client);
  Window* client() const { return client_; }
  // Attaches the window at a side of the client, thickness pixels high (above,
  // below) or wide (left, right); 0 takes the window's minimum size. A separator
  // line may part it from the client.
  void addExtension(Window& extension, Side side, int thickness = 0, bool separator = false);

  InfoArea* infoArea() const { return infoArea_; }
  MenuBar* menuBar() const { return menuBar_; }

  // As the close button does: the handlers hear kSystemCommandClose, and the
  // frame closes unless one consumes it. True when it closed.
  bool close();
  bool isClosed() const { return closed_; }
  // Closing the frame then deletes this object, once the closing event is over.
  void setAutoDeleteObject(bool autoDelete = true) { autoDelete_ = autoDelete; }
  // Closing the frame ends the application's loop (Application::run sets it).
  void setEndsApplication(bool ends = true) { endsApplication_ = ends; }

protected:
  bool closeRequested() override;

private:
  friend class InfoArea;
  friend class MenuBar;
  QMainWindow* frame() const;
  void menuItemHighlighted(int command);
  void menuClosed();

  Window* client_ = nullptr;
  QBoxLayout* sides_[4] = {};
  InfoArea* infoArea_ = nullptr;
  MenuBar* menuBar_ = nullptr;
  bool closed_ = false;
  bool autoDelete_ = false;
  bool endsApplication_ = false;
};

// The line at the foot of a frame that says what the highlighted menu item
// does (the string of its command id) and otherwise shows a default text.
class InfoArea : public Window {
public:
  explicit InfoArea(FrameWindow& frame);
  ~InfoArea() override;
  void setDefaultText(std::string_view text);
  std::string defaultText() const { return defaultText_; }
  void setText(std::string_view text);
  std::string text() const;

private:
  QLabel* label() const;
  FrameWindow& frame_;
  std::weak_ptr<int> frameAlive_;
  std::string defaultText_;
};

}  // namespace vantri
