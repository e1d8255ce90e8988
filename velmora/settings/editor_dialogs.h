// The small dialogs of the editor's own state: the repository version, the
// component of new objects, the class view's zoom, and the product information.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "handlers.h"
#include "settings_dialog.h"
#include "slider.h"
#include "template_ids.h"

namespace velmora {

class ClassView;
class MainWindow;

// The first three words of a version string whose bars count as blanks; a missing word is "".
std::vector<std::string> versionWords(const std::string& versionString);

class VersionDialog : public SettingsDialog {
public:
  // A new version on OK drops everything loaded from the old one.
  VersionDialog(vantri::Window& owner, MainWindow& mainWindow);

protected:
  bool onButton(int buttonId) override;

private:
  std::vector<std::string> oldWords_;
};

class ComponentDialog : public SettingsDialog {
public:
  ComponentDialog(vantri::Window& owner, MainWindow& mainWindow);

protected:
  bool onButton(int buttonId) override;
};

// Ticks 0 to 9 stand for the point sizes 1 to 10. Apply sets the size and
// leaves the dialog open; Cancel keeps the last size applied.
class ZoomDialog : public SettingsDialog {
public:
  ZoomDialog(vantri::Window& owner, ClassView& view, MainWindow& mainWindow);

protected:
  bool onButton(int buttonId) override;

private:
  ClassView& view_;
  std::unique_ptr<vantri::Slider> slider_;
};

class ProductInfoDialog : public vantri::Dialog, public vantri::CommandHandler {
public:
  explicit ProductInfoDialog(vantri::Window& owner);
  bool onCommand(vantri::CommandEvent& event) override;
};

}  // namespace velmora
