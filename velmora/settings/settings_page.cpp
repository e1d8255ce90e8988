// The notebook pages' common base.
#include "settings_page.h"

#include "main_window.h"
#include "model_access.h"

namespace velmora {

SettingsPage::SettingsPage(int templateId, vantri::Notebook& notebook, const RVMetaClass& metaClass,
                           MainWindow& mainWindow)
    : TemplateWindow(templateId, notebook), mainWindow_(mainWindow), metaClass_(metaClass) {
  // Registers the page as its own command handler, so button presses reach onCommand.
  CommandHandler::handleEventsFor(*this);
}

bool SettingsPage::onCommand(vantri::CommandEvent& event) {
  if (event.commandId() == kHelpButton) {
    mainWindow_.helpWindow->showPanel(helpPanel());
    return true;
  }
  // Any other command goes to onPageCommand; the base returns false, so the event counts as
  // unhandled unless the page overrides it.
  return onPageCommand(event.commandId());
}

bool SettingsPage::classIsLoaded() const { return isLoadedClass(mainWindow_, metaClass_); }

}  // namespace velmora
