// The base of the nine pages of the class settings notebook: a window built
// from the page's template inside the notebook's tabs, the class it shows, and
// its Help button.
#pragma once
#include "control_ids.h"
#include "handlers.h"
#include "notebook.h"
#include "template_window.h"
#include "velmodel.hpp"

namespace velmora {

class MainWindow;

class SettingsPage : public vantri::TemplateWindow, public vantri::CommandHandler {
public:
  SettingsPage(int templateId, vantri::Notebook& notebook, const RVMetaClass& metaClass, MainWindow& mainWindow);

  // Help shows the page's panel; the other buttons go to onPageCommand.
  bool onCommand(vantri::CommandEvent& event) override;

protected:
  virtual bool onPageCommand(int) { return false; }
  // A page whose class has left the editor (deleted, Clear All, a new version)
  // changes nothing more in the model.
  bool classIsLoaded() const;

  MainWindow& mainWindow_;
  RVMetaClass metaClass_;
};

}  // namespace velmora
