// The help window: shows the panels of a help library by number, the library's
// contents, and how to use help. Every request goes through the driver; the Qt
// driver shows it in a window of its own.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "driver.h"
#include "help_library.h"

class QTextBrowser;

namespace vantri {

class Window;

class HelpWindow {
public:
  explicit HelpWindow(Window& owner);
  ~HelpWindow();
  HelpWindow(const HelpWindow&) = delete;
  HelpWindow& operator=(const HelpWindow&) = delete;

  // The help library file; read when help is first shown.
  void addLibrary(const std::string& path);
  void setTitle(std::string title);
  const std::string& title() const { return title_; }

  void showPanel(int panel);
  void showContents();
  void showUsingHelp();

  // What the driver calls to put a request on the screen.
  void display(const HelpRequest& request);
  bool isShown() const;
  // The title and the text the window shows now.
  const std::string& shownHeading() const { return shownHeading_; }
  const std::string& shownText() const { return shownText_; }

  // The library, read on first use; null when it cannot be read.
  const HelpLibrary* library();

private:
  void request(HelpRequest request);
  void showPage(const std::string& heading, const std::string& text, bool contents);
  Window& owner_;
  std::string libraryPath_;
  std::string title_;
  std::optional<HelpLibrary> library_;
  std::string loadError_;
  bool loaded_ = false;
  std::unique_ptr<QTextBrowser> browser_;
  std::string shownHeading_;
  std::string shownText_;
};

}  // namespace vantri
